// The game booted in-process in a window under Xvfb and played the way a person plays it: real SDL
// mouse and keyboard events at the places where the widgets are drawn, on the real clock. Nothing
// plays but the player: the download question (whose percentage then changes on the screen), the
// terms and the sign-in wait for clicks; then the town with the windows of the bottom bar and the
// top menu, the arrow keys, the walk to the field, a skill, the power-saving screen and a Gold Cave
// run entered through the dungeon hub and its lobby. Each step leaves a screenshot under the build
// folder.
#include <gtest/gtest.h>
#include <sanitizer/lsan_interface.h>
#include <unistd.h>

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/game_boot.h"
#include "app/scenes/battle_scene.h"
#include "app/scenes/game_scene_manager.h"
#include "app/scenes/main_scene.h"
#include "app/scenes/sign_in_manager.h"
#include "app/scenes/title_scene.h"
#include "app/scenes/title_window.h"
#include "app/window_run.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/hero.h"
#include "battle/characters/monster.h"
#include "battle/world/world.h"
#include "game_server/game_server.h"
#include "model/player/hero_config_data.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "net/network_manager.h"
#include "platform/content_network.h"
#include "platform/preferences.h"
#include "platform/protected_preferences.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/render/draw_list.h"
#include "platform/render/sdl_window.h"
#include "platform/scene_node.h"
#include "platform/services/application.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "platform_server/platform_server.h"
#include "support/xvfb_fixture.h"
#include "test_paths.h"
#include "ui/framework/ui_asset_download_confirm_popup.h"
#include "ui/framework/ui_common_popup.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_system_notice_popup.h"
#include "ui/framework/ui_terms_popup.h"
#include "ui/hud/auto_battle_toggle_button.h"
#include "ui/hud/battle_bottom_widget.h"
#include "ui/hud/sleeping_mode_canvas.h"
#include "ui/hud/ui_monster_remain_count_in_mode.h"
#include "ui/hud/ui_quick_slot_skill_button.h"
#include "ui/hud/ui_top_menu_button.h"
#include "ui/hud/ui_top_menu_button_widget.h"
#include "ui/hud/user_input_controller.h"
#include "ui/windows/dungeon/dungeon_window.h"
#include "ui/windows/dungeon/gold_cave_dungeon_window.h"
#include "ui/windows/growth/status_window.h"
#include "ui/windows/inventory/bag_window.h"
#include "ui/windows/inventory/decompose_window.h"
#include "ui/windows/inventory/inventory_window.h"
#include "ui/windows/shop/create_character_window.h"
#include "ui/windows/shop/shop_window.h"
#include "ui/windows/shop/summon_window.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A skill that every sample weapon can use, registered in the first slot as the skill window would.
constexpr int kAnyWeaponSkill = 106;

template <class T>
T* OpenWidget() {
  if (!UI::UIManager::HasInstance()) return nullptr;
  T* widget = UI::UIManager::Instance()->GetActiveWidget<T>();
  return widget != nullptr && widget->IsActive() ? widget : nullptr;
}

bool Shown(const platform::SceneNode* node) { return node != nullptr && node->activeInHierarchy(); }

// The first node of that name below root (root included), depth first.
platform::SceneNode* FindNamed(platform::SceneNode* root, const std::string& name) {
  if (root == nullptr || root->name() == name) return root;
  for (size_t i = 0; i < root->childCount(); ++i)
    if (platform::SceneNode* found = FindNamed(root->GetChild(i), name)) return found;
  return nullptr;
}

std::string PathOf(const platform::SceneNode* node) {
  std::string path;
  for (; node != nullptr; node = node->parent()) path = path.empty() ? node->name() : node->name() + "/" + path;
  return path;
}

std::string Joined(const std::set<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += "\n  " + line;
  return text;
}

// Keeps the log's "missing sprite" lines and passes every line on to the sink before it.
class MissingSpriteLog {
 public:
  MissingSpriteLog()
      : previous_(platform::Log::SetSink([this](platform::LogLevel level, std::string_view text) {
          if (text.find("missing sprite: ") != std::string_view::npos) lines.emplace(text);
          if (previous_) previous_(level, text);
        })) {}
  ~MissingSpriteLog() { platform::Log::SetSink(std::move(previous_)); }
  MissingSpriteLog(const MissingSpriteLog&) = delete;
  MissingSpriteLog& operator=(const MissingSpriteLog&) = delete;

