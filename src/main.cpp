// The executable: reads the flags, boots the game and runs it headless (the demo) or in a window.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <initializer_list>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/game_boot.h"
#include "app/game_services.h"
#include "app/launch_options.h"
#include "app/scenes/ui_test_scene_demo.h"
#include "resources/resource_manager.h"
#include "resources/sprite_atlas_resource_cache.h"
#include "sound/game_event_sfx_type.h"
#include "sound/sound_manager.h"
#include "app/scenes/game_scene_manager.h"
#include "battle/world/field_map_info.h"
#include "battle/world/field_map_table.h"
#include "battle/world/monster_data.h"
#include "data/monster_info.h"
#include "data/table_manager.h"
#include "demo/flows.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "net/auth_manager.h"
#include "net/cloud_save_manager.h"
#include "net/log_single_ton.h"
#include "net/login_data.h"
#include "net/network_manager.h"
#include "net/payload_keys.h"
#include "net/save_type.h"
#include "platform/enum_names.h"
#include "game_server/game_server.h"
#include "sntp_server/sntp_server.h"
#include "platform_server/platform_server.h"
#include "platform/asset_catalog.h"
#include "platform/audio/audio_source.h"
#include "platform/console.h"
#include "platform/engine.h"
#include "platform/frame_pump.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/random.h"
#include "platform/services/application.h"
#include "ui/framework/loading_window.h"
#include "ui/framework/ui_manager.h"

