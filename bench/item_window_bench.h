#pragma once
// The start of the item-window benchmarks: the sample tables (a benchmark may append generated
// rows), the window manager on a root canvas, the resources of the built content (sprites, item
// display data) and an empty player of the scene manager, which is switched off so that it does not
// boot the game. Saves are answered at once, as the embedded cloud save would. Windows are made from
// their sample templates outside the window manager.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/resources/content_types.h"
#include "app/resources/resource_manager.h"
#include "app/scenes/game_scene_manager.h"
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

class ItemWindowBenchRunner : public platform::Component {};

struct ItemWindowBench {
  using json = nlohmann::ordered_json;
  static constexpr float kStep = 1.0f / 60.0f;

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
    NetworkManager::Instance()->cloudSave = [](json, NetworkManager::CloudSaveCompleted completed) {
      completed(std::nullopt);
    };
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
  UserData* user = nullptr;
  HeroData* hero = nullptr;
  bool ready = false;
};

}  // namespace bench_support
