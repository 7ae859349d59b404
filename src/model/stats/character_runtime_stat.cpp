/*
 * Computes the final stats of a character. Refresh chooses a base step by character type, then
 * runs the common steps: buffs, slot bonuses, caps, floors, full HP and MP, and the two power
 * numbers. Option values are first collected in add for flat amounts and mul for fractions, while
 * slot holds a second set of multipliers applied after the buffs. Alters and creatures start from
 * a refresh of their master inside this same object. What the caps cut off stays in overStats for
 * later queries.
 */
#include "model/stats/character_runtime_stat.h"

#include <cmath>
#include <vector>

#include "battle/characters/alter_data.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/creature_data.h"
#include "battle/characters/pet_runtime_data.h"
#include "battle/world/monster_data.h"
#include "core/composite_format.h"
#include "core/invariant_number.h"
#include "core/log_util.h"
#include "core/math_helper.h"
#include "data/constant_data.h"
#include "data/monster_info.h"
#include "data/table_manager.h"
#include "model/buffs/buff_stat.h"
#include "model/items/inventory_data.h"
#include "model/items/item_data.h"
#include "model/items/item_option_extension.h"
#include "model/skills/creature_info.h"
#include "model/player/hero_data.h"
#include "model/stats/max_stat_info.h"
#include "model/stats/stat_extension.h"
#include "model/stats/stat_type_mask.h"
#include "platform/enum_names.h"

namespace {

// A single-precision constant widened, as the formulas take it.
constexpr double S(float value) { return static_cast<double>(value); }

// (stat as float) ^ exponent × 0.001, in single precision, widened.
double SinglePowerTerm(double stat, float exponent) {
  // The result is narrowed to float before the 0.001 is applied, so computing it all in double
  // would change the last digits. A stat of 100 with exponent 0.66 gives about 20.89, then about
  // 0.0209.
  const float power = static_cast<float>(std::pow(static_cast<double>(static_cast<float>(stat)), S(exponent)));
  return S(power * 0.001f);
}

constexpr StatType kBasicStatsInOrder[] = {StatType::Strength, StatType::Constitution, StatType::Wisdom,
                                           StatType::Dexterity, StatType::Will, StatType::Luck};

}  // namespace

CharacterRuntimeStat::CharacterRuntimeStat() = default;
CharacterRuntimeStat::~CharacterRuntimeStat() = default;

// The hero and monster steps call this first, so each refresh sums from nothing instead of on top
// of the last one. The move direction and the stones are not touched here.
void CharacterRuntimeStat::Reset() {
  RuntimeStatValue::Reset();
  add.Reset();
  mul.Reset();
  slot.clear();
  overStats.clear();
}

// The order matters: slot bonuses multiply the buffed values, caps come after both, and the pools
// and power numbers read the capped results. For an alter or creature this runs twice, first
// nested for the master and then for the character itself.
void CharacterRuntimeStat::Refresh(CharacterData* data, const BuffStat* buffStat) {
  // Scales the attack speed cap. Types whose base step does not write it keep 1, so their cap is
  // the constant itself.
  double weaponItemSpeed = 1;
  double subWeaponItemSpeed = 1;
  const CharacterType type = data != nullptr ? data->Type() : CharacterType::None;
  switch (type) {
    case CharacterType::Monster:
      RefreshBaseStatForMonster(dynamic_cast<const MonsterData*>(data), buffStat, weaponItemSpeed,
                                subWeaponItemSpeed);
      break;
    case CharacterType::Hero:
      RefreshBaseStatForHero(dynamic_cast<HeroData*>(data), buffStat, weaponItemSpeed, subWeaponItemSpeed);
      break;
    case CharacterType::Pet:
      RefreshBaseStatForPet(dynamic_cast<const ZELRA::PetRuntimeData*>(data));
      break;
    case CharacterType::Alter:
      // A missing master stops the whole refresh: running the common steps again on the kept
      // values would add the buffs' sums once more and refill the pools.
      if (!RefreshBaseStatForAlter(dynamic_cast<const ZELRA::AlterData*>(data), buffStat, weaponItemSpeed,
                                   subWeaponItemSpeed))
        return;
      break;
    case CharacterType::Creature:
      if (!RefreshBaseStatForCreature(dynamic_cast<const CreatureData*>(data), buffStat)) return;
      break;
    case CharacterType::Npc:
      Set(StatType::MaxHP, 100);
      break;
    default:
      LogUtil::LogError(core::Format("정의 되지 않은 타입입니다. {0}", platform::EnumToString(type)));
      Set(StatType::MaxHP, 100);
      break;
  }
  ApplyBuffStatForExpendStat(buffStat);
  ApplySlotStatsForExpendStat();
  const double speedMax = S(ConstantDataTable::AttackSpeedMaxValue());
  // A weapon with base speed 1.5 and a constant of 2 would cap attack speed at 3.
  CheckMaxStat(weaponItemSpeed * speedMax, subWeaponItemSpeed * speedMax);
  CheckMinStat();
  // Each completed refresh fills HP and MP, so a caller that wants to keep the current amounts
  // must save them before and set them again after.
  Set(StatType::HP, Get(StatType::MaxHP));
  Set(StatType::MP, Get(StatType::MaxMP));
  // The single range is the longer of the two hands.
  const double right = Get(StatType::RangeRight);
  const double left = Get(StatType::RangeLeft);
  Set(StatType::Range, right > left ? right : left);
  ComputeCombatPower();
  ComputeViability();
  // On a tie the spell side wins, because the comparison is strict. GetDamage relies on this
  // choice.
  MainDamageType =
      Get(StatType::SpellDamage) < Get(StatType::PhysicalDamage) ? StatType::PhysicalDamage : StatType::SpellDamage;
}

