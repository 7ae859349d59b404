// Sign-in and title: the launch as the player sees it on the title scene (the logos, the sizes to
// download, the download question answered yes, each label's progress) and the sign-in that
// follows on the main scene (the terms accepted, the guest button and its warning, the login up to
// the battle scene).
#include "demo/flows.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "app/scenes/game_scene_manager.h"
#include "app/scenes/logo_progress.h"
#include "app/scenes/main_scene.h"
#include "app/scenes/sign_in_manager.h"
#include "app/scenes/title_scene.h"
#include "app/scenes/title_window.h"
#include "model/player/zelra_statics.h"
#include "demo/play_steps.h"
#include "model/items/inventory_data.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "net/auth_manager.h"
#include "net/network_manager.h"
#include "net/save_type.h"
#include "platform/content_network.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/services/authentication_service.h"
#include "platform/ui/button.h"
#include "platform/ui/toggle.h"
#include "ui/framework/ui_asset_download_confirm_popup.h"
#include "ui/framework/ui_common_popup.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_system_notice_popup.h"
#include "ui/framework/ui_terms_popup.h"
#include "ui/windows/dungeon/offline_reward_popup.h"
#include "ui/windows/shop/create_character_window.h"
#include "ui/windows/shop/ui_skin_group.h"

namespace demo {

// The launch: what the title scene shows while it measures and downloads.
namespace {

// Progress of the launch report, reached through Kept so that the frame step and the log sink work
// on the same object. Each flag goes from false to true once, which is what keeps its line from
// being printed again on later frames.
struct LaunchWatch {
  bool splashShown = false;
  bool splashFinished = false;
  bool logoFaded = false;
  bool sizesShown = false;
  bool asked = false;
  bool ended = false;
  std::string text;
  std::string label;         // the label the loader names last
  std::string printedLabel;  // the label of the last progress line printed
  std::string pending;       // the label's latest progress line, not printed yet
  // Quarter of the bar at the last line printed directly. It starts at -1, which no fill of zero
  // or more can give.
  int quarter = -1;
  bool sinkSet = false;
  platform::LogSink previousSink;
};

// The search resumes at the start of the inserted text, which holds no line break, so the loop
// always moves on. "a" and "b" on two lines become "a / b".
std::string OneLine(std::string text) {
  for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at)) text.replace(at, 1, " / ");
  return text;
}

// The loader names each label as its download goes: each label's first line, then one per quarter.
void WatchLoaderLines() {
  LaunchWatch& watch = Kept<LaunchWatch>();
  // A second installation would store this very sink as the previous one, and it would then call
  // itself without end.
  if (watch.sinkSet) return;
  watch.sinkSet = true;
  watch.previousSink = platform::Log::SetSink([](platform::LogLevel level, std::string_view line) {
    LaunchWatch& w = Kept<LaunchWatch>();
    constexpr std::string_view kLoading = "AddressableLoader LOADING.. ";
    // After the launch has ended the label stays as it was, while lines are still passed on below.
    if (!w.ended && line.starts_with(kLoading)) {
      const std::string_view rest = line.substr(kLoading.size());
      // The name is what stands before " :", so a rest of "maps : 40" gives "maps". Without that
      // separator find returns npos and the whole rest is taken.
      const std::string label(rest.substr(0, rest.find(" :")));
      w.label = label;
    }
    // The line goes on to the sink that was set before, whether it named a label or not; otherwise
    // the normal log would fall silent from here on.
    if (w.previousSink) w.previousSink(level, line);
  });
}

}  // namespace

