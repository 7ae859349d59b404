/*
 * Fills the account page and carries its account actions from button to title scene. A button
 * handler takes the playBtnAction flag through BeginAction, then a confirmation popup or a linking
 * request is started, and its callback finishes the work. An action that succeeds stores a restart
 * message, locks automatic saving and goes to the title scene with the flag still set; cancelled
 * ones, and most failed ones, clear it for another try. The callbacks hold the page through an
 * ObjectRef, because it may be gone by the time an answer arrives.
 */
#include "ui/windows/meta/config_page_normal.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "core/game_context.h"
#include "core/log_util.h"
#include "core/string_manager.h"
#include "data/constant_data.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "model/player/zelra_statics.h"
#include "net/auth_manager.h"
#include "net/network_manager.h"
#include "platform/scene_node.h"
#include "platform/services/application.h"
#include "platform/services/authentication_service.h"
#include "platform/ticks.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "ui/framework/game_scene.h"
#include "ui/framework/server_wait_window.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_common_popup.h"
#include "ui/framework/ui_exit_popup.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/framework/ui_system_notice_popup.h"
#include "ui/windows/meta/sign_out_channel.h"

namespace {

// Passed to the notice shown after a successful link; logging out and deleting go to the title
// scene without a countdown.
constexpr int32_t kRestartCountdownSeconds = 3;

std::string Text(const char* key) { return StringManager::Instance()->GetText(key); }

// Unix seconds as "yyyy.MM.dd" in UTC.
std::string DateText(int64_t unixSeconds) {
  // A time outside the range the conversion accepts raises out_of_range; it becomes an empty text
  // here, so the rest of the page is still filled.
  try {
    // The conversion takes milliseconds: 86400 seconds become 86400000 and print as "1970.01.02".
    // Such a text has ten characters, which fits the buffer with its terminator.
    const platform::ticks::DateParts date = platform::ticks::ToDate(platform::ticks::FromUnixMilliseconds(unixSeconds * 1000));
    char text[16];
    std::snprintf(text, sizeof text, "%04d.%02d.%02d", date.year, date.month, date.day);
    return text;
  } catch (const std::out_of_range&) {
    return "";
  }
}

// Every account action that succeeds ends the play: the title scene shows why and stops there.
void EndPlay(const char* messageKey) {
  // The scene change is left to the caller, which must call GoTitle after this so that the message
  // is already stored when the title scene comes up.
  ZELRA::ZELRAStatics::SetRestartInfo(ZELRA::RestartInfo("", Text(messageKey)));
  if (NetworkManager::HasInstance()) NetworkManager::Instance()->AutoSaveLock();
}

// Null means that no popup was opened and the callback will not run, so a caller holding
// playBtnAction has to clear it itself. A null cancelKey passes an empty text for the cancel
// button.
UICommonPopup* OpenConfirm(const char* messageKey, const char* cancelKey, UICommonPopup::Callback callback) {
  if (!UI::UIManager::HasInstance()) return nullptr;
  UICommonPopup* popup = UI::UIManager::Instance()->CreateWindow<UICommonPopup>();
  if (popup == nullptr) return nullptr;
  popup->Open("", Text(messageKey), cancelKey != nullptr ? Text(cancelKey) : std::string(), Text("confirm2"), std::move(callback));
  return popup;
}

}  // namespace

void ConfigPageNormal::Load() {
  if (loaded_) return;
  loaded_ = true;
  const platform::SceneNode* root = node();
  txtNickName = UI::FindPart<platform::Label>(root, "txtNickName");
  txtDataCreation = UI::FindPart<platform::Label>(root, "txtDataCreation");
  txtUID = UI::FindPart<platform::Label>(root, "txtUID");
  objFrameAOS = UI::FindNode(root, "objFrameAOS");
  objFrameIOS = UI::FindNode(root, "objFrameIOS");
  objQuit = UI::FindNode(root, "objQuit");
  // The login and logout objects are nested in their frame objects, so they are looked up by path,
  // while objDeleteAccount sits directly under the root.
  objLoginGoogle_google = UI::FindNode(root, "objFrameAOS/objLoginGoogle_google");
  objLoginGoogle_ios = UI::FindNode(root, "objFrameIOS/objLoginGoogle_ios");
  objLoginApple = UI::FindNode(root, "objFrameIOS/objLoginApple");
  objLogoutGoogle = UI::FindNode(root, "objFrameAOS/objLogoutGoogle");
  objLogoutApple = UI::FindNode(root, "objFrameIOS/objLogoutApple");
  objDeleteAccount = UI::FindNode(root, "objDeleteAccount");
}

