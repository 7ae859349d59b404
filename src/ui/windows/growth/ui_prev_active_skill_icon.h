#pragma once
// A prerequisite's icon in the detail window: the list icon's picture and frame without its level
// and state marks. Tapping it switches the window to that skill.
#include "ui/windows/growth/ui_active_skill_icon.h"

class UIPrevActiveSkillIcon : public UISkillListIcon {
 public:
  static constexpr const char* ClassName = "UIPrevActiveSkillIcon";

  UIPrevActiveSkillIcon() = default;
  UIPrevActiveSkillIcon(const UIPrevActiveSkillIcon& other) : UISkillListIcon(other) {}

  void Refresh(const ActiveSkillInfo* row) override;

 private:
  void HideMarks();
};
