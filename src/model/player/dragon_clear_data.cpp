/*
 * Turns the best Dragon run into saved texts and back, and decides when a new run replaces it.
 * Loading clears the record first and then reads each text on its own, so one unreadable text
 * costs no other field. Saving is positional, so ToServerDataString and the index constants must
 * change together.
 */
#include "model/player/dragon_clear_data.h"

#include <stdexcept>

#include "core/invariant_number.h"
#include "core/log_util.h"

namespace ZELRA::Dragon {

void DragonClearData::Reset() {
  ModeClearData::Reset();
  BestScore = CustomBigInteger(0);
  BestPhase = 0;
  BestTime = 0;
}

void DragonClearData::CopyFrom(const std::vector<std::string>* serverData) {
  Reset();
  if (serverData == nullptr || serverData->size() != static_cast<size_t>(SERVER_DATA_LENGTH)) return;
  const auto& data = *serverData;
  if (const auto phase = core::ParseInvariantInteger<int32_t>(data[BEST_PHASE_INDEX]))
    BestPhase = *phase;
  else
    LogUtil::LogError("best phase convert error. serverData : " + data[BEST_PHASE_INDEX]);
  if (const auto time = core::ParseInvariantInteger<int64_t>(data[BEST_TIME_INDEX]))
    BestTime = *time;
  else
    LogUtil::LogError("best time convert error. serverData : " + data[BEST_TIME_INDEX]);
  try {
    BestScore = CustomBigInteger(CustomBigInteger::Parse(data[BEST_SCORE_INDEX]));
  } catch (const std::invalid_argument&) {
    LogUtil::LogError("best score convert error. serverData : " + data[BEST_SCORE_INDEX]);
  }
}

std::vector<std::string> DragonClearData::ToServerDataString() const {
  return {std::to_string(BestPhase), BestScore.ToString(), std::to_string(BestTime)};
}

bool DragonClearData::SetNewBestRecord(int32_t currentPhase, int64_t time, const CustomBigInteger& score) {
  // A tie keeps the older run: with a best of 500, another 500 returns false and leaves phase and
  // time alone. Straight after Reset the best is 0, so a score of 0 is refused too.
  if (BestScore >= score) return false;
  BestPhase = currentPhase;
  BestTime = time;
  BestScore = score;
  return true;
}

}  // namespace ZELRA::Dragon
