/*
 * Asks the map table for the Gold Cave rows of a difficulty and record and hands them on as base
 * MapInfo pointers, or an empty list when the table gives none.
 */
#include "ui/windows/dungeon/gold_cave_map_button_list.h"

#include "battle/world/modes/goldcave/gold_cave_map_info.h"
#include "data/table_manager.h"

using ZELRA::GoldCave::GoldCaveMapInfo;
using ZELRA::GoldCave::GoldCaveMapTable;

std::vector<const MapInfo*> GoldCaveMapButtonList::GetMapDataList(MapDifficulty listDifficulty, int32_t record) {
  const auto rows = TableManager::Instance()->GetMapList<GoldCaveMapInfo, GoldCaveMapTable>(listDifficulty, record);
  return rows ? std::vector<const MapInfo*>(rows->begin(), rows->end()) : std::vector<const MapInfo*>();
}
