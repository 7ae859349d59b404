/*
 * Converts raw guide quest rows and answers questions about the order of steps within a group.
 * Steps are collected by scanning the entries and sorted on each request, while the group ids and
 * each group's last id are cached in mutable members.
 */
#include "data/guide_quest_data.h"

#include <algorithm>
#include <stdexcept>

#include "core/string_parse.h"
#include "data/table/table_lookup.h"
#include "data/table/table_types.h"

namespace ZELRA::Data {

GuideQuestData::GuideQuestData(const OriginGuideQuestData& origin)
    : id(origin.id),
      group_id(origin.group_id),
      quest_title(origin.quest_title),
      quest_name(origin.quest_name),
      quest_type_sub(origin.quest_type_sub),
      quest_value(origin.quest_value),
      reward(origin.reward),
      reward_value(origin.reward_value),
      quick_move(static_cast<QuickMove>(origin.quick_move)) {
  // Only a failed conversion reported as std::invalid_argument falls back to None; other
  // exceptions leave the constructor.
  try {
    quest_type = core::ConvertStringToType<GuideQuestType>(origin.quest_type);
  } catch (const std::invalid_argument&) {
    quest_type = GuideQuestType::None;
  }
}

const GuideQuestData* GuideQuestDataTable::GetValue(int32_t id) const {
  return table_lookup::GetOrLog(*this, id, "Not exist GuideQuestData id : {0}");
}

std::vector<const GuideQuestData*> GuideQuestDataTable::GetListGuideQuestData(int32_t guideGroupId) const {
  std::vector<const GuideQuestData*> steps;
  for (const auto& entry : Entries())
    if (entry.row->group_id == guideGroupId) steps.push_back(entry.row.get());
  std::stable_sort(steps.begin(), steps.end(), [](const GuideQuestData* a, const GuideQuestData* b) { return a->id < b->id; });
  return steps;
}

// With steps 3, 5 and 9, id 5 gives 9, id 9 gives null, and an id not in the group, such as 4,
// gives 3.
const GuideQuestData* GuideQuestDataTable::GetNextQuest(int32_t guideGroupId, int32_t id) const {
  const std::vector<const GuideQuestData*> steps = GetListGuideQuestData(guideGroupId);
  if (steps.empty()) return nullptr;
  for (size_t i = 0; i < steps.size(); ++i) {
    if (steps[i]->id != id) continue;
    return i + 1 < steps.size() ? steps[i + 1] : nullptr;
  }
  return steps.front();
}

const std::vector<int32_t>& GuideQuestDataTable::GetListGroupId() const {
  // Nothing here resets this cache, so call it only once the rows are loaded. Rows of groups 2, 1,
  // 2 give the list 2, 1.
  if (!listGroupId) {
    listGroupId.emplace();
    for (const auto& entry : Entries())
      if (std::find(listGroupId->begin(), listGroupId->end(), entry.row->group_id) == listGroupId->end())
        listGroupId->push_back(entry.row->group_id);
  }
  return *listGroupId;
}

std::optional<int32_t> GuideQuestDataTable::GetGuideQuestLastId(int32_t guideGroupId) const {
  if (const auto it = dic_lastId.find(guideGroupId); it != dic_lastId.end()) return it->second;
  const std::vector<const GuideQuestData*> steps = GetListGuideQuestData(guideGroupId);
  // An empty group is not cached, so the next request scans the rows again.
  if (steps.empty()) return std::nullopt;
  // The steps are sorted ascending, so the last one has the highest id.
  dic_lastId.emplace(guideGroupId, steps.back()->id);
  return steps.back()->id;
}

GuideQuestDataTableAsset::~GuideQuestDataTableAsset() = default;

}  // namespace ZELRA::Data

template class Table<ZELRA::Data::GuideQuestData>;
template class TableAsset<ZELRA::Data::GuideQuestData, ZELRA::Data::GuideQuestDataTable>;
template class KeyedTableAsset<ZELRA::Data::GuideQuestData, ZELRA::Data::GuideQuestDataTable, &ZELRA::Data::GuideQuestData::id>;

void RegisterGuideQuestTableTypes() {
  TableTypes::Add<ZELRA::Data::GuideQuestDataTableAsset>("GuideQuestDataTableAsset");
}
