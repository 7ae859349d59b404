// The skill window, made from the sample template, showing its active tab over a tree of 54
// icons: the sample's skills and 39 generated ones (rows appended to the sample table, in the
// three classes, chained by prerequisite, grades rising down each column), 26 of them learned.
//
// BM_ActiveStatePass: a gold change raised on the window's wealth channel, which the window hands to the
// active tab: every icon's learnable and can-level-up state recomputed, no mark touched since no
// state changed. BM_ActiveStatePassFlip: the same with the gold switched between none and plenty
// before each pass (unmeasured), so the learned icons' level-up marks and the learnable marks are
// redrawn each time. Target: within 50 us, Release.
#include <benchmark/benchmark.h>

#include <any>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_event.h"
#include "core/game_event_channels.h"
#include "item_window_bench.h"
#include "model/player/hero_data.h"
#include "platform/scene_node.h"
#include "ui/windows/growth/active_skill_content.h"
#include "ui/windows/growth/skill_window.h"
#include "ui/windows/growth/ui_active_skill_icon.h"

namespace {

constexpr int kGenerated = 39;
constexpr int kIcons = 54;
constexpr int32_t kFirstNo = 1101;
constexpr int kLearnedGenerated = 22;
constexpr int64_t kPlenty = 1000000000;

// The sample row 101's columns with the number, grade, class and prerequisite replaced.
std::string WithActives(std::string_view address) {
  if (address != "ActiveSkillTable") return {};
  const std::string sample = bench_support::SampleCsv(address);
  const size_t start = sample.find("\n101,");
  if (start == std::string::npos) return {};
  std::vector<std::string> columns;
  std::istringstream line(sample.substr(start + 1, sample.find('\n', start + 1) - start - 1));
  for (std::string column; std::getline(line, column, ',');) columns.push_back(column);
  if (columns.size() < 27) return {};
  static const char* const kGrades[] = {"Normal", "Superior", "Rare"};
  std::ostringstream rows;
  for (int i = 0; i < kGenerated; ++i) {
    const int32_t no = kFirstNo + i;
    const int classNo = 1 + i % 3;
    columns[0] = std::to_string(no);
    columns[1] = kGrades[(i / 3) * 3 / ((kGenerated + 2) / 3)];
    columns[9] = std::to_string(classNo);
    // Each after the one before it in its column.
    columns[26] = std::to_string(i >= 3 ? no - 3 : 0);
    for (size_t k = 0; k < columns.size(); ++k) rows << (k == 0 ? "" : ",") << columns[k];
    rows << "\n";
  }
  return sample + rows.str();
}

struct ActiveTab : bench_support::ItemWindowBench {
  explicit ActiveTab(benchmark::State& state) : ItemWindowBench(state, WithActives) {
    if (!ready) return;
    ready = false;
    platform::SceneNode* made = Make("prefab/window/skill_window.json");
    window = made != nullptr ? made->GetComponent<SkillWindow>() : nullptr;
    if (window == nullptr) {
      state.SkipWithError("the skill window template did not load");
      return;
    }
    // Points to spare, so that gold alone decides the learns and level-ups.
    hero->level = 200;
    hero->wealth.Set(GoodsType::Gold, kPlenty);
    for (int32_t no : {101, 102, 201, 301}) hero->activeSkill.Add(no, 3);
    for (int i = 0; i < kLearnedGenerated; ++i) hero->activeSkill.Add(kFirstNo + i, 1 + i % 9);
    window->OnCreate(scene);
    engine.RunFrame(kStep);
    window->Refresh(std::any(int32_t{0}));
    engine.RunFrame(kStep);
    tab = !window->Pages().empty() ? dynamic_cast<ActiveSkillContent*>(window->Pages()[0]) : nullptr;
    size_t icons = 0;
    if (tab != nullptr)
      for (const auto& [classNo, column] : tab->Icons()) icons += column.size();
    ready = icons == static_cast<size_t>(kIcons) && hero->activeSkill.Count() == 4 + kLearnedGenerated &&
            hero->GetRemainSkillPoint() >= 10;
    channel.key = window->wealthChangeEventKey;
    channel.name = channel.key;
    channel.OnEnable();
    if (!ready)
      state.SkipWithError(("the active tab shows " + std::to_string(icons) + " icons and " +
                           std::to_string(hero->activeSkill.Count()) + " learned skills (54 and 26 with points to spare are needed)").c_str());
  }
  // A gold change on the window's wealth channel, as the wallet raises it.
  void RaiseGold(int64_t delta, int64_t after) { channel.Raise(WealthChangeData{GoodsType::Gold, delta, after}); }
  // How many times the tab's icons redrew their marks.
  int MarkRedraws() const {
    int redraws = 0;
    for (const auto& [classNo, column] : tab->Icons())
      for (const UISkillListIcon* icon : column) redraws += icon->ObjectRefreshCount();
    return redraws;
  }
  SkillWindow* window = nullptr;
  ActiveSkillContent* tab = nullptr;
  GameEvent<WealthChangeData> channel;
};

void BM_ActiveStatePass(benchmark::State& state) {
  ActiveTab game(state);
  if (!game.ready) return;
  const int before = game.MarkRedraws();
  for (auto _ : state) game.RaiseGold(0, kPlenty);
  if (game.MarkRedraws() != before) state.SkipWithError("a pass with no state change redrew marks");
}
BENCHMARK(BM_ActiveStatePass)->Unit(benchmark::kMicrosecond);

void BM_ActiveStatePassFlip(benchmark::State& state) {
  ActiveTab game(state);
  if (!game.ready) return;
  const int before = game.MarkRedraws();
  int64_t gold = kPlenty;
  for (auto _ : state) {
    state.PauseTiming();
    const int64_t next = gold == 0 ? kPlenty : 0;
    game.hero->wealth.Set(GoodsType::Gold, next);
    state.ResumeTiming();
    game.RaiseGold(next - gold, next);
    gold = next;
  }
  const double redraws = static_cast<double>(game.MarkRedraws() - before) / static_cast<double>(state.iterations());
  if (redraws < 1.0) state.SkipWithError("the gold switch redrew no marks");
  state.counters["redraws_per_pass"] = redraws;
}
BENCHMARK(BM_ActiveStatePassFlip)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
