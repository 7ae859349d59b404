/*
 * Starts, extends and ends a character's buffs against two stores: the saved set in the owner's
 * data and the table of running objects. StartBuff writes the saved entry first, then AddBuff runs
 * an object on it. Ending is deferred: EndBuff only marks a number, and Step updates the buffs,
 * removes the marked ones, starts the reserved ones and then recomputes the stats at most once.
 * Refresh rebuilds the running table from the saved set, parking the old objects for reuse. End
 * times are absolute ticks of the shared clock, so the clock must be set before buffs start.
 */
#include "model/buffs/buff_controller.h"

#include <algorithm>

#include "sound/sound_manager.h"
#include "battle/characters/character.h"
#include "core/composite_format.h"
#include "core/log_util.h"
#include "data/table_manager.h"
#include "model/buffs/buff.h"
#include "model/buffs/buff_condition.h"
#include "model/buffs/buff_condition_info.h"
#include "model/buffs/buff_info.h"
#include "model/buffs/buff_status.h"
#include "platform/ticks.h"
#include "platform/time.h"

// Empty until the clock is set; GetNowTicks and Step test this rather than a zero value.
std::optional<int64_t> BuffController::startServerTime;
float BuffController::startTime = 0.0f;

BuffController::BuffController() = default;
// A copy (a template instantiated) runs no buffs and belongs to no one until initialised.
BuffController::BuffController(const BuffController& other) : platform::Component(other) {}
// Defined here, where Buff is a complete type, because the header only declares it and the
// unique_ptr members need its destructor.
BuffController::~BuffController() = default;

// ---- clock

void BuffController::IntializeTime(int64_t serverSeconds) {
  startServerTime = platform::ticks::kUnixEpoch + serverSeconds * TICKS_PER_SECOND;
  startTime = platform::Time::unscaledTime();
}

void BuffController::ResetTime() {
  startServerTime.reset();
  startTime = 0.0f;
}

// Unscaled time keeps buffs running down while the game's time scale is changed. 1.5 s after the
// anchor was set, the result is the anchor plus 15,000,000 ticks.
int64_t BuffController::GetNowTicks() {
  if (!startServerTime) {
    LogUtil::LogError("!!!!");
    return 0;
  }
  const float elapsed = platform::Time::unscaledTime() - startTime;
  return *startServerTime + static_cast<int64_t>(static_cast<double>(elapsed) * static_cast<double>(TICKS_PER_SECOND));
}

int64_t BuffController::GetRemainTicks(const BuffData& data) { return std::max<int64_t>(0, data.endTime - GetNowTicks()); }

// ---- binding

void BuffController::Initialize(Character* newOwner) { owner = newOwner; }

BuffStatus* BuffController::BuffDatas() const {
  return owner != nullptr && owner->Data != nullptr ? &owner->Data->buffs : nullptr;
}

Buff* BuffController::GetBuff(int no) const {
  for (const auto& [number, buff] : buffTable)
    if (number == no) return buff.get();
  return nullptr;
}

// ---- start and end

bool BuffController::StartBuff(int no, int level, int bufferID, int spreadDepth, int overrideSecondsTime) {
  const BuffInfo* info = TableManager::Instance()->Get<BuffInfo>(no);
  if (info == nullptr) {
    LogUtil::LogWarning(core::Format("buffNo : {0} 를 찾을 수 없습니다.", no));
    return false;
  }
  return StartBuff(*info, level, bufferID, spreadDepth, overrideSecondsTime);
}

