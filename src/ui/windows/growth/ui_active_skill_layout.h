#pragma once
// One active skill row drawn at one level: icon, name, explanation, what the level does and, for a
// skill the hero has not learned, its learn cost.
//
// The template's parts: "SkillIcon" (UIAcitveSkillIcon, looked up only with useIcon), "Name" and
// "Explain" (labels), "LevelExplain" (UIActiveSkillLevelExpalin), "CostGroup" with
// "CostGroup/GoldCost" (UIWealthCost) and "CostGroup/SkillPoint" (label).
#include <cstdint>

#include "platform/component.h"

namespace platform {
class Label;
class SceneNode;
}  // namespace platform
class ActiveSkillInfo;
class HeroData;
class UIAcitveSkillIcon;
class UIActiveSkillLevelExpalin;
class UIWealthCost;

class UIActiveSkillLayout : public platform::Component {
 public:
  static constexpr const char* ClassName = "UIActiveSkillLayout";

  UIActiveSkillLayout() = default;
  UIActiveSkillLayout(const UIActiveSkillLayout& other) : platform::Component(other), useIcon(other.useIcon) {}

  virtual void Refresh(const ActiveSkillInfo* row, int32_t skillLevel, HeroData* hero);
  virtual void RefreshCost();
  void Clear();

  const ActiveSkillInfo* Row() const { return data; }
  int32_t DisplayLevel() const { return displayLevel; }

  UIAcitveSkillIcon* skillIcon = nullptr;
  bool useIcon = true;
  platform::Label* nameLabel = nullptr;
  platform::Label* explainLabel = nullptr;
  UIActiveSkillLevelExpalin* currentLevelExplainLabel = nullptr;
  platform::SceneNode* costGroup = nullptr;
  UIWealthCost* goldCost = nullptr;
  platform::Label* skillPointLabel = nullptr;

 protected:
  void Awake() override;
  void OnDestroy() override;

  // The hero has learned the row's skill.
  bool IsLearned() const;
  void RefreshName();
  void RefreshExplain();

  const ActiveSkillInfo* data = nullptr;
  int32_t displayLevel = 0;
  HeroData* heroData = nullptr;
};
