#pragma once
// Switch prices: what it costs to switch an item of a grade and upgrade step for an item of a
// target grade, in upgrade gems, S gems, exchange books and switch books; in an equipment variant
// (armour, accessories, boots) and a weapon variant.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>

#include "core/log_util.h"
#include "core/ordered_dictionary.h"
#include "data/table/csv_data.h"
#include "data/table/table.h"
#include "data/table/table_asset.h"
#include "data/table/table_by_string_key.h"
#include "data/table/table_id_generator.h"
#include "model/items/goods_price_map.h"
#include "model/items/goods_type.h"
#include "model/items/item_data.h"
#include "model/items/item_grade.h"
#include "model/items/row_cache.h"
#include "platform/data_asset.h"

class ItemSwitchInfo {
 public:
  using SwitchPriceMap = core::OrderedDictionary<GoodsType, int32_t, core::EnumComparerHash<GoodsTypeComparer>,
                                                 core::EnumComparerEqual<GoodsTypeComparer>>;

  virtual ~ItemSwitchInfo() = default;

  // The goods paid for ugemCount.
  virtual GoodsType UGemType() const { return GoodsType::UpgradeGem; }

  // The price, built once on first use from the counts above 0: upgrade gems, S gems, exchange
  // books, switch books, in that order.
  const SwitchPriceMap& SwitchPrice() const;

  // Empties the map, then: false for a row that is not usable; with isSwitchOnly the switch-book
  // count alone (false when the row has none); otherwise every goods of the price.
  bool TryGetPrice(bool isSwitchOnly, GoodsPriceMap& priceValueList) const;

  std::string id;
  int32_t upgradeCount = 0;
  ItemGrade grade = ItemGrade::None;
  bool usable = false;
  ItemGrade targetGrade = ItemGrade::None;
  int32_t ugemCount = 0;
  int32_t sgemCount = 0;
  int32_t bookCount = 0;
  int32_t switchCount = 0;

  template <class Row>
  static constexpr auto SwitchFields() {
    return std::make_tuple(
        platform::Field("id", static_cast<std::string Row::*>(&ItemSwitchInfo::id)),
        platform::Field("upgradeCount", static_cast<int32_t Row::*>(&ItemSwitchInfo::upgradeCount)),
        platform::Field("grade", static_cast<ItemGrade Row::*>(&ItemSwitchInfo::grade)),
        platform::Field("usable", static_cast<bool Row::*>(&ItemSwitchInfo::usable)),
        platform::Field("targetGrade", static_cast<ItemGrade Row::*>(&ItemSwitchInfo::targetGrade)),
        platform::Field("ugemCount", static_cast<int32_t Row::*>(&ItemSwitchInfo::ugemCount)),
        platform::Field("sgemCount", static_cast<int32_t Row::*>(&ItemSwitchInfo::sgemCount)),
        platform::Field("bookCount", static_cast<int32_t Row::*>(&ItemSwitchInfo::bookCount)),
        platform::Field("switchCount", static_cast<int32_t Row::*>(&ItemSwitchInfo::switchCount)));
  }

 private:
  // Empty until first use.
  RowCache<SwitchPriceMap> switchPrice;
};

class EquipSwitchInfo : public ItemSwitchInfo {
 public:
  static constexpr const char* ClassName = "EquipSwitchInfo";
  GoodsType UGemType() const override { return GoodsType::EquipUpgradeGem; }
  template <class Self = EquipSwitchInfo>
  static constexpr auto AssetFields() { return SwitchFields<Self>(); }
};

class WeaponSwitchInfo : public ItemSwitchInfo {
 public:
  static constexpr const char* ClassName = "WeaponSwitchInfo";
  template <class Self = WeaponSwitchInfo>
  static constexpr auto AssetFields() { return SwitchFields<Self>(); }
};