  std::set<std::string> lines;

 private:
  platform::LogSink previous_;
};

// The first text of the list that shows a percentage.
const platform::DrawItem* PercentText(const platform::DrawList& list) {
  for (const platform::DrawItem& item : list.items())
    if (item.kind == platform::DrawItem::Kind::Text && item.target == nullptr && item.text.find('%') != std::string::npos)
      return &item;
  return nullptr;
}

class WindowPlayTest : public xvfb_test::XvfbTest {
 protected:
  void TearDown() override {
    boot.reset();
    if (!dir.empty()) fs::remove_all(dir);
    unsetenv("SDL_AUDIODRIVER");
    platform::Application::ResetLifecycle();
    // A boot that left the content network open made the scene tests after it in this process
    // download what they read from the content folder; its preference stores kept writing into
    // the removed data folder.
    EXPECT_FALSE(platform::ContentNetwork::IsOpen());
    EXPECT_EQ(dynamic_cast<platform::FilePreferenceStore*>(&platform::Preferences::Current()), nullptr);
    EXPECT_EQ(dynamic_cast<platform::FilePreferenceStore*>(&platform::ProtectedPreferences::Current()), nullptr);
  }

  platform::SdlWindow& Window() { return boot->window()->window(); }

  void Step() {
    // The first frame opens the fonts and the video driver's own allocations, which stay theirs.
    if (frames++ == 0) __lsan_disable();
    boot->pump().Step();
    if (frames == 1) __lsan_enable();
  }
  // Frames until `done` holds, on the real clock: false after `seconds`.
  bool StepUntil(const std::function<bool()>& done, double seconds = 60.0) {
    for (const auto until = Clock::now() + std::chrono::duration<double>(seconds); Clock::now() < until;) {
      if (done()) return true;
      Step();
    }
    return done();
  }
  void StepFor(double seconds) {
    for (const auto until = Clock::now() + std::chrono::duration<double>(seconds); Clock::now() < until;) Step();
  }

