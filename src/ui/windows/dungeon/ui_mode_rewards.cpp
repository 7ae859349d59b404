/*
 * Fills two rows of reward icons for a chaos map: the regular drops and the first-clear rewards.
 * The icons are those already placed in the template, so their number limits how many rewards can
 * be seen. Refresh draws the regular row at once and leaves the first-clear row to a routine that
 * spreads drawing and layout over several frames. Both go through DrawRewards, which pairs icons
 * with data slots by index.
 */
#include "ui/windows/dungeon/ui_mode_rewards.h"

#include "battle/world/modes/chaos/chaos_map_info.h"
#include "core/composite_format.h"
#include "core/log_util.h"
#include "model/items/drop_table.h"
#include "model/player/hero_data.h"
#include "model/player/mode_progress.h"
#include "platform/scene_node.h"
#include "platform/ui/content_size_fitter.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/dungeon/dungeon_log_texts.h"
#include "ui/windows/dungeon/ui_mode_reward_icon.h"

namespace {

// Takes direct children in their order, which becomes the display order; children without the icon
// component are skipped.
std::vector<UIModeRewardIcon*> ChildIcons(const platform::SceneNode* root) {
  std::vector<UIModeRewardIcon*> icons;
  if (root == nullptr) return icons;
  for (size_t i = 0; i < root->childCount(); ++i) {
    if (auto* icon = root->GetChild(i)->GetComponent<UIModeRewardIcon>()) icons.push_back(icon);
  }
  return icons;
}

void SetFitter(platform::ContentSizeFitter* fitter, bool on) {
  if (fitter != nullptr) fitter->SetEnabled(on);
}

}  // namespace

void UIModeRewards::Awake() {
  platform::Component::Awake();
  const platform::SceneNode* rewardRoot = UI::FindNode(node(), "rewardIcons");
  const platform::SceneNode* firstRoot = UI::FindNode(node(), "firstClearRewardFrame/firstClearRewards");
  rewardIcons = ChildIcons(rewardRoot);
  firstClearRewards = ChildIcons(firstRoot);
  // One data slot per icon, so the same index serves both lists.
  rewardIconDatas.assign(rewardIcons.size(), Item::RewardItemData());
  firstClearRewardIconDatas.assign(firstClearRewards.size(), Item::RewardItemData());
  sfFirstClearRewardList = UI::FindPart<platform::ContentSizeFitter>(node(), "firstClearRewardFrame/firstClearRewards");
  sfFirstClearRewardFrame = UI::FindPart<platform::ContentSizeFitter>(node(), "firstClearRewardFrame");
  firstRewardGetObj = UI::FindNode(node(), "firstClearRewardFrame/firstRewardGetObj");
}

void UIModeRewards::Refresh(const HeroData* hero, const ChaosMapInfo* mapInfo) {
  if (mapInfo == nullptr) {
    for (UIModeRewardIcon* icon : rewardIcons) icon->node()->SetActive(false);
    // The null group still goes through the routine, which hides the first-clear icons and
    // switches off the received mark.
    StartRoutine(SetFirstClearRewardList(nullptr, firstClearRewards, &firstClearRewardIconDatas, false));
    return;
  }
  DrawRewards(&mapInfo->RewrdGroup(), rewardIcons, rewardIconDatas);
  // Clearing is recorded per level and difficulty, so the same level on another difficulty does
  // not count; without a hero it is not clear.
  const bool isClear = hero != nullptr && hero->modeProgress.IsClear(MapType::Chaos, mapInfo->CurrentLevel(),
                                                                     static_cast<int32_t>(mapInfo->difficulty));
  StartRoutine(SetFirstClearRewardList(&mapInfo->FirstRewardDropGroup(), firstClearRewards, &firstClearRewardIconDatas,
                                       isClear));
}

void UIModeRewards::DrawRewards(const Game::Drop::DropGroup* group, const std::vector<UIModeRewardIcon*>& icons,
                                std::vector<Item::RewardItemData>& iconDatas) {
  // Hidden first, so icons beyond the new rows, or all of them for an empty group, do not keep old
  // rewards.
  for (UIModeRewardIcon* icon : icons) icon->node()->SetActive(false);
  if (group == nullptr || group->IsEmpty()) return;
  std::vector<std::pair<const Game::Drop::DropInfo*, bool>> rows;
  // Fixed rewards come before random ones, so when icons run short the random rows are cut first.
  // With 2 fixed and 4 random rows on 5 icons, the last random row is left out and the warning
  // reports 6.
  for (const Game::Drop::DropInfo* row : group->staticList) rows.emplace_back(row, true);
  for (const Game::Drop::DropInfo* row : group->randomList) rows.emplace_back(row, false);
  const size_t shown = std::min({rows.size(), icons.size(), iconDatas.size()});
  if (shown < rows.size()) LogUtil::LogWarning(core::Format(DungeonLogText::ICON_NOT_ENOUGH, rows.size()));
  const int64_t sum = group->RandomSumProb();
  for (size_t i = 0; i < shown; ++i) {
    const auto [row, always] = rows[i];
    Item::RewardItemData& data = iconDatas[i];
    data.Refresh(*row, row->minValue, true);
    UIModeRewardIcon* icon = icons[i];
    // A random row's chance is its share of the group's total: prob 25 in a sum of 200 gives
    // 0.125. A sum of 0 gives 0 instead of dividing by it.
    const float rate = always ? 1.0f
                              : (sum > 0 ? static_cast<float>(static_cast<double>(row->prob) / static_cast<double>(sum))
                                         : 0.0f);
    // A fixed-amount row (maximum 0) always pays its minimum.
    const int32_t max = row->maxValue == 0 ? row->minValue : row->maxValue;
    // For a minimum of 5 and a maximum of 0 the icon gets 5 and 5, and so shows "5" without a
    // range.
    icon->Refresh(data, row->minValue, max, rate, 1.0f);
    icon->node()->SetActive(true);
  }
}

// The icon list is taken by value because the routine outlives the call that starts it, and a
// reference could dangle after the first wait. The data slots are reached by pointer, so they must
// stay alive until the drawing is done, as must the group.
platform::Routine UIModeRewards::SetFirstClearRewardList(const Game::Drop::DropGroup* group,
                                                         std::vector<UIModeRewardIcon*> icons,
                                                         std::vector<Item::RewardItemData>* iconDatas, bool isClear) {
  // Both fitters are off while icons are switched on and off. They come back one frame apart, the
  // inner list before the frame around it, so that the outer fit starts from a list already sized.
  SetFitter(sfFirstClearRewardList, false);
  SetFitter(sfFirstClearRewardFrame, false);
  co_await platform::NextFrame{};
  DrawRewards(group, icons, *iconDatas);
  co_await platform::NextFrame{};
  SetFitter(sfFirstClearRewardList, true);
  co_await platform::NextFrame{};
  SetFitter(sfFirstClearRewardFrame, true);
  co_await platform::NextFrame{};
  // Set last, once the rewards are drawn and both fitters are on again, with the clear state read
  // when Refresh was called.
  if (firstRewardGetObj != nullptr) firstRewardGetObj->SetActive(isClear);
}
