/*
 * Describes promotion rows and the tables and assets that carry them, once for equipment and once
 * for weapons. Both row types inherit the same fields from one base and differ only in type and
 * class name, which keeps their tables separate. The asset takes each row's key from item_id, and
 * the table's GetValue looks rows up by that same number.
 */
#pragma once
// Promotion rows, one per item number. Loaded with the other tables; the promotion rule takes its
// counts from the constants table instead.
#include <cstdint>
#include <memory>
#include <string_view>
#include <tuple>

#include "data/table/csv_data.h"
#include "data/table/table.h"
#include "data/table/table_asset.h"
#include "platform/data_asset.h"

namespace ZELRA::Data {

class ItemPromotionData {
 public:
  int32_t item_id = 0;
  // Compared with 1 by Enable; a row left at the default 0 is off.
  int32_t use_promotion = 0;
  int32_t promotion_count = 0;
  int32_t promotion_item_id = 0;

  // Only exactly 1 enables the row: 0, 2 and -1 all give false.
  bool Enable() const { return use_promotion == 1; }

  // Pairs each field name with its member. A member added to the class stays out of this list
  // until it gets an entry here.
  template <class Self = ItemPromotionData>
  static constexpr auto AssetFields() {
    using R = Self;
    return std::make_tuple(platform::Field("item_id", &R::item_id), platform::Field("use_promotion", &R::use_promotion),
                           platform::Field("promotion_count", &R::promotion_count),
                           platform::Field("promotion_item_id", &R::promotion_item_id));
  }
};

class EquipPromotionData : public ItemPromotionData {
 public:
  static constexpr const char* ClassName = "EquipPromotionData";
  // The key column named here is the member that the asset class below uses as its key; the two
  // have to change together.
  static constexpr CSVData CSV_DATA{"", "item_id"};
};

class WeaponPromotionData : public ItemPromotionData {
 public:
  static constexpr const char* ClassName = "WeaponPromotionData";
  static constexpr CSVData CSV_DATA{"", "item_id"};
};

class EquipPromotionDataTable : public Table<EquipPromotionData> {
 public:
  using Table<EquipPromotionData>::Table;
  // The row of that item, or null after "Not exist EquipPromotionData item_id : {0}".
  const EquipPromotionData* GetValue(int32_t item_id) const;
};

class WeaponPromotionDataTable : public Table<WeaponPromotionData> {
 public:
  using Table<WeaponPromotionData>::Table;
  // The row of that item, or null after "Not exist WeaponPromotionData item_id : {0}".
  const WeaponPromotionData* GetValue(int32_t item_id) const;
};

// The member pointer in the base's arguments makes item_id the key, so this class supplies only
// its address and destructor.
class EquipPromotionDataTableAsset
    : public KeyedTableAsset<EquipPromotionData, EquipPromotionDataTable, &EquipPromotionData::item_id> {
 public:
  ~EquipPromotionDataTableAsset() override;
  std::string_view CsvAddress() const override { return "EquipPromotionDataTable"; }
};

class WeaponPromotionDataTableAsset
    : public KeyedTableAsset<WeaponPromotionData, WeaponPromotionDataTable, &WeaponPromotionData::item_id> {
 public:
  ~WeaponPromotionDataTableAsset() override;
  std::string_view CsvAddress() const override { return "WeaponPromotionDataTable"; }
};

}  // namespace ZELRA::Data

// These stop each including source from instantiating the templates itself. Each line needs its
// matching definition in the .cpp, or the link can fail.
extern template class Table<ZELRA::Data::EquipPromotionData>;
extern template class TableAsset<ZELRA::Data::EquipPromotionData, ZELRA::Data::EquipPromotionDataTable>;
extern template class KeyedTableAsset<ZELRA::Data::EquipPromotionData, ZELRA::Data::EquipPromotionDataTable,
                                      &ZELRA::Data::EquipPromotionData::item_id>;
extern template class Table<ZELRA::Data::WeaponPromotionData>;
extern template class TableAsset<ZELRA::Data::WeaponPromotionData, ZELRA::Data::WeaponPromotionDataTable>;
extern template class KeyedTableAsset<ZELRA::Data::WeaponPromotionData, ZELRA::Data::WeaponPromotionDataTable,
                                      &ZELRA::Data::WeaponPromotionData::item_id>;
