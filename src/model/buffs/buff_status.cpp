/*
 * Loads, saves, filters and logs a character's buffs. CopyFrom turns saved rows into entries and
 * ToServerData writes back those that can be saved, while RefreshOlineBuffs swaps the online
 * entries for a new list. Two clocks are in use: loading, saving and refreshing go by
 * BuffController's ticks, whereas HasBuff and Clear compare end times with the server's time. The
 * kind of a buff comes from its table row, so an entry without a row counts as Unknown.
 */
#include "model/buffs/buff_status.h"

#include <algorithm>

#include "core/composite_format.h"
#include "core/log_util.h"
#include "data/table_manager.h"
#include "model/buffs/buff_controller.h"
#include "model/buffs/buff_info.h"
#include "net/log_goods_data.h"
#include "net/network_manager.h"
#include "platform/ticks.h"

namespace {

constexpr const char* kLogContent = "캐릭터";
constexpr int64_t kTicksPerSecond = platform::ticks::kPerSecond;

// ServerTime is in seconds; it is scaled to ticks and moved by the epoch offset so that it can be
// compared with endTime.
int64_t ServerNowTicks() { return NetworkManager::ServerTime() * kTicksPerSecond + platform::ticks::kUnixEpoch; }

void SendLog(const std::vector<LogGoodsData>& records, const std::string& sub) {
  const int64_t now = NetworkManager::ServerTime();
  // A sender that is set replaces the network post entirely. With neither a sender nor a network
  // manager instance the records are dropped.
  if (const auto& sender = BuffStatus::logSender()) {
    sender(kLogContent, records, now, now, sub);
    return;
  }
  if (NetworkManager::HasInstance()) NetworkManager::Instance()->RequestGameLog(kLogContent, records, now, now, sub);
}

}  // namespace

const BuffInfo* BuffData::Info() const {
  // The cached row is checked against no, so changing no is enough to get the right row next time.
  // A failed lookup is not remembered and is repeated on the next call.
  if (info_ == nullptr || info_->no != no) info_ = TableManager::Instance()->Get<BuffInfo>(no);
  return info_;
}

BuffType BuffData::Type() const {
  const BuffInfo* info = Info();
  return info != nullptr ? info->type : BuffType::Unknown;
}

bool BuffData::IsHostile() const {
  const BuffInfo* info = Info();
  return info != nullptr && info->IsHostile();
}

bool BuffData::CopyFrom(const std::vector<int64_t>& serverData) {
  // A short row is refused before any field changes.
  if (serverData.size() < 3) return false;
  // The number must be set first, since Type() below finds the row through it.
  no = static_cast<int>(serverData[0]);
  // Saved buffs always come back at level 1.
  level = 1;
  bufferID = -1;
  spreadDepth = 0;
  if (Type() == BuffType::Item) {
    // An item buff's time runs only while the game runs: it continues from the load.
    startTime = BuffController::GetNowTicks();
    // Only the remaining seconds count: a row with 90 left ends 90 seconds after this load,
    // whatever its second value says.
    endTime = startTime + serverData[2] * kTicksPerSecond;
  } else {
    startTime = serverData[1];
    endTime = serverData[1] + serverData[2] * kTicksPerSecond;
  }
  return true;
}

std::optional<std::vector<int64_t>> BuffData::ToServerData() const {
  if (Type() != BuffType::Item) return std::nullopt;
  const int64_t remaining = BuffController::GetRemainSeconds(*this);
  if (remaining <= 0) return std::nullopt;
  return std::vector<int64_t>{no, BuffController::GetNowTicks() / kTicksPerSecond, remaining};
}

BuffStatus::LogSender& BuffStatus::logSender() {
  static LogSender sender;
  return sender;
}

void BuffStatus::CopyFrom(const ServerData* serverData) {
  // The set is emptied before the check, so null or empty data leaves no buffs behind.
  clear();
  if (serverData == nullptr || serverData->empty()) return;
  const int64_t now = BuffController::GetNowTicks();
  for (const std::vector<int64_t>& row : *serverData) {
    BuffData data;
    if (!data.CopyFrom(row)) {
      LogUtil::LogWarning(core::Format("saved buff row of {0} values skipped", static_cast<int>(row.size())));
      continue;
    }
    if (data.Info() == nullptr) continue;
    // Only stored entries count as repeats: if the first row had already run out, a later one with
    // the same number can still be loaded.
    if (contains(data.no)) {
      LogUtil::LogWarning(core::Format("saved buff {0} repeated: the first row is kept", data.no));
      continue;
    }
    // The comparison is strict, so an entry ending exactly at now is not loaded.
    if (now < data.endTime) try_emplace(data.no, data);
  }
}

