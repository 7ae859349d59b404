#pragma once
// The kind rows of items: grade, rank and the data of one kind, joined to the item row by the item
// number. The equipment kinds point further to their stat row.
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "battle/characters/hero_portrait_data.h"
#include "data/table/csv_data.h"
#include "data/table/table.h"
#include "data/table/table_asset.h"
#include "model/items/bag_category_type.h"
#include "model/items/category_type.h"
#include "model/items/equip_item_stat_info.h"
#include "model/items/item_grade.h"
#include "model/items/item_option.h"
#include "model/items/row_cache.h"
#include "platform/data_asset.h"

class ItemSubInfo {
 public:
  static constexpr int32_t MAX_NO = 32;

  ItemSubInfo() = default;
  ItemSubInfo(const ItemSubInfo&) = default;
  ItemSubInfo& operator=(const ItemSubInfo&) = default;
  virtual ~ItemSubInfo() = default;

  int32_t id = 0;
  ItemGrade grade = ItemGrade::None;
  // Rank within the grade.
  int32_t rank = 0;
  // Rows with false are removed from the item table at load.
  bool show = true;

  // The stat row of the kind, or null.
  virtual const EquipItemStatInfo* GetEquipStatInfo() const = 0;

  template <class Row>
  static constexpr auto SubInfoFields() {
    return std::make_tuple(platform::Field("id", static_cast<int32_t Row::*>(&ItemSubInfo::id)),
                           platform::Field("grade", static_cast<ItemGrade Row::*>(&ItemSubInfo::grade)),
                           platform::Field("rank", static_cast<int32_t Row::*>(&ItemSubInfo::rank)),
                           platform::Field("show", static_cast<bool Row::*>(&ItemSubInfo::show)));
  }

 protected:
  // The stat row of type Stat with this row's id, kept once found; a miss is asked again next time.
  template <class Stat>
  const EquipItemStatInfo* FindStatInfo() const;

  RowCache<const EquipItemStatInfo*> statInfo_;
};

// A weapon family's row: projectile (empty for none), attack category and attack sound.
class WeaponItemInfo : public ItemSubInfo {
 public:
  static constexpr CSVData CSV_DATA{"WeaponItemTable", "id"};

  std::string projectile;
  CategoryType category = CategoryType::None;
  std::string sound;

  const EquipItemStatInfo* GetEquipStatInfo() const override;

  template <class Self = WeaponItemInfo>
  static constexpr auto AssetFields() {
    return std::tuple_cat(SubInfoFields<Self>(),
                          std::make_tuple(platform::Field("projectile", &Self::projectile),
                                          platform::Field("category", &Self::category),
                                          platform::Field("sound", &Self::sound)));
  }
};

class SubWeaponItemInfo : public ItemSubInfo {
 public:
  static constexpr CSVData CSV_DATA{"SubWeaponItemTable", "id"};

  std::string projectile;
  CategoryType category = CategoryType::None;
  std::string sound;

  const EquipItemStatInfo* GetEquipStatInfo() const override;

  template <class Self = SubWeaponItemInfo>
  static constexpr auto AssetFields() {
    return std::tuple_cat(SubInfoFields<Self>(),
                          std::make_tuple(platform::Field("projectile", &Self::projectile),
                                          platform::Field("category", &Self::category),
                                          platform::Field("sound", &Self::sound)));
  }
};

class ArmorItemInfo : public ItemSubInfo {
 public:
  static constexpr CSVData CSV_DATA{"ArmorItemTable", "id"};

  HeroPortraitData::BodyColor body_color = HeroPortraitData::BodyColor::none;
  // Body sprite of the look; empty for none.
  std::string body_img;

  const EquipItemStatInfo* GetEquipStatInfo() const override;

  template <class Self = ArmorItemInfo>
  static constexpr auto AssetFields() {
    return std::tuple_cat(SubInfoFields<Self>(),
                          std::make_tuple(platform::Field("body_color", &Self::body_color),
                                          platform::Field("body_img", &Self::body_img)));
  }
};

class AccessoryItemInfo : public ItemSubInfo {
 public:
  static constexpr CSVData CSV_DATA{"AccessoryItemTable", "id"};

  // A missing stat row is logged on every call that misses.
  const EquipItemStatInfo* GetEquipStatInfo() const override;

  template <class Self = AccessoryItemInfo>
  static constexpr auto AssetFields() { return SubInfoFields<Self>(); }
};

class BootItemInfo : public ItemSubInfo {
 public:
  static constexpr CSVData CSV_DATA{"BootItemTable", "id"};

  const EquipItemStatInfo* GetEquipStatInfo() const override;

  template <class Self = BootItemInfo>
  static constexpr auto AssetFields() { return SubInfoFields<Self>(); }
};

class StoneItemInfo : public ItemSubInfo {
 public:
  static constexpr CSVData CSV_DATA{"StoneItemTable", "id"};

