#pragma once
// Equipment stat rows: the base options of an item and their increase per item level, joined to
// the item row by the item number. The maps are built on first use and kept with the row.
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/enum_equility_comparer.h"
#include "core/ordered_dictionary.h"
#include "data/table/csv_data.h"
#include "data/table/table.h"
#include "data/table/table_asset.h"
#include "model/items/item_option.h"
#include "model/items/row_cache.h"
#include "platform/data_asset.h"

class ItemOptionDataCache;
namespace Item {
class ItemData;
}  // namespace Item

// Option values by option, in the order the options were first added.
using ItemOptionFloatMap = core::OrderedDictionary<ItemOption, float, core::EnumComparerHash<ItemOptionComparer>,
                                                   core::EnumComparerEqual<ItemOptionComparer>>;

class EquipItemStatInfo {
 public:
  // Fixed point of option values: thousandths for plain options, hundred-thousandths for percent
  // and multiply options.
  static constexpr int32_t MAX_FLOAT_COUNT_MULTIPLYER = 1000;
  static constexpr float MAX_FLOAT_COUNT_DEMULTIPLYER = 0.001f;
  static constexpr int32_t MAX_FLOAT_COUNT_MULTIPLYER_FOR_PERCENT = 100000;
  static constexpr float MAX_FLOAT_COUNT_DEMULTIPLYER_FOR_PERCENT = 0.00001f;

  EquipItemStatInfo() = default;
  EquipItemStatInfo(const EquipItemStatInfo&) = default;
  EquipItemStatInfo& operator=(const EquipItemStatInfo&) = default;
  virtual ~EquipItemStatInfo() = default;

  int32_t id = 0;
  float speed = 0;
  ItemOption stat1 = ItemOption::None;
  float stat1_value = 0;
  ItemOption stat2 = ItemOption::None;
  float stat2_value = 0;
  ItemOption stat3 = ItemOption::None;
  float stat3_value = 0;
  ItemOption stat4 = ItemOption::None;
  float stat4_value = 0;
  ItemOption stat5 = ItemOption::None;
  float stat5_value = 0;
  ItemOption stat6 = ItemOption::None;
  float stat6_value = 0;
  ItemOption stat7 = ItemOption::None;
  float stat7_value = 0;
  ItemOption stat8 = ItemOption::None;
  float stat8_value = 0;
  ItemOption stat9 = ItemOption::None;
  float stat9_value = 0;
  ItemOption up_stat1 = ItemOption::None;
  float up_stat1_value = 0;
  ItemOption up_stat2 = ItemOption::None;
  float up_stat2_value = 0;
  ItemOption up_stat3 = ItemOption::None;
  float up_stat3_value = 0;
  ItemOption up_stat4 = ItemOption::None;
  float up_stat4_value = 0;
  ItemOption up_stat5 = ItemOption::None;
  float up_stat5_value = 0;

  // The base values, stat1 to stat9 in order; a weapon kind adds its speed first.
  virtual const ItemOptionFloatMap& Stats() const;
  // The increase per item level, up_stat1 to up_stat5 in order.
  const ItemOptionFloatMap& UpStats() const;
  // The options that grow with the level: the keys of UpStats.
  const std::vector<ItemOption>& GetMainOptions() const;

  // Ignores option None and value 0; adds to an existing entry or makes it.
  static void Add(ItemOptionFloatMap& map, ItemOption option, float value);

  // An option's value for an item at a level: its base plus, for each level up to itemLevel, the
  // increase per level scaled by 1 + the stat bonus of that level's upgrade step. Both parts are cut
  // to thousandths (hundred-thousandths for percent and multiply options) in fixed point; levels
  // that share a factor are cut together. 0 without a stat row.
  static float GetValue(const Item::ItemData& item, ItemOption option, int32_t itemLevel);
  // Fills an item's option cache for a level: the base options, then the growing ones with what the
  // next level adds. A weapon shows its Range as RangeRight, a sub-weapon as RangeLeft.
  static void GetEquiopOptions(const Item::ItemData* item, std::unique_ptr<ItemOptionDataCache>& cache,
                               int32_t itemLevel);
  // The fixed-point convention of GetValue: truncate(value x M) x 10, and back.
  static int64_t ToLongValue(bool isMultiply, float value);
  static float ToFloatValue(bool isMultiply, int64_t value);

