#include "ui/framework/ui_exit_popup.h"

#include "platform/object.h"
#include "platform/services/application.h"
#include "platform/ui/button.h"
#include "ui/framework/server_wait_window.h"
#include "ui/framework/ui_parts.h"
#include "ui/hud/ui_save.h"

void UIExitPopup::Awake() {
  UI::UISystemWindow::Awake();
  const platform::ObjectRef<UIExitPopup> self(this);
  auto bind = [&](const char* path, void (UIExitPopup::*action)()) {
    if (auto* button = UI::FindPart<platform::Button>(node(), path))
      button->onClick().AddListener([self, action] {
        if (UIExitPopup* popup = self.Get()) (popup->*action)();
      });
  };
  bind("Popup/BtnExit", &UIExitPopup::OnClickExit);
  bind("Popup/BtnReview", &UIExitPopup::OnClickReview);
  bind("Popup/BtnClose", &UIExitPopup::OnClickClose);
}

void UIExitPopup::OnClickExit() {
  if (quitting_) return;
  quitting_ = true;
  const int spinner = UI::ServerWaitWindow::Pop();
  // The quit follows the save's answer whatever it is: a failed save must not keep the player in.
  UISave::GetOrCreateShared().TrySaveInExitPopup([spinner](bool) {
    UI::ServerWaitWindow::Close(spinner);
    platform::Application::Quit();
  });
}

void UIExitPopup::OnClickClose() {
  if (quitting_) return;
  if (IsActive()) Close();
}
