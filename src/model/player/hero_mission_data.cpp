/*
 * Counts daily and repeat missions from game events, derives achievement progress from the hero's
 * own state, and answers which missions are complete, claimed or worth a badge. OnMissionEvent
 * feeds the three kinds; daily and repeat counts are stored here, while for achievements just the
 * claimed step is kept. GetMissionData picks the row that GetMissionComplete compares with the
 * progress, and the badge methods build on that and on GetRewardComplete. Daily counts hold for
 * the day ending at finishTime, so reads check the day first and the next daily event starts a new
 * one. Loading is driven by the tables, not by the saved record.
 */
#include "model/player/hero_mission_data.h"

#include <limits>
#include <string>
#include <unordered_map>

#include "core/game_context.h"
#include "core/ui_event_channel.h"
#include "data/attendance_data.h"
#include "data/mission_achievement_data.h"
#include "data/mission_daily_data.h"
#include "data/mission_repeat_data.h"
#include "data/table_manager.h"
#include "model/player/hero_data.h"
#include "model/player/saved_map_helper.h"
#include "net/network_manager.h"

// Static, so the listeners are shared by all instances; the number in each pair is the handle for
// removal.
std::vector<std::pair<int32_t, HeroMissionData::OnUpdateMission>> HeroMissionData::onUpdateMission;

using namespace Game::Network::Server;
using ZELRA::Data::AttendanceDataTable;
using ZELRA::Data::IMissionData;
using ZELRA::Data::MissionRepeatTabType;
using ZELRA::Data::MissionType;
using ZELRA::Data::MissionAchievementDataTable;
using ZELRA::Data::MissionDailyDataTable;
using ZELRA::Data::MissionRepeatDataTable;
using ZELRA::Data::QuestType;

namespace {

// The saved entries by id; keys that are no number are left out, the first of a repeated id is kept.
template <class T>
std::unordered_map<int32_t, T> ById(const std::optional<RecordMap<T>>& saved) {
  // Stays empty when the saved part is absent, so the callers' lookups miss and their entries
  // start at 0.
  std::unordered_map<int32_t, T> byId;
  if (!saved) return byId;
  for (const auto& [key, value] : *saved)
    if (const std::optional<int32_t> id = SavedMapHelper::ParseKey(key)) byId.try_emplace(*id, value);
  return byId;
}

template <class T>
RecordMap<T> ToRecordMap(const core::OrderedDictionary<int32_t, T>& map) {
  // Ids become decimal text keys, which ById parses back on loading; the order of the map is kept.
  RecordMap<T> out;
  out.reserve(map.size());
  for (const auto& [id, value] : map) out.emplace_back(std::to_string(id), value);
  return out;
}

// Counts grow without a cap of their own; past the int range they stay at its top instead of
// turning negative.
int32_t AddCount(int32_t value, int32_t count) {
  // Summed in 64 bits so that the limits can be tested before narrowing: 2147483647 plus 1 is
  // returned as 2147483647.
  const int64_t sum = static_cast<int64_t>(value) + count;
  if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(sum);
}

// The achievement kind that an event of a mode or of the hero's growth stands for.
QuestType AchievementType(QuestType questType) {
  // Daily and repeat rows are looked up by the event's own type, achievements by the type given
  // here. Types without a case pass through unchanged, and the achievement table then decides
  // whether a group exists for them.
  switch (questType) {
    case QuestType::chaos_reward: return QuestType::chaos_normal_achieve;
    case QuestType::cow_reward: return QuestType::cow_achieve;
    case QuestType::dokkebe_reward: return QuestType::dokkebe_achieve;
    case QuestType::attendance_reward: return QuestType::attend_achieve;
    case QuestType::hero_level_up: return QuestType::level_achieve;
    case QuestType::gold_cave_reward: return QuestType::gold_cave_achieve;
    default: return questType;
  }
}

// These three lookups may give null, so callers test the result and treat a missing table as
// having no missions.
MissionDailyDataTable* DailyTable() { return TableManager::Instance()->GetTable<MissionDailyDataTable>(); }
MissionRepeatDataTable* RepeatTable() { return TableManager::Instance()->GetTable<MissionRepeatDataTable>(); }
MissionAchievementDataTable* AchievementTable() {
  return TableManager::Instance()->GetTable<MissionAchievementDataTable>();
}

// A mode's Normal record, less one while that level is not cleared.
int64_t ModeRecordProgress(const HeroData& hero, MapType mode) {
  const int32_t record = hero.modeProgress.GetRecord(mode, 1);
  // With record 7, an uncleared level 7 counts as 6 and a cleared one as 7.
  return hero.modeProgress.IsClear(mode, record, 1) ? record : record - 1;
}

}  // namespace

