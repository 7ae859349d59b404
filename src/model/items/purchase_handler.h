#pragma once
// One running purchase of the shop: the row, how many units, and whom to tell how it ended.
#include <cstdint>
#include <functional>
#include <utility>

class ShopData;

namespace Game::Shop {

class PurchaseHandler {
 public:
  using Completed = std::function<void(const ShopData& shopData, bool isSuccess)>;

  PurchaseHandler(const ShopData& product, int32_t purchaseCount, Completed onComplete)
      : shopData(&product), purchaseCount(purchaseCount), onComplete(std::move(onComplete)) {}

  // Marks the purchase done and tells the caller.
  void OnComplete(bool isSuccess) {
    IsDone = true;
    if (onComplete) onComplete(*shopData, isSuccess);
  }

  const ShopData* shopData;
  int32_t purchaseCount;
  Completed onComplete;
  bool IsDone = false;
};

}  // namespace Game::Shop
