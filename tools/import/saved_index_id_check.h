#pragma once
// Tables whose row id is also a position in a saved list of levels (one entry per row and one
// more): an id outside 0 to the row count could not be saved, so the data build refuses it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/table/csv_import_report.h"

namespace saved_index_id_check {

// Reports, on the id column of its line, every row whose id lies outside 0 to the row count.
// listName names the saved list in the reason ("training levels").
template <class TAsset>
void ReportIdsOutsideRowCount(const TAsset& asset, const std::vector<int>& lines, std::string_view file,
                              std::string_view listName) {
  const auto rowCount = static_cast<int64_t>(asset.list.size());
  for (size_t i = 0; i < asset.list.size() && i < lines.size(); ++i) {
    if (!asset.list[i].d) continue;
    const int32_t id = asset.list[i].d->id;
    if (id >= 0 && id <= rowCount) continue;
    CsvImportReport::Error(file, lines[i], "id",
                           "id " + std::to_string(id) + " is outside 0 to " + std::to_string(rowCount) +
                               ": the id indexes the saved list of " + std::string(listName) +
                               ", which holds one entry per row and one more");
  }
}

}  // namespace saved_index_id_check