void HeroMissionDailyData::SetNewDay(int64_t now) {
  // Within the same day nothing changes, so calling this again does not wipe the progress.
  if (!QDUtil::is_passed_a_day(finishTime, now)) return;
  constexpr int64_t kDay = 86400;
  // The second modulo keeps the result in 0 to 86399 even for a negative time. For now = 90000 it
  // is 3600, and finishTime becomes 90000 - 3600 + 86400 - 1 = 172799, the last second of that UTC
  // day.
  const int64_t secondOfDay = ((now % kDay) + kDay) % kDay;
  finishTime = now - secondOfDay + kDay - 1;
  progress.clear();
}

int32_t HeroMissionData::AddOnUpdateMission(OnUpdateMission callback) {
  const int32_t id = ++nextListenerId;
  onUpdateMission.emplace_back(id, std::move(callback));
  return id;
}

void HeroMissionData::RemoveOnUpdateMission(int32_t id) {
  std::erase_if(onUpdateMission, [id](const auto& entry) { return entry.first == id; });
}

void HeroMissionData::Notify(MissionType missionType, int32_t missionId) {
  // Leaves early so that the list is not copied when nobody listens.
  if (onUpdateMission.empty()) return;
  // A listener may remove itself while it is called.
  const auto listeners = onUpdateMission;
  // The loop runs over the copy, so a listener removed by an earlier one is still called in this
  // round.
  for (const auto& [id, callback] : listeners)
    if (callback) callback(missionType, missionId);
}

bool HeroMissionData::OnMissionEvent(QuestType questType, int32_t count) {
  // Both results are taken before they are combined; writing the calls straight into the || would
  // skip the repeat count whenever the daily one succeeded. Achievements take no count and do not
  // affect the answer.
  const bool daily = DailyProgress(questType, count);
  const bool repeated = RepeatProgress(questType, count);
  AchievementProgress(AchievementType(questType));
  return daily || repeated;
}

bool HeroMissionData::DailyProgress(QuestType questType, int32_t count) {
  const MissionDailyDataTable* table = DailyTable();
  const auto* row = table != nullptr ? table->GetValue(questType) : nullptr;
  if (row == nullptr || !row->open) return false;
  // Must come before the entry is touched: it clears the old day's counts, so the event is
  // credited to the new day.
  if (!AvailableHeroMissionDailyData()) daily.SetNewDay(NetworkManager::ServerTime());
  // Creates the entry when the day has none yet, which is why the id is set again below.
  HeroMissionDailyProgress& entry = daily.progress[row->no];
  entry.id = row->no;
  entry.count = AddCount(entry.count, count);
  NetworkManager::Instance()->AddSaveDataType({SaveType::asgmt});
  // Sent after the count is stored, so a listener that reads the mission back sees the new value.
  Notify(MissionType::Daily, row->no);
  SetNewMark(MissionType::Daily, row->no);
  return true;
}

bool HeroMissionData::RepeatProgress(QuestType questType, int32_t count) {
  const MissionRepeatDataTable* table = RepeatTable();
  const auto* row = table != nullptr ? table->GetValue(questType) : nullptr;
  if (row == nullptr || !row->open) return false;
  const auto found = repeat.find(row->no);
  if (found == repeat.end())
    repeat[row->no] = count;
  else
    found->second = AddCount(found->second, count);
  NetworkManager::Instance()->AddSaveDataType({SaveType::asgmt});
  Notify(MissionType::Repeat, row->no);
  SetNewMark(MissionType::Repeat, row->no);
  return true;
}

