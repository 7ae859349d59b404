/*
 * Keeps purchase counts per shop row and decides when a limit period has ended. The list and the
 * table share the same records: OnLoad rebuilds the table from the list, and OnBuy adds a new
 * record to both. No timer resets the counts; OnBuy and GetLimitCount ask IsResetTime and set the
 * count to 0 when they touch a record. The limit type and the daily days come from the shop row
 * with the same id.
 */
#include "model/items/legacy/purchase_data.h"

#include <algorithm>

#include "core/composite_format.h"
#include "core/log_util.h"
#include "data/table_manager.h"
#include "model/items/legacy/shop_info.h"
#include "platform/ticks.h"

namespace Game::Shop::Legacy {

namespace {

// Drops the time of day, which leaves midnight of the same date.
int64_t DateOf(int64_t ticks) { return ticks - ticks % platform::ticks::kPerDay; }

}  // namespace

bool Purchase::IsSameDay(int64_t date1, int64_t date2) {
  const platform::ticks::DateParts a = platform::ticks::ToDate(date1);
  const platform::ticks::DateParts b = platform::ticks::ToDate(date2);
  // The day of the year stays below 1000, so year and day cannot run into each other: day 60 of
  // 2024 becomes 2024060.
  return a.year * 1000 + a.dayOfYear == b.year * 1000 + b.dayOfYear;
}

int64_t Purchase::GetWeekStartDate(int64_t date, int startDay) {
  const int dayOfWeek = platform::ticks::ToDate(date).dayOfWeek;
  // Adding 7 keeps the remainder from going negative. With a Monday start, Wednesday gives (3 - 1
  // + 7) % 7 = 2 days back and Sunday gives (0 - 1 + 7) % 7 = 6.
  const int back = (dayOfWeek - startDay + 7) % 7;
  return DateOf(date) - back * platform::ticks::kPerDay;
}

bool Purchase::IsSameWeek(int64_t date1, int64_t date2, int resetDay) {
  return GetWeekStartDate(date1, resetDay) == GetWeekStartDate(date2, resetDay);
}

bool Purchase::IsResetTime(int64_t now) const {
  const ShopInfo* row = TableManager::Instance()->Get<ShopInfo>(id);
  if (row == nullptr) {
    LogUtil::LogError(core::Format("아이디 : [{0}]에 대한 상점 정보를 찾을 수 없습니다.", id));
    return false;
  }
  // The clock check comes before the limit type, so even a "none" row does not reset while now
  // lies before the last purchase.
  const int64_t elapsed = now - lastTime;
  if (elapsed < 0) {
    LogUtil::LogError("시간이 과거로 변경되었습니다.!!");
    return false;
  }
  const std::string& type = row->limit_type;
  if (type == "none") return true;
  // The period follows the calendar date, not 24 hours: a purchase at 23:00 resets at 01:00 the
  // next day. A full day elapsed settles it without comparing dates.
  if (type == "daily") return elapsed >= platform::ticks::kPerDay || !IsSameDay(now, lastTime);
  if (type == "weekly") return !IsSameWeek(now, lastTime, MONDAY);
  // These limits do not end with time, so their count keeps growing.
  if (type == "hero" || type == "user") return false;
  LogUtil::LogError("정의되지 않은 limit_type 입니다. limit_type:" + type);
  return false;
}

// The table is keyed by std::string, so the view is copied for the lookup. The record stays owned
// by the shared pointers; callers only borrow it.
Purchase* PurchaseData::operator[](std::string_view id) const {
  const auto it = table.find(std::string(id));
  return it == table.end() ? nullptr : it->second.get();
}

void PurchaseData::OnLoad() {
  table.clear();
  for (const auto& record : list)
    if (record) table.emplace(record->id, record);
}

void PurchaseData::OnBuy(const ShopProduct& product, int64_t now) {
  // A product whose shop row is not found answers false to both questions and leaves no record
  // either.
  if (!product.HasDailyProduct() && !product.HasLimitCondition()) return;
  Purchase* record = (*this)[product.id];
  if (record == nullptr) {
    auto created = std::make_shared<Purchase>();
    created->id = product.id;
    if (table.emplace(product.id, created).second) list.push_back(created);
    record = created.get();
  } else if (record->IsResetTime(now)) {
    record->limitCount = 0;
  }
  record->lastTime = now;
  ++record->limitCount;
  ++record->totalCount;
}

int32_t PurchaseData::GetLimitCount(std::string_view id, int64_t now) {
  Purchase* record = (*this)[id];
  if (record == nullptr) return 0;
  // Reading can change the record, but lastTime stays, so a repeated read in the new period gives
  // 0 again. A "none" row reads as 0 unless the clock was set back.
  if (record->IsResetTime(now)) record->limitCount = 0;
  return record->limitCount;
}

std::optional<int64_t> PurchaseData::GetLastPurchase(std::string_view id) const {
  const Purchase* record = (*this)[id];
  if (record == nullptr) return std::nullopt;
  return record->lastTime;
}

bool PurchaseData::TryBuyLockRemainDay(std::string_view id, int64_t now, int32_t& lockRemainDay) const {
  const Purchase* record = (*this)[id];
  if (record == nullptr) {
    lockRemainDay = 0;
    return false;
  }
  const ShopInfo* row = TableManager::Instance()->Get<ShopInfo>(id);
  if (row == nullptr) {
    LogUtil::LogError("상점 테이블에 해당 아이템의 정보가 없습니다. id:" + std::string(id));
    lockRemainDay = 10000000;
    return true;
  }
  // Either way daily.day is 0 here, so the caller gets 0 days.
  if (!row->HasDailyPart() || row->daily.day == 0) {
    lockRemainDay = row->daily.day;
    return false;
  }
  // Whole dates are counted, the purchase date included. With 3 days bought on the 10th at any
  // hour, end is midnight of the 13th: the 10th gives 3, the 12th gives 1, and later dates are
  // held at 0.
  const int64_t end = DateOf(record->lastTime) + row->daily.day * platform::ticks::kPerDay;
  lockRemainDay = static_cast<int32_t>(std::max<int64_t>(0, (end - DateOf(now)) / platform::ticks::kPerDay));
  return true;
}

void PurchaseData::CopyTo(PurchaseData& dailyShop) const {
  dailyShop.list.clear();
  dailyShop.list.reserve(list.size());
  for (const auto& record : list)
    if (record) dailyShop.list.push_back(record->Clone());
  // Lookups read only the table, so the target's table must be rebuilt to point at the new clones.
  dailyShop.OnLoad();
}

}  // namespace Game::Shop::Legacy
