#pragma once
// The item row: one read-only row per item of the game, with its kind row and the values derived
// from both, each computed on first use and kept with the row.
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "data/table/csv_data.h"
#include "model/items/bag_category_type.h"
#include "model/items/category_type.h"
#include "model/items/goods_type.h"
#include "model/items/item_charm_option_map.h"
#include "model/items/item_grade.h"
#include "model/items/item_type.h"
#include "model/items/row_cache.h"
#include "model/items/sub_type.h"
#include "model/items/useable_function_type.h"
#include "platform/data_asset.h"

class ItemSubInfo;

namespace Item {

class RewardItemData;

class ItemInfo {
 public:
  static constexpr CSVData CSV_DATA{"ItemTable", "id"};
  // The item code of the goods row that removes rewarded-video prices for the account.
  static constexpr const char* AD_FREE = "ad_free";

  int32_t id = 0;
  ItemType itemType = ItemType::None;
  SubType sub_type = SubType::None;
  // Goods rows: the GoodsType name (or "ad_free"); pet and title rows: their number; others: the
  // code that names the item in game logs.
  std::string itemCode;
  std::string name;
  std::string img;
  std::string icon;
  // The drop group a box opens; 0 for none.
  int32_t drop = 0;
  int32_t post_Id = 0;

  // Weapon or SubWeapon; set when the table loads.
  bool IsWeapon = false;

  template <class Self = ItemInfo>
  static constexpr auto AssetFields() {
    return std::make_tuple(platform::Field("id", &Self::id), platform::Field("itemType", &Self::itemType),
                           platform::Field("sub_type", &Self::sub_type),
                           platform::Field("itemCode", &Self::itemCode), platform::Field("name", &Self::name),
                           platform::Field("img", &Self::img), platform::Field("icon", &Self::icon),
                           platform::Field("drop", &Self::drop), platform::Field("post_Id", &Self::post_Id));
  }

  // Whether the row's own item type has a kind row; the argument is not read.
  bool HasSubInfo(ItemType type) const;
  // The kind row, kept once found; a miss logs a warning and is asked again next time.
  const ItemSubInfo* GetSubInfo() const;

  ItemGrade Grade() const;
  int32_t Rank() const;
  // The attack category of a weapon or sub-weapon row; None otherwise.
  CategoryType Category() const;
  // The projectile of a weapon or sub-weapon row; none otherwise or when empty.
  std::optional<std::string> GetProjectileName() const;
  // The row's charm rows by option, fetched once; null when it has none.
  const ItemCharmOptionMap* CharmInfo() const;

  void UpdateIsWeapon() { IsWeapon = itemType == ItemType::Weapon || itemType == ItemType::SubWeapon; }

  // The upgrade step that a level needs: (level - 1) / levels per step, the level capped at the
  // item's maximum level (logged when above it); 0 when a step has no levels.
  int32_t GetMinimumUpgrade(int32_t currentLevel) const;
  // The stat bonus of the upgrade step that a level belongs to; true when the step has a row.
  bool TryUpgradeStatBonus(int32_t level, float& bonus) const;

  // Goods rows: the goods type parsed once from itemCode. A code that does not parse logs once and
  // answers false with None on every call.
  bool TryGoodsType(GoodsType& goods) const;
  bool TryBagCategoryType(BagCategoryType& category) const;
  bool TryUseableFunctionType(UseableFunctionType& type) const;
  // True when the sub type is not None.
  bool TryUseableFunctionSubType(UseableFunctionSubType& subType) const;

  static int32_t ItemGradeToIndex(ItemGrade grade) { return static_cast<int32_t>(grade) - 1; }
  static bool IsStone(SubType subType) {
    return subType == SubType::P_Stone || subType == SubType::S_Stone || subType == SubType::E_Stone;
  }
  static bool IsAttackableEquipItem(SubType subType) {
    const int32_t value = static_cast<int32_t>(subType);
    return value >= 1 && value <= 12;
  }
  static bool IsRangeAttackType(SubType subType) {
    const int32_t value = static_cast<int32_t>(subType);
    return value >= 7 && value <= 12;
  }
  // The icon tilt in windows, in degrees: -20 for a weapon or sub-weapon of an attack family.
  static float GetUIZAngle(const ItemInfo* item);
  static float GetUIZAngle(const RewardItemData& reward);

 private:
  UseableFunctionType ComputeUseableFunctionType() const;
  UseableFunctionSubType ComputeUseableFunctionSubType() const;

  // Kept once found; a miss is asked again.
  RowCache<const ItemSubInfo*> subInfo_;
  RowCache<const ItemCharmOptionMap*> charmInfo_;
  // The parsed goods type, or none when the code did not parse.
  RowCache<std::optional<GoodsType>> goodsType_;
  RowCache<UseableFunctionType> useableFunctionType_;
  RowCache<UseableFunctionSubType> useableFunctionSubType_;
};

}  // namespace Item
