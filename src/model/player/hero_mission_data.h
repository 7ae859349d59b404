#pragma once
// The hero's mission progress: the daily counts of one UTC day, the repeat counts since their last
// claim and the last claimed step of each achievement group. Saved as the part "asgmt".
#include <cstdint>

#include "core/ordered_dictionary.h"
#include "net/qd_util.h"
#include "net/saved_part_records.h"

class HeroMissionDailyProgress {
 public:
  int32_t id = 0;
  int32_t count = 0;
  // 1 once the reward was claimed.
  int32_t reward = 0;
};

class HeroMissionDailyData {
 public:
  // The last second (23:59:59 UTC) of the day the progress belongs to; 0 for none.
  int64_t finishTime = 0;
  // By daily mission number.
  core::OrderedDictionary<int32_t, HeroMissionDailyProgress> progress;
};

class HeroMissionData : public IServerDataConverter<Game::Network::Server::HeroMissionResponse> {
 public:
  // Nothing counted, nothing claimed.
  void Reset();
  // Every open daily and repeat mission and every achievement group of the tables gets its saved
  // value, 0 when it has none; saved keys of missions not in the tables, or closed, are dropped. The
  // day of the daily part is not tested here: its readers test it.
  void CopyFrom(const Game::Network::Server::HeroMissionResponse* serverData) override;
  Game::Network::Server::HeroMissionResponse ToServerData() const override;

  HeroMissionDailyData daily;
  // Repeat mission number -> count since the last claim.
  core::OrderedDictionary<int32_t, int32_t> repeat;
  // Achievement group -> last claimed step, 0 for none.
  core::OrderedDictionary<int32_t, int32_t> trophy;
};
