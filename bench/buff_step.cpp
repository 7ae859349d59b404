// One fixed step of the buffs of 100 battle characters with five running buffs each, and the
// hero's saved buff set written and read back.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "battle/characters/character.h"
#include "battle/characters/character_look.h"
#include "battle/combat/ai_controller.h"
#include "battle/combat/character_action_controller.h"
#include "bench_characters.h"
#include "sample_tables.h"
#include "model/buffs/buff.h"
#include "model/buffs/buff_controller.h"
#include "model/buffs/buff_status.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/scene_node.h"

namespace {

using bench_support::BenchCharacter;
using bench_support::BenchData;
using bench_support::LoopLook;

// Item buffs 43, 44 and 45, the purify buff and the MP barrier of the sample content.
constexpr int kBuffs[] = {43, 44, 45, 40004, 40005};

// Both overrides are empty, so the character has its controller component while no action is
// registered here to add to the measured step.
class NoActions : public CharacterActionController {
 public:
  void InitializeActions() override {}
  void ResetAttackAnimation(int) override {}
};

// Only the controllers' OnUpdate is timed: one iteration advances 100 controllers with 500 running
// buffs, so divide the reported time by 100 for one character.
void BM_BuffStep100Characters(benchmark::State& state) {
  platform::Engine engine(std::make_unique<platform::ManualClock>());
  bench_support::LoadSampleTables();
  BuffController::IntializeTime(1'704'067'200);
  std::vector<std::unique_ptr<BenchData>> datas;
  std::vector<BuffController*> controllers;
  for (int i = 0; i < 100; ++i) {
    platform::SceneNode* root = engine.CreateNode("character");
    root->AddComponent<NoActions>();
    auto* character = root->AddComponent<BenchCharacter>();
    character->modelRoot = root->CreateChild("model");
    character->modelRoot->CreateChild("look")->AddComponent<LoopLook>();
    character->OnCreat();
    // Each record sits behind its own unique_ptr because the character keeps its raw address,
    // which must hold while the vector grows.
    datas.push_back(std::make_unique<BenchData>());
    datas.back()->RuntimeStat.Set(StatType::MaxMP, 1000);
    character->Data = datas.back().get();
    for (int no : kBuffs) character->AddBuff(no, 1, -1, 0, 0);
    // A buff that was not added would make the step cheaper and the result misleading, so this
    // stops the benchmark before timing starts.
    if (character->Buffs()->RunningBuffs().size() != std::size(kBuffs)) {
      state.SkipWithError("the five buffs are not all running");
      return;
    }
    controllers.push_back(character->Buffs());
  }
  for (auto _ : state)
    for (BuffController* controller : controllers) controller->OnUpdate(1.0f / 60.0f);
  if (controllers.front()->RunningBuffs().size() != std::size(kBuffs)) state.SkipWithError("buffs ended during the run");
}
BENCHMARK(BM_BuffStep100Characters)->Unit(benchmark::kMicrosecond);

// One iteration is a ToServerData and a CopyFrom into the same loaded set, so from the second
// iteration on the read goes into a set that was already used.
void BM_HeroBuffSetWrittenAndRead(benchmark::State& state) {
  platform::Engine engine(std::make_unique<platform::ManualClock>());
  bench_support::LoadSampleTables();
  BuffController::IntializeTime(1'704'067'200);
  const int64_t now = BuffController::GetNowTicks();
  BuffStatus status{5};
  int seconds = 600;
  for (int no : {43, 44, 45, 30001, 40005}) {
    BuffData data;
    data.no = no;
    data.level = 1;
    data.startTime = now;
    // The += inside the call gives each buff its own end: 660, 720, 780, 840 and 900 seconds after
    // now.
    data.endTime = now + BuffController::GetTicksFromSeconds(seconds += 60);
    status.try_emplace(no, data);
  }
  BuffStatus loaded{5};
  for (auto _ : state) {
    const BuffStatus::ServerData written = status.ToServerData();
    loaded.CopyFrom(&written);
    benchmark::DoNotOptimize(loaded.size());
  }
  // Five buffs go in and three must be left: 30001 and 40005 are expected to drop out on the round
  // trip.
  if (loaded.size() != 3) state.SkipWithError("the three item buffs did not come back");
}
BENCHMARK(BM_HeroBuffSetWrittenAndRead);

}  // namespace

BENCHMARK_MAIN();