// Switch rows indexed by grade, upgrade step and target grade.
template <class TInfo>
class ItemSwitchTable : public Table<TInfo> {
 public:
  struct Key {
    int32_t grade = 0;
    int32_t upgrade = 0;
    int32_t targetGrade = 0;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& key) const {
      size_t h = static_cast<uint32_t>(key.grade);
      h = h * 31 + static_cast<uint32_t>(key.upgrade);
      return h * 31 + static_cast<uint32_t>(key.targetGrade);
    }
  };

  using Table<TInfo>::Table;

  // Indexes the rows; a second row of one key is logged and left out.
  void OnLoad() override {
    Table<TInfo>::OnLoad();
    if (!keyTable) keyTable = std::make_unique<std::unordered_map<Key, const TInfo*, KeyHash>>(this->Count());
    keyTable->clear();
    for (const auto& entry : this->Entries()) {
      const TInfo& row = *entry.row;
      if (!keyTable->emplace(GetKey(row), &row).second) {
        LogUtil::LogError(core::Format("duplicated key : {0},{1},{2}", platform::EnumToString(row.grade),
                                       row.upgradeCount, platform::EnumToString(row.targetGrade)));
      }
    }
  }

  virtual bool IsWeaponTable() const = 0;

  // The price of switching the item for one of the target grade; false with the map emptied when
  // the item is of the other variant or no row prices it.
  bool TryGetPrice(const Item::ItemData& item, ItemGrade targetGrade, bool isSwitchOnly,
                   GoodsPriceMap& priceValueList) const {
    if (IsWeaponTable() != item.isWeapon()) {
      LogUtil::LogError("테이블 타입과 아이템 타입이 일치하지 않습니다.");
      priceValueList.clear();
      return false;
    }
    if (keyTable) {
      const auto found = keyTable->find(GetKey(item.Grade(), item.upgrade, targetGrade));
      if (found != keyTable->end()) return found->second->TryGetPrice(isSwitchOnly, priceValueList);
    }
    priceValueList.clear();
    return false;
  }

 private:
  static Key GetKey(const ItemSwitchInfo& info) { return GetKey(info.grade, info.upgradeCount, info.targetGrade); }
  static Key GetKey(ItemGrade grade, int32_t upgradeCount, ItemGrade targetGrade) {
    return Key{static_cast<int32_t>(grade), upgradeCount, static_cast<int32_t>(targetGrade)};
  }

  // Made by the first OnLoad.
  std::unique_ptr<std::unordered_map<Key, const TInfo*, KeyHash>> keyTable;
};

class EquipSwitchTable : public ItemSwitchTable<EquipSwitchInfo> {
 public:
  using ItemSwitchTable<EquipSwitchInfo>::ItemSwitchTable;
  bool IsWeaponTable() const override { return false; }
};

class WeaponSwitchTable : public ItemSwitchTable<WeaponSwitchInfo> {
 public:
  using ItemSwitchTable<WeaponSwitchInfo>::ItemSwitchTable;
  bool IsWeaponTable() const override { return true; }
};

// The CSV row of the switch tables.
template <class TInfo>
class OriginItemSwitchInfo : public IOriginTableData<TInfo> {
 public:
  static constexpr CSVData CSV_DATA{"table/wp_switch", "id"};

  std::string id;
  int32_t upgrade_count = 0;
  ItemGrade grade = ItemGrade::None;
  bool usable = false;
  ItemGrade target_grade = ItemGrade::None;
  int32_t ugem_count = 0;
  int32_t sgem_count = 0;
  int32_t book_count = 0;
  int32_t switch_count = 0;

  std::shared_ptr<TInfo> ToData() override {
    auto row = std::make_shared<TInfo>();
    row->id = id;
    row->upgradeCount = upgrade_count;
    row->grade = grade;
    row->usable = usable;
    row->targetGrade = target_grade;
    row->ugemCount = ugem_count;
    row->sgemCount = sgem_count;
    row->bookCount = book_count;
    row->switchCount = switch_count;
    return row;
  }

