#pragma once
// The lookups shared by the mission pass and event pass reward tables, whose rows each hold all
// reward steps of one pass group (step id -> step).
#include <algorithm>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/log_util.h"

namespace pass_reward_steps {

// The step of that id in whichever group holds it, or null after logging missingFormat.
template <class TTable>
auto FindStep(const TTable& table, int32_t id, std::string_view missingFormat)
    -> const typename std::remove_cvref_t<decltype(table.Entries().begin()->row->dicRewardData)>::mapped_type* {
  for (const auto& entry : table.Entries())
    if (const auto it = entry.row->dicRewardData.find(id); it != entry.row->dicRewardData.end()) return &it->second;
  LogUtil::LogFormat(missingFormat, id);
  return nullptr;
}

// The step ids of one group, ascending.
template <class TSteps>
std::vector<int32_t> StepIds(const TSteps& steps) {
  std::vector<int32_t> ids;
  ids.reserve(steps.size());
  for (const auto& [id, step] : steps) ids.push_back(id);
  std::sort(ids.begin(), ids.end());
  return ids;
}

}  // namespace pass_reward_steps