namespace {

using app::DataDir;
using app::FramesToRun;
using app::WaitForAnswer;

void ReportTables() {
  const TableSet& tables = TableManager::Instance()->GetTableSet();
  std::printf("tables=%zu rows=%zu check_key_failures=%zu\n", tables.TableCount(), tables.RowCount(),
              tables.FailedCheckKeyCount());
  // What the player would see of a failed load.
  if (const auto& notice = UIManager::noticePopup(); notice && notice->open)
    std::printf("notice: %s / %s\n", notice->title.c_str(), notice->desc.c_str());
}

// Stands in for the login until it is part of the game: the sample saved player of the content
// folder, read into a login record and loaded the way the login loads it.
bool LoadSamplePlayer(UserData& user) {
  const std::string path = platform::Assets::ContentFolder() + "/saves/sample_player.json";
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  Game::Network::Server::LoginData loginData;
  try {
    from_json(nlohmann::ordered_json::parse(text.str()), loginData);
  } catch (const std::exception& error) {
    std::printf("sample player %s not read: %s\n", path.c_str(), error.what());
    return false;
  }
  // The sample becomes this player's: it keeps the signed-in player's id, not the sample's.
  if (const HeroData* hero = user.CurrentHero(); hero != nullptr && !hero->userId.empty())
    loginData.info.userId = hero->userId;
  demo::StartBuffClock();
  user.LoadFrom(loginData);
  // The login worked the red dots out for the player it loaded; this one has its own.
  UI::UIManager::SetNewEvent(user.CurrentHero(), false);
  return true;
}

void ReportPlayer(const UserData& user) {
  const HeroData& hero = *user.CurrentHero();
  std::printf("player %s level %d exp %llu map %d record %s\n", hero.name.c_str(), hero.level,
              static_cast<unsigned long long>(hero.exp), hero.lastMap, hero.progress.ToServerData().c_str());
  const Wealth& purse = hero.wealth;
  std::printf("purse gold=%lld gem=%lld spent=%lld mileage=%lld dice=%lld pet_candy=%lld tickets=%s summon=%s metal=%s\n",
              static_cast<long long>(purse.gold), static_cast<long long>(purse.gemFree),
              static_cast<long long>(purse.consumedCash), static_cast<long long>(purse.mileage),
              static_cast<long long>(purse.dice), static_cast<long long>(purse.pet_candy),
              purse.GetTicketSaveFormString().c_str(), purse.GetSummonTicketSaveFormString().c_str(),
              purse.GetUpgradeMetal().c_str());
  std::printf("options %s\n", hero.optionInfo.ToServerData().c_str());
}

std::string StatLine(const CharacterRuntimeStat& stat, std::initializer_list<StatType> stats) {
  std::string line;
  for (const StatType code : stats) {
    char text[64];
    std::snprintf(text, sizeof text, "%s%s=%g", line.empty() ? "" : " ", platform::EnumToString(code).c_str(),
                  stat.Get(code));
    line += text;
  }
  return line;
}

// The hero's final stats after a refresh, then those of every monster of the first field map.
void ReportStats(HeroData& hero) {
  hero.RuntimeStat.Refresh(&hero, nullptr);
  const CharacterRuntimeStat& stat = hero.RuntimeStat;
  std::printf("hero stats: %s\n",
              StatLine(stat, {StatType::MaxHP, StatType::MaxMP, StatType::PhysicalDamage, StatType::SpellDamage,
                              StatType::PhysicalDefence, StatType::SpellDefence, StatType::AttackSpeedWeapon,
                              StatType::MoveSpeed, StatType::PhysicalCriticalRate})
                  .c_str());
  std::printf("hero combat=%lld viability=%lld main=%s rankStat=%s\n", static_cast<long long>(stat.Combat),
              static_cast<long long>(stat.Viability), platform::EnumToString(stat.MainDamageType).c_str(),
              stat.ToRankStat().c_str());

  TableManager* tables = TableManager::Instance();
  const FieldMapInfo* town = tables->Get<FieldMapInfo>(FieldMapTable::TownMapID);
  const FieldMapInfo* field = town != nullptr ? tables->Get<FieldMapInfo>(town->next_map) : nullptr;
  if (field == nullptr) return;
  std::vector<std::pair<const MonsterInfo*, bool>> monsters;
  for (const MonsterInfo* monster : field->SpawnMonsters()) monsters.emplace_back(monster, false);
  if (const MonsterInfo* boss = field->SpawnBoss()) monsters.emplace_back(boss, true);
  for (const auto& [info, boss] : monsters) {
    MonsterData monster;
    monster.Refresh(MapType::Field, info->no, {}, boss);
    monster.RuntimeStat.Refresh(&monster, nullptr);
    std::printf("map %d %s %d %s: %s combat=%lld\n", field->no, boss ? "boss" : "monster", info->no,
                monster.name.c_str(),
                StatLine(monster.RuntimeStat, {StatType::MaxHP, StatType::PhysicalDamage, StatType::PhysicalDefence,
                                               StatType::MoveSpeed})
                    .c_str(),
                static_cast<long long>(monster.RuntimeStat.Combat));
  }
}

// Once the login has reached the battle scene with the signed-in player: lists what the cloud
// save holds, writes the full saved document through the save road and reads it back, then posts
// one game log.
class CloudSaveDemo {
 public:
  CloudSaveDemo() = default;

  void Begin(UserData& user) {
    if (started_) return;
    started_ = true;
    user_ = &user;
    ListKeys();
  }

  bool started() const { return started_; }
  bool done() const { return done_; }
  const std::string& lines() const { return lines_; }

 private:
  void ListKeys() {
    CloudSaveManager::Instance()->GetKeysInCloud().OnCompleted([this](const auto& keys) {
      if (!keys.succeeded()) return Finish("the cloud keys were not listed");
      std::string line;
      for (const std::string& key : keys.result()) line += (line.empty() ? "" : " ") + key;
      Print("cloud keys before the save: %s\n", line.empty() ? "-" : line.c_str());
      Save();
    });
  }

  void Save() {
    NetworkManager* network = NetworkManager::Instance();
    network->setUserData(user_);
    network->InitializeCombatStat();
    network->RequestSaveDataCmd(true, false, [this](NetworkRequestResult result, const std::string& text) {
      if (result != NetworkRequestResult::Success) return Finish("cloud save failed: " + text);
      ReadBack();
    });
  }

