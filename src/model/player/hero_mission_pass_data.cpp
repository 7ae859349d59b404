/*
 * Tracks how far a hero has come in the mission passes and which steps were claimed, and decides
 * whether a claimable step should raise a badge. The getters and setters run a virtual day check
 * first, so a daily pass from an earlier UTC day is zeroed when it is next touched. Of the counts,
 * only the daily one is returned from storage; the level, Chaos and season counts are worked out
 * from the current hero at the moment of asking. The badge path runs from a pass type to its
 * groups, then to each group's steps, which are compared with the progress and the last claimed
 * ids.
 */
#include "model/player/hero_mission_pass_data.h"

#include <string>

#include "core/game_context.h"
#include "model/player/user_data.h"
#include "battle/world/map_difficulty.h"
#include "battle/world/map_type.h"
#include "core/log_util.h"
#include "data/mission_pass_group_data.h"
#include "data/mission_pass_reward_data.h"
#include "data/shop_type.h"
#include "data/table_manager.h"
#include "model/player/hero_data.h"
#include "model/player/saved_map_helper.h"
#include "net/network_manager.h"

using namespace Game::Network::Server;
using ZELRA::Data::MissionPassGroupData;
using ZELRA::Data::MissionPassGroupDataTable;
using ZELRA::Data::MissionPassGroupRewardData;
using ZELRA::Data::MissionPassRewardData;
using ZELRA::Data::MissionPassRewardDataTable;
using ZELRA::Data::MissionPassType;

namespace {

// Gives None when the table or the group row is missing. A daily pass left with None fails its day
// check on every read and shows a count of 0.
MissionPassType PassTypeOf(int32_t groupId) {
  const auto* table = TableManager::Instance()->GetTable<MissionPassGroupDataTable>();
  const MissionPassGroupData* row = table != nullptr ? table->GetValue(groupId) : nullptr;
  return row != nullptr ? row->passType : MissionPassType::None;
}

}  // namespace

// Writes the fields directly, without the day check, so loading can fill the daily pass before its
// saved time is in place.
void HeroMissionPassProgressInfo::SetInfo(int32_t groupId, int32_t count, int32_t baseRewardedCount,
                                          int32_t premiumRewardedCount) {
  missionPassGroupId = groupId;
  progressCount = count;
  baseRewardedId = baseRewardedCount;
  premiumRewardedId = premiumRewardedCount;
  missionPassType = PassTypeOf(groupId);
}

void HeroMissionPassProgressInfo::Reset() {
  progressCount = 0;
  baseRewardedId = 0;
  premiumRewardedId = 0;
}

// Both calls are virtual. The daily pass brings its own test and a reset that also renews its
// time, so the next check on the same day succeeds; the base test is always true and never leads
// to a reset.
void HeroMissionPassProgressInfo::CheckDay() {
  if (!availableProgressData()) Reset();
}

int32_t HeroMissionPassProgressInfo::ProgressCount() {
  CheckDay();
  switch (missionPassType) {
    case MissionPassType::Level: {
      const HeroData* hero = GameContext::GetCurrentHeroData();
      return hero != nullptr ? hero->level : 0;
    }
    case MissionPassType::ChaosNormal: {
      const HeroData* hero = GameContext::GetCurrentHeroData();
      return hero != nullptr ? hero->modeProgress.GetRecord(MapType::Chaos, static_cast<int32_t>(MapDifficulty::Normal)) : 0;
    }
    case MissionPassType::Season: {
      // The cleared field maps: the last open one counts only once its boss is beaten.
      const HeroData* hero = GameContext::GetCurrentHeroData();
      if (hero == nullptr) return 0;
      const int32_t lastOpen = hero->progress.GetLastOpenMap();
      // With map 12 as the last open one, this gives 12 once it is cleared and 11 until then.
      return hero->progress.IsClear(lastOpen) ? lastOpen : lastOpen - 1;
    }
    case MissionPassType::Daily:
      return progressCount;
    default:
      return 0;
  }
}

// The day check has to come before the write: run afterwards, it would wipe the value just stored.
// For the other types the count comes from the hero, so the value is dropped.
void HeroMissionPassProgressInfo::SetProgressCount(int32_t value) {
  CheckDay();
  if (missionPassType == MissionPassType::Daily) progressCount = value;
}

int32_t HeroMissionPassProgressInfo::BaseRewardedId() {
  CheckDay();
  return baseRewardedId;
}

void HeroMissionPassProgressInfo::SetBaseRewardedId(int32_t value) {
  // Without this check the new id would be stored beside a lapsed time, and the next read would
  // reset it to 0.
  CheckDay();
  baseRewardedId = value;
}

int32_t HeroMissionPassProgressInfo::PremiumRewardedId() {
  CheckDay();
  return premiumRewardedId;
}

