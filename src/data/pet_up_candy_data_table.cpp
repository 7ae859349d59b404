/*
 * Turns a sheet with one line per level into one row per upgrade line, and looks counts up in the
 * result. LoadFromTextAsset makes the rows in KeyTable order and appends one count to each per CSV
 * line; GetCandyCount then goes from text key to row id to list position. The order of KeyTable
 * must therefore match the order of the counts array.
 */
#include "data/pet_up_candy_data_table.h"

#include "core/log_util.h"
#include "data/csv_reader.h"
#include "data/row_import.h"

const core::OrderedDictionary<std::string, int32_t>& PetUpCandyDataTable::KeyTable() {
  static const core::OrderedDictionary<std::string, int32_t> table = [] {
    core::OrderedDictionary<std::string, int32_t> keys(5);
    keys.try_emplace("stat1_value", 1);
    keys.try_emplace("stat2_value", 2);
    keys.try_emplace("stat3_value", 3);
    keys.try_emplace("stat4_value", 4);
    keys.try_emplace("stat5_value", 5);
    return keys;
  }();
  return table;
}

bool PetUpCandyDataTable::GetCandyCount(std::string_view id, int32_t level, int32_t& candyCount) const {
  candyCount = 0;
  const auto key = KeyTable().find(std::string(id));
  if (key == KeyTable().end()) return false;
  const PetUpCandyData* row = TryGetValue(key->second);
  if (!row) return false;
  if (level < 0 || static_cast<size_t>(level) >= row->listCandy.size()) return false;
  candyCount = row->listCandy[static_cast<size_t>(level)];
  return true;
}

void PetUpCandyDataTableAsset::LoadFromTextAsset(const platform::TextAsset* textAsset) {
  std::vector<std::shared_ptr<OriginPetUpCandyData>> origins;
  // On a failed parse the list loaded earlier stays as it was.
  if (!CSVReader::TryParseList(origins, textAsset)) return;
  std::vector<std::shared_ptr<PetUpCandyData>> rows;
  // A sheet without lines gives no rows; five empty lists would answer every lookup the same.
  if (!origins.empty())
    for (const auto& [key, id] : PetUpCandyDataTable::KeyTable()) {
      rows.push_back(std::make_shared<PetUpCandyData>());
      rows.back()->id = id;
      rows.back()->listCandy.reserve(origins.size());
    }
  // Position in the sheet sets the level: stat2_value cells of 0, 5 and 8 make row 2 hold {0, 5,
  // 8}, and level 1 reads 5.
  for (const auto& origin : origins) {
    const int32_t counts[] = {origin->stat1_value, origin->stat2_value, origin->stat3_value, origin->stat4_value,
                              origin->stat5_value};
    // rows has one entry per key, five at most, so i stays inside counts.
    for (size_t i = 0; i < rows.size(); ++i) rows[i]->listCandy.push_back(counts[i]);
  }
  list.clear();
  list.reserve(rows.size());
  for (auto& row : rows) list.push_back(row_import::MakeEntry(*this, std::move(row)));
  LogUtil::Log("Load Success!!!");
}
