#pragma once
// A list of lines in the dice popup (the current or the pending ones).
//
// The template's parts: the line widgets, every UiEquipSlotOptionDicePopupItem under
// "listSlotItem" in order.
#include <vector>

#include "platform/component.h"

class HeroSlotOptionPresetItemData;
class UiEquipSlotOptionDicePopupItem;

class UiEquipSlotOptionInDicePopup : public platform::Component {
 public:
  static constexpr const char* ClassName = "UiEquipSlotOptionInDicePopup";

  UiEquipSlotOptionInDicePopup() = default;
  UiEquipSlotOptionInDicePopup(const UiEquipSlotOptionInDicePopup& other) : platform::Component(other) {}

  // Item i shows line i; items beyond the lines are hidden.
  void Refresh(const std::vector<HeroSlotOptionPresetItemData>& lines, bool topGradeEffect);

  std::vector<UiEquipSlotOptionDicePopupItem*> listSlotItem;

 protected:
  void Awake() override;
};