  void ReadBack() {
    CloudSaveManager::Instance()->LoadAllAsync().OnCompleted([this](const auto& loaded) {
      if (!loaded.succeeded()) return Finish("the cloud save was not read back");
      const auto item = loaded.result().find(CloudSaveManager::kDataKey);
      if (item == loaded.result().end()) return Finish("the cloud save holds no document");
      const nlohmann::ordered_json document = nlohmann::ordered_json::parse(item->second.valueJson);
      std::string members;
      for (const auto& [key, value] : document.items()) members += (members.empty() ? "" : " ") + key;
      Print("cloud document: %zu members (%s), user sheet %zu values, %zu bytes\n", document.size(),
                  members.c_str(), document.contains("userSheet") ? document["userSheet"].size() : size_t{0},
                  item->second.valueJson.size());
      Game::Network::Server::LoginData readBack;
      CloudSaveManager::UpdateLoginData(readBack, loaded.result());
      Print("read back: %s\n", readBack.info.nickName.c_str());
      GameServerLogin();
    });
  }

  // One game log.
  void GameServerLogin() {
    Print("saves on the frame step: %s\n", NetworkManager::Instance()->IsGameServerLogin ? "yes" : "no");
    LogSingleTon* log = LogSingleTon::Instance();
    log->addRecordes(LogGoodsData("골드", 1250000, 500, 1250500), false);
    log->saveLogData("캐릭터", "");
    Finish("");
  }

  void Finish(const std::string& failure) {
    if (!failure.empty()) Print("cloud-save demo: %s\n", failure.c_str());
    done_ = true;
  }

  // The services answer on whichever frame their worker is done: the lines wait for the end of
  // the run, so a seeded run prints the same summary in the same order.
  template <class... Args>
  void Print(const char* format, Args... args) {
    const int size = std::snprintf(nullptr, 0, format, args...);
    if (size <= 0) return;
    std::string line(static_cast<size_t>(size), '\0');
    std::snprintf(line.data(), line.size() + 1, format, args...);
    lines_ += line;
  }

