#pragma once
// One slot-option line of a page row: grade pictures, option name and value.
//
// The template's parts: "imgGradeBG" and "imgGrade" (images), "txtName" and "txtValue" (labels).
#include <cstdint>

#include "platform/component.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "ui/windows/inventory/ui_item_frame_data.h"

class HeroSlotOptionPresetItemData;

class UiEquipSlotOptionItem : public platform::Component {
 public:
  static constexpr const char* ClassName = "UiEquipSlotOptionItem";
  static constexpr const char* VALUE_FORMAT = "{0:0.00}%";

  UiEquipSlotOptionItem() = default;
  UiEquipSlotOptionItem(const UiEquipSlotOptionItem& other) : platform::Component(other) {}

  void Refresh(const HeroSlotOptionPresetItemData& line);
  // The grade's frame pictures; a grade without frame data (an empty line) leaves them empty and
  // hidden.
  void SetGrade(int32_t grade);
  void SetValue(int32_t value);
  static const UIItemFrameData* FrameData();

  // Shared by the popup's lines: the grade pictures of one grade on two images.
  static void ShowGradePictures(platform::Image* background, platform::Image* grade, int32_t gradeValue);
  static void WriteValue(platform::Label* label, int32_t value);

  platform::Image* imgGradeBG = nullptr;
  platform::Image* imgGrade = nullptr;
  platform::Label* txtName = nullptr;
  platform::Label* txtValue = nullptr;

 protected:
  void Awake() override;
};
