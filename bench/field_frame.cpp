// A whole frame of the game as a player sees it in the field: the game booted over the built sample
// content and its painted art, signed in through the title and the login as the headless demo does,
// moved to the first field map, where its monsters stand and the HUD is up; then the window's frame
// (draw list and SDL's software renderer at 1280x720 under Xvfb) drawn again and again. A second
// benchmark steps the game a frame before each drawing. The setup's own lines are not shown. Skips
// without an X server; a setup that does not reach the field fails.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "app/game_boot.h"
#include "app/launch_options.h"
#include "app/scenes/battle_scene.h"
#include "app/scenes/game_scene_manager.h"
#include "app/window_run.h"
#include "battle/characters/character_manager.h"
#include "battle/world/field_dungeon.h"
#include "battle/world/monster_spawn_behaviour.h"
#include "demo/flows.h"
#include "game_server/game_server.h"
#include "platform/engine.h"
#include "platform/frame_pump.h"
#include "platform/log.h"
#include "platform/render/sdl_window.h"
#include "platform/services/application.h"
#include "platform/ui/screen.h"
#include "platform_server/platform_server.h"
#include "ui/framework/ui_manager.h"
#include "ui/hud/user_input_controller.h"
#include "xvfb_display.h"

namespace {

namespace fs = std::filesystem;

constexpr int kField = 101;
constexpr int kWidth = 1280, kHeight = 720;

// Standard output sent elsewhere for the scope: the boot and the demo's plays print their lines.
class Quiet {
 public:
  Quiet() {
    std::fflush(stdout);
    saved_ = dup(STDOUT_FILENO);
    const int null = open("/dev/null", O_WRONLY);
    if (null >= 0) {
      dup2(null, STDOUT_FILENO);
      close(null);
    }
  }
  ~Quiet() {
    std::fflush(stdout);
    if (saved_ >= 0) {
      dup2(saved_, STDOUT_FILENO);
      close(saved_);
    }
  }

 private:
  int saved_ = -1;
};

struct Game {
  Game() : dir(fs::temp_directory_path() / ("rpg_bench_field_frame_" + std::to_string(::getpid()))) {
    std::string reason;
    if (!bench::Xvfb::Ensure(reason)) {
      Fail("no X server could be started: " + reason);
      return;
    }
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The screen's size before anything is laid out, as a window's run sets it.
    platform::Screen::SetResolution(kWidth, kHeight);
    Quiet quiet;
    platform::Log::SetSink([](platform::LogLevel, std::string_view) {});
    app::ParseResult parsed =
        app::ParseLaunchOptions({"--seed", "5", "--data-dir", dir.string(), "--content", RPG_BUILT_CONTENT, "--mute"});
    if (!parsed.options) {
      Fail(parsed.error);
      return;
    }
    gameServer = servers::GameServer::StartLoopback(servers::GameServer::Options::InDataFolder(dir));
    platformServer = servers::PlatformServer::StartLoopback(servers::PlatformServer::Options::InDataFolder(dir));
    if (gameServer == nullptr || platformServer == nullptr) {
      Fail("the loopback servers did not start");
      return;
    }
    boot = std::make_unique<app::GameBoot>(*parsed.options);
    boot->UseServers(gameServer->Address(), gameServer->GatewayAddress(), platformServer->Address());
    boot->StartServices();
    // The world seen through the main camera a window's run adds.
    app::AddMainCamera(boot->engine(), static_cast<float>(kWidth) / static_cast<float>(kHeight));
    boot->LoadTitle();
    platform::FramePump& pump = boot->pump();
    // The title's download question and the sign-in, answered as the headless demo answers them.
    demo::LoginPlay login;
    for (int i = 0; i < 20000 && !login.Finished(); ++i) {
      pump.Step();
      demo::StepTitleLaunchPlay();
      login.Step();
    }
    GameSceneManager* manager = GameSceneManager::HasInstance() ? GameSceneManager::Instance() : nullptr;
    if (!login.Finished() || manager == nullptr) {
      Fail("the login did not reach the battle scene");
      return;
    }
    BattleScene::loadMapType = MapType::Field;
    BattleScene::loadMapId = kField;
    manager->LoadScene(GameScene::SceneType::Battle, true, false, false);
    FieldDungeon* field = nullptr;
    for (int i = 0; i < 3000 && (field = Field()) == nullptr; ++i) pump.Step();
    // Five seconds on the map, so that its monsters stand and the HUD has settled.
    for (int i = 0; i < 300 && field != nullptr; ++i) pump.Step();
    field = Field();
    if (field == nullptr || field->MonsterSpawner()->GetLiveMonsterCount() == 0 ||
        UI::UIManager::Instance()->GetActiveWidget<UserInputController>() == nullptr) {
      Fail("the field did not load with its monsters and the HUD");
      return;
    }
    monsters = field->MonsterSpawner()->GetLiveMonsterCount();
    platform::SdlWindow::Options options;
    options.width = kWidth;
    options.height = kHeight;
    options.vsync = false;
    options.contentFolder = RPG_BUILT_CONTENT;
    const fs::path font = fs::path(RPG_BUILT_CONTENT) / "fonts" / "dejavu_sans.ttf";
    if (fs::is_regular_file(font)) options.defaultFontFile = font.string();
    window = platform::SdlWindow::Open(options, boot->engine().keyboard(), &reason);
    if (window == nullptr) {
      Fail("no window could be opened: " + reason);
      return;
    }
    // The first frames load the textures and render the texts.
    for (int i = 0; i < 3; ++i) window->Present(boot->engine());
    ready = true;
  }
  ~Game() {
    Quiet quiet;
    window.reset();
    boot.reset();
    platformServer.reset();
    gameServer.reset();
    platform::Application::ResetLifecycle();
    platform::Log::SetSink(nullptr);
    std::error_code ignored;
    fs::remove_all(dir, ignored);
  }