  UserData* user_ = nullptr;
  bool started_ = false;
  bool done_ = false;
  std::string lines_;
};

// What the game server received, by path, and the game logs it stored in this run (the ones
// before `earlier` came from earlier runs on the same data folder).
void ReportGameServer(const servers::GameServer& server, size_t earlier) {
  std::printf("game server received:\n%s", server.Summary().c_str());
  const auto logs = server.GameLogs();
  for (size_t i = earlier; i < logs.size(); ++i) {
    const auto& log = logs[i];
    std::printf("game log stored: %s %s\n", log.body.value("content", std::string()).c_str(),
                log.body.contains("record") ? log.body["record"].dump().c_str() : "[]");
  }
}

// The start-up atlases by their names, and how many sprites the cache holds.
std::string AtlasSummary() {
  if (!ResourceManager::HasInstance()) return "atlases: -\n";
  ResourceManager* resources = ResourceManager::Instance();
  using Atlas = ResourceManager::Address::Atlas;
  std::string line;
  for (const char* address : {Atlas::UI_COMMON, Atlas::UI_BATTLE, Atlas::HERO, Atlas::NPC, Atlas::MAP}) {
    const std::string name = resources->AtlasNameOf(address);
    line += (line.empty() ? "" : " ") + (name.empty() ? std::string("(") + address + " not loaded)" : name);
  }
  const size_t cached = resources->spriteCache() != nullptr ? resources->spriteCache()->Count() : 0;
  return "atlases: " + line + "; sprites cached: " + std::to_string(cached) + "\n";
}

// The clips the mixer started, in order.
std::string MixerSummary() {
  std::string line;
  for (const std::string& clip : platform::AudioMixer::StartedClips()) line += (line.empty() ? "" : " ") + clip;
  return "sounds started: " + (line.empty() ? std::string("-") : line) + "\n";
}

// The platform server: the one named on the command line, or a loopback one of this run's own with
// the sample coupons and mail (its clock at the seeded start, so a seeded run repeats). The game
// server's ping answers the sample events.
std::unique_ptr<servers::PlatformServer> StartPlatformServer(const app::LaunchOptions& options, servers::GameServer* gameServer) {
  const std::filesystem::path services = std::filesystem::path(platform::Assets::ContentFolder()) / "services";
  if (gameServer != nullptr) {
    std::ifstream in(services / "game_server.json");
    const nlohmann::ordered_json sample = nlohmann::ordered_json::parse(in, nullptr, false);
    if (!sample.is_discarded() && sample.contains("ping"))
      gameServer->SetPing(sample["ping"].get<Game::Network::Server::PingResponse>());
    // The sample rankings, Dragon tiers and rewards and player details; the player named "self" is
    // this device's player, answered once signed in.
    if (!sample.is_discarded()) gameServer->LoadSampleRankings(sample, NetworkManager::GetUUID());
    // The sample mail waits for this device's player.
    if (!sample.is_discarded()) gameServer->LoadSampleMail(sample, NetworkManager::GetUUID());
  }
  std::unique_ptr<servers::PlatformServer> server;
  if (options.platformServer.empty()) {
    std::error_code ec;
    const std::filesystem::path dataDir = DataDir(options);
    server = servers::PlatformServer::StartLoopback(std::filesystem::is_directory(dataDir, ec)
                                                        ? servers::PlatformServer::Options::InDataFolder(dataDir)
                                                        : servers::PlatformServer::Options{});
    if (server) server->LoadSampleFile(services / "platform_server.json");
    if (server && options.seedGiven) server->SetUtcTime(app::kSeededUtcStartSeconds);
  }
  return server;
}

// Follows the boot through the scene manager as a player would see it: the scene loads with their
// progress and the loading bar, the tables, each scene that becomes current, and the fixed steps
// run. When it plays (headless), the login play taps through the main scene's sign-in, and once the
// login has reached the battle scene the scripted play runs there; in a window only the player
// plays, and the report only prints.
class BootReport {
 public:
  BootReport(const app::LaunchOptions& options, CloudSaveDemo& demo, demo::LoginPlay& login, bool plays)
      : options_(options), demo_(demo), login_(login), plays_(plays) {
    // The scene loads' own progress lines and the character pools' report, on top of whatever the
    // log shows anyway.
    previousSink_ = platform::Log::SetSink([this](platform::LogLevel level, std::string_view text) {
      if (text.starts_with("Scene[") || text.starts_with("CharacterManager.Loading complete") ||
          text.starts_with("BattleScene loading"))
        std::printf("%.*s\n", static_cast<int>(text.size()), text.data());
      if (previousSink_) previousSink_(level, text);
    });
  }
  ~BootReport() { platform::Log::SetSink(std::move(previousSink_)); }
  BootReport(const BootReport&) = delete;
  BootReport& operator=(const BootReport&) = delete;

  void AfterFrame(int64_t frame) {
    if (!GameSceneManager::HasInstance()) return;
    GameSceneManager* manager = GameSceneManager::Instance();
    if (!speedApplied_) {
      manager->userData->gameOption->ApplyGameSpeed(static_cast<float>(options_.speed));
      speedApplied_ = true;
    }
    if (!tablesReported_ && manager->IsInitialized()) {
      ReportTables();
      tablesReported_ = true;
    }
    ReportLoadingBar();
    if (plays_) login_.Step();
    ClickButtons();
    GameScene* current = manager->CurrentScene();
    if (current != nullptr && current != lastScene_) {
      std::printf("scene %s is current at frame %lld\n", GameSceneManager::SceneName(current->Type()).c_str(),
                  static_cast<long long>(frame));
      current->AddOnUpdate([this](float) { ++steps_; });
      if (plays_ && current->Type() == GameScene::SceneType::Battle && !playRun_ && login_.LoginDone()) {
        playRun_ = true;
        UserData& user = *manager->userData;
        // The login took as many frames as its services took to answer: the play starts from the
        // seed again, so that a seeded run repeats whatever the login's frames drew.
        if (options_.seedGiven) platform::Random::InitState(options_.seed);
        // A new hero has nothing to play with yet: the scripted play starts from the sample saved
        // player, which the save road then keeps as this player's.
        if (login_.NewAccount() && LoadSamplePlayer(user))
          std::printf("play: a new hero; the scripted play starts from the sample saved player\n");
        ReportPlayer(user);
        demo_.Begin(user);
        demo::ReportInventory(*user.CurrentHero());
        ReportStats(*user.CurrentHero());
        demo::RunScriptedPlay(user);
        demo::RunUIHelpersPlay(user);
        StartSounds();
      }
    }
    lastScene_ = current;
  }

