/*
 * Answers questions about the shop by scanning the catalogue rows in table order: which groups and
 * sections a page has, which row sells a purchase product, and whether something free is waiting.
 * The badge checks hand the rows of a page to AvailableFreeSale, which ends in SalesRestriction,
 * so a product whose limit is used up no longer raises a badge. Event, player and purchase state
 * is asked for on each call and not kept here.
 */
#include "data/shop_data_table.h"

#include <algorithm>

#include "app/scenes/game_scene_manager.h"
#include "data/table_lookup.h"
#include "net/network_manager.h"

const ShopData* ShopDataTable::GetValue(int32_t id) const {
  return table_lookup::GetOrLog(*this, id, "Not exist ShopData id : {0}");
}

std::vector<std::string> ShopDataTable::GetGroupList(ShopType shopType) const {
  std::vector<std::string> groups;
  for (const auto& entry : Entries()) {
    const ShopData& row = *entry.row;
    if (row.shopType != shopType) continue;
    if (std::find(groups.begin(), groups.end(), row.groupName) == groups.end()) groups.push_back(row.groupName);
  }
  return groups;
}

ShopSectionMap ShopDataTable::GetValue(ShopType shopType, std::string_view groupName) const {
  ShopSectionMap sections;
  for (const auto& entry : Entries()) {
    const ShopData& row = *entry.row;
    if (row.shopType != shopType) continue;
    // With an empty name AvailableGroup scans the table again for each row of the page. With a
    // given name the event check is skipped, so a group whose event is over is still returned.
    const bool taken = groupName.empty() ? AvailableGroup(shopType, row.groupName) : row.groupName == groupName;
    // The first row of a section creates its entry, which fixes the section order. The pointers
    // are borrowed from the table's entries.
    if (taken) sections[row.sectionName].push_back(&row);
  }
  return sections;
}

bool ShopDataTable::AvailableGroup(ShopType shopType, std::string_view groupName) const {
  for (const auto& entry : Entries()) {
    const ShopData& row = *entry.row;
    // The first match decides for the whole group; later Event rows with other event ids are not
    // asked.
    if (row.shopType == shopType && row.groupName == groupName && row.open && row.packageType == ShopPackageType::Event)
      return NetworkManager::AvailableEvent(row.packageTypeValue);
  }
  return true;
}

const ShopData* ShopDataTable::GetValueWithIAPDataId(int32_t iapDataId) const {
  for (const auto& entry : Entries()) {
    const ShopData& row = *entry.row;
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

bool ShopDataTable::NotiBadge(ShopType shopType, std::string_view groupName) const {
  if (ShopDataExtension::IsEventShop(shopType)) return false;
  for (const auto& entry : Entries()) {
    const ShopData& row = *entry.row;
    if (row.shopType == shopType && row.groupName == groupName && AvailableFreeSale(row)) return true;
  }
  return false;
}

bool ShopDataTable::AvailableFreeSale(const ShopData& data) {
  bool free = data.priceType == GoodsType::Free;
  if (data.priceType == GoodsType::AD) {
    // Without a loaded player there is no ad-free purchase.
    const UserData* user = GameSceneManager::GetCurrentUserData();
    free = user != nullptr && user->info.AdFree;
  }
  if (!free || !data.open) return false;
  if (data.packageType == ShopPackageType::Event && !NetworkManager::AvailableEvent(data.packageTypeValue)) return false;
  return SalesRestriction(data);
}

bool ShopDataTable::SalesRestriction(const ShopData& data) {
  if (data.limitType == ShopRestrictionType::None || data.limitCount <= 0) return true;
  // Without a loaded hero nothing has been bought yet.
  const HeroData* hero = GameSceneManager::GetCurrentHeroData();
  // With a limit of 3, a count of 2 still allows a purchase and a count of 3 does not. The kind of
  // period plays no part in this comparison.
  const int32_t bought = hero != nullptr ? hero->purchaseInfo.GetPurchaseCount(data.shopType, data.id) : 0;
  return bought < data.limitCount;
}
