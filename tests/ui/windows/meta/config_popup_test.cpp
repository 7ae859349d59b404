// The options window on the field of the battle scene: its pages and tabs, the three controls
// writing the hero's options, their layout checks and the Option shortcut; the account page over
// the embedded authentication service and the loopback game server (identity, buttons, link,
// logout, deletion, the clipboard); and the language popup.
#include "ui/windows/meta/config_popup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "app/scenes/game_scenes.h"
#include "app/scenes/sign_in_manager.h"
#include "battle/characters/hero_portrait_data.h"
#include "battle/world/battle_scene_fixture.h"
#include "core/language_manager.h"
#include "core/string_manager.h"
#include "model/player/hero_data.h"
#include "model/player/zelra_statics.h"
#include "net/auth_manager.h"
#include "net/save_type.h"
#include "platform/localization.h"
#include "platform/protected_preferences.h"
#include "platform/scene_node.h"
#include "platform/services/application.h"
#include "platform/services/authentication_service.h"
#include "platform/services/google_sign_in.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "ui/framework/server_wait_window.h"
#include "ui/framework/ui_common_popup.h"
#include "ui/framework/ui_system_notice_popup.h"
#include "ui/hud/ui_shortcut.h"
#include "ui/windows/meta/config_page_game.h"
#include "ui/windows/meta/config_page_graphic.h"
#include "ui/windows/meta/config_page_normal.h"
#include "ui/windows/meta/config_slider.h"
#include "ui/windows/meta/config_toggle_button.h"
#include "ui/windows/meta/config_toggle_group.h"
#include "ui/windows/meta/ui_language_select_popup.h"

namespace {

using namespace battle_scene_test;
using namespace std::chrono_literals;
using ConfigType = HeroConfigData::ConfigType;
using Page = ConfigPopup::PopupPage;
using platform::LogLevel;

// Used both as the server time and as the join date, which the account page must print as
// 2026.12.31. Noon UTC falls on that same day in zones from twelve hours behind to just under
// twelve ahead.
constexpr int64_t kNow = 1798718400;  // 2026-12-31 12:00 UTC

// Each test starts on a loaded field with the hero's options at hand. The helpers drive the window
// as a player would, and since a closed window is parked and handed out again, a test that opens
// it twice meets the state it left behind.
class ConfigPopupTest : public BattleSceneTest {
 protected:
  void SetUp() override {
    BattleSceneTest::SetUp();
    // A failed ASSERT in the base SetUp returns from that function alone, so without this check
    // the lines below would run on a half-built scene.
    if (HasFatalFailure()) return;
    // The loading state belongs to the class and not to a window, so it can outlive a test. Left
    // set, it would make WaitOpened spin through its sixty frames.
    ConfigPopup::ResetLoading();
    UseSampleEnglishTexts();
    ASSERT_NE(LoadMap(MapType::Field, kField), nullptr);
    net->UpdateServerTime(kNow);
  }
  void TearDown() override {
    ConfigPopup::ResetLoading();
    BattleSceneTest::TearDown();
  }

  // A reference into the hero: what a test sets here is what the controls read on their next load,
  // and what they write shows here at once.
  HeroConfigData& Options() { return hero().optionInfo; }
  // True when the options sheet is on the list of sheets to save. It does not tell which write put
  // it there.
  bool Marked() const { return net->SaveUserSheetTypeList().Contains(UserSheetType::gameOptions); }