void HeroMissionPassProgressInfo::SetPremiumRewardedId(int32_t value) {
  CheckDay();
  premiumRewardedId = value;
}

void HeroDailyMissionPassProgressInfo::Reset() {
  HeroMissionPassProgressInfo::Reset();
  // Renewed together with the zeros. If the old time stayed, each later read would fail the day
  // check again and lose what was counted in between.
  time = static_cast<int32_t>(NetworkManager::ServerTime());
}

bool HeroDailyMissionPassProgressInfo::availableProgressData() const {
  if (missionPassType == MissionPassType::None) return false;
  if (missionPassType != MissionPassType::Daily) return true;
  // ToServerData writes time 0 when there is no daily pass, so such a record starts afresh on its
  // first read.
  if (time == 0) return false;
  return !QDUtil::is_passed_a_day(time, NetworkManager::ServerTime());
}

// The object is made once and reused, so a pointer from DailyProgressInfo stays valid across
// resets. Group id and type are set only at creation, because the reset leaves them alone.
void HeroMissionPassData::ResetDaily() {
  if (!dailyProgressInfo) {
    dailyProgressInfo = std::make_unique<HeroDailyMissionPassProgressInfo>();
    dailyProgressInfo->missionPassGroupId = MissionPassGroupDataTable::DAILY_MISSION_PASS_GROUP_ID;
    dailyProgressInfo->missionPassType = PassTypeOf(MissionPassGroupDataTable::DAILY_MISSION_PASS_GROUP_ID);
  }
  dailyProgressInfo->Reset();
}

void HeroMissionPassData::Reset() {
  ResetDaily();
  dicProgressInfo.clear();
}

void HeroMissionPassData::CopyFrom(const HeroMissionPassDataResponse* serverData) {
  if (serverData == nullptr) {
    Reset();
    return;
  }
  // Makes sure the daily object exists before it is filled, and leaves a fresh pass when the
  // record has no daily part.
  ResetDaily();
  if (serverData->daily) {
    const IntArray& daily = *serverData->daily;
    dailyProgressInfo->SetInfo(MissionPassGroupDataTable::DAILY_MISSION_PASS_GROUP_ID,
                               SavedMapHelper::ValueAt(daily, 1), SavedMapHelper::ValueAt(daily, 2),
                               SavedMapHelper::ValueAt(daily, 3));
    // Replaces the time that ResetDaily has just stamped. With the fresh stamp left in place,
    // values saved yesterday would pass as today's.
    dailyProgressInfo->time = SavedMapHelper::ValueAt(daily, 0);
  }
  dicProgressInfo.clear();
  if (!serverData->etc) return;
  for (const auto& [key, values] : *serverData->etc) {
    const std::optional<int32_t> groupId = SavedMapHelper::ParseKey(key);
    // Unreadable keys and groups outside the table are skipped, so the next save no longer
    // contains them.
    if (!groupId || TableManager::Instance()->Get<MissionPassGroupData>(*groupId) == nullptr) continue;
    // When two keys give the same group id, the first one wins.
    if (dicProgressInfo.contains(*groupId)) continue;
    auto info = std::make_unique<HeroMissionPassProgressInfo>();
    info->SetInfo(*groupId, SavedMapHelper::ValueAt(values, 0), SavedMapHelper::ValueAt(values, 1),
                  SavedMapHelper::ValueAt(values, 2));
    dicProgressInfo[*groupId] = std::move(info);
  }
}

HeroMissionPassDataResponse HeroMissionPassData::ToServerData() const {
  HeroMissionPassDataResponse data;
  if (dailyProgressInfo) {
    // The time as stored, before a passed day resets it.
    const int32_t time = dailyProgressInfo->time;
    // This read can reset the pass and renew its time even though the method is const, as the pass
    // sits behind a pointer. A pass stamped yesterday with count 40 is written as yesterday's time
    // and three zeros; once loaded, the old time fails the check again and the pass starts afresh.
    const int32_t count = dailyProgressInfo->ProgressCount();
    const int32_t base = dailyProgressInfo->BaseRewardedId();
    const int32_t premium = dailyProgressInfo->PremiumRewardedId();
    data.daily = IntArray{time, count, base, premium};
  } else {
    data.daily = IntArray{0, 0, 0, 0};
  }
  RecordMap<IntArray> etc;
  etc.reserve(dicProgressInfo.size());
  // The count written is what ProgressCount gives now, such as the hero's level, and not the
  // progressCount field.
  for (const auto& [groupId, info] : dicProgressInfo)
    etc.emplace_back(std::to_string(groupId),
                     IntArray{info->ProgressCount(), info->BaseRewardedId(), info->PremiumRewardedId()});
  data.etc = EmptyMarked(std::move(etc), 3);
  return data;
}

