/*
 * Swaps between two images found once in Awake; either may be absent, and Refresh then leaves that
 * one out.
 */
#include "ui/windows/growth/active_skill_prev_skill_condition_line.h"

#include "platform/scene_node.h"
#include "platform/ui/image.h"
#include "ui/framework/ui_helper.h"
#include "ui/framework/ui_parts.h"

void AcitveSkillPrevSkillConditionLine::Awake() {
  activeImg = UI::FindPart<platform::Image>(node(), "Active");
  inactiveImg = UI::FindPart<platform::Image>(node(), "Inactive");
}

void AcitveSkillPrevSkillConditionLine::Refresh(ItemGrade grade, bool isLearn, bool isLearnable) {
  const bool bright = isLearn || isLearnable;
  if (activeImg != nullptr) {
    // The tint is set even when the line ends up dim; only the nodes' active flags tell the two
    // states apart.
    activeImg->SetColor(UIHelper::GetItemNameLabelColor(grade));
    activeImg->node()->SetActive(bright);
  }
  if (inactiveImg != nullptr) inactiveImg->node()->SetActive(!bright);
}