  // Where the node is laid out on the screen, in SDL's pixels (from the top-left corner).
  SDL_Point CentreOf(const platform::SceneNode* node) {
    const auto* rect = node != nullptr ? node->GetComponent<platform::RectTransform>() : nullptr;
    EXPECT_NE(rect, nullptr) << (node != nullptr ? node->name() : "no node");
    if (rect == nullptr) return {0, 0};
    const platform::Rect screen = platform::DrawList::ScreenRect(*rect);
    return {static_cast<int>(screen.center().x), Window().height() - static_cast<int>(screen.center().y)};
  }
  static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
  static SDL_Event Mouse(Uint32 type, SDL_Point at) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = at.x;
    event.button.y = at.y;
    return event;
  }
  // A press and a release at that place, each in its own frame, as a hand makes them.
  void ClickAt(SDL_Point at) {
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = at.x;
    move.motion.y = at.y;
    Push(move);
    Push(Mouse(SDL_MOUSEBUTTONDOWN, at));
    Step();
    Push(Mouse(SDL_MOUSEBUTTONUP, at));
    Step();
  }
  void Click(const platform::SceneNode* node) {
    ASSERT_TRUE(Shown(node)) << (node != nullptr ? node->name() : "no node") << " is not on screen";
    ClickAt(CentreOf(node));
  }
  void Key(Uint32 type, SDL_Keycode key) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    Push(event);
  }

  // Holds the arrow keys toward a world point until the hero stands near it, `stop` holds or 15 s
  // pass; the keys are released at the end.
  void WalkTo(platform::Vector2 point, const std::function<bool()>& stop) {
    SDL_Keycode held[2] = {SDLK_UNKNOWN, SDLK_UNKNOWN};
    const auto hold = [&](int axis, SDL_Keycode key) {
      if (held[axis] == key) return;
      if (held[axis] != SDLK_UNKNOWN) Key(SDL_KEYUP, held[axis]);
      if (key != SDLK_UNKNOWN) Key(SDL_KEYDOWN, key);
      held[axis] = key;
    };
    for (const auto until = Clock::now() + std::chrono::seconds(15); Clock::now() < until && !stop();) {
      Hero* hero = CharacterManager::MyCharacter.Get();
      if (hero == nullptr) break;
      const float dx = point.x - hero->node()->position().x, dy = point.y - hero->node()->position().y;
      if (std::abs(dx) < 20.0f && std::abs(dy) < 20.0f) break;
      hold(0, std::abs(dx) < 20.0f ? SDLK_UNKNOWN : (dx > 0.0f ? SDLK_RIGHT : SDLK_LEFT));
      hold(1, std::abs(dy) < 20.0f ? SDLK_UNKNOWN : (dy > 0.0f ? SDLK_UP : SDLK_DOWN));
      Step();
    }
    hold(0, SDLK_UNKNOWN);
    hold(1, SDLK_UNKNOWN);
    Step();
  }

  // The screenshot of a step, kept for a person to look at; what it draws without a picture is noted.
  void Shot(const std::string& name) {
    for (const platform::DrawItem& item : Window().drawList().items())
      if (item.missingPicture) missingPictures.insert(name + ": " + PathOf(item.node));
    const fs::path folder = fs::path(test_paths::BuildDir()) / "window_play";
    fs::create_directories(folder);
    EXPECT_TRUE(Window().SaveScreenshot((folder / (name + ".bmp")).string())) << name;
  }

  // The share of the pixels inside the node's drawn rectangle that differ between two pictures.
  double Changed(const std::vector<uint32_t>& before, const std::vector<uint32_t>& after, const platform::SceneNode* node) {
    return Changed(before, after, platform::DrawList::ScreenRect(*node->GetComponent<platform::RectTransform>()));
  }
  // The same inside a rectangle of the screen (from the bottom-left corner).
  double Changed(const std::vector<uint32_t>& before, const std::vector<uint32_t>& after, const platform::Rect& screen) {
    const int w = Window().width(), h = Window().height();
    const int x0 = std::max(0, static_cast<int>(screen.x)), x1 = std::min(w, static_cast<int>(screen.x + screen.width));
    const int y0 = std::max(0, h - static_cast<int>(screen.y + screen.height)), y1 = std::min(h, h - static_cast<int>(screen.y));
    size_t all = 0, differ = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const size_t i = static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x);
        ++all;
        differ += before[i] != after[i] ? 1 : 0;
      }
    return all == 0 ? 0.0 : static_cast<double>(differ) / static_cast<double>(all);
  }

  // Opens a window by clicking its entry and checks that its pixels show, then closes it by its
  // close button.
  template <class W>
  void OpenAndClose(const platform::SceneNode* entry, const char* name, const char* closePath) {
    SCOPED_TRACE(name);
    const std::vector<uint32_t> before = Window().ReadPixels();
    Click(entry);
    W* window = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (window = OpenWidget<W>()) != nullptr; }, 20.0)) << name << " did not open";
    StepFor(0.5);
    Shot(name);
    EXPECT_GT(Changed(before, Window().ReadPixels(), window->node()), 0.2) << name << " drew nothing of its own";
    platform::SceneNode* close = window->node()->Find(closePath);
    ASSERT_NE(close, nullptr) << closePath;
    Click(close);
    EXPECT_TRUE(StepUntil([] { return OpenWidget<W>() == nullptr; }, 20.0)) << name << " did not close";
  }

  fs::path dir;
  std::unique_ptr<app::GameBoot> boot;
  int64_t frames = 0;
  std::set<std::string> missingPictures;
};

