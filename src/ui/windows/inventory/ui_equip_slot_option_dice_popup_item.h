#pragma once
// One line in the dice popup: grade pictures, option name, value, the value range of the line's
// row and the frame that marks a high pending line.
//
// The template's parts: "imgGradeBG" and "imgGrade" (images), "txtName", "txtValue" and
// "txtRandomValue" (labels), "objTopGradeEffectFrame" (object).
#include <cstdint>

#include "platform/component.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

class HeroSlotOptionPresetItemData;
class UIItemFrameData;

class UiEquipSlotOptionDicePopupItem : public platform::Component {
 public:
  static constexpr const char* ClassName = "UiEquipSlotOptionDicePopupItem";
  static constexpr const char* RANDOM_VALUE_FORMAT = "({0}%~{1}%)";

  UiEquipSlotOptionDicePopupItem() = default;
  UiEquipSlotOptionDicePopupItem(const UiEquipSlotOptionDicePopupItem& other) : platform::Component(other) {}

  void Refresh(const HeroSlotOptionPresetItemData& line, bool topGradeEffect);
  void SetGrade(int32_t grade);
  void SetValue(int32_t value);
  static const UIItemFrameData* FrameData();

  platform::Image* imgGradeBG = nullptr;
  platform::Image* imgGrade = nullptr;
  platform::Label* txtName = nullptr;
  platform::Label* txtValue = nullptr;
  platform::Label* txtRandomValue = nullptr;
  platform::SceneNode* objTopGradeEffectFrame = nullptr;

 protected:
  void Awake() override;
};
