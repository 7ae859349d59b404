#pragma once
// Level conversion: what it costs to carry an item's level and upgrade step over to an item of
// another sub-type, by the grade of the item that receives them.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>

#include "core/enum_equility_comparer.h"
#include "core/log_util.h"
#include "core/serialize_dictionary.h"
#include "data/item_grade_step_table_asset.h"
#include "data/table/csv_data.h"
#include "data/table/table.h"
#include "model/items/item_grade.h"
#include "platform/data_asset.h"

namespace ZELRA::Data {

// One CSV line: the price of one target grade for one grade and upgrade step.
class OriginItemLevelConvertData {
 public:
  static constexpr CSVData CSV_DATA{"", "id"};

  std::string id;  // not carried into the row
  int32_t upgrade_count = 0;
  int32_t grade = 0;
  int32_t usable = 0;
  int32_t target_grade = 0;
  int32_t ugem_count = 0;
  int32_t sgem_count = 0;
  int32_t gold_count = 0;
  int32_t book_count = 0;

  template <class Self = OriginItemLevelConvertData>
  static constexpr auto AssetFields() {
    using R = Self;
    return std::make_tuple(platform::Field("id", &R::id), platform::Field("upgrade_count", &R::upgrade_count),
                           platform::Field("grade", &R::grade), platform::Field("usable", &R::usable),
                           platform::Field("target_grade", &R::target_grade),
                           platform::Field("ugem_count", &R::ugem_count), platform::Field("sgem_count", &R::sgem_count),
                           platform::Field("gold_count", &R::gold_count), platform::Field("book_count", &R::book_count));
  }
};

class ItemLevelConvertPriceData {
 public:
  ItemGrade item_grade = ItemGrade::None;  // the target grade, equal to its key
  int32_t ugem_count = 0;
  int32_t sgem_count = 0;
  int32_t gold_count = 0;
  int32_t book_count = 0;

  template <class Self = ItemLevelConvertPriceData>
  static constexpr auto AssetFields() {
    using R = Self;
    return std::make_tuple(platform::Field("item_grade", &R::item_grade), platform::Field("ugem_count", &R::ugem_count),
                           platform::Field("sgem_count", &R::sgem_count), platform::Field("gold_count", &R::gold_count),
                           platform::Field("book_count", &R::book_count));
  }
};

class Dic_ItemGrade_ConvertPrice : public QD::SerializeDictionary<ItemGrade, ItemLevelConvertPriceData> {};

class ItemLevelConvertData {
 public:
  ItemLevelConvertData() = default;
  // The row of one line: id "<grade name>_<upgrade count>", and the line's price as the one entry.
  explicit ItemLevelConvertData(const OriginItemLevelConvertData& origin);

  // Joins an earlier row of the same id into this one: usable only if both are, and every target
  // grade this row lacks is added. False, with nothing changed, when the ids differ.
  bool MergeData(const ItemLevelConvertData& data);

  std::string id;
  int32_t upgrade_count = 0;
  ItemGrade grade = ItemGrade::None;
  bool usable = false;
  Dic_ItemGrade_ConvertPrice dic_targetgrade_price;

  template <class Self = ItemLevelConvertData>
  static constexpr auto AssetFields() {
    using R = Self;
    return std::make_tuple(platform::Field("id", &R::id), platform::Field("upgrade_count", &R::upgrade_count),
                           platform::Field("grade", &R::grade), platform::Field("usable", &R::usable),
                           platform::Field("dic_targetgrade_price", &R::dic_targetgrade_price));
  }
};

class EquipLevelConvertData : public ItemLevelConvertData {
 public:
  static constexpr const char* ClassName = "EquipLevelConvertData";
  using ItemLevelConvertData::ItemLevelConvertData;
};

class WeaponLevelConvertData : public ItemLevelConvertData {
 public:
  static constexpr const char* ClassName = "WeaponLevelConvertData";
  using ItemLevelConvertData::ItemLevelConvertData;
};

// Conversion rows indexed by grade, then upgrade step.
template <class T>
class ItemLevelConvertDataTable : public Table<T> {
 public:
  using Table<T>::Table;

