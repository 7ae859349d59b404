/*
 * Answers questions about one buff row and keeps the lists drawn from all rows. A row looks up its
 * conditions on first use and caches them, together with whether any of them spreads. Loading the
 * buff table also refills a static map of the item rows, which can then be read without a table
 * instance. The two table asset types are registered by name at the end.
 */
#include "model/buffs/buff_info.h"

#include <algorithm>

#include "core/composite_format.h"
#include "data/table/table_types.h"
#include "data/table_manager.h"
#include "model/buffs/buff_condition_info.h"

const std::vector<const BuffConditionInfo*>& BuffInfo::Conditions() const {
  if (conditions) return *conditions;
  // The cache is filled even when no table is found, and that empty list then stays; the condition
  // table must be loaded before the first call.
  conditions.emplace();
  if (auto* table = TableManager::Instance()->GetTable<BuffConditionTable>()) *conditions = table->GetConditions(no);
  return *conditions;
}

// A time of 10 with 2 per level gives 14 at level 3.
float BuffInfo::GetTime(int32_t level) const { return time + time_per_level * static_cast<float>(level - 1); }

int64_t BuffInfo::GetDuration(int32_t level, int32_t overrideSecondsTime) const {
  if (overrideSecondsTime > 0 && type == BuffType::Item) return overrideSecondsTime;
  return static_cast<int64_t>(GetTime(level));
}

bool BuffInfo::HasSpreadCondition() const {
  if (!hasSpreadCondition) {
    const auto& rows = Conditions();
    hasSpreadCondition = std::any_of(rows.begin(), rows.end(), [](const BuffConditionInfo* row) {
      return row->type == BuffConditionType::Spread;
    });
  }
  return *hasSpreadCondition;
}

// The upper bound is one above max_level: active skills pass their own level through it.
int32_t BuffInfo::ToLevelFromSkillLevel(int32_t skillLevel) const {
  // With max_level 5, skill level 9 becomes 6 and skill level 0 becomes 1.
  return std::max(1, std::min(skillLevel, max_level + 1));
}

// A bound of 0 is open: minimum 10 with maximum 0 covers every level from 10 up.
bool BuffInfo::IsApplyLevel(int32_t heroLevel) const {
  return (apply_min_level == 0 || heroLevel >= apply_min_level) &&
         (apply_max_level == 0 || heroLevel <= apply_max_level);
}

std::unordered_map<int32_t, const BuffInfo*>& BuffTable::itemBuffTable() {
  // Built on first use, so it does not depend on the order in which static objects are
  // initialised.
  static std::unordered_map<int32_t, const BuffInfo*> table;
  return table;
}

const std::unordered_map<int32_t, const BuffInfo*>& BuffTable::GetItemBuffTable() { return itemBuffTable(); }

void BuffTable::OnLoad() {
  Table<BuffInfo>::OnLoad();
  auto& items = itemBuffTable();
  // The map holds bare pointers to rows, so those of an earlier load must go before the new ones
  // are added.
  items.clear();
  for (const auto& entry : Entries())
    if (entry.row->type == BuffType::Item) items.emplace(entry.key, entry.row.get());
}

std::vector<const BuffInfo*>& BuffTable::GetOlineBuffList(int32_t heroLevel,
                                                          std::vector<const BuffInfo*>& buffList) const {
  buffList.clear();
  for (const auto& entry : Entries())
    if (entry.row->type == BuffType::Online && entry.row->IsApplyLevel(heroLevel)) buffList.push_back(entry.row.get());
  return buffList;
}

BuffInfoTableInAsset::~BuffInfoTableInAsset() = default;

std::string BuffInfoTableInAsset::GetDataString(BuffInfo& row) {
  const auto number = [](float value) { return core::ToText(core::FormatArg(value)); };
  std::string text;
  text.reserve(128);
  bool first = true;
  // The order is part of the text's format. An empty field still gets its separator, so each value
  // keeps its position.
  for (const std::string& field :
       {std::to_string(row.no), std::to_string(static_cast<int32_t>(row.type)), row.name, row.explain,
        std::to_string(row.hostile), row.fx, row.sound, std::to_string(row.max_level), number(row.time),
        number(row.time_per_level), std::to_string(row.apply_min_level), std::to_string(row.apply_max_level)}) {
    if (!first) text += "||";
    first = false;
    text += field;
  }
  return text;
}

template class Table<BuffInfo>;
template class TableAsset<BuffInfo, BuffTable>;
template class KeyedTableAsset<BuffInfo, BuffTable, &BuffInfo::no>;

void RegisterBuffTableTypes() {
  TableTypes::Add<BuffInfoTableInAsset>("BuffInfoTableInAsset");
  TableTypes::Add<BuffConditionTableInAsset>("BuffConditionTableInAsset");
}
