#pragma once
// The start of the item-window benchmarks: the sample tables (a benchmark may append generated
// rows), the window manager on a root canvas, the resources of the built content (sprites, item
// display data) and an empty player of the scene manager, which is switched off so that it does not
// boot the game, and a scene object holding that player. Saves are answered at once, as the
// embedded cloud save would. Windows are made from their sample templates outside the window
// manager.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/resources/content_types.h"
#include "resources/resource_manager.h"
#include "app/scenes/game_scene_manager.h"
#include "app/scenes/plain_game_scene.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "net/network_manager.h"
#include "platform/asset_catalog.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/random.h"
#include "platform/scene_node.h"
#include "platform/template_asset.h"
#include "sample_tables.h"
#include "ui/framework/server_wait_window.h"
#include "ui/framework/ui_manager.h"

namespace bench_support {

// The sample CSV text of a table address.
inline std::string SampleCsv(std::string_view address) {
  const auto path = std::filesystem::path(__FILE__).parent_path().parent_path() / "content" / "tables" /
                    (std::string(address) + ".csv");
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  std::string csv = text.str();
  if (!csv.empty() && csv.back() != '\n') csv += '\n';
  return csv;
}

// The sample text of the item, weapon and weapon stat tables with `count` weapons appended from
// number `first` on: swords and bows by turns, every grade by turns, ranks 1 to 4, the sample's
// pictures; empty for any other table (the sample text is read).
inline std::string WithWeapons(std::string_view address, int32_t first, int count) {
  static const char* const kGrades[] = {"Normal", "Superior", "Magic", "Rare", "Unique", "Legend", "Legend2"};
  std::ostringstream rows;
  if (address == "ItemTable") {
    for (int i = 0; i < count; ++i) {
      const char* kind = i % 2 == 0 ? "sword" : "bow";
      const int picture = 1 + i % 28;
      const std::string art = std::string(kind) + (picture < 10 ? "_0" : "_") + std::to_string(picture);
      rows << first + i << ",Weapon," << (i % 2 == 0 ? "Sword" : "Bow") << "," << kind << "_bench" << i
           << ",item_name_bench," << art << ",icon_" << art << ",0,0\n";
    }
  } else if (address == "WeaponItemTable") {
    for (int i = 0; i < count; ++i)
      rows << first + i << "," << kGrades[i % 7] << "," << 1 + (i / 7) % 4 << ",true,"
           << (i % 2 == 0 ? ",Melee,sfx_sword\n" : "arrow,Ranged,sfx_bow\n");
  } else if (address == "WeaponItemStatTable") {
    for (int i = 0; i < count; ++i) {
      rows << first + i << ",1,PhysicalDamage," << 20 + i % 300 << ",PhysicalCritical,0.1";
      for (int k = 3; k <= 9; ++k) rows << ",None,0";
      rows << ",PhysicalDamage,2";
      for (int k = 2; k <= 5; ++k) rows << ",None,0";
      rows << "\n";
    }
  } else {
    return {};
  }
  return SampleCsv(address) + rows.str();
}

class ItemWindowBenchRunner : public platform::Component {};

struct ItemWindowBench {
  using json = nlohmann::ordered_json;
  static constexpr float kStep = 1.0f / 60.0f;
  // 2026-01-08 12:00 UTC: the sample player's day.
  static constexpr int64_t kSampleNoon = 1767873600;