// Stores nothing: the progress is read from the hero when asked for. The event just tells
// listeners and the badge that the group may have changed; a group id of 0 or less means there is
// no achievement for the type.
void HeroMissionData::AchievementProgress(QuestType questType) {
  const MissionAchievementDataTable* table = AchievementTable();
  const int32_t group = table != nullptr ? table->GetGroupId(questType) : 0;
  if (group <= 0) return;
  Notify(MissionType::Achievement, group);
  SetNewMark(MissionType::Achievement, group);
}

const IMissionData* HeroMissionData::GetMissionData(MissionType missionType, int32_t missionId) const {
  switch (missionType) {
    case MissionType::Daily: {
      const MissionDailyDataTable* table = DailyTable();
      return table != nullptr ? table->GetValue(missionId) : nullptr;
    }
    case MissionType::Repeat: {
      const MissionRepeatDataTable* table = RepeatTable();
      return table != nullptr ? table->GetValue(missionId) : nullptr;
    }
    case MissionType::Achievement: {
      const MissionAchievementDataTable* table = AchievementTable();
      if (table == nullptr) return nullptr;
      // The claimed step is the last one rewarded, so the row to work on is the one after it. With
      // step 2 claimed, row 3 is given if it is open; otherwise row 2 is given again, and
      // GetRewardComplete reports the group as done.
      const int32_t step = GetCurrentAchievementStep(missionId);
      const auto* next = table->GetValue(missionId, step + 1);
      if (next != nullptr && next->open) return next;
      return table->GetValue(missionId, step);
    }
    default:
      return nullptr;
  }
}

int64_t HeroMissionData::GetProgressMissionValue(MissionType missionType, int32_t missionId) const {
  switch (missionType) {
    case MissionType::Achievement:
      return GetAchievementProgressCount(missionId);
    case MissionType::Repeat: {
      const auto found = repeat.find(missionId);
      return found != repeat.end() ? found->second : 0;
    }
    case MissionType::Daily: {
      // Counts of a past day read as 0 without being cleared, since this method is const;
      // SetNewDay removes them on the next daily event.
      if (!AvailableHeroMissionDailyData()) return 0;
      const auto found = daily.progress.find(missionId);
      return found != daily.progress.end() ? found->second.count : 0;
    }
    default:
      return 0;
  }
}

bool HeroMissionData::GetMissionComplete(MissionType missionType, int32_t missionId) const {
  const IMissionData* row = GetMissionData(missionType, missionId);
  // Reaching the goal exactly is enough. For an achievement the goal is that of the step
  // GetMissionData picked, usually the next unclaimed one.
  return row != nullptr && GetProgressMissionValue(missionType, missionId) >= row->GetMissionValue();
}

bool HeroMissionData::GetRewardComplete(MissionType missionType, int32_t missionId) const {
  switch (missionType) {
    case MissionType::Achievement: {
      const MissionAchievementDataTable* table = AchievementTable();
      if (table == nullptr) return false;
      const int32_t step = GetCurrentAchievementStep(missionId);
      // A group is done when its last step is claimed or when the next step is absent or not open,
      // so a finished group raises no badge even though its progress still meets the last goal.
      if (step >= table->GetLastStep(missionId)) return true;
      const auto* next = table->GetValue(missionId, step + 1);
      return next == nullptr || !next->open;
    }
    case MissionType::Daily: {
      if (!AvailableHeroMissionDailyData()) return false;
      const auto found = daily.progress.find(missionId);
      return found != daily.progress.end() && found->second.reward == 1;
    }
    // Repeat missions land here: they keep a count but no claimed flag, so a complete one always
    // counts as unclaimed.
    default:
      return false;
  }
}

int32_t HeroMissionData::GetCurrentAchievementStep(int32_t groupId) const {
  const auto found = trophy.find(groupId);
  return found != trophy.end() ? found->second : 0;
}

