/*
 * Draws one node of the passive tree by passing the row and learn state to its icon and then
 * switching the background, filter highlight and lines to match. Refresh stores the row, and
 * SetFilter reads that stored row, so the filter can change later without redrawing the rest.
 * Parts that Awake did not find stay null or empty and are skipped.
 */
#include "ui/windows/growth/ui_passive_skill_icon_set.h"

#include "core/game_context.h"
#include "model/player/hero_data.h"
#include "model/skills/passive_skill_info.h"
#include "platform/scene_node.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/growth/passive_skill_condition_line.h"
#include "ui/windows/growth/ui_passive_skill_list_icon.h"

void UIPassiveSkillIconSet::Awake() {
  skillIcon = UI::FindPart<UIPassiveSkillListIcon>(node(), "Icon");
  activeBg = UI::FindNode(node(), "ActiveBg");
  filterSelectBg = UI::FindNode(node(), "FilterSelect");
  prevLines.clear();
  decoLines.clear();
  if (platform::SceneNode* lines = UI::FindNode(node(), "PrevLines"))
    prevLines = lines->GetComponentsInChildren<PassiveSkillConditionLine>(true);
  if (platform::SceneNode* lines = UI::FindNode(node(), "DecoLines"))
    decoLines = lines->GetComponentsInChildren<PassiveSkillConditionLine>(true);
}

void UIPassiveSkillIconSet::Refresh(const PassiveSkillInfo* row, int32_t level, bool isLearn, bool learnable,
                                    ItemOption filter) {
  // SetFilter below tests this member, so it has to be set before that call.
  data = row;
  if (skillIcon != nullptr) skillIcon->Refresh(row, level, isLearn, learnable);
  if (activeBg != nullptr) activeBg->SetActive(isLearn);
  SetFilter(filter);
  if (!prevLines.empty()) {
    // A learned or learnable node lights every incoming line without asking which prerequisite is
    // met. Otherwise a single line goes dark, and with three lines where the hero has learned one,
    // just that one lights.
    if (isLearn || learnable) {
      for (PassiveSkillConditionLine* line : prevLines) line->Refresh(true);
    } else if (prevLines.size() == 1) {
      prevLines.front()->Refresh(false);
    } else {
      // Several prerequisites: each line tells whether its own one is learned.
      const HeroData* hero = GameContext::GetCurrentHeroData();
      for (PassiveSkillConditionLine* line : prevLines)
        line->Refresh(hero != nullptr && hero->passiveSkill.IsLearn(line->prevSkillNo));
    }
  }
  for (PassiveSkillConditionLine* line : decoLines) line->Refresh(isLearn);
}

void UIPassiveSkillIconSet::SetFilter(ItemOption filter) {
  if (filterSelectBg == nullptr) return;
  filterSelectBg->SetActive(data != nullptr && data->stats.contains(filter));
}
