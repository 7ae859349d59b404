#pragma once
// One dungeon mode's record: the best level cleared per difficulty (index difficulty - 1), the
// level being played with its difficulty, and the kills of the current run.
#include <cstdint>
#include <vector>

#include "battle/world/map_type.h"
#include "net/saved_part_records.h"

class HeroData;

class ModeClearData {
 public:
  static constexpr int32_t MAX_KILL_COUNT = 1000;

  virtual ~ModeClearData() = default;

  virtual MapType Type() const = 0;
  virtual int32_t RecordLength() const { return 3; }
  // Every best level, the current level, its difficulty and the kills 0.
  virtual void Reset();
  // Level 1 opens on Normal, on Hard once Normal 1 is cleared, on Nightmare once Hard 1 is; a
  // higher level once the one below it is cleared on that difficulty.
  virtual bool IsOpen(const HeroData* heroData, int32_t level, int32_t difficulty) const;
  // The best levels in difficulty order; positions the array does not reach are 0.
  virtual void CopyFrom(const Game::Network::Server::IntArray* serverData);
  virtual Game::Network::Server::IntArray ToServerData() const;

  // A difficulty outside 1 .. RecordLength has no record: it reads 0 and is not written (logged).
  int32_t GetRecord(int32_t difficulty) const;
  void SetRecrod(int32_t difficulty, int32_t level);
  bool IsClear(int32_t level, int32_t difficulty) const { return GetRecord(difficulty) >= level; }
  // Whether the level being played is cleared on its difficulty.
  bool IsClear() const { return GetRecord(currentDifficulty) >= current; }
  // The level being played becomes the best of its difficulty when it is beyond it; true then.
  bool StageClear();

  // One more kill of the run; the count stops at MAX_KILL_COUNT.
  void AddKillCount();
  void ResetKillCount() { killCount = 0; }
  // The count kept within 0 .. MAX_KILL_COUNT + 1.
  void SetKillCount(int32_t count);

  std::vector<int32_t> record;
  int32_t current = 0;
  int32_t currentDifficulty = 0;
  int32_t killCount = 0;

 protected:
  ModeClearData() = default;
  // After the derived record's Reset: the given best levels (extra values dropped, missing ones 0),
  // then the level, its difficulty and the kills.
  void Assign(const std::vector<int32_t>& bestLevels, int32_t currentLevel, int32_t difficulty, int32_t kills);
};

// The Chaos tower: one best level per difficulty.
class ChaosModeClearData final : public ModeClearData {
 public:
  ChaosModeClearData() { Reset(); }
  ChaosModeClearData(const std::vector<int32_t>& bestLevels, int32_t currentLevel, int32_t difficulty, int32_t kills) {
    Reset();
    Assign(bestLevels, currentLevel, difficulty, kills);
  }
  MapType Type() const override { return MapType::Chaos; }
};
