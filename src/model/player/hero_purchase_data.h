#pragma once
// How often the player bought each limited shop row, and when last. Normal shop rows and the rows
// of the break-stone and stone shops are counted apart; event shop purchases belong to the event
// data. A count lapses when its row's limit period has passed since the last purchase, by the
// server clock.
#include <cstdint>
#include <map>
#include <memory>

#include "data/shop_restriction_type.h"
#include "data/shop_type.h"
#include "model/player/hero_purchase_info.h"

class HeroPurchaseData {
 public:
  // Makes the maps when missing; empties the normal map and every inner content-shop map (their
  // shop type keys stay).
  void Reset();

  // The bought count of a row in its current period; an event shop type logs and reads as sold
  // out (999999999).
  int32_t GetPurchaseCount(ShopType shopType, int32_t shopId) const;
  // A row of the normal shop table.
  int32_t GetShopPurchaseCount(int32_t shopId) const;
  // A row of the break-stone (BreakShop) or stone (StoneShop) shop.
  int32_t GetContentsShopPurchaseCount(ShopType contentShopType, int32_t shopId) const;

  // Counts a purchase at the server time; a row that does not exist counts nothing.
  void OnPurchase(ShopType shopType, int32_t shopId, int32_t purchaseCount);
  void OnShopPurchase(int32_t shopId, int32_t purchaseCount);
  void OnContentShopPurchase(ShopType contentShopType, int32_t shopId, int32_t purchaseCount);

  // Whether the limit period that started at lastPurchaseTime has passed by now.
  static bool IsPeriodPassed(ShopRestrictionType limitType, int64_t lastPurchaseTime, int64_t now);

 protected:
  using InfoMap = std::map<int32_t, HeroPurchaseInfo>;

  static void Count(InfoMap& map, int32_t shopId, ShopRestrictionType limitType, int32_t purchaseCount);

  // Rows of the normal shop table, by shop row id; absent until Reset or a load.
  std::unique_ptr<InfoMap> dicShopPurcaseInfo;
  // Break-stone and stone shop rows, by shop type then shop row id; absent until Reset or a load.
  std::unique_ptr<std::map<ShopType, InfoMap>> dicContentShopPurchaseInfo;
};