// Works in two steps: the labels are filled from whatever data exists, with empty texts for a
// missing hero or player id, and then the account objects are chosen from the session and its
// linked identities.
void ConfigPageNormal::Refresh() {
  Load();
  // Frees the account buttons after an action that ended without clearing the flag, as a failed
  // withdrawal does. ConfigPopup::SetPage refreshes a page only when it becomes the current one,
  // so inside the window this takes leaving the tab and coming back.
  playBtnAction = false;
  if (objFrameAOS != nullptr) objFrameAOS->SetActive(true);

  const HeroData* hero = GameContext::GetCurrentHeroData();
  const UserData* user = GameContext::GetCurrentUserData();
  const platform::AuthenticationService* auth = AuthManager::Authentication();
  const std::string playerId = auth != nullptr && auth->isSignedIn() ? auth->playerId() : std::string();
  if (txtNickName != nullptr) txtNickName->SetText(hero != nullptr ? hero->name : std::string());
  StringManager* texts = StringManager::Instance();
  if (txtDataCreation != nullptr)
    txtDataCreation->SetText(texts->GetText("op_cha_bir", false, {DateText(user != nullptr ? user->info.joinDateTime : 0)}));
  if (txtUID != nullptr) txtUID->SetText(texts->GetText("op_uid", false, {playerId}));

  // Everything is hidden first, so each return below leaves only what was turned on for the
  // present state and nothing from an earlier refresh. Only the two objects under objFrameAOS are
  // turned on again.
  for (platform::SceneNode* each :
       {objLoginGoogle_ios, objLoginGoogle_google, objLoginApple, objLogoutGoogle, objLogoutApple, objDeleteAccount})
    if (each != nullptr) each->SetActive(false);
  // Without a session token there is no account to act on, and all six objects stay hidden.
  if (auth == nullptr || !auth->sessionTokenExists()) return;
  const std::vector<std::string> identities = auth->linkedIdentities();
  auto* linkButton = objLoginGoogle_google != nullptr ? objLoginGoogle_google->GetComponent<platform::Button>() : nullptr;
  if (identities.empty()) {
    if (objLoginGoogle_google != nullptr) objLoginGoogle_google->SetActive(true);
    // An earlier refresh may have disabled the button for a linked account, so it has to be
    // enabled explicitly.
    if (linkButton != nullptr) linkButton->SetInteractable(true);
    return;
  }
  for (const std::string& provider : identities) LogUtil::Log("linked identity : " + provider);
  // With Google linked, the link button stays visible but cannot be pressed, and the logout object
  // appears beside it. If only other providers are linked, neither is shown.
  if (std::find(identities.begin(), identities.end(), platform::AuthenticationService::kGoogleProviderId) != identities.end()) {
    if (objLoginGoogle_google != nullptr) objLoginGoogle_google->SetActive(true);
    if (linkButton != nullptr) linkButton->SetInteractable(false);
    if (objLogoutGoogle != nullptr) objLogoutGoogle->SetActive(true);
  }
}

void ConfigPageNormal::OnBtnCopyUID() {
  const platform::AuthenticationService* auth = AuthManager::Authentication();
  // The id is asked for again because the label holds it inside the translated "op_uid" text, not
  // on its own.
  platform::Application::SetClipboardText(auth != nullptr && auth->isSignedIn() ? auth->playerId() : std::string());
  UIAlert::Pop("op_copy_txt");
}

// The address comes from the constant table, so a link changes with the data and not with the
// code. A missing table or row is logged and nothing is opened.
void ConfigPageNormal::OpenLink(const char* constantKey) {
  const ConstantDataTable* table = ConstantDataTable::Table();
  const ConstantData* row = table != nullptr ? table->GetValue(constantKey) : nullptr;
  if (row == nullptr) {
    LogUtil::LogError(std::string("ConfigPageNormal: no link under ") + constantKey);
    return;
  }
  platform::Application::OpenURL(row->value_string());
}

void ConfigPageNormal::OnBtnYouTube() { OpenLink("mirelsoft_youtube_url"); }
void ConfigPageNormal::OnBtnTermsAndConditions() { OpenLink("mirelsoft_terms_and_conditions"); }
void ConfigPageNormal::OnBtnPrivacyPolicy() { OpenLink("mirelsoft_privacy_policy"); }

