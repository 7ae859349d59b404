// The launch's sign-in and login played as a player plays them: the terms accepted, the guest
// sign-in with its warning confirmed, then the main scene's own login up to the battle scene.
#include <cstdio>
#include <string>

#include "app/scenes/game_scene_manager.h"
#include "app/scenes/main_scene.h"
#include "app/scenes/sign_in_manager.h"
#include "app/scenes/title_window.h"
#include "app/scenes/zelra_statics.h"
#include "demo/scripted_play.h"
#include "model/items/inventory_data.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "net/auth_manager.h"
#include "net/save_type.h"
#include "platform/preferences.h"
#include "platform/services/authentication_service.h"
#include "platform/ui/button.h"
#include "platform/ui/toggle.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_system_notice_popup.h"
#include "ui/framework/ui_terms_popup.h"
#include "ui/windows/dungeon/offline_reward_popup.h"

namespace app {

namespace {

// Drives the launch by polling: Step is meant to be called again and again, and each call performs
// whichever stages the screen is ready for. Flags on the object keep a finished stage from running
// twice, so several stages can pass in one call. The first call that gets past the scene checks
// also hooks ReportLogin to the main scene's login event, which prints the result and sets
// loginDone_. Step then finishes once another scene has replaced the main one, or earlier if a
// restart is requested. All text gathers in lines_ through Print.
bool Shown(const platform::SceneNode* node) { return node != nullptr && node->activeInHierarchy(); }
bool Shown(const platform::Component* part) { return part != nullptr && Shown(part->node()); }

// Sums the entries of the hero's inventory in the form sent to the server. A part with no value
// counts as an empty list, so parts holding 3, none and 2 entries add up to 5.
size_t ItemCount(const HeroData& hero) {
  size_t count = 0;
  for (const SaveType part : {SaveType::invtWpn, SaveType::invtSwpn, SaveType::invtArm, SaveType::invtBoot,
                              SaveType::invtAcc, SaveType::invtUse, SaveType::statStone})
    count += hero.inventory.ToServerData(part).value_or(Game::Network::Server::IntArrays{}).size();
  return count;
}

}  // namespace

void LoginPlay::Print(const std::string& line) { lines_ += line + "\n"; }

void LoginPlay::Step() {
  if (finished_ || !GameSceneManager::HasInstance()) return;
  GameSceneManager* manager = GameSceneManager::Instance();
  // Checked before the scene, so a restart request ends the play whichever scene is current. Its
  // message is the last line added.
  if (const auto& restart = ZELRA::ZELRAStatics::GetRestartInfo()) {
    Print("login stopped: " + restart->message);
    finished_ = true;
    return;
  }
  auto* scene = dynamic_cast<MainScene*>(manager->CurrentScene());
  if (scene == nullptr) {
    // A null current scene does not count as having left the main scene; the play waits until a
    // different scene is really there.
    if (loginDone_ && manager->CurrentScene() != nullptr) finished_ = true;
    return;
  }
  // Whether this device keeps a session, as the sign-in reads it when the title window is ready.
  TitleWindow* ready = UI::UIManager::HasInstance() ? UI::UIManager::Instance()->GetActiveWidget<TitleWindow>() : nullptr;
  // Read once, before the guest tap further down, because signing in could itself leave a session
  // token and make a new session look like a cached one.
  if (!cachedKnown_ && ready != nullptr && ready->IsReady()) {
    if (const platform::AuthenticationService* auth = AuthManager::Authentication()) cached_ = auth->sessionTokenExists();
    cachedKnown_ = true;
  }
  // The terms, as the player accepts them: both toggles, then the confirm button.
  if (UITermsPopup* terms = scene->termsPopup; terms != nullptr && terms->IsShown() && !termsAccepted_) {
    terms->TermsToggle()->SetIsOn(true);
    terms->PrivacyToggle()->SetIsOn(true);
    if (auto* confirm = terms->EnabledButton() != nullptr ? terms->EnabledButton()->GetComponent<platform::Button>() : nullptr)
      confirm->Click();
    // Success is judged by the popup having closed. If it is still shown after the click, the flag
    // stays false and the next call sets the toggles and clicks again.
    termsAccepted_ = !terms->IsShown();
    if (termsAccepted_) Print("terms: both accepted (TermsConfirm=" + std::to_string(platform::Preferences::GetInt(MainScene::PREF_TERMS_CONFIRM)) + ")");
  }
  // Looked up afresh, so the steps below do not rely on a pointer taken before the confirm click.
  TitleWindow* window = UI::UIManager::HasInstance() ? UI::UIManager::Instance()->GetActiveWidget<TitleWindow>() : nullptr;
  if (window != nullptr && window->IsReady() && !guestChosen_ && Shown(window->accountButtons_google) &&
      Shown(window->btnGuest_google)) {
    // Raised before the click, so the button is tapped once however many calls the sign-in takes.
    // The warning check below can already succeed in this same call.
    guestChosen_ = true;
    Print("title: the login panel shows; the player taps the guest button");
    window->btnGuest_google->Click();
  }
  if (window != nullptr && guestChosen_ && !warningConfirmed_) {
    if (UISystemNoticePopup* warning = window->GuestWarning()) {
      warningConfirmed_ = true;
      // The message is read before OK is clicked, while the popup is still up.
      Print("guest warning: \"" + warning->MessageLabel()->text() + "\", confirmed");
      warning->OkButton()->Click();
    } else if (const auto& notice = UI::UIManager::noticePopup(); notice && notice->open) {
      // Without the built-in notice on screen, its record takes the tap.
      warningConfirmed_ = true;
      Print("guest warning: \"" + notice->desc + "\", confirmed");
      UI::UIManager::PressNoticeButton(UI::UIManager::NOTICE_OK);
    }
  }
  const ZELRA::SignInManager* signIn = ZELRA::SignInManager::HasInstance() ? ZELRA::SignInManager::Instance() : nullptr;
  // A user id alone is not enough: the scene must also have startLogin set before the sign-in is
  // reported.
  if (!signedIn_ && signIn != nullptr && !signIn->UserId().empty() && scene->startLogin) {
    signedIn_ = true;
    char line[160];
    std::snprintf(line, sizeof line, "signed in as guest: player %s (%s)", signIn->UserId().c_str(),
                  cached_ ? "cached session" : "new session");
    Print(line);
  }
  if (!subscribed_) {
    subscribed_ = true;
    // The callback captures this object, so it must outlive the scene's use of the event.
    scene->OnLoginDone.push_back([this](const MainScene& done) { ReportLogin(done); });
  }
}

// Runs from the scene's login event, not from Step. The user data and its current hero must exist
// by then, as both are dereferenced unchecked.
void LoginPlay::ReportLogin(const MainScene& scene) {
  loginDone_ = true;
  const UserData& user = *GameSceneManager::Instance()->userData;
  const HeroData& hero = *user.CurrentHero();
  // A last save time of 0 marks an account that has never been saved, which is reported as new.
  const bool saved = scene.LastLoginData().info.lastSaveTime != 0;
  newAccount_ = !saved;
  Print("game-server login: answered, the login goes on");
  // Shared by the login line and the reward line. snprintf cuts longer text, such as a very long
  // hero name, to 199 characters.
  char line[200];
  std::snprintf(line, sizeof line, "login: %s, %s level %d, %zu items", saved ? "the saved player loaded" : "a new account",
                hero.name.c_str(), hero.level, ItemCount(hero));
  Print(line);
  if (const auto& reward = OfflineRewardPopup::Data()) {
    std::snprintf(line, sizeof line, "offline reward: %lld s on map %d, %zu rewards and %zu boss rewards",
                  static_cast<long long>(reward->offlineBattleTime), reward->battleMapNo, reward->rewards.size(),
                  reward->bossRewards.size());
  } else {
    std::snprintf(line, sizeof line, "offline reward: none due (away %lld s)",
                  static_cast<long long>(scene.OfflineSecondsAtLogin()));
  }
  Print(line);
}

}  // namespace app
