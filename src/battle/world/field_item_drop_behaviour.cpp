/*
 * Rolls what field monsters leave behind. Each entry point clears the caller's list, picks the
 * drop information for the kind of monster, and runs one or more of its slots through the
 * private-style overload of GetDropItem that takes an index, which appends to the list. Ordinary
 * monsters and bosses go through a row of slots with the hero's bonuses plus the event coins,
 * while gold and silver monsters use a single slot. The map must be bound with Refresh first, and
 * dropResultList is a scratch list shared by the rolls.
 */
#include "battle/world/field_item_drop_behaviour.h"

#include <cmath>

#include "battle/world/field_map_info.h"
#include "battle/world/map_info.h"
#include "battle/world/monster_data.h"
#include "core/log_util.h"
#include "data/event_shop_data.h"
#include "data/field_monster_info.h"
#include "data/monster_info.h"
#include "data/monster_sub_type.h"
#include "data/table_manager.h"
#include "data/zelra_event_type.h"
#include "model/items/drop_table.h"
#include "model/items/monster_drop_info.h"
#include "model/stats/character_runtime_stat.h"
#include "model/stats/stat_type.h"
#include "net/network_manager.h"
#include "platform/random.h"

namespace {

// For stats that are added to a chance: without stats the bonus is 0 and the plain chance remains.
float StatOf(const CharacterRuntimeStat* stat, StatType type) {
  return stat != nullptr ? static_cast<float>(stat->Get(type)) : 0.0f;
}

// A stat that is a multiplier counts 1 when there are no stats.
float MultiplierOf(const CharacterRuntimeStat* stat, StatType type) {
  return stat != nullptr ? static_cast<float>(stat->Get(type)) : 1.0f;
}

}  // namespace

void FieldItemDropBehaviour::Refresh(const MapInfo* map) {
  Clear();
  mapData = map;
}

void FieldItemDropBehaviour::Clear() {
  mapData = nullptr;
  dropResultList.clear();
  coinDropEvent.clear();
}

const std::map<int32_t, const Game::Drop::MonsterDropInfo*>* FieldItemDropBehaviour::MonsterDrops() const {
  return mapData != nullptr ? &mapData->MonsterDrops() : nullptr;
}

const Game::Drop::MonsterDropInfo* FieldItemDropBehaviour::BossDrops() const {
  return mapData != nullptr ? &mapData->BossDrops() : nullptr;
}

// The draw starts at 1, so a chance of 0 can't succeed.
int32_t FieldItemDropBehaviour::RandomRate() { return platform::Random::Range(1, 10001); }

// Appends without clearing, so that several slots can gather in one list. Emptying it is up to the
// caller. A missing slot or a failed roll adds nothing.
void FieldItemDropBehaviour::GetDropItem(const Game::Drop::MonsterDropInfo& dropInfo, int index, float dropRateBonus,
                                         float amountMultiply, std::vector<Item::RewardItemData>& rewardItems) {
  bool isStatic = false;
  int32_t prob = 0;
  const Game::Drop::DropGroup* group = dropInfo.GetDroupGroup(index, isStatic, prob);
  if (group == nullptr) return;
  if (!isStatic) {
    const int32_t draw = RandomRate();
    // The bonus scales the chance and is not added to it. A prob of 2500 with a bonus of 0.5 gives
    // 3750, so a draw of 3750 drops and 3751 does not.
    const float rate = std::floor((1.0f + dropRateBonus) * static_cast<float>(prob));
    if (!(rate >= static_cast<float>(draw))) return;
  }
  TableManager::Instance()->GetDropItems(dropResultList, group->DropID());
  for (const Game::Drop::DropInfo* row : dropResultList) {
    // Fractions are cut off after the multiplier: 101 times 1.5 is 151.5 and pays 151.
    const float amount = std::floor(static_cast<float>(row->GetRealValue()) * amountMultiply);
    Item::RewardItemData& reward = rewardItems.emplace_back();
    reward.Refresh(*row, static_cast<int64_t>(amount), false);
  }
  dropResultList.clear();
}

