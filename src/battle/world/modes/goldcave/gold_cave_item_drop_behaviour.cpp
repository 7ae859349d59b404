/*
 * Answers what a monster pays in gold when it dies or is hit. Refresh must run first: it fills one
 * table of drop pointers, keyed by monster number, from the bound map. GetDropItem and GetHitItem
 * then differ just in how many rolls they ask of TryGetDropItems, which finds the group through
 * TryGetDropGroup, lets the table manager roll it and strips whatever is not gold. The table holds
 * pointers, not copies, so the map's drop data must stay alive until the next Refresh.
 */
#include "battle/world/modes/goldcave/gold_cave_item_drop_behaviour.h"

#include <algorithm>

#include "battle/world/map_info.h"
#include "battle/world/monster_data.h"
#include "core/composite_format.h"
#include "core/log_util.h"
#include "data/constant_data.h"
#include "data/monster_info.h"
#include "data/table_manager.h"
#include "model/items/drop_table.h"
#include "model/items/goods_type.h"
#include "model/items/monster_drop_info.h"
#include "platform/enum_names.h"

namespace ZELRA::GoldCave {

namespace {
// The type is tested as well because subType is a bare number that only means gold within the
// Goods type.
bool IsGold(const Item::RewardItemData& reward) {
  return reward.type() == RewardItemType::Goods && reward.subType == static_cast<int32_t>(GoodsType::Gold);
}
}  // namespace

void GoldCaveItemDropBehaviour::Refresh(const MapInfo* currentMapData) {
  mapData = currentMapData;
  // Cleared before the null check, so binding no map leaves an empty table and later lookups fail.
  MonsterDrops.clear();
  if (currentMapData == nullptr) return;
  for (const auto& [no, drops] : currentMapData->MonsterDrops()) MonsterDrops[no] = drops;
  const Game::Drop::MonsterDropInfo& bossDrops = currentMapData->BossDrops();
  const bool noBossDrops = bossDrops.IsEmpty();
  const MonsterInfo* boss = currentMapData->SpawnBoss();
  if (!noBossDrops && boss != nullptr) {
    // emplace does not overwrite: if a wave monster already uses the boss's number, its drops stay
    // and the boss's are not added.
    if (!MonsterDrops.emplace(boss->no, &bossDrops).second)
      LogUtil::LogError("일반 몬스터와 보스 몬스터의 데이터가 같습니다.");
  } else {
    LogUtil::LogError(core::Format("보스몬스터 정보가 없거나 드랍정보가 없습니다. bossDrop is null : {0} boss info is null : {1}",
                                   noBossDrops ? "true" : "false", boss == nullptr ? "true" : "false"));
  }
}

bool GoldCaveItemDropBehaviour::GetDropItem(const MonsterData* deathMonster, const CharacterRuntimeStat* runtimeStat,
                                            std::vector<Item::RewardItemData>& dropItems) {
  (void)runtimeStat;
  return TryGetDropItems(deathMonster, dropItems, ConstantDataTable::GoldCaveDropCoinCount());
}

bool GoldCaveItemDropBehaviour::GetHitItem(const MonsterData* goldMonsterData, const CharacterRuntimeStat* runtimeStat,
                                           std::vector<Item::RewardItemData>& dropItems) {
  (void)runtimeStat;
  return TryGetDropItems(goldMonsterData, dropItems, 1);
}

bool GoldCaveItemDropBehaviour::TryGetDropGroup(int32_t monsterNo, const Game::Drop::DropGroup*& dropGroup) const {
  dropGroup = nullptr;
  const auto it = MonsterDrops.find(monsterNo);
  if (it == MonsterDrops.end() || it->second == nullptr || it->second->IsEmpty()) return false;
  bool valid = false;
  int32_t prob = 0;
  // A group can be handed out here and still be marked invalid, so callers go by the return value,
  // not by the pointer.
  dropGroup = it->second->GetDroupGroup(MonsterInfo::GOLD_DROP_INDEX, valid, prob);
  return dropGroup != nullptr && valid;
}

bool GoldCaveItemDropBehaviour::TryGetDropItems(const MonsterData* monster, std::vector<Item::RewardItemData>& dropItems,
                                                int loopCount) const {
  dropItems.clear();
  const Game::Drop::DropGroup* group = nullptr;
  if (monster == nullptr || !TryGetDropGroup(monster->no, group)) return false;
  TableManager::Instance()->GetDropItems(dropItems, group->DropID(), loopCount, false);
  // A wrong count is logged, but the rolled items are still used.
  if (static_cast<int>(dropItems.size()) != loopCount)
    LogUtil::LogError(core::Format("count error! {0} != {1}", static_cast<int32_t>(dropItems.size()), loopCount));
  // With three rolls giving two gold and one other reward, the other is logged and erased, two
  // stay and the result is true; with no gold among them it would be false.
  std::erase_if(dropItems, [monster](const Item::RewardItemData& reward) {
    if (IsGold(reward)) return false;
    LogUtil::LogError(core::Format("황금 동글은 골드만 드랍합니다. monsterId : {0} rewardType : {1}, subType : {2}",
                                   monster->no, platform::EnumToString(reward.type()), reward.subType));
    return true;
  });
  return !dropItems.empty();
}

}  // namespace ZELRA::GoldCave