// Works in three stages: collect the options of all sources in add, mul and slot, finish the six
// basic stats, then derive the other stats from them. The item speeds go back to Refresh for the
// caps.
void CharacterRuntimeStat::RefreshBaseStatForHero(HeroData* data, const BuffStat* buffStat,
                                                  double& weaponItemSpeed, double& subWeaponItemSpeed) {
  Reset();
  SetMoveDirection(platform::Vector2::zero());
  weaponItemSpeed = subWeaponItemSpeed = 1;
  if (data != nullptr) {
    InventoryData& inventory = data->inventory;
    // Must run before the loop below, which reads the sums it refreshes.
    inventory.RefreshCharmStats();
    for (const auto& [option, value] : inventory.CharmStat()) Add(option, S(value));

    static std::vector<Item::ItemData*> equipItems;
    data->GetEquipItems(equipItems);
    for (const Item::ItemData* item : equipItems)
      for (const auto& [option, info] : item->EquipOption()) Add(option, S(info.currValue));

    // The base speed only scales the cap; it is not added to the attack speed. With an empty
    // weapon slot the factor stays 1.
    if (const Item::ItemData* weapon = data->GetEquipItem(static_cast<int>(EquipSlot::Weapon)))
      weaponItemSpeed = S(weapon->GetBaseSpeed());
    if (const Item::ItemData* subWeapon = data->GetEquipItem(static_cast<int>(EquipSlot::SubWeapon)))
      subWeaponItemSpeed = S(subWeapon->GetBaseSpeed());

    if (data->IsEquipedPet())
      if (const ZELRA::PetRuntimeData* pet = data->petInfo.GetEquipedPetData())
        for (const auto& [option, value] : pet->buffStats) Add(option, S(value));
    // Unlike the buffs above, these values count whether or not a pet is equipped.
    for (const auto& [option, value] : data->petInfo.GetListOptionInfoForAddHeroStat()) Add(option, S(value));
    for (const auto& passive : data->passiveSkill.List())
      for (const auto& [option, value] : passive->Options()) Add(option, S(value.value));
    for (const auto& [option, value] : data->upGoldInfo.GetApplyItemOptions()) Add(option, S(value));
    data->titleInfo.ForEachEffect([this](ItemOption option, float value) { Add(option, S(value)); });
    for (const auto& [option, value] : data->monKillInfo.GetHaveEffects()) Add(option, value);
    // Slot bonuses are kept apart from mul because they compound instead of adding up: 100 with
    // 0.1 in mul and 0.1 in slot becomes 110, then 121, not 120.
    data->slotOptionInfo.GetApplyPresetData(slot);

    data->GetApplyStoneOptions(stones);
    for (const auto& [option, value] : stones) Add(option, value);
  }
  // Moves the flat sums into the stats themselves, ahead of the multipliers.
  Add(add);
  // Without a hero the steps below still run, on a default CharacterStat.
  const CharacterStat noStat;
  const CharacterStat& own = data != nullptr ? data->stat : noStat;
  // The six must be complete before the reads below: the formulas take them with their
  // multipliers, buffs and slot bonuses included.
  for (const StatType stat : kBasicStatsInOrder) RefreshBasicStat(stat, own, buffStat);

  const double Str = Get(StatType::Strength);
  const double Con = Get(StatType::Constitution);
  const double Wis = Get(StatType::Wisdom);
  const double Dex = Get(StatType::Dexterity);
  const double Will = Get(StatType::Will);
  const double Luck = Get(StatType::Luck);
  // The base amount joins the flat sums before multiplying, so percentage options also raise the
  // part that comes from basic stats.
  auto row = [this](StatType stat, double bonus) {
    Set(stat, Get(stat) + bonus);
    ApplyMultiply(stat);
  };
  auto multiplyOnly = [this](StatType stat) { ApplyMultiply(stat); };

  row(StatType::RecoveryHP, (Con + Con) + 20);
  row(StatType::RecoveryMP, Will * S(0.4f) + 3);
  // Constitution 50 and 200 flat HP make 200 + 450 + 100 = 750, and a multiplier of 0.2 lifts that
  // to 900.
  row(StatType::MaxHP, Con * 9 + 100);
  row(StatType::MaxMP, 200);
  multiplyOnly(StatType::AbsorbHP);
  multiplyOnly(StatType::AbsorbMP);
  row(StatType::AbsorbHPVolume, S(0.01f));
  multiplyOnly(StatType::AbsorbHPVolumeByDamage);
  row(StatType::AbsorbMPVolume, S(0.01f));
  row(StatType::PhysicalDefence, Con * S(3.13f) + 3);
  row(StatType::PhysicalDamage, Str * S(5.26f) + 10);
  // Dexterity 100 alone gives about 0.0209, a chance of roughly 2 %.
  row(StatType::PhysicalCriticalRate, SinglePowerTerm(Dex, 0.66f));
  // A factor on damage that starts at 1: Strength 500 gives about 1.05.
  row(StatType::PhysicalCritical, Str * S(0.0001f) + 1);
  row(StatType::SpellDefence, Will * S(3.13f) + 3);
  row(StatType::SpellDamage, Wis * S(5.26f) + 10);
  row(StatType::SpellCritical, Wis * S(0.0001f) + 1);
  row(StatType::SpellCriticalRate, SinglePowerTerm(Dex, 0.66f));
  row(StatType::Avoid, SinglePowerTerm(Luck, 0.58f));
  multiplyOnly(StatType::Block);
  multiplyOnly(StatType::BlockRate);
  multiplyOnly(StatType::Knockback);
  row(StatType::KnockbackRate, SinglePowerTerm(Str, 0.56f));
  row(StatType::Penetration, SinglePowerTerm(Wis, 0.65f));
  row(StatType::RangeRight, S(BASE_RANGE));
  row(StatType::RangeLeft, S(BASE_RANGE));
  multiplyOnly(StatType::ReduceCooltime);
  row(StatType::MoveSpeed, 200);
  row(StatType::AttackSpeedWeapon, S(BASE_ATTACK_SPEED));
  row(StatType::AttackSpeedSubWeapon, S(BASE_ATTACK_SPEED));
  row(StatType::ReflectDamage, 5);
  row(StatType::ReflectDamageRate, SinglePowerTerm(Will, 0.58f));
  multiplyOnly(StatType::DropRate);
  row(StatType::ExpBonus, 1);
  row(StatType::GoldBonus, 1);
  // This 0.0001 is a plain double, unlike the widened 0.0001f of the critical rows, so the two
  // differ in their last digits.
  row(StatType::BoxDropRate, Luck * 0.0001);
  row(StatType::EgemDropRate, Luck * 0.0001);
  row(StatType::BossDamage, 1);
  multiplyOnly(StatType::ReduceDamage);
  // Runs after the option sums, so anything an option added to this stat is dropped.
  Set(StatType::MPBarrier, 0);
}

