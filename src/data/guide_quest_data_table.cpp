/*
 * Answers questions about guide quest steps by scanning the table's entries, with
 * GetListGuideQuestData as the shared filter and sort under the next-step and last-step lookups.
 * The group id list and the last ids are filled by const methods on first use, so they reflect the
 * rows held at that moment. The asset's load method turns CSV lines into those rows.
 */
#include "data/guide_quest_data_table.h"

#include <algorithm>

#include "core/log_util.h"
#include "data/csv_reader.h"
#include "data/row_import.h"
#include "data/table_lookup.h"

namespace ZELRA::Data {

const GuideQuestData* GuideQuestDataTable::GetValue(int32_t id) const {
  return table_lookup::GetOrLog(*this, id, "Not exist GuideQuestData id : {0}");
}

std::vector<const GuideQuestData*> GuideQuestDataTable::GetListGuideQuestData(int32_t guideGroupId) const {
  std::vector<const GuideQuestData*> steps;
  for (const auto& entry : Entries())
    if (entry.row->group_id == guideGroupId) steps.push_back(entry.row.get());
  // The scan follows entry order, so ids 12, 10, 11 become 10, 11, 12 here; the stable sort leaves
  // rows that share an id in entry order.
  std::stable_sort(steps.begin(), steps.end(), [](const GuideQuestData* a, const GuideQuestData* b) { return a->id < b->id; });
  return steps;
}

const GuideQuestData* GuideQuestDataTable::GetNextQuest(int32_t guideGroupId, int32_t id) const {
  const std::vector<const GuideQuestData*> steps = GetListGuideQuestData(guideGroupId);
  if (steps.empty()) return nullptr;
  for (size_t i = 0; i < steps.size(); ++i) {
    if (steps[i]->id != id) continue;
    return i + 1 < steps.size() ? steps[i + 1] : nullptr;
  }
  // With steps 10, 11, 12, id 10 gives 11, id 12 has already given null above, and an unknown id
  // such as 0 starts the group at 10.
  return steps.front();
}

const std::vector<int32_t>& GuideQuestDataTable::GetListGroupId() const {
  if (!listGroupId) {
    // Engaged before the scan, so a table without rows also keeps its empty list.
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
  // An empty group is not remembered, so the next call scans again.
  if (steps.empty()) return std::nullopt;
  dic_lastId.emplace(guideGroupId, steps.back()->id);
  return steps.back()->id;
}

void GuideQuestDataTableAsset::LoadFromTextAsset(const platform::TextAsset* textAsset) {
  std::vector<int> lines;
  if (!row_import::ImportOneRowPerLine<OriginGuideQuestData>(*this, textAsset, [](const OriginGuideQuestData& o) { return std::make_shared<GuideQuestData>(o); }, lines)) return;
  ReportDuplicateKeys(lines, textAsset->name, "id");
  LogUtil::Log("Load Success!!!");
}

}  // namespace ZELRA::Data
