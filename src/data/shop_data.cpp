/*
 * Converts shop rows between their CSV shape and their game shape, and answers the shop's
 * questions about them: which groups and sections to show, which row sells an in-app purchase, and
 * whether a free offer should light a badge. The queries scan the table's entries in order and
 * keep no results between calls. Badges and sale limits also depend on the current user and hero
 * and on the running events, so their answers can change while the table stays the same.
 */
#include "data/shop_data.h"

#include <algorithm>

#include "core/game_context.h"
#include "model/player/user_data.h"
#include "data/table/table_lookup.h"
#include "data/table/table_types.h"
#include "net/network_manager.h"

// The reverse of FillData: enums go back to their numbers and flags to 1 or 0. A column added to
// one must be added to the other, or the check string will miss it.
OriginShopData::OriginShopData(const ShopData& row)
    : id(row.id),
      name(row.name),
      shop_type(static_cast<int32_t>(row.shopType)),
      group_name(row.groupName),
      section_name(row.sectionName),
      sort(row.sort),
      package_type(static_cast<int32_t>(row.packageType)),
      package_type_value(row.packageTypeValue),
      open(row.open ? 1 : 0),
      grade(static_cast<int32_t>(row.grade)),
      price_type(static_cast<int32_t>(row.priceType)),
      price_value(row.priceValue),
      img(row.img),
      img_scale(row.imgScale),
      img_other(row.imgOther),
      limit_type(static_cast<int32_t>(row.limitType)),
      limit_count(row.limitCount),
      rate(row.rate),
      post(row.post),
      several(row.serveral ? 1 : 0),
      drop_id(row.dropId),
      tooltip_name(row.tooltipName) {}

void OriginShopData::FillData(ShopData& row) const {
  row.id = id;
  row.name = name;
  row.shopType = static_cast<ShopType>(shop_type);
  row.groupName = group_name;
  row.sectionName = section_name;
  row.sort = sort;
  row.packageType = static_cast<ShopPackageType>(package_type);
  row.packageTypeValue = package_type_value;
  // Only 1 means open; a 2 in the column reads as closed and would be written back as 0.
  row.open = open == 1;
  row.grade = static_cast<ItemGrade>(grade);
  row.priceType = static_cast<GoodsType>(price_type);
  row.priceValue = price_value;
  row.img = img;
  row.imgScale = img_scale;
  row.imgOther = img_other;
  row.limitType = static_cast<ShopRestrictionType>(limit_type);
  row.limitCount = limit_count;
  row.rate = rate;
  row.post = post;
  row.serveral = several == 1;
  row.dropId = drop_id;
  row.tooltipName = tooltip_name;
}

std::shared_ptr<ShopData> OriginShopData::ToData() const {
  auto row = std::make_shared<ShopData>();
  FillData(*row);
  return row;
}

// Built from the converted row, not from this origin row, so it shows values after conversion.
std::string OriginShopData::GetDataCheckString(ShopData& row) const {
  OriginShopData written(row);
  return platform::ToAssetJson(written).dump();
}

const ShopData* ShopDataTable::GetValue(int32_t id) const {
  return table_lookup::GetOrLog(*this, id, "Not exist ShopData id : {0}");
}

// Lists each group name once, in the order of first appearance. Closed rows count too, as open is
// not looked at.
std::vector<std::string> ShopDataTable::GetGroupList(ShopType shopType) const {
  std::vector<std::string> groups;
  for (const auto& entry : Entries()) {
    const ShopData& row = *entry.row;
    if (row.shopType != shopType) continue;
    if (std::find(groups.begin(), groups.end(), row.groupName) == groups.end()) groups.push_back(row.groupName);
  }
  return groups;
}

// An empty group name asks for all available groups. A named group is taken as it is, without the
// event check. The map holds pointers to the table's own rows, in table order within each section,
// so it must not outlive them.
ShopSectionMap ShopDataTable::GetValue(ShopType shopType, std::string_view groupName) const {
  ShopSectionMap sections;
  // Every group's answer once: asked per row, the all-groups view read the table once per row.
  std::vector<std::pair<std::string_view, bool>> available;
  // The stored names are views into the rows, which stay in place for the length of this call.
  const auto availableGroup = [&](std::string_view name) {
    for (const auto& [known, open] : available)
      if (known == name) return open;
    available.emplace_back(name, AvailableGroup(shopType, name));
    return available.back().second;
  };
  for (const auto& entry : Entries()) {
    const ShopData& row = *entry.row;
    if (row.shopType != shopType) continue;
    const bool taken = groupName.empty() ? availableGroup(row.groupName) : row.groupName == groupName;
    if (taken) sections[row.sectionName].push_back(&row);
  }
  return sections;
}