void ConfigPageNormal::OnBtnQuit() {
  if (UI::UIManager::HasInstance()) UI::UIManager::Instance()->CreateWidgetAsync<UIExitPopup>(nullptr, nullptr);
}

// Each true result puts a duty on the caller: every path that does not end the play must clear the
// flag, or leave it for the next Refresh to clear. Until then all five account handlers return at
// once.
bool ConfigPageNormal::BeginAction() {
  if (playBtnAction) return false;
  playBtnAction = true;
  return true;
}

void ConfigPageNormal::OnBtnLinkGoogle() {
  if (!BeginAction()) return;
  // The answer comes through a callback that may outlive the page; if the page is gone, the result
  // is dropped.
  const platform::ObjectRef<ConfigPageNormal> self(this);
  const bool asked = SignOutChannel::CreateLinking(ZELRALoginType::Google, [self](ZELRALoginType type, LoginResult result, const std::string& info) {
    if (ConfigPageNormal* page = self.Get()) page->OnAccountLinkResult(type, result, info);
  });
  // False means that no linking was started and no answer will follow, so the flag is cleared here
  // and not in OnAccountLinkResult.
  if (!asked) {
    LogUtil::LogError("ConfigPageNormal: no sign-in to link with");
    playBtnAction = false;
  }
}

void ConfigPageNormal::OnBtnLinkAppleId() {
  if (!BeginAction()) return;
  const platform::ObjectRef<ConfigPageNormal> self(this);
  // Differs from the Google handler only in the login type; both answers end in
  // OnAccountLinkResult.
  const bool asked = SignOutChannel::CreateLinking(ZELRALoginType::Apple, [self](ZELRALoginType type, LoginResult result, const std::string& info) {
    if (ConfigPageNormal* page = self.Get()) page->OnAccountLinkResult(type, result, info);
  });
  if (!asked) {
    LogUtil::LogError("ConfigPageNormal: no sign-in to link with");
    playBtnAction = false;
  }
}

void ConfigPageNormal::OnBtnLogoutGoogle() {
  if (!BeginAction()) return;
  // The logout request names no provider, so both logout buttons share one path and one
  // confirmation.
  RequestLogout();
}

void ConfigPageNormal::OnBtnLogoutAppleId() {
  if (!BeginAction()) return;
  RequestLogout();
}

void ConfigPageNormal::OnBtnDeletedAppleAccount() {
  if (!BeginAction()) return;
  RequestDeleteAccountLink();
}

// Expects playBtnAction to be set by the handler that asked for the link. Cancel and None clear it
// at once, Fail clears it when the popup is answered, and Success keeps it set because the play is
// ending.
void ConfigPageNormal::OnAccountLinkResult(ZELRALoginType loginType, LoginResult result, const std::string& info) {
  LogUtil::Log("OnAccountLinkResult " + std::to_string(static_cast<int>(loginType)) + " " +
               std::to_string(static_cast<int>(result)) + " " + info);
  const platform::ObjectRef<ConfigPageNormal> self(this);
  switch (result) {
    case LoginResult::Cancel:
      UIAlert::Pop("msg_cancel");
      playBtnAction = false;
      return;
    case LoginResult::Fail:
      // The popup has no cancel text, and either response clears the flag. If it cannot be opened,
      // no response will come, so the flag is cleared directly.
      if (OpenConfirm("error_login_fail2", nullptr, [self](UICommonPopup::Response) {
            if (ConfigPageNormal* page = self.Get()) page->playBtnAction = false;
          }) == nullptr)
        playBtnAction = false;
      return;
    case LoginResult::Success: {
      UIAlert::Pop("interlock_success");
      // The message and the save lock are set before the notice opens, so they already hold during
      // the countdown and on the path that has no notice.
      ZELRA::ZELRAStatics::SetRestartInfo(ZELRA::RestartInfo("", Text("msg_restart_for_account_link")));
      if (NetworkManager::HasInstance()) NetworkManager::Instance()->AutoSaveLock();
      platform::SceneNode* root = UI::UIManager::HasInstance()
                                      ? UI::UIManager::Instance()->GetUIRoot(UI::UIWidget::AttachRootType::System)
                                      : nullptr;
      UISystemNoticePopup* notice = UISystemNoticePopup::Show(root);
      if (notice == nullptr) {
        // Without the notice the title scene still follows: the restart message waits there.
        GameContext::GoTitle();
        return;
      }
      // Kept as an ObjectRef and not a plain pointer, since the notice is a separate object that
      // can go away before the page does.
      restartNotice = platform::ObjectRef<UISystemNoticePopup>(notice);
      // The callback captures nothing and ignores the response, so the title scene follows however
      // the notice is answered, even if the page has gone.
      notice->Open("", Text("notice_game_restart"), "", "", [](UISystemNoticePopup::Response) { GameContext::GoTitle(); },
                   Text("notice_go_title"), kRestartCountdownSeconds);
      return;
    }
    case LoginResult::None:
      playBtnAction = false;
      return;
  }
}

