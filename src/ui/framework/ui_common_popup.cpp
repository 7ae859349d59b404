/*
 * Fills the confirm dialog's parts and reports the player's choice. Open stores the callback, and
 * both ways out take it from the member before calling it, which is what limits the dialog to one
 * answer.
 */
#include "ui/framework/ui_common_popup.h"

#include "ui/framework/ui_parts.h"

void UICommonPopup::Awake() {
  using UI::FindPart;
  UI::UIWindow::Awake();
  popup = UI::FindNode(node(), "Popup");
  txtTitle = FindPart<platform::Label>(node(), "Popup/Title");
  titleLayoutSorter = FindPart<UILayoutSorter>(node(), "Popup");
  txtMessage = FindPart<platform::Label>(node(), "Popup/Message");
  btnCancel = FindPart<platform::Button>(node(), "Popup/BtnCancel");
  txtBtnCancel = FindPart<platform::Label>(node(), "Popup/BtnCancel/Text");
  btnOk = FindPart<platform::Button>(node(), "Popup/BtnOk");
  txtBtnOk = FindPart<platform::Label>(node(), "Popup/BtnOk/Text");
}

void UICommonPopup::Open(const std::string& title, const std::string& message, const std::string& cancelText,
                         const std::string& okText, Callback answer) {
  callback = std::move(answer);
  if (txtTitle != nullptr) {
    txtTitle->SetText(title);
    txtTitle->node()->SetActive(!title.empty());
  }
  // Runs after the title label was shown or hidden, so the sorter sees its final state.
  if (titleLayoutSorter != nullptr) titleLayoutSorter->Refresh();
  if (txtMessage != nullptr) txtMessage->SetText(message);
  UI::SetButtonText(btnCancel, txtBtnCancel, cancelText);
  UI::SetButtonText(btnOk, txtBtnOk, okText);
}

void UICommonPopup::OnClickOk() {
  // OnClickClose, called below to do the closing, then finds no callback and does not add a Cancel
  // after the Ok.
  Callback answer = std::move(callback);
  callback = nullptr;
  if (answer) answer(Response::Ok);
  OnClickClose();
}

void UICommonPopup::OnClickClose() {
  // Taken before the call, so a second way out (the back key while closing) cannot answer again.
  Callback answer = std::move(callback);
  callback = nullptr;
  if (answer) answer(Response::Cancel);
  // The callback may have closed the popup already, so it is closed only while still active.
  if (IsActive()) Close();
}
