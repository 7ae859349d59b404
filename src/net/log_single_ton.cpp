/*
 * Collects records in one static list and hands them to the installed poster. Saving first moves
 * the list into a shared holder, so records added while the post runs start a new list, and the
 * completion puts the held ones back on failure.
 */
#include "net/log_single_ton.h"

#include <iterator>
#include <memory>
#include <utility>

#include "core/invariant_number.h"
#include "core/log_util.h"
#include "net/network_manager.h"

namespace {

// a + b, or nothing when either is not decimal text or the sum leaves 64 bits.
std::optional<int64_t> SumQuantities(const std::string& a, const std::string& b) {
  const auto left = core::ParseInvariantInteger<int64_t>(a);
  const auto right = core::ParseInvariantInteger<int64_t>(b);
  int64_t sum = 0;
  if (!left || !right || __builtin_add_overflow(*left, *right, &sum)) return std::nullopt;
  return sum;
}

}  // namespace

void LogSingleTon::addRecordes(LogGoodsData data, bool merge) {
  if (!records) records.emplace();
  if (merge) {
    for (LogGoodsData& pending : *records) {
      if (pending.code != data.code) continue;
      // The pending record spans both changes: 10, 5, 15 followed by 15, -3, 12 becomes 10, 2, 12.
      // data.nowQty is moved only once the sum exists, so a refused merge appends data intact.
      if (const auto sum = SumQuantities(pending.incDecQty, data.incDecQty)) {
        pending.incDecQty = std::to_string(*sum);
        pending.nowQty = std::move(data.nowQty);
        return;
      }
      LogUtil::LogError("game log record not merged, the change is not a number: " + data.code + " " +
                        pending.incDecQty + " + " + data.incDecQty);
      break;
    }
  }
  records->push_back(std::move(data));
}

bool LogSingleTon::checkRecodes() const { return records && !records->empty(); }

void LogSingleTon::saveLogData(const std::string& title, const std::string& subTitle) {
  if (!checkRecodes()) return;
  if (!poster) {
    LogUtil::LogError("game log not sent, no game-server client: " + title + " (" +
                      std::to_string(records->size()) + " records kept)");
    return;
  }
  auto carried = std::make_shared<Records>(TakeRecords());
  const int64_t now = NetworkManager::ServerTime();
  // A copy of the poster: the post may install another one.
  const Poster post = poster;
  // The poster gets its own copy of the records; the shared holder keeps them until the
  // completion, which may come after this function has returned.
  post(title, *carried, now, now, subTitle, [carried](bool ok) {
    if (!ok) RestoreRecords(std::move(*carried));
  });
}

void LogSingleTon::ClearRecords() {
  if (checkRecodes()) records->clear();
}

LogSingleTon::Records LogSingleTon::TakeRecords() {
  Records taken;
  if (records) taken.swap(*records);
  return taken;
}

void LogSingleTon::RestoreRecords(Records taken) {
  if (taken.empty()) return;
  if (!records) records.emplace();
  // With A and B taken and C pending the list becomes A, B, C, so the order of collection survives
  // a failed post.
  taken.insert(taken.end(), std::make_move_iterator(records->begin()), std::make_move_iterator(records->end()));
  records->swap(taken);
}

const LogSingleTon::Records& LogSingleTon::PendingRecords() {
  static const Records none;
  return records ? *records : none;
}

template class MonoSingleton<LogSingleTon>;
