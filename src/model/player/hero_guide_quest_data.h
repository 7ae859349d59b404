#pragma once
// The hero's guide quests: per group, the current step, the time of the last change and the
// progress of every step. Group 1 is the tutorial line, group 2 the daily line. Saved as the part
// "guideQuest": group id -> [current step, last change, then step id and progress of each step].
#include <cstdint>
#include <functional>
#include <memory>

#include "core/ordered_dictionary.h"
#include "data/guide_quest_type.h"
#include "data/reward_info.h"
#include "net/qd_util.h"
#include "net/saved_part_records.h"

class HeroGuideQuestProgressInfo {
 public:
  int32_t id = 0;
  int32_t progressValue = 0;
};

class HeroGuideQuestInfo {
 public:
  // The group's first step current, every step at 0, changed now.
  explicit HeroGuideQuestInfo(int32_t guideQuestGroupId);
  void Reset();
  // The entry of a step of the group; null for a step the group does not have.
  HeroGuideQuestProgressInfo* FindProgressInfo(int32_t targetId);
  // The current step's entry; null once the group is finished. A Complete step not started counts
  // as done, a User_Level step not started reads the current hero's level up to its goal.
  HeroGuideQuestProgressInfo* GetProgressInfo();

  int32_t guideQuestGroupId = 0;
  // Beyond the last step once the group is finished.
  int32_t currentGuideQuestId = 0;
  // Server seconds of the last change.
  int32_t lastUpdateTime = 0;
  // One entry per step, in the group's order.
  core::OrderedDictionary<int32_t, HeroGuideQuestProgressInfo> listProgressInfo;

 private:
  // Fills the steps; a step id met twice is logged with the given format and kept once.
  void Fill(const char* duplicateFormat);
};

class HeroGuideQuestData : public IServerDataConverter<Game::Network::Server::HeroGuideQuestResponse> {
 public:
  using GuideQuestType = ZELRA::Data::GuideQuestType;
  using OnUpdateGuideQuest = std::function<void()>;

  static constexpr int32_t EXCEPTION_TUTORIAL_GUIDE_QUEST_ID = 6;
  static constexpr int32_t EXCEPTION_TUTORIAL_GUIDE_QUEST_ITEM_ID = 21001;
  static constexpr int32_t EXCEPTION_TUTORIAL_GUIDE_QUEST_COMPLETE_USER_LEVEL = 200;
  static constexpr int32_t EXCEPTION_TUTORIAL_GUIDE_QUEST_2_ID = 13;
  static constexpr int32_t EXCEPTION_TUTORIAL_GUILD_QUEST_2_COMPLETE_MAP_ID = 3;

  // Raised when a group's current step changed or the group was finished.
  static OnUpdateGuideQuest onUpdateTutorialGuideQuest;

  // A group of the table, made on first request. The daily group 2 is offered only once group 1 is
  // finished and starts over on the first request of a new UTC day. Null otherwise.
  HeroGuideQuestInfo* GetGuideQuestInfo(int32_t guideQuestGroupId);
  // When the current step's progress reached its goal: moves to the next step and gives the
  // step's reward for the caller to grant. Null otherwise.
  const ZELRA::Data::RewardInfo* CurrentGuideQuestComplete(int32_t guideQuestGroupId);
  // Moves the group to its next step, which may be done at once (an item use a high-level hero
  // needs no more, an achievement already claimed).
  void SetNextGuideQuestId(int32_t guideQuestGroupId);
  // Advances every step of that type in the held groups; true when any progress changed.
  bool OnGuideQuestEvent(GuideQuestType guideQuestType, int32_t subInfo, int32_t count);

  // Forgets every group.
  void Reset();
  // A missing or empty record changes nothing. Otherwise every held group starts over, then each
  // entry whose key names a group of the table sets that group's current step, its time and the
  // progress of the steps it still has.
  void CopyFrom(const Game::Network::Server::HeroGuideQuestResponse* serverData) override;
  // One entry per held group; none held gives an empty map.
  Game::Network::Server::HeroGuideQuestResponse ToServerData() const override;

  // A held group; null for one not held.
  HeroGuideQuestInfo* FindGuideQuestInfo(int32_t guideQuestGroupId) const;

 private:
  // Group 1 exists and has a current step.
  bool TutorialRunning();
  // The tutorial shortcut: a step of group 1 up to which the event jumps; true when it applied.
  bool Shortcut(HeroGuideQuestInfo& tutorial, int32_t stepId, bool& notify);

  core::OrderedDictionary<int32_t, std::unique_ptr<HeroGuideQuestInfo>> dicQuestInfo;
  ZELRA::Data::RewardInfo reqRewardInfo;
};
