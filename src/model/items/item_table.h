#pragma once
// The item table: item rows by number, with the weapon-effect links and the goods rows by goods
// type built at load.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "data/table/csv_data.h"
#include "data/table/table.h"
#include "data/table/table_asset.h"
#include "data/table/table_by_string_key.h"
#include "model/items/goods_type.h"
#include "model/items/item_info.h"
#include "platform/data_asset.h"

class ItemTable : public Table<Item::ItemInfo> {
 public:
  using GoodsTable = std::unordered_map<GoodsType, const Item::ItemInfo*, core::EnumComparerHash<GoodsTypeComparer>,
                                        core::EnumComparerEqual<GoodsTypeComparer>>;

  using Table<Item::ItemInfo>::Table;
  ~ItemTable() override;

  // Drops the rows whose kind row is hidden, then links weapon effects and goods rows.
  void OnLoad() override;

  // The row, or null with an error log.
  const Item::ItemInfo* GetData(int32_t itemId) const;
  // Empties the list; for a type other than None adds its rows (of that sub type unless None) in
  // table order. Returns the list's count.
  int GetItemList(std::vector<const Item::ItemInfo*>& list, ItemType itemType, SubType subType) const;
  // The weapon row without projectile whose img is that effect name, or null.
  const Item::ItemInfo* GetFromWeaponFx(std::string_view weaponFxName) const;

  // The goods rows are shared by the whole program, so these need no table at hand.
  static const Item::ItemInfo* GetGoodsTypeItemInfo(GoodsType goods);
  // The goods row's icon, or none.
  static std::optional<std::string> GetGoodsIconName(GoodsType goods);
  // The goods row's name key, or the empty text.
  static std::string GetGoodsNameKey(GoodsType goods);

  // A shared empty row list.
  static const std::vector<const Item::ItemInfo*>& emptyList();

 private:
  std::unordered_map<std::string, const Item::ItemInfo*, StringKeyHash, std::equal_to<>> throwWeaponFxLinkTable;

  GoodsTable goodsTable_;
  // The table whose goods rows the whole program reads: the last one loaded, while it lives.
  static inline const ItemTable* goodsOwner_ = nullptr;
};

class ItemTableInAsset : public KeyedTableAsset<Item::ItemInfo, ItemTable, &Item::ItemInfo::id> {
 public:
  ~ItemTableInAsset() override;
  // The nine fields joined by "||", enums as numbers.
  std::string GetDataString(Item::ItemInfo& row) override;
};

// The success rate of an upgrade step. Loaded with the other tables; the upgrade rules read the
// upgrade gem tables instead.
class ItemUpgradeRateInfo {
 public:
  static constexpr CSVData CSV_DATA{"ItemUpgradeRateTable", "upgrade"};

  int32_t upgrade = 0;
  float rate = 0;

  template <class Self = ItemUpgradeRateInfo>
  static constexpr auto AssetFields() {
    return std::make_tuple(platform::Field("upgrade", &Self::upgrade),
                           platform::Field("rate", &Self::rate));
  }
};

class ItemUpgradeRateTableInAsset
    : public KeyedTableAsset<ItemUpgradeRateInfo, Table<ItemUpgradeRateInfo>, &ItemUpgradeRateInfo::upgrade> {
 public:
  ~ItemUpgradeRateTableInAsset() override;
};

extern template class Table<Item::ItemInfo>;
extern template class TableAsset<Item::ItemInfo, ItemTable>;
extern template class KeyedTableAsset<Item::ItemInfo, ItemTable, &Item::ItemInfo::id>;
extern template class Table<ItemUpgradeRateInfo>;
extern template class TableAsset<ItemUpgradeRateInfo, Table<ItemUpgradeRateInfo>>;
extern template class KeyedTableAsset<ItemUpgradeRateInfo, Table<ItemUpgradeRateInfo>, &ItemUpgradeRateInfo::upgrade>;
