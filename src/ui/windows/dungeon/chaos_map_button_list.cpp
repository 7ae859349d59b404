/*
 * Feeds the level list with Chaos rows of one difficulty, passed on as MapInfo pointers.
 */
#include "ui/windows/dungeon/chaos_map_button_list.h"

#include "battle/world/modes/chaos/chaos_map_info.h"
#include "data/table_manager.h"

std::vector<const MapInfo*> ChaosMapButtonList::GetMapDataList(MapDifficulty listDifficulty, int32_t record) {
  const auto rows = TableManager::Instance()->GetMapList<ChaosMapInfo, ChaosMapTable>(listDifficulty, record);
  // When the table has no list, the result is empty.
  return rows ? std::vector<const MapInfo*>(rows->begin(), rows->end()) : std::vector<const MapInfo*>();
}
