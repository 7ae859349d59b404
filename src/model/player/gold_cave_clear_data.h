#pragma once
// The Gold Cave record: one best level, the best run (floor, kills, gold of the wave and of the
// boss) and the free daily entry. Saved as seven 64-bit values; the int forms do not apply.
#include <cstdint>

#include "model/player/mode_clear_data.h"

namespace ZELRA::GoldCave {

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
  // A floor opens when the hero's level (0 without a hero) reaches the open level of its Normal
  // Gold Cave map row; false without the row. The difficulty plays no part.
  bool IsOpen(const HeroData* heroData, int32_t level, int32_t difficulty) const override;
  // Not supported: std::logic_error.
  void CopyFrom(const Game::Network::Server::IntArray* serverData) override;
  Game::Network::Server::IntArray ToServerData() const override;

  // Anything but seven values leaves the record reset; the 32-bit fields take the low 32 bits.
  void CopyFrom(const Game::Network::Server::LongArray* serverData);
  Game::Network::Server::LongArray ToServerDataUlong() const;

  // The free entries left at currentTime (server seconds): 1 on a later UTC day than the last use
  // (or before any), else the stored count kept within 0 .. 1, which is stored back.
  int32_t GetFreeTicketCount(int64_t currentTime);
  // Spends ticketCost free entries at currentTime; false, changing nothing, when too few are left.
  bool TryUseFreeTicket(int64_t currentTime, int32_t ticketCost);
  // A run with more gold (wave and boss together) than the best becomes the best; true then.
  bool SetNewBestRecord(int32_t currentLevel, int32_t killCount, int64_t goldRewardNormal, int64_t goldRewardBoss);

  int64_t BestGoldNormal = 0;
  int64_t BestGoldBoss = 0;
  int32_t BestFloor = 0;
  int32_t BestKillCount = 0;
  // Server seconds of the last free entry; 0 for never.
  int64_t LastUseFreeTicketTime = 0;
  int32_t freeTicketCount = 0;
};

}  // namespace ZELRA::GoldCave
