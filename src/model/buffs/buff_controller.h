#pragma once
// Runs one character's buffs: starts them with the stacking rules, steps them once per fixed step,
// ends them in one pass per step, and restarts them from the character's saved set. It owns the
// character's buff stat sums and flags, and keeps the buff clock that every controller shares.
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "model/buffs/buff_stat.h"
#include "platform/component.h"

class Buff;
class BuffData;
class BuffInfo;
class BuffStatus;
class Character;

class BuffController : public platform::Component {
 public:
  struct ReserveBuffData {
    int32_t no = 0;
    int32_t level = 0;
    int32_t bufferID = -1;
    int32_t spreadDepth = 0;
  };

  BuffController();
  BuffController(const BuffController& other);
  ~BuffController() override;

  void Initialize(Character* owner);
  Character* Owner() const { return owner; }
  // The owner's saved set; none without data.
  BuffStatus* BuffDatas() const;

  // False, with a warning, for a number without a row.
  bool StartBuff(int no, int level, int bufferID, int spreadDepth, int overrideSecondsTime);
  // Starts, refreshes or extends the buff; true when the owner's stats must be recomputed.
  bool StartBuff(const BuffInfo& buffInfo, int level, int bufferID, int spreadDepth, int overrideSecondsTime);
  // Marks a running buff for the next update's removal pass.
  void EndBuff(int no);
  Buff* GetBuff(int no) const;
  // Most characters carry no buff, and every one steps: with the clock set, such a step does
  // nothing and is told here without a call.
  void OnUpdate(float deltaTime) {
    if (owner == nullptr || (NothingToStep() && startServerTime)) return;
    Step(deltaTime);
  }
  // Drops the running buffs and restarts the saved ones; a spent one is removed with its end log.
  void Refresh();
  // Drops the running buffs without exit actions, parking them per number, and resets the stores.
  void Clear();
  // Marks every running hostile buff.
  void Purify();
  // The running buffs in start order.
  const std::vector<std::pair<int, std::unique_ptr<Buff>>>& RunningBuffs() const { return buffTable; }
  size_t ReserveCount() const { return reserveBuffs.size(); }

  // The stat sums of a saved set's buffs with a tick left at now, outside a battle character.
  static void GetBuffStat(::BuffStat& stat, const BuffStatus& buffStatusData, int64_t now);

  // The buff clock: the server's date at login plus the unscaled time since, in ticks.
  static void IntializeTime(int64_t serverSeconds);
  static int64_t GetNowTicks();
  static int64_t GetNowSeconds() { return GetSecondsFromTicks(GetNowTicks()); }
  static int64_t GetSecondsFromTicks(int64_t ticks) { return ticks / TICKS_PER_SECOND; }
  static int64_t GetTicksFromSeconds(int64_t seconds) { return seconds * TICKS_PER_SECOND; }
  static int64_t GetRemainTicks(const BuffData& data);
  static int64_t GetRemainSeconds(const BuffData& data) { return GetRemainTicks(data) / TICKS_PER_SECOND; }
  // Forgets the anchor, as before login.
  static void ResetTime();

  static constexpr int64_t TICKS_PER_SECOND = 10'000'000;

  ::BuffStat BuffStat;
  BuffFlag Flag;

 private:
  // The update past the inline test: the owner is set.
  void Step(float deltaTime);
  // No buff to update, end or start.
  bool NothingToStep() const { return buffTable.empty() && removeList.empty() && reserveBuffs.empty(); }
  // Runs a buff of the data's number, reusing a running or parked one; true for a new one, else
  // whether the running one holds an MP barrier.
  bool AddBuff(BuffData& data, bool& hasStatCondition);
  Buff* CreateBuff(BuffData& data);

  Character* owner = nullptr;
  std::vector<std::pair<int, std::unique_ptr<Buff>>> buffTable;
  std::unordered_map<int, std::unique_ptr<Buff>> poolTable;
  // Numbers marked for removal, each once, in marking order.
  std::vector<int> removeList;
  std::deque<ReserveBuffData> reserveBuffs;

  static std::optional<int64_t> startServerTime;
  static float startTime;
};
