// The conversion picker refreshed for a Legend sword over an item table of 2,000 generated weapons
// of every sub type and grade besides the sample's: each other sub type's group filled from the
// whole table, cut to the grades the sword's conversion row prices, counted, and its list sorted
// and locked (not held, or held at a level the sword's does not exceed). Made from the sample
// template. Target: within 2 ms, Release.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/resources/content_types.h"
#include "app/scenes/game_scene_manager.h"
#include "model/items/inventory_data.h"
#include "model/items/item_data.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "net/login_data.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/scene_node.h"
#include "platform/template_asset.h"
#include "sample_tables.h"
#include "ui/windows/inventory/equip_item_convert_select_window.h"
#include "ui/windows/inventory/equip_item_list.h"

namespace {

using json = nlohmann::ordered_json;

constexpr int kWeapons = 2000;
constexpr int32_t kFirstNo = 3000000;
constexpr int32_t kSource = 30521;
const char* kSubTypes[] = {"Sword", "Axe", "Dagger", "Mace", "Polearm", "Scythe",
                           "Bow",   "Crossbow", "Handgun", "Gun", "Staff", "Wand"};
const char* kGrades[] = {"Normal", "Superior", "Magic", "Rare", "Unique", "Legend", "Legend2"};

std::string SampleCsv(std::string_view address) {
  std::ifstream in(std::filesystem::path(__FILE__).parent_path().parent_path() / "content" / "tables" /
                       (std::string(address) + ".csv"),
                   std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  std::string csv = text.str();
  if (!csv.empty() && csv.back() != '\n') csv += '\n';
  return csv;
}

// The sample rows, then the generated weapons: sub types in turn, grades in runs of twelve.
std::string GeneratedCsv(std::string_view address) {
  if (address != "ItemTable" && address != "WeaponItemTable") return {};
  std::ostringstream csv;
  csv << SampleCsv(address);
  for (int i = 0; i < kWeapons; ++i) {
    const int32_t no = kFirstNo + i;
    if (address == "ItemTable")
      csv << no << ",Weapon," << kSubTypes[i % 12] << ",w" << i << ",item_name_30521,sword_21,icon_sword_21,0,0\n";
    else
      csv << no << "," << kGrades[(i / 12) % 7] << "," << 1 + (i / 84) % 4 << ",true,,Melee,sfx_sword\n";
  }
  return csv.str();
}

struct Picker {
  Picker() : engine(std::make_unique<platform::ManualClock>()) {
    bench_support::LoadSampleTables(GeneratedCsv);
    RegisterContentTypes();
    Game::Network::Server::LoginData login;
    from_json(json::parse(bench_support::SamplePlayerDocument()), login);
    UserData& user = *GameSceneManager::Instance()->userData;
    user.LoadFrom(login);
    HeroData* hero = user.CurrentHero();
    if (hero == nullptr) return;
    source = hero->inventory.AddItem(kSource, 1);
    source->level = 30;
    // Every third weapon held, at levels on both sides of the sword's.
    for (int i = 0; i < kWeapons; i += 3) hero->inventory.AddItem(kFirstNo + i, 1)->level = i % 60;
    std::string error;
    prefab = platform::ReadTemplateFile(
        std::string(RPG_BUILT_CONTENT) + "/templates/prefab/window/battle/equip_convert_select_popup.json", error);
    if (prefab == nullptr) return;
    window = engine.Instantiate(*prefab)->GetComponent<EquipItemConvertSelectWindow>();
  }

  platform::Engine engine;
  std::unique_ptr<platform::SceneNode> prefab;
  Item::ItemData* source = nullptr;
  EquipItemConvertSelectWindow* window = nullptr;
};

void BM_ConvertPickerRefresh(benchmark::State& state) {
  Picker picker;
  if (picker.window == nullptr || picker.source == nullptr) {
    state.SkipWithError("the picker's template or the player did not load");
    return;
  }
  // Warm: the lists grow their cells once.
  picker.window->Refresh(picker.source);
  for (auto _ : state) {
    picker.window->Refresh(picker.source);
    benchmark::DoNotOptimize(picker.window->Groups().data());
  }
  size_t groups = 0, entries = 0;
  for (const auto& group : picker.window->Groups()) {
    if (group.subType == SubType::None || group.listItemData.empty()) continue;
    ++groups;
    entries += group.listItemData.size();
  }
  state.counters["groups"] = static_cast<double>(groups);
  state.counters["entries"] = static_cast<double>(entries);
}
BENCHMARK(BM_ConvertPickerRefresh)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
