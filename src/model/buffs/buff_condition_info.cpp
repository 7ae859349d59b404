/*
 * Groups the loaded condition rows by buff number, so a buff gets its rows with one lookup; the
 * lists hold bare pointers into the table's own rows and are rebuilt on each load.
 */
#include "model/buffs/buff_condition_info.h"

void BuffConditionTable::OnLoad() {
  Table<BuffConditionInfo>::OnLoad();
  groupTable.clear();
  std::unordered_map<int32_t, size_t> counts;
  for (const auto& entry : Entries()) ++counts[entry.row->buff_no];
  // Counting first lets each list reserve its exact size, so the appends below never reallocate.
  for (const auto& [buffNo, count] : counts) groupTable[buffNo].reserve(count);
  for (const auto& entry : Entries()) groupTable[entry.row->buff_no].push_back(entry.row.get());
}

const std::vector<const BuffConditionInfo*>& BuffConditionTable::Empty() {
  static const std::vector<const BuffConditionInfo*> empty;
  return empty;
}

const std::vector<const BuffConditionInfo*>& BuffConditionTable::GetConditions(int32_t buffNo) const {
  const auto it = groupTable.find(buffNo);
  return it != groupTable.end() ? it->second : Empty();
}

BuffConditionTableInAsset::~BuffConditionTableInAsset() = default;

template class Table<BuffConditionInfo>;
template class TableAsset<BuffConditionInfo, BuffConditionTable>;
template class KeyedTableAsset<BuffConditionInfo, BuffConditionTable, &BuffConditionInfo::no>;
