/*
 * Switches the account in a chain of answers: confirming signs out, then signs in with Google,
 * then announces a restart that leads to the title scene. One flag covers the whole chain,
 * refusing a second confirmation as well as cancel and close. It is cleared only when no sign-out
 * could be started; once one has been asked for, a failure at either step quits the application.
 */
#include "ui/windows/meta/ui_login_popup.h"

#include <string>

#include "core/game_context.h"
#include "ui/framework/game_scene.h"
#include "model/player/zelra_statics.h"
#include "core/log_util.h"
#include "core/string_manager.h"
#include "net/auth_manager.h"
#include "net/network_manager.h"
#include "platform/services/application.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/framework/ui_system_notice_popup.h"
#include "ui/windows/meta/sign_out_channel.h"

namespace {

constexpr int32_t kRestartCountdownSeconds = 3;

std::string Text(const char* key) { return StringManager::Instance()->GetText(key); }

}  // namespace

void UiLoginPopup::Show() {
  if (!UI::UIManager::HasInstance()) {
    LogUtil::LogError("UiLoginPopup: no window manager to open it");
    return;
  }
  UI::UIManager::Instance()->CreateWidgetAsync<UiLoginPopup>(nullptr, nullptr);
}

void UiLoginPopup::Awake() {
  UI::UIWidget::Awake();
}

void UiLoginPopup::OnClickClose() {
  // A confirmed switch is under way: its answer needs the popup to finish it.
  if (isBlock || confirming || !IsActive()) return;
  Close();
}

void UiLoginPopup::OnCancel() {
  if (confirming) return;
  Close();
}

void UiLoginPopup::OnConfirm() {
  // One switch at a time: the answers of the first decide.
  if (confirming) return;
  confirming = true;
  // The answers carry a checked reference because they may arrive after this call has returned.
  // Only the last step needs the popup; the quits work without it.
  const platform::ObjectRef<UiLoginPopup> self(this);
  const bool asked = SignOutChannel::Logout(
      [self](bool success, const std::string&) {
        if (!success) {
          platform::Application::Quit();
          return;
        }
        AuthManager* auth = AuthManager::Instance();
        if (auth == nullptr) {
          platform::Application::Quit();
          return;
        }
        auth->login(ZELRALoginType::Google, [self](LoginResult result, const std::string&) {
          if (result != LoginResult::Success) {
            // Signed out and not signed in again: nothing can go on.
            platform::Application::Quit();
            return;
          }
          if (UiLoginPopup* popup = self.Get()) popup->OnSignedIn();
        });
      },
      false);
  if (!asked) {
    LogUtil::LogError("UiLoginPopup: no sign-in to sign out");
    // No sign-out was started, so the flag is released and the popup can be confirmed or closed
    // again.
    confirming = false;
  }
}

void UiLoginPopup::OnSignedIn() {
  UIAlert::Pop("interlock_success");
  // Set before the paths below divide, so the restart message is in place whether the notice opens
  // or the title scene follows directly.
  ZELRA::ZELRAStatics::SetRestartInfo(ZELRA::RestartInfo("", Text("msg_restart_for_account_link")));
  if (NetworkManager* network = NetworkManager::Instance()) network->AutoSaveLock();
  platform::SceneNode* root = UI::UIManager::HasInstance()
                                  ? UI::UIManager::Instance()->GetUIRoot(UI::UIWidget::AttachRootType::System)
                                  : nullptr;
  UISystemNoticePopup* notice = UISystemNoticePopup::Show(root);
  if (notice == nullptr) {
    // Without the notice the title scene still follows: the restart message waits there.
    GameContext::GoTitle();
    return;
  }
  restartNotice = platform::ObjectRef<UISystemNoticePopup>(notice);
  // The callback ignores which response it receives, so each one leads to the title scene.
  notice->Open("", Text("notice_game_restart"), "", "", [](UISystemNoticePopup::Response) { GameContext::GoTitle(); },
               Text("notice_go_title"), kRestartCountdownSeconds);
}
