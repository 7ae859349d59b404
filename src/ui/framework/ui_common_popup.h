#pragma once
// The two-button confirm dialog (title, message, Cancel and OK) that windows use to ask before an
// action. Callers create it synchronously (its template is preloaded with the window manager) and
// Open it at once. It answers once: OK gives Ok; Cancel, the back key or any other close gives
// Cancel.
//
// The template's parts: "Popup" (panel, may carry the title's UILayoutSorter), "Popup/Title",
// "Popup/Message", "Popup/BtnCancel" and "Popup/BtnOk" (each with a "Text" label).
#include <functional>
#include <string>

#include "platform/scene_node.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_layout_sorter.h"
#include "ui/framework/ui_window.h"

class UICommonPopup : public UI::UIWindow {
 public:
  enum class Response : int { Cancel = 0, Ok = 1 };
  using Callback = std::function<void(Response)>;

  // A button shows only with a text; an empty title hides the title label.
  void Open(const std::string& title, const std::string& message, const std::string& txt_btn_cancel,
            const std::string& txt_btn_ok, Callback callback);

  void OnClickOk();
  void OnClickClose() override;

  platform::Label* TitleLabel() const { return txtTitle; }
  platform::Label* MessageLabel() const { return txtMessage; }
  platform::Button* OkButton() const { return btnOk; }
  platform::Button* CancelButton() const { return btnCancel; }

 protected:
  void Awake() override;

 private:
  platform::SceneNode* popup = nullptr;
  platform::Label* txtTitle = nullptr;
  UILayoutSorter* titleLayoutSorter = nullptr;
  platform::Label* txtMessage = nullptr;
  platform::Button* btnCancel = nullptr;
  platform::Label* txtBtnCancel = nullptr;
  platform::Button* btnOk = nullptr;
  platform::Label* txtBtnOk = nullptr;
  Callback callback;
};
