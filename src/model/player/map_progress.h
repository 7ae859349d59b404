#pragma once
// How far the hero got along the chained field maps: every visited map, the furthest one reached
// (the record), the map the hero stands on and the last field map played. Saved as the user-sheet
// text "recordMap": record number, 1 or 0 for its clear, last field map, joined by ",".
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "model/player/map_clear_data.h"

class FieldMapInfo;

class MapProgress {
 public:
  // Starts as Reset leaves it: on the town, cleared.
  MapProgress();
  // The record and the current map point into the table, so a copy goes through CopyTo.
  MapProgress(const MapProgress&) = delete;
  MapProgress& operator=(const MapProgress&) = delete;

  // Only the town, cleared, as record and current map; the last field map is the town.
  void Reset();
  // Reads the "recordMap" text; no map is current until SetCurrentMap.
  void CopyFrom(const std::string& recordMap);
  std::string ToServerData() const;

  // Moves the hero to the map of mapNo (a number without a row means the town); a map not open
  // yet puts the hero on the record map. The number of the map taken.
  int32_t SetCurrentMap(int32_t mapNo);
  // The same with the row (null means the town); mapInfo becomes the row taken, saveRecord tells
  // whether the record or the last field map changed.
  void SetCurrentMap(const FieldMapInfo*& mapInfo, bool& saveRecord);

  // The boss of the current map was beaten; the record moves up to it when it lies beyond.
  void ClearMap();

  // A visited map's flag; maps before the record count as cleared, the one after it does not.
  bool IsClear(int32_t mapNo) const;
  // The town, a cleared map, or a map whose previous map is the town or cleared.
  bool IsOpen(int32_t mapNo) const;
  // The furthest map the hero may enter: the record until it is cleared, then the map after it (the
  // record itself at the end of the chain or when the rows are missing, logged).
  int32_t GetLastOpenMap() const;
  // Whether the record reached the chapter, or the map after a cleared record starts it.
  bool IsOpenChapter(int32_t chapter) const;
  // The boss pass on the current, not yet cleared map of that number.
  bool UseBossPass(int32_t mapNo);
  // The furthest cleared field map whose viability the hero meets, walking back along prev_map
  // from the record; false when none does, for the town and for broken chains.
  bool TryGetOfflineRewardMap(int64_t viability, int32_t& rewardMapNo) const;

  // The target gets copies of every visited map with the same record and current map; its last
  // field map stays.
  void CopyTo(MapProgress& target) const;

  MapClearData* Current() const { return current; }
  const MapClearData* Record() const { return record; }
  int32_t LastPlayFieldMap() const { return lastPlayFieldMap; }
  const std::map<int32_t, std::unique_ptr<MapClearData>>& Table() const { return table; }

 private:
  MapClearData* Add(std::unique_ptr<MapClearData> entry);
  MapClearData* Find(int32_t mapNo) const;

  std::map<int32_t, std::unique_ptr<MapClearData>> table;
  // Always an entry of table.
  MapClearData* record = nullptr;
  // An entry of table, or null until a map is taken after a load.
  MapClearData* current = nullptr;
  // Never the town.
  int32_t lastPlayFieldMap = 0;
};
