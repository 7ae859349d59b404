#pragma once
// How many copies of one item to decompose: from 1 to the copies that may go, by minus, plus and a
// slider. It answers its caller exactly once: the count when confirmed, 0 when closed.
//
// The template's parts, below "Popup": "TxtTitle" (label), "EquipItemIcon", "TxtDecomposeCount"
// (label), "SliderDecomposeCount" (Slider, bound to OnSliderValue), "TxtItemCountInfo" (label),
// "EquipmentToggle" (ToggleObject), "BtnMinus", "BtnPlus", "BtnConfirm" (bound to OnBtnMinus,
// OnBtnPlus, OnBtnConfirm) and "BtnClose".
#include <any>
#include <functional>

#include "model/items/item_data.h"
#include "ui/framework/ui_window.h"

namespace platform {
class Label;
class Slider;
}  // namespace platform
namespace UI {
class ToggleObject;
}
class EquipItemIcon;

class DecomposeTargetConfirmPopup : public UI::UIWindow {
 public:
  static constexpr const char* ClassName = "DecomposeTargetConfirmPopup";
  static constexpr const char* NUMBER_ZERO = "0";
  using Callback = std::function<void(bool confirmed, int itemId, int decomposeCount)>;

  DecomposeTargetConfirmPopup() = default;
  DecomposeTargetConfirmPopup(const DecomposeTargetConfirmPopup& other) : UI::UIWindow(other) {}

  // Refused while an opening runs; an item without a copy to decompose is refused with a toast.
  static void Show(const Item::ItemData& item, Callback onAnswer);
  static bool IsLoading() { return isLoading; }
  static void ResetLoading();
  // The end of an opening: the popup (none when it could not be made) takes the waiting answer.
  static void OnOpened(DecomposeTargetConfirmPopup* popup);

  bool Reusable() const override { return true; }
  // The payload is an Item::ItemData.
  void Refresh(const std::any& uiData) override;
  using UI::UIWindow::Refresh;
  void Refresh(const Item::ItemData& item);
  void InitSlider(const Item::ItemData& item);
  void SetDecomposeCount(int count);
  void OnBtnMinus();
  void OnBtnPlus();
  void OnSliderValue(float value);
  void OnBtnConfirm();
  void OnClose() override;

  int ItemId() const { return itemId; }
  int DecomposeCount() const { return decomposeCount; }
  int Available() const { return available_; }

  platform::Label* txtTitle = nullptr;
  EquipItemIcon* uiEquipIcon = nullptr;
  platform::Label* txtDecomposeCount = nullptr;
  platform::Slider* sliderDecomposeCount = nullptr;
  platform::Label* txtItemCountInfo = nullptr;
  UI::ToggleObject* equipmentToggle = nullptr;
  Callback callback;

 protected:
  void Awake() override;

 private:
  void ShowCount();

  static inline bool isLoading = false;
  static inline Callback pendingCallback;
  int itemId = 0;
  int decomposeCount = 0;
  int available_ = 0;
  // The icon's own copy of the shown item.
  Item::ItemData shown_;
};
