#pragma once
// Gold training: stat options that the hero raises level by level with gold. One row per trainable
// option; the cost table holds the gold of each level in five cost columns.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "data/table/csv_data.h"
#include "data/table/table.h"
#include "data/table/table_asset.h"
#include "data/table/table_by_string_key.h"
#include "model/items/item_option.h"
#include "platform/data_asset.h"

namespace ZELRA::Data {

// The CSV row of the gold-training table.
class OrgUpGoldData {
 public:
  static constexpr CSVData CSV_DATA{"", "id"};

  int32_t id = 0;
  std::string item_option;
  int32_t level_max = 0;
  std::string img_id;
  std::string txt_id;
  float per_up = 0.0f;
  int32_t decimal_places = 0;
  float max_stat_result = 0.0f;
  int32_t active_level = 0;
  int32_t quest = 0;
  std::string gold_value;
  int32_t sort = 0;

  template <class Self = OrgUpGoldData>
  static constexpr auto AssetFields() {
    using R = Self;
    return std::make_tuple(
        platform::Field("id", &R::id), platform::Field("item_option", &R::item_option),
        platform::Field("level_max", &R::level_max), platform::Field("img_id", &R::img_id),
        platform::Field("txt_id", &R::txt_id), platform::Field("per_up", &R::per_up),
        platform::Field("decimal_places", &R::decimal_places), platform::Field("max_stat_result", &R::max_stat_result),
        platform::Field("active_level", &R::active_level), platform::Field("quest", &R::quest),
        platform::Field("gold_value", &R::gold_value), platform::Field("sort", &R::sort));
  }
};

class UpGoldData {
 public:
  static constexpr const char* ClassName = "UpGoldData";

  UpGoldData() = default;
  // The option is read from its name; a name it does not know leaves None.
  explicit UpGoldData(const OrgUpGoldData& origin);

  // The option's value at a level: perUp x min(level, levelMax) in single precision, capped at
  // maxStatResult. A negative level gives a negative value.
  float GetUpgradeValue(int32_t level) const;

  // The row key; also the index of the option's level in the saved list of training levels.
  int32_t id = 0;
  ItemOption itemOption = ItemOption::None;
  int32_t levelMax = 0;
  std::string imgId;
  // Text key of the option's name.
  std::string txtId;
  float perUp = 0.0f;
  int32_t decimalPlaces = 0;
  float maxStatResult = 0.0f;
  // The hero level from which the option can be trained.
  int32_t activeLevel = 0;
  int32_t quest = 0;
  // The cost column of this option: "gold_1" to "gold_5".
  std::string goldValue;
  int32_t sort = 0;

  template <class Self = UpGoldData>
  static constexpr auto AssetFields() {
    using R = Self;
    return std::make_tuple(
        platform::Field("id", &R::id), platform::Field("itemOption", &R::itemOption),
        platform::Field("levelMax", &R::levelMax), platform::Field("imgId", &R::imgId),
        platform::Field("txtId", &R::txtId), platform::Field("perUp", &R::perUp),
        platform::Field("decimalPlaces", &R::decimalPlaces), platform::Field("maxStatResult", &R::maxStatResult),
        platform::Field("activeLevel", &R::activeLevel), platform::Field("quest", &R::quest),
        platform::Field("goldValue", &R::goldValue), platform::Field("sort", &R::sort));
  }
};

class UpGoldDataTable : public Table<UpGoldData> {
 public:
  using Table<UpGoldData>::Table;

  // The row of an id, or null without a log.
  const UpGoldData* GetValue(int32_t id) const { return TryGetValue(id); }
  // The first row of an option in load order, or null after "Not exist UpGoldData itemOption : {0}".
  const UpGoldData* GetValue(ItemOption itemOption) const;
  // The row's value at a level; 0 with an error log when the id or option has no row.
  float GetUpgradeValue(int32_t dataId, int32_t level) const;
  float GetUpgradeValue(ItemOption itemOption, int32_t level) const;
};

// Rows from their OrgUpGoldData lines. An id outside 0 to the number of rows fails the data build:
// it indexes the saved list of training levels, which holds one more entry than there are rows.
class UpGoldDataTableAsset : public KeyedTableAsset<UpGoldData, UpGoldDataTable, &UpGoldData::id> {
 public:
  ~UpGoldDataTableAsset() override;
  std::string_view CsvAddress() const override { return "UpGoldDataTable"; }
};

// The CSV row of the cost table: the gold of one training level in each of the five columns.
class OrgUpGoldValueData {
 public:
  static constexpr CSVData CSV_DATA{"", "level"};