// Refusals come before any saved data is changed: level, immunity, purify and a duration under one
// second. The duration is in whole seconds, so a table time of 0.9 s counts as 0 and starts
// nothing.
bool BuffController::StartBuff(const BuffInfo& buffInfo, int level, int bufferID, int spreadDepth,
                               int overrideSecondsTime) {
  BuffStatus* datas = BuffDatas();
  if (level <= 0 || datas == nullptr) return false;
  int64_t duration = buffInfo.type == BuffType::Item && overrideSecondsTime >= 1
                         ? overrideSecondsTime
                         : static_cast<int64_t>(buffInfo.GetTime(level));
  if (buffInfo.IsHostile()) {
    if (const CharacterImmune* immune = owner->Immune(); immune != nullptr && (*immune)[ImmuneType::Debuff]) return false;
    // The strongest running purify wins, they do not add up: values -0.3 and -0.5 leave -0.5, so
    // the factor is 0.5 and a 10 s debuff lasts 5 s. A value of -1 or lower refuses the debuff.
    if (Flag[BuffFlag::FlagType::Purify]) {
      float factor = 0.0f;
      for (const auto& [number, buff] : buffTable) {
        float value = 0.0f;
        if (buff->TryConditionValue(BuffConditionType::Purify, value) && value < factor) factor = value;
      }
      factor += 1.0f;
      if (factor < 0.0f) return false;
      if (factor > 1.0f) factor = 1.0f;
      else if (factor <= 0.0f) return false;
      duration = static_cast<int64_t>(factor * static_cast<float>(duration));
    }
  }
  const int64_t ticks = duration * TICKS_PER_SECOND;
  if (ticks <= 0) return false;
  const int64_t now = GetNowTicks();
  const int no = buffInfo.no;
  int64_t prevStartTime = 0;
  int64_t prevEndTime = 0;
  BuffData* data = nullptr;
  if (auto it = datas->find(no); it != datas->end()) {
    data = &it->second;
    prevStartTime = data->startTime;
    prevEndTime = data->endTime;
    if (buffInfo.type == BuffType::Skill) {
      if (level < data->level) return false;
      if (level > data->level) {
        // A higher level replaces the buff in two stages. The old one must first leave through
        // Step's removal pass, which also erases its saved entry; the reserve then starts the new
        // level as a fresh buff.
        if (GetBuff(no) != nullptr) {
          EndBuff(no);
          reserveBuffs.push_back({no, level, bufferID, spreadDepth});
          return true;
        }
        // Saved but not running: nothing would end it, and the reserve would ask again forever.
        datas->erase(it);
        data = nullptr;
        prevStartTime = prevEndTime = 0;
      } else {
        // At equal level a spreading buff is renewed only by a copy of smaller depth: held at 1, a
        // start at 0 renews it, while held at 0 a start at 1 is refused. This keeps copies from
        // renewing each other.
        if (buffInfo.HasSpreadCondition() && data->spreadDepth <= spreadDepth) return false;
        data->bufferID = bufferID;
        data->spreadDepth = spreadDepth;
        // A skill buff of equal level runs its full time again from now; the time left is not
        // added.
        data->endTime = now + ticks;
      }
    } else {
      data->bufferID = bufferID;
      data->spreadDepth = spreadDepth;
      // Other types stack time instead: with 20 s left, another 30 s gives 50 s. The saved level
      // stays as it was.
      data->endTime = prevEndTime + ticks;
      if (!buffInfo.sound.empty() && SoundManager::HasInstance()) SoundManager::Instance()->PlayBySFXName(buffInfo.sound);
    }
  }
  if (data == nullptr) {
    BuffData added;
    added.no = no;
    added.level = level;
    added.startTime = now;
    added.endTime = now + ticks;
    added.bufferID = bufferID;
    added.spreadDepth = spreadDepth;
    // Points at the entry inside the saved set, not at the local copy, because the running buff is
    // handed this address.
    data = &datas->try_emplace(no, added).first->second;
  }
  datas->SendUpdateLog(no, prevStartTime, prevEndTime);
  // -1 stands for no giver, so no attacker is recorded.
  if (bufferID != -1 && buffInfo.IsHostile()) owner->SetLastAttacker(bufferID);
  bool hasStatCondition = false;
  const bool added = AddBuff(*data, hasStatCondition);
  // For a buff already running, AddBuff returns true only with an MP barrier, so a plain renewal
  // asks for no stat recompute.
  return hasStatCondition && added;
}

// A parked object is taken out of the pool, so a number is never both parked and running. The
// caller must still call Refresh, which binds the object to its data.
Buff* BuffController::CreateBuff(BuffData& data) {
  std::unique_ptr<Buff> buff;
  if (auto parked = poolTable.find(data.no); parked != poolTable.end()) {
    buff = std::move(parked->second);
    poolTable.erase(parked);
  } else {
    buff = std::make_unique<Buff>(this, data.Info(), data.bufferID);
  }
  Buff* raw = buff.get();
  buffTable.emplace_back(data.no, std::move(buff));
  return raw;
}

bool BuffController::AddBuff(BuffData& data, bool& hasStatCondition) {
  Buff* buff = GetBuff(data.no);
  const bool isNew = buff == nullptr;
  if (isNew) buff = CreateBuff(data);
  buff->Refresh(&data, isNew);
  hasStatCondition = buff->HasStatCondition;
  if (!isNew) return buff->HasMpBarrier;
  // Refresh has to come before OnEnter, so that the conditions enter with the current data and
  // level.
  buff->OnEnter();
  owner->OnBuffStartEvent(data.no);
  return true;
}

