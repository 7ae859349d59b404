/*
 * Copies the step ids out of a pass group's dictionary and sorts the copy, leaving the
 * dictionary's own order alone.
 */
#include "data/event_pass_reward_data.h"

#include <algorithm>

namespace ZELRA::Data {

std::vector<int32_t> EventPassGroupRewardData::GetRewardDataIdList() const {
  std::vector<int32_t> ids;
  ids.reserve(dicRewardData.size());
  for (const auto& [id, step] : dicRewardData) ids.push_back(id);
  std::sort(ids.begin(), ids.end());
  return ids;
}

}  // namespace ZELRA::Data