  // Rebuilds the index after loading; a second row of one grade and step is logged and left out.
  void OnLoad() override {
    Table<T>::OnLoad();
    dataTable.clear();
    for (const auto& entry : this->Entries()) {
      const T& row = *entry.row;
      auto& inner = dataTable[row.grade];
      if (!inner.emplace(row.upgrade_count, &row).second) {
        LogUtil::LogError(core::Format("중복 키 발생 {0} {1}_{2}", LogPrefix(), platform::EnumToString(row.grade),
                                       row.upgrade_count));
      }
    }
  }

  // The text naming the table in logs.
  virtual std::string LogPrefix() const = 0;

  // The row of a grade and step, or null after "Not exist {prefix}LevelConvertData id : {grade}_{step}".
  const T* GetValue(ItemGrade itemGrade, int32_t upgrade_count) const {
    if (const auto outer = dataTable.find(itemGrade); outer != dataTable.end()) {
      if (const auto inner = outer->second.find(upgrade_count); inner != outer->second.end()) return inner->second;
    }
    LogUtil::LogFormat("Not exist {0}LevelConvertData id : {1}_{2}", LogPrefix(), platform::EnumToString(itemGrade),
                       upgrade_count);
    return nullptr;
  }

  std::unordered_map<ItemGrade, std::unordered_map<int32_t, const T*>, core::EnumComparerHash<ItemGradeComparer>,
                     core::EnumComparerEqual<ItemGradeComparer>>
      dataTable;
};

class EquipLevelConvertDataTable : public ItemLevelConvertDataTable<EquipLevelConvertData> {
 public:
  using ItemLevelConvertDataTable<EquipLevelConvertData>::ItemLevelConvertDataTable;
  std::string LogPrefix() const override { return "EquipLevelConvertDataTable"; }
};

class WeaponLevelConvertDataTable : public ItemLevelConvertDataTable<WeaponLevelConvertData> {
 public:
  using ItemLevelConvertDataTable<WeaponLevelConvertData>::ItemLevelConvertDataTable;
  std::string LogPrefix() const override { return "WeaponLevelConvertDataTable"; }
};

class EquipLevelConvertDataTableAsset
    : public ItemGradeStepTableAsset<EquipLevelConvertData, EquipLevelConvertDataTable, OriginItemLevelConvertData> {
 public:
  EquipLevelConvertDataTableAsset() : ItemGradeStepTableAsset("EquipLevelConvertDataTable") {}
  ~EquipLevelConvertDataTableAsset() override;
};

class WeaponLevelConvertDataTableAsset
    : public ItemGradeStepTableAsset<WeaponLevelConvertData, WeaponLevelConvertDataTable, OriginItemLevelConvertData> {
 public:
  WeaponLevelConvertDataTableAsset() : ItemGradeStepTableAsset("WeaponLevelConvertDataTable") {}
  ~WeaponLevelConvertDataTableAsset() override;
};

}  // namespace ZELRA::Data

extern template class Table<ZELRA::Data::EquipLevelConvertData>;
extern template class ZELRA::Data::ItemLevelConvertDataTable<ZELRA::Data::EquipLevelConvertData>;
extern template class TableAsset<ZELRA::Data::EquipLevelConvertData, ZELRA::Data::EquipLevelConvertDataTable>;
extern template class ZELRA::Data::ItemGradeStepTableAsset<
    ZELRA::Data::EquipLevelConvertData, ZELRA::Data::EquipLevelConvertDataTable,
    ZELRA::Data::OriginItemLevelConvertData>;
extern template class Table<ZELRA::Data::WeaponLevelConvertData>;
extern template class ZELRA::Data::ItemLevelConvertDataTable<ZELRA::Data::WeaponLevelConvertData>;
extern template class TableAsset<ZELRA::Data::WeaponLevelConvertData, ZELRA::Data::WeaponLevelConvertDataTable>;
extern template class ZELRA::Data::ItemGradeStepTableAsset<
    ZELRA::Data::WeaponLevelConvertData, ZELRA::Data::WeaponLevelConvertDataTable,
    ZELRA::Data::OriginItemLevelConvertData>;
