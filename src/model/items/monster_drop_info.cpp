/*
 * Files a monster's drop slots by index and, beside them, the union of row numbers their groups
 * hold, so lookups and queries only read what Add prepared.
 */
#include "model/items/monster_drop_info.h"

#include "data/table_manager.h"
#include "model/items/drop_table.h"

namespace Game::Drop {

const MonsterDropInfo& MonsterDropInfo::Empty() {
  static const MonsterDropInfo empty;
  return empty;
}

void MonsterDropInfo::Add(int32_t index, int32_t dropId, int32_t dropProb) {
  if (dropProb < 1) return;
  const DropGroup& group = TableManager::Instance()->GetDropGroup(dropId);
  // The slot keeps the group's address, so the table's group has to outlive this object. A chance
  // of 9999 gives isStatic false, 10000 gives true.
  indexTable.try_emplace(index, Slot{&group, dropProb, dropProb >= STATIC_PROB});
  for (const DropInfo* row : group.staticList) dropItemNoSet.insert(row->no);
  for (const DropInfo* row : group.randomList) dropItemNoSet.insert(row->no);
}

const DropGroup* MonsterDropInfo::GetDroupGroup(int32_t index, bool& isStatic, int32_t& prob) const {
  const auto it = indexTable.find(index);
  if (it == indexTable.end()) {
    isStatic = false;
    prob = 0;
    return nullptr;
  }
  isStatic = it->second.isStatic;
  prob = it->second.prob;
  return it->second.group;
}

void MonsterDropInfo::GetDropableNoSet(std::unordered_set<int32_t>& dropInfoIdSet) const {
  dropInfoIdSet.insert(dropItemNoSet.begin(), dropItemNoSet.end());
}

}  // namespace Game::Drop
