/*
 * Loads, saves and compares the ranch record, which is one integer array with the best level at
 * index 0 and the best run at 1 to 3. CowModeClearData handles the first entry and hands the same
 * array to ExpRecord for the rest. The run's experience is not saved: GetExp derives it from
 * level, kills and seconds with the map table, so a change to that table changes what a stored run
 * is worth.
 */
#include "model/player/cow_mode_clear_data.h"

#include <algorithm>

#include "battle/world/cow_map_info.h"
#include "battle/world/cow_monster_info.h"
#include "core/log_util.h"
#include "data/table_manager.h"

void CowExpRecordData::Reset() {
  level = 0;
  remainTime = 0;
  killCount = 0;
}

void CowExpRecordData::CopyFrom(const Game::Network::Server::IntArray* serverData) {
  // Clearing first means the early return below leaves no values from an earlier load.
  Reset();
  if (serverData == nullptr || serverData->size() < static_cast<size_t>(DATA_LENGTH)) {
    LogUtil::LogWarning("데이터 길이가 맞지않아 초기화 합니다.");
    return;
  }
  level = (*serverData)[LEVEL_INDEX];
  remainTime = (*serverData)[REMAINTIME_INDEX];
  killCount = (*serverData)[KILL_COUNT_INDEX];
}

void CowExpRecordData::ToServerData(Game::Network::Server::IntArray& serverData) const {
  // Only grows the array; entries past the run in a longer one stay as they are.
  if (serverData.size() < static_cast<size_t>(DATA_LENGTH)) serverData.resize(DATA_LENGTH, 0);
  serverData[LEVEL_INDEX] = level;
  serverData[REMAINTIME_INDEX] = remainTime;
  serverData[KILL_COUNT_INDEX] = killCount;
}

bool CowExpRecordData::IsNewRecord(uint64_t totalExpNew, int32_t newLevel) const {
  // A first run that earned 0 is no record, whatever its level.
  if (IsEmpty()) return totalExpNew > 0;
  const uint64_t stored = GetTotalExp();
  // Against a stored 30000 on level 4, a new 30000 wins on level 5 but not on level 4.
  return stored < totalExpNew || (stored == totalExpNew && level < newLevel);
}

uint64_t CowExpRecordData::GetTotalExp() const {
  uint64_t bonus = 0;
  int32_t percent = 0;
  const uint64_t exp = GetExp(bonus, percent);
  return exp + bonus;
}

uint64_t CowExpRecordData::GetExp(uint64_t& timeBonusExp, int32_t& bonusPercent) const {
  return GetExp(level, killCount, remainTime, timeBonusExp, bonusPercent);
}

uint64_t CowExpRecordData::GetExp(int32_t level, int32_t killCount, int32_t remainTime, uint64_t& timeBonusExp,
                                  int32_t& bonusPercent) {
  // Cleared before the first return, so callers can read both outputs even when the result is 0.
  timeBonusExp = 0;
  bonusPercent = 0;
  if (killCount == 0) return 0;
  const CowMapInfo* row =
      TableManager::Instance()->GetMapInfoByLevel<CowMapInfo, CowMapTable>(level, MapDifficulty::Normal);
  if (row == nullptr || killCount < 0) return 0;
  // Kills above the floor's maximum pay nothing extra and still count as a full clear below.
  const int32_t kills = std::min(killCount, row->monster_max);
  if (kills <= 0) return 0;
  const auto& monsters = row->SpawnMonsters();
  if (monsters.empty()) return 0;
  // Gives null when the first monster is of another type, which ends in 0 experience.
  const auto* cow = dynamic_cast<const CowMonsterInfo*>(monsters.front());
  if (cow == nullptr) return 0;
  const uint64_t exp = cow->exp * static_cast<uint64_t>(kills);
  // With 1000 exp per monster and a maximum of 20, 20 kills and 80 seconds left give 20000 plus a
  // bonus of 10000, as 80 is cut to 50 percent. 19 kills give 19000 and no bonus.
  if (kills == row->monster_max) {
    bonusPercent = std::clamp(remainTime, 0, 50);
    if (bonusPercent > 0) {
      // The product in single precision, as the run's result shows it.
      const float bonus = static_cast<float>(bonusPercent) * 0.01f * static_cast<float>(exp);
      timeBonusExp = static_cast<uint64_t>(bonus);
    }
  }
  return exp;
}

void CowModeClearData::Reset() {
  ModeClearData::Reset();
  ExpRecord.Reset();
}

void CowModeClearData::CopyFrom(const Game::Network::Server::IntArray* serverData) {
  Reset();
  // A player who never played the ranch has no array and no run to warn about.
  if (serverData == nullptr || serverData->empty()) return;
  // Taken before the run is checked: an array of just [7] keeps best level 7, while ExpRecord
  // warns and stays empty.
  record[RECORD_INDEX] = (*serverData)[RECORD_INDEX];
  ExpRecord.CopyFrom(serverData);
}

Game::Network::Server::IntArray CowModeClearData::ToServerData() const {
  // Starts with the best level alone; ExpRecord then grows the array to four entries and fills 1
  // to 3.
  Game::Network::Server::IntArray data{record[RECORD_INDEX]};
  ExpRecord.ToServerData(data);
  return data;
}
