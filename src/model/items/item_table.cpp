/*
 * Loads the item rows and answers lookups on them by number, type, weapon effect and goods type.
 * OnLoad first removes hidden rows, then builds the two link maps, whose pointers lead into this
 * table's own rows. The goods lookups are static and go through goodsOwner_, the table loaded
 * last, so they find nothing before a load or after that table is destroyed. The end of the code
 * instantiates the table templates and registers the table types by name.
 */
#include "model/items/item_table.h"

#include "core/log_util.h"
#include "data/table/table_types.h"
#include "model/items/item_sub_info.h"

ItemTable::~ItemTable() {
  // The shared goods rows would dangle once this table's rows are gone.
  if (goodsOwner_ == this) goodsOwner_ = nullptr;
}

const std::vector<const Item::ItemInfo*>& ItemTable::emptyList() {
  static const std::vector<const Item::ItemInfo*> list;
  return list;
}

void ItemTable::OnLoad() {
  Table<Item::ItemInfo>::OnLoad();

  std::vector<int32_t> hidden;
  // The keys are gathered first because removing a row inside the loop would change the entries
  // being walked. Rows without a sub info stay.
  for (const auto& entry : Entries()) {
    const ItemSubInfo* sub = entry.row->GetSubInfo();
    if (sub && !sub->show) hidden.push_back(entry.key);
  }
  // Has to happen before the links are built, or they could point at removed rows.
  for (const int32_t key : hidden) Remove(key);

  throwWeaponFxLinkTable.clear();
  goodsTable_.clear();
  goodsOwner_ = this;
  for (auto& entry : MutableEntries()) {
    Item::ItemInfo& row = *entry.row;
    row.UpdateIsWeapon();
    // try_emplace keeps the first weapon in table order when two share an img, whereas the goods
    // map below keeps the last row of a goods type.
    if (row.itemType == ItemType::Weapon && !row.GetProjectileName()) throwWeaponFxLinkTable.try_emplace(row.img, &row);
    GoodsType goods = GoodsType::None;
    if (row.itemType == ItemType::Goods && row.TryGoodsType(goods)) goodsTable_[goods] = &row;
  }
}

const Item::ItemInfo* ItemTable::GetData(int32_t itemId) const {
  const Item::ItemInfo* row = TryGetValue(itemId);
  if (!row) LogUtil::LogError("Not exist itemId : " + std::to_string(itemId));
  return row;
}

// The pointers lead to the table's own rows, so the list must not outlive the table.
int ItemTable::GetItemList(std::vector<const Item::ItemInfo*>& list, ItemType itemType, SubType subType) const {
  list.clear();
  if (itemType == ItemType::None) return 0;
  for (const auto& entry : Entries()) {
    const Item::ItemInfo& row = *entry.row;
    if (row.itemType != itemType) continue;
    if (subType != SubType::None && row.sub_type != subType) continue;
    list.push_back(&row);
  }
  return static_cast<int>(list.size());
}

const Item::ItemInfo* ItemTable::GetFromWeaponFx(std::string_view weaponFxName) const {
  // The transparent hash and comparison let the view be looked up without building a string.
  const auto it = throwWeaponFxLinkTable.find(weaponFxName);
  return it == throwWeaponFxLinkTable.end() ? nullptr : it->second;
}

const Item::ItemInfo* ItemTable::GetGoodsTypeItemInfo(GoodsType goods) {
  if (!goodsOwner_) return nullptr;
  const GoodsTable& table = goodsOwner_->goodsTable_;
  const auto it = table.find(goods);
  return it == table.end() ? nullptr : it->second;
}

std::optional<std::string> ItemTable::GetGoodsIconName(GoodsType goods) {
  const Item::ItemInfo* row = GetGoodsTypeItemInfo(goods);
  // No row gives nullopt, which stays distinct from a row whose icon text is empty.
  if (!row) return std::nullopt;
  return row->icon;
}

std::string ItemTable::GetGoodsNameKey(GoodsType goods) {
  const Item::ItemInfo* row = GetGoodsTypeItemInfo(goods);
  return row ? row->name : std::string();
}

std::string ItemTableInAsset::GetDataString(Item::ItemInfo& row) {
  return std::to_string(row.id) + "||" + std::to_string(static_cast<int32_t>(row.itemType)) + "||" +
         std::to_string(static_cast<int32_t>(row.sub_type)) + "||" + row.itemCode + "||" + row.name + "||" + row.img +
         "||" + row.icon + "||" + std::to_string(row.drop) + "||" + std::to_string(row.post_Id);
}

ItemTableInAsset::~ItemTableInAsset() = default;
ItemUpgradeRateTableInAsset::~ItemUpgradeRateTableInAsset() = default;

// These match the extern template declarations in the header. One declared there but not
// instantiated here can fail at link time.
template class Table<Item::ItemInfo>;
template class TableAsset<Item::ItemInfo, ItemTable>;
template class KeyedTableAsset<Item::ItemInfo, ItemTable, &Item::ItemInfo::id>;
template class Table<ItemUpgradeRateInfo>;
template class TableAsset<ItemUpgradeRateInfo, Table<ItemUpgradeRateInfo>>;
template class KeyedTableAsset<ItemUpgradeRateInfo, Table<ItemUpgradeRateInfo>, &ItemUpgradeRateInfo::upgrade>;

// The item rows, their seven kind tables and the upgrade rates.
void RegisterItemTableTypes() {
  // The text is not tied to the class by the compiler, so renaming a class leaves its registered
  // name unchanged.
  TableTypes::Add<ItemTableInAsset>("ItemTableInAsset");
  TableTypes::Add<WeaponItemTableInAsset>("WeaponItemTableInAsset");
  TableTypes::Add<SubWeaponItemTableInAsset>("SubWeaponItemTableInAsset");
  TableTypes::Add<ArmorItemTableInAsset>("ArmorItemTableInAsset");
  TableTypes::Add<AccessoryItemTableInAsset>("AccessoryItemTableInAsset");
  TableTypes::Add<BootItemTableInAsset>("BootItemTableInAsset");
  TableTypes::Add<StoneItemTableInAsset>("StoneItemTableInAsset");
  TableTypes::Add<UseableItemTableInAsset>("UseableItemTableInAsset");
  TableTypes::Add<ItemUpgradeRateTableInAsset>("ItemUpgradeRateTableInAsset");
}
