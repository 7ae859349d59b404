#pragma once
// How often the player bought each limited shop row, and when last. Normal shop rows and the rows
// of the break-stone and stone shops are counted apart; event shop purchases belong to the event
// data.
#include <cstdint>
#include <map>
#include <memory>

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
  int32_t GetShopPurchaseCount(int32_t shopId) const;
  int32_t GetContentsShopPurchaseCount(ShopType contentShopType, int32_t shopId) const;

 protected:
  // Rows of the normal shop table, by shop row id; absent until Reset or a load.
  std::unique_ptr<std::map<int32_t, HeroPurchaseInfo>> dicShopPurcaseInfo;
  // Break-stone and stone shop rows, by shop type then shop row id; absent until Reset or a load.
  std::unique_ptr<std::map<ShopType, std::map<int32_t, HeroPurchaseInfo>>> dicContentShopPurchaseInfo;
};
