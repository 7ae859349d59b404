#include "ui/framework/ui_exit_popup.h"

#include "platform/services/application.h"
#include "ui/framework/server_wait_window.h"
#include "ui/hud/ui_save.h"

void UIExitPopup::Awake() {
  UI::UISystemWindow::Awake();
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
