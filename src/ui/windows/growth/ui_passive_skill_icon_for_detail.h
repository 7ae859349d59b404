#pragma once
// The passive icon of the detail window: no state marks, and the level only when the template
// asks for it (property useLevelLabel).
#include "ui/windows/growth/ui_passive_skill_list_icon.h"

class UIPassiveSkillIconForDetail : public UIPassiveSkillListIcon {
 public:
  static constexpr const char* ClassName = "UIPassiveSkillIconForDetail";

  UIPassiveSkillIconForDetail() = default;
  UIPassiveSkillIconForDetail(const UIPassiveSkillIconForDetail& other)
      : UIPassiveSkillListIcon(other), useLevelLabel(other.useLevelLabel) {}

  void RefreshLevelLabel() override {
    if (useLevelLabel) UIPassiveSkillListIcon::RefreshLevelLabel();
  }
  void RefreshObjects() override;

  bool useLevelLabel = false;
};
