/*
 * Tracks the hero's progress along maps chained by prev_map and next_map. The table owns the
 * entries while record and current are plain pointers into it, so code that clears the table must
 * set both again. Maps without an entry get their clear state from their place relative to the
 * record, and IsOpen builds on that answer. Entering a new map or clearing the current one can
 * move the record forward. After CopyFrom no map is current, so SetCurrentMap has to run before
 * ClearMap, which uses current unchecked.
 */
#include "model/player/map_progress.h"

#include <unordered_set>
#include <vector>

#include "battle/world/field_map_table.h"
#include "core/composite_format.h"
#include "core/log_util.h"
#include "data/table_manager.h"
#include "model/player/saved_map_helper.h"

namespace {

constexpr int32_t kTown = FieldMapTable::TownMapID;

const FieldMapInfo* Row(int32_t mapNo) { return TableManager::Instance()->Get<FieldMapInfo>(mapNo); }

// Keeps empty pieces, so positions stay meaningful: "5,,7" gives three pieces, and an empty text
// gives one empty piece.
std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> pieces;
  size_t start = 0;
  while (true) {
    const size_t comma = text.find(',', start);
    pieces.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) return pieces;
    start = comma + 1;
  }
}

}  // namespace

MapProgress::MapProgress() { Reset(); }

// The number is read before the entry is moved away. Adding a number already in the table destroys
// the old object, so record and current must not go on pointing to it.
MapClearData* MapProgress::Add(std::unique_ptr<MapClearData> entry) {
  const int32_t no = entry->no;
  auto& slot = table[no];
  slot = std::move(entry);
  return slot.get();
}

MapClearData* MapProgress::Find(int32_t mapNo) const {
  const auto found = table.find(mapNo);
  return found == table.end() ? nullptr : found->second.get();
}

void MapProgress::Reset() {
  table.clear();
  lastPlayFieldMap = kTown;
  record = Add(std::make_unique<MapClearData>(kTown, true, 0));
  current = record;
}

void MapProgress::CopyFrom(const std::string& recordMap) {
  table.clear();
  current = nullptr;
  record = nullptr;
  lastPlayFieldMap = kTown;
  int32_t recordNo = kTown;
  bool cleared = true;

  const std::vector<std::string> pieces = Split(recordMap);
  // "12,0,9" means record 12, not cleared, last field map 9. With fewer than two pieces the record
  // stays the cleared town.
  if (pieces.size() >= 2) {
    recordNo = SavedMapHelper::ParseKey(pieces[0]).value_or(0);
    const std::optional<int32_t> flag = SavedMapHelper::ParseKey(pieces[1]);
    // An unreadable flag counts as cleared; a readable one does so only when it is 1.
    cleared = !flag || *flag == 1;
    if (pieces.size() >= 3) {
      lastPlayFieldMap = SavedMapHelper::ParseKey(pieces[2]).value_or(recordNo);
      if (lastPlayFieldMap == 0) lastPlayFieldMap = kTown;
    }
  }
  record = Add(std::make_unique<MapClearData>(recordNo, cleared, 0));
}

std::string MapProgress::ToServerData() const {
  return core::Format("{0},{1},{2}", record->no, record->isClear ? "1" : "0", lastPlayFieldMap);
}

int32_t MapProgress::SetCurrentMap(int32_t mapNo) {
  const FieldMapInfo* mapInfo = Row(mapNo);
  bool saveRecord = false;
  SetCurrentMap(mapInfo, saveRecord);
  // Read back from current because the move may have ended on the town or the record map instead
  // of mapNo.
  return current->no;
}

void MapProgress::SetCurrentMap(const FieldMapInfo*& mapInfo, bool& saveRecord) {
  saveRecord = false;
  if (mapInfo == nullptr) mapInfo = Row(kTown);
  const int32_t mapNo = mapInfo != nullptr ? mapInfo->no : kTown;

  if (current != nullptr && current->no == mapNo) return;

  // A map that already has an entry is entered without the open check and keeps its kills and
  // clear flag. The town is not noted as the last field map and asks for no save.
  if (MapClearData* visited = Find(mapNo)) {
    current = visited;
    if (mapNo != kTown) {
      lastPlayFieldMap = mapNo;
      saveRecord = true;
    }
    return;
  }

  if (!IsOpen(mapNo)) {
    LogUtil::LogError(core::Format("아직 진입할 수 없는 맵입니다.[{0}]\n최고 기록 맵으로 변경 됩니다.record : {1}", mapNo,
                                   record->no));
    current = record;
    // The caller's row is replaced too, so that it matches the map actually taken; it becomes null
    // if the record has no row.
    mapInfo = record->Map();
    return;
  }

  if (mapNo != kTown) {
    lastPlayFieldMap = mapNo;
    saveRecord = true;
  }
  // IsClear is evaluated before the entry exists, so the flag comes from the position relative to
  // the record. Once the entry is in the table, IsClear would simply return its flag.
  current = Add(std::make_unique<MapClearData>(mapNo, IsClear(mapNo), 0));
  const FieldMapInfo* recordRow = record->Map();
  if (recordRow != nullptr && TableManager::Instance()->IsNextMap<FieldMapInfo, FieldMapTable>(*recordRow, mapNo)) {
    record = current;
    saveRecord = true;
  }
}