  // The manager's answer is checked with IsActive as well, so a window that is closed counts as
  // null here.
  static ConfigPopup* Opened() {
    ConfigPopup* popup = UI::UIManager::Instance()->GetActiveWidget<ConfigPopup>();
    return popup != nullptr && popup->IsActive() ? popup : nullptr;
  }
  // Runs no frame when a window is already open and nothing is loading. After sixty frames it
  // gives up and returns whatever Opened finds, so callers must check for null.
  ConfigPopup* WaitOpened() {
    for (int i = 0; i < 60 && (ConfigPopup::IsLoading() || Opened() == nullptr); ++i) Frames(1);
    return Opened();
  }
  ConfigPopup* Open(Page page) {
    ConfigPopup::Show(page);
    return WaitOpened();
  }
  // With no window open this merely runs three frames. The window is kept after closing, and the
  // next Open returns the same pointer.
  void Close() {
    if (ConfigPopup* popup = Opened()) popup->OnClickClose();
    Frames(3);
  }
  // Frames of dt (with a little real time for the services' threads) until done holds.
  bool Until(const std::function<bool()>& done, float dt = 1.0f / 60.0f) {
    // The limit is wall-clock time and not a frame count, because the services answer from their
    // own threads. The condition is tested before the deadline, so one that already holds costs no
    // frame.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      Frames(1, dt);
      // The UI manager is stepped by hand with the same dt, so a larger dt such as 0.25 moves its
      // timers on faster than real time.
      UI::UIManager::Instance()->OnUpdate(dt);
      std::this_thread::sleep_for(1ms);
    }
    return true;
  }
  // Searches the whole list, so a later toast does not hide the wanted one; an equal toast from
  // earlier in the test matches too.
  bool Toasted(const std::string& text) {
    const std::vector<std::string> toasts = Toasts();
    return std::find(toasts.begin(), toasts.end(), text) != toasts.end();
  }
  static std::string Text(const char* key) { return StringManager::Instance()->GetText(key); }
  static std::string Text(const platform::Label* label) { return label != nullptr ? label->text() : "<none>"; }
  // Looks at the whole chain of parents: a page that is on inside a closed window is not shown. A
  // null part counts as not shown.
  static bool Shown(const platform::Component* part) { return part != nullptr && part->node()->activeInHierarchy(); }
  // Presses through the button component and first demands that the node is visible, so a test
  // cannot press what a player could not see. A failed ASSERT leaves this helper alone; the
  // calling test runs on with the failure recorded.
  static void Click(platform::SceneNode* node) {
    ASSERT_NE(node, nullptr);
    ASSERT_TRUE(node->activeInHierarchy()) << node->name();
    auto* button = node->GetComponent<platform::Button>();
    ASSERT_NE(button, nullptr) << node->name();
    ASSERT_TRUE(button->Click()) << node->name();
  }
  static bool ShownNode(const platform::SceneNode* node) { return node != nullptr && node->activeInHierarchy(); }
};

TEST_F(ConfigPopupTest, ShowOnAPageShowsTheLayoutsTabFirstThenSwitchesToThePage) {
  // Set before the window opens, because the page reads the options when it loads.
  Options().Set(ConfigType::BGM, 0.5f);
  ConfigPopup* popup = Open(Page::Game);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->CurrentPage(), Page::Game);
  // The tabs are, in order, Graphic, Game and Normal; the tests click them by these indexes.
  ASSERT_EQ(popup->listToggle.size(), 3u);
  EXPECT_FALSE(popup->listToggle[0]->isOn());
  EXPECT_TRUE(popup->listToggle[1]->isOn());
  EXPECT_TRUE(Shown(popup->pageGame));
  EXPECT_FALSE(Shown(popup->pageGraphic));
  EXPECT_FALSE(Shown(popup->pageNormal));
  // The game page was loaded when it became current.
  EXPECT_FLOAT_EQ(popup->pageGame->bgmVolume->uiSlider->value(), 0.5f);
  EXPECT_EQ(Text(popup->pageGame->bgmVolume->txtValue), "50");
  EXPECT_EQ(Text(popup->txtAppVersion), "ver." + platform::Application::version());
}

TEST_F(ConfigPopupTest, ShowNoneOnTheParkedWindowKeepsItsPageAsItWasLeft) {
  ConfigPopup* popup = Open(Page::Game);
  ASSERT_NE(popup, nullptr);
  const float shown = popup->pageGame->sfxVolume->uiSlider->value();
  Close();
  // Changed while the window is parked. The check below means something because 0.25 differs from
  // the value the slider was left at.
  Options().Set(ConfigType::SFX, 0.25f);
  // None asks for no page, so the parked window makes no page current and nothing is read again
  // from the options.
  ConfigPopup* again = Open(Page::None);
  ASSERT_EQ(again, popup) << "the parked window is reused";
  EXPECT_EQ(again->CurrentPage(), Page::Game);
  EXPECT_FLOAT_EQ(again->pageGame->sfxVolume->uiSlider->value(), shown) << "not reloaded";
  // Another tab and back: the page is current again, so it reloads.
  ASSERT_TRUE(again->listToggle[0]->Click());
  EXPECT_EQ(again->CurrentPage(), Page::Graphic);
  ASSERT_TRUE(again->listToggle[1]->Click());
  EXPECT_FLOAT_EQ(again->pageGame->sfxVolume->uiSlider->value(), 0.25f);
}