// Meant to be called once per frame. It polls the title scene and prints only what changed since
// the last call, and it does nothing once the launch has ended or while no title scene exists. The
// log sink goes in before the scene is looked up, so labels named early are not missed.
void StepTitleLaunchPlay() {
  LaunchWatch& watch = Kept<LaunchWatch>();
  if (watch.ended) return;
  WatchLoaderLines();
  auto* title = platform::FindObjectOfType<ZELRA::UI::TitleScene>(true);
  if (title == nullptr) return;
  if (LogoProgress* logo = title->logoProgress) {
    if (!watch.splashShown && logo->node()->activeSelf()) {
      watch.splashShown = true;
      std::printf("launch: splash logo shown\n");
    }
    if (!watch.splashFinished && logo->IsFinished) {
      watch.splashFinished = true;
      std::printf("launch: splash logo finished\n");
    }
  }
  if (!watch.logoFaded && title->mirelLogo != nullptr && title->mirelLogo->alpha() <= 0.0f) {
    watch.logoFaded = true;
    std::printf("launch: company logo faded out\n");
  }
  UIAssetDownloadConfirmPopup* popup = title->popupAssetDownloadConfirm;
  if (!watch.asked && popup != nullptr && popup->node()->activeSelf()) {
    // Set before the click, so a popup that stays active for some frames after the answer is not
    // answered a second time.
    watch.asked = true;
    const std::string message = popup->MessageLabel() != nullptr ? popup->MessageLabel()->text() : "";
    std::printf("launch: download question \"%s\", answered yes\n", message.c_str());
    popup->OnClickOk();
  }
  const std::string text = title->txtLoading != nullptr ? title->txtLoading->text() : "";
  // The sizes are printed with the download question, or at the completion text when no question
  // was ever asked.
  if (!watch.sizesShown && (watch.asked || text == "Asset download complete")) {
    watch.sizesShown = true;
    std::string line;
    for (const auto& [label, bytes] : title->downloadSizes())
      line += (line.empty() ? "" : ", ") + label + " " + std::to_string(bytes);
    std::printf("launch: to download %lld bytes%s%s\n", static_cast<long long>(title->downloadTotal()),
                line.empty() ? " (nothing)" : ": ", line.c_str());
  }
  // A progress text has two parts split by a line break; other texts are plain status messages and
  // are printed at each change.
  const bool progress = text.starts_with("Download Size : ") && text.find('\n') != std::string::npos;
  // Two small labels show the same text: the label's change counts as a change too.
  if (text != watch.text || (progress && watch.label != watch.printedLabel)) {
    watch.text = text;
    const float bar = title->imgProgressBar != nullptr ? title->imgProgressBar->fillAmount() : 0.0f;
    char line[512];
    std::snprintf(line, sizeof line, "launch: title text \"%s\"%s%s (bar %d%%)\n", OneLine(text).c_str(),
                  progress ? " label " : "", progress ? watch.label.c_str() : "",
                  static_cast<int>(std::lround(bar * 100.0f)));
    // Progress: each label's first line, one per quarter of its bar and its last line.
    const int quarter = static_cast<int>(std::floor(bar * 4.0f));
    // Worked out before printedLabel is updated below, since both the flush and the print decision
    // depend on it.
    const bool newLabel = progress && watch.label != watch.printedLabel;
    // The held-back line is the previous label's last one, so it has to come out before the new
    // label's first. With 30%, 40% and 45% on one label, 30% is printed, 40% is held, 45% replaces
    // it, and 45% is printed when the next label starts.
    if (newLabel || !progress) {
      if (!watch.pending.empty()) std::fputs(watch.pending.c_str(), stdout);
      watch.pending.clear();
    }
    if (!progress || newLabel || quarter != watch.quarter) {
      std::fputs(line, stdout);
      watch.quarter = quarter;
      watch.printedLabel = progress ? watch.label : "";
      // The line just printed is newer than the held one, which would otherwise appear later and
      // out of order.
      watch.pending.clear();
    } else {
      watch.pending = line;
    }
  }
  // Checked last, so a text that changed in the final frame is still handled before the step shuts
  // itself off.
  if (title->launchEnded() || title->launchStopped()) {
    watch.ended = true;
    std::printf("launch: %s, %lld bytes downloaded\n", title->launchEnded() ? "the game starts" : "stopped",
                static_cast<long long>(platform::ContentNetwork::BytesDownloaded()));
  }
}

