#pragma once
// The Dragon record: the best score of a run, the phase it reached and when it ended. Saved as
// three decimal texts: phase, score (of any length), time.
#include <cstdint>
#include <string>
#include <vector>

#include "core/custom_big_integer.h"
#include "model/player/mode_clear_data.h"

namespace ZELRA::Dragon {

class DragonClearData final : public ModeClearData {
 public:
  static constexpr int32_t BEST_PHASE_INDEX = 0;
  static constexpr int32_t BEST_SCORE_INDEX = 1;
  static constexpr int32_t BEST_TIME_INDEX = 2;
  static constexpr int32_t SERVER_DATA_LENGTH = 3;

  DragonClearData() { Reset(); }
  DragonClearData(const std::vector<int32_t>& bestLevels, int32_t currentLevel, int32_t difficulty, int32_t kills) {
    Reset();
    Assign(bestLevels, currentLevel, difficulty, kills);
  }

  MapType Type() const override { return MapType::Dragon; }
  int32_t RecordLength() const override { return 1; }
  void Reset() override;
  using ModeClearData::CopyFrom;

  // Anything but three texts leaves the record reset; a text that does not read is logged and its
  // field keeps the reset value.
  void CopyFrom(const std::vector<std::string>* serverData);
  std::vector<std::string> ToServerDataString() const;
  // A higher score than the best becomes the best with its phase and time; true then.
  bool SetNewBestRecord(int32_t currentPhase, int64_t time, const CustomBigInteger& score);

  CustomBigInteger BestScore;
  int32_t BestPhase = 0;
  // Server seconds when the best run ended.
  int64_t BestTime = 0;
};

}  // namespace ZELRA::Dragon
