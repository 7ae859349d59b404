#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/log_util.h"
#include "data/table/row_import.h"
#include "data/table/table_importers.h"
#include "data/up_gold_data.h"
#include "tools/import/saved_index_id_check.h"

namespace {

using namespace ZELRA::Data;

// One row per line. An id outside 0 to the number of rows fails the data build: it indexes the
// saved list of training levels, which holds one entry per row and one more.
void ImportUpGoldRows(UpGoldDataTableAsset& asset, const platform::TextAsset* textAsset) {
  std::vector<int> lines;
  const auto make = [](const OrgUpGoldData& origin) { return std::make_shared<UpGoldData>(origin); };
  if (!row_import::ImportOneRowPerLine<OrgUpGoldData>(asset, textAsset, make, lines)) return;
  saved_index_id_check::ReportIdsOutsideRowCount(asset, lines, textAsset->name, "training levels");
  row_import::ReportDuplicateKeys(asset, lines, textAsset->name, "id");
  LogUtil::Log("Load Success!!!");
}

// Always the five columns, keys 1 to 5, even for a text without a single level: their lists are
// then empty. The level cell is not read: a level's index is its line's position in the file.
void ImportUpGoldValueRows(UpGoldValueDataTableAsset& asset, const platform::TextAsset* textAsset) {
  std::vector<std::shared_ptr<OrgUpGoldValueData>> origins;
  if (!CSVReader::TryParseList<OrgUpGoldValueData>(origins, textAsset)) return;
  asset.list.clear();
  asset.list.reserve(5);
  std::array<std::vector<int64_t>, 5> columns;
  for (const auto& origin : origins) {
    columns[0].push_back(origin->gold_1);
    columns[1].push_back(origin->gold_2);
    columns[2].push_back(origin->gold_3);
    columns[3].push_back(origin->gold_4);
    columns[4].push_back(origin->gold_5);
  }
  for (int key = 1; key <= 5; ++key) {
    auto row = std::make_shared<UpGoldValueData>();
    row->id = static_cast<UpGoldValueData::Type>(key);
    row->listGold = std::move(columns[static_cast<size_t>(key - 1)]);
    std::string n = std::to_string(key);
    std::string c = asset.MakeCheckKey(*row);
    asset.list.push_back(UpGoldValueDataTableAsset::Entry{std::move(n), std::move(row), std::move(c)});
  }
  LogUtil::Log("Load Success!!!");
}

}  // namespace

void RegisterUpGoldImporters() {
  TableImporters::Register<UpGoldDataTableAsset, &ImportUpGoldRows>();
  TableImporters::Register<UpGoldValueDataTableAsset, &ImportUpGoldValueRows>();
}
