#pragma once
// One entry of the bag's sort drop-down: a sort kind and a direction, with an on and an off look.
//
// The template's parts: "Label" (Label), "Arrow" (Image, turned over when descending), an Image and
// a ToggleObject on the entry's own node (the background and the toggle).
#include <string>

#include "platform/component.h"
#include "platform/color.h"
#include "platform/ui/button.h"
#include "ui/windows/inventory/bag_sort_type.h"

namespace platform {
class Image;
class Label;
}  // namespace platform
namespace UI {
class ToggleObject;
}

class BagSortDropDownItem : public platform::Component {
 public:
  BagSortDropDownItem() = default;
  BagSortDropDownItem(const BagSortDropDownItem& other)
      : platform::Component(other),
        onColor(other.onColor),
        offColor(other.offColor),
        bgOnColor(other.bgOnColor),
        bgOffColor(other.bgOffColor) {}

  void Refresh(BagSortType sortType, const std::string& stringKey, bool isAscendingOrder, bool isSelect);
  BagSortType Sort() const { return sort_; }
  bool IsAscendingOrder() const { return isAscendingOrder_; }
  bool IsOn() const;
  // Sets the toggle without its event and applies the look (which raises onSelect when on).
  void SetIsOn(bool value);
  void OnToggleChange(bool isActive);

  platform::Label* optionLabel = nullptr;
  platform::Image* arrowImg = nullptr;
  platform::Image* background = nullptr;
  platform::Color onColor{1.0f, 0.85f, 0.3f, 1.0f};
  platform::Color offColor{0.8f, 0.8f, 0.8f, 1.0f};
  platform::Color bgOnColor{0.3f, 0.35f, 0.5f, 1.0f};
  platform::Color bgOffColor{0.15f, 0.15f, 0.2f, 1.0f};
  UI::ToggleObject* toggle = nullptr;
  platform::UIEvent<BagSortDropDownItem*> onSelect;

 protected:
  void Awake() override;

 private:
  BagSortType sort_ = BagSortType::Grade;
  bool isAscendingOrder_ = true;
};
