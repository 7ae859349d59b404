/*
 * Turns the death of a monster in the Dokkebe cave into reward entries. Refresh binds a map,
 * GetDropItem looks up the dead monster's group there through TryGetDropGroup, and the table
 * manager fills dropResultList with the rolled rows, which are copied into the caller's list.
 */
#include "battle/world/dokkebe_item_drop_behaviour.h"

#include "battle/world/map_info.h"
#include "battle/world/monster_data.h"
#include "core/log_util.h"
#include "data/monster_info.h"
#include "data/table_manager.h"
#include "model/items/drop_table.h"
#include "model/items/monster_drop_info.h"

void DokkebeItemDropBehaviour::Refresh(const MapInfo* map) {
  // Clear also drops the bound map, so the new one must be assigned after it.
  Clear();
  mapData = map;
}

void DokkebeItemDropBehaviour::Clear() {
  mapData = nullptr;
  dropResultList.clear();
}

const std::map<int32_t, const Game::Drop::MonsterDropInfo*>* DokkebeItemDropBehaviour::MonsterDrops() const {
  return mapData != nullptr ? &mapData->MonsterDrops() : nullptr;
}

bool DokkebeItemDropBehaviour::TryGetDropGroup(int32_t monsterNo, const Game::Drop::DropGroup*& dropGroup) const {
  dropGroup = nullptr;
  const auto* drops = MonsterDrops();
  if (drops == nullptr) return false;
  const auto it = drops->find(monsterNo);
  if (it == drops->end() || it->second == nullptr || it->second->IsEmpty()) return false;
  bool isStatic = false;
  int32_t prob = 0;
  // A slot that may fail to drop still hands out its group while the result is false, so callers
  // must test the result and not the pointer.
  dropGroup = it->second->GetDroupGroup(MonsterInfo::GOLD_DROP_INDEX, isStatic, prob);
  return dropGroup != nullptr && isStatic;
}

bool DokkebeItemDropBehaviour::GetDropItem(const MonsterData* deathMonster, const CharacterRuntimeStat* runtimeStat,
                                           std::vector<Item::RewardItemData>& rewardItems) {
  (void)runtimeStat;
  rewardItems.clear();
  if (deathMonster == nullptr) return false;
  if (deathMonster->IsBoss()) {
    LogUtil::LogWarning("도깨비 동굴은 보스가 나오지 않습니다.");
    return false;
  }
  const Game::Drop::DropGroup* group = nullptr;
  if (!TryGetDropGroup(deathMonster->no, group)) {
    LogUtil::LogError("아이템 드랍 정보가 잘못 되었습니다.");
    return false;
  }
  TableManager::Instance()->GetDropItems(dropResultList, group->DropID());
  int64_t total = 0;
  for (const Game::Drop::DropInfo* row : dropResultList) {
    Item::RewardItemData& reward = rewardItems.emplace_back();
    reward.Refresh(*row, row->GetRealValue(), false);
    total += reward.count;
  }
  dropResultList.clear();
  // Rows that all count 0 leave entries in the list but report no drop.
  return total > 0;
}
