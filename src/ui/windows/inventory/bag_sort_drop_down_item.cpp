/*
 * Draws one sort choice and reports when it becomes selected. User toggles arrive through the
 * listener added in Awake, while Refresh and SetIsOn set the toggle silently and call
 * OnToggleChange themselves. All routes therefore share one method for the colours and the
 * onSelect event.
 */
#include "ui/windows/inventory/bag_sort_drop_down_item.h"

#include "core/string_manager.h"
#include "platform/object.h"
#include "platform/scene_node.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "ui/framework/toggle_object.h"
#include "ui/framework/ui_parts.h"

void BagSortDropDownItem::Awake() {
  // A part that has already been assigned is kept; only missing ones are looked up.
  if (optionLabel == nullptr) optionLabel = UI::FindPart<platform::Label>(node(), "Label");
  if (arrowImg == nullptr) arrowImg = UI::FindPart<platform::Image>(node(), "Arrow");
  if (background == nullptr) background = GetComponent<platform::Image>();
  if (toggle == nullptr) toggle = GetComponent<UI::ToggleObject>();
  if (toggle != nullptr) {
    // The listener holds a reference it can test, so an event arriving after the entry is gone
    // does nothing.
    const platform::ObjectRef<BagSortDropDownItem> self(this);
    toggle->onValueChange.AddListener([self](bool isOn) {
      if (BagSortDropDownItem* alive = self.Get()) alive->OnToggleChange(isOn);
    });
  }
}

void BagSortDropDownItem::Refresh(BagSortType sortType, const std::string& stringKey, bool isAscendingOrder,
                                  bool isSelect) {
  sort_ = sortType;
  isAscendingOrder_ = isAscendingOrder;
  if (optionLabel != nullptr) optionLabel->SetText(StringManager::Instance()->GetText(stringKey));
  if (arrowImg != nullptr) arrowImg->node()->SetLocalEulerAngles({0.0f, 0.0f, isAscendingOrder ? 0.0f : 180.0f});
  if (toggle != nullptr) toggle->SetIsOnWithoutNotify(isSelect);
  // The silent toggle change raises no event, so the look is applied by hand. With isSelect true
  // this also raises onSelect.
  OnToggleChange(isSelect);
}

bool BagSortDropDownItem::IsOn() const { return toggle != nullptr && toggle->IsOn(); }

void BagSortDropDownItem::SetIsOn(bool value) {
  if (toggle != nullptr) toggle->SetIsOnWithoutNotify(value);
  OnToggleChange(value);
}

void BagSortDropDownItem::OnToggleChange(bool isActive) {
  const platform::Color text = isActive ? onColor : offColor;
  if (optionLabel != nullptr) optionLabel->SetColor(text);
  if (arrowImg != nullptr) arrowImg->SetColor(text);
  if (background != nullptr) background->SetColor(isActive ? bgOnColor : bgOffColor);
  // Raised for selections made from code as well as by the user, so listeners must tolerate being
  // told of the current choice.
  if (isActive) onSelect.Invoke(this);
}
