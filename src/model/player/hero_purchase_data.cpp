#include "model/player/hero_purchase_data.h"

#include "core/log_util.h"

void HeroPurchaseData::Reset() {
  if (!dicShopPurcaseInfo) dicShopPurcaseInfo = std::make_unique<std::map<int32_t, HeroPurchaseInfo>>();
  if (!dicContentShopPurchaseInfo)
    dicContentShopPurchaseInfo = std::make_unique<std::map<ShopType, std::map<int32_t, HeroPurchaseInfo>>>();
  dicShopPurcaseInfo->clear();
  for (auto& [type, inner] : *dicContentShopPurchaseInfo) inner.clear();
}

int32_t HeroPurchaseData::GetPurchaseCount(ShopType shopType, int32_t shopId) const {
  switch (shopType) {
    case ShopType::EventShop:
    case ShopType::EventShop2:
      LogUtil::LogError("GetPurchaseCount() 이벤트 샵은 여기로 오면 안되!!!");
      return 999999999;
    case ShopType::StoneShop:
    case ShopType::BreakShop:
      return GetContentsShopPurchaseCount(shopType, shopId);
    default:
      return GetShopPurchaseCount(shopId);
  }
}

int32_t HeroPurchaseData::GetShopPurchaseCount(int32_t shopId) const {
  if (!dicShopPurcaseInfo) return 0;
  auto found = dicShopPurcaseInfo->find(shopId);
  if (found == dicShopPurcaseInfo->end()) return 0;
  return found->second.count;
}

int32_t HeroPurchaseData::GetContentsShopPurchaseCount(ShopType contentShopType, int32_t shopId) const {
  if (!dicContentShopPurchaseInfo || dicContentShopPurchaseInfo->empty()) return 0;
  auto inner = dicContentShopPurchaseInfo->find(contentShopType);
  if (inner == dicContentShopPurchaseInfo->end()) return 0;
  auto found = inner->second.find(shopId);
  if (found == inner->second.end()) return 0;
  return found->second.count;
}