int64_t HeroMissionData::GetAchievementProgressCount(int32_t groupId) const {
  const IMissionData* row = GetMissionData(MissionType::Achievement, groupId);
  // The hero comes from owner, unlike in SetNewMark, which uses the current hero. Without an owner
  // all achievements read 0.
  if (row == nullptr || owner == nullptr) return 0;
  HeroData& hero = *owner;
  switch (row->GetQuestType()) {
    case QuestType::level_achieve:
      return hero.level;
    case QuestType::attend_achieve: {
      const HeroAttendanceInfo* basic =
          hero.attendanceInfo.GetAttendanceInfo(AttendanceDataTable::BASIC_ATTENDANCE_TYPE_ID);
      return basic != nullptr ? basic->reward_days : 0;
    }
    case QuestType::chaos_normal_achieve: return ModeRecordProgress(hero, MapType::Chaos);
    case QuestType::cow_achieve: return ModeRecordProgress(hero, MapType::Cow);
    case QuestType::dokkebe_achieve: return ModeRecordProgress(hero, MapType::Dokkebe);
    case QuestType::gold_cave_achieve: return ModeRecordProgress(hero, MapType::GoldCave);
    case QuestType::chapter_achieve: {
      // The same rule as for the mode records: with map 12 open last, the progress is 12 once it
      // is cleared and 11 before.
      const int32_t map = hero.progress.GetLastOpenMap();
      return hero.progress.IsClear(map) ? map : map - 1;
    }
    // A constant 1, because having a hero is all this kind asks for.
    case QuestType::create_achieve: return 1;
    case QuestType::combat_achieve: return hero.RuntimeStat.Combat;
    case QuestType::title_achieve: return static_cast<int64_t>(hero.titleInfo.listHaveId.size());
    default: return 0;
  }
}

bool HeroMissionData::AvailableHeroMissionDailyData() const {
  // A finishTime of 0, as Reset leaves it, means that no day has started, so the daily counts are
  // not used.
  return daily.finishTime >= 1 && !QDUtil::is_passed_a_day(daily.finishTime, NetworkManager::ServerTime());
}

bool HeroMissionData::AnyDailyMark() const {
  const MissionDailyDataTable* table = DailyTable();
  if (table == nullptr) return false;
  for (const auto& entry : table->Entries()) {
    const int32_t no = entry.row->no;
    if (entry.row->open && GetMissionComplete(MissionType::Daily, no) && !GetRewardComplete(MissionType::Daily, no))
      return true;
  }
  return false;
}

bool HeroMissionData::AnyRepeatMark(MissionRepeatTabType tab) const {
  const MissionRepeatDataTable* table = RepeatTable();
  if (table == nullptr) return false;
  // No claimed test is needed here, as GetRewardComplete answers false for repeat missions.
  for (const auto& entry : table->Entries())
    if (entry.row->open && entry.row->tabType == tab && GetMissionComplete(MissionType::Repeat, entry.row->no))
      return true;
  return false;
}

bool HeroMissionData::AnyAchievementMark() const {
  const MissionAchievementDataTable* table = AchievementTable();
  if (table == nullptr) return false;
  // There is no open test as in the other two loops: GetRewardComplete already reports true when
  // the next step is closed.
  for (const int32_t group : table->GetListGroup())
    if (GetMissionComplete(MissionType::Achievement, group) && !GetRewardComplete(MissionType::Achievement, group))
      return true;
  return false;
}

bool HeroMissionData::GetNewMark(NewMarkType newMarkType) const {
  switch (newMarkType) {
    case NewMarkType::TopQuestDaily: return AnyDailyMark();
    case NewMarkType::TopQuestRepeat: return AnyRepeatMark(MissionRepeatTabType::Rep);
    case NewMarkType::TopQuestRepeatSummon: return AnyRepeatMark(MissionRepeatTabType::Sum);
    case NewMarkType::TopQuestAchievement: return AnyAchievementMark();
    case NewMarkType::TopQuest:
      // Stops at the first kind that has a mark, so the later tables are scanned only if the
      // earlier ones gave nothing.
      return AnyDailyMark() || AnyRepeatMark(MissionRepeatTabType::Rep) || AnyRepeatMark(MissionRepeatTabType::Sum) ||
             AnyAchievementMark();
    default: return false;
  }
}

