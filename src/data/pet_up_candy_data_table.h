#pragma once
// The candy lists of the pet upgrade lines, found by the text key that an upgrade row names.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/ordered_dictionary.h"
#include "data/pet_up_candy_data.h"
#include "data/table.h"
#include "data/table_asset.h"

class PetUpCandyDataTable : public Table<PetUpCandyData> {
 public:
  using Table<PetUpCandyData>::Table;

  // "stat1_value" -> 1 ... "stat5_value" -> 5, in that order.
  static const core::OrderedDictionary<std::string, int32_t>& KeyTable();

  // The candy count of an upgrade line at a level: false (count 0) for an unknown key or row, or a
  // level outside the line's list.
  bool GetCandyCount(std::string_view id, int32_t level, int32_t& candyCount) const;
};

class PetUpCandyDataTableAsset : public TableAsset<PetUpCandyData, PetUpCandyDataTable> {
 public:
  std::unique_ptr<PetUpCandyDataTable> CreateTable(int capacity) override {
    return std::make_unique<PetUpCandyDataTable>(capacity);
  }
  int32_t GetKey(PetUpCandyData& row) override { return row.id; }
  // Turns the five columns into five rows, one list per upgrade line.
  void LoadFromTextAsset(const platform::TextAsset* textAsset) override;
  std::string_view CsvAddress() const override { return OriginPetUpCandyData::CSV_DATA.TableAddress; }
};
