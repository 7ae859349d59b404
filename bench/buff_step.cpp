// One fixed step of the buffs of 100 battle characters with five running buffs each, and the
// hero's saved buff set written and read back.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "battle/characters/character.h"
#include "battle/characters/character_look.h"
#include "battle/combat/ai_controller.h"
#include "battle/combat/character_action_controller.h"
#include "bench/sample_tables.h"
#include "model/buffs/buff.h"
#include "model/buffs/buff_controller.h"
#include "model/buffs/buff_status.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/scene_node.h"

namespace {

// Item buffs 43, 44 and 45, the purify buff and the MP barrier of the sample content.
constexpr int kBuffs[] = {43, 44, 45, 40004, 40005};

class StillLook : public CharacterLook {
 public:
  void SetTintColor(platform::Color) override {}
  bool IsPlaying(MainType, CharacterActionType, int) override { return true; }
  float PlayAnimation(CharacterActionType, int) override { return 1.0f; }
  float PlayAnimation(MainType, CharacterActionType, int) override { return 1.0f; }
  float PlaySkillAnimation(SkillActionType, SubType) override { return 1.0f; }
  bool IsSkillPlaying(SkillActionType, SubType) override { return false; }
  void OnUpdate(float) override {}
  void UpdateAnimationSpeed(float) override {}
  void LoadSkins(CharacterData*) override {}
  void RelaseSkins() override {}
  const EventTable* GetCreateProjectileEventTable(MainType) override { return nullptr; }
  std::string GetLastPlayAnimationClipName(MainType) override { return {}; }
};

class NoActions : public CharacterActionController {
 public:
  void InitializeActions() override {}
  void ResetAttackAnimation(int) override {}
};

class BenchData : public CharacterData {
 public:
  BenchData() {
    RuntimeStat.Set(StatType::MaxHP, 100);
    RuntimeStat.Set(StatType::HP, 100);
    RuntimeStat.Set(StatType::MaxMP, 1000);
  }
  CharacterType Type() const override { return CharacterType::Npc; }
  const ICharacterSkinData* GetLookData() override { return nullptr; }
  SubType GetEquipItemSubType(int) const override { return SubType::None; }
};

class BenchCharacter : public Character {
 public:
  CharacterType Type() const override { return CharacterType::Monster; }
  std::unique_ptr<AIController> CreateAIController() override { return std::make_unique<EmptyAIController>(this); }
  std::string GetBaseWeaponFxName(bool, EquipSlot) override { return {}; }
};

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
    character->modelRoot->CreateChild("look")->AddComponent<StillLook>();
    character->OnCreat();
    datas.push_back(std::make_unique<BenchData>());
    character->Data = datas.back().get();
    for (int no : kBuffs) character->AddBuff(no, 1, -1, 0, 0);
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
    data.endTime = now + BuffController::GetTicksFromSeconds(seconds += 60);
    status.try_emplace(no, data);
  }
  BuffStatus loaded{5};
  for (auto _ : state) {
    const BuffStatus::ServerData written = status.ToServerData();
    loaded.CopyFrom(&written);
    benchmark::DoNotOptimize(loaded.size());
  }
  if (loaded.size() != 3) state.SkipWithError("the three item buffs did not come back");
}
BENCHMARK(BM_HeroBuffSetWrittenAndRead);

}  // namespace

BENCHMARK_MAIN();
