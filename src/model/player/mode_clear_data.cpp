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
  return GetRecord(difficulty) >= level - 1;
}

void ModeClearData::CopyFrom(const Game::Network::Server::IntArray* serverData) {
  Reset();
  if (serverData == nullptr) return;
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