  // The field road, once everything else the play does has ended: from the seed again, for the
  // frames asked, through every death and rebirth. The frames the login, the demos and the shop
  // took follow their services' answers; the road's follow the seed alone. A paid rebirth waits on
  // its save: the scenes and the clock stand still meanwhile (the network and its answers go on),
  // so a seeded road repeats however late the save answers. Then the world stops where the road
  // ended, so that nothing it does afterwards reaches the game server while the last answers come.
  void PlayBattleRoad(platform::FramePump& pump, int64_t frames) {
    if (!playRun_ || !GameSceneManager::HasInstance()) return;
    if (options_.seedGiven) platform::Random::InitState(options_.seed);
    const platform::FramePump::Subscription road = pump.Observe([this](int64_t) { battle_.Step(); });
    const platform::FramePump::Subscription summons = pump.Observe([](int64_t) { demo::StepSummonPlay(); });
    for (int64_t i = 0; i < frames && !platform::Application::hasQuit(); ++i) {
      pump.Step();
      if (battle_.RebirthPending() && !WaitForRebirth(pump)) {
        std::printf("battle: the paid rebirth's save did not answer; the road ends there\n");
        break;
      }
    }
    if (GameSceneManager::HasInstance()) GameSceneManager::Instance()->Pause();
  }

  // Frames of no time, with the scenes paused, until the pending rebirth has come; false when its
  // save did not answer.
  bool WaitForRebirth(platform::FramePump& pump) {
    GameSceneManager* manager = GameSceneManager::HasInstance() ? GameSceneManager::Instance() : nullptr;
    if (manager == nullptr) return false;
    manager->Pause();
    WaitForAnswer(pump.engine(), [this] { return !battle_.RebirthPending(); }, [&] { pump.Step(0.0f); });
    manager->Resume();
    return !battle_.RebirthPending();
  }

  std::string BattleSummary() const { return playRun_ ? battle_.Summary() : std::string(); }

  void ReportLoadingBar() {
    if (!UI::UIManager::HasInstance()) return;
    UI::LoadingWindow* window = UI::UIManager::Instance()->GetActiveWidget<UI::LoadingWindow>();
    const int percent = window != nullptr && window->IsActive() ? window->Percent() : -1;
    if (percent != lastPercent_ && percent >= 0) std::printf("loading bar %d%%\n", percent);
    lastPercent_ = percent;
  }

  // As the world load does: the town's music and the common effects; then a button is clicked
  // through the sound-event channel.
  void StartSounds() {
    ResourceManager* resources = ResourceManager::Instance();
    resources->StartRoutine(SoundManager::Instance()->LoadNPlayBGM("town"));
    resources->StartRoutine(resources->LoadSFXSoundCommon());
    sfxChannel_.key = "sfx";
    sfxChannel_.OnEnable();
    SoundManager::Instance()->BindSFXChannel(&sfxChannel_);
  }
  void ClickButtons() {
    if (!playRun_ || clicked_ || !ResourceManager::Instance()->IsLoadedSound("sound/sfx/button_ok")) return;
    clicked_ = true;
    sfxChannel_.PlaySFXButton_ok();
    sfxChannel_.PlaySFXTabButton(true);
  }
  void UnbindSounds() {
    if (SoundManager::HasInstance()) SoundManager::Instance()->BindSFXChannel(nullptr);
  }

