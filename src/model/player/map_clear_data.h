#pragma once
// One visited field map: its number, the kills toward its boss and whether the boss was beaten.
#include <cstdint>
#include <memory>

class FieldMapInfo;

class MapClearData {
 public:
  static constexpr int32_t MAX_KILL_COUNT = 2000000000;

  MapClearData() = default;
  MapClearData(int32_t mapNo, bool isClear, int32_t killCount) : no(mapNo), killCount(killCount), isClear(isClear) {}

  int32_t KillCount() const { return killCount; }
  // The row of no, kept while no stays the same; null when the row does not exist.
  const FieldMapInfo* Map() const;

  // One more kill; the count stops at MAX_KILL_COUNT.
  void AddKillCount();
  void ResetKillCount() { killCount = 0; }
  // The count kept within 0 .. MAX_KILL_COUNT + 1.
  void SetKillCount(int32_t count);
  // Brings the kills up to the row's boss_summon so the boss can be summoned at once; false without
  // a row or when the kills are there already.
  bool UseBossPass();

  void Reset();
  // Number, kills and flag; the row is looked up again on demand.
  std::unique_ptr<MapClearData> Clone() const;

  int32_t no = 0;
  int32_t killCount = 0;
  bool isClear = false;

 private:
  mutable const FieldMapInfo* map = nullptr;
};