// Must be entered with playBtnAction set. Refusing the popup, a request that cannot start and a
// failed answer each clear it again; a successful logout leaves it set.
void ConfigPageNormal::RequestLogout() {
  const platform::ObjectRef<ConfigPageNormal> self(this);
  UICommonPopup* popup = OpenConfirm("warning_logout", "cancel", [self](UICommonPopup::Response response) {
    ConfigPageNormal* page = self.Get();
    if (response != UICommonPopup::Response::Ok) {
      if (page != nullptr) page->playBtnAction = false;
      UIAlert::Pop("msg_cancel");
      return;
    }
    // Failure can show up in two places: a false return means nothing was asked, while a started
    // request reports its failure through the callback. Both show the same alert and clear the
    // flag.
    const bool asked = SignOutChannel::Logout(
        [self](bool success, const std::string& message) {
          if (!success) {
            // Never answered by the sign-in manager; the page may try again.
            LogUtil::LogError("logout failed : " + message);
            UIAlert::Pop("error_request_fail", false, "", {"logout"});
            if (ConfigPageNormal* again = self.Get()) again->playBtnAction = false;
            return;
          }
          // Nothing here touches the page, so a logout that succeeds after the page is gone still
          // reaches the title scene.
          EndPlay("msg_restart_for_logout");
          GameContext::GoTitle();
        },
        true);
    if (!asked) {
      LogUtil::LogError("ConfigPageNormal: no sign-in to log out of");
      UIAlert::Pop("error_request_fail", false, "", {"logout"});
      if (page != nullptr) page->playBtnAction = false;
    }
  });
  if (popup == nullptr) playBtnAction = false;
}

// Follows the same confirmation pattern as RequestLogout, but the server does the work, so a wait
// window covers the time until its answer.
void ConfigPageNormal::RequestDeleteAccountLink() {
  const platform::ObjectRef<ConfigPageNormal> self(this);
  UICommonPopup* popup = OpenConfirm("warning_account_delete", "cancel", [self](UICommonPopup::Response response) {
    ConfigPageNormal* page = self.Get();
    if (response != UICommonPopup::Response::Ok) {
      if (page != nullptr) page->playBtnAction = false;
      UIAlert::Pop("msg_cancel");
      return;
    }
    // The number identifies this wait window. It travels with the request so that OnWithdraw, or
    // the callback itself when the page is gone, closes the right one.
    const int spinner = UI::ServerWaitWindow::Pop();
    if (!NetworkManager::HasInstance()) {
      // With no network manager the page takes the same route as for a failed answer, which closes
      // the wait window and shows the alert.
      if (page != nullptr) page->OnWithdraw(spinner, NetworkRequestResult::Fail);
      return;
    }
    NetworkManager::Instance()->Withdraw([self, spinner](NetworkRequestResult result, const std::string&) {
      if (ConfigPageNormal* answered = self.Get()) {
        answered->OnWithdraw(spinner, result);
      } else {
        UI::ServerWaitWindow::Close(spinner);
      }
    });
  });
  if (popup == nullptr) playBtnAction = false;
}

void ConfigPageNormal::OnWithdraw(int spinner, NetworkRequestResult result) {
  // Closed before the result is looked at, so neither outcome leaves the wait window up.
  UI::ServerWaitWindow::Close(spinner);
  if (result != NetworkRequestResult::Success) {
    // The account buttons stay blocked until the page is shown again.
    UIAlert::Pop("error_request_fail", false, "", {"withdraw"});
    return;
  }
  // The same ending as EndPlay with one more step: the login info is reset before the title scene
  // loads, because its account has just been withdrawn.
  ZELRA::ZELRAStatics::SetRestartInfo(ZELRA::RestartInfo("", Text("msg_restart_for_account_delete")));
  SignOutChannel::ResetLoginInfo();
  if (NetworkManager::HasInstance()) NetworkManager::Instance()->AutoSaveLock();
  GameContext::GoTitle();
}