// The row's stats are the base. No options are collected, so mul and slot stay empty, and the
// basic stats change only by the monster's own points and its buffs.
void CharacterRuntimeStat::RefreshBaseStatForMonster(const MonsterData* data, const BuffStat* buffStat,
                                                     double& weaponItemSpeed, double& subWeaponItemSpeed) {
  Reset();
  SetMoveDirection(platform::Vector2::zero());
  weaponItemSpeed = subWeaponItemSpeed = 1;
  if (data != nullptr) {
    if (const MonsterInfo* info = data->Info()) Add(info->Stat());
    // Has to come before the speed is read as the cap factor: a zero factor would give a cap of
    // zero and undo any speed a buff adds.
    if (Get(StatType::AttackSpeedWeapon) == 0) {
      LogUtil::LogWarning(core::Format("monster attack speed is zero. set value 0.1. monster no : {0}", data->no));
      Set(StatType::AttackSpeedWeapon, S(0.1f));
    }
  }
  // A monster's cap follows its own speed: at 0.8 it may rise to 0.8 times the constant.
  weaponItemSpeed = Get(StatType::AttackSpeedWeapon);
  subWeaponItemSpeed = Get(StatType::AttackSpeedSubWeapon);
  if (data != nullptr)
    for (const StatType stat : kBasicStatsInOrder) RefreshBasicStat(stat, data->stat, buffStat);
}

