// The options as a player reaches them, last of the window plays: the top menu's Option entry, damage
// numbers switched off, the BGM slider dragged to its end, the language popup switched to Japanese
// (the account page's labels read again in it) and back, the account page's identity and copied id,
// the options put back as the run found them; then, last of the whole run, the account linked with
// the Google stand-in (logged out instead when the folder's account is linked already): the restart
// notice counting 3, 2, 1 and the title scene stopping on the restart message. Lines "play: options: ...".
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/scenes/game_scene_manager.h"
#include "app/scenes/title_scene.h"
#include "core/composite_format.h"
#include "core/language_manager.h"
#include "core/string_manager.h"
#include "demo/flows.h"
#include "demo/play_steps.h"
#include "model/player/hero_config_data.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "model/player/zelra_statics.h"
#include "net/auth_manager.h"
#include "net/network_manager.h"
#include "net/save_type.h"
#include "platform/engine.h"
#include "platform/localization.h"
#include "platform/scene_node.h"
#include "platform/services/application.h"
#include "platform/services/authentication_service.h"
#include "platform/services/google_sign_in.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "ui/framework/ui_common_popup.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_system_notice_popup.h"
#include "ui/windows/meta/config_page_game.h"
#include "ui/windows/meta/config_page_graphic.h"
#include "ui/windows/meta/config_page_normal.h"
#include "ui/windows/meta/config_popup.h"
#include "ui/windows/meta/config_slider.h"
#include "ui/windows/meta/config_toggle_button.h"
#include "ui/windows/meta/config_toggle_group.h"
#include "ui/windows/meta/ui_language_select_popup.h"

namespace demo {

namespace {

using ConfigType = HeroConfigData::ConfigType;

// Frames a window may take to open; frames of a sign-in or a locale switch (each with a
// millisecond of real time for the services' threads).
constexpr int kFrames = 600;
constexpr int kServerFrames = 5000;
// Real seconds the title's launch may take to reach its notice.
constexpr int kTitleSeconds = 180;
constexpr int kGraphicTab = 0, kGameTab = 1, kNormalTab = 2;
constexpr int kJapanese = static_cast<int>(ELanguage::jp);
constexpr const char* kJapaneseLocale = "ja";
// The account the Google stand-in answers with.
constexpr const char* kGoogleId = "g-demo-1";
constexpr const char* kGoogleEmail = "hanbyeol@example.com";
constexpr const char* kGoogleName = "Hanbyeol";

void Options(const std::string& line) { std::printf("play: options: %s\n", line.c_str()); }

struct Play {
  const std::function<void()>& step;