// Never creates an entry, unlike GetProgressInfo. The dictionary keeps ownership, and the pointer
// ends with Reset or CopyFrom, which clear it.
HeroMissionPassProgressInfo* HeroMissionPassData::FindProgressInfo(int32_t missionPassGroupId) const {
  const auto found = dicProgressInfo.find(missionPassGroupId);
  return found == dicProgressInfo.end() ? nullptr : found->second.get();
}

HeroMissionPassProgressInfo* HeroMissionPassData::GetProgressInfo(int32_t missionPassGroupId) {
  const MissionPassGroupData* row = TableManager::Instance()->Get<MissionPassGroupData>(missionPassGroupId);
  if (row == nullptr) {
    LogUtil::LogError("Not exist mission pass group id : " + std::to_string(missionPassGroupId));
    return nullptr;
  }
  if (row->passType == MissionPassType::Daily) {
    if (!dailyProgressInfo) ResetDaily();
    return dailyProgressInfo.get();
  }
  // Indexing inserts an empty pointer for a new group. It must be filled at once, because
  // ToServerData uses the entries without a null test.
  auto& entry = dicProgressInfo[missionPassGroupId];
  if (!entry) {
    entry = std::make_unique<HeroMissionPassProgressInfo>();
    entry->SetInfo(missionPassGroupId, 0, 0, 0);
  }
  return entry.get();
}

void HeroMissionPassData::AddMobKillCount(int32_t /*mobId*/) {
  if (!dailyProgressInfo) ResetDaily();
  // The inner read runs the day check first, so the first kill of a new day turns yesterday's 57
  // into 1, not 58.
  dailyProgressInfo->SetProgressCount(dailyProgressInfo->ProgressCount() + 1);
  NetworkManager::Instance()->AddSaveDataType({SaveType::pass});
}

bool HeroMissionPassData::RewardAbleTo(MissionPassType passType) {
  const auto* groups = TableManager::Instance()->GetTable<MissionPassGroupDataTable>();
  const auto* rewards = TableManager::Instance()->GetTable<MissionPassRewardDataTable>();
  if (groups == nullptr || rewards == nullptr) return false;
  for (const MissionPassGroupData* group : groups->GetGroupList(passType)) {
    const MissionPassGroupRewardData* steps = rewards->GetGroupData(group->id);
    if (steps != nullptr && RewardAbleTo(*steps)) return true;
  }
  return false;
}

bool HeroMissionPassData::RewardAbleTo(const MissionPassGroupRewardData& missionPassGroupRewardData) {
  const MissionPassGroupData* group =
      TableManager::Instance()->Get<MissionPassGroupData>(missionPassGroupRewardData.passGroupId);
  if (group == nullptr) return false;
  // An end time of 0 means no end. The end second itself is already closed: with an end at 1000, a
  // clock of 999 is open and 1000 is not.
  if (group->endTimeSec > 0 && NetworkManager::ServerTime() >= group->endTimeSec) return false;

  // Stays false for price types other than Cash and AD, so their premium track never counts here.
  bool premiumOwned = false;
  if (group->premiumPriceType == GoodsType::Cash) {
    const HeroData* hero = GameContext::GetCurrentHeroData();
    premiumOwned = hero != nullptr && hero->purchaseInfo.GetPurchaseCount(ShopType::MissionPass, group->premiumValue) >= 1;
  } else if (group->premiumPriceType == GoodsType::AD) {
    const UserData* user = GameContext::GetCurrentUserData();
    premiumOwned = user != nullptr && user->info.AdFree;
  }

  for (const auto& [stepId, step] : missionPassGroupRewardData.dicRewardData) {
    // For a group not seen before this adds a zero entry, which the next save then writes out.
    HeroMissionPassProgressInfo* progress = GetProgressInfo(step.passGroupId);
    // An unreached step is skipped rather than ending the loop, so the steps need not be sorted by
    // condition.
    if (progress == nullptr || step.rewardCondition > progress->ProgressCount()) continue;
    if (premiumOwned) {
      const int32_t premium = progress->PremiumRewardedId();
      // With nothing claimed, any reached step counts, whatever its id. After that only the next
      // id does: with 7 claimed, step 8 must be reached. This relies on step ids following each
      // other without gaps inside a group.
      if (premium == 0 || step.id == premium + 1) return true;
    }
    const int32_t base = progress->BaseRewardedId();
    if (base == 0 || step.id == base + 1) return true;
  }
  return false;
}

bool HeroMissionPassData::NotiBadge() {
  return RewardAbleTo(MissionPassType::Daily) || RewardAbleTo(MissionPassType::Level) ||
         RewardAbleTo(MissionPassType::ChaosNormal) || RewardAbleTo(MissionPassType::Season);
}
