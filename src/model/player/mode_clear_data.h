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

  std::vector<int32_t> record;
  int32_t current = 0;
  int32_t currentDifficulty = 0;
  int32_t killCount = 0;

 protected:
  ModeClearData() = default;
};

// The Chaos tower: one best level per difficulty.
class ChaosModeClearData final : public ModeClearData {
 public:
  ChaosModeClearData() { Reset(); }
  MapType Type() const override { return MapType::Chaos; }
};