void BuffController::EndBuff(int no) {
  if (GetBuff(no) == nullptr) return;
  // The buff stays in the table, and GetBuff still finds it, until the next Step; a second mark
  // for the same number is dropped.
  if (std::find(removeList.begin(), removeList.end(), no) == removeList.end()) removeList.push_back(no);
}

void BuffController::Purify() {
  for (const auto& [number, buff] : buffTable)
    if (buff->IsHostile()) EndBuff(number);
}

// ---- per step

void BuffController::Step(float deltaTime) {
  // Most characters carry no buff, and every one steps: the clock is read only for a buff to update
  // (or to tell once more that it was never set).
  const int64_t now = !buffTable.empty() || !startServerTime ? GetNowTicks() : 0;
  // Nothing to update, end or start: the rest would do nothing.
  if (NothingToStep()) return;
  // By index: a condition's work may reach back into this controller.
  for (size_t i = 0; i < buffTable.size(); ++i) {
    Buff* buff = buffTable[i].second.get();
    if (buff->OnUpdate(deltaTime, now)) EndBuff(buffTable[i].first);
  }
  bool changed = false;
  BuffStatus* datas = BuffDatas();
  // By index again, so a number marked by an exit action is still removed in this pass.
  for (size_t i = 0; i < removeList.size(); ++i) {
    const int no = removeList[i];
    const auto it = std::find_if(buffTable.begin(), buffTable.end(), [no](const auto& entry) { return entry.first == no; });
    if (it == buffTable.end()) continue;
    // The buff is taken out of the table before OnExit, so anything the exit calls no longer finds
    // it running, while the local pointer keeps it alive.
    std::unique_ptr<Buff> buff = std::move(it->second);
    buffTable.erase(it);
    changed = changed || buff->HasStatCondition;
    buff->OnExit();
    if (datas != nullptr) {
      datas->SendEndLog(no);
      // Erased only after OnExit, since the buff was given a pointer to this entry.
      datas->erase(no);
    }
    owner->OnBuffEndEvent(no);
  }
  removeList.clear();
  while (!reserveBuffs.empty()) {
    // Copied and popped before the start, because StartBuff may itself append to the queue.
    const ReserveBuffData reserve = reserveBuffs.front();
    reserveBuffs.pop_front();
    if (StartBuff(reserve.no, reserve.level, reserve.bufferID, reserve.spreadDepth, 0)) changed = true;
  }
  if (changed && !owner->IsFinish && owner->IsLive()) owner->RefreshByStatChange();
}

// ---- restart and clear

void BuffController::Refresh() {
  Clear();
  BuffStatus* datas = BuffDatas();
  if (owner == nullptr || datas == nullptr) return;
  const int64_t now = GetNowTicks();
  for (auto& [no, data] : *datas) {
    // A saved number without a row cannot run: it goes with the spent ones.
    if (data.endTime - now < 1 || data.Info() == nullptr) {
      // Only collected here; erasing would change the set while it is being walked.
      removeList.push_back(no);
      continue;
    }
    bool hasStatCondition = false;
    AddBuff(data, hasStatCondition);
  }
  for (const int no : removeList) {
    datas->SendEndLog(no);
    datas->erase(no);
  }
  removeList.clear();
}

void BuffController::Clear() {
  // The sums and flags are emptied as a whole, which is why the buffs below get Reset and not
  // OnExit: their stored ids no longer refer to anything.
  BuffStat.Reset();
  Flag.Reset();
  for (auto& [no, buff] : buffTable) {
    buff->Reset();
    poolTable.try_emplace(no, std::move(buff));
  }
  buffTable.clear();
  reserveBuffs.clear();
  removeList.clear();
}

void BuffController::GetBuffStat(::BuffStat& stat, const BuffStatus& buffStatusData, int64_t now) {
  stat.Reset();
  for (const auto& [no, data] : buffStatusData) {
    if (data.endTime - now < 1) continue;
    const BuffInfo* info = data.Info();
    if (info == nullptr) continue;
    for (const BuffConditionInfo* row : info->Conditions()) {
      if (row->type != BuffConditionType::StatBonus) continue;
      // The id is needed only to take a bonus back; these sums are rebuilt from zero on each call,
      // so it is dropped.
      int addId = 0;
      StatBonusCondition::ApplyBuffStat(stat, *row, data.level, addId);
    }
  }
}
