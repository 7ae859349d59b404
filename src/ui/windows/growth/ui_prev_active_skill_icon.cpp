/*
 * Draws a prerequisite through the base refresh, then hides the marks; HideMarks runs last so that
 * whatever the base switched on ends up off.
 */
#include "ui/windows/growth/ui_prev_active_skill_icon.h"

#include "platform/scene_node.h"

void UIPrevActiveSkillIcon::Refresh(const ActiveSkillInfo* row) {
  UISkillListIcon::Refresh(row);
  HideMarks();
}

void UIPrevActiveSkillIcon::HideMarks() {
  for (platform::SceneNode* mark : {inactiveObj, levelupAbleObj, learnableObj, equipObj, levelObj})
    if (mark != nullptr) mark->SetActive(false);
}
