/*
 * Drives the title window's sign-in controls. Awake looks up the template's parts; Refresh hides
 * the controls and starts a routine that shows the start button once the scene and the sign-in
 * client are ready. The guest, Google and editor buttons lead to the sign-in manager, whose answer
 * comes back to OnLogin: a success starts the main scene's login routine, other results bring the
 * login panel back. CheckUser is a routine of its own that asks the game server about an account
 * and chooses the buttons or popup from the reply. Answers can arrive after the window is gone, so
 * callbacks hold an ObjectRef and do nothing when it is empty.
 */
#include "app/scenes/title_window.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>

#include "ui/framework/game_scene.h"
#include "app/scenes/game_scene_manager.h"
#include "app/scenes/main_scene.h"
#include "core/log_util.h"
#include "core/string_manager.h"
#include "net/auth_manager.h"
#include "net/network_manager.h"
#include "platform/engine.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_common_popup.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/framework/ui_system_notice_popup.h"

namespace {

using ZELRA::SignInManager;

std::string Text(std::string_view key) { return StringManager::Instance()->GetText(key); }

// The whole text as a 64-bit integer, else none.
std::optional<int64_t> WholeNumber(const std::string& text) {
  // The number has to fill the text: "12abc" is read as 12 with used = 2 against a size of 5, so
  // it gives none. Text that does not start with a number, or a value beyond 64 bits, makes stoll
  // throw, which gives none as well.
  if (text.empty()) return std::nullopt;
  try {
    size_t used = 0;
    const long long value = std::stoll(text, &used);
    if (used != text.size()) return std::nullopt;
    return static_cast<int64_t>(value);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// Gives nullptr when there is no UI manager, so callers test the result before they open it.
UICommonPopup* CommonPopup() {
  return UI::UIManager::HasInstance() ? UI::UIManager::Instance()->CreateWindow<UICommonPopup>() : nullptr;
}

}  // namespace

void TitleWindow::Awake() {
  using platform::Button;
  using UI::FindNode;
  using UI::FindPart;
  UI::UIWindow::Awake();
  // The template binds the buttons.
  btnStart = FindPart<Button>(node(), "btnStart");
  txtBtnStart = FindPart<platform::Label>(node(), "btnStart/Text");
  // The two groups are switched separately. The code here shows only accountButtons_google;
  // accountButtons is hidden wherever it is touched.
  accountButtons = FindNode(node(), "accountButtons");
  accountButtons_google = FindNode(node(), "accountButtons_google");
  btnGuest = FindPart<Button>(node(), "accountButtons/btnGuest");
  btnGuest_google = FindPart<Button>(node(), "accountButtons_google/btnGuest_google");
  txtBtnGuest = FindPart<platform::Label>(node(), "accountButtons/btnGuest/Text");
  btnGoogle = FindPart<Button>(node(), "accountButtons/btnGoogle");
  btnGoogle_google = FindPart<Button>(node(), "accountButtons_google/btnGoogle_google");
  txtBtnGoogle = FindPart<platform::Label>(node(), "accountButtons/btnGoogle/Text");
  btnApple = FindPart<Button>(node(), "accountButtons/btnApple");
  txtBtnApple = FindPart<platform::Label>(node(), "accountButtons/btnApple/Text");
  btnEditor = FindPart<Button>(node(), "btnEditor");
  txtBtnEditor = FindPart<platform::Label>(node(), "btnEditor/Text");
}

void TitleWindow::SetShown(platform::Button* button, bool shown) { UI::SetPartActive(button, shown); }

// A part that was not found is a null pointer and is skipped.
void TitleWindow::SetShown(platform::SceneNode* part, bool shown) {
  if (part != nullptr) part->SetActive(shown);
}

// The earlier run is stopped first; otherwise two refreshes in a row would leave two routines, and
// the older one could show the start button while the newer one is still waiting.
void TitleWindow::Refresh() {
  UI::UIWindow::Refresh();
  StopRoutine(refreshRoutine);
  refreshRoutine = StartRoutine(RefreshRoutine());
}

platform::Routine TitleWindow::RefreshRoutine() {
  // IsReady gives false from here until the routine's end, so a caller that polls it during a
  // second refresh does not see the result of the first.
  ready = false;
  SetShown(btnStart, false);
  SetShown(btnEditor, false);
  SetShown(accountButtons, false);
  SetShown(accountButtons_google, false);
  // At least one frame: the window is among the open ones by then. A window opened without a
  // scene has nothing more to wait for.
  do {
    co_await platform::NextFrame{};
  } while (ParentScene() != nullptr && !ParentScene()->IsLoadingComplete);
  // Whether a session is cached is known once the sign-in client has started (made here when the
  // launch has not made it); a start that never ends (it is logged) is not waited for beyond a
  // few seconds.
  const platform::ObjectRef<AuthManager> auth(AuthManager::Instance());
  // The wait ends when the configuration is there, when the manager is gone, or after 600 frames,
  // which is 10 seconds at 60 frames a second. The start button is shown in all three cases.
  for (int frame = 0; frame < kSignInStartFrames && auth && !auth.Get()->configuration.has_value(); ++frame)
    co_await platform::NextFrame{};
  SignInManager::Instance();
  SetShown(btnStart, true);
  ready = true;
}

void TitleWindow::OnBtnStart() {
  SetShown(accountButtons, false);
  SetShown(btnStart, false);
}

// The notice is created on the first press and remembered, so a later press opens the same object
// again; if it has been destroyed meanwhile, the reference gives nullptr and a new one is made.
void TitleWindow::OnBtnGuest() {
  UISystemNoticePopup* notice = guestWarning.Get();
  if (notice == nullptr) {
    notice = UISystemNoticePopup::Show(node());
    guestWarning = platform::ObjectRef<UISystemNoticePopup>(notice);
  }
  const platform::ObjectRef<TitleWindow> self(this);
  const auto answer = [self](UISystemNoticePopup::Response response) {
    TitleWindow* window = self.Get();
    if (window == nullptr) return;
    // The notice closes whatever the answer is, and before the login begins. Only Ok goes on to
    // Login.
    if (UISystemNoticePopup* open = window->guestWarning.Get()) open->Close();
    if (response == UISystemNoticePopup::Response::Ok) window->Login(ZELRALoginType::Guest);
  };
  if (notice != nullptr) {
    notice->Open("", Text("guest_login_warring"), Text("confirm2"), Text("cancel"), answer);
    return;
  }
  // Without the built-in notice the shared notice record stands in (a run without the UI).
  UI::UIManager::ShowNoticePopup("", Text("guest_login_warring"), Text("confirm2"), Text("cancel"),
                                 [answer](int response) {
                                   // The shared notice reports a plain int, so its numbering has
                                   // to agree with Response for Ok to reach the login.
                                   UI::UIManager::CloseNoticePopup();
                                   answer(static_cast<UISystemNoticePopup::Response>(response));
                                 });
}

// A closed notice may stay referenced for reuse, so its existence alone does not mean it is open;
// the Enable() test decides.
UISystemNoticePopup* TitleWindow::GuestWarning() const {
  UISystemNoticePopup* notice = guestWarning.Get();
  return notice != nullptr && notice->Enable() ? notice : nullptr;
}

void TitleWindow::OnBtnGoogle() { Login(ZELRALoginType::Google); }

void TitleWindow::OnBtnEditor() {
  SignInManager* signIn = SignInManager::Instance();
  // With no type chosen, the login becomes Guest and the id is replaced by the manager's, even if
  // one was set. With a type but no id, only the id is filled in. With both set, they are used as
  // they are. The values stay in the fields for the next press.
  if (loginTypeForEditor == ZELRALoginType::None) {
    loginTypeForEditor = ZELRALoginType::Guest;
    loginIdForEditor = signIn->GetEditorLoginId();
  } else if (loginIdForEditor.empty()) {
    loginIdForEditor = signIn->GetEditorLoginId();
  }
  const platform::ObjectRef<TitleWindow> self(this);
  signIn->LoginForEditor(loginTypeForEditor, loginIdForEditor,
                         [self](ZELRALoginType type, ReqResult result, const std::string& info) {
                           if (TitleWindow* window = self.Get()) window->OnLogin(type, result, info);
                         });
}

void TitleWindow::Login(ZELRALoginType loginType) {
  const platform::ObjectRef<TitleWindow> self(this);
  SignInManager::Instance()->Login(loginType, [self](ZELRALoginType type, ReqResult result, const std::string& info) {
    if (TitleWindow* window = self.Get()) window->OnLogin(type, result, info);
  });
}

void TitleWindow::OnLogin(ZELRALoginType loginType, ReqResult result, const std::string& sub_info) {
  LogUtil::Log("TitleWindow.OnLogin loginType : " + platform::EnumToString(loginType) +
               ", result : " + platform::EnumToString(result) + ", info : " + sub_info);
  switch (result) {
    case ReqResult::None:
      UpdateLoginButtons();
      return;
    case ReqResult::Success: {
      // The panel is closed before the scene is looked up, so it is gone even when no main scene
      // is found.
      SignInManager::Instance()->ClosePanel();
      GameScene* current = GameSceneManager::HasInstance() ? GameSceneManager::Instance()->CurrentScene() : nullptr;
      // The cast gives nullptr for a null pointer too, so a missing manager, a missing scene and a
      // scene of another type all end in the one test below.
      auto* mainScene = dynamic_cast<MainScene*>(current);
      if (mainScene == nullptr) {
        LogUtil::LogError("GameScene is null in TitleWindow.OnLogin");
        return;
      }
      // The start is queued on the engine's dispatcher instead of running inside the sign-in
      // callback. The scene may be gone by then, so it is held by an ObjectRef of its own; this
      // window is not needed any more. Without an engine the start runs at once.
      const platform::ObjectRef<MainScene> scene(mainScene);
      const auto start = [scene] {
        if (MainScene* alive = scene.Get()) alive->StartRoutine(alive->FakeApiLogin());
      };
      if (platform::Engine* engine = platform::Engine::Current())
        engine->dispatcher().Post(start);
      else
        start();
      return;
    }
    case ReqResult::Fail:
      UpdateLoginButtons();
      UIAlert::Pop("notice_gameserver_connect_fail");
      return;
    // Puts the buttons back as a failure does, but shows the player no alert; the cancel is only
    // logged.
    case ReqResult::Cancel:
      UpdateLoginButtons();
      LogUtil::LogError("TitleWindow.OnLogin login cancelled");
      return;
  }
}

void TitleWindow::ShowLogInPanel() { SetShown(accountButtons_google, true); }
void TitleWindow::CloseLogInPanel() { SetShown(accountButtons_google, false); }

// The state after a sign-in that did not succeed: the login panel alone among the account
// controls. The start button is left as it was.
void TitleWindow::UpdateLoginButtons() {
  SetShown(btnEditor, false);
  SetShown(accountButtons, false);
  SetShown(accountButtons_google, true);
}

// The id is taken by value because the routine resumes after the caller's statement has ended,
// when a reference could dangle.
platform::Routine TitleWindow::CheckUser(ZELRALoginType loginType, std::string loginId) {
  // The answer may come after this routine is gone: it writes to a state of its own.
  struct Answer {
    bool reported = false;
    NetworkRequestResult result = NetworkRequestResult::None;
    std::string text;
  };
  const auto answer = std::make_shared<Answer>();
  NetworkManager::Instance()->CheckUser(loginType, loginId, [answer](NetworkRequestResult r, const std::string& t) {
    answer->result = r;
    answer->text = t;
    // Set last, since the loop below waits for it; result and text are complete once it is true.
    answer->reported = true;
  });
  while (!answer->reported) co_await platform::NextFrame{};
  const NetworkRequestResult result = answer->result;
  const std::string text = answer->text;

  SignInManager* signIn = SignInManager::Instance();
  if (result == NetworkRequestResult::Fail) {
    LogUtil::LogError("NetworkManager check user FAIL");
    signIn->resetLoginInfo();
    UpdateLoginButtons();
    co_return;
  }
  const platform::ObjectRef<TitleWindow> self(this);
  // Only a whole number above zero counts as a deletion time. An empty text, "0" or words go on to
  // the ordinary buttons below.
  if (const std::optional<int64_t> withdraw = WholeNumber(text); withdraw && *withdraw > 0) {
    // The time left is in seconds and is split by remainders: 183900 gives 2 days with 11100 over,
    // then 3 hours with 300 over, then 5 minutes.
    const int64_t left = *withdraw - NetworkManager::ServerTime();
    const std::string days = std::to_string(left / 86400);
    const std::string hours = std::to_string(left % 86400 / 3600);
    const std::string minutes = std::to_string(left % 86400 % 3600 / 60);
    const std::string message = StringManager::Instance()->GetText("warning_account_delete_info", false, {days, hours, minutes});
    if (UICommonPopup* popup = CommonPopup()) {
      popup->Open("", message, Text("cancel"), Text("confirm2"), [self](UICommonPopup::Response response) {
        TitleWindow* window = self.Get();
        if (window == nullptr) return;
        // Ok continues with this account and shows the start button; any other response forgets
        // the login and returns to the login panel.
        if (response == UICommonPopup::Response::Ok) {
          SetShown(window->accountButtons, false);
          SetShown(window->accountButtons_google, false);
          SetShown(window->btnStart, true);
        } else {
          SignInManager::Instance()->resetLoginInfo();
          window->UpdateLoginButtons();
        }
      });
    }
    co_return;
  }
  SetShown(btnEditor, false);
  SetShown(accountButtons, false);
  SetShown(accountButtons_google, false);
  // Accounts other than guests get the start button at once; a guest gets it only after answering
  // the popup.
  if (loginType != ZELRALoginType::Guest) {
    SetShown(btnStart, true);
    co_return;
  }
  if (UICommonPopup* popup = CommonPopup()) {
    // The cancel text is empty and the response is not looked at: whichever arrives, the start
    // button is shown.
    popup->Open("", Text("itsguest2"), "", Text("confirm2"), [self](UICommonPopup::Response) {
      if (TitleWindow* window = self.Get()) SetShown(window->btnStart, true);
    });
  }
}
