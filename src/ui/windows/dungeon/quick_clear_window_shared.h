#pragma once
// What the sweep result windows and the lobbies' record panels share: texts and pooled icons.
#include <any>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {
class SceneNode;
}
namespace Item {
class RewardItemData;
}
class UIRewardIconPool;

// The record a result window is handed: a pointer to T, const or not; null for anything else.
template <class T>
const T* ResultRecord(const std::any& uiData) {
  if (const auto* shared = std::any_cast<T*>(&uiData)) return *shared;
  if (const auto* kept = std::any_cast<const T*>(&uiData)) return *kept;
  return nullptr;
}

namespace QuickClearTexts {

// "sweep_reward" with "[n]" replaced by the count; empty when the text is empty.
std::string SweepCountLine(int32_t clearCount);
// The whole value with thousands separators, also above the 32-bit and the signed 64-bit range.
std::string WithComma(uint64_t value);
// The victory sound of a shown result; nothing without the sound manager.
void PlayVictory();

}  // namespace QuickClearTexts

// The pooled icons of the Dokkebe and Dragon sweep windows: every lent icon goes back, then one
// icon per reward, in order, under the root. Nothing more without a list.
namespace QuickClearIcons {
UIRewardIconPool* MakePool(platform::SceneNode* owner, platform::SceneNode* iconRoot);
void DrawRewards(UIRewardIconPool* pool, platform::SceneNode* iconRoot, const std::vector<Item::RewardItemData>* rewards);
}  // namespace QuickClearIcons
