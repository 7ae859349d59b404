#pragma once
// The learned skill at its next level with the level-up cost, or the maximum-level button once the
// skill is at its maximum level.
//
// Parts beyond the base layout's: "MaxLevelButton" and "LevelUpButton" (nodes; their buttons are
// bound on the window's template).
#include <cstdint>

#include "ui/windows/growth/ui_active_skill_layout.h"

class ActiveSkillNextLevelLayout : public UIActiveSkillLayout {
 public:
  static constexpr const char* ClassName = "ActiveSkillNextLevelLayout";

  ActiveSkillNextLevelLayout() = default;
  ActiveSkillNextLevelLayout(const ActiveSkillNextLevelLayout& other) : UIActiveSkillLayout(other) {}

  void Refresh(const ActiveSkillInfo* row, int32_t skillLevel, HeroData* hero) override;
  void RefreshCost() override;

  platform::SceneNode* maxLevelButtonObj = nullptr;
  platform::SceneNode* levelUpButtonObj = nullptr;

 protected:
  void Awake() override;
};