bool FieldItemDropBehaviour::GetDropItem(const MonsterData* deathMonster, const CharacterRuntimeStat* runtimeStat,
                                         std::vector<Item::RewardItemData>& rewardItems) {
  rewardItems.clear();
  if (deathMonster == nullptr) return false;
  const Game::Drop::MonsterDropInfo* dropInfo = nullptr;
  // Bosses take the map's single boss entry and are not looked up by number. An ordinary monster
  // that the map doesn't list drops nothing, not even event coins.
  if (deathMonster->IsBoss()) {
    dropInfo = BossDrops();
  } else if (const auto* drops = MonsterDrops()) {
    const auto it = drops->find(deathMonster->no);
    if (it == drops->end()) return false;
    dropInfo = it->second;
  }
  if (dropInfo == nullptr || dropInfo->IsEmpty()) return false;

  const float dropRate = StatOf(runtimeStat, StatType::DropRate);
  // The general rate and the special one add up before they scale the chance: 0.25 and 0.25 turn a
  // prob of 2000 into 3000.
  const float gemRate = dropRate + StatOf(runtimeStat, StatType::EgemDropRate);
  const float boxRate = dropRate + StatOf(runtimeStat, StatType::BoxDropRate);
  const float goldBonus = MultiplierOf(runtimeStat, StatType::GoldBonus);
  // The gold stat raises the amount and not the chance. The slots below do the reverse, with a
  // multiplier of 1 and, except for the pet candy, a rate bonus.
  GetDropItem(*dropInfo, MonsterInfo::GOLD_DROP_INDEX, 0.0f, goldBonus, rewardItems);
  GetDropItem(*dropInfo, MonsterInfo::WEAPON_GEM_INDEX, gemRate, 1.0f, rewardItems);
  GetDropItem(*dropInfo, MonsterInfo::EQUIP_GEM_INDEX, gemRate, 1.0f, rewardItems);
  GetDropItem(*dropInfo, MonsterInfo::PET_CANDY_INDEX, 0.0f, 1.0f, rewardItems);
  GetDropItem(*dropInfo, MonsterInfo::ITEM_BOX_INDEX, boxRate, 1.0f, rewardItems);
  GetDropItem(*dropInfo, MonsterInfo::WEAPON_SUB_GEM_INDEX, gemRate, 1.0f, rewardItems);
  GetDropItem(*dropInfo, MonsterInfo::EQUIP_GEM_SUB_INDEX, gemRate, 1.0f, rewardItems);
  GetDropItem(*dropInfo, MonsterInfo::DICE_INDEX, gemRate, 1.0f, rewardItems);
  GetDropItem(*dropInfo, MonsterInfo::STAT_STONE_INDEX, dropRate, 1.0f, rewardItems);
  GetDropEventCoin(*dropInfo, rewardItems);
  return !rewardItems.empty();
}

void FieldItemDropBehaviour::GetDropEventCoin(const Game::Drop::MonsterDropInfo& dropInfo,
                                              std::vector<Item::RewardItemData>& rewardItems) {
  // Asked again on each kill, so an event that starts or ends takes effect without rebinding the
  // map.
  coinDropEvent = NetworkManager::GetAvailableEvent(ZELRA::Data::ZELRA_EventType::CoinDrop);
  if (coinDropEvent.empty()) return;
  coinScratch.clear();
  // Rolled into a separate list because the coins still have to pass the shop check, and the
  // rewards already gathered must not be filtered by it.
  GetDropItem(dropInfo, MonsterInfo::EVENT_COIN_INDEX, 0.0f, 1.0f, coinScratch);
  if (!coinScratch.empty()) {
    const auto* shop = TableManager::Instance()->GetTable<ZELRA::Data::EventShopDataTable>();
    if (shop == nullptr) {
      LogUtil::LogError("not find eventShopTable!");
    } else {
      std::vector<int32_t> eventIds;
      eventIds.reserve(coinDropEvent.size());
      for (const auto& [id, info] : coinDropEvent) eventIds.push_back(id);
      for (const Item::RewardItemData& coin : coinScratch) {
        if (coin.type() != RewardItemType::Goods) {
          LogUtil::LogError("is not goods! check event coin drop table.");
          continue;
        }
        // A coin is kept only if the shop table allows its goods type for the running events. The
        // others are dropped silently.
        if (shop->IsAvaliableDrop(eventIds, static_cast<GoodsType>(coin.subType))) rewardItems.push_back(coin);
      }
    }
  }
  coinScratch.clear();
}

