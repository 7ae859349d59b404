#include "model/player/map_clear_data.h"

#include "battle/world/field_map_info.h"
#include "data/table_manager.h"

const FieldMapInfo* MapClearData::Map() const {
  if (map != nullptr && map->no == no) return map;
  map = TableManager::Instance()->Get<FieldMapInfo>(no);
  return map;
}

void MapClearData::Reset() {
  no = 0;
  killCount = 0;
  isClear = false;
  map = nullptr;
}

std::unique_ptr<MapClearData> MapClearData::Clone() const { return std::make_unique<MapClearData>(no, isClear, killCount); }