  ItemWindowBench(benchmark::State& state, const CsvOverride& generated)
      : engine(std::make_unique<platform::ManualClock>()),
        previousPreferences(platform::Preferences::SetCurrent(std::make_unique<platform::MemoryPreferenceStore>())) {
    platform::Log::SetSink(nullptr);
    platform::Random::InitState(7);
    RegisterContentTypes();
    LoadSampleTables(generated);
    platform::Assets::SetContentFolder(RPG_BUILT_CONTENT);
    platform::Assets::HoldRequests(false);
    uiTemplate = platform::ReadTemplate(platform::AssetJson::parse(R"({
      "name": "UIRoot",
      "components": [{"type": "Canvas"}, {"type": "UIManager", "widgetRoots": [
        {"name": "Floating", "type": 0, "root": "Floating"}, {"name": "BottomMain", "type": 1, "root": "BottomMain"},
        {"name": "BottomButtons", "type": 2, "root": "BottomButtons"}, {"name": "TopWIndow", "type": 3, "root": "TopWIndow"},
        {"name": "TopWidget", "type": 4, "root": "TopWidget"}, {"name": "Main", "type": 5, "root": "Main"},
        {"name": "System", "type": 6, "root": "System"}]}],
      "children": [{"name": "Floating"}, {"name": "BottomMain"}, {"name": "BottomButtons"}, {"name": "TopWIndow"},
                   {"name": "TopWidget"}, {"name": "Main"}, {"name": "System"}]
    })"));
    ui = platform::Instantiate(*uiTemplate, nullptr)->GetComponent<UI::UIManager>();
    // The wait spinner of saves and box uses, which the game's boot registers as built in.
    std::string error;
    if (auto spinner = platform::ReadTemplateFile(
            std::string(RPG_BUILT_CONTENT) + "/templates/builtin/prefab/window/system/server_wait.json", error))
      ResourceManager::AddBuiltInPrefab(UI::ServerWaitWindow::RES_ADDRESS, std::move(spinner));
    GameSceneManager::Instance()->SetEnabled(false);
    ResourceManager* resources = ResourceManager::Instance();
    auto* runner = engine.CreateNode("runner")->AddComponent<ItemWindowBenchRunner>();
    const platform::RoutineHandle resourcesLoad = runner->StartRoutine(resources->Load(nullptr));
    for (int i = 0; i < 120 && resourcesLoad.IsRunning(); ++i) engine.RunFrame(kStep);
    const platform::RoutineHandle uiLoad = ui->StartRoutine(ui->Load());
    for (int i = 0; i < 120 && uiLoad.IsRunning(); ++i) engine.RunFrame(kStep);
    if (resourcesLoad.IsRunning() || uiLoad.IsRunning()) {
      state.SkipWithError("the resources or the window manager did not load");
      return;
    }
    user = GameSceneManager::Instance()->userData.get();
    user->Reset();
    hero = user->CurrentHero();
    NetworkManager* net = NetworkManager::Instance();
    net->cloudSave = [](json, NetworkManager::CloudSaveCompleted completed) { completed(std::nullopt); };
    // Game logs are made and sent as the game does, to a local port where nothing listens.
    net->gameApiUrl = "http://127.0.0.1:9";
    net->UpdateServerTime(kSampleNoon);
    // A scene object holding the player, for the windows that read it from their scene.
    scene = engine.CreateNode("Scene")->AddComponent<PlainGameScene>();
    scene->userData = user;
    ready = hero != nullptr;
  }
  ~ItemWindowBench() { platform::Preferences::SetCurrent(std::move(previousPreferences)); }

  // An instance of a built template, switched on; none when it does not read.
  platform::SceneNode* Make(const std::string& file) {
    std::string error;
    templates.push_back(platform::ReadTemplateFile(std::string(RPG_BUILT_CONTENT) + "/templates/" + file, error));
    return templates.back() != nullptr ? platform::Instantiate(*templates.back(), nullptr) : nullptr;
  }

  platform::Engine engine;
  std::unique_ptr<platform::PreferenceStore> previousPreferences;
  std::unique_ptr<platform::SceneNode> uiTemplate;
  std::vector<std::unique_ptr<platform::SceneNode>> templates;
  UI::UIManager* ui = nullptr;
  GameScene* scene = nullptr;
  UserData* user = nullptr;
  HeroData* hero = nullptr;
  bool ready = false;
};

}  // namespace bench_support
