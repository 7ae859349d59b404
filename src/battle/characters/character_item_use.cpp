// How a usable item takes effect on a character: the test whether it may be used now, with its
// toasts, and the effects of its options. The item layer consumes the item afterwards.
#include <cstdint>

#include "battle/characters/character.h"
#include "battle/characters/hero.h"
#include "battle/combat/cooltime_manager.h"
#include "data/character_exp_table.h"
#include "data/table_manager.h"
#include "model/items/item_data.h"
#include "model/items/item_option_data_cache.h"
#include "model/player/hero_character_stats.h"
#include "model/player/hero_data.h"
#include "model/stats/character_runtime_stat.h"
#include "net/network_manager.h"
#include "core/toast_channel.h"

namespace {

// An inclusive range over the enum's numbers: an option whose number falls between Novice and
// BossPass counts as a buff too, so the order of the enumerators matters.
bool IsTimedBuff(ItemOption option) {
  const int number = static_cast<int>(option);
  return number >= static_cast<int>(ItemOption::Novice) && number <= static_cast<int>(ItemOption::BossPass);
}

// The highest level of the experience table; none without the table.
const CharacterExpTable* ExpTable() {
  return TableManager::HasInstance() ? TableManager::Instance()->GetTable<CharacterExpTable>() : nullptr;
}

}  // namespace

// Every option must pass, and the first refusal ends the loop, so a single call shows at most one
// toast. An item without options passes once the count and type tests do.
bool Character::UseableUseItem(const Item::ItemData* item, bool showAlert, int useCount) {
  if (item == nullptr || IsFinish || item->count < useCount || item->Type() != ItemType::Usable) return false;
  for (const auto& [option, info] : item->EquipOption())
    if (!UeableUseItemOption(option, info.currValue, item->no, showAlert, useCount)) return false;
  return true;
}

bool Character::UeableUseItemOption(ItemOption option, float optionValue, int itemNo, bool showAlert, int useCount) {
  // Recovery is allowed for one item at a time and only below the maximum: HP 499 of 500 passes,
  // 500 of 500 refuses with the toast. A useCount other than 1 or missing data refuses silently.
  const auto belowMaximum = [this, showAlert, useCount](StatType value, StatType maximum, const char* fullToast) {
    if (useCount != 1 || Data == nullptr) return false;
    if (Data->RuntimeStat.Get(value) < Data->RuntimeStat.Get(maximum)) return true;
    if (showAlert) ToastChannel::Pop(fullToast);
    return false;
  };
  switch (option) {
    case ItemOption::Cooltime:
      // The item is usable once its lock time lies strictly before now. Without a cooldown manager
      // nothing is locked.
      return !CooltimeManager::HasInstance() ||
             CooltimeManager::Instance()->GetItemLockTime(this, itemNo) < CooltimeManager::Now();
    case ItemOption::HPUp:
    case ItemOption::HPUpRate:
      return belowMaximum(StatType::HP, StatType::MaxHP, "slot_hp_full");
    case ItemOption::MPUp:
    case ItemOption::MPUpRate:
      return belowMaximum(StatType::MP, StatType::MaxMP, "slot_mp_full");
    case ItemOption::SelectItem:
    case ItemOption::RewardItem:
      return useCount < 2;
    case ItemOption::Novice:
    case ItemOption::Speed:
    case ItemOption::Exp:
    case ItemOption::Power:
    case ItemOption::Linua:
      return true;
    case ItemOption::BossPass:
      // This refusal stops such an item at ApplyItemUseEffect's first check, although
      // IsTimedBuff's range includes the option.
      return false;
    case ItemOption::LevelUp: {
      const CharacterExpTable* table = ExpTable();
      if (Data == nullptr || table == nullptr || table->IsMaxLevel(Data->level)) return false;
      // Computed in 64 bits so that a large useCount cannot overflow the sum. With a maximum of
      // 100, level 95 and three items worth 2 levels each reach 101 and are refused, while level
      // 94 reaches 100 and passes.
      const int64_t reached = static_cast<int64_t>(Data->level) +
                              static_cast<int64_t>(useCount) * static_cast<int64_t>(optionValue);
      return reached <= table->MaxLevel();
    }
    case ItemOption::StatReset: {
      const HeroData* hero = GetData<HeroData>();
      if (useCount != 1 || hero == nullptr) return false;
      if (hero->stat.GetTotalSum() > 0) return true;
      if (showAlert) ToastChannel::Pop("dontneedstatusreset");
      return false;
    }
    case ItemOption::SkillReset:
      return useCount == 1 && GetData<HeroData>() != nullptr;
    default:
      return false;
  }
}

