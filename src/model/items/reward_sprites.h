#pragma once
// The pictures a reward record names, resolved through the resource manager's sprite cache.
#include <vector>

namespace platform {
struct Sprite;
}
class ResourceManager;

namespace Item {

class RewardItemData;

// The reward's icons (its body icons with `body`), empty when it has none; nullptr for a picture
// whose atlas is not loaded.
std::vector<const platform::Sprite*> GetRewardSprites(ResourceManager& resources, const RewardItemData& reward,
                                                      bool body = false);

}  // namespace Item