TEST_F(WindowPlayTest, APlayerSignsInByClicksOpensTheMenusWindowsWalksCastsAndLeavesThePhoneAlone) {
  // Every image the run draws, from the title to the power-saving screen, has its picture.
  MissingSpriteLog missingSprites;
  dir = fs::temp_directory_path() / ("rpg_window_play_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const std::string content = test_paths::BuildDir() + "/content";
  app::ParseResult parsed = app::ParseLaunchOptions({"--window", "--seed", "5", "--data-dir", dir.string(), "--content", content});
  ASSERT_TRUE(parsed.options) << parsed.error;
  const std::unique_ptr<servers::GameServer> gameServer =
      servers::GameServer::StartLoopback(servers::GameServer::Options::InDataFolder(dir));
  ASSERT_NE(gameServer, nullptr);
  const std::unique_ptr<servers::PlatformServer> platformServer =
      servers::PlatformServer::StartLoopback(servers::PlatformServer::Options::InDataFolder(dir));
  ASSERT_NE(platformServer, nullptr);
  boot = std::make_unique<app::GameBoot>(*parsed.options);
  __lsan_disable();
  const bool opened = boot->OpenWindow();
  __lsan_enable();
  ASSERT_TRUE(opened);
  ASSERT_NE(boot->window()->audio(), nullptr);
  boot->UseServers(gameServer->Address(), gameServer->GatewayAddress(), platformServer->Address());
  boot->StartServices();
  boot->LoadTitle();

  // The splash and the logos take their seconds of the real clock before the download question;
  // nobody answers it for the player.
  ZELRA::UI::TitleScene* title = nullptr;
  const auto asked = [&] {
    title = platform::FindObjectOfType<ZELRA::UI::TitleScene>(true);
    platform::SceneNode* ok = title != nullptr && title->popupAssetDownloadConfirm != nullptr
                                  ? title->popupAssetDownloadConfirm->node()->Find("Popup/BtnOk")
                                  : nullptr;
    return Shown(ok) && Window().drawList().FindByNode(ok) != nullptr;
  };
  ASSERT_TRUE(StepUntil(asked, 30.0)) << "no download question was drawn in " << frames << " frames";
  StepFor(2.0);
  ASSERT_TRUE(asked()) << "the question was answered without a click";
  EXPECT_EQ(PercentText(Window().drawList()), nullptr);
  EXPECT_EQ(platform::ContentNetwork::BytesDownloaded(), 0);
  Shot("01_download_question");
  Click(title->popupAssetDownloadConfirm->node()->Find("Popup/BtnOk"));

  // From the click on, the download shows its percentage, and its pixels change as it goes.
  std::vector<uint32_t> early;
  platform::Rect percentRect;
  std::string earlyText, laterText;
  ASSERT_TRUE(StepUntil([&] {
    const platform::DrawItem* percent = PercentText(Window().drawList());
    if (percent == nullptr) return false;
    percentRect = percent->rect;
    earlyText = percent->text;
    early = Window().ReadPixels();
    return true;
  }, 30.0)) << "no percentage was drawn after the click";
  StepFor(3.0);
  if (const platform::DrawItem* percent = PercentText(Window().drawList())) laterText = percent->text;
  const std::vector<uint32_t> later = Window().ReadPixels();
  ASSERT_EQ(later.size(), static_cast<size_t>(Window().width() * Window().height()));
  EXPECT_GT(std::set<uint32_t>(later.begin(), later.end()).size(), 1u);
  EXPECT_GT(percentRect.width * percentRect.height, 0.0f);
  EXPECT_GT(Changed(early, later, percentRect), 0.0) << earlyText << " / " << laterText;

  // The terms wait for the player's two ticks and the confirm button.
  UITermsPopup* terms = nullptr;
  const auto termsShown = [&] {
    auto* scene = GameSceneManager::HasInstance() ? dynamic_cast<MainScene*>(GameSceneManager::Instance()->CurrentScene()) : nullptr;
    terms = scene != nullptr ? scene->termsPopup : nullptr;
    return terms != nullptr && terms->IsShown();
  };
  ASSERT_TRUE(StepUntil(termsShown, 60.0)) << "the terms did not show";
  StepFor(2.0);
  ASSERT_TRUE(termsShown()) << "the terms were accepted without a click";
  Shot("02_terms");
  for (platform::Toggle* toggle : {terms->TermsToggle(), terms->PrivacyToggle()}) {
    ASSERT_NE(toggle, nullptr);
    EXPECT_FALSE(toggle->isOn());
    Click(toggle->node());
    EXPECT_TRUE(StepUntil([&] { return toggle->isOn(); }, 5.0)) << toggle->node()->name();
  }
  Click(terms->EnabledButton());
  ASSERT_TRUE(StepUntil([&] { return !terms->IsShown(); }, 5.0)) << "the confirm button did not close the terms";

  // The login panel waits for the guest button, then its warning for the player's OK.
  TitleWindow* login = nullptr;
  const auto panelShown = [&] {
    login = OpenWidget<TitleWindow>();
    return login != nullptr && login->IsReady() && Shown(login->accountButtons_google) &&
           login->btnGuest_google != nullptr && Shown(login->btnGuest_google->node());
  };
  ASSERT_TRUE(StepUntil(panelShown, 30.0)) << "the login panel did not show";
  StepFor(2.0);
  ASSERT_TRUE(panelShown());
  ASSERT_TRUE(ZELRA::SignInManager::Instance()->UserId().empty()) << "signed in without a tap";
  Shot("03_login");
  Click(login->btnGuest_google->node());
  UISystemNoticePopup* warning = nullptr;
  ASSERT_TRUE(StepUntil([&] {
    warning = login->GuestWarning();
    return warning != nullptr && warning->OkButton() != nullptr && Shown(warning->OkButton()->node());
  }, 20.0)) << "the guest warning did not show";
  StepFor(1.0);
  ASSERT_TRUE(ZELRA::SignInManager::Instance()->UserId().empty()) << "the warning was confirmed without a tap";
  Click(warning->OkButton()->node());

  // A fresh folder has no player on the game server: the creation waits for the player's look,
  // outfit and name, and the confirmation.
  CreateCharacterWindow* create = nullptr;
  ASSERT_TRUE(StepUntil([&] { return (create = OpenWidget<CreateCharacterWindow>()) != nullptr && create->IsSkinStep(); }, 30.0))
      << "the character creation did not open";
  StepFor(1.0);
  const int32_t hair = create->heroData->look.portrait.hair.no;
  Click(create->node()->Find("Skin/Skins/HairType/Next"));
  EXPECT_TRUE(StepUntil([&] { return create->heroData->look.portrait.hair.no != hair; }, 5.0)) << "the hair selector did not step";
  Click(create->node()->Find("Skin/Sets/Set2"));
  EXPECT_TRUE(StepUntil([&] { return create->currentSet == 2; }, 5.0)) << "the outfit was not previewed";
  StepFor(1.0);
  Shot("03a_create_look");
  Click(create->node()->Find("Skin/BtnNext"));
  ASSERT_TRUE(StepUntil([&] { return create->IsNameStep(); }, 5.0)) << "the name step did not show";
  // The platform has no text entry: the name lands in the field as typed.
  create->SetInputName("Hanbyeol");
  StepFor(0.5);
  Shot("03b_create_name");
  Click(create->node()->Find("Name/BtnCreate"));
  UICommonPopup* confirm = nullptr;
  ASSERT_TRUE(StepUntil([&] {
    confirm = OpenWidget<UICommonPopup>();
    return confirm != nullptr && confirm->OkButton() != nullptr && Shown(confirm->OkButton()->node());
  }, 10.0)) << "the creation was not asked to confirm";
  Click(confirm->OkButton()->node());
  // The field, with the HUD.
  BattleScene* battle = nullptr;
  ASSERT_TRUE(StepUntil([&] {
    battle = dynamic_cast<BattleScene*>(GameSceneManager::Instance()->CurrentScene());
    return battle != nullptr && battle->IsLoadingComplete && OpenWidget<BattleBottomWidget>() != nullptr &&
           OpenWidget<UITopMenuButtonWidget>() != nullptr;
  }, 120.0)) << "the player's clicks did not reach the battle scene";
  EXPECT_FALSE(ZELRA::SignInManager::Instance()->UserId().empty());
  EXPECT_EQ(GameSceneManager::Instance()->userData->CurrentHero()->name, "Hanbyeol");
  StepFor(2.0);
  Shot("04_field");

  // The bottom bar's Inventory, Shop and Summon tabs.
  BattleBottomWidget* bottom = OpenWidget<BattleBottomWidget>();
  ASSERT_NE(bottom, nullptr);
  const auto tab = [&](BattleBottomWidget::WindowType type) -> const platform::SceneNode* {
    for (platform::Toggle* toggle : bottom->MainToggles())
      if (const auto* info = bottom->FindToggleInfo(toggle); info != nullptr && info->windowType == type) return toggle->node();
    return nullptr;
  };
  OpenAndClose<InventoryWIndow>(tab(BattleBottomWidget::WindowType::Inventory), "05_inventory", "btnClose");
  OpenAndClose<ShopWindow>(tab(BattleBottomWidget::WindowType::Shop), "05a_shop", "btnClose");
  OpenAndClose<SummonWindow>(tab(BattleBottomWidget::WindowType::Summon), "05b_summon", "btnClose");
  OpenAndClose<StatusWindow>(tab(BattleBottomWidget::WindowType::Status), "05c_status", "btnClose");

  // The top menu's Bag and Decompose buttons.
  UITopMenuButtonWidget* menu = OpenWidget<UITopMenuButtonWidget>();
  ASSERT_NE(menu, nullptr);
  if (!menu->IsOpen()) {
    Click(menu->node()->Find("BtnEx"));
    StepUntil([&] { return !menu->IsFolding(); }, 5.0);
  }
  OpenAndClose<BagWindow>(menu->Button(TopWindowType::Bag)->node(), "06_bag", "Popup/BtnClose");
  OpenAndClose<DecomposeWindow>(menu->Button(TopWindowType::Decompose)->node(), "07_decompose", "BtnClose");

  // Auto battle off through its button, so that only the player moves the hero.
  UserInputController* input = OpenWidget<UserInputController>();
  ASSERT_NE(input, nullptr);
  AutoBattleToggleButton* autoBattle = input->AutoBattleToggel();
  ASSERT_NE(autoBattle, nullptr);
  for (int i = 0; i < 3 && autoBattle->BattleType() != AIBattleType::None; ++i) {
    Click(autoBattle->button != nullptr ? autoBattle->button->node() : autoBattle->node());
    Step();
  }
  ASSERT_EQ(autoBattle->BattleType(), AIBattleType::None);

  // The arrow keys move the hero.
  Hero* hero = CharacterManager::MyCharacter.Get();
  ASSERT_NE(hero, nullptr);
  const float startX = hero->node()->position().x;
  Key(SDL_KEYDOWN, SDLK_RIGHT);
  StepFor(0.8);
  Key(SDL_KEYUP, SDLK_RIGHT);
  Step();
  const float rightX = hero->node()->position().x;
  EXPECT_GT(rightX, startX + 1.0f) << "the right arrow moved the hero right";
  Key(SDL_KEYDOWN, SDLK_LEFT);
  StepFor(0.8);
  Key(SDL_KEYUP, SDLK_LEFT);
  Step();
  EXPECT_LT(hero->node()->position().x, rightX - 1.0f) << "the left arrow moved it back";
  Shot("08_moved");

  // Walking into the town's next gate leads to the first field: up past the town's obstacles, right
  // to the gate, down into it.
  const auto onField = [&] {
    auto* scene = dynamic_cast<BattleScene*>(GameSceneManager::Instance()->CurrentScene());
    return scene != nullptr && scene != battle && scene->IsLoadingComplete && World::CurrentMapType() == MapType::Field &&
           CharacterManager::MyCharacter.Get() != nullptr;
  };
  for (const platform::Vector2 waypoint : {platform::Vector2{-450.0f, 130.0f}, platform::Vector2{610.0f, 130.0f},
                                           platform::Vector2{610.0f, 0.0f}}) {
    if (BattleScene::isLoadWarp || onField()) break;
    WalkTo(waypoint, [&] { return BattleScene::isLoadWarp || onField(); });
  }
  ASSERT_TRUE(StepUntil(onField, 60.0)) << "the town's next gate did not lead to a field";
  StepFor(1.0);
  input = OpenWidget<UserInputController>();
  ASSERT_NE(input, nullptr);
  hero = CharacterManager::MyCharacter.Get();

  // A skill in the first slot, as the skill window would register it. The player walks up to a
  // monster with the arrow keys and taps the skill's button: the skill fires and its cool-down shows.
  HeroData* heroData = GameSceneManager::Instance()->userData->CurrentHero();
  ASSERT_NE(heroData, nullptr);
  ASSERT_TRUE(heroData->activeSkill.Add(kAnyWeaponSkill, 1));
  ASSERT_TRUE(heroData->activeSkill.SetEquipSlot(heroData->level, kAnyWeaponSkill, 0, false));
  World::CurrentWorld()->OnChangeSkill(true, false);
  StepFor(0.3);
  input->RefreshSkillButtons();
  UIQuickSlotSkillButton* slot = input->SkillSlotButtons().at(0);
  ASSERT_NE(slot->Data(), nullptr);
  const auto distance = [&](const Character* c) {
    const platform::Vector3 a = c->node()->position(), b = hero->node()->position();
    return std::hypot(a.x - b.x, a.y - b.y);
  };
  const auto nearest = [&]() -> Monster* {
    Monster* best = nullptr;
    for (Character* c : CharacterManager::Instance()->GetAll<Character>(false))
      if (auto* m = dynamic_cast<Monster*>(c); m != nullptr && m->IsLive() && (best == nullptr || distance(m) < distance(best)))
        best = m;
    return best;
  };
  ASSERT_TRUE(StepUntil([&] { return nearest() != nullptr; }, 20.0)) << "the field has no monster";
  for (int walk = 0; walk < 5; ++walk) {
    Monster* target = nearest();
    if (target == nullptr) break;
    const platform::Vector3 at = target->node()->position();
    const platform::Vector3 from = hero->node()->position();
    if (std::hypot(at.x - from.x, at.y - from.y) < 150.0f) break;
    WalkTo({at.x, at.y}, [&] {
      const platform::Vector3 now = hero->node()->position();
      return std::hypot(at.x - now.x, at.y - now.y) < 120.0f;
    });
  }
  // The attack key takes the nearest monster as the target. Monsters move, so the target may stand
  // nearer than the skill's least reach, which refuses the tap (seen rarely); it is tried again
  // after the next press.
  bool fired = false;
  for (int attempt = 0; attempt < 3 && !fired; ++attempt) {
    Key(SDL_KEYDOWN, SDLK_SPACE);
    Step();
    Key(SDL_KEYUP, SDLK_SPACE);
    StepFor(0.3);
    Click(slot->node());
    fired = StepUntil([&] { return Shown(slot->cooltimeLabel->node()); }, 2.0);
  }
  ASSERT_TRUE(fired) << "the skill's cool-down did not show";
  const std::string cooling = slot->cooltimeLabel->text();
  StepFor(1.2);
  EXPECT_NE(slot->cooltimeLabel->text(), cooling) << "the cool-down counts down";
  Shot("09_skill_cooldown");

  // Left alone for the power-saving time (set as the options window would), the screen covers the
  // battle; a press at the slider's far end brings the battle back.
  heroData->optionInfo.Set(HeroConfigData::ConfigType::AutoPowerSaving, 2.0f);
  const std::vector<uint32_t> awake = Window().ReadPixels();
  SleepingModeCanvas* sleeping = nullptr;
  ASSERT_TRUE(StepUntil([&] {
    sleeping = SleepingModeCanvas::Instance();
    return sleeping != nullptr && sleeping->isActive();
  }, 10.0)) << "the power-saving screen did not show";
  EXPECT_TRUE(BattleScene::IsSleepMode);
  StepFor(0.5);
  Shot("10_power_saving");
  ASSERT_NE(sleeping->objScreen, nullptr);
  EXPECT_GT(Changed(awake, Window().ReadPixels(), sleeping->objScreen), 0.5) << "the screen covers the battle";
  ASSERT_NE(sleeping->sliderUnlock, nullptr);
  SDL_Point end = CentreOf(sleeping->sliderUnlock->node());
  const platform::Rect slider = platform::DrawList::ScreenRect(*sleeping->sliderUnlock->node()->GetComponent<platform::RectTransform>());
  end.x = static_cast<int>(slider.x + slider.width) - 1;
  ClickAt(end);
  EXPECT_TRUE(StepUntil([&] { return !sleeping->isActive(); }, 5.0)) << "the battle did not come back";
  EXPECT_FALSE(BattleScene::IsSleepMode);
  heroData->optionInfo.Set(HeroConfigData::ConfigType::AutoPowerSaving, 0.0f);
  StepFor(0.5);
  Shot("11_back");

  // A dungeon run as a new player reaches one: the bottom bar's Dungeon tab, the hub's Gold Cave
  // button, the lobby's free entry on its first floor; the run's HUD counts down, then the run is
  // given up by the HUD's button and its dialog.
  {
    SCOPED_TRACE("12_dungeon");
    // The cave lets no one in during its daily closing minutes: the server clock is taken past them,
    // as it would be a few minutes later.
    const int64_t now = NetworkManager::ServerTime();
    if (GoldCaveDungeonWindow::GetCloseRemainTime(now) < 1)
      NetworkManager::Instance()->UpdateServerTime(now + GoldCaveDungeonWindow::GetOpenRemainTime(now));
    // The field's load built a new bottom bar.
    bottom = OpenWidget<BattleBottomWidget>();
    ASSERT_NE(bottom, nullptr);
    Click(tab(BattleBottomWidget::WindowType::Dungeon));
    DungeonWindow* hub = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (hub = OpenWidget<DungeonWindow>()) != nullptr; }, 20.0)) << "no dungeon hub";
    StepFor(0.5);
    Click(FindNamed(hub->node(), "btnGoldCave"));
    GoldCaveDungeonWindow* lobby = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (lobby = OpenWidget<GoldCaveDungeonWindow>()) != nullptr; }, 20.0))
        << "no Gold Cave lobby";
    StepFor(0.5);
    ASSERT_NE(lobby->SelectMapInfo(), nullptr);
    EXPECT_EQ(lobby->SelectMapInfo()->CurrentLevel(), 1) << "a new player's lobby opens on the first floor";
    EXPECT_EQ(lobby->GetFreeTicketCount(), 1);
    Click(FindNamed(lobby->node(), "btnEnterFree"));
    UIMonsterRemainCountInMode* hud = nullptr;
    ASSERT_TRUE(StepUntil([&] {
      const BattleScene* scene = dynamic_cast<BattleScene*>(GameSceneManager::Instance()->CurrentScene());
      const World* world = scene != nullptr ? scene->CurrentSceneWorld() : nullptr;
      hud = UIMonsterRemainCountInMode::Active();
      return hud != nullptr && world != nullptr && world->CurrentMapData() != nullptr &&
             world->CurrentMapData()->type == MapType::GoldCave && world->CurrentStatus() == World::Status::Playing;
    }, 40.0)) << "the run with its HUD did not come";
    StepFor(1.0);
    Shot("12_dungeon");
    EXPECT_FALSE(hud->remainTimeCountDownLabel->text().empty()) << "the HUD shows the time left";
    Click(FindNamed(hud->node(), "BtnGiveup"));
    UICommonPopup* dialog = nullptr;
    ASSERT_TRUE(StepUntil([&] { return (dialog = hud->GiveupPopup()) != nullptr && dialog->IsActive(); }, 10.0))
        << "no give-up dialog";
    StepFor(0.3);
    Click(dialog->OkButton()->node());
    EXPECT_TRUE(StepUntil([&] {
      const BattleScene* scene = dynamic_cast<BattleScene*>(GameSceneManager::Instance()->CurrentScene());
      const World* world = scene != nullptr ? scene->CurrentSceneWorld() : nullptr;
      return scene != nullptr && scene->IsLoadingComplete && world != nullptr && world->CurrentMapData() != nullptr &&
             world->CurrentMapData()->type == MapType::Field;
    }, 40.0)) << "the give-up did not lead back to the field";
  }

  EXPECT_EQ(boot->EndWindowedRun(), 0);
  boot.reset();
  EXPECT_TRUE(missingSprites.lines.empty()) << Joined(missingSprites.lines);
  EXPECT_TRUE(missingPictures.empty()) << Joined(missingPictures);
}

}  // namespace
