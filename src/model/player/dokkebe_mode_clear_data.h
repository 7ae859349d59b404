#pragma once
// The Dokkebe record: one best level, and the floor and kills of the best run. Saved as
// [best level, best floor, best kills].
#include <cstdint>

#include "model/player/mode_clear_data.h"

namespace ZELRA::Dokkebe {

// Opening a Dokkebe floor goes by the hero's level against the floor's map row, which comes with
// the Dokkebe map table; until then IsOpen is the base rule.
class DokkebeModeClearData final : public ModeClearData {
 public:
  static constexpr int32_t RECROD_INDEX = 0;
  static constexpr int32_t BEST_FLOOR_INDEX = 1;
  static constexpr int32_t BEST_KILL_COUNT_INDEX = 2;
  static constexpr int32_t SERVER_DATA_LENGTH = 3;

  DokkebeModeClearData() { Reset(); }

  MapType Type() const override { return MapType::Dokkebe; }
  int32_t RecordLength() const override { return 1; }
  void Reset() override;
  // No array resets the record; otherwise the values present are taken and the other fields keep
  // theirs.
  void CopyFrom(const Game::Network::Server::IntArray* serverData) override;
  Game::Network::Server::IntArray ToServerData() const override;

  int32_t BestKillCount = 0;
  int32_t BestFloor = 0;
};

}  // namespace ZELRA::Dokkebe