// Repeats the usability test, then applies the options in the item's order. Recovery and level-up
// return from inside the loop, so options after them are not applied, whereas resets and buffs let
// the loop go on. useBuff reports separately whether a buff was added: a buff that AddBuff turns
// down still ends in true with useBuff false.
bool Character::ApplyItemUseEffect(const Item::ItemData* item, bool& useBuff, bool showAlert, int useCount) {
  useBuff = false;
  if (!UseableUseItem(item, showAlert, useCount)) return false;
  HeroData* hero = GetData<HeroData>();
  NetworkManager* network = NetworkManager::Instance();
  for (const auto& [option, info] : item->EquipOption()) {
    const float value = info.currValue;
    switch (option) {
      // A potion applies its first recovery option and stops there.
      case ItemOption::HPUp:
        return RecoveryByAmountValue(StatType::HP, StatType::MaxHP, static_cast<int64_t>(value), onChangeHpEvent);
      case ItemOption::HPUpRate:
        return RecoveryByRateValue(StatType::HP, StatType::MaxHP, value, onChangeHpEvent);
      case ItemOption::MPUp:
        return RecoveryByAmountValue(StatType::MP, StatType::MaxMP, static_cast<int64_t>(value), onChangeMpEvent);
      case ItemOption::MPUpRate:
        return RecoveryByRateValue(StatType::MP, StatType::MaxMP, value, onChangeMpEvent);
      case ItemOption::SelectItem:
      case ItemOption::RewardItem:
        // These options pass the usability test but have no effect here, and false tells the
        // caller so.
        return false;
      case ItemOption::LevelUp:
        return UseLevelUpPotion(useCount * static_cast<int>(value));
      case ItemOption::StatReset:
        if (hero == nullptr) return false;
        if (hero->stat.GetTotalSum() <= 0) {
          // Shown whatever showAlert says.
          ToastChannel::Pop("dontneedstatusreset");
          return false;
        }
        hero->stat.Reset();
        if (network != nullptr)
          network->AddSaveDataType({UserSheetType::str, UserSheetType::con, UserSheetType::wis, UserSheetType::dex,
                                    UserSheetType::wil, UserSheetType::luc});
        HeroCharacterStats::RefreshMyCharacter(nullptr, false);
        break;
      case ItemOption::SkillReset:
        // The usability test asks only for hero data and a useCount of 1, so a hero with nothing
        // to reset is turned away here, after that test has passed.
        if (hero == nullptr || !hero->SkillResetAble()) {
          if (showAlert) ToastChannel::Pop("dontneedskillreset");
          return false;
        }
        hero->SkillReset();
        SendSkillResetEvent();
        if (network != nullptr) network->AddSaveDataType({SaveType::skill, SaveType::passive});
        HeroCharacterStats::RefreshMyCharacter(nullptr, false);
        break;
      default:
        // The value loses its fraction before it is multiplied: two items of 1.5 give 2, not 3.
        // Options that are no timed buff, such as Cooltime, fall through without effect and do not
        // fail the use.
        if (IsTimedBuff(option) &&
            AddBuff(static_cast<int>(option), 1, RuntimeID(), 0, useCount * static_cast<int>(value)))
          useBuff = true;
        break;
    }
  }
  return true;
}

// The rate is a fraction of the maximum, not a percentage, and the amount is rounded towards zero:
// 0.25 of 1001 is 250.25 and recovers 250.
bool Character::RecoveryByRateValue(StatType valueType, StatType maxValueType, double rate,
                                    GameEventVector2Int* changeEvent) {
  if (Data == nullptr) return false;
  const double maximum = static_cast<double>(static_cast<int64_t>(Data->RuntimeStat.Get(maxValueType)));
  return RecoveryByAmountValue(valueType, maxValueType, static_cast<int64_t>(rate * maximum), changeEvent);
}

// Levels are granted as experience: GetLevelUpExp turns the number of levels into an amount and
// AddExp pays it in, rather than the level being written directly. An amount of 0 counts as
// failure, and nothing is marked for saving then.
bool Character::UseLevelUpPotion(int levelUpCount) {
  if (levelUpCount <= 0) return false;
  Hero* hero = dynamic_cast<Hero*>(this);
  HeroData* data = GetData<HeroData>();
  if (hero == nullptr || data == nullptr || data->IsMaxLevel()) return false;
  const uint64_t exp = data->GetLevelUpExp(levelUpCount, true);
  if (exp == 0) return false;
  hero->AddExp(exp, false);
  if (NetworkManager* network = NetworkManager::Instance())
    network->AddSaveDataType({UserSheetType::exp, UserSheetType::level});
  return true;
}
