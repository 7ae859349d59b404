/*
 * Counts the kills on one map and fetches its table row on demand, which supplies the boss
 * threshold.
 */
#include "model/player/map_clear_data.h"

#include <algorithm>

#include "battle/world/field_map_info.h"
#include "data/table_manager.h"

const FieldMapInfo* MapClearData::Map() const {
  // The number is a public field and may change, so it is compared before the kept row is reused.
  // A failed lookup is tried again on the next call.
  if (map != nullptr && map->no == no) return map;
  map = TableManager::Instance()->Get<FieldMapInfo>(no);
  return map;
}

void MapClearData::AddKillCount() {
  if (killCount < MAX_KILL_COUNT) ++killCount;
}

void MapClearData::SetKillCount(int32_t count) { killCount = std::clamp(count, 0, MAX_KILL_COUNT + 1); }

bool MapClearData::UseBossPass() {
  const FieldMapInfo* row = Map();
  if (row == nullptr || killCount >= row->boss_summon) return false;
  SetKillCount(row->boss_summon);
  return true;
}

void MapClearData::Reset() {
  no = 0;
  killCount = 0;
  isClear = false;
  map = nullptr;
}

std::unique_ptr<MapClearData> MapClearData::Clone() const { return std::make_unique<MapClearData>(no, isClear, killCount); }