// A pet has fixed stats apart from its move speed; 60 stands only when there is no pet data.
void CharacterRuntimeStat::RefreshBaseStatForPet(const ZELRA::PetRuntimeData* data) {
  Set(StatType::MaxHP, 100);
  Set(StatType::HP, 100);
  Set(StatType::MoveSpeed, 60);
  if (data != nullptr) Set(StatType::MoveSpeed, S(data->MoveSpeed));
}

// Fills this object with the master's finished stats and hands back the master's data for the
// caller to refine. On null nothing has been changed, and the callers pass that on as false so
// that Refresh stops.
const CharacterData* CharacterRuntimeStat::RefreshFromMaster(int32_t masterId) {
  const Character* master = CharacterManager::HasInstance() ? CharacterManager::Instance()->Get(masterId) : nullptr;
  if (master == nullptr || master->Data == nullptr) {
    LogUtil::LogError("not found master data");
    return nullptr;
  }
  // Passing no buffs keeps the master's buffs out of the copy.
  Refresh(master->Data, nullptr);
  // The master's bonuses are already in the values. Left in place, a multiplier of 0.2 would act
  // again on the basic stats and give 1.44 instead of 1.2. The overStats are emptied so that they
  // describe only this character's own caps.
  add.Reset();
  mul.Reset();
  slot.clear();
  overStats.clear();
  return master->Data;
}

// Scales the master's stats by one rate, then adds the alter's own points.
bool CharacterRuntimeStat::RefreshBaseStatForAlter(const ZELRA::AlterData* data, const BuffStat* buffStat,
                                                   double& weaponItemSpeed, double& subWeaponItemSpeed) {
  const CharacterData* masterData = data != nullptr ? RefreshFromMaster(data->MasterID) : RefreshFromMaster(-1);
  if (masterData == nullptr) return false;

  const float rate = data->StatRate;
  const std::vector<StatType>& codes = GetSettingStatTypes();
  for (size_t i = 0; i < codes.size(); ++i) {
    const StatType code = codes[i];
    // Reach is not scaled: at rate 0.5 a master's 1000 damage becomes 500, but the range stays the
    // same.
    if (code == StatType::Range || code == StatType::RangeLeft || code == StatType::RangeRight) continue;
    Set(code, Get(code) * S(rate));
  }
  // The cap factor shrinks with the rate, as the speed did: rate 0.5 and base speed 1.2 give 0.6.
  // A master that is not a hero leaves the factors at 1.
  if (const auto* hero = dynamic_cast<const HeroData*>(masterData)) {
    if (const Item::ItemData* weapon = hero->GetEquipItem(static_cast<int>(EquipSlot::Weapon)))
      weaponItemSpeed = S(rate * weapon->GetBaseSpeed());
    if (const Item::ItemData* subWeapon = hero->GetEquipItem(static_cast<int>(EquipSlot::SubWeapon)))
      subWeaponItemSpeed = S(rate * subWeapon->GetBaseSpeed());
  }
  // Comes after the scaling, so the alter's own points and buffs count in full. Derived stats are
  // not computed again, so extra Strength here does not raise PhysicalDamage.
  for (const StatType stat : kBasicStatsInOrder) RefreshBasicStat(stat, data->stat, buffStat);
  return true;
}

