/*
 * Picks one of a reward's two optional icon lists and looks up its references one by one, in list
 * order.
 */
#include "model/items/reward_sprites.h"

#include "model/items/reward_item_data.h"
#include "resources/resource_manager.h"

namespace Item {

std::vector<const platform::Sprite*> GetRewardSprites(ResourceManager& resources, const RewardItemData& reward, bool body) {
  std::vector<const platform::Sprite*> sprites;
  const std::optional<RewardItemData::SpriteList>& refs = body ? reward.bodyIcons : reward.icons;
  if (!refs) return sprites;
  sprites.reserve(refs->size());
  // A null sprite is pushed as well, so index i of the result still belongs to reference i.
  for (const RewardItemData::SpriteRef& ref : *refs) sprites.push_back(resources.GetSprite(ref.atlasAddress, ref.spriteName));
  return sprites;
}

}  // namespace Item