// The sign-in and the login played as a player plays them: the terms accepted, the guest sign-in
// with its warning confirmed, then the main scene's own login up to the battle scene.
namespace {

// A node counts as shown only when its parents are active too, so a button on a hidden panel is
// not taken for one the player could tap.
bool Shown(const platform::SceneNode* node) { return node != nullptr && node->activeInHierarchy(); }
bool Shown(const platform::Component* part) { return part != nullptr && Shown(part->node()); }

// The name the scripted player gives the new hero.
constexpr const char* kHeroName = "Hanbyeol";

// The plain form of the last "login" request, as the client logs it before enciphering.
struct CreationWatch {
  bool sinkSet = false;
  platform::LogSink previousSink;
  std::string loginForm;
};

// Chains onto whatever sink is set at that moment, which can be the launch watcher's. It keeps its
// previous sink in its own struct, so the two do not overwrite each other's link.
void WatchLoginRequest() {
  CreationWatch& watch = Kept<CreationWatch>();
  if (watch.sinkSet) return;
  watch.sinkSet = true;
  watch.previousSink = platform::Log::SetSink([](platform::LogLevel level, std::string_view line) {
    CreationWatch& w = Kept<CreationWatch>();
    constexpr std::string_view kLogin = "/login : {";
    if (line.starts_with("[REQ] ")) {
      // The marker ends with the opening brace, and the -1 keeps that brace in the copy: "/login :
      // {x}" yields "{x}", which can be parsed as it stands. A later login request replaces an
      // earlier one.
      if (const size_t at = line.find(kLogin); at != std::string_view::npos)
        w.loginForm = std::string(line.substr(at + kLogin.size() - 1));
    }
    if (w.previousSink) w.previousSink(level, line);
  });
}

// The path is looked up from the owner's node. A null owner, an unknown path or a node without a
// button gives false and no click.
bool ClickPart(const platform::Component* owner, const char* path) {
  const platform::SceneNode* node = owner != nullptr ? owner->node()->Find(path) : nullptr;
  auto* button = node != nullptr ? node->GetComponent<platform::Button>() : nullptr;
  if (button == nullptr) return false;
  button->Click();
  return true;
}

std::string LabelOf(const platform::Component* owner, const char* path) {
  const platform::SceneNode* node = owner != nullptr ? owner->node()->Find(path) : nullptr;
  const auto* label = node != nullptr ? node->GetComponent<platform::Label>() : nullptr;
  return label != nullptr ? label->text() : std::string();
}

std::string PortraitText(const HeroPortraitData& look) {
  std::string text;
  for (const int32_t value : look.ToServerData()) text += (text.empty() ? "[" : ",") + std::to_string(value);
  return text + "]";
}

// Adds up the entries of each inventory part in its server form; a part that yields no value
// counts as zero.
size_t ItemCount(const HeroData& hero) {
  size_t count = 0;
  for (const SaveType part : {SaveType::invtWpn, SaveType::invtSwpn, SaveType::invtArm, SaveType::invtBoot,
                              SaveType::invtAcc, SaveType::invtUse, SaveType::statStone})
    count += hero.inventory.ToServerData(part).value_or(Game::Network::Server::IntArrays{}).size();
  return count;
}

}  // namespace

// Lines are collected in the object, not written to the console here.
void LoginPlay::Print(const std::string& line) { lines_ += line + "\n"; }

