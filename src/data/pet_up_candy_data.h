#pragma once
// The pet candies of one upgrade line, per level.
#include <cstdint>
#include <tuple>
#include <vector>

#include "data/csv_data.h"
#include "platform/data_asset.h"

class PetUpCandyData {
 public:
  int32_t id = 0;                  // the upgrade line, 1 to 5
  std::vector<int32_t> listCandy;  // the candy count at each level; the index is the level

  static constexpr auto AssetFields() {
    return std::make_tuple(platform::Field("id", &PetUpCandyData::id),
                           platform::Field("listCandy", &PetUpCandyData::listCandy));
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

  static constexpr auto AssetFields() {
    return std::make_tuple(platform::Field("level", &OriginPetUpCandyData::level),
                           platform::Field("stat1_value", &OriginPetUpCandyData::stat1_value),
                           platform::Field("stat2_value", &OriginPetUpCandyData::stat2_value),
                           platform::Field("stat3_value", &OriginPetUpCandyData::stat3_value),
                           platform::Field("stat4_value", &OriginPetUpCandyData::stat4_value),
                           platform::Field("stat5_value", &OriginPetUpCandyData::stat5_value));
  }
};