// The first open event row of the group decides for the whole group. With event rows for 7 and
// then 9, only event 7 is asked about. A group without such a row counts as available.
bool ShopDataTable::AvailableGroup(ShopType shopType, std::string_view groupName) const {
  for (const auto& entry : Entries()) {
    const ShopData& row = *entry.row;
    if (row.shopType == shopType && row.groupName == groupName && row.open && row.packageType == ShopPackageType::Event)
      return NetworkManager::AvailableEvent(row.packageTypeValue);
  }
  return true;
}

const ShopData* ShopDataTable::GetValueWithIAPDataId(int32_t iapDataId) const {
  for (const auto& entry : Entries()) {
    const ShopData& row = *entry.row;
    // For a Cash row, priceValue holds the id of the in-app purchase data rather than an amount.
    // The first match wins, and a miss returns null without a log.
    if (row.priceType == GoodsType::Cash && row.priceValue == iapDataId) return &row;
  }
  return nullptr;
}

bool ShopDataTable::NotiBadge() const {
  return NotiBadge(ShopType::Normal) || NotiBadge(ShopType::Gem) || NotiBadge(ShopType::Event) ||
         NotiBadge(ShopType::Mileage);
}

bool ShopDataTable::NotiBadge(ShopType shopType) const {
  // Event shop purchases are counted by the event data, never by the purchase record.
  if (ShopDataExtension::IsEventShop(shopType)) return false;
  for (const auto& entry : Entries()) {
    const ShopData& row = *entry.row;
    if (row.shopType == shopType && AvailableFreeSale(row)) return true;
  }
  return false;
}

// The same test as for a whole shop type, narrowed to one group, so a tab can show its own badge.
bool ShopDataTable::NotiBadge(ShopType shopType, std::string_view groupName) const {
  if (ShopDataExtension::IsEventShop(shopType)) return false;
  for (const auto& entry : Entries()) {
    const ShopData& row = *entry.row;
    if (row.shopType == shopType && row.groupName == groupName && AvailableFreeSale(row)) return true;
  }
  return false;
}

// True when the row can be taken for nothing right now: it is Free, or an AD row for a user with
// AdFree, and it is open, its event is running if it has one, and its purchase limit is not used
// up.
bool ShopDataTable::AvailableFreeSale(const ShopData& data) {
  bool free = data.priceType == GoodsType::Free;
  if (data.priceType == GoodsType::AD) {
    // Without a loaded player there is no ad-free purchase.
    const UserData* user = GameContext::GetCurrentUserData();
    free = user != nullptr && user->info.AdFree;
  }
  if (!free || !data.open) return false;
  if (data.packageType == ShopPackageType::Event && !NetworkManager::AvailableEvent(data.packageTypeValue)) return false;
  return SalesRestriction(data);
}

bool ShopDataTable::SalesRestriction(const ShopData& data) {
  // No limit type, or a count of zero or less, means unlimited.
  if (data.limitType == ShopRestrictionType::None || data.limitCount <= 0) return true;
  // Without a loaded hero nothing has been bought yet.
  const HeroData* hero = GameContext::GetCurrentHeroData();
  const int32_t bought = hero != nullptr ? hero->purchaseInfo.GetPurchaseCount(data.shopType, data.id) : 0;
  // With a limit of 3, two purchases still allow another and three do not.
  return bought < data.limitCount;
}

ShopDataTableAsset::~ShopDataTableAsset() = default;

// Matches for extern template declarations belong in one unit; the asset's base classes are
// instantiated here.
template class Table<ShopData>;
template class TableAsset<ShopData, ShopDataTable>;
template class TableAssetHasConvertClass<ShopData, ShopDataTable, OriginShopData>;
template class KeyedTableAsset<ShopData, ShopDataTable, &ShopData::id,
                               TableAssetHasConvertClass<ShopData, ShopDataTable, OriginShopData>>;

void RegisterShopDataTableTypes() { TableTypes::Add<ShopDataTableAsset>("ShopDataTableAsset"); }