  template <class Row>
  static constexpr auto StatFields() {
    return std::make_tuple(
        platform::Field("id", static_cast<int32_t Row::*>(&EquipItemStatInfo::id)),
        platform::Field("speed", static_cast<float Row::*>(&EquipItemStatInfo::speed)),
        platform::Field("stat1", static_cast<ItemOption Row::*>(&EquipItemStatInfo::stat1)),
        platform::Field("stat1_value", static_cast<float Row::*>(&EquipItemStatInfo::stat1_value)),
        platform::Field("stat2", static_cast<ItemOption Row::*>(&EquipItemStatInfo::stat2)),
        platform::Field("stat2_value", static_cast<float Row::*>(&EquipItemStatInfo::stat2_value)),
        platform::Field("stat3", static_cast<ItemOption Row::*>(&EquipItemStatInfo::stat3)),
        platform::Field("stat3_value", static_cast<float Row::*>(&EquipItemStatInfo::stat3_value)),
        platform::Field("stat4", static_cast<ItemOption Row::*>(&EquipItemStatInfo::stat4)),
        platform::Field("stat4_value", static_cast<float Row::*>(&EquipItemStatInfo::stat4_value)),
        platform::Field("stat5", static_cast<ItemOption Row::*>(&EquipItemStatInfo::stat5)),
        platform::Field("stat5_value", static_cast<float Row::*>(&EquipItemStatInfo::stat5_value)),
        platform::Field("stat6", static_cast<ItemOption Row::*>(&EquipItemStatInfo::stat6)),
        platform::Field("stat6_value", static_cast<float Row::*>(&EquipItemStatInfo::stat6_value)),
        platform::Field("stat7", static_cast<ItemOption Row::*>(&EquipItemStatInfo::stat7)),
        platform::Field("stat7_value", static_cast<float Row::*>(&EquipItemStatInfo::stat7_value)),
        platform::Field("stat8", static_cast<ItemOption Row::*>(&EquipItemStatInfo::stat8)),
        platform::Field("stat8_value", static_cast<float Row::*>(&EquipItemStatInfo::stat8_value)),
        platform::Field("stat9", static_cast<ItemOption Row::*>(&EquipItemStatInfo::stat9)),
        platform::Field("stat9_value", static_cast<float Row::*>(&EquipItemStatInfo::stat9_value)),
        platform::Field("up_stat1", static_cast<ItemOption Row::*>(&EquipItemStatInfo::up_stat1)),
        platform::Field("up_stat1_value", static_cast<float Row::*>(&EquipItemStatInfo::up_stat1_value)),
        platform::Field("up_stat2", static_cast<ItemOption Row::*>(&EquipItemStatInfo::up_stat2)),
        platform::Field("up_stat2_value", static_cast<float Row::*>(&EquipItemStatInfo::up_stat2_value)),
        platform::Field("up_stat3", static_cast<ItemOption Row::*>(&EquipItemStatInfo::up_stat3)),
        platform::Field("up_stat3_value", static_cast<float Row::*>(&EquipItemStatInfo::up_stat3_value)),
        platform::Field("up_stat4", static_cast<ItemOption Row::*>(&EquipItemStatInfo::up_stat4)),
        platform::Field("up_stat4_value", static_cast<float Row::*>(&EquipItemStatInfo::up_stat4_value)),
        platform::Field("up_stat5", static_cast<ItemOption Row::*>(&EquipItemStatInfo::up_stat5)),
        platform::Field("up_stat5_value", static_cast<float Row::*>(&EquipItemStatInfo::up_stat5_value)));
  }

 protected:
  void AddBaseStats(ItemOptionFloatMap& map) const;
  // Filled on first use; rows never change after loading.
  RowCache<ItemOptionFloatMap> stats_;

 private:
  RowCache<ItemOptionFloatMap> upStats_;
  RowCache<std::vector<ItemOption>> mainOptions_;
};

class WeaponItemStatInfo : public EquipItemStatInfo {
 public:
  static constexpr CSVData CSV_DATA{"WeaponItemStatTable", "id"};
  template <class Self = WeaponItemStatInfo>
  static constexpr auto AssetFields() { return StatFields<Self>(); }
  // Speed first, as AttackSpeedWeapon, when above 0.
  const ItemOptionFloatMap& Stats() const override;
};

class SubWeaponItemStatInfo : public EquipItemStatInfo {
 public:
  static constexpr CSVData CSV_DATA{"SubWeaponItemStatTable", "id"};
  template <class Self = SubWeaponItemStatInfo>
  static constexpr auto AssetFields() { return StatFields<Self>(); }
  // Speed first, as AttackSpeedSubWeapon, when above 0.
  const ItemOptionFloatMap& Stats() const override;
};

