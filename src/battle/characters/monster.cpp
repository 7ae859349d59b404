/*
 * Answers a monster's combat questions from its data row and runs its summon and boss state.
 * Range, attack kind and projectile go through Info() and fall back to 0, false or an empty string
 * without a row. Refresh takes the boss flag and the summon link from the data, the damage bonus
 * and OnUpdate read them afterwards, and OnPush drops both before the base is pushed.
 */
#include "battle/characters/monster.h"

#include "battle/combat/monster_ai_controller.h"
#include "battle/world/monster_data.h"
#include "data/monster_info.h"

const MonsterInfo* Monster::Info() const {
  const MonsterData* data = GetData<MonsterData>();
  return data != nullptr ? data->Info() : nullptr;
}

float Monster::MinRange() const {
  const MonsterInfo* row = Info();
  return row != nullptr ? static_cast<float>(row->min_range) : 0.0f;
}

bool Monster::IsRangeAttack() const {
  const MonsterInfo* row = Info();
  return row != nullptr && row->IsRangeAttack();
}

std::string Monster::GetBaseWeaponFxName(bool, EquipSlot) {
  const MonsterInfo* row = Info();
  return row != nullptr ? row->projectile : std::string();
}

std::unique_ptr<AIController> Monster::CreateAIController() { return std::make_unique<MonsterAIController>(this); }

void Monster::LoadSkins() {
  if (look != nullptr) look->LoadSkins(Data);
}

double Monster::GetApplyBossDamageBonus(double damage, double bossDamageBonus) const {
  // A bonus of 1 returns the damage with its fraction intact, while a boss hit for 101 at 1.5 goes
  // from 151.5 to 151.
  if (!IsBoss || bossDamageBonus == 1.0) return damage;
  const float product = static_cast<float>(damage) * static_cast<float>(bossDamageBonus);
  return static_cast<double>(static_cast<int64_t>(product));
}

void Monster::Refresh(CharacterData* data, bool refreshRuntimeStat) {
  NPC::Refresh(data, refreshRuntimeStat);
  summonData = dynamic_cast<SummonMonsterData*>(data);
  // Has to follow NPC::Refresh, which sets AutoBattleType to None.
  SetAutoBattle(AIBattleType::AutoBattle);
  const MonsterData* monsterData = dynamic_cast<const MonsterData*>(data);
  IsBoss = monsterData != nullptr && monsterData->IsBoss();
}

void Monster::OnPush() {
  summonData = nullptr;
  IsBoss = false;
  NPC::OnPush();
}

bool Monster::OnUpdate(float deltaTime) {
  // When the base step returns true, the life time is not counted down.
  if (NPC::OnUpdate(deltaTime)) return true;
  if (summonData != nullptr) {
    summonData->lifeTime -= deltaTime;
    // A summon whose time is up goes without dying.
    if (summonData->lifeTime <= 0.0f) IsFinish = true;
  }
  return IsFinish;
}