// Unlike an alter, a creature has a separate rate for each stat, and its item speed factors stay
// at 1.
bool CharacterRuntimeStat::RefreshBaseStatForCreature(const CreatureData* data, const BuffStat* buffStat) {
  const CharacterData* masterData = data != nullptr ? RefreshFromMaster(data->MasterID) : RefreshFromMaster(-1);
  if (masterData == nullptr) return false;

  const std::vector<StatType>& codes = GetSettingStatTypes();
  for (size_t i = 0; i < codes.size(); ++i) Set(codes[i], Get(codes[i]) * S(data->GetStatRate(codes[i])));
  // The row's range and move speed are absolute and must be set after the loop, or the rates would
  // scale them. Without a row the scaled values of the master remain.
  if (const CreatureInfo* row = data->Info()) {
    Set(StatType::RangeRight, S(row->range));
    Set(StatType::RangeLeft, S(row->range));
    Set(StatType::Range, S(row->range));
    Set(StatType::MoveSpeed, S(row->moveSpeed));
  }
  for (const StatType stat : kBasicStatsInOrder) RefreshBasicStat(stat, data->stat, buffStat);
  return true;
}

// Combines in a fixed order: flat sums plus own points, mul, buffs, rounding, slot. With 10 from
// options, 40 own points and 0.1 in mul the stat is 55 before buffs.
void CharacterRuntimeStat::RefreshBasicStat(StatType stat, const CharacterStat& characterStat, const BuffStat* buff) {
  if (!StatTypeMask::IsBasic(stat) || stat == StatType::None) return;
  Set(stat, Get(stat) + characterStat.Get(stat));
  const double bonus = mul.Get(stat);
  if (bonus != 0) Set(stat, Get(stat) * (bonus + 1));
  // Buffs without sums would give (value + 0) x (0 + 1): the same whole number.
  if (buff != nullptr && !buff->applySumTable.empty()) buff->ApplyBasicStat(*this, stat);
  // Rounded before the slot bonus, which therefore multiplies a whole number.
  Set(stat, static_cast<double>(MathHelper::RoundToLong(Get(stat))));
  if (slot.empty()) return;
  if (const auto it = slot.find(stat); it != slot.end()) ApplyMultiply(stat, it->second);
}

// Range and AttackSpeed stand for both hands. They are split here because the later formulas and
// caps work on each hand separately: 5 on Range becomes 5 on RangeRight and 5 on RangeLeft.
void CharacterRuntimeStat::AddToTable(RuntimeStatValue& table, StatType stat, double value) {
  switch (stat) {
    case StatType::Range:
      table.AddValue(StatType::RangeRight, value);
      table.AddValue(StatType::RangeLeft, value);
      return;
    case StatType::AttackSpeed:
      table.AddValue(StatType::AttackSpeedWeapon, value);
      table.AddValue(StatType::AttackSpeedSubWeapon, value);
      return;
    default:
      table.AddValue(stat, value);
      return;
  }
}

// Sorts one option into add or mul, as GetApplyStat reports through isMultiply. The stats change
// only when the tables are applied later.
void CharacterRuntimeStat::Add(ItemOption option, double value) {
  const int32_t code = static_cast<int32_t>(option);
  // Codes from UseOption to RandomItem, both included, are left out before the lookup, so they do
  // not log the error below.
  if (code >= static_cast<int32_t>(ItemOption::UseOption) && code <= static_cast<int32_t>(ItemOption::RandomItem))
    return;
  bool isMultiply = false;
  const StatType stat = ItemOptionExtension::GetApplyStat(option, isMultiply);
  if (stat == StatType::None) {
    LogUtil::LogError(core::Format("적절한 StatType을 찾을 수 없습니다. [{0}]", platform::EnumToString(option)));
    return;
  }
  // Splash is a known stat that is not summed here, so it is skipped without an error.
  if (stat == StatType::Splash) return;
  AddToTable(isMultiply ? mul : add, stat, value);
}

// The bonus is a fraction: 0.15 on 101 gives 116.15, stored as 116 for an integer stat. A bonus of
// 0 leaves the value as it is, unrounded.
void CharacterRuntimeStat::ApplyMultiply(StatType stat, double bonus) {
  if (bonus == 0) return;
  double factor = bonus + 1;
  // Reductions beyond 100 % stop at zero: a bonus of -1.3 would otherwise turn the stat negative.
  if (factor < 0) factor = 0;
  double value = factor * Get(stat);
  if (StatExtension::IsIntegerType(stat)) value = static_cast<double>(MathHelper::RoundToLong(value));
  Set(stat, value);
}

