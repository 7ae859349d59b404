#pragma once
// The older shop's purchase records: per row id, the purchases within the current limit period and
// in all, and the time of the last one. Dates are 100-ns ticks in UTC.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Game::Shop::Legacy {

class ShopProduct;

class Purchase {
 public:
  // 0 Sunday .. 6 Saturday.
  static constexpr int MONDAY = 1;

  std::string id;
  int32_t limitCount = 0;
  int32_t totalCount = 0;
  int64_t lastTime = 0;

  std::shared_ptr<Purchase> Clone() const { return std::make_shared<Purchase>(*this); }
  // Whether the record's limit period has ended at now. A missing row, a clock set back before the
  // last purchase and an unknown limit type log an error and answer false.
  bool IsResetTime(int64_t now) const;

  static bool IsSameDay(int64_t date1, int64_t date2);
  static bool IsSameWeek(int64_t date1, int64_t date2, int resetDay);
  // Midnight of the date when it falls on startDay, otherwise of the latest earlier day that does.
  static int64_t GetWeekStartDate(int64_t date, int startDay);
};

class PurchaseData {
 public:
  std::vector<std::shared_ptr<Purchase>> list;
  std::unordered_map<std::string, std::shared_ptr<Purchase>> table;

  // The record of a row id, or null.
  Purchase* operator[](std::string_view id) const;
  // The table from the list; the first record of an id wins.
  void OnLoad();
  // Counts a purchase of a product with a daily part or a limit condition; others keep no record.
  void OnBuy(const ShopProduct& product, int64_t now);
  // Purchases in the current period; a record whose period ended starts again at 0.
  int32_t GetLimitCount(std::string_view id, int64_t now);
  std::optional<int64_t> GetLastPurchase(std::string_view id) const;
  // Whether the row's daily products still lock a new purchase, with the days left.
  bool TryBuyLockRemainDay(std::string_view id, int64_t now, int32_t& lockRemainDay) const;
  // The target gets clones of these records.
  void CopyTo(PurchaseData& dailyShop) const;
};

}  // namespace Game::Shop::Legacy
