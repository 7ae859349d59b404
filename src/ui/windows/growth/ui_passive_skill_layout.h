#pragma once
// One passive skill at one level in the detail window: its icon, its name (with the level once
// learned) and its stat texts, the non-basic stats in the first group, the basic stats in the second.
//
// The template's parts: "Icon" (UIPassiveSkillListIcon, read when useIcon), "Name" (label),
// "Explain1" and "Explain2" (ToggleObjects, on while their text is not empty) with their labels
// "Explain1/Label" and "Explain2/Label", and a UILayoutSorter on the layout's node (optional).
#include <cstdint>

#include "model/items/item_option.h"
#include "platform/component.h"

class HeroData;
class PassiveSkillInfo;
class UIPassiveSkillListIcon;
class UILayoutSorter;
namespace platform {
class Label;
}
namespace UI {
class ToggleObject;
}

class UIPassiveSkillLayout : public platform::Component {
 public:
  static constexpr const char* ClassName = "UIPassiveSkillLayout";

  UIPassiveSkillLayout() = default;
  UIPassiveSkillLayout(const UIPassiveSkillLayout& other) : platform::Component(other), useIcon(other.useIcon) {}

  virtual void Refresh(const PassiveSkillInfo* row, int32_t skillLevel, HeroData* hero);
  virtual void Clear();
  void RefreshName(const PassiveSkillInfo* row, bool withLevel);
  void RefreshExplain();
  static bool IsBasicStatOption(ItemOption option);

  const PassiveSkillInfo* Data() const { return data; }
  int32_t DisplayLevel() const { return displayLevel; }

  bool useIcon = false;
  UIPassiveSkillListIcon* skillIcon = nullptr;
  platform::Label* nameLabel = nullptr;
  platform::Label* explainLabel = nullptr;
  UI::ToggleObject* explainGroup1 = nullptr;
  platform::Label* explainLabel2 = nullptr;
  UI::ToggleObject* explainGroup2 = nullptr;
  UILayoutSorter* explainSorter = nullptr;

 protected:
  void Awake() override;
  void OnDestroy() override;

  const PassiveSkillInfo* data = nullptr;
  HeroData* heroData = nullptr;
  int32_t displayLevel = 0;
};

// The current level of a learned skill.
class UIPassiveCurrentSkillLayout : public UIPassiveSkillLayout {
 public:
  static constexpr const char* ClassName = "UIPassiveCurrentSkillLayout";
  using UIPassiveSkillLayout::UIPassiveSkillLayout;
};