void CharacterRuntimeStat::ApplyBuffStatForExpendStat(const BuffStat* buffStat) {
  if (buffStat != nullptr) buffStat->ApplyExpendStat(*this);
}

// The mask keeps the basic stats out, since RefreshBasicStat has already applied their slot bonus.
void CharacterRuntimeStat::ApplySlotStatsForExpendStat() {
  for (const auto& [code, value] : slot)
    if (StatTypeMask::IsExpende(code) && value != 0) ApplyMultiply(code, value);
}

// Rounds the integer stats, cuts them to the table's caps, then applies the speed caps. What is
// cut goes to overStats, where IsMaxStat finds it.
void CharacterRuntimeStat::CheckMaxStat(double weaponItemSpeedMax, double subWeaponItemSpeedMax) {
  // Looked up once: a refresh runs on every stat change of every character.
  const Table<MaxStatInfo>* caps = TableManager::Instance()->GetTableByDataType<MaxStatInfo>();
  const std::vector<StatType>& codes = GetSettingStatTypes();
  for (size_t i = 0; i < codes.size(); ++i) {
    const StatType code = codes[i];
    double value = Get(code);
    if (StatExtension::IsIntegerType(code)) {
      value = static_cast<double>(MathHelper::RoundToLong(value));
      Set(code, value);
    }
    const MaxStatInfo* cap = caps != nullptr ? caps->TryGetValue(static_cast<int32_t>(code)) : nullptr;
    // Reaching the cap exactly counts too: the entry is then 0, and its presence alone marks the
    // stat as maxed. With a cap of 1000, a value of 1200 is stored as 1000 with 200 over.
    if (cap != nullptr && value >= cap->maxValue) {
      overStats[code] = value - cap->maxValue;
      Set(code, cap->maxValue);
    }
  }
  // Runs after the table's caps, on values they may already have cut, so the lower of the two
  // limits holds.
  const std::pair<StatType, double> speedCaps[] = {{StatType::AttackSpeedWeapon, weaponItemSpeedMax},
                                                   {StatType::AttackSpeedSubWeapon, subWeaponItemSpeedMax}};
  for (const auto& [code, speedMax] : speedCaps) {
    if (!IsSet(code)) continue;
    const double value = Get(code);
    // Strict, unlike the table check: a speed exactly at this limit is not recorded here.
    if (speedMax < value) {
      overStats[code] = value - speedMax;
      Set(code, speedMax);
    }
  }
}

// Strong reductions can push these speeds below zero. The IsSet test keeps a stat that was not set
// from becoming a stored 0.
void CharacterRuntimeStat::CheckMinStat() {
  for (const StatType code : {StatType::AttackSpeedWeapon, StatType::AttackSpeedSubWeapon, StatType::MoveSpeed})
    if (IsSet(code) && Get(code) < 0) Set(code, 0);
}

void CharacterRuntimeStat::CopyTo(CharacterRuntimeStat& target) const {
  // Copying onto itself would clear the maps before they are read.
  if (&target == this) return;
  RuntimeStatValue::CopyTo(target);
  target.moveDirection = moveDirection;
  add.CopyTo(target.add);
  mul.CopyTo(target.mul);
  target.slot.clear();
  for (const auto& [code, value] : slot) target.slot[code] = value;
  target.stones.clear();
  for (const auto& [option, value] : stones) target.stones[option] = value;
  target.overStats.clear();
  for (const auto& [code, value] : overStats) target.overStats[code] = value;
  target.Combat = Combat;
  target.Viability = Viability;
}

// Uses the capped stats, so points above a cap add nothing to the power.
void CharacterRuntimeStat::ComputeCombatPower() {
  const double PD = Get(StatType::PhysicalDamage);
  const double SD = Get(StatType::SpellDamage);
  const double PC = Get(StatType::PhysicalCritical);
  const double SC = Get(StatType::SpellCritical);
  const double PCR = Get(StatType::PhysicalCriticalRate);
  const double SCR = Get(StatType::SpellCriticalRate);
  const double PDef = Get(StatType::PhysicalDefence);
  const double SDef = Get(StatType::SpellDefence);
  // The critical terms are multiplied together: damages summing to 600, both rates 0.1 and both
  // criticals 2 give 600 x 0.02 = 12. Regrouping these products or sums can shift the last digits
  // and so the floored result.
  const double attack = (PD + SD) * ((((PCR * PC) * SCR) * SC) * 0.5);
  const double health = Get(StatType::MaxHP) * S(0.2f);
  const double guard =
      ((PDef + SDef) * S(0.8f)) * ((Get(StatType::Avoid) + Get(StatType::Block)) + Get(StatType::AttackSpeedWeapon));
  Combat = MathHelper::FloorToLong((attack + health) + guard);
}

