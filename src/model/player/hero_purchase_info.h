#pragma once
// Purchases of one shop row in its current limit period.
#include <cstdint>
#include <vector>

class HeroPurchaseInfo {
 public:
  HeroPurchaseInfo() = default;
  HeroPurchaseInfo(int32_t id, int32_t count, int32_t time) : id(id), count(count), lastPurchaseTime(time) {}
  // From a saved array [count, lastPurchaseTime]; shorter arrays give both 0.
  HeroPurchaseInfo(int32_t id, const std::vector<int32_t>& data) : id(id) {
    if (data.size() >= 2) {
      count = data[0];
      lastPurchaseTime = data[1];
    }
  }

  void Reset() {
    id = 0;
    count = 0;
    lastPurchaseTime = 0;
  }

  int32_t id = 0;
  int32_t count = 0;
  // Server seconds of the last purchase.
  int32_t lastPurchaseTime = 0;
};
