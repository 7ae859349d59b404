#include "model/player/hero_mission_data.h"

#include <string>
#include <unordered_map>

#include "data/mission_achievement_data.h"
#include "data/mission_daily_data.h"
#include "data/mission_repeat_data.h"
#include "data/table_manager.h"
#include "model/player/saved_map_helper.h"

using namespace Game::Network::Server;

namespace {

// The saved entries by id; keys that are no number are left out, the first of a repeated id is kept.
template <class T>
std::unordered_map<int32_t, T> ById(const std::optional<RecordMap<T>>& saved) {
  std::unordered_map<int32_t, T> byId;
  if (!saved) return byId;
  for (const auto& [key, value] : *saved)
    if (const std::optional<int32_t> id = SavedMapHelper::ParseKey(key)) byId.try_emplace(*id, value);
  return byId;
}

template <class T>
RecordMap<T> ToRecordMap(const core::OrderedDictionary<int32_t, T>& map) {
  RecordMap<T> out;
  out.reserve(map.size());
  for (const auto& [id, value] : map) out.emplace_back(std::to_string(id), value);
  return out;
}

}  // namespace

void HeroMissionData::Reset() {
  daily.finishTime = 0;
  daily.progress.clear();
  repeat.clear();
  trophy.clear();
}

void HeroMissionData::CopyFrom(const HeroMissionResponse* serverData) {
  Reset();
  const HeroMissionResponse empty;
  const HeroMissionResponse& saved = serverData != nullptr ? *serverData : empty;
  if (saved.daily) daily.finishTime = saved.daily->finish;
  TableManager* tables = TableManager::Instance();

  if (const auto* dailyTable = tables->GetTable<ZELRA::Data::MissionDailyDataTable>()) {
    const auto quests = ById(saved.daily ? saved.daily->quest : std::optional<RecordMap<IntArray>>());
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
    for (const int32_t group : achievementTable->GetListGroup()) {
      const auto found = steps.find(group);
      trophy[group] = found != steps.end() ? found->second : 0;
    }
  }
}

HeroMissionResponse HeroMissionData::ToServerData() const {
  HeroMissionResponse data;
  HeroMissionDailyResponse dailyData;
  dailyData.finish = daily.finishTime;
  RecordMap<IntArray> quests;
  quests.reserve(daily.progress.size());
  for (const auto& [no, progress] : daily.progress) quests.emplace_back(std::to_string(no), IntArray{progress.count, progress.reward});
  dailyData.quest = std::move(quests);
  data.daily = std::move(dailyData);
  data.repeat = ToRecordMap(repeat);
  data.trophy = ToRecordMap(trophy);
  return data;
}
