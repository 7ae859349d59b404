#pragma once
// The Dokkebe record: one best level, and the floor and kills of the best run. Saved as
// [best level, best floor, best kills].
#include <cstdint>
#include <vector>

#include "model/player/mode_clear_data.h"

namespace ZELRA::Dokkebe {

class DokkebeModeClearData final : public ModeClearData {
 public:
  static constexpr int32_t RECROD_INDEX = 0;
  static constexpr int32_t BEST_FLOOR_INDEX = 1;
  static constexpr int32_t BEST_KILL_COUNT_INDEX = 2;
  static constexpr int32_t SERVER_DATA_LENGTH = 3;

  DokkebeModeClearData() { Reset(); }
  DokkebeModeClearData(const std::vector<int32_t>& bestLevels, int32_t currentLevel, int32_t difficulty, int32_t kills) {
    Reset();
    Assign(bestLevels, currentLevel, difficulty, kills);
  }

  MapType Type() const override { return MapType::Dokkebe; }
  int32_t RecordLength() const override { return 1; }
  void Reset() override;
  // A floor opens when the hero's level (0 without a hero) reaches the open level of its Normal
  // Dokkebe map row; false without the row. The difficulty plays no part.
  bool IsOpen(const HeroData* heroData, int32_t level, int32_t difficulty) const override;
  // No array resets the record. Otherwise the three saved values are taken (those a short array
  // lacks read 0); the level being played, its difficulty and the kills keep their values.
  void CopyFrom(const Game::Network::Server::IntArray* serverData) override;
  Game::Network::Server::IntArray ToServerData() const override;

  // A run beats the best when it reached at least the best floor: on floor 1 with more kills, on a
  // higher floor when it was cleared.
  bool IsNewBestReward(bool isClear, int32_t floor, int32_t killCount) const;
  // Stores the run as the best when IsNewBestReward holds; that answer.
  bool SetNewBestRecord(bool isClear, int32_t floor, int32_t killCount);

  int32_t BestKillCount = 0;
  int32_t BestFloor = 0;
};

}  // namespace ZELRA::Dokkebe
