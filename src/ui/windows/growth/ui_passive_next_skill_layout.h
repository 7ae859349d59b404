#pragma once
// The next level of a learned passive skill and its level-up cost (red when the points are short).
//
// The template's parts: those of UIPassiveSkillLayout, and "Point" (the cost's label). Template
// property: nextLevelObjs (paths of the objects shown while a next level exists).
#include <string>
#include <vector>

#include "ui/windows/growth/ui_passive_skill_layout.h"

namespace platform {
class SceneNode;
}

class UIPassiveNextSkillLayout : public UIPassiveSkillLayout {
 public:
  static constexpr const char* ClassName = "UIPassiveNextSkillLayout";

  UIPassiveNextSkillLayout() = default;
  UIPassiveNextSkillLayout(const UIPassiveNextSkillLayout& other)
      : UIPassiveSkillLayout(other), nextLevelObjPaths(other.nextLevelObjPaths) {}

  void Refresh(const PassiveSkillInfo* row, int32_t skillLevel, HeroData* hero) override;
  void Clear() override;

  platform::Label* pointStatusLabel = nullptr;
  std::vector<platform::SceneNode*> nextLevelObjs;
  std::vector<std::string> nextLevelObjPaths;

 protected:
  void Awake() override;
};
