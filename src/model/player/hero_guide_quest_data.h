#pragma once
// The hero's guide quests: per group, the current step, the time of the last change and the
// progress of every step. Group 1 is the tutorial line, group 2 the daily line. Saved as the part
// "guideQuest": group id -> [current step, last change, then step id and progress of each step].
#include <cstdint>
#include <memory>

#include "core/ordered_dictionary.h"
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
  core::OrderedDictionary<int32_t, std::unique_ptr<HeroGuideQuestInfo>> dicQuestInfo;
};