void CharacterRuntimeStat::ComputeViability() {
  // Only the weaker defence counts. With defences of 200 and 300 and 1000 MaxHP the result is (120
  // + 1000) x 0.15 = 168.
  const double guard = Min(Get(StatType::PhysicalDefence), Get(StatType::SpellDefence));
  Viability = MathHelper::FloorToLong((guard * S(0.6f) + Get(StatType::MaxHP)) * S(0.15f));
}

// Both damage records are filled, but only the main type can be critical; the other gets a rate of
// 0. Needs a finished Refresh, which sets MainDamageType.
void CharacterRuntimeStat::GetDamage(ProjectileHitData::Damage& physicalDamage,
                                     ProjectileHitData::Damage& spellDamage) const {
  const double PD = Get(StatType::PhysicalDamage);
  const double SD = Get(StatType::SpellDamage);
  if (MainDamageType == StatType::PhysicalDamage) {
    physicalDamage = GetDamageData(PD, Get(StatType::PhysicalCritical), Get(StatType::PhysicalCriticalRate));
    spellDamage = GetDamageData(SD, 0, 0);
  } else {
    physicalDamage = GetDamageData(PD, 0, 0);
    spellDamage = GetDamageData(SD, Get(StatType::SpellCritical), Get(StatType::SpellCriticalRate));
  }
}

ProjectileHitData::Damage CharacterRuntimeStat::GetDamageData(double damage, double criticalDamage,
                                                              double criticalRate) {
  ProjectileHitData::Damage record;
  // The hit is not decided here: the final damage and the critical flag only get their starting
  // values.
  record.finalDamage = 0;
  record.damageBase = MathHelper::FloorToLong(damage);
  record.criticalDamageRate = criticalDamage;
  // The rate becomes whole ten-thousandths, rounded down: 0.12345 turns into 1234.
  record.criticalRate = MathHelper::FloorToInt(criticalRate * 10000.0);
  record.isCritical = false;
  return record;
}

// Gives back the whole points really gained, which can be less than asked: from 95.5 of 100, a
// recovery of 10 stops at 100 and reports 5.
int64_t CharacterRuntimeStat::Recovery(StatType valueType, StatType maxType, int64_t recoveryAmount) {
  const double maxValue = Get(maxType);
  double value = Get(valueType);
  if (recoveryAmount < 1 || value >= maxValue) return 0;
  // A character at 0 HP recovers nothing, not even MP.
  if (Get(StatType::HP) <= 0) return 0;
  const int64_t before = MathHelper::FloorToLong(value);
  value += static_cast<double>(recoveryAmount);
  if (MathHelper::FloorToLong(maxValue) < MathHelper::FloorToLong(value)) value = maxValue;
  Set(valueType, value);
  return MathHelper::FloorToLong(value) - before;
}

// Unlike Recovery it does not check the current HP, so it also refills a character at 0.
void CharacterRuntimeStat::RecoveryAll() {
  Set(StatType::HP, Get(StatType::MaxHP));
  Set(StatType::MP, Get(StatType::MaxMP));
}

// Writes six values separated by commas and without names, so a reader can tell them apart only by
// position; the order must stay as it is.
std::string CharacterRuntimeStat::ToRankStat() const {
  std::string text;
  bool first = true;
  for (const StatType code : {StatType::MaxHP, StatType::MoveSpeed, StatType::PhysicalDamage,
                              StatType::PhysicalDefence, StatType::SpellDamage, StatType::SpellDefence}) {
    if (!first) text += ',';
    first = false;
    core::AppendShortestDouble(text, Get(code));
  }
  return text;
}

// A result of true with overValue 0 means the stat sits exactly at its cap.
bool CharacterRuntimeStat::IsMaxStat(StatType stat, double& overValue) const {
  const auto it = overStats.find(stat);
  overValue = it != overStats.end() ? it->second : 0;
  return it != overStats.end();
}

// An entry of 0 counts as no bonus, in line with ApplyMultiply, which ignores it.
bool CharacterRuntimeStat::HasSlotBonus(StatType stat) const {
  const auto it = slot.find(stat);
  return it != slot.end() && it->second != 0;
}