TEST_F(ConfigPopupTest, SlidersWriteTheirRangeAndLabelTheirTravel) {
  ConfigPopup* popup = Open(Page::Graphic);
  ASSERT_NE(popup, nullptr);
  struct Case {
    ConfigSlider* slider;
    ConfigType type;
    float min, max;
  };
  // The ranges expected from the layout. The slider itself runs from 0 to 1, and the option gets
  // min + (max - min) * travel.
  const Case cases[] = {
      {popup->pageGraphic->cameraOrthographicSize, ConfigType::CameraOrthographicSize, 500.0f, 1000.0f},
      {popup->pageGraphic->damageTextSize, ConfigType::DamageTextSize, 50.0f, 150.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(platform::EnumToString(c.type));
    ASSERT_NE(c.slider, nullptr);
    c.slider->uiSlider->SetValue(1.0f);
    EXPECT_EQ(Options()[c.type], c.max);
    EXPECT_EQ(Text(c.slider->txtValue), "100");
    c.slider->uiSlider->SetValue(0.0f);
    EXPECT_EQ(Options()[c.type], c.min);
    EXPECT_EQ(Text(c.slider->txtValue), "0");
    // A travel of 0.333 is 33.3 percent, shown as 34. The options get the unrounded value: 500 +
    // 500 * 0.333 = 666.5 for the camera and 50 + 100 * 0.333 = 83.3 for the damage text.
    c.slider->uiSlider->SetValue(0.333f);
    EXPECT_EQ(Text(c.slider->txtValue), "34") << "the travel, rounded up";
    EXPECT_FLOAT_EQ(Options()[c.type], c.min + (c.max - c.min) * 0.333f);
    EXPECT_TRUE(Marked());
  }
  // The camera follows the written size at once.
  EXPECT_FLOAT_EQ(Options().GetHeroCameraLensOthographicSize(), 500.0f + 500.0f * 0.333f);

  ASSERT_TRUE(popup->listToggle[1]->Click());
  // The volume range is 0 to 1, so here the option equals the travel and the label is that times
  // 100.
  ConfigSlider* bgm = popup->pageGame->bgmVolume;
  bgm->uiSlider->SetValue(1.0f);
  EXPECT_EQ(Options()[ConfigType::BGM], 1.0f);
  EXPECT_EQ(Text(bgm->txtValue), "100");
  bgm->uiSlider->SetValue(0.0f);
  EXPECT_EQ(Options()[ConfigType::BGM], 0.0f);
  EXPECT_EQ(Text(bgm->txtValue), "0");
}

TEST_F(ConfigPopupTest, OnOffButtonsAndGroupsShowAndWriteTheirOption) {
  Options().Set(ConfigType::DamageText, 1.0f);
  Options().Set(ConfigType::SkillEffect, 7.0f);  // no toggle carries it
  ConfigPopup* popup = Open(Page::Graphic);
  ASSERT_NE(popup, nullptr);
  ConfigToggleButton* damage = popup->pageGraphic->demageText;
  ASSERT_NE(damage, nullptr);
  // listOnOff is indexed by the option's value: entry 0 is the node for off, entry 1 the node for
  // on, and exactly one of them is active.
  EXPECT_TRUE(damage->listOnOff[1]->activeSelf());
  EXPECT_FALSE(damage->listOnOff[0]->activeSelf());
  ASSERT_TRUE(damage->btn->Click());
  EXPECT_EQ(Options()[ConfigType::DamageText], 0.0f);
  EXPECT_TRUE(damage->listOnOff[0]->activeSelf());
  EXPECT_FALSE(damage->listOnOff[1]->activeSelf());
  // The getter the game reads must agree with the raw value the button wrote.
  EXPECT_FALSE(Options().EnableDamageText());
  ASSERT_TRUE(damage->btn->Click());
  EXPECT_EQ(Options()[ConfigType::DamageText], 1.0f);

  // The unknown value showed the first toggle, and that switch wrote the first toggle's value.
  ConfigToggleGroup* effects = popup->pageGraphic->skillEffect;
  ASSERT_NE(effects, nullptr);
  EXPECT_TRUE(effects->listToggle[0]->isOn());
  // listSaveValue runs parallel to listToggle: the toggle at index i stands for the value at index
  // i. The stored 7 matched none, so it has been replaced by entry 0.
  EXPECT_EQ(Options()[ConfigType::SkillEffect], static_cast<float>(effects->listSaveValue[0]));
  ASSERT_TRUE(effects->listToggle[2]->Click());
  EXPECT_EQ(Options()[ConfigType::SkillEffect], static_cast<float>(effects->listSaveValue[2]));
  EXPECT_FALSE(effects->listToggle[0]->isOn());

  // A stored value a toggle carries shows that toggle and writes nothing new.
  Options().Set(ConfigType::AutoResurrection, 3.0f);
  // The Game page loads on this click, so it picks up the value 3 set just before.
  ASSERT_TRUE(popup->listToggle[1]->Click());
  ConfigToggleGroup* revive = popup->pageGame->autoResurrection;
  // Looks for the toggle that is on instead of assuming its place, then uses its index to look up
  // the value it stands for.
  const auto on = std::find_if(revive->listToggle.begin(), revive->listToggle.end(), [](auto* t) { return t->isOn(); });
  ASSERT_NE(on, revive->listToggle.end());
  EXPECT_EQ(revive->listSaveValue[static_cast<size_t>(on - revive->listToggle.begin())], 3);
  EXPECT_EQ(Options()[ConfigType::AutoResurrection], 3.0f);
}

TEST_F(ConfigPopupTest, ControlsWithBadLayoutValuesStayInertAndSaySo) {
  // Built asleep, so that each control first loads with its layout values set.
  platform::SceneNode* root = engine->CreateNode("controls");
  root->SetActive(false);
  // The lambda never assigns uiSlider: the control has to find its child by itself, which the
  // ASSERT_NE on flat->uiSlider later confirms.
  auto sliderNode = [root](const char* name, ConfigType type, float min, float max) {
    platform::SceneNode* node = root->CreateChild(name);
    auto* slider = node->AddComponent<ConfigSlider>();
    slider->configType = type;
    slider->minValue = min;
    slider->maxValue = max;
    node->CreateChild("Slider")->AddComponent<platform::Slider>();
    node->CreateChild("TxtValue")->AddComponent<platform::Label>();
    return slider;
  };
  const float camera = Options()[ConfigType::CameraOrthographicSize];
  // With min equal to max there is no range to travel, so the control must refuse it even though
  // its option is valid.
  ConfigSlider* flat = sliderNode("flat", ConfigType::CameraOrthographicSize, 700.0f, 700.0f);
  ConfigSlider* none = sliderNode("none", ConfigType::None, 0.0f, 1.0f);
  platform::SceneNode* buttonNode = root->CreateChild("button");
  buttonNode->AddComponent<platform::Button>();
  buttonNode->CreateChild("Off");
  buttonNode->CreateChild("On");
  // No configType is set on this button, so it has no option to switch.
  auto* button = buttonNode->AddComponent<ConfigToggleButton>();
  platform::SceneNode* groupNode = root->CreateChild("group");
  for (const char* name : {"a", "b", "c"}) groupNode->CreateChild(name)->AddComponent<platform::Toggle>();
  auto* group = groupNode->AddComponent<ConfigToggleGroup>();
  group->configType = ConfigType::SkillEffect;
  group->listSaveValue = {0, 1};  // the third toggle has none
  const float effects = Options()[ConfigType::SkillEffect];
  // Cleared just before the controls wake, so the count of four below is one error for each of the
  // four controls and nothing from the setup.
  log.Clear();
  root->SetActive(true);

  EXPECT_FALSE(flat->IsUsable());
  EXPECT_FALSE(none->IsUsable());
  EXPECT_FALSE(button->IsUsable());
  EXPECT_FALSE(group->IsUsable());
  EXPECT_EQ(log.Texts(LogLevel::Error).size(), 4u);
  flat->Reload();
  ASSERT_NE(flat->uiSlider, nullptr);
  // A live control with this range would write 700. The option has to keep the value read before
  // the controls were built.
  flat->uiSlider->SetValue(1.0f);
  EXPECT_EQ(Options()[ConfigType::CameraOrthographicSize], camera);
  button->OnBtnClick();
  group->Reload();
  // Index 2 is past the end of the two save values, so a group that acted on this toggle would
  // read outside the list.
  group->listToggle[2]->SetIsOn(true);
  EXPECT_EQ(Options()[ConfigType::SkillEffect], effects);
  EXPECT_EQ(log.Texts(LogLevel::Error).size(), 4u) << "reported once, when loaded";
}

TEST_F(ConfigPopupTest, TheOptionShortcutOpensOnTheNamedPageUnlessOpen) {
  UIShortcut::Shortcut(UIShortcut::ShortcutType::Option, "Normal");
  ConfigPopup* popup = WaitOpened();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->CurrentPage(), Page::Normal);
  // Open already: the entry asks nothing.
  UIShortcut::RunShortcut(UIShortcut::ShortcutType::Option, "Game");
  EXPECT_FALSE(ConfigPopup::IsLoading());
  Frames(3);
  EXPECT_EQ(popup->CurrentPage(), Page::Normal);
  // The shortcut closes the windows first, so it reopens the parked window.
  UIShortcut::Shortcut(UIShortcut::ShortcutType::Option, "Bogus");
  // WaitOpened returns at once when a window is active and nothing is loading. These frames let
  // the close and the reopening run first, so that the old state is not taken for the new one.
  Frames(3);
  ASSERT_EQ(WaitOpened(), popup);
  EXPECT_EQ(popup->CurrentPage(), Page::Normal) << "no page named: the page that is on";
  UIShortcut::Shortcut(UIShortcut::ShortcutType::Option, "Game");
  Frames(3);
  ASSERT_EQ(WaitOpened(), popup);
  EXPECT_EQ(popup->CurrentPage(), Page::Game);
  EXPECT_FALSE(log.Contains(LogLevel::Warning, "has no window yet"));
}

