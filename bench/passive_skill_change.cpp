// The skill window, made from the sample template, showing its passive tab over a tree of 150
// nodes: the sample's five and 145 generated passives (rows appended to the sample table, nodes
// instanced from the template's own node cells with none, one or two prerequisite lines), 90 of
// them learned.
//
// BM_PassiveSkillChange: one passive levelled up as its detail window does it, then its number
// raised on the window's passive-change channel, which hands it to the tab: the points label, the
// stat summary, every node that can still change redrawn, and the tab badges. The level-up itself
// is not measured. Target: within 100 us, Release.
#include <benchmark/benchmark.h>

#include <any>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "core/game_event.h"
#include "item_window_bench.h"
#include "model/player/hero_data.h"
#include "platform/scene_node.h"
#include "platform/ui/rect_transform.h"
#include "ui/windows/growth/passive_skill_content.h"
#include "ui/windows/growth/passive_skill_condition_line.h"
#include "ui/windows/growth/skill_window.h"
#include "ui/windows/growth/ui_passive_skill_icon_set.h"

namespace {

constexpr int kGenerated = 145;
constexpr int kNodes = 150;
constexpr int32_t kFirstNo = 1001;
constexpr int kLearned = 90;
// A learned generated passive of 100 levels, the one changed.
constexpr int32_t kChanged = kFirstNo + 30;
constexpr int32_t kChangedMax = 100;

// Generated node i has no prerequisite, one (i - 1) or two (i - 1 and i - 2), by turns.
int Prerequisites(int i) { return i < 2 ? i : i % 3; }

std::string WithPassives(std::string_view address) {
  if (address != "PassiveSkillTable") return {};
  static const char* const kGrades[] = {"Normal", "Superior", "Rare"};
  static const char* const kStats[] = {"MaxHP,10,2.5", "PhysicalDamage,5,1", "SpellDamage,5,1", "Avoid,0.01,0.005",
                                       "Strength,2,1", "MaxHPMul,0.02,0.01", "PhysicalDamageMul,0.05,0.05"};
  std::ostringstream rows;
  for (int i = 0; i < kGenerated; ++i) {
    const int32_t no = kFirstNo + i;
    const int prerequisites = Prerequisites(i);
    rows << no << ",passive_name_1," << kGrades[(i / 50) % 3] << ",passive_" << 1 + i % 4 << ","
         << (no == kChanged ? kChangedMax : 20) << ",True," << (prerequisites >= 1 ? no - 1 : 0) << ","
         << (prerequisites >= 2 ? no - 2 : 0) << ",1,1," << kStats[i % 7] << "," << kStats[(i + 3) % 7]
         << ",None,0,0\n";
  }
  return bench_support::SampleCsv(address) + rows.str();
}

struct PassiveTab : bench_support::ItemWindowBench {
  explicit PassiveTab(benchmark::State& state) : ItemWindowBench(state, WithPassives) {
    if (!ready) return;
    ready = false;
    platform::SceneNode* made = Make("prefab/window/skill_window.json");
    window = made != nullptr ? made->GetComponent<SkillWindow>() : nullptr;
    const platform::SceneNode* shape = templates.back().get();
    platform::SceneNode* content = made != nullptr ? made->Find("Pages/Passive/Tree/Content") : nullptr;
    // The template's node cells with none, one and two prerequisite lines.
    const platform::SceneNode* cells[] = {shape->Find("Pages/Passive/Tree/Content/Node6"),
                                          shape->Find("Pages/Passive/Tree/Content/Node2"),
                                          shape->Find("Pages/Passive/Tree/Content/Node4")};
    if (window == nullptr || content == nullptr || cells[0] == nullptr || cells[1] == nullptr || cells[2] == nullptr) {
      state.SkipWithError("the skill window template or its passive node cells did not load");
      return;
    }
    // Placed before the tab's first frame, as nodes of the template are.
    for (int i = 0; i < kGenerated; ++i) {
      const int32_t no = kFirstNo + i;
      const int prerequisites = Prerequisites(i);
      platform::SceneNode* cell = platform::Instantiate(*cells[prerequisites], content);
      cell->SetName("Gen" + std::to_string(no));
      auto* set = cell->GetComponent<UIPassiveSkillIconSet>();
      if (set == nullptr || set->prevLines.size() != static_cast<size_t>(prerequisites)) {
        state.SkipWithError("a node cell has not the expected lines");
        return;
      }
      set->skillNo = no;
      for (int k = 0; k < prerequisites; ++k) set->prevLines[static_cast<size_t>(k)]->prevSkillNo = no - 1 - k;
      if (auto* rect = cell->GetComponent<platform::RectTransform>())
        rect->SetAnchoredPosition({-700.0f + static_cast<float>(i % 10) * 150.0f, -150.0f - static_cast<float>(i / 10) * 150.0f});
    }
    hero->level = 400;
    for (int32_t no : {1, 2, 3}) hero->passiveSkill.Add(no, 3);
    for (int i = 0; i < kLearned; ++i) hero->passiveSkill.Add(kFirstNo + i, 1 + i % 5);
    window->OnCreate(scene);
    engine.RunFrame(kStep);
    window->Refresh(std::any(int32_t{1}));
    engine.RunFrame(kStep);
    tab = window->Pages().size() == 2 ? dynamic_cast<PassiveSkillContent*>(window->Pages()[1]) : nullptr;
    changed = hero->passiveSkill.Item(kChanged);
    ready = tab != nullptr && tab->IconTable().size() == static_cast<size_t>(kNodes) && changed != nullptr &&
            changed->GetMaxLevel() == kChangedMax && hero->GetRemainSkillPoint() > 0;
    if (!ready) state.SkipWithError("the passive tab does not show the 150 nodes with the changed skill learned");
    channel.key = window->passiveSkillChangeEventKey;
    channel.name = channel.key;
    channel.OnEnable();
  }
  SkillWindow* window = nullptr;
  PassiveSkillContent* tab = nullptr;
  PassiveSkillData* changed = nullptr;
  GameEvent<int> channel;
};

void BM_PassiveSkillChange(benchmark::State& state) {
  PassiveTab game(state);
  if (!game.ready) return;
  PassiveSkillInventory& passives = game.hero->passiveSkill;
  for (auto _ : state) {
    state.PauseTiming();
    if (game.changed->level >= kChangedMax) game.changed->level = 1;
    passives.LevelUp(kChanged, 1);
    state.ResumeTiming();
    game.channel.Raise(kChanged);
  }
  // The changed node shows the level it was given.
  const UIPassiveSkillIconSet* node = game.tab->IconTable().find(kChanged)->second;
  if (node->Data() == nullptr || node->Data()->id != kChanged || !game.tab->IsRefresh())
    state.SkipWithError("the change did not reach the changed node");
  state.counters["nodes"] = static_cast<double>(game.tab->IconTable().size());
}
BENCHMARK(BM_PassiveSkillChange)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
