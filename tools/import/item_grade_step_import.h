#pragma once
// The import of the grade-and-step tables (level conversion, level transfer): every line of one id
// merges into the row of its first line.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/log_util.h"
#include "data/table/csv_reader.h"
#include "platform/text_asset.h"

namespace item_grade_step_import {

// Replaces the asset's rows, ids and keys with those of the text; a text that does not parse
// leaves them as they were.
template <class TAsset>
void ImportRows(TAsset& asset, const platform::TextAsset* textAsset) {
  using TData = typename TAsset::DataType;
  using TOrigin = typename TAsset::LineType;
  using Entry = typename TAsset::Entry;
  std::vector<std::shared_ptr<TOrigin>> origins;
  if (!CSVReader::TryParseList<TOrigin>(origins, textAsset)) return;
  asset.list.clear();
  asset.list.reserve(origins.size());
  asset.keyTable.clear();
  asset.idGenerator.Clear();
  for (const auto& origin : origins) {
    auto row = std::make_shared<TData>(*origin);
    Entry* existing = nullptr;
    for (Entry& entry : asset.list) {
      if (entry.d && entry.d->id == row->id) {
        existing = &entry;
        break;
      }
    }
    if (existing == nullptr) {
      std::string n = asset.GetAssetKey(*row);
      std::string c = asset.MakeCheckKey(*row);
      asset.list.push_back(Entry{std::move(n), std::move(row), std::move(c)});
      continue;
    }
    // The merged row keeps the list position of the first line of its id.
    row->MergeData(*existing->d);
    existing->n = asset.GetAssetKey(*row);
    existing->c = asset.MakeCheckKey(*row);
    existing->d = std::move(row);
  }
  LogUtil::Log("Load Success!!!");
}

}  // namespace item_grade_step_import
