#include "data/pet_up_candy_data.h"
#include "data/table/table_importers.h"

namespace {

// Turns the five columns into five rows, one list per upgrade line; a sheet without lines still
// makes the five rows, with empty lists.
void ImportCandies(PetUpCandyDataTableAsset& asset, const platform::TextAsset* textAsset) {
  std::vector<std::shared_ptr<OriginPetUpCandyData>> origins;
  if (!CSVReader::TryParseList(origins, textAsset)) return;
  std::vector<std::shared_ptr<PetUpCandyData>> rows;
  for (const auto& [key, id] : PetUpCandyDataTable::KeyTable()) {
    rows.push_back(std::make_shared<PetUpCandyData>());
    rows.back()->id = id;
    rows.back()->listCandy.reserve(origins.size());
  }
  for (const auto& origin : origins) {
    const int32_t counts[] = {origin->stat1_value, origin->stat2_value, origin->stat3_value, origin->stat4_value,
                              origin->stat5_value};
    for (size_t i = 0; i < rows.size(); ++i) rows[i]->listCandy.push_back(counts[i]);
  }
  asset.list.clear();
  asset.list.reserve(rows.size());
  for (auto& row : rows) asset.list.push_back(row_import::MakeEntry(asset, std::move(row)));
  LogUtil::Log("Load Success!!!");
}

}  // namespace

void RegisterPetUpCandyImporters() { TableImporters::Register<PetUpCandyDataTableAsset, &ImportCandies>(); }