  void Frame() {
    step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  std::function<void()> Stepper() {
    return [this] { Frame(); };
  }
  bool Until(const std::function<bool()>& done, int frames = kServerFrames) { return StepUntil(Stepper(), done, frames); }
};

std::string Value(const HeroData& hero, ConfigType type) { return core::Format("{0:0.##}", hero.optionInfo[type]); }

std::string Marked() {
  return NetworkManager::HasInstance() &&
                 NetworkManager::Instance()->SaveUserSheetTypeList().Contains(UserSheetType::gameOptions)
             ? "marked"
             : "not marked";
}

bool Shown(const platform::SceneNode* node) { return node != nullptr && node->activeInHierarchy(); }

bool ClickNode(platform::SceneNode* node) {
  auto* button = Shown(node) ? node->GetComponent<platform::Button>() : nullptr;
  return button != nullptr && button->Click();
}

// The page's tab tapped; false without it.
bool Tab(Play& play, ConfigPopup& popup, int index) {
  if (index >= static_cast<int>(popup.listToggle.size()) || !popup.listToggle[static_cast<size_t>(index)]->Click())
    return false;
  play.Frame();
  return true;
}

std::string LocaleCode() {
  const platform::Locale* locale = platform::LocalizationSettings::Instance().selectedLocale();
  return locale != nullptr ? locale->code : "none";
}

std::string OnToggles(const ConfigToggleGroup& group) {
  std::string on;
  for (size_t i = 0; i < group.listToggle.size(); ++i)
    if (group.listToggle[i]->isOn()) on += (on.empty() ? "" : ",") + std::to_string(i);
  return on.empty() ? "none" : on;
}

std::string Identity(const ConfigPageNormal& page) {
  return core::Format("name \"{0}\", \"{1}\", \"{2}\"", TextOf(page.txtNickName), TextOf(page.txtDataCreation),
                      TextOf(page.txtUID));
}

std::string AccountButtons(const ConfigPageNormal& page) {
  const auto* link = page.objLoginGoogle_google != nullptr ? page.objLoginGoogle_google->GetComponent<platform::Button>() : nullptr;
  return core::Format("link button {0}, logout button {1}",
                      !Shown(page.objLoginGoogle_google) ? "hidden" : link != nullptr && link->interactable() ? "on" : "greyed",
                      Shown(page.objLogoutGoogle) ? "shown" : "hidden");
}

// The toggle of the language popup that carries that language; -1 when none does.
int ToggleOf(const ConfigToggleGroup& group, int language) {
  for (size_t i = 0; i < group.listSaveValue.size() && i < group.listToggle.size(); ++i)
    if (group.listSaveValue[i] == language) return static_cast<int>(i);
  return -1;
}

// The language popup from the game page's button: Japanese chosen, the account page read in it,
// then the run's language chosen again. The popup is left closed, the options on the game page.
void PlayLanguage(Play& play, ConfigPopup& popup, HeroData& hero) {
  const int runLanguage = LanguageManager::CurrentLanguage();
  const std::string runLocale = LocaleCode();
  const auto open = [&]() -> UiLanguageSelectPopup* {
    if (!Tab(play, popup, kGameTab) || popup.pageGame == nullptr || !ClickNode(popup.pageGame->node()->Find("languageButton")))
      return nullptr;
    UiLanguageSelectPopup* languages = nullptr;
    play.Until([&] { return (languages = ActiveWindow<UiLanguageSelectPopup>()) != nullptr && languages->language != nullptr; },
               kFrames);
    play.Frame();
    return languages;
  };
  const auto choose = [&](UiLanguageSelectPopup& languages, int language, const std::string& locale) {
    const int toggle = ToggleOf(*languages.language, language);
    if (toggle < 0 || !languages.language->listToggle[static_cast<size_t>(toggle)]->Click()) return false;
    play.Until([&] { return LocaleCode() == locale && StringManager::Instance()->TableLoaded(); });
    play.Frame();
    return true;
  };
  const auto close = [&](UiLanguageSelectPopup& languages) {
    Press(languages.node(), "OnClickClose");
    play.Until([] { return WindowGone<UiLanguageSelectPopup>(); }, kFrames);
    play.Frame();
  };

  UiLanguageSelectPopup* languages = open();
  if (languages == nullptr) return Options("the game page's language button opened no language popup");
  Options(core::Format("the language button opens the language popup: {0} toggles, toggle {1} on (language {2}, locale {3})",
                       languages->language->listToggle.size(), OnToggles(*languages->language), runLanguage, runLocale));
  if (!choose(*languages, kJapanese, kJapaneseLocale)) return Options("the language popup has no Japanese toggle");
  Options(core::Format("Japanese chosen: language {0}, LanguageType {1}, locale {2}; gameOptions {3}",
                       LanguageManager::CurrentLanguage(), Value(hero, ConfigType::LanguageType), LocaleCode(), Marked()));
  close(*languages);
  // The account page reloads as it becomes current: its labels come in the new language.
  if (Tab(play, popup, kNormalTab) && popup.pageNormal != nullptr)
    Options("the account page in Japanese: \"" + TextOf(popup.pageNormal->txtDataCreation) + "\"; the copy toast would read \"" +
            StringManager::Instance()->GetText("op_copy_txt") + "\"");

  languages = open();
  if (languages == nullptr) return Options("the language popup did not open again");
  if (!choose(*languages, runLanguage, runLocale)) return Options("the language popup has no toggle of the run's language");
  Options(core::Format("the run's language chosen again: language {0}, LanguageType {1}, locale {2}",
                       LanguageManager::CurrentLanguage(), Value(hero, ConfigType::LanguageType), LocaleCode()));
  close(*languages);
}

// The account page: who the player is, the copy button, the buttons the token and identities give.
void PlayAccount(Play& play, ConfigPopup& popup) {
  if (!Tab(play, popup, kNormalTab) || popup.pageNormal == nullptr) return Options("no account page");
  ConfigPageNormal& page = *popup.pageNormal;
  Options("the account page: " + Identity(page) + "; " + AccountButtons(page));
  const platform::AuthenticationService* auth = AuthManager::Authentication();
  const std::string player = auth != nullptr && auth->isSignedIn() ? auth->playerId() : std::string();
  platform::Application::SetClipboardText("");
  if (!Press(page.node(), "OnBtnCopyUID")) return Options("the account page shows no copy button");
  play.Frame();
  Options(core::Format("the copy button: clipboard \"{0}\" (the signed-in player: {1}); toast \"{2}\"",
                       platform::Application::clipboardText(), !player.empty() && platform::Application::clipboardText() == player ? "yes" : "no",
                       LastToast()));
}

// The graphic page's damage numbers and the game page's BGM slider, each written at once; both put
// back by the same controls afterwards (see PutBack).
struct Changed {
  float bgmSlider = 0.0f;
  bool damageText = true;
};

Changed PlayControls(Play& play, ConfigPopup& popup, HeroData& hero) {
  Changed before;
  ConfigPageGraphic* graphic = popup.pageGraphic;
  if (graphic != nullptr && graphic->demageText != nullptr && graphic->demageText->btn != nullptr) {
    before.damageText = ConfigToggleButton::GetConfigValue(ConfigType::DamageText) != 0;
    const std::string was = Value(hero, ConfigType::DamageText);
    if (before.damageText) graphic->demageText->btn->Click();
    play.Frame();
    Options(core::Format("damage numbers {0} -> {1} (shown: {2}); gameOptions {3}", was, Value(hero, ConfigType::DamageText),
                         hero.optionInfo.EnableDamageText() ? "yes" : "no", Marked()));
  } else {
    Options("the graphic page shows no damage numbers button");
  }
  if (!Tab(play, popup, kGameTab) || popup.pageGame == nullptr || popup.pageGame->bgmVolume == nullptr ||
      popup.pageGame->bgmVolume->uiSlider == nullptr) {
    Options("the game page shows no BGM slider");
    return before;
  }
  ConfigSlider& bgm = *popup.pageGame->bgmVolume;
  before.bgmSlider = bgm.uiSlider->value();
  const std::string was = Value(hero, ConfigType::BGM);
  const std::string wasLabel = TextOf(bgm.txtValue);
  // From its start to its end, as a drag across the whole bar.
  bgm.uiSlider->SetValue(0.0f);
  const std::string start = Value(hero, ConfigType::BGM) + " (label " + TextOf(bgm.txtValue) + ")";
  bgm.uiSlider->SetValue(1.0f);
  play.Frame();
  Options(core::Format("the BGM slider from {0} (label {1}) dragged to its start, {2}, and to its end, {3} (label {4}; range "
                       "{5:0.##}-{6:0.##}); gameOptions {7}",
                       was, wasLabel, start, Value(hero, ConfigType::BGM), TextOf(bgm.txtValue), bgm.minValue, bgm.maxValue,
                       Marked()));
  return before;
}

// Damage numbers and the BGM as the run found them, so that what the folder keeps for a later run
// does not depend on this play.
void PutBack(Play& play, ConfigPopup& popup, HeroData& hero, const Changed& before) {
  if (Tab(play, popup, kGameTab) && popup.pageGame != nullptr && popup.pageGame->bgmVolume != nullptr &&
      popup.pageGame->bgmVolume->uiSlider != nullptr)
    popup.pageGame->bgmVolume->uiSlider->SetValue(before.bgmSlider);
  if (Tab(play, popup, kGraphicTab) && popup.pageGraphic != nullptr && popup.pageGraphic->demageText != nullptr &&
      popup.pageGraphic->demageText->btn != nullptr && before.damageText &&
      ConfigToggleButton::GetConfigValue(ConfigType::DamageText) == 0)
    popup.pageGraphic->demageText->btn->Click();
  play.Frame();
  // Saved at once: a save during the play may have kept a value of the way.
  std::string saved = "no network";
  if (NetworkManager::HasInstance()) {
    // Shared with the answer, which may come after the wait gave up.
    auto answer = std::make_shared<std::optional<NetworkRequestResult>>();
    NetworkManager::Instance()->RequestSaveDataCmd(true, false, [answer](NetworkRequestResult result, const std::string&) {
      *answer = result;
    });
    play.Until([&] { return answer->has_value(); });
    saved = answer->has_value() ? platform::EnumToString(**answer) : std::string("no answer");
  }
  Options(core::Format("put back: BGM {0}, damage numbers {1}, LanguageType {2}; saved: {3}; gameOptions {4}",
                       Value(hero, ConfigType::BGM), Value(hero, ConfigType::DamageText),
                       Value(hero, ConfigType::LanguageType), saved, Marked()));
}

ZELRA::UI::TitleScene* StoppedTitle() {
  auto* title = platform::FindObjectOfType<ZELRA::UI::TitleScene>(true);
  return title != nullptr && title->launchStopped() ? title : nullptr;
}

// The title scene the play ended on: the restart message on its notice.
void ReportTitle(Play& play) {
  // The launch runs again up to its notice: its downloads and services answer in real time, however
  // many frames that takes.
  ZELRA::UI::TitleScene* title = nullptr;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kTitleSeconds);
  while ((title = StoppedTitle()) == nullptr && std::chrono::steady_clock::now() < deadline) play.Frame();
  if (title == nullptr) return Options("the title scene did not stop on a notice");
  const UISystemNoticePopup* notice = title->noticePopup;
  Options(core::Format("the title scene stops on its notice: \"{0}\"",
                       notice != nullptr ? TextOf(notice->MessageLabel()) : std::string("none")));
}

// The link from the account page with the Google stand-in answering: the toast, the restart notice
// counting down and the title.
void PlayLink(Play& play, ConfigPageNormal& page) {
  platform::GoogleSignIn* google = AuthManager::Google();
  if (google == nullptr) return Options("no Google sign-in to link with");
  google->AnswerWithAccount(kGoogleId, kGoogleEmail, kGoogleName);
  if (!ClickNode(page.objLoginGoogle_google)) return Options("the account page's link button did not answer");
  play.Until([&] { return page.RestartNotice() != nullptr; });
  UISystemNoticePopup* notice = page.RestartNotice();
  if (notice == nullptr) return Options("the link ended with no restart notice; toast \"" + LastToast() + "\"");
  const platform::AuthenticationService* auth = AuthManager::Authentication();
  std::string identities;
  if (auth != nullptr)
    for (const std::string& provider : auth->linkedIdentities()) identities += (identities.empty() ? "" : ",") + provider;
  const auto& restart = ZELRA::ZELRAStatics::GetRestartInfo();
  Options(core::Format("linked with Google: toast \"{0}\"; identities {1}; restart message \"{2}\"; saves locked: {3}",
                       LastToast(), identities.empty() ? "none" : identities, restart ? restart->message : std::string("none"),
                       NetworkManager::HasInstance() && NetworkManager::Instance()->IsAutoSaveLocked() ? "yes" : "no"));
  Options("the notice: \"" + TextOf(notice->MessageLabel()) + "\"");
  // The count, as it changes, until the title scene takes over.
  std::string counted = TextOf(notice->LimitTimeLabel());
  std::string last = counted;
  const platform::ObjectRef<UISystemNoticePopup> watched(notice);
  play.Until(
      [&] {
        UISystemNoticePopup* shown = watched.Get();
        if (shown == nullptr) return true;
        const std::string now = TextOf(shown->LimitTimeLabel());
        if (now != last && !now.empty()) counted += " / " + now;
        last = now;
        return false;
      },
      kFrames);
  Options("the count: " + counted);
}

// Logged out from the account page (an account linked on an earlier run), confirmed.
void PlayLogout(Play& play, ConfigPageNormal& page) {
  if (!ClickNode(page.objLogoutGoogle)) return Options("the account page's logout button did not answer");
  UICommonPopup* confirm = nullptr;
  play.Until([&] { return (confirm = ActiveWindow<UICommonPopup>()) != nullptr; }, kFrames);
  if (confirm == nullptr || confirm->OkButton() == nullptr || !confirm->OkButton()->Click())
    return Options("the logout asked no confirmation");
  Options("the logout confirmed: \"" + TextOf(confirm->MessageLabel()) + "\"");
}

}  // namespace

void RunOptionsWindowPlay(UserData& user, const std::function<void()>& step,
                          const std::function<nlohmann::ordered_json()>& storedLogs) {
  (void)storedLogs;  // the options store no game log
  if (user.CurrentHero() == nullptr || !UI::UIManager::HasInstance()) return;
  HeroData& hero = *user.CurrentHero();
  Play play{step};
  platform::ObjectRef<ConfigPageNormal> account;
  {
    ScenesRunning running;
    if (!play.Until([] { return LoadedScene() != nullptr; }, kFrames)) return Options("no battle map to open the options on");
    Options(core::Format("before: BGM {0}, damage numbers {1}, LanguageType {2}; gameOptions {3}", Value(hero, ConfigType::BGM),
                         Value(hero, ConfigType::DamageText), Value(hero, ConfigType::LanguageType), Marked()));
    if (!PressTopMenuButton(TopWindowType::Option, play.Stepper())) return Options("the top menu shows no Option entry");
    ConfigPopup* popup = nullptr;
    play.Until([&] { return !ConfigPopup::IsLoading() && (popup = ActiveWindow<ConfigPopup>()) != nullptr; }, kFrames);
    if (popup == nullptr) return Options("the Option entry opened no options window");
    play.Frame();
    Options(core::Format("the Option entry opens the options on page {0}; \"{1}\"", platform::EnumToString(popup->CurrentPage()),
                         TextOf(popup->txtAppVersion)));
    const Changed before = PlayControls(play, *popup, hero);
    PlayLanguage(play, *popup, hero);
    PutBack(play, *popup, hero, before);
    PlayAccount(play, *popup);
    if (popup->pageNormal != nullptr) account = platform::ObjectRef<ConfigPageNormal>(popup->pageNormal);
  }
  // Last of the run: the account action leaves the battle scene for the title for good.
  ConfigPageNormal* page = account.Get();
  if (page == nullptr) return;
  // The scenes run on to the title; nothing pauses them again, since the battle scene's manager
  // goes with it.
  if (GameSceneManager::HasInstance()) GameSceneManager::Instance()->Resume();
  const auto* link = page->objLoginGoogle_google != nullptr ? page->objLoginGoogle_google->GetComponent<platform::Button>() : nullptr;
  if (Shown(page->objLoginGoogle_google) && link != nullptr && link->interactable()) {
    PlayLink(play, *page);
  } else if (Shown(page->objLogoutGoogle)) {
    PlayLogout(play, *page);
  } else {
    return Options("the account page offers no link and no logout");
  }
  ReportTitle(play);
}

}  // namespace demo