BuffStatus::ServerData BuffStatus::ToServerData() const {
  ServerData rows;
  for (const auto& [no, data] : *this)
    if (auto row = data.ToServerData()) rows.push_back(std::move(*row));
  return rows;
}

bool BuffStatus::HasBuff(BuffType buffType, bool checkEndTime) const {
  // The server clock is read only when end times matter; otherwise an entry of the type counts
  // even after its end.
  const int64_t serverNow = checkEndTime ? ServerNowTicks() : 0;
  for (const auto& [no, data] : *this) {
    if (data.Type() != buffType) continue;
    if (!checkEndTime || data.endTime > serverNow) return true;
  }
  return false;
}

void BuffStatus::Clear(bool maintainItemBuff) {
  if (!maintainItemBuff) {
    clear();
    return;
  }
  const int64_t serverNow = ServerNowTicks();
  for (auto it = begin(); it != end();) {
    const BuffType type = it->second.Type();
    // Skill buffs and entries without a row go even while running. An item buff ending exactly now
    // is still kept.
    const bool keep = type == BuffType::Online || (type == BuffType::Item && it->second.endTime >= serverNow);
    // The walk continues from the iterator erase returns, as the erased one can no longer be
    // advanced.
    it = keep ? std::next(it) : erase(it);
  }
}

bool BuffStatus::EquialsOnlineBuff(const std::vector<const BuffInfo*>& newList) const {
  std::vector<const BuffInfo*> current;
  for (const auto& [no, data] : *this)
    if (data.Type() == BuffType::Online) current.push_back(data.Info());
  if (current.size() != newList.size()) return false;
  for (size_t i = 0; i < current.size(); ++i)
    if (current[i]->no != newList[i]->no) return false;
  return true;
}

void BuffStatus::RefreshOlineBuffs(const std::vector<const BuffInfo*>& onlineBuffList) {
  // An equal list leaves the present entries and their times alone. The same numbers in another
  // order count as a change.
  if (EquialsOnlineBuff(onlineBuffList)) return;
  std::vector<BuffData> others;
  // The other buffs are copied out before the clear and keep their times; they go back after the
  // online ones, so online entries lead the order.
  for (const auto& [no, data] : *this)
    if (data.Type() != BuffType::Online) others.push_back(data);
  clear();
  const int64_t now = BuffController::GetNowTicks();
  const auto add = [this](const BuffData& data) {
    // On a number clash the entry added first stays, so an online buff wins over another buff with
    // its number.
    if (!try_emplace(data.no, data).second) LogUtil::LogError(core::Format("buff id 중첩!! [{0}", data.no));
  };
  for (const BuffInfo* info : onlineBuffList) {
    BuffData data;
    data.no = info->no;
    data.level = 1;
    data.startTime = now;
    data.endTime = now + ONLINE_BUFF_TICKS;
    data.bufferID = -1;
    data.spreadDepth = 0;
    add(data);
  }
  for (const BuffData& data : others) add(data);
}

// Reads the new times from the entry itself, so it has to be called after the update, with the old
// times passed in.
void BuffStatus::SendUpdateLog(int updateBuffId, int64_t prevStartTime, int64_t prevEndTime) const {
  const auto it = find(updateBuffId);
  if (it == end() || it->second.Type() != BuffType::Item) return;
  const auto s = [](int64_t ticks) { return ticks / kTicksPerSecond; };
  const BuffData& data = it->second;
  std::vector<LogGoodsData> records;
  // Each record holds the old value, the change and the new value. Both times are cut to seconds
  // before subtracting, so the three agree: 19.9 to 40.2 gives 19, 21 and 40.
  records.emplace_back(core::Format("버프시작시간({0})", updateBuffId), s(prevStartTime),
                       s(data.startTime) - s(prevStartTime), s(data.startTime));
  records.emplace_back(core::Format("버프종료시간({0})", updateBuffId), s(prevEndTime), s(data.endTime) - s(prevEndTime),
                       s(data.endTime));
  SendLog(records, "버프 갱신");
}

// The entry is looked up to confirm an item buff, so this must run before it is removed from the
// set.
void BuffStatus::SendEndLog(int updateBuffId) const {
  const auto it = find(updateBuffId);
  if (it == end() || it->second.Type() != BuffType::Item) return;
  std::vector<LogGoodsData> records;
  records.emplace_back(core::Format("버프종료시간({0})", updateBuffId), 0, 0, NetworkManager::ServerTime());
  SendLog(records, "버프 종료");
}
