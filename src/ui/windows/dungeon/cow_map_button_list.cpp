/*
 * Turns the Cow table's rows into the plain MapInfo pointers the base list works with; a missing
 * result becomes an empty list.
 */
#include "ui/windows/dungeon/cow_map_button_list.h"

#include "battle/world/cow_map_info.h"
#include "data/table_manager.h"

std::vector<const MapInfo*> CowMapButtonList::GetMapDataList(MapDifficulty listDifficulty, int32_t record) {
  const auto rows = TableManager::Instance()->GetMapList<CowMapInfo, CowMapTable>(listDifficulty, record);
  return rows ? std::vector<const MapInfo*>(rows->begin(), rows->end()) : std::vector<const MapInfo*>();
}
