#pragma once
// The hero's records of the five dungeon modes and the record of the mode being played. Saved as
// the part "clearLev".
#include <cstdint>
#include <map>
#include <memory>

#include "battle/world/map_type.h"
#include "model/player/mode_clear_data.h"
#include "net/qd_util.h"
#include "net/saved_part_records.h"

class HeroData;

class ModeProgress : public IServerDataConverter<Game::Network::Server::ClearLevelResponse> {
 public:
  static constexpr int32_t CHAOS_INDEX = 0;
  static constexpr int32_t COW_INDEX = 3;
  static constexpr int32_t RECORD_LENGTH = 4;
  static constexpr const char* SEPERATOR = ",";

  // One empty record per mode: Chaos, Cow, Dokkebe, GoldCave, Dragon.
  ModeProgress();
  ModeProgress(const ModeProgress&) = delete;
  ModeProgress& operator=(const ModeProgress&) = delete;

  // No mode is current; every record is reset.
  void Reset();
  // Resets, then reads each mode's member; a missing record leaves everything reset.
  void CopyFrom(const Game::Network::Server::ClearLevelResponse* serverData) override;
  Game::Network::Server::ClearLevelResponse ToServerData() const override;

  // Makes the mode's record current at that level and difficulty when it is open. A level not open
  // yet logs, puts the record at its best level cleared on that difficulty and answers false; a
  // mode without a record logs, leaves no mode current and answers false.
  bool SetCurrentMode(const HeroData* heroData, MapType mode, int32_t currentLevel, int32_t difficulty);

  // The record of a mode; null for a map type without one.
  ModeClearData* GetClearData(MapType mode) const;
  // These three log a warning and answer false or 0 for a mode without a record.
  bool IsOpen(const HeroData* heroData, MapType mode, int32_t level, int32_t difficulty) const;
  bool IsClear(MapType mode, int32_t level, int32_t difficulty) const;
  int32_t GetRecord(MapType mode, int32_t difficulty) const;

  // The current mode's StageClear; false when no mode is current.
  bool StageClear();

  ModeClearData* Current() const { return current; }

 private:
  template <class T>
  T& Record(MapType mode) const {
    return static_cast<T&>(*table.at(mode));
  }
  const ModeClearData* FindOrWarn(MapType mode) const;

  std::map<MapType, std::unique_ptr<ModeClearData>> table;
  ModeClearData* current = nullptr;
};