void HeroMissionData::SetNewMark(MissionType missionType, int32_t missionId) {
  // Completion is judged on the current hero's missions, not on this object, and without a current
  // hero no badge is sent. The method only switches badges on; it sends nothing when a mission is
  // incomplete or already claimed.
  const HeroData* hero = GameContext::GetCurrentHeroData();
  if (hero == nullptr) return;
  const HeroMissionData& missions = hero->missionInfo;
  if (!missions.GetMissionComplete(missionType, missionId) || missions.GetRewardComplete(missionType, missionId)) return;
  NewMarkType badge = NewMarkType::TopQuestDaily;
  if (missionType == MissionType::Achievement) {
    badge = NewMarkType::TopQuestAchievement;
  } else if (missionType == MissionType::Repeat) {
    // The cast reaches the tab, which the shared row interface is not asked for; a null row falls
    // back to the TopQuestRepeat badge.
    const auto* row = dynamic_cast<const ZELRA::Data::MissionRepeatData*>(missions.GetMissionData(missionType, missionId));
    badge = row != nullptr && row->tabType != MissionRepeatTabType::Rep ? NewMarkType::TopQuestRepeatSummon
                                                                         : NewMarkType::TopQuestRepeat;
  }
  UIEventChannel::SendEventNewMark(badge, true);
}

void HeroMissionData::Reset() {
  daily.finishTime = 0;
  daily.progress.clear();
  repeat.clear();
  trophy.clear();
}

void HeroMissionData::CopyFrom(const HeroMissionResponse* serverData) {
  Reset();
  const HeroMissionResponse empty;
  // A null record is treated as an empty one, so the loops below still run and give each open
  // mission its entry at 0.
  const HeroMissionResponse& saved = serverData != nullptr ? *serverData : empty;
  // Without a saved daily part finishTime stays 0, so the zero entries made below count for no day
  // until the first daily event starts one.
  if (saved.daily) daily.finishTime = saved.daily->finish;
  TableManager* tables = TableManager::Instance();

  if (const auto* dailyTable = tables->GetTable<ZELRA::Data::MissionDailyDataTable>()) {
    const auto quests = ById(saved.daily ? saved.daily->quest : std::optional<RecordMap<IntArray>>());
    // Walking the table instead of the saved entries drops saved ids that are unknown or closed
    // and adds open missions the record lacks. A saved pair of 3 and 1 means count 3, reward
    // claimed.
    for (const auto& entry : dailyTable->Entries()) {
      if (!entry.row->open) continue;
      HeroMissionDailyProgress progress;
      progress.id = entry.row->no;
      if (const auto found = quests.find(entry.row->no); found != quests.end()) {
        progress.count = SavedMapHelper::ValueAt(found->second, 0);
        progress.reward = SavedMapHelper::ValueAt(found->second, 1);
      }
      daily.progress[progress.id] = progress;
    }
  }

  if (const auto* repeatTable = tables->GetTable<ZELRA::Data::MissionRepeatDataTable>()) {
    const auto counts = ById(saved.repeat);
    for (const auto& entry : repeatTable->Entries()) {
      if (!entry.row->open) continue;
      const auto found = counts.find(entry.row->no);
      repeat[entry.row->no] = found != counts.end() ? found->second : 0;
    }
  }

  if (const auto* achievementTable = tables->GetTable<ZELRA::Data::MissionAchievementDataTable>()) {
    const auto steps = ById(saved.trophy);
    // Groups are taken whether or not their steps are open; that is tested later, when a row is
    // picked.
    for (const int32_t group : achievementTable->GetListGroup()) {
      const auto found = steps.find(group);
      trophy[group] = found != steps.end() ? found->second : 0;
    }
  }
}

HeroMissionResponse HeroMissionData::ToServerData() const {
  HeroMissionResponse data;
  HeroMissionDailyResponse dailyData;
  // Written as it stands, even if the day is over; the day check is made again on reading.
  dailyData.finish = daily.finishTime;
  RecordMap<IntArray> quests;
  quests.reserve(daily.progress.size());
  // Count first, then the reward flag, the positions CopyFrom reads them from.
  for (const auto& [no, progress] : daily.progress) quests.emplace_back(std::to_string(no), IntArray{progress.count, progress.reward});
  dailyData.quest = std::move(quests);
  data.daily = std::move(dailyData);
  data.repeat = ToRecordMap(repeat);
  data.trophy = ToRecordMap(trophy);
  return data;
}
