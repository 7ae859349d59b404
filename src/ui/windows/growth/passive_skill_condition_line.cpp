/*
 * Switches one line of the tree between its two looks: Awake gathers the parts of each look, and
 * Refresh turns one side on and the other off.
 */
#include "ui/windows/growth/passive_skill_condition_line.h"

#include "platform/scene_node.h"
#include "platform/ui/image.h"
#include "ui/framework/ui_parts.h"

void PassiveSkillConditionLine::Awake() {
  activeImgs.clear();
  inactiveImgs.clear();
  // A missing node leaves its list empty, and Refresh then passes over it.
  if (platform::SceneNode* active = UI::FindNode(node(), "Active"))
    activeImgs = active->GetComponentsInChildren<platform::Image>(true);
  if (platform::SceneNode* inactive = UI::FindNode(node(), "Inactive")) inactiveImgs.push_back(inactive);
}

void PassiveSkillConditionLine::Refresh(bool isActive) {
  isActive_ = isActive;
  for (platform::Image* image : activeImgs) image->SetEnabled(isActive);
  for (platform::SceneNode* object : inactiveImgs) object->SetActive(!isActive);
}
