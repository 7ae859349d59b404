/*
 * Replaces the base state logic, so a refresh ends with every state mark hidden.
 */
#include "ui/windows/growth/ui_passive_skill_icon_for_detail.h"

#include "platform/scene_node.h"

void UIPassiveSkillIconForDetail::RefreshObjects() {
  for (platform::SceneNode* mark : {learnableObj, levelupAbleObj, inactiveObj})
    if (mark != nullptr) mark->SetActive(false);
}
