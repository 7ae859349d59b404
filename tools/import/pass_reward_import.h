#pragma once
// The import shared by the mission pass and event pass reward tables: CSV step rows grouped by
// their pass group, in the order of each group's first row. A step id given twice within one group
// stops the import at the second row.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/log_util.h"
#include "core/ordered_dictionary.h"
#include "data/table/csv_reader.h"
#include "data/table/row_import.h"

namespace pass_reward_import {

// Fills groups (one per pass group) from the origin rows; false after reporting a repeated step.
template <class TGroup, class TOrigin>
bool GroupSteps(const std::vector<std::shared_ptr<TOrigin>>& origins, const std::vector<int>& lines, std::string_view file,
                std::vector<std::shared_ptr<TGroup>>& groups) {
  core::OrderedDictionary<int32_t, std::shared_ptr<TGroup>> byGroup;
  std::map<std::pair<int32_t, int32_t>, int> firstLine;
  const bool ok = row_import::ConvertRows(origins.size(), lines, file, [&](size_t i) {
    const TOrigin& origin = *origins[i];
    auto [group, made] = byGroup.try_emplace(origin.pass_group_id);
    if (made) {
      group->second = std::make_shared<TGroup>();
      group->second->passGroupId = origin.pass_group_id;
    }
    const int line = i < lines.size() ? lines[i] : 0;
    const auto [first, fresh] = firstLine.try_emplace({origin.pass_group_id, origin.id}, line);
    if (!fresh)
      throw RowImportError("id", "pass group " + std::to_string(origin.pass_group_id) + " repeats step " +
                                     std::to_string(origin.id) + " (first on line " + std::to_string(first->second) + ")");
    group->second->dicRewardData.try_emplace(origin.id, origin);
  });
  if (!ok) return false;
  groups.clear();
  groups.reserve(byGroup.size());
  for (auto& [id, group] : byGroup) groups.push_back(std::move(group));
  return true;
}

// Replaces the asset's rows with one grouped row per pass group; the asset is unchanged when the
// text does not read or a step repeats.
template <class TOrigin, class TGroup, class TAsset>
void LoadGroupedSteps(TAsset& asset, const platform::TextAsset* textAsset) {
  std::vector<std::shared_ptr<TOrigin>> origins;
  std::vector<int> lines;
  if (!CSVReader::TryParseList(origins, textAsset, &lines)) return;
  std::vector<std::shared_ptr<TGroup>> groups;
  if (!GroupSteps(origins, lines, textAsset->name, groups)) return;
  asset.list.clear();
  asset.list.reserve(groups.size());
  for (auto& group : groups) asset.list.push_back(row_import::MakeEntry(asset, std::move(group)));
  LogUtil::Log("Load Success!!!");
}

}  // namespace pass_reward_import
