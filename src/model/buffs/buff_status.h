#pragma once
// A character's saved buffs, one per buff number in insertion order, with the saved part `buff`:
// only item buffs are written, as [number, clock at saving in seconds, remaining seconds].
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/ordered_dictionary.h"
#include "model/buffs/buff_type.h"

class BuffInfo;
class LogGoodsData;

class BuffData {
 public:
  BuffData() = default;
  BuffData(const BuffData&) = default;
  BuffData& operator=(const BuffData&) = default;

  int no = 0;
  int level = 0;
  // Ticks of the buff clock.
  int64_t startTime = 0;
  int64_t endTime = 0;
  // The giver's runtime id.
  int bufferID = -1;
  // 0 when applied directly, 1 when passed on by a spread condition.
  int spreadDepth = 0;

  // The row, looked up again when absent or of another number; none without a row.
  const BuffInfo* Info() const;
  // Unknown without a row.
  BuffType Type() const;
  bool IsHostile() const;
  // Fills the entry from a saved row at the buff clock's now: number, level 1, and an item buff's
  // remaining seconds counted from now, any other's from its saved clock. False for a short row.
  bool CopyFrom(const std::vector<int64_t>& serverData);
  // [no, clock in seconds, remaining seconds] for an item buff with a whole second left; else none.
  std::optional<std::vector<int64_t>> ToServerData() const;

 private:
  mutable const BuffInfo* info_ = nullptr;
};

class BuffStatus : public core::OrderedDictionary<int, BuffData> {
 public:
  using ServerData = std::vector<std::vector<int64_t>>;
  // Where the item buffs' game logs go (content, records, start, end, sub-title); unset, they are
  // posted through the network manager.
  using LogSender = std::function<void(const std::string&, const std::vector<LogGoodsData>&, int64_t, int64_t,
                                       const std::string&)>;

  explicit BuffStatus(size_t capacity) : OrderedDictionary(capacity) {}

  // Empties the set and loads the saved rows still running at the buff clock's now.
  void CopyFrom(const ServerData* serverData);
  ServerData ToServerData() const;
  // An entry of the type, with checkEndTime one ending after the server clock.
  bool HasBuff(BuffType buffType, bool checkEndTime) const;
  bool HasItemBuff() const { return HasBuff(BuffType::Item, true); }
  // With maintainItemBuff keeps the online entries and the item entries still running on the server
  // clock; without it removes everything.
  void Clear(bool maintainItemBuff);
  // The online entries name the same rows in the same order.
  bool EquialsOnlineBuff(const std::vector<const BuffInfo*>& newList) const;
  // Rebuilds the online entries with fresh 365-day times, keeping the others, unless they match.
  void RefreshOlineBuffs(const std::vector<const BuffInfo*>& onlineBuffList);
  void SendUpdateLog(int updateBuffId, int64_t prevStartTime, int64_t prevEndTime) const;
  void SendEndLog(int updateBuffId) const;

  static LogSender& logSender();

  static constexpr int64_t ONLINE_BUFF_TICKS = 315'360'000'000'000;
};