TEST_F(ConfigPopupTest, TheLanguagePopupStoresTheChoiceAndSwitchesTheTexts) {
  // The language manager is a scene component, so the test must add one and give it a few frames
  // before the popup can switch anything.
  engine->CreateNode("language")->AddComponent<LanguageManager>();
  Frames(3);
  Options().Set(ConfigType::LanguageType, 9.0f);  // no toggle carries it
  ConfigPopup* popup = Open(Page::Game);
  ASSERT_NE(popup, nullptr);
  Click(popup->pageGame->node()->Find("languageButton"));
  UiLanguageSelectPopup* languages = nullptr;
  // The lambda stores the widget while it tests it, so languages is set once the wait succeeds.
  ASSERT_TRUE(Until([&] { return (languages = UI::UIManager::Instance()->GetActiveWidget<UiLanguageSelectPopup>()) != nullptr; }));
  Frames(2);
  ASSERT_NE(languages->language, nullptr);
  ASSERT_EQ(languages->language->listToggle.size(), 6u);
  EXPECT_TRUE(languages->language->listToggle[0]->isOn());
  // As with the other groups, a value without a toggle falls back to the first one and overwrites
  // the stored 9 with 0.
  EXPECT_EQ(Options()[ConfigType::LanguageType], 0.0f) << "the first language, stored at once";
  EXPECT_EQ(LanguageManager::CurrentLanguage(), 0);

  ASSERT_TRUE(languages->language->listToggle[2]->Click());
  EXPECT_EQ(Options()[ConfigType::LanguageType], 2.0f);
  EXPECT_TRUE(Marked());
  EXPECT_EQ(LanguageManager::CurrentLanguage(), 2);
  // The switch takes time and has two parts. Waiting for the locale code alone could end before
  // the text table is in, and the text check below would then read too early.
  ASSERT_TRUE(Until([] {
    const platform::Locale* locale = platform::LocalizationSettings::Instance().selectedLocale();
    return locale != nullptr && locale->code == "ja" && StringManager::Instance()->TableLoaded();
  }));
  const auto& locales = platform::LocalizationSettings::Instance().availableLocales();
  // Guards the index below. Option values and locale positions are separate orders, so a language
  // index must not be used directly on availableLocales.
  ASSERT_GT(locales.size(), 4u);
  EXPECT_EQ(locales[4].code, "ja") << "index 2 selects the locale at position 4";
  EXPECT_EQ(Text("op_copy_txt"), "クリップボードにコピーしました。");
  EXPECT_TRUE(languages->IsActive()) << "the popup stays open";
}

