#pragma once
// Level transfer: what it costs to carry an item's level and upgrade step over to an item of the
// same sub-type, by the grade of the item that receives them.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "core/serialize_dictionary.h"
#include "data/item_grade_step_table_asset.h"
#include "data/table/csv_data.h"
#include "data/table/table_by_string_key.h"
#include "model/items/item_grade.h"
#include "platform/data_asset.h"

namespace ZELRA::Data {

// One CSV line: the price of one target grade for one grade and upgrade step.
class OriginItemLevelTransData {
 public:
  static constexpr CSVData CSV_DATA{"", "id"};

  std::string id;  // not carried into the row
  int32_t upgrade_count = 0;
  int32_t grade = 0;
  int32_t target_grade = 0;
  int32_t usable = 0;
  int32_t ugem_count = 0;
  int32_t sgem_count = 0;
  int32_t gold_count = 0;

  template <class Self = OriginItemLevelTransData>
  static constexpr auto AssetFields() {
    using R = Self;
    return std::make_tuple(platform::Field("id", &R::id), platform::Field("upgrade_count", &R::upgrade_count),
                           platform::Field("grade", &R::grade), platform::Field("target_grade", &R::target_grade),
                           platform::Field("usable", &R::usable), platform::Field("ugem_count", &R::ugem_count),
                           platform::Field("sgem_count", &R::sgem_count), platform::Field("gold_count", &R::gold_count));
  }
};

class ItemLevelTransPriceData {
 public:
  ItemGrade item_grade = ItemGrade::None;  // the target grade, equal to its key
  int32_t ugem_count = 0;
  int32_t sgem_count = 0;
  int32_t gold_count = 0;

  template <class Self = ItemLevelTransPriceData>
  static constexpr auto AssetFields() {
    using R = Self;
    return std::make_tuple(platform::Field("item_grade", &R::item_grade), platform::Field("ugem_count", &R::ugem_count),
                           platform::Field("sgem_count", &R::sgem_count), platform::Field("gold_count", &R::gold_count));
  }
};

class Dic_ItemGrade_TransPrice : public QD::SerializeDictionary<ItemGrade, ItemLevelTransPriceData> {};

class ItemLevelTransData {
 public:
  ItemLevelTransData() = default;
  // The row of one line: id "<grade name>_<upgrade count>", and the line's price as the one entry.
  explicit ItemLevelTransData(const OriginItemLevelTransData& origin);

  // Joins an earlier row of the same id into this one: usable only if both are, and every target
  // grade this row lacks is added. False, with nothing changed, when the ids differ.
  bool MergeData(const ItemLevelTransData& data);

  std::string id;
  int32_t upgrade_count = 0;
  ItemGrade grade = ItemGrade::None;
  bool usable = false;
  Dic_ItemGrade_TransPrice dic_targetgrade_price;

  template <class Self = ItemLevelTransData>
  static constexpr auto AssetFields() {
    using R = Self;
    return std::make_tuple(platform::Field("id", &R::id), platform::Field("upgrade_count", &R::upgrade_count),
                           platform::Field("grade", &R::grade), platform::Field("usable", &R::usable),
                           platform::Field("dic_targetgrade_price", &R::dic_targetgrade_price));
  }
};

class EquipLevelTransData : public ItemLevelTransData {
 public:
  static constexpr const char* ClassName = "EquipLevelTransData";
  using ItemLevelTransData::ItemLevelTransData;
};

class WeaponLevelTransData : public ItemLevelTransData {
 public:
  static constexpr const char* ClassName = "WeaponLevelTransData";
  using ItemLevelTransData::ItemLevelTransData;
};

class EquipLevelTransDataTable : public TableByStringKey<EquipLevelTransData> {
 public:
  using TableByStringKey<EquipLevelTransData>::TableByStringKey;
  std::string GetStringKey(const EquipLevelTransData& row) const override { return row.id; }
  // The row of a grade and step, or null without a log.
  const EquipLevelTransData* GetValue(ItemGrade itemGrade, int32_t upgrade_count) const;
};

class WeaponLevelTransDataTable : public TableByStringKey<WeaponLevelTransData> {
 public:
  using TableByStringKey<WeaponLevelTransData>::TableByStringKey;
  std::string GetStringKey(const WeaponLevelTransData& row) const override { return row.id; }
  // The row of a grade and step, or null without a log.
  const WeaponLevelTransData* GetValue(ItemGrade itemGrade, int32_t upgrade_count) const;
};

class EquipLevelTransDataTableAsset
    : public ItemGradeStepTableAsset<EquipLevelTransData, EquipLevelTransDataTable, OriginItemLevelTransData> {
 public:
  EquipLevelTransDataTableAsset() : ItemGradeStepTableAsset("EquipLevelTransDataTable") {}
  ~EquipLevelTransDataTableAsset() override;
};

class WeaponLevelTransDataTableAsset
    : public ItemGradeStepTableAsset<WeaponLevelTransData, WeaponLevelTransDataTable, OriginItemLevelTransData> {
 public:
  WeaponLevelTransDataTableAsset() : ItemGradeStepTableAsset("WeaponLevelTransDataTable") {}
  ~WeaponLevelTransDataTableAsset() override;
};

}  // namespace ZELRA::Data

extern template class Table<ZELRA::Data::EquipLevelTransData>;
extern template class TableByStringKey<ZELRA::Data::EquipLevelTransData>;
extern template class TableAsset<ZELRA::Data::EquipLevelTransData, ZELRA::Data::EquipLevelTransDataTable>;
extern template class ZELRA::Data::ItemGradeStepTableAsset<
    ZELRA::Data::EquipLevelTransData, ZELRA::Data::EquipLevelTransDataTable, ZELRA::Data::OriginItemLevelTransData>;
extern template class Table<ZELRA::Data::WeaponLevelTransData>;
extern template class TableByStringKey<ZELRA::Data::WeaponLevelTransData>;
extern template class TableAsset<ZELRA::Data::WeaponLevelTransData, ZELRA::Data::WeaponLevelTransDataTable>;
extern template class ZELRA::Data::ItemGradeStepTableAsset<
    ZELRA::Data::WeaponLevelTransData, ZELRA::Data::WeaponLevelTransDataTable, ZELRA::Data::OriginItemLevelTransData>;
