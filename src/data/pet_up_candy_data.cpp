/*
 * Finds a candy count in two steps: the text key gives a row id, then the level indexes that row's
 * list.
 */
#include "data/pet_up_candy_data.h"

#include "data/table/table_types.h"

const core::OrderedDictionary<std::string, int32_t>& PetUpCandyDataTable::KeyTable() {
  // Built once, on the first call; C++ makes that initialisation thread-safe, and later calls
  // return the same object.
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
  // Cleared first, so the caller never keeps an old count after a false return.
  candyCount = 0;
  const auto key = KeyTable().find(std::string(id));
  if (key == KeyTable().end()) return false;
  const PetUpCandyData* row = TryGetValue(key->second);
  if (!row) return false;
  // A list of three counts accepts levels 0 to 2; a negative level is refused before the cast to
  // size_t.
  if (level < 0 || static_cast<size_t>(level) >= row->listCandy.size()) return false;
  candyCount = row->listCandy[static_cast<size_t>(level)];
  return true;
}

PetUpCandyDataTableAsset::~PetUpCandyDataTableAsset() = default;

template class Table<PetUpCandyData>;
template class TableAsset<PetUpCandyData, PetUpCandyDataTable>;
template class KeyedTableAsset<PetUpCandyData, PetUpCandyDataTable, &PetUpCandyData::id>;

void RegisterPetUpCandyTableTypes() { TableTypes::Add<PetUpCandyDataTableAsset>("PetUpCandyDataTableAsset"); }
