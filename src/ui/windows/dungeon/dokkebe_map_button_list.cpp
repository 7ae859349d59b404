/*
 * Supplies the shared mode map list with Dokkebe floors read from the map table, and labels each
 * button with its floor's open level in place of the base text.
 */
#include "ui/windows/dungeon/dokkebe_map_button_list.h"

#include "battle/world/modes/dokkebe/dokkebe_map_info.h"
#include "core/string_manager.h"
#include "data/table_manager.h"

using ZELRA::Dokkebe::DokkebeMapInfo;
using ZELRA::Dokkebe::DokkebeMapTable;

std::vector<const MapInfo*> DokkebeMapButtonList::GetMapDataList(MapDifficulty listDifficulty, int32_t record) {
  const auto rows = TableManager::Instance()->GetMapList<DokkebeMapInfo, DokkebeMapTable>(listDifficulty, record);
  // A null row set becomes an empty vector, so the caller needs no null check.
  return rows ? std::vector<const MapInfo*>(rows->begin(), rows->end()) : std::vector<const MapInfo*>();
}

std::string DokkebeMapButton::GetLevelString(const MapInfo& map) const {
  const auto* floor = dynamic_cast<const DokkebeMapInfo*>(&map);
  if (floor == nullptr) return ModeMapButton::GetLevelString(map);
  return StringManager::Instance()->GetText("level_pass_level", false, {std::to_string(floor->open_level)});
}
