// One hit through the damage order with every step taking part (rolls, the current-HP share, the
// level gap, defence, block, reduction, the max-HP share, the MP barrier, knockback, absorption and
// reflection), and a hero's target search among 60 registered monsters.
#include <benchmark/benchmark.h>

#include <deque>
#include <memory>
#include <string>

#include "resources/resource_manager.h"
#include "battle/characters/character.h"
#include "battle/characters/character_look.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/hero.h"
#include "battle/combat/ai_controller.h"
#include "battle/combat/character_action_controller.h"
#include "battle/world/field_map_info.h"
#include "battle/world/battle_assets.h"
#include "battle/world/game_config.h"
#include "battle/world/monster_data.h"
#include "battle/world/relation_manager.h"
#include "battle/world/world.h"
#include "model/buffs/buff_stat.h"
#include "model/stats/character_runtime_stat.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/random.h"
#include "platform/scene_node.h"

namespace {

// Registers no actions, so the characters below can be built with a controller without any
// animation work.
class NoActions : public CharacterActionController {
 public:
  void InitializeActions() override {}
  void ResetAttackAnimation(int) override {}
};

// Supplies the overrides the benchmark's characters need on top of either base; kType decides what
// Type() reports, so one template yields both the monster and the hero.
template <class Base, CharacterType kType>
class BenchCharacter : public Base {
 public:
  CharacterType Type() const override { return kType; }
  std::unique_ptr<AIController> CreateAIController() override { return std::make_unique<EmptyAIController>(this); }
  std::string GetBaseWeaponFxName(bool, EquipSlot) override { return {}; }
};
using BenchMonster = BenchCharacter<Character, CharacterType::Monster>;
using BenchHero = BenchCharacter<Hero, CharacterType::Hero>;

// A hero's data without equipment or skin: the look is null and every slot reports SubType::None.
class HeroRecord : public CharacterData {
 public:
  CharacterType Type() const override { return CharacterType::Hero; }
  const ICharacterSkinData* GetLookData() override { return nullptr; }
  SubType GetEquipItemSubType(int) const override { return SubType::None; }
};

// Answers every map request with its own row, whatever type and id are asked for, so a benchmark
// describes its map by filling row before it calls TryCurrentMap.
class FieldWorld : public World {
 public:
  FieldMapInfo row;

