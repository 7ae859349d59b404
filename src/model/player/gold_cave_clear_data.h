#pragma once
// The Gold Cave record: one best level, the best run (floor, kills, gold of the wave and of the
// boss) and the free daily entry. Saved as seven 64-bit values; the int forms do not apply.
#include <cstdint>

#include "model/player/mode_clear_data.h"

namespace ZELRA::GoldCave {

// Opening a Gold Cave floor goes by the hero's level against the floor's map row, which comes with
// the Gold Cave map table; until then IsOpen is the base rule.
class GoldCaveClearData final : public ModeClearData {
 public:
  static constexpr int32_t FREE_TICKET_MAX_COUNT = 1;
  static constexpr int32_t RECROD_INDEX = 0;
  static constexpr int32_t BEST_FLOOR_INDEX = 1;
  static constexpr int32_t BEST_KILL_COUNT_INDEX = 2;
  static constexpr int32_t BEST_GOLD_NORMAL_INDEX = 3;
  static constexpr int32_t BEST_GOLD_BOSS_INDEX = 4;
  static constexpr int32_t FREE_TICKET_USE_TIME_INDEX = 5;
  static constexpr int32_t FREE_TICKET_INDEX = 6;
  static constexpr int32_t SERVER_DATA_LENGTH = 7;

  GoldCaveClearData() { Reset(); }

  MapType Type() const override { return MapType::GoldCave; }
  int32_t RecordLength() const override { return 1; }
  void Reset() override;
  // Not supported: std::logic_error.
  void CopyFrom(const Game::Network::Server::IntArray* serverData) override;
  Game::Network::Server::IntArray ToServerData() const override;

  // Anything but seven values leaves the record reset; the 32-bit fields take the low 32 bits.
  void CopyFrom(const Game::Network::Server::LongArray* serverData);
  Game::Network::Server::LongArray ToServerDataUlong() const;

  int64_t BestGoldNormal = 0;
  int64_t BestGoldBoss = 0;
  int32_t BestFloor = 0;
  int32_t BestKillCount = 0;
  // Server seconds of the last free entry; 0 for never.
  int64_t LastUseFreeTicketTime = 0;
  int32_t freeTicketCount = 0;
};

}  // namespace ZELRA::GoldCave
