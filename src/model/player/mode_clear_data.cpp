/*
 * Holds the best cleared level per difficulty together with the state of the current run, and
 * decides which levels are open. Difficulties count from 1 while the record vector counts from 0.
 * Reset gives that vector its length, so it has to come before reading or assigning; CopyFrom
 * calls it itself, Assign does not.
 */
#include "model/player/mode_clear_data.h"

#include <algorithm>

#include "core/composite_format.h"
#include "core/log_util.h"
#include "platform/enum_names.h"

void ModeClearData::Reset() {
  const auto length = static_cast<size_t>(RecordLength());
  if (record.size() != length) record.assign(length, 0);
  std::fill(record.begin(), record.end(), 0);
  current = 0;
  currentDifficulty = 0;
  killCount = 0;
}

bool ModeClearData::IsOpen(const HeroData* heroData, int32_t level, int32_t difficulty) const {
  (void)heroData;
  if (level < 1) return false;
  if (level == 1) {
    switch (difficulty) {
      case 1: return true;
      case 2: return GetRecord(1) >= 1;
      case 3: return GetRecord(2) >= 1;
      default: return false;
    }
  }
  // Past level 1 only the same difficulty matters: a best of 5 opens levels up to 6 but not 7.
  return GetRecord(difficulty) >= level - 1;
}

void ModeClearData::CopyFrom(const Game::Network::Server::IntArray* serverData) {
  Reset();
  if (serverData == nullptr) return;
  // The shorter length wins: two saved values fill the first two difficulties and the third keeps
  // the 0 from Reset.
  const size_t count = std::min(record.size(), serverData->size());
  std::copy_n(serverData->begin(), count, record.begin());
}

Game::Network::Server::IntArray ModeClearData::ToServerData() const { return record; }

int32_t ModeClearData::GetRecord(int32_t difficulty) const {
  if (difficulty < 1 || difficulty > static_cast<int32_t>(record.size())) {
    LogUtil::LogError(core::Format("no record of difficulty {0} in mode {1}", difficulty, platform::EnumToString(Type())));
    return 0;
  }
  return record[static_cast<size_t>(difficulty - 1)];
}

void ModeClearData::SetRecrod(int32_t difficulty, int32_t level) {
  if (difficulty < 1 || difficulty > static_cast<int32_t>(record.size())) {
    LogUtil::LogError(core::Format("no record of difficulty {0} in mode {1}", difficulty, platform::EnumToString(Type())));
    return;
  }
  record[static_cast<size_t>(difficulty - 1)] = level;
}

bool ModeClearData::StageClear() {
  // A difficulty without a record (logged by GetRecord) has nothing to raise.
  const bool known = currentDifficulty >= 1 && currentDifficulty <= static_cast<int32_t>(record.size());
  // GetRecord is called first so that an unknown difficulty is logged. Repeating the best level
  // returns false; with a best of 5, only 6 or more raises it.
  if (GetRecord(currentDifficulty) >= current || !known) return false;
  SetRecrod(currentDifficulty, current);
  return true;
}

void ModeClearData::AddKillCount() {
  if (killCount < MAX_KILL_COUNT) ++killCount;
}

// 5000 becomes 1001, which AddKillCount then leaves as it is, and -3 becomes 0.
void ModeClearData::SetKillCount(int32_t count) { killCount = std::clamp(count, 0, MAX_KILL_COUNT + 1); }

void ModeClearData::Assign(const std::vector<int32_t>& bestLevels, int32_t currentLevel, int32_t difficulty,
                           int32_t kills) {
  std::copy_n(bestLevels.begin(), std::min(bestLevels.size(), record.size()), record.begin());
  current = currentLevel;
  currentDifficulty = difficulty;
  killCount = kills;
}