// Meant to be called once per frame. Each stage waits for its window and is then latched by a
// flag, so it runs once and the stages can be spread over many frames. The play finishes when a
// restart is requested, or when another scene has replaced the main scene after the login was
// reported.
void LoginPlay::Step() {
  if (finished_ || !GameSceneManager::HasInstance()) return;
  GameSceneManager* manager = GameSceneManager::Instance();
  if (const auto& restart = ZELRA::ZELRAStatics::GetRestartInfo()) {
    Print("login stopped: " + restart->message);
    finished_ = true;
    return;
  }
  auto* scene = dynamic_cast<MainScene*>(manager->CurrentScene());
  if (scene == nullptr) {
    // A null current scene does not finish the play; it waits until the next scene is really
    // there.
    if (loginDone_ && manager->CurrentScene() != nullptr) finished_ = true;
    return;
  }
  // Whether this device keeps a session, as the sign-in reads it when the title window is ready.
  TitleWindow* ready = UI::UIManager::HasInstance() ? UI::UIManager::Instance()->GetActiveWidget<TitleWindow>() : nullptr;
  // Read once, before the guest tap further down, so the answer describes the device as it was
  // before this sign-in. Without an authentication service cached_ keeps its value, and the
  // question still counts as settled.
  if (!cachedKnown_ && ready != nullptr && ready->IsReady()) {
    if (const platform::AuthenticationService* auth = AuthManager::Authentication()) cached_ = auth->sessionTokenExists();
    cachedKnown_ = true;
  }
  // The terms, as the player accepts them: both toggles, then the confirm button.
  if (UITermsPopup* terms = scene->termsPopup; terms != nullptr && terms->IsShown() && !termsAccepted_) {
    terms->TermsToggle()->SetIsOn(true);
    terms->PrivacyToggle()->SetIsOn(true);
    // Fetched after both toggles are on, because the button is looked up through EnabledButton.
    if (auto* confirm = terms->EnabledButton() != nullptr ? terms->EnabledButton()->GetComponent<platform::Button>() : nullptr)
      confirm->Click();
    // Accepted only if the popup has really closed; otherwise the toggles and the click are tried
    // again on the next frame.
    termsAccepted_ = !terms->IsShown();
    if (termsAccepted_) Print("terms: both accepted (TermsConfirm=" + std::to_string(platform::Preferences::GetInt(MainScene::PREF_TERMS_CONFIRM)) + ")");
  }
  TitleWindow* window = UI::UIManager::HasInstance() ? UI::UIManager::Instance()->GetActiveWidget<TitleWindow>() : nullptr;
  if (window != nullptr && window->IsReady() && !guestChosen_ && Shown(window->accountButtons_google) &&
      Shown(window->btnGuest_google)) {
    // Latched before the click, so the button is tapped once even if the panel stays visible. It
    // also opens the warning stage below, which may be reached in this same frame or a later one.
    guestChosen_ = true;
    Print("title: the login panel shows; the player taps the guest button");
    window->btnGuest_google->Click();
  }
  if (window != nullptr && guestChosen_ && !warningConfirmed_) {
    if (UISystemNoticePopup* warning = window->GuestWarning()) {
      warningConfirmed_ = true;
      Print("guest warning: \"" + warning->MessageLabel()->text() + "\", confirmed");
      warning->OkButton()->Click();
    } else if (const auto& notice = UI::UIManager::noticePopup(); notice && notice->open) {
      // Without the built-in notice on screen, its record takes the tap.
      warningConfirmed_ = true;
      // The text is copied before the button is pressed, since notice refers to the manager's own
      // record and not to a copy.
      Print("guest warning: \"" + notice->desc + "\", confirmed");
      UI::UIManager::PressNoticeButton(UI::UIManager::NOTICE_OK);
    }
  }
  const ZELRA::SignInManager* signIn = ZELRA::SignInManager::HasInstance() ? ZELRA::SignInManager::Instance() : nullptr;
  // A user id alone is not enough: the main scene must also have started its login.
  if (!signedIn_ && signIn != nullptr && !signIn->UserId().empty() && scene->startLogin) {
    signedIn_ = true;
    char line[160];
    std::snprintf(line, sizeof line, "signed in as guest: player %s (%s)", signIn->UserId().c_str(),
                  cached_ ? "cached session" : "new session");
    Print(line);
  }
  StepCreation();
  // The callback holds this object's address, so the object must still exist when the scene
  // reports its login. Subscribing once keeps the report from being made twice.
  if (!subscribed_) {
    subscribed_ = true;
    scene->OnLoginDone.push_back([this](const MainScene& done) { ReportLogin(done); });
  }
}

