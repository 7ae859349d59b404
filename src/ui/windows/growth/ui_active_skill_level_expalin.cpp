/*
 * Shows the effect a skill has at one level, either its summons or the buff it applies. Refresh
 * starts by hiding everything, offers the skill to the summon part, and turns to the buff only if
 * that part stays inactive. The buff's own text and one line for each usable condition are then
 * joined into a single label.
 */
#include "ui/windows/growth/ui_active_skill_level_expalin.h"

#include <cmath>
#include <string>

#include "core/composite_format.h"
#include "core/enum_helper.h"
#include "core/string_manager.h"
#include "model/buffs/buff_condition_info.h"
#include "model/buffs/buff_info.h"
#include "model/buffs/buff_type.h"
#include "model/skills/active_skill_info.h"
#include "platform/scene_node.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "resources/resource_manager.h"
#include "ui/framework/ui_helper.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/growth/ui_summon_explain.h"

void UIActiveSkillLevelExpalin::Awake() {
  buffIcon = UI::FindPart<platform::Image>(node(), "BuffIcon");
  titleLabel = UI::FindPart<platform::Label>(node(), "Title");
  conditionExplainLabel = UI::FindPart<platform::Label>(node(), "ConditionExplain");
  summonExplain = UI::FindPart<UISummonExplain>(node(), "SummonExplain");
}

void UIActiveSkillLevelExpalin::Refresh(const ActiveSkillInfo* skill, int32_t level) {
  // Hidden until there is something to show, so a return further down needs no clean-up.
  node()->SetActive(false);
  UI::SetPartActive(conditionExplainLabel, false);
  UI::SetPartActive(titleLabel, false);
  if (skill == nullptr) return;
  if (summonExplain != nullptr) {
    summonExplain->Refresh(skill, level);
    // The summon part's active state after its Refresh is the answer to whether the skill summons.
    // If so, the buff is not looked at, and the title and condition labels stay off.
    if (summonExplain->IsActive()) {
      node()->SetActive(true);
      return;
    }
  }
  const BuffInfo* buff = skill->ApplyBuffInfo();
  if (buff == nullptr) {
    if (buffIcon != nullptr) UIHelper::SetSprite(buffIcon, nullptr);
    return;
  }
  node()->SetActive(true);
  UI::SetPartActive(conditionExplainLabel, true);
  UI::SetPartActive(titleLabel, true);
  if (buffIcon != nullptr)
    UIHelper::SetSprite(buffIcon, ResourceManager::HasInstance() ? ResourceManager::Instance()->GetUISprite(buff->img) : nullptr);
  StringManager* texts = StringManager::Instance();
  // The buff has a level of its own, derived from the skill's. The title and the condition values
  // both use buffLevel, not level.
  const int32_t buffLevel = skill->GetApplyBuffLevel(level);
  if (titleLabel != nullptr)
    titleLabel->SetText(texts->GetText("skill_buff_name", false, {std::to_string(buffLevel), texts->GetText(buff->name)}));
  if (conditionExplainLabel == nullptr) return;
  std::string lines;
  if (!buff->explain.empty()) lines = texts->GetText(buff->explain);
  for (const BuffConditionInfo* condition : buff->Conditions()) {
    // Flag-setting conditions and those without a subtype have no figure to print, so they get no
    // line.
    if (condition == nullptr || condition->type == BuffConditionType::SetFlag ||
        condition->subType == BuffConditionSubType::None)
      continue;
    const float value = condition->GetValue(buffLevel);
    std::string piece = texts->GetText(EnumHelper<BuffConditionSubType>::GetStringKey(condition->subType));
    // The sign is written here with spaces around it, so the number below is made positive. A
    // value of -0.15 reads " - " followed by "15%".
    piece += value < 0 ? " - " : " + ";
    UIHelper::WrappingColorCode(piece, core::Format("{0:#,##0.##%}", static_cast<double>(std::fabs(value))),
                                UIHelper::POSITIVE_COLOR);
    // The break goes before a line and only if text is already there, so the label neither starts
    // nor ends with an empty line.
    if (!lines.empty()) lines += '\n';
    lines += texts->GetText(condition->IsTickType() ? "per_second" : "added", false, {piece});
  }
  conditionExplainLabel->SetText(lines);
}