// One gate for death and hit drops: it gives null unless the monster has the gold number, the
// bound map is a field map and its gold drop has content.
const Game::Drop::MonsterDropInfo* FieldItemDropBehaviour::GoldMonsterDrops(const MonsterData* monster) const {
  if (monster == nullptr || monster->no != FieldMonsterTable::GoldID) return nullptr;
  const auto* field = dynamic_cast<const FieldMapInfo*>(mapData);
  if (field == nullptr) return nullptr;
  const Game::Drop::MonsterDropInfo& drops = field->GoldMonsterDeathDrop();
  return drops.IsEmpty() ? nullptr : &drops;
}

bool FieldItemDropBehaviour::GetDropItemForGoldMonster(const MonsterData* deathMonster,
                                                       const CharacterRuntimeStat* runtimeStat,
                                                       std::vector<Item::RewardItemData>& rewardItems) {
  rewardItems.clear();
  const Game::Drop::MonsterDropInfo* drops = GoldMonsterDrops(deathMonster);
  if (drops == nullptr) return false;
  // The death bonus is added to the gold multiplier and not multiplied with it, so its worth in
  // gold doesn't grow with the hero's stat.
  GetDropItem(*drops, MonsterInfo::GOLD_DROP_INDEX, GOLDMONSTER_DEATH_DROP_RATE_BONUS,
              MultiplierOf(runtimeStat, StatType::GoldBonus) + GOLDMONSTER_DEATH_DROP_BONUS, rewardItems);
  // The split expects exactly one row. A failed roll or several rows lead to the warning, and
  // several rows are then paid as they are.
  if (rewardItems.size() == 1) {
    // A copy and not a reference, because the list it comes from is cleared before the piles are
    // built.
    const Item::RewardItemData total = rewardItems.front();
    const int64_t pile = total.count / GOLDMONSTER_DROP_GOLD_COUNT;
    rewardItems.clear();
    for (int i = 0; i < GOLDMONSTER_DROP_GOLD_COUNT; ++i) {
      Item::RewardItemData& reward = rewardItems.emplace_back();
      reward.Refresh(total);
      // The last pile takes what the division leaves over, so the sum stays exact. With 10 piles,
      // 103 gold would give nine of 10 and one of 13.
      reward.count = i + 1 < GOLDMONSTER_DROP_GOLD_COUNT ? pile : total.count - (GOLDMONSTER_DROP_GOLD_COUNT - 1) * pile;
    }
  } else {
    LogUtil::LogWarning("check gold monster gold drop");
  }
  return !rewardItems.empty();
}

bool FieldItemDropBehaviour::GetHitItem(const MonsterData* monster, const CharacterRuntimeStat* runtimeStat,
                                        std::vector<Item::RewardItemData>& rewardItems) {
  rewardItems.clear();
  const Game::Drop::MonsterDropInfo* drops = GoldMonsterDrops(monster);
  if (drops == nullptr) return false;
  // Same slot and rate bonus as the death drop, but without the extra amount, and the result is
  // not split into piles.
  GetDropItem(*drops, MonsterInfo::GOLD_DROP_INDEX, GOLDMONSTER_DEATH_DROP_RATE_BONUS,
              MultiplierOf(runtimeStat, StatType::GoldBonus), rewardItems);
  return !rewardItems.empty();
}

bool FieldItemDropBehaviour::GetDropItemForSilverMonster(const MonsterData* deathMonster,
                                                         const CharacterRuntimeStat* runtimeStat,
                                                         std::vector<Item::RewardItemData>& rewardItems) {
  (void)runtimeStat;
  rewardItems.clear();
  if (deathMonster == nullptr || deathMonster->SubType() != MonsterSubType::Event) return false;
  const MonsterInfo* info = deathMonster->Info();
  if (info == nullptr) return false;
  // Taken from the monster's own information and not from the map, so this works with no map
  // bound. The hero's stats have no part in it.
  const Game::Drop::MonsterDropInfo& drops = info->DropInfo();
  if (drops.IsEmpty()) return false;
  GetDropItem(drops, MonsterInfo::GOLD_DROP_INDEX, 0.0f, 1.0f, rewardItems);
  return !rewardItems.empty();
}