  // id, upgradeCount, usable, targetGrade and the four counts joined by ","; the grade is not part
  // of it.
  std::string GetDataCheckString(TInfo& data) override {
    return data.id + "," + std::to_string(data.upgradeCount) + "," + (data.usable ? "True" : "False") + "," +
           platform::EnumToString(data.targetGrade) + "," + std::to_string(data.ugemCount) + "," +
           std::to_string(data.sgemCount) + "," + std::to_string(data.bookCount) + "," +
           std::to_string(data.switchCount);
  }

  template <class Self = OriginItemSwitchInfo>
  static constexpr auto AssetFields() {
    using R = Self;
    return std::make_tuple(platform::Field("id", &R::id), platform::Field("upgrade_count", &R::upgrade_count),
                           platform::Field("grade", &R::grade), platform::Field("usable", &R::usable),
                           platform::Field("target_grade", &R::target_grade),
                           platform::Field("ugem_count", &R::ugem_count), platform::Field("sgem_count", &R::sgem_count),
                           platform::Field("book_count", &R::book_count),
                           platform::Field("switch_count", &R::switch_count));
  }
};

template <class TInfo, class TTable>
class ItemSwitchTableAsset : public TableAssetHasConvertClass<TInfo, TTable, OriginItemSwitchInfo<TInfo>> {
 public:
  std::unique_ptr<TTable> CreateTable(int capacity) override { return std::make_unique<TTable>(capacity); }

  // One id always gives the same key while the asset lives.
  int32_t GetKey(TInfo& row) override { return RememberedStringKey(keyTable, idGenerator, row.id); }

  // "<grade>_<upgrade count>_to_<target grade>", for example Legend_10_to_Legend2.
  std::string GetAssetKey(TInfo& row) override {
    return platform::EnumToString(row.grade) + "_" + std::to_string(row.upgradeCount) + "_to_" +
           platform::EnumToString(row.targetGrade);
  }

  // Emptied by each import, so the keys follow the ids of the imported text.
  std::unordered_map<std::string, int32_t, StringKeyHash, std::equal_to<>> keyTable;
  TableIDGenerator idGenerator;
};

class EquipSwitchTableAsset : public ItemSwitchTableAsset<EquipSwitchInfo, EquipSwitchTable> {
 public:
  ~EquipSwitchTableAsset() override;
  std::string_view CsvAddress() const override { return "EquipSwitchTable"; }
};

class WeaponSwitchTableAsset : public ItemSwitchTableAsset<WeaponSwitchInfo, WeaponSwitchTable> {
 public:
  ~WeaponSwitchTableAsset() override;
  std::string_view CsvAddress() const override { return "WeaponSwitchTable"; }
};

extern template class Table<EquipSwitchInfo>;
extern template class ItemSwitchTable<EquipSwitchInfo>;
extern template class OriginItemSwitchInfo<EquipSwitchInfo>;
extern template class TableAsset<EquipSwitchInfo, EquipSwitchTable>;
extern template class TableAssetHasConvertClass<EquipSwitchInfo, EquipSwitchTable,
                                                OriginItemSwitchInfo<EquipSwitchInfo>>;
extern template class ItemSwitchTableAsset<EquipSwitchInfo, EquipSwitchTable>;
extern template class Table<WeaponSwitchInfo>;
extern template class ItemSwitchTable<WeaponSwitchInfo>;
extern template class OriginItemSwitchInfo<WeaponSwitchInfo>;
extern template class TableAsset<WeaponSwitchInfo, WeaponSwitchTable>;
extern template class TableAssetHasConvertClass<WeaponSwitchInfo, WeaponSwitchTable,
                                                OriginItemSwitchInfo<WeaponSwitchInfo>>;
extern template class ItemSwitchTableAsset<WeaponSwitchInfo, WeaponSwitchTable>;