class ArmorItemStatInfo : public EquipItemStatInfo {
 public:
  static constexpr CSVData CSV_DATA{"ArmorItemStatTable", "id"};
  template <class Self = ArmorItemStatInfo>
  static constexpr auto AssetFields() { return StatFields<Self>(); }
};

class AccessoryStatInfo : public EquipItemStatInfo {
 public:
  static constexpr CSVData CSV_DATA{"AccessoryStatTable", "id"};
  template <class Self = AccessoryStatInfo>
  static constexpr auto AssetFields() { return StatFields<Self>(); }
};

class BootItemStatInfo : public AccessoryStatInfo {
 public:
  static constexpr CSVData CSV_DATA{"BootItemStatTable", "id"};
  template <class Self = BootItemStatInfo>
  static constexpr auto AssetFields() { return StatFields<Self>(); }
};

class StoneItemStatInfo : public EquipItemStatInfo {
 public:
  static constexpr CSVData CSV_DATA{"StoneItemStatTable", "id"};
  template <class Self = StoneItemStatInfo>
  static constexpr auto AssetFields() { return StatFields<Self>(); }
};

// The asset of one kind of stat row, keyed by id. The weapon rows' check text lists their stat map.
template <class Row>
using EquipItemStatTableInAsset = KeyedTableAsset<Row, Table<Row>, &EquipItemStatInfo::id>;

class WeaponItemStatTableInAsset : public EquipItemStatTableInAsset<WeaponItemStatInfo> {
 public:
  ~WeaponItemStatTableInAsset() override;
  // id||speed||stats||[option,value]... over the stat map in map order.
  std::string GetDataString(WeaponItemStatInfo& row) override;
};
class SubWeaponItemStatTableInAsset : public EquipItemStatTableInAsset<SubWeaponItemStatInfo> {
 public:
  ~SubWeaponItemStatTableInAsset() override;
};
class ArmorItemStatTableInAsset : public EquipItemStatTableInAsset<ArmorItemStatInfo> {
 public:
  ~ArmorItemStatTableInAsset() override;
};
class AccessoryStatTableInAsset : public EquipItemStatTableInAsset<AccessoryStatInfo> {
 public:
  ~AccessoryStatTableInAsset() override;
};
class BootItemStatTableInAsset : public EquipItemStatTableInAsset<BootItemStatInfo> {
 public:
  ~BootItemStatTableInAsset() override;
};
class StoneItemStatTableInAsset : public EquipItemStatTableInAsset<StoneItemStatInfo> {
 public:
  ~StoneItemStatTableInAsset() override;
};

extern template class Table<WeaponItemStatInfo>;
extern template class TableAsset<WeaponItemStatInfo, Table<WeaponItemStatInfo>>;
extern template class KeyedTableAsset<WeaponItemStatInfo, Table<WeaponItemStatInfo>, &EquipItemStatInfo::id>;
extern template class Table<SubWeaponItemStatInfo>;
extern template class TableAsset<SubWeaponItemStatInfo, Table<SubWeaponItemStatInfo>>;
extern template class KeyedTableAsset<SubWeaponItemStatInfo, Table<SubWeaponItemStatInfo>, &EquipItemStatInfo::id>;
extern template class Table<ArmorItemStatInfo>;
extern template class TableAsset<ArmorItemStatInfo, Table<ArmorItemStatInfo>>;
extern template class KeyedTableAsset<ArmorItemStatInfo, Table<ArmorItemStatInfo>, &EquipItemStatInfo::id>;
extern template class Table<AccessoryStatInfo>;
extern template class TableAsset<AccessoryStatInfo, Table<AccessoryStatInfo>>;
extern template class KeyedTableAsset<AccessoryStatInfo, Table<AccessoryStatInfo>, &EquipItemStatInfo::id>;
extern template class Table<BootItemStatInfo>;
extern template class TableAsset<BootItemStatInfo, Table<BootItemStatInfo>>;
extern template class KeyedTableAsset<BootItemStatInfo, Table<BootItemStatInfo>, &EquipItemStatInfo::id>;
extern template class Table<StoneItemStatInfo>;
extern template class TableAsset<StoneItemStatInfo, Table<StoneItemStatInfo>>;
extern template class KeyedTableAsset<StoneItemStatInfo, Table<StoneItemStatInfo>, &EquipItemStatInfo::id>;
