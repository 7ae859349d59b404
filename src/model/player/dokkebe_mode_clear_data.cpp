/*
 * Loads, saves and updates the best Dokkebe run and decides whether a floor is open.
 * IsNewBestReward only compares a run with the stored best; SetNewBestRecord asks it first and
 * then overwrites that best.
 */
#include "model/player/dokkebe_mode_clear_data.h"

#include "battle/world/map_info.h"
#include "data/table_manager.h"
#include "model/player/hero_data.h"

namespace ZELRA::Dokkebe {

void DokkebeModeClearData::Reset() {
  ModeClearData::Reset();
  BestFloor = 0;
  BestKillCount = 0;
}

bool DokkebeModeClearData::IsOpen(const HeroData* heroData, int32_t level, int32_t difficulty) const {
  (void)difficulty;
  const MapInfo* row = TableManager::Instance()->GetMapInfoByLevel(MapType::Dokkebe, level, MapDifficulty::Normal);
  if (row == nullptr) return false;
  // Without a hero, only a floor with an open level of 0 or below is open.
  return (heroData != nullptr ? heroData->level : 0) >= row->OpenLevel();
}

void DokkebeModeClearData::CopyFrom(const Game::Network::Server::IntArray* serverData) {
  if (serverData == nullptr) {
    Reset();
    return;
  }
  const auto& data = *serverData;
  // Reads past the end as 0, so [4, 2] loads level 4, floor 2 and 0 kills.
  const auto at = [&data](size_t index) { return index < data.size() ? data[index] : 0; };
  record[RECROD_INDEX] = at(RECROD_INDEX);
  BestFloor = at(BEST_FLOOR_INDEX);
  BestKillCount = at(BEST_KILL_COUNT_INDEX);
}

bool DokkebeModeClearData::IsNewBestReward(bool isClear, int32_t floor, int32_t killCount) const {
  // A lower floor than the best loses even with more kills.
  if (floor < 0 || floor < BestFloor) return false;
  // Floor 1 ignores isClear: against a best of 12 kills there, 13 win and 12 do not.
  if (floor == 1) return killCount > BestKillCount;
  return isClear;
}

bool DokkebeModeClearData::SetNewBestRecord(bool isClear, int32_t floor, int32_t killCount) {
  // Must run before the fields change, because it compares against them.
  if (!IsNewBestReward(isClear, floor, killCount)) return false;
  BestFloor = floor;
  BestKillCount = killCount;
  return true;
}

Game::Network::Server::IntArray DokkebeModeClearData::ToServerData() const {
  // The order has to match the index constants that CopyFrom reads with.
  return {record[RECROD_INDEX], BestFloor, BestKillCount};
}

}  // namespace ZELRA::Dokkebe