 protected:
  const MapInfo* SetCurrentMapData(MapType, int32_t) override { return &row; }
};

// Builds a character in a fixed order: the controller and modelRoot are in place before OnCreat
// runs, and the data is applied last, by Refresh. The data stays owned by the caller.
template <class T>
T* Make(platform::Engine& engine, const std::string& name, CharacterData* data) {
  platform::SceneNode* root = engine.CreateNode(name);
  root->AddComponent<NoActions>();
  auto* character = root->AddComponent<T>();
  character->modelRoot = root->CreateChild("model");
  character->OnCreat();
  character->OnPop();
  character->Refresh(data, false);
  return character;
}

// One iteration is one OnHitDamage on the same victim. Whatever a hit changes in the victim or the
// hero carries over to the next, so the stats are chosen large enough for a long run.
void BM_OnHitDamageEveryStep(benchmark::State& state) {
  platform::Engine engine(std::make_unique<platform::ManualClock>());
  // Must come before the party ids are read from MyHeroParty and MonsterParty below.
  RelationManager::Instance()->Initialize();
  // A fixed seed makes the rolls start from the same sequence in each run.
  platform::Random::InitState(7);

  // A field map, and bands that cut a level-500 hero's damage against a level-1000 monster.
  GameConfig config;
  config.levelDamageRate = {{0.5f, 0.3f, platform::Color::white()}, {0.7f, 0.6f, platform::Color::white()}};
  BattleAssets::SetGameConfig(&config);
  auto* world = engine.CreateNode("world")->AddComponent<FieldWorld>();
  world->row.type = MapType::Field;
  world->SetCurrentWorld();
  const MapInfo* map = nullptr;
  world->TryCurrentMap(MapType::Field, 1, map);

  HeroRecord heroData;
  heroData.RuntimeStat.Set(StatType::MaxHP, 1e12);
  // HP starts at a tenth of the maximum, which leaves 9e11 of room for the HP the hero absorbs
  // from its hits.
  heroData.RuntimeStat.Set(StatType::HP, 1e11);
  heroData.RuntimeStat.Set(StatType::MaxMP, 1e6);
  heroData.RuntimeStat.Set(StatType::MP, 1e6);
  heroData.partyId = RelationManager::Instance()->MyHeroParty->ID;
  MonsterData victimData;
  victimData.partyId = RelationManager::Instance()->MonsterParty->ID;
  victimData.level = 1000;
  CharacterRuntimeStat& stat = victimData.RuntimeStat;
  stat.Set(StatType::MaxHP, 1e12);
  stat.Set(StatType::HP, 1e12);
  // Tiny but not zero, so the avoid step has a chance to work with while nearly every hit still
  // goes through the later steps.
  stat.Set(StatType::Avoid, 1e-6);
  stat.Set(StatType::Block, 0.3);
  stat.Set(StatType::BlockRate, 0.5);
  stat.Set(StatType::PhysicalDefence, 50);
  stat.Set(StatType::SpellDefence, 50);
  stat.Set(StatType::ReduceDamage, 0.1);
  stat.Set(StatType::ReflectDamage, 0.1);
  stat.Set(StatType::ReflectDamageRate, 0.5);
  BuffStat barrier;
  barrier.AddStat(ItemOption::MPBarrier, 1e15f);

  auto* hero = Make<BenchHero>(engine, "hero", &heroData);
  auto* victim = Make<BenchMonster>(engine, "victim", &victimData);
  // The victim holds only the address, so barrier has to live as long as hits are dealt.
  victim->BuffStats = &barrier;
  CharacterManager* manager = CharacterManager::Instance();
  manager->Regist(1, hero);
  manager->Regist(2, victim);
  manager->OnUpdate(0.0f);

  ProjectileHitData payload;
  // The same id the hero is registered under above, which ties the hit to its attacker.
  payload.ownerID = 1;
  payload.ownerCharacterType = static_cast<int32_t>(CharacterType::Hero);
  payload.ownerLevel = 500;
  payload.bossDamageBonus = 1.0f;
  // A billionth of 1e12 HP is about 1,000, so each of the two HP shares stays in the same range as
  // the 5,000 and 3,000 of direct damage.
  payload.targetHpDamage = 1e-9f;
  payload.targetMaxHpDamage = 1e-9f;
  payload.knockbackPower = 10.0f;
  payload.absorbHpByDamage = 0.1f;
  payload.absorbMpResult = 0.01f;
  int64_t dealt = 0;
  for (auto _ : state) {
    // Each hit starts from a fresh copy, because OnHitDamage fills in the hit's result and the
    // next hit must not start from the values of the last.
    ProjectileHitData hit = payload;
    hit.physicalDamage.finalDamage = 5000;
    hit.spellDamage.finalDamage = 3000;
    bool isAvoid = false, invincibility = false;
    victim->OnHitDamage(hit, isAvoid, invincibility);
    // Damage taken by the MP barrier is added to the HP damage, so the average below covers both
    // parts of a hit.
    dealt += hit.result->damage + hit.result->mpBarrierDamage;
    benchmark::DoNotOptimize(hit);
  }
  state.counters["damage_per_hit"] = static_cast<double>(dealt) / static_cast<double>(state.iterations());
  // config is a local whose address was handed to BattleAssets, so the pointer is cleared before
  // the function returns.
  BattleAssets::SetGameConfig(nullptr);
}
BENCHMARK(BM_OnHitDamageEveryStep);

void BM_FindAttackTargetAmong60Monsters(benchmark::State& state) {
  platform::Engine engine(std::make_unique<platform::ManualClock>());
  RelationManager::Instance()->Initialize();
  HeroRecord heroData;
  heroData.RuntimeStat.Set(StatType::MaxHP, 100);
  heroData.RuntimeStat.Set(StatType::HP, 100);
  heroData.partyId = RelationManager::Instance()->MyHeroParty->ID;
  auto* hero = Make<BenchHero>(engine, "hero", &heroData);
  CharacterManager* manager = CharacterManager::Instance();
  manager->Regist(1, hero);
  // A deque keeps the addresses of its elements when it grows at the end, which matters because
  // each monster is given a pointer to its record.
  std::deque<MonsterData> monsters;
  // The remainders scatter the monsters without random numbers: x stays within 40 to 439 and y
  // within -100 to 99. For example, i = 1 gives (77, -47) and i = 10 gives (410, 30).
  for (int i = 0; i < 60; ++i) {
    MonsterData& data = monsters.emplace_back();
    data.partyId = RelationManager::Instance()->MonsterParty->ID;
    data.RuntimeStat.Set(StatType::MaxHP, 100);
    data.RuntimeStat.Set(StatType::HP, 100);
    // A ring of monsters around the hero, nearer and farther.
    data.position = {static_cast<float>(40 + (i * 37) % 400), static_cast<float>((i * 53) % 200) - 100.0f, 0.0f};
    // The hero has id 1, so the monsters take 2 to 61.
    manager->Regist(2 + i, Make<BenchMonster>(engine, "monster", &data));
  }
  manager->OnUpdate(0.0f);
  int found = 0;
  for (auto _ : state) {
    // Declared inside the loop so that each search starts from -1 and not from the previous
    // answer.
    int target = -1;
    Character* pick = manager->FindAttackTarget(hero, target, 300.0f);
    found += pick != nullptr;
    benchmark::DoNotOptimize(pick);
  }
  // The share of searches that returned a character: 1 when each one found a target, 0 when none
  // did.
  state.counters["found"] = static_cast<double>(found) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FindAttackTargetAmong60Monsters);

}  // namespace

BENCHMARK_MAIN();
