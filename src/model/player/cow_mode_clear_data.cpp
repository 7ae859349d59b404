#include "model/player/cow_mode_clear_data.h"

#include "core/log_util.h"

void CowExpRecordData::Reset() {
  level = 0;
  remainTime = 0;
  killCount = 0;
}

void CowExpRecordData::CopyFrom(const Game::Network::Server::IntArray* serverData) {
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
  if (serverData.size() < static_cast<size_t>(DATA_LENGTH)) serverData.resize(DATA_LENGTH, 0);
  serverData[LEVEL_INDEX] = level;
  serverData[REMAINTIME_INDEX] = remainTime;
  serverData[KILL_COUNT_INDEX] = killCount;
}

void CowModeClearData::Reset() {
  ModeClearData::Reset();
  ExpRecord.Reset();
}

void CowModeClearData::CopyFrom(const Game::Network::Server::IntArray* serverData) {
  Reset();
  // A player who never played the ranch has no array and no run to warn about.
  if (serverData == nullptr || serverData->empty()) return;
  record[RECORD_INDEX] = (*serverData)[RECORD_INDEX];
  ExpRecord.CopyFrom(serverData);
}

Game::Network::Server::IntArray CowModeClearData::ToServerData() const {
  Game::Network::Server::IntArray data{record[RECORD_INDEX]};
  ExpRecord.ToServerData(data);
  return data;
}
