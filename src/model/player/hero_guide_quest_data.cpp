#include "model/player/hero_guide_quest_data.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/composite_format.h"
#include "core/log_util.h"
#include "data/guide_quest_data.h"
#include "data/table_manager.h"
#include "model/player/saved_map_helper.h"
#include "net/network_manager.h"

using namespace Game::Network::Server;
using ZELRA::Data::GuideQuestData;
using ZELRA::Data::GuideQuestDataTable;

namespace {

std::vector<const GuideQuestData*> Steps(int32_t groupId) {
  const auto* table = TableManager::Instance()->GetTable<GuideQuestDataTable>();
  return table != nullptr ? table->GetListGuideQuestData(groupId) : std::vector<const GuideQuestData*>();
}

bool IsTableGroup(int32_t groupId) {
  const auto* table = TableManager::Instance()->GetTable<GuideQuestDataTable>();
  if (table == nullptr) return false;
  const std::vector<int32_t>& groups = table->GetListGroupId();
  return std::find(groups.begin(), groups.end(), groupId) != groups.end();
}

}  // namespace

HeroGuideQuestInfo::HeroGuideQuestInfo(int32_t groupId) : guideQuestGroupId(groupId) { Fill("키 중복! [{0}]"); }

void HeroGuideQuestInfo::Reset() { Fill("키 중복! [{0}"); }

void HeroGuideQuestInfo::Fill(const char* duplicateFormat) {
  const std::vector<const GuideQuestData*> steps = Steps(guideQuestGroupId);
  currentGuideQuestId = steps.empty() ? 0 : steps.front()->id;
  lastUpdateTime = static_cast<int32_t>(NetworkManager::ServerTime());
  listProgressInfo.clear();
  for (const GuideQuestData* step : steps) {
    if (!listProgressInfo.try_emplace(step->id, HeroGuideQuestProgressInfo{step->id, 0}).second)
      LogUtil::LogError(core::Format(duplicateFormat, step->id));
  }
}

HeroGuideQuestProgressInfo* HeroGuideQuestInfo::FindProgressInfo(int32_t targetId) {
  const auto found = listProgressInfo.find(targetId);
  return found == listProgressInfo.end() ? nullptr : &found->second;
}

void HeroGuideQuestData::Reset() { dicQuestInfo.clear(); }

void HeroGuideQuestData::CopyFrom(const HeroGuideQuestResponse* serverData) {
  if (serverData == nullptr || serverData->empty()) return;
  for (auto& [groupId, info] : dicQuestInfo) info->Reset();
  for (const auto& [key, values] : *serverData) {
    const std::optional<int32_t> groupId = SavedMapHelper::ParseKey(key);
    if (!groupId) continue;
    HeroGuideQuestInfo* info = FindGuideQuestInfo(*groupId);
    if (info == nullptr) {
      if (!IsTableGroup(*groupId)) continue;
      auto made = std::make_unique<HeroGuideQuestInfo>(*groupId);
      info = made.get();
      dicQuestInfo[*groupId] = std::move(made);
    }
    info->currentGuideQuestId = SavedMapHelper::ValueAt(values, 0);
    info->lastUpdateTime = SavedMapHelper::ValueAt(values, 1);
    // Pairs of step id and progress; a lone id at the end has no progress to take.
    for (size_t i = 2; i + 1 < values.size(); i += 2)
      if (HeroGuideQuestProgressInfo* step = info->FindProgressInfo(values[i])) step->progressValue = values[i + 1];
  }
}

HeroGuideQuestResponse HeroGuideQuestData::ToServerData() const {
  HeroGuideQuestResponse data;
  data.reserve(dicQuestInfo.size());
  for (const auto& [groupId, info] : dicQuestInfo) {
    IntArray values{info->currentGuideQuestId, info->lastUpdateTime};
    values.reserve(2 + 2 * info->listProgressInfo.size());
    for (const auto& [stepId, step] : info->listProgressInfo) {
      values.push_back(step.id);
      values.push_back(step.progressValue);
    }
    data.emplace_back(std::to_string(groupId), std::move(values));
  }
  return data;
}

HeroGuideQuestInfo* HeroGuideQuestData::FindGuideQuestInfo(int32_t guideQuestGroupId) const {
  const auto found = dicQuestInfo.find(guideQuestGroupId);
  return found == dicQuestInfo.end() ? nullptr : found->second.get();
}