  int32_t level = 0;
  int64_t gold_1 = 0;
  int64_t gold_2 = 0;
  int64_t gold_3 = 0;
  int64_t gold_4 = 0;
  int64_t gold_5 = 0;

  template <class Self = OrgUpGoldValueData>
  static constexpr auto AssetFields() {
    using R = Self;
    return std::make_tuple(platform::Field("level", &R::level), platform::Field("gold_1", &R::gold_1),
                           platform::Field("gold_2", &R::gold_2), platform::Field("gold_3", &R::gold_3),
                           platform::Field("gold_4", &R::gold_4), platform::Field("gold_5", &R::gold_5));
  }
};

// One whole cost column.
class UpGoldValueData {
 public:
  enum class Type : int32_t {
    Gold1 = 1,
    Gold2 = 2,
    Gold3 = 3,
    Gold4 = 4,
    Gold5 = 5,
  };
  friend constexpr auto DescribeEnum(Type) {
    using enum Type;
    return platform::MakeEnumTable<Type>("Type", {
        {"Gold1", Gold1}, {"Gold2", Gold2}, {"Gold3", Gold3}, {"Gold4", Gold4}, {"Gold5", Gold5},
    });
  }

  Type id = Type::Gold1;
  // Entry L is the gold for raising a level from L to L + 1.
  std::vector<int64_t> listGold;

  template <class Self = UpGoldValueData>
  static constexpr auto AssetFields() {
    using R = Self;
    return std::make_tuple(platform::Field("id", &R::id), platform::Field("listGold", &R::listGold));
  }
};

class UpGoldValueDataTable : public Table<UpGoldValueData> {
 public:
  UpGoldValueDataTable() { FillKeyTable(); }
  explicit UpGoldValueDataTable(int capacity) : Table<UpGoldValueData>(capacity) { FillKeyTable(); }

  // The gold of raising a level of the named column by one: false with 0 for an unknown column
  // name, a missing column or a level outside the column, without a log.
  bool GetGoldCount(std::string_view id, int32_t level, int64_t& goldCount) const;

  // Column name to row key.
  std::unordered_map<std::string, int32_t, StringKeyHash, std::equal_to<>> keyTable;

 private:
  void FillKeyTable();
};

// Five rows, one per cost column, made from the OrgUpGoldValueData lines; a level's index is its
// line's position in the file.
class UpGoldValueDataTableAsset : public TableAsset<UpGoldValueData, UpGoldValueDataTable> {
 public:
  ~UpGoldValueDataTableAsset() override;
  std::unique_ptr<UpGoldValueDataTable> CreateTable(int capacity) override {
    return std::make_unique<UpGoldValueDataTable>(capacity);
  }
  int32_t GetKey(UpGoldValueData& row) override { return static_cast<int32_t>(row.id); }
  // The column's name, "|", and the sum of its amounts: the total, not each amount.
  std::string GetDataString(UpGoldValueData& row) override;
  std::string_view CsvAddress() const override { return "UpGoldValueDataTable"; }
};

}  // namespace ZELRA::Data

extern template class Table<ZELRA::Data::UpGoldData>;
extern template class TableAsset<ZELRA::Data::UpGoldData, ZELRA::Data::UpGoldDataTable>;
extern template class KeyedTableAsset<ZELRA::Data::UpGoldData, ZELRA::Data::UpGoldDataTable, &ZELRA::Data::UpGoldData::id>;
extern template class Table<ZELRA::Data::UpGoldValueData>;
extern template class TableAsset<ZELRA::Data::UpGoldValueData, ZELRA::Data::UpGoldValueDataTable>;
