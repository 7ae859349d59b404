#include "model/player/dokkebe_mode_clear_data.h"

namespace ZELRA::Dokkebe {

void DokkebeModeClearData::Reset() {
  ModeClearData::Reset();
  BestFloor = 0;
  BestKillCount = 0;
}

void DokkebeModeClearData::CopyFrom(const Game::Network::Server::IntArray* serverData) {
  if (serverData == nullptr) {
    Reset();
    return;
  }
  const auto& data = *serverData;
  if (data.size() > RECROD_INDEX) record[RECROD_INDEX] = data[RECROD_INDEX];
  if (data.size() > BEST_FLOOR_INDEX) BestFloor = data[BEST_FLOOR_INDEX];
  if (data.size() > BEST_KILL_COUNT_INDEX) BestKillCount = data[BEST_KILL_COUNT_INDEX];
}

Game::Network::Server::IntArray DokkebeModeClearData::ToServerData() const {
  return {record[RECROD_INDEX], BestFloor, BestKillCount};
}

}  // namespace ZELRA::Dokkebe
