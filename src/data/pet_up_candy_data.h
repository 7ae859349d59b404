#pragma once
// The pet candies of the upgrade lines, per level, found by the text key that an upgrade row names.
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/ordered_dictionary.h"
#include "data/table/csv_data.h"
#include "data/table/table.h"
#include "data/table/table_asset.h"
#include "platform/data_asset.h"

class PetUpCandyData {
 public:
  int32_t id = 0;                  // the upgrade line, 1 to 5
  std::vector<int32_t> listCandy;  // the candy count at each level; the index is the level

  template <class Self = PetUpCandyData>
  static constexpr auto AssetFields() {
    return std::make_tuple(platform::Field("id", &Self::id),
                           platform::Field("listCandy", &Self::listCandy));
  }
};

// One CSV line per level; each column is the candy count of one upgrade line at that level.
class OriginPetUpCandyData {
 public:
  static constexpr CSVData CSV_DATA{"PetUpCandyDataTable", "level"};

  int32_t level = 0;  // not read: a line's level is its position
  int32_t stat1_value = 0;
  int32_t stat2_value = 0;
  int32_t stat3_value = 0;
  int32_t stat4_value = 0;
  int32_t stat5_value = 0;

  template <class Self = OriginPetUpCandyData>
  static constexpr auto AssetFields() {
    return std::make_tuple(platform::Field("level", &Self::level),
                           platform::Field("stat1_value", &Self::stat1_value),
                           platform::Field("stat2_value", &Self::stat2_value),
                           platform::Field("stat3_value", &Self::stat3_value),
                           platform::Field("stat4_value", &Self::stat4_value),
                           platform::Field("stat5_value", &Self::stat5_value));
  }
};

class PetUpCandyDataTable : public Table<PetUpCandyData> {
 public:
  using Table<PetUpCandyData>::Table;

  // "stat1_value" -> 1 ... "stat5_value" -> 5, in that order.
  static const core::OrderedDictionary<std::string, int32_t>& KeyTable();

  // The candy count of an upgrade line at a level: false (count 0) for an unknown key or row, or a
  // level outside the line's list.
  bool GetCandyCount(std::string_view id, int32_t level, int32_t& candyCount) const;
};

// The data build turns the five columns into five rows, one list per upgrade line.
class PetUpCandyDataTableAsset : public KeyedTableAsset<PetUpCandyData, PetUpCandyDataTable, &PetUpCandyData::id> {
 public:
  ~PetUpCandyDataTableAsset() override;
  std::string_view CsvAddress() const override { return OriginPetUpCandyData::CSV_DATA.TableAddress; }
};

extern template class Table<PetUpCandyData>;
extern template class TableAsset<PetUpCandyData, PetUpCandyDataTable>;
extern template class KeyedTableAsset<PetUpCandyData, PetUpCandyDataTable, &PetUpCandyData::id>;
