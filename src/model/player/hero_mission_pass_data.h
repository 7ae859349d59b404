#pragma once
// The hero's mission pass progress: the daily pass (group 100001), which starts again on each UTC
// day, and the other passes by group id, each with the last claimed base and premium step. Saved as
// the part "pass".
#include <cstdint>
#include <memory>

#include "core/ordered_dictionary.h"
#include "data/mission_pass_type.h"
#include "net/qd_util.h"
#include "net/saved_part_records.h"

namespace ZELRA::Data {
class MissionPassGroupRewardData;
}

class HeroMissionPassProgressInfo {
 public:
  HeroMissionPassProgressInfo() = default;
  virtual ~HeroMissionPassProgressInfo() = default;

  // Stores the four values; the pass type comes from the group row, None without one.
  virtual void SetInfo(int32_t missionPassGroupId, int32_t progressCount, int32_t baseRewardedCount,
                       int32_t premiumRewardedCount);
  // The count and both claimed steps 0.
  virtual void Reset();
  // Whether the stored values still hold; every read and write of the three values first resets
  // them when they do not.
  virtual bool availableProgressData() const { return true; }

  // The progress of the pass by its type: the current hero's level, its Chaos Normal record, its
  // cleared field maps, or the stored count of the daily pass; 0 for any other type.
  int32_t ProgressCount();
  // Stored only for the daily pass.
  void SetProgressCount(int32_t value);
  int32_t BaseRewardedId();
  void SetBaseRewardedId(int32_t value);
  int32_t PremiumRewardedId();
  void SetPremiumRewardedId(int32_t value);

  int32_t missionPassGroupId = 0;
  int32_t progressCount = 0;
  int32_t baseRewardedId = 0;
  int32_t premiumRewardedId = 0;
  ZELRA::Data::MissionPassType missionPassType = ZELRA::Data::MissionPassType::None;

 private:
  void CheckDay();
};

// The daily pass: its values belong to the UTC day of its last reset.
class HeroDailyMissionPassProgressInfo final : public HeroMissionPassProgressInfo {
 public:
  // The base reset, then time = the server clock.
  void Reset() override;
  // False without a pass type; true for a type other than Daily; otherwise true while no UTC day has
  // passed since time (never when time is 0).
  bool availableProgressData() const override;

  // Server seconds of the last reset, in 32 bits.
  int32_t time = 0;
};

class HeroMissionPassData : public IServerDataConverter<Game::Network::Server::HeroMissionPassDataResponse> {
 public:
  // The daily pass made when missing and reset; the other passes forgotten.
  void Reset();
  // The daily pass from "daily" [time, count, base, premium]; each "etc" member whose key names a
  // pass group becomes that group's progress from [count, base, premium]. Nothing saved resets.
  void CopyFrom(const Game::Network::Server::HeroMissionPassDataResponse* serverData) override;
  // The daily values read through the day check, like every read: a lapsed daily pass writes its
  // old time and zeros, and is reset by that read. The other passes under their group ids, or
  // "empty" when there is none.
  Game::Network::Server::HeroMissionPassDataResponse ToServerData() const override;

  // The progress of a group: the daily pass for any group of type Daily, else the group's entry,
  // made with zeros on first use. Null (logged) for a group id outside the table.
  HeroMissionPassProgressInfo* GetProgressInfo(int32_t missionPassGroupId);
  // One kill for the daily pass (the monster is not looked at); marks "pass" for saving.
  void AddMobKillCount(int32_t mobId);
  // Whether some open group of the type has a step to claim.
  bool RewardAbleTo(ZELRA::Data::MissionPassType passType);
  // Whether the group's steps hold a reached step that is the next one of its base track, or of
  // its premium track when the ticket is owned; never once the group has ended.
  bool RewardAbleTo(const ZELRA::Data::MissionPassGroupRewardData& missionPassGroupRewardData);
  // The red dot of the pass menu: a step to claim in the daily, level, Chaos or season passes.
  bool NotiBadge();

  HeroDailyMissionPassProgressInfo* DailyProgressInfo() const { return dailyProgressInfo.get(); }
  // The progress of a group that is not the daily pass; null when it has none.
  HeroMissionPassProgressInfo* FindProgressInfo(int32_t missionPassGroupId) const;

 private:
  void ResetDaily();

  std::unique_ptr<HeroDailyMissionPassProgressInfo> dailyProgressInfo;
  core::OrderedDictionary<int32_t, std::unique_ptr<HeroMissionPassProgressInfo>> dicProgressInfo;
};