// The account page over the embedded authentication service and Google sign-in stand-in.
class ConfigAccountTest : public ConfigPopupTest {
 protected:
  // The order matters: the scene and notice popup must exist before a restart can be shown, and
  // the services must be installed before the test waits for the manager's configuration.
  void SetUp() override {
    ConfigPopupTest::SetUp();
    if (HasFatalFailure()) return;
    ZELRA::ZELRAStatics::ClearRestartInfo();
    // An empty title scene is enough: the tests ask whether it was loaded, not what is in it.
    engine->RegisterScene(GameScenes::TITLE, [](platform::Scene&) {});
    AddSystemNoticePopup();
    // mkdtemp overwrites the trailing XXXXXX in place, so the string has to be writable. Each test
    // gets a folder of its own, and no saved sign-in carries over.
    std::string pattern = (std::filesystem::temp_directory_path() / "config-account-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    // Stored after mkdtemp has succeeded, so TearDown deletes nothing when the folder was never
    // made.
    folder = pattern;
    auth = std::make_unique<platform::EmbeddedAuthenticationService>(engine->dispatcher(), folder);
    google = std::make_unique<platform::GoogleSignIn>(engine->dispatcher());
    // Passes plain pointers; the fixture keeps ownership and has to keep both services alive while
    // they are installed.
    AuthManager::UseServices(auth.get(), google.get());
    AuthManager* manager = AuthManager::Instance();
    // The configuration arrives later through the dispatcher, so frames must run before a test can
    // use the manager.
    ASSERT_TRUE(Until([manager] { return manager->configuration.has_value(); }));
    ZELRA::SignInManager::ResetInstance();
    platform::Application::SetClipboardText("");
  }
  void TearDown() override {
    ZELRA::ZELRAStatics::ClearRestartInfo();
    ZELRA::SignInManager::ResetInstance();
    // Uninstalled before the two resets below, or the manager would be left pointing at destroyed
    // services.
    AuthManager::UseServices(nullptr, nullptr);
    google.reset();
    auth.reset();
    std::error_code ignored;
    if (!folder.empty()) std::filesystem::remove_all(folder, ignored);
    // Last, because both services were built on the engine's dispatcher and must be gone before
    // the base takes the scene down.
    ConfigPopupTest::TearDown();
  }

  // Signs in at the service, without the page. It uses EXPECT because gtest's ASSERT macros cannot
  // be used in a function that returns a value; a failed sign-in gives an empty id.
  std::string SignInAsGuest() {
    auto task = auth->SignInAnonymouslyAsync();
    EXPECT_TRUE(Until([&] { return task.isDone(); }));
    return task.succeeded() ? task.result() : std::string();
  }
  // Needs a signed-in player to link to. It calls the services directly and not the page's button,
  // so no restart countdown starts. The answer has to be set before SignIn asks for it.
  void LinkGoogle() {
    google->AnswerWithAccount("g-1", "one@example.com", "One");
    auto token = google->SignIn();
    ASSERT_TRUE(Until([&] { return token.isDone(); }));
    ASSERT_TRUE(token.succeeded());
    auto link = auth->LinkWithGoogleAsync(token.result().idToken);
    ASSERT_TRUE(Until([&] { return link.isDone(); }));
    ASSERT_TRUE(link.succeeded());
  }
  ConfigPageNormal* OpenAccount() {
    ConfigPopup* popup = Open(Page::Normal);
    return popup != nullptr ? popup->pageNormal : nullptr;
  }
  // Finds the common popup whatever it was opened for, so it serves the confirmations and the
  // error message alike; null means none is open.
  static UICommonPopup* Confirm() { return UI::UIManager::Instance()->GetActiveWidget<UICommonPopup>(); }
  bool TitleLoaded() const { return engine->FindLoadedScene(GameScenes::TITLE) != nullptr; }
  static std::string RestartMessage() {
    const auto& info = ZELRA::ZELRAStatics::GetRestartInfo();
    return info ? info->message : "<none>";
  }

  std::filesystem::path folder;
  std::unique_ptr<platform::EmbeddedAuthenticationService> auth;
  std::unique_ptr<platform::GoogleSignIn> google;
};

TEST_F(ConfigAccountTest, TheAccountButtonsFollowTheTokenAndTheLinkedIdentities) {
  hero().name = "Hero";
  user->info.joinDateTime = kNow;
  struct Case {
    const char* name;
    int signIn;  // 0 none, 1 guest, 2 guest linked with Google
    bool link, linkInteractable, logout;
  };
  // The cases share one service and nothing signs out between them, so they must run from no token
  // to linked. Once Google is linked, its link button stays visible but cannot be pressed, and
  // logout appears.
  const Case cases[] = {{"no token", 0, false, false, false}, {"anonymous", 1, true, true, false}, {"Google", 2, true, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string player;
    if (c.signIn >= 1) player = SignInAsGuest();
    if (c.signIn == 2) LinkGoogle();
    ConfigPageNormal* page = OpenAccount();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(ShownNode(page->objFrameAOS));
    EXPECT_EQ(ShownNode(page->objLoginGoogle_google), c.link);
    if (c.link) {
      EXPECT_EQ(page->objLoginGoogle_google->GetComponent<platform::Button>()->interactable(), c.linkInteractable);
    }
    EXPECT_EQ(ShownNode(page->objLogoutGoogle), c.logout);
    for (const platform::SceneNode* hidden :
         {page->objLoginGoogle_ios, page->objLoginApple, page->objLogoutApple, page->objDeleteAccount})
      EXPECT_FALSE(ShownNode(hidden));
    EXPECT_EQ(Text(page->txtNickName), "Hero");
    EXPECT_EQ(Text(page->txtDataCreation), "Created 2026.12.31");
    // Without a sign-in player is empty, and the label is expected to be the bare prefix.
    EXPECT_EQ(Text(page->txtUID), "UID " + player);
    Close();
    // The parked window reloads the account page only when it becomes current again.
    ConfigPopup* popup = Open(Page::Graphic);
    ASSERT_NE(popup, nullptr);
    Close();
  }
}

TEST_F(ConfigAccountTest, TheCopyButtonPutsThePlayerIdOnTheClipboard) {
  const std::string player = SignInAsGuest();
  ConfigPageNormal* page = OpenAccount();
  ASSERT_NE(page, nullptr);
  Click(page->node()->Find("BtnCopyUID"));
  EXPECT_EQ(platform::Application::clipboardText(), player);
  Frames(2);
  EXPECT_TRUE(Toasted(Text("op_copy_txt")));
}

TEST_F(ConfigAccountTest, ASecondAccountButtonWhileOneRunsDoesNothing) {
  SignInAsGuest();
  LinkGoogle();
  ConfigPageNormal* page = OpenAccount();
  ASSERT_NE(page, nullptr);
  Click(page->objLogoutGoogle);
  UICommonPopup* confirm = Confirm();
  ASSERT_NE(confirm, nullptr);
  EXPECT_EQ(Text(confirm->MessageLabel()), Text("warning_logout"));
  // LinkGoogle has already used the sign-in once, so the test compares with this count and not
  // with zero.
  const int asked = google->signInCount();
  // The handlers are called directly, past the buttons' own visibility and interactable state, so
  // it is the page's running-action guard that has to stop them.
  page->OnBtnLinkGoogle();
  page->OnBtnDeletedAppleAccount();
  Frames(5);
  EXPECT_EQ(google->signInCount(), asked);
  EXPECT_EQ(Confirm(), confirm) << "no second confirmation";
  // Cancelling frees the buttons again.
  Click(confirm->CancelButton()->node());
  Frames(2);
  EXPECT_FALSE(page->PlayBtnAction());
  EXPECT_TRUE(Toasted(Text("msg_cancel")));
  EXPECT_TRUE(auth->isSignedIn());
}

TEST_F(ConfigAccountTest, ASuccessfulLinkCountsDownToTheTitle) {
  SignInAsGuest();
  google->AnswerWithAccount("g-2", "two@example.com", "Two");
  ConfigPageNormal* page = OpenAccount();
  ASSERT_NE(page, nullptr);
  Click(page->objLoginGoogle_google);
  ASSERT_TRUE(Until([page] { return page->RestartNotice() != nullptr; }));
  EXPECT_TRUE(Toasted(Text("interlock_success")));
  EXPECT_EQ(RestartMessage(), Text("msg_restart_for_account_link"));
  // Saving is locked as soon as the restart is arranged, before the title loads.
  EXPECT_TRUE(net->IsAutoSaveLocked());
  const std::vector<std::string> identities = auth->linkedIdentities();
  EXPECT_NE(std::find(identities.begin(), identities.end(), platform::AuthenticationService::kGoogleProviderId), identities.end());
  UISystemNoticePopup* notice = page->RestartNotice();
  EXPECT_EQ(Text(notice->MessageLabel()), Text("notice_game_restart"));
  EXPECT_EQ(notice->LimitTimeSec(), 3);
  EXPECT_FALSE(TitleLoaded());
  // Success does not free the buttons: the page stays busy until the title replaces it.
  EXPECT_TRUE(page->PlayBtnAction());
  // Quarter seconds, so that the count runs by on a loaded field.
  Frames(6, 0.25f);
  // Six frames of 0.25 s make 1.5 s: one whole second of the three is gone, so 2 is left and the
  // title is not due yet.
  EXPECT_EQ(notice->LimitTimeSec(), 2);
  EXPECT_FALSE(TitleLoaded());
  ASSERT_TRUE(Until([this] { return TitleLoaded(); }, 0.25f));
}

TEST_F(ConfigAccountTest, AFailedLinkShowsTheErrorAndFreesTheButtonsOnOk) {
  SignInAsGuest();
  google->AnswerWithFailure(platform::GoogleSignInStatus::Error, "refused");
  ConfigPageNormal* page = OpenAccount();
  ASSERT_NE(page, nullptr);
  Click(page->objLoginGoogle_google);
  UICommonPopup* popup = nullptr;
  ASSERT_TRUE(Until([&] { return (popup = Confirm()) != nullptr; }));
  EXPECT_EQ(Text(popup->MessageLabel()), Text("error_login_fail2"));
  // The error offers OK alone, and the page counts as busy until it is pressed.
  EXPECT_FALSE(popup->CancelButton()->node()->activeSelf());
  EXPECT_TRUE(page->PlayBtnAction());
  Click(popup->OkButton()->node());
  EXPECT_FALSE(page->PlayBtnAction());
  EXPECT_FALSE(ZELRA::ZELRAStatics::GetRestartInfo().has_value());
}

TEST_F(ConfigAccountTest, LoggingOutEndsAtTheTitle) {
  SignInAsGuest();
  LinkGoogle();
  ConfigPageNormal* page = OpenAccount();
  ASSERT_NE(page, nullptr);
  Click(page->objLogoutGoogle);
  ASSERT_NE(Confirm(), nullptr);
  Click(Confirm()->OkButton()->node());
  // Read right after the click with no frame between: the message, the save lock and the sign-out
  // all happen inside the OK handler. The title load alone is waited for.
  EXPECT_EQ(RestartMessage(), Text("msg_restart_for_logout"));
  EXPECT_TRUE(net->IsAutoSaveLocked());
  EXPECT_FALSE(auth->isSignedIn());
  EXPECT_FALSE(auth->sessionTokenExists());
  ASSERT_TRUE(Until([this] { return TitleLoaded(); }));
}

TEST_F(ConfigAccountTest, DeletingTheAccountWithdrawsItOnTheServer) {
  int created = 0;
  // The withdrawal needs an account on the game server, which signing in at the authentication
  // service does not create. The wait also covers the end of the request, so nothing is in flight
  // when the page sends its own.
  net->CreateUser(ZELRALoginType::Guest, "pot-config", "Hero", HeroPortraitData{},
                  [&](NetworkRequestResult, const NetworkManager::LoginReply&, const std::string&) { ++created; });
  ASSERT_TRUE(Until([&] { return created == 1 && !net->IsRequestInFlight(); }));
  SignInAsGuest();
  ZELRA::SignInManager::Instance()->setLoginInfo(ZELRALoginType::Guest, "pot-config");
  ConfigPageNormal* page = OpenAccount();
  ASSERT_NE(page, nullptr);

  // First the server refuses: a toast, the spinner gone, the buttons blocked until shown again.
  server->FailNext(500);
  Click(page->node()->Find("BtnDeleteAccount"));
  ASSERT_NE(Confirm(), nullptr);
  EXPECT_EQ(Text(Confirm()->MessageLabel()), Text("warning_account_delete"));
  Click(Confirm()->OkButton()->node());
  ASSERT_TRUE(Until([this] { return Toasted(StringManager::Instance()->GetText("error_request_fail", false, {"withdraw"})); }));
  EXPECT_FALSE(UI::ServerWaitWindow::IsShow());
  EXPECT_TRUE(page->PlayBtnAction());
  EXPECT_FALSE(ZELRA::ZELRAStatics::GetRestartInfo().has_value());
  // The refusal must leave the server's account as it was.
  EXPECT_FALSE(server->FindAccount(NetworkManager::GetUUID())->withdrawn);
  page->OnBtnDeletedAppleAccount();
  EXPECT_EQ(Confirm(), nullptr) << "blocked";

  Close();
  page = OpenAccount();
  ASSERT_TRUE(page->node()->Find("BtnDeleteAccount") != nullptr);
  // The parked window is still on the account page, so opening it there is no change of page.
  // Going to another tab and back makes the page current again, which clears the block.
  ASSERT_TRUE(Opened()->listToggle[0]->Click());
  ASSERT_TRUE(Opened()->listToggle[2]->Click());
  EXPECT_FALSE(page->PlayBtnAction()) << "shown again";
  Click(page->node()->Find("BtnDeleteAccount"));
  ASSERT_NE(Confirm(), nullptr);
  Click(Confirm()->OkButton()->node());
  ASSERT_TRUE(Until([this] { return TitleLoaded(); }));
  EXPECT_EQ(RestartMessage(), Text("msg_restart_for_account_delete"));
  EXPECT_TRUE(server->FindAccount(NetworkManager::GetUUID())->withdrawn);
  // After a deletion the remembered login must be gone as well, so the title finds no id of the
  // withdrawn account.
  EXPECT_FALSE(platform::ProtectedPreferences::Current().HasKey(ZELRA::SignInManager::LAST_LOGIN_ID));
  EXPECT_TRUE(net->IsAutoSaveLocked());
}

}  // namespace