void MapProgress::ClearMap() {
  current->isClear = true;
  // On the record map the flag alone is enough: it opens the following map, because IsOpen asks
  // whether prev_map is cleared.
  if (current == record) return;
  const FieldMapInfo* recordRow = record->Map();
  if (recordRow != nullptr && TableManager::Instance()->IsNextMap<FieldMapInfo, FieldMapTable>(*recordRow, current->no))
    record = current;
}

// An entry's own flag wins over the position in the chain. With maps 1, 2, 3, 4 in a row and only
// an uncleared record 3 loaded, 2 is cleared, 3 gives its flag and 4 is not cleared.
bool MapProgress::IsClear(int32_t mapNo) const {
  if (const MapClearData* visited = Find(mapNo)) return visited->isClear;
  const FieldMapInfo* recordRow = record != nullptr ? record->Map() : nullptr;
  if (recordRow == nullptr) {
    LogUtil::LogError("최종 클리어 기록이 설정되어 있지않아서 진입가능한 맵인지 확인이 불가능합니다.");
    return false;
  }
  if (mapNo == record->no) return record->isClear;
  if (mapNo == recordRow->next_map) return false;
  return TableManager::Instance()->IsPrevMap<FieldMapInfo, FieldMapTable>(*recordRow, mapNo);
}

bool MapProgress::IsOpen(int32_t mapNo) const {
  if (mapNo == kTown || IsClear(mapNo)) return true;
  const FieldMapInfo* row = Row(mapNo);
  if (row == nullptr) {
    LogUtil::LogError(core::Format("존재하지 않는 맵입니다. mapNo : {0}", mapNo));
    return false;
  }
  return row->prev_map == kTown || IsClear(row->prev_map);
}

int32_t MapProgress::GetLastOpenMap() const {
  if (!record->isClear) return record->no;
  const FieldMapInfo* recordRow = record->Map();
  if (recordRow == nullptr) {
    LogUtil::LogError(core::Format("not found fieldmap no : {0}", record->no));
    return record->no;
  }
  if (recordRow->next_map == 0) return record->no;
  if (Row(recordRow->next_map) != nullptr) return recordRow->next_map;
  LogUtil::LogError(core::Format("next map is wrong. no: {0}", recordRow->next_map));
  return record->no;
}

// With a cleared record in chapter 2 whose next map is in chapter 3, chapters up to 3 are open and
// 4 is not. Until that record is cleared, 3 stays closed as well.
bool MapProgress::IsOpenChapter(int32_t chapter) const {
  const FieldMapInfo* recordRow = record->Map();
  if (recordRow != nullptr && recordRow->chapter >= chapter) return true;
  if (!record->isClear || recordRow == nullptr || recordRow->next_map == 0) return false;
  const FieldMapInfo* next = Row(recordRow->next_map);
  return next != nullptr && next->chapter == chapter;
}

bool MapProgress::UseBossPass(int32_t mapNo) {
  return current != nullptr && current->no == mapNo && !current->isClear && current->UseBossPass();
}

bool MapProgress::TryGetOfflineRewardMap(int64_t viability, int32_t& rewardMapNo) const {
  rewardMapNo = 0;
  if (record == nullptr || record->no == kTown) return false;
  int32_t mapNo = record->no;
  // An uncleared record cannot give the reward, so the walk starts one map earlier. If record 30
  // is uncleared, 29 needs 600 and 28 needs 450, a viability of 500 yields 28.
  if (!record->isClear) {
    const FieldMapInfo* recordRow = record->Map();
    if (recordRow == nullptr) return false;
    mapNo = recordRow->prev_map;
  }
  // A prev_map chain that comes back on itself would walk for ever.
  std::unordered_set<int32_t> visited;
  while (true) {
    const FieldMapInfo* row = Row(mapNo);
    if (row == nullptr) return false;
    if (!visited.insert(mapNo).second) {
      LogUtil::LogError(core::Format("is circle !!!! offline reward map : {0}", mapNo));
      return false;
    }
    if (row->type != MapType::Town && viability >= row->viability) {
      rewardMapNo = mapNo;
      return true;
    }
    if (row->prev_map == 0) return false;
    mapNo = row->prev_map;
  }
}

void MapProgress::CopyTo(MapProgress& target) const {
  target.table.clear();
  target.record = nullptr;
  target.current = nullptr;
  for (const auto& [no, entry] : table) target.Add(entry->Clone());
  // Looked up by number in the target's own table; copying the pointers would tie the target to
  // entries this object owns. The target must be a different object, since its table is emptied
  // first.
  if (record != nullptr) target.record = target.Find(record->no);
  if (current != nullptr) target.current = target.Find(current->no);
}
