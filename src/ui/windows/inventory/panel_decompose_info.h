#pragma once
// The chosen item of the decomposition page: its name, icon, the copies to decompose and the
// stones they yield, with Cancel and a Decompose button that asks first.
//
// The template's parts: "ObjTxtSelectItem" (the prompt), "TxtTargetName" (label), "EquipItemIcon",
// "TxtDecomposeCount" and "TxtResultCount" (labels), "BtnCancelDecompose" and "BtnDecompose"
// (buttons, bound to OnCancelDecompose and OnDecompose).
#include <functional>

#include "platform/component.h"
#include "platform/object.h"
#include "ui/framework/ui_common_popup.h"

namespace platform {
class Button;
class Label;
class SceneNode;
}  // namespace platform
class EquipItemIcon;

class PanelDecomposeInfo : public platform::Component {
 public:
  using Callback = std::function<void(bool decompose, int itemId, int decomposeCount)>;
  static constexpr const char* COUNT_ZERO = "0";

  PanelDecomposeInfo() = default;
  PanelDecomposeInfo(const PanelDecomposeInfo& other) : platform::Component(other) {}

  void Refresh(int itemId, int count, Callback onAnswer);
  void SetUi();
  void OnCancelDecompose();
  void OnDecompose();
  void ShowConfirmPopup();
  void OnConfirmDecompose(UICommonPopup::Response response);

  UICommonPopup* ConfirmPopup() const { return confirmPopup.Get(); }

  platform::SceneNode* objTxtSelectItem = nullptr;
  platform::Label* txtTargetName = nullptr;
  EquipItemIcon* uiEquipIcon = nullptr;
  platform::Label* txtDecomposeCount = nullptr;
  platform::Label* txtResultCount = nullptr;
  platform::Button* btnCancelDecompose = nullptr;
  platform::Button* btnDecompose = nullptr;
  int selectedItemId = 0;
  int decomposeCount = 0;
  Callback callback;

 protected:
  void Awake() override;

 private:
  platform::ObjectRef<UICommonPopup> confirmPopup;
};
