/*
 * Helpers for quick-clear windows: one group builds texts and plays the victory sound, the other
 * draws reward icons. A window makes its pool once with MakePool, then hands it to DrawRewards for
 * each redraw.
 */
#include "ui/windows/dungeon/quick_clear_window_shared.h"

#include <limits>

#include "core/composite_format.h"
#include "core/string_manager.h"
#include "model/items/reward_item_data.h"
#include "platform/scene_node.h"
#include "ui/framework/ui_parts.h"
#include "ui/framework/ui_reward_icon.h"
#include "sound/sound_manager.h"

namespace QuickClearTexts {

std::string SweepCountLine(int32_t clearCount) {
  return StringManager::Instance()->GetTextReplace("sweep_reward", "[n]", std::to_string(clearCount)).value_or("");
}

std::string WithComma(uint64_t value) {
  // Larger values would turn negative in the signed helper, so they take the unsigned format,
  // which groups by thousands as well: 1234567 gives 1,234,567.
  if (value <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
    return StringManager::Instance()->GetDigtStringWithComma(static_cast<int64_t>(value));
  return core::Format("{0:#,0}", value);
}

void PlayVictory() {
  if (SoundManager::HasInstance()) SoundManager::Instance()->PlaySFX(SoundManager::SFXType::Effect_victory);
}

}  // namespace QuickClearTexts

namespace QuickClearIcons {

UIRewardIconPool* MakePool(platform::SceneNode* owner, platform::SceneNode* iconRoot) {
  platform::SceneNode* prefab = iconRoot != nullptr ? UI::FindNode(iconRoot, "IconTemplate") : nullptr;
  if (prefab == nullptr) return nullptr;
  // The template is only the pattern for pooled icons and must not show itself.
  prefab->SetActive(false);
  return UIRewardIconPool::CreateComponentPool<UIRewardIconPool>(owner, prefab, "iconPool");
}

void DrawRewards(UIRewardIconPool* pool, platform::SceneNode* iconRoot, const std::vector<Item::RewardItemData>* rewards) {
  if (pool == nullptr) return;
  // Cleared before the list is tested, so a null list empties the display.
  pool->Clear();
  if (rewards == nullptr) return;
  for (const Item::RewardItemData& reward : *rewards) {
    UIRewardIcon* icon = pool->Pop(iconRoot);
    if (icon == nullptr) return;
    icon->Refresh(reward, 1.0f);
  }
}

}  // namespace QuickClearIcons
