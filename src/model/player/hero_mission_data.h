#pragma once
// The hero's mission progress: the daily counts of one UTC day, the repeat counts since their last
// claim and the last claimed step of each achievement group. Saved as the part "asgmt".
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "core/ordered_dictionary.h"
#include "data/mission_type.h"
#include "data/quest_type.h"
#include "ui/hud/new_mark_type.h"
#include "net/qd_util.h"
#include "net/saved_part_records.h"

class HeroMissionDailyProgress {
 public:
  int32_t id = 0;
  int32_t count = 0;
  // 1 once the reward was claimed.
  int32_t reward = 0;
};

class HeroData;
namespace ZELRA::Data {
class IMissionData;
}

class HeroMissionDailyData {
 public:
  // On a later UTC day than finishTime (or with none), the progress starts again and finishTime
  // becomes the last second of now's UTC day; otherwise nothing changes.
  void SetNewDay(int64_t now);

  // The last second (23:59:59 UTC) of the day the progress belongs to; 0 for none.
  int64_t finishTime = 0;
  // By daily mission number.
  core::OrderedDictionary<int32_t, HeroMissionDailyProgress> progress;
};

class HeroMissionData : public IServerDataConverter<Game::Network::Server::HeroMissionResponse> {
 public:
  using MissionType = ZELRA::Data::MissionType;
  using MissionRepeatTabType = ZELRA::Data::MissionRepeatTabType;
  using QuestType = ZELRA::Data::QuestType;
  using OnUpdateMission = std::function<void(MissionType missionType, int32_t missionId)>;

  // The mission windows listening for changes, called in the order they were added. Add gives the
  // id that Remove takes.
  static int32_t AddOnUpdateMission(OnUpdateMission callback);
  static void RemoveOnUpdateMission(int32_t id);

  // The hero whose state the achievements read (level, records, combat power, titles).
  void SetOwner(HeroData* hero) { owner = hero; }

  // Advances the first daily and the first repeat mission of the quest type by count and announces
  // the achievement group of the matching achievement type. True when a daily or repeat mission
  // changed (the part is then marked for saving).
  bool OnMissionEvent(QuestType questType, int32_t count);

  // The row to show: a daily or repeat mission by number; for an achievement group the next step
  // when it is open, else the last claimed one. None for other types.
  const ZELRA::Data::IMissionData* GetMissionData(MissionType missionType, int32_t missionId) const;
  int64_t GetProgressMissionValue(MissionType missionType, int32_t missionId) const;
  bool GetMissionComplete(MissionType missionType, int32_t missionId) const;
  // The reward was taken; an achievement group whose next step is closed or missing counts as
  // taken. A repeat mission never is.
  bool GetRewardComplete(MissionType missionType, int32_t missionId) const;
  int32_t GetCurrentAchievementStep(int32_t groupId) const;
  // Read from the owner's state by the group's quest type; 0 without an owner.
  int64_t GetAchievementProgressCount(int32_t groupId) const;
  // The daily part belongs to the current UTC day of the server clock.
  bool AvailableHeroMissionDailyData() const;

  // Whether a quest tab's badge should show; false for the other badges.
  bool GetNewMark(NewMarkType newMarkType) const;
  // Raises the mission's tab badge when the current hero's mission is complete and not claimed.
  static void SetNewMark(MissionType missionType, int32_t missionId);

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

 private:
  bool DailyProgress(QuestType questType, int32_t count);
  bool RepeatProgress(QuestType questType, int32_t count);
  void AchievementProgress(QuestType questType);
  bool AnyDailyMark() const;
  bool AnyRepeatMark(MissionRepeatTabType tab) const;
  bool AnyAchievementMark() const;
  static void Notify(MissionType missionType, int32_t missionId);

  HeroData* owner = nullptr;
  static std::vector<std::pair<int32_t, OnUpdateMission>> onUpdateMission;
  static inline int32_t nextListenerId = 0;
};