  bool tablesReported() const { return tablesReported_; }
  bool playRun() const { return playRun_; }
  bool clicked() const { return clicked_; }
  int64_t steps() const { return steps_; }

 private:
  const app::LaunchOptions& options_;
  CloudSaveDemo& demo_;
  demo::LoginPlay& login_;
  const bool plays_;
  platform::LogSink previousSink_;
  bool speedApplied_ = false;
  bool tablesReported_ = false;
  bool playRun_ = false;
  bool clicked_ = false;
  GameEventSFXType sfxChannel_;
  int lastPercent_ = -1;
  GameScene* lastScene_ = nullptr;
  int64_t steps_ = 0;
  demo::BattlePlay battle_;
};

}  // namespace

int main(int argc, char** argv) {
  // The demo's lines and the log's meet only at line ends, however the two streams are joined.
  platform::Console::KeepLinesWhole();
  std::vector<std::string> args(argv + 1, argv + argc);
  const std::string program = argc > 0 ? argv[0] : "rpg";
  app::ParseResult parsed = app::ParseLaunchOptions(args);
  if (!parsed.options) {
    if (parsed.helpAsked) {
      std::fputs(app::Usage(program).c_str(), stdout);
      return 0;
    }
    std::fprintf(stderr, "%s: %s\n%s", program.c_str(), parsed.error.c_str(), app::Usage(program).c_str());
    return 2;
  }
  const app::LaunchOptions& options = *parsed.options;
  // A key setting that holds no key text stops the run: it would otherwise speak to the servers
  // under no key, or under the public development one.
  if (const std::optional<std::string> refused = PayloadKeys::SettingError()) {
    std::fprintf(stderr, "%s: %s\n", program.c_str(), refused->c_str());
    return 2;
  }
  const auto wallStart = std::chrono::steady_clock::now();
  // Declared before the boot, so the client's services are gone before their peers.
  std::unique_ptr<servers::GameServer> gameServer;
  std::unique_ptr<servers::PlatformServer> platformServer;
  app::GameBoot boot(options);
  platform::Engine& engine = boot.engine();
  platform::FramePump& pump = boot.pump();
  if (options.window && !boot.OpenWindow()) return 1;
  if (options.uiTestScene) return app::RunUITestSceneDemo(engine, pump.StepFunction(), FramesToRun(options)) ? 0 : 1;
  // The game server: the one named on the command line, or a loopback one of this run's own.
  size_t earlierGameLogs = 0;
  if (options.gameServer.empty()) {
    // Its accounts and logs stay in the data folder from one run to the next; without a usable
    // folder they last for this run only.
    std::error_code ec;
    const std::filesystem::path dataDir = DataDir(options);
    gameServer = servers::GameServer::StartLoopback(std::filesystem::is_directory(dataDir, ec)
                                                        ? servers::GameServer::Options::InDataFolder(dataDir)
                                                        : servers::GameServer::Options{});
    if (gameServer) std::printf("game server at %s\n", gameServer->Address().c_str());
    if (gameServer) earlierGameLogs = gameServer->GameLogs().size();
  }
  platformServer = StartPlatformServer(options, gameServer.get());
  boot.UseServers(gameServer ? gameServer->Address() : options.gameServer,
                  gameServer ? gameServer->GatewayAddress() : options.gameServer + "/gateway",
                  platformServer ? platformServer->Address() : options.platformServer);
  demo::UseRoomServer(options.roomServer);
  boot.StartServices();
  CloudSaveDemo demo;
  demo::LoginPlay login;
  // A window's run is the player's: the launch play, the sign-in play and the scripted plays are
  // the headless demo's; in a window the boot report only prints.
  BootReport report(options, demo, login, boot.window() == nullptr);
  // The launch play (headless only) looks after the frames asked for; the boot report until the
  // answers are in.
  boot.LoadTitle();
  platform::FramePump::Subscription launchPlay;
  if (boot.window() == nullptr) launchPlay = pump.Observe([](int64_t) { demo::StepTitleLaunchPlay(); });
  const int64_t frames = FramesToRun(options);
  platform::FramePump::Subscription bootReport = pump.Observe([&](int64_t frame) { report.AfterFrame(frame); });
  for (int64_t i = 0; i < frames && !platform::Application::hasQuit(); ++i) pump.Step();
  launchPlay.Reset();
  // A window's run ends with its frames (or when closed).
  if (boot.window() != nullptr) {
    bootReport.Reset();
    return boot.EndWindowedRun();
  }
  // The run's own summary is that of the frames asked for.
  char summary[256];
  std::snprintf(summary, sizeof summary, "fixed_steps=%lld game_time=%.3fs\nframes=%lld simulated=%.3fs\n",
                static_cast<long long>(report.steps()), static_cast<double>(GameSceneManager::GameTime()),
                static_cast<long long>(engine.clock().frameCount()), engine.clock().timeAsDouble());
  // A short run may end before the services and the game server have answered (the login, then
  // the cloud-save demo), so frames go on (outside the summary) until they did.
  WaitForAnswer(
      engine,
      [&] {
        return !((!report.playRun() && !login.Finished()) || (report.playRun() && !report.clicked()) ||
                 (demo.started() && !demo.done()));
      },
      pump.StepFunction());
  bootReport.Reset();
  // The item buff's time left once the play has run, however late the login let it start; shown
  // with the run's other summaries.
  const std::string buffTime = report.playRun() && GameSceneManager::HasInstance()
                                   ? demo::BuffTimeReport(*GameSceneManager::Instance()->userData)
                                   : std::string();
  // Taken once the login's battle scene has played its sounds, however late it came.
  const std::string sounds = MixerSummary();
  const std::string atlases = AtlasSummary();
  // The bodies of the game logs the loopback server has stored, for the plays' prints.
  const auto storedLogs = [&] {
    nlohmann::ordered_json bodies = nlohmann::ordered_json::array();
    if (gameServer) for (const auto& log : gameServer->GameLogs()) bodies.push_back(log.body);
    return bodies;
  };
  // The shop and summon play saves and posts at every step: it runs once the cloud-save demo has
  // read its document back, so that what the demo shows does not depend on when its answers came.
  if (report.playRun() && GameSceneManager::HasInstance()) {
    demo::RunShopPlay(*GameSceneManager::Instance()->userData, pump.StepFunction(), storedLogs);
    const std::unique_ptr<servers::SntpServer> timeServer = servers::SntpServer::StartLoopback();
    demo::RunAdsTimePlay(*GameSceneManager::Instance()->userData, options.developerCommands,
                        {timeServer ? timeServer->port() : uint16_t{0},
                         [&](int64_t ms) { timeServer->SetTransmitTime(servers::SntpServer::FromUnixMilliseconds(ms)); }},
                        pump.StepFunction());
  }
  auto platformLines = std::make_shared<std::string>();
  if (report.playRun()) {
    const platform::RoutineHandle online = demo::RunPlatformPlay(platformLines);
    WaitForAnswer(engine, [&] { return !online.IsRunning(); }, pump.StepFunction());
  }
  if (report.playRun() && GameSceneManager::HasInstance())
    demo::RunRoomSyncPlay(*GameSceneManager::Instance()->userData->CurrentHero(), pump.StepFunction());
  if (report.playRun()) demo::RunSpendConfirmPlay(pump.StepFunction());
  if (report.playRun() && GameSceneManager::HasInstance())
    demo::RunInventoryPlay(*GameSceneManager::Instance()->userData, pump.StepFunction());
  report.PlayBattleRoad(pump, frames);
  if (report.playRun() && GameSceneManager::HasInstance()) demo::RunChatPlay(pump.StepFunction());
  if (report.playRun() && GameSceneManager::HasInstance()) demo::RunRoomsOnlinePlay(pump.StepFunction());
  if (report.playRun() && GameSceneManager::HasInstance()) {
    UserData& user = *GameSceneManager::Instance()->userData;
    demo::RunGoldCavePlay(user, pump.StepFunction(), storedLogs);
    demo::RunDragonDokkebePlay(user, pump.StepFunction(), storedLogs);
    demo::RunChaosCowPlay(user, pump.StepFunction(), storedLogs);
    demo::RunBagPlay(user, pump.StepFunction(), storedLogs);
    demo::RunConsumablesPlay(user, pump.StepFunction(), storedLogs);
    demo::RunSlotOptionPlay(user, pump.StepFunction(), storedLogs);
    demo::RunDecomposePlay(user, pump.StepFunction(), storedLogs);
    demo::RunLevelUpWindowPlay(user, pump.StepFunction(), storedLogs);
    demo::RunTransferWindowPlay(user, pump.StepFunction(), storedLogs);
    demo::RunSwitchWindowPlay(user, pump.StepFunction(), storedLogs);
    demo::RunConvertWindowPlay(user, pump.StepFunction(), storedLogs);
    demo::RunPromotionWindowPlay(user, pump.StepFunction(), storedLogs);
    demo::RunCostumePlay(user, pump.StepFunction(), storedLogs);
    demo::RunSkillWindowPlay(user, pump.StepFunction(), storedLogs);
    demo::RunStatusWindowPlay(user, pump.StepFunction(), storedLogs);
    demo::RunMissionWindowPlay(user, pump.StepFunction(), storedLogs);
    demo::RunStatStoneWindowPlay(user, pump.StepFunction(), storedLogs);
    demo::RunPetWindowPlay(user, pump.StepFunction(), storedLogs);
    demo::RunEventWindowPlay(user, pump.StepFunction(), storedLogs);
    demo::GameServerLink serverLink;
    if (gameServer) {
      serverLink.failNext = [&](int status) { gameServer->FailNext(status); };
      serverLink.countsByPath = [&] { return gameServer->CountsByPath(); };
      serverLink.rewardClaimed = [&](int32_t part) { return gameServer->RankRewardClaimed(NetworkManager::GetUUID(), part); };
    }
    demo::RunPostAndRankPlay(user, pump.StepFunction(), storedLogs, serverLink);
    demo::RunBookWindowPlay(user, pump.StepFunction(), storedLogs);
    demo::RunOlderShopPlay(user, pump.StepFunction());
    // Leaves for the title: keep it last.
    demo::RunOptionsWindowPlay(user, pump.StepFunction(), storedLogs);
  }
  // The game log posted last has its own answer to wait for.
  WaitForAnswer(
      engine,
      [] {
        return !NetworkManager::HasInstance() ||
               (!NetworkManager::Instance()->IsRequestInFlight() && NetworkManager::Instance()->QueuedRequestCount() == 0);
      },
      pump.StepFunction());
  std::fputs(login.Lines().c_str(), stdout);
  if (!report.playRun()) std::printf("the login had not reached the battle scene\n");
  std::fputs(demo.lines().c_str(), stdout);
  if (demo.started() && !demo.done()) std::printf("the cloud-save demo had not ended\n");
  if (gameServer) ReportGameServer(*gameServer, earlierGameLogs);
  std::fputs(platformLines->c_str(), stdout);
  if (platformServer) std::printf("platform server received:\n%s", platformServer->Summary().c_str());
  std::fputs(atlases.c_str(), stdout);
  std::fputs(sounds.c_str(), stdout);
  std::fputs(buffTime.c_str(), stdout);
  report.UnbindSounds();
  platform::Preferences::Save();
  std::fputs(report.BattleSummary().c_str(), stdout);
  if (!report.tablesReported()) std::printf("the boot had not ended after %lld frames\n", static_cast<long long>(frames));
  std::fputs(summary, stdout);
  // How long the machine took is the machine's, not the run's: apart from the summary.
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  std::fprintf(stderr, "wall=%.3fs\n", wall);
  return 0;
}
