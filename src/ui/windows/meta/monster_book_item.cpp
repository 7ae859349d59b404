/*
 * Fills one monster entry from its table row, kill count and completion flag, and passes its
 * button presses to callbacks. Refresh derives the texts, the bar width and which state group is
 * on from those three values. The click handlers then read that group state, so quick move and
 * collect act only while their own group is on.
 */
#include "ui/windows/meta/monster_book_item.h"

#include <algorithm>
#include <string>

#include "core/composite_format.h"
#include "core/enum_helper.h"
#include "core/string_manager.h"
#include "data/field_monster_info.h"
#include "data/monster_book_table.h"
#include "model/items/item_option_extension.h"
#include "model/player/hero_mon_kill_data.h"
#include "platform/scene_node.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "ui/framework/toggle_object.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_helper.h"
#include "ui/framework/ui_parts.h"

void MonsterBookItem::Awake() {
  platform::Component::Awake();
  platform::SceneNode* root = node();
  thumbnail = UI::FindPart<platform::Image>(root, "thumbnail");
  levelLabel = UI::FindPart<platform::Label>(root, "levelLabel");
  nameLabel = UI::FindPart<platform::Label>(root, "nameLabel");
  progressLabel = UI::FindPart<platform::Label>(root, "progressLabel");
  killCountLabel = UI::FindPart<platform::Label>(root, "killCountLabel");
  rtProgressBar = UI::FindPart<platform::RectTransform>(root, "ProgressBar/Fill");
  haveEffectLabel = UI::FindPart<platform::Label>(root, "haveEffectLabel");
  completeGroup = UI::FindPart<UI::ToggleObject>(root, "completeGroup");
  collectableGroup = UI::FindPart<UI::ToggleObject>(root, "collectableGroup");
  quickmoveGroup = UI::FindPart<UI::ToggleObject>(root, "quickmoveGroup");
  // Read once, before Refresh first changes the bar. Scaling from the current size instead would
  // shrink the bar further on each call.
  if (rtProgressBar != nullptr) orgProgressSize = rtProgressBar->sizeDelta();
}

void MonsterBookItem::Refresh(const HeroMonsterBookData& data) {
  if (const MonsterBookInfo* row = data.Info()) Refresh(*row, data.killCount, data.complete);
}

void MonsterBookItem::Refresh(const MonsterBookInfo& row, int32_t killCount, bool isComplete) {
  // Only the address is kept, so the row must outlive its use by this slot.
  Data = &row;
  StringManager* texts = StringManager::Instance();
  if (const FieldMonsterInfo* mob = row.MobInfo()) {
    UIHelper::SetUISprite(thumbnail, mob->mob_img);
    UIHelper::SetText(levelLabel, texts->GetText("nlevel", false, {std::to_string(mob->level)}));
    UIHelper::SetText(nameLabel, texts->GetText(mob->name));
  }
  const int32_t goal = row.checkValue;
  // Kills past the goal count as the goal: 150 of 100 becomes 100. The inner max keeps the upper
  // bound from falling below 0, which std::clamp requires.
  const int32_t kills = std::clamp(killCount, 0, std::max(goal, 0));
  // Goes by the kills alone, so it can read complete before the reward is collected.
  UIHelper::SetText(progressLabel, texts->GetText(kills == goal ? "complete" : "index_play"));
  UIHelper::SetText(killCountLabel, core::Format("{0:#,0}/{1:#,0}", kills, goal));

  std::string effects;
  for (const auto& [option, value] : row.haveEffects) {
    // The break goes in front of each effect but the first, so no empty line trails.
    if (!effects.empty()) effects += "\n";
    effects += texts->GetText("index_reward", false,
                              {texts->GetText(EnumHelper<ItemOption>::GetStringKey(option)),
                               ItemOptionExtension::GetStringValue(option, value, false, false, false)});
  }
  UIHelper::SetText(haveEffectLabel, effects);
  if (haveEffectLabel != nullptr) haveEffectLabel->SetColor(isComplete ? ENABLE_HAVE_EFFECT_COLOR : DISABLE_HAVE_EFFECT_COLOR);

  if (rtProgressBar != nullptr) {
    // The cast avoids integer division, and a goal of 0 gives an empty bar. With a full width of
    // 200, 30 of 120 kills give 0.25 and a width of 50.
    const float share = goal > 0 ? static_cast<float>(kills) / static_cast<float>(goal) : 0.0f;
    rtProgressBar->SetSizeDelta({orgProgressSize.x * share, orgProgressSize.y});
  }

  // The completion flag wins over the count. Otherwise 40 of 100 turns on quickmoveGroup and 100
  // of 100 collectableGroup. Only the chosen one is switched on; the three share one group, which
  // makes them exclusive.
  UI::ToggleObject* state = isComplete ? completeGroup : (kills < goal ? quickmoveGroup : collectableGroup);
  if (state != nullptr) state->SetIsOn(true);
}

// Replaces all three callbacks together; an empty one makes its button do nothing.
void MonsterBookItem::SetOnClick(Callback quickMove, Callback collectComplete, Callback detail) {
  onClickQuickMove = std::move(quickMove);
  onClickCollectComplete = std::move(collectComplete);
  onClickDetail = std::move(detail);
}

void MonsterBookItem::OnClickQuickMove() {
  // A press counts only while this group is the one on, so a finished or collectable entry does
  // not travel.
  if (quickmoveGroup == nullptr || !quickmoveGroup->IsOn()) return;
  if (onClickQuickMove) onClickQuickMove(this);
}

void MonsterBookItem::OnClickCollectComplete() {
  // Keeps the collect callback from running before the goal is reached or after completion.
  if (collectableGroup == nullptr || !collectableGroup->IsOn()) return;
  if (onClickCollectComplete) onClickCollectComplete(this);
}

void MonsterBookItem::OnClickCompleteReward() { UIAlert::Pop("index_reward_txt"); }

// Unlike the two above, the detail view opens in any state.
void MonsterBookItem::OnClickThumnail() {
  if (onClickDetail) onClickDetail(this);
}
