/*
 * Follows next_map links from a starting map and files each visited map under its difficulty and
 * chapter, creating those levels when first met.
 */
#include "data/field_data.h"

#include <unordered_set>

#include "battle/world/field_map_info.h"
#include "core/composite_format.h"
#include "core/log_util.h"

namespace ZELRA::Data {

FieldData::FieldData(const Table<FieldMapInfo>& dicOrgData) {
  const FieldMapInfo* current = nullptr;
  for (const auto& entry : dicOrgData) {
    // The first chapter-0 row in table order wins; later ones are reached only through links.
    if (entry.row->chapter == 0) {
      current = entry.row.get();
      break;
    }
  }
  if (!current) {
    if (dicOrgData.Count() > 0) LogUtil::LogError("FieldData: no field map of chapter 0 starts the field chain");
    return;
  }
  std::unordered_set<int32_t> filed;
  while (current->next_map >= 0) {
    // Remembers visited map numbers so that a looped chain such as 1, 2, 1 stops instead of
    // running forever.
    if (!filed.insert(current->no).second) {
      LogUtil::LogError(core::Format("FieldData: the field chain comes round to map {0} again", current->no));
      return;
    }
    FieldDifficultyInfo& difficulty = dicDifficulty.try_emplace(current->difficulty, current->difficulty).first->second;
    FieldChapterInfo& chapter = difficulty.dicChapter.try_emplace(current->chapter, current->chapter).first->second;
    chapter.listLevel.push_back(current);
    // A next_map of 0 passes the loop condition, so the map is already filed here; -1 fails it
    // beforehand.
    if (current->next_map < 1) return;
    const FieldMapInfo* next = dicOrgData.TryGetValue(current->next_map);
    if (!next) {
      LogUtil::LogError(core::Format("FieldData: next_map {0} of field map {1} is not in the table", current->next_map,
                                     current->no));
      return;
    }
    current = next;
  }
}

}  // namespace ZELRA::Data