  void Fail(const std::string& why) { failure = why; }
  static FieldDungeon* Field() {
    if (!GameSceneManager::HasInstance()) return nullptr;
    GameSceneManager* manager = GameSceneManager::Instance();
    auto* scene = dynamic_cast<BattleScene*>(manager->CurrentScene());
    if (scene == nullptr || !scene->IsLoadingComplete || manager->LoadingSceneType() != GameScene::SceneType::None)
      return nullptr;
    return dynamic_cast<FieldDungeon*>(scene->CurrentSceneWorld());
  }

  fs::path dir;
  std::unique_ptr<servers::GameServer> gameServer;
  std::unique_ptr<servers::PlatformServer> platformServer;
  std::unique_ptr<app::GameBoot> boot;
  std::unique_ptr<platform::SdlWindow> window;
  int monsters = 0;
  bool ready = false;
  std::string failure;
};

// One game for the process: a boot keeps process-wide state (the title's launch play among it), so
// every benchmark call draws the same booted game, which main ends after the runs.
std::unique_ptr<Game> shared;

Game* Shared(benchmark::State& state) {
  if (!shared) shared = std::make_unique<Game>();
  if (!shared->ready) {
    state.SkipWithError(shared->failure.c_str());
    return nullptr;
  }
  return shared.get();
}

void Count(benchmark::State& state, const Game& game) {
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["draw_items"] = static_cast<double>(game.window->drawList().items().size());
  state.counters["monsters"] = game.monsters;
}

void BM_FieldFrameDraw(benchmark::State& state) {
  Game* game = Shared(state);
  if (game == nullptr) return;
  for (auto _ : state) game->window->Present(game->boot->engine());
  Count(state, *game);
}
BENCHMARK(BM_FieldFrameDraw)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FieldFrameStepAndDraw(benchmark::State& state) {
  Game* game = Shared(state);
  if (game == nullptr) return;
  for (auto _ : state) {
    game->boot->pump().Step();
    game->window->Present(game->boot->engine());
  }
  Count(state, *game);
}
BENCHMARK(BM_FieldFrameStepAndDraw)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  shared.reset();
  return 0;
}