  const EquipItemStatInfo* GetEquipStatInfo() const override;

  template <class Self = StoneItemInfo>
  static constexpr auto AssetFields() { return SubInfoFields<Self>(); }
};

// A usable item: one effect with its value, a cool time, a description, the hero level it needs
// and its bag tab.
class UseableItemInfo : public ItemSubInfo {
 public:
  static constexpr CSVData CSV_DATA{"UseableItemTable", "id"};

  ItemOption use_1 = ItemOption::None;
  float use1_value = 0;
  // Cool time in seconds.
  float ctm = 0;
  std::string explain;
  int32_t limit_level = 0;
  BagCategoryType category_type = BagCategoryType::None;

  // A stat row of one line, use_1 = use1_value, made on first use.
  const EquipItemStatInfo* GetEquipStatInfo() const override;
  // The one main option, use_1.
  const std::vector<ItemOption>& GetMainOptions() const;

  template <class Self = UseableItemInfo>
  static constexpr auto AssetFields() {
    return std::tuple_cat(SubInfoFields<Self>(),
                          std::make_tuple(platform::Field("use_1", &Self::use_1),
                                          platform::Field("use1_value", &Self::use1_value),
                                          platform::Field("ctm", &Self::ctm),
                                          platform::Field("explain", &Self::explain),
                                          platform::Field("limit_level", &Self::limit_level),
                                          platform::Field("category_type", &Self::category_type)));
  }

 private:
  RowCache<EquipItemStatInfo> useStat_;
  RowCache<std::vector<ItemOption>> mainOptions_;
};

// The asset of one kind table, keyed by id.
template <class Row>
using ItemSubInfoTableInAsset = KeyedTableAsset<Row, Table<Row>, &ItemSubInfo::id>;

class WeaponItemTableInAsset : public ItemSubInfoTableInAsset<WeaponItemInfo> {
 public:
  ~WeaponItemTableInAsset() override;
};
class SubWeaponItemTableInAsset : public ItemSubInfoTableInAsset<SubWeaponItemInfo> {
 public:
  ~SubWeaponItemTableInAsset() override;
};
class ArmorItemTableInAsset : public ItemSubInfoTableInAsset<ArmorItemInfo> {
 public:
  ~ArmorItemTableInAsset() override;
};
class AccessoryItemTableInAsset : public ItemSubInfoTableInAsset<AccessoryItemInfo> {
 public:
  ~AccessoryItemTableInAsset() override;
};
class BootItemTableInAsset : public ItemSubInfoTableInAsset<BootItemInfo> {
 public:
  ~BootItemTableInAsset() override;
};
class StoneItemTableInAsset : public ItemSubInfoTableInAsset<StoneItemInfo> {
 public:
  ~StoneItemTableInAsset() override;
};
class UseableItemTableInAsset : public ItemSubInfoTableInAsset<UseableItemInfo> {
 public:
  ~UseableItemTableInAsset() override;
};

extern template class Table<WeaponItemInfo>;
extern template class TableAsset<WeaponItemInfo, Table<WeaponItemInfo>>;
extern template class KeyedTableAsset<WeaponItemInfo, Table<WeaponItemInfo>, &ItemSubInfo::id>;
extern template class Table<SubWeaponItemInfo>;
extern template class TableAsset<SubWeaponItemInfo, Table<SubWeaponItemInfo>>;
extern template class KeyedTableAsset<SubWeaponItemInfo, Table<SubWeaponItemInfo>, &ItemSubInfo::id>;
extern template class Table<ArmorItemInfo>;
extern template class TableAsset<ArmorItemInfo, Table<ArmorItemInfo>>;
extern template class KeyedTableAsset<ArmorItemInfo, Table<ArmorItemInfo>, &ItemSubInfo::id>;
extern template class Table<AccessoryItemInfo>;
extern template class TableAsset<AccessoryItemInfo, Table<AccessoryItemInfo>>;
extern template class KeyedTableAsset<AccessoryItemInfo, Table<AccessoryItemInfo>, &ItemSubInfo::id>;
extern template class Table<BootItemInfo>;
extern template class TableAsset<BootItemInfo, Table<BootItemInfo>>;
extern template class KeyedTableAsset<BootItemInfo, Table<BootItemInfo>, &ItemSubInfo::id>;
extern template class Table<StoneItemInfo>;
extern template class TableAsset<StoneItemInfo, Table<StoneItemInfo>>;
extern template class KeyedTableAsset<StoneItemInfo, Table<StoneItemInfo>, &ItemSubInfo::id>;
extern template class Table<UseableItemInfo>;
extern template class TableAsset<UseableItemInfo, Table<UseableItemInfo>>;
extern template class KeyedTableAsset<UseableItemInfo, Table<UseableItemInfo>, &ItemSubInfo::id>;
