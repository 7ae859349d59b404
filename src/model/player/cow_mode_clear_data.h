#pragma once
// The Cow ranch record: one best level, and the best experience run.
#include <cstdint>

#include "model/player/mode_clear_data.h"

// The best experience run of the Cow ranch; in the saved array after the best level.
class CowExpRecordData {
 public:
  static constexpr int32_t LEVEL_INDEX = 1;
  static constexpr int32_t REMAINTIME_INDEX = 2;
  static constexpr int32_t KILL_COUNT_INDEX = 3;
  static constexpr int32_t DATA_LENGTH = 4;

  void Reset();
  // An array shorter than DATA_LENGTH (or none) leaves the run empty, with a warning.
  void CopyFrom(const Game::Network::Server::IntArray* serverData);
  // Writes the run at its indexes, growing the array to DATA_LENGTH when it is shorter.
  void ToServerData(Game::Network::Server::IntArray& serverData) const;
  bool IsEmpty() const { return killCount == 0 || level == 0; }
  // Whether a run of totalExpNew experience (bonus included) on newLevel beats the stored one: more
  // experience, or as much on a higher level. An empty stored run loses to any experience.
  bool IsNewRecord(uint64_t totalExpNew, int32_t newLevel) const;
  // The stored run's experience with its time bonus.
  uint64_t GetTotalExp() const;
  uint64_t GetExp(uint64_t& timeBonusExp, int32_t& bonusPercent) const;
  // The experience of a run: each kill (up to the floor's monster_max) pays the exp of the Normal
  // floor's first spawn monster. A run that killed every monster adds one percent per second left,
  // at most 50, returned apart in timeBonusExp. 0 when the floor or its monster is missing.
  static uint64_t GetExp(int32_t level, int32_t killCount, int32_t remainTime, uint64_t& timeBonusExp,
                         int32_t& bonusPercent);

  int32_t level = 0;       // the Cow level played
  int32_t remainTime = 0;  // seconds left when the run ended
  int32_t killCount = 0;
};

class CowModeClearData final : public ModeClearData {
 public:
  static constexpr int32_t RECORD_INDEX = 0;

  CowModeClearData() { Reset(); }
  CowModeClearData(const std::vector<int32_t>& bestLevels, int32_t currentLevel, int32_t difficulty, int32_t kills) {
    Reset();
    Assign(bestLevels, currentLevel, difficulty, kills);
  }

  MapType Type() const override { return MapType::Cow; }
  int32_t RecordLength() const override { return 1; }
  void Reset() override;
  // [best level, run level, seconds left, kills].
  void CopyFrom(const Game::Network::Server::IntArray* serverData) override;
  Game::Network::Server::IntArray ToServerData() const override;

  CowExpRecordData ExpRecord;
};