// Stage 0 waits for the creation window, stage 1 for its confirm popup, and stage 2 means both
// were answered. For an account that already has a hero the window does not come, so the stage
// stays 0 and ReportCreation prints nothing.
void LoginPlay::StepCreation() {
  UI::UIManager* ui = UI::UIManager::HasInstance() ? UI::UIManager::Instance() : nullptr;
  if (ui == nullptr) return;
  if (creationStage_ == 0) {
    CreateCharacterWindow* window = ui->GetActiveWidget<CreateCharacterWindow>();
    if (window == nullptr || !window->IsSkinStep()) return;
    // The sink must be in place before the name is submitted, or the login request that carries
    // the new hero would go by unseen.
    WatchLoginRequest();
    // A reference, so reading it again after the click shows the new hair number; the old one has
    // to be copied first.
    const HeroPortraitData& look = window->heroData->look.portrait;
    const int32_t hairBefore = look.hair.no;
    ClickPart(window, "Skin/Skins/HairType/Next");
    Print("play: creation window for a new account; hair " + std::to_string(hairBefore) + " -> " +
          std::to_string(look.hair.no) + " (\"" + LabelOf(window, "Skin/Skins/HairType/Text") + "\")");
    // The outfit is picked on the preview hero, and the line prints the cloth of both heroes so
    // the two can be compared.
    ClickPart(window, "Skin/Sets/Set2");
    Print("play: creation outfit " + std::to_string(window->currentSet) + " on the preview: cloth " +
          std::to_string(window->previewHeroData->equip.cloth) + ", weapon " +
          std::to_string(window->previewHeroData->equip.weapon) + "; the new hero wears cloth " +
          std::to_string(window->heroData->equip.cloth));
    ClickPart(window, "Skin/BtnNext");
    // The name goes in before the create button is clicked, as the click submits what the window
    // holds by then.
    window->SetInputName(kHeroName);
    ClickPart(window, "Name/BtnCreate");
    Print(std::string("play: creation name typed: ") + kHeroName);
    creationStage_ = 1;
    return;
  }
  if (creationStage_ == 1) {
    UICommonPopup* confirm = ui->GetActiveWidget<UICommonPopup>();
    if (confirm == nullptr || confirm->OkButton() == nullptr) return;
    Print("play: creation confirm \"" + (confirm->MessageLabel() != nullptr ? confirm->MessageLabel()->text() : "") +
          "\", confirmed");
    confirm->OkButton()->Click();
    creationStage_ = 2;
  }
}

void LoginPlay::ReportCreation() {
  if (creationStage_ != 2 || creationReported_) return;
  creationReported_ = true;
  // Parsing with exceptions off turns an empty or broken text into a discarded value, which is not
  // an object, so the report shows "?" in place of the fields.
  const nlohmann::json form = nlohmann::json::parse(Kept<CreationWatch>().loginForm, nullptr, false);
  const bool read = form.is_object();
  Print("play: creation \"login\" request: nickName " + (read ? form.value("nickName", std::string("?")) : "?") +
        ", portrait " + (read && form.contains("portrait") ? form["portrait"].dump() : "?"));
  const HeroData& hero = *GameSceneManager::Instance()->userData->CurrentHero();
  Print("play: creation loaded: " + hero.name + ", portrait " + PortraitText(hero.look.portrait) + ", cloth " +
        std::to_string(hero.equip.cloth));
  // The account row read back: the game server's check now finds the player.
  NetworkManager::Instance()->CheckUser(ZELRA::SignInManager::Instance()->GetLastLoginType(),
                                        ZELRA::SignInManager::Instance()->UserId(),
                                        [this](NetworkRequestResult, const std::string& withdraw) {
                                          // Both an unset result and a stored false are reported
                                          // as "no player".
                                          const auto& has = NetworkManager::Instance()->HasAccount;
                                          Print(std::string("play: creation account check: ") +
                                                (has && *has ? "a player" : "no player") + ", withdraw " + withdraw);
                                        });
}

// Runs from the main scene's OnLoginDone. Setting loginDone_ is what lets Step finish once the
// scene changes, and the creation report comes first so its lines stand before the login summary.
void LoginPlay::ReportLogin(const MainScene& scene) {
  loginDone_ = true;
  ReportCreation();
  const UserData& user = *GameSceneManager::Instance()->userData;
  const HeroData& hero = *user.CurrentHero();
  // A last save time of zero marks an account that has never been saved, which is reported as new.
  const bool saved = scene.LastLoginData().info.lastSaveTime != 0;
  newAccount_ = !saved;
  Print("game-server login: answered, the login goes on");
  char line[200];
  std::snprintf(line, sizeof line, "login: %s, %s level %d, %zu items", saved ? "the saved player loaded" : "a new account",
                hero.name.c_str(), hero.level, ItemCount(hero));
  Print(line);
  // Reward data is present only when something is due; otherwise the line gives the seconds away,
  // so the reader can see why nothing was paid.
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

}  // namespace demo
