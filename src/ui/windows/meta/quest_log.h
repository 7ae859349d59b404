#pragma once
// The missions window's game log and save outcome: the "과제" records of granted rewards, the
// sub-title of a claim, and what a failed claim save shows.
#include <string>
#include <string_view>

#include "data/mission_type.h"
#include "model/player/hero_data.h"

namespace quest_log {

inline constexpr const char* LOG_TITLE = "과제";

// One record per granted item or goods reward (other kinds get none), each with the mission's key.
void AddRecords(const HeroData::RewardResult& rewardResult, const std::string& missionNameKey);
// "일일", "반복" (the Rep tab) or "반복_소환", "업적", else "Unknown".
const char* SubTitle(ZELRA::Data::MissionType type, ZELRA::Data::MissionRepeatTabType repeatTab);
// Sends the pending records under the title.
void Save(std::string_view subTitle);
// The claim stays applied and marked for the next save; the player is told the save failed.
void OnSaveFailed();

}  // namespace quest_log
