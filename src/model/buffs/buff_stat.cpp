/*
 * Books lent stat values under reference ids and folds their totals into a character's stats;
 * flags and immunities use the same kind of counter without values. AddStat takes an id from the
 * option's counter, files the value under it and raises the sum, and RemoveStat undoes this with
 * that id. ReduceStat lowers stored values and the sum without ending the reference. The Apply
 * methods read only the sums, so a change to a stored value must reach the sum as well.
 */
#include "model/buffs/buff_stat.h"

#include "core/composite_format.h"
#include "core/log_util.h"
#include "model/items/item_option_extension.h"
#include "model/stats/character_runtime_stat.h"
#include "platform/enum_names.h"

namespace {
std::string Name(ItemOption option) { return platform::EnumToString(option); }
}  // namespace

BuffStat::BuffStat() = default;

int BuffStat::AddStat(ItemOption statType, float value) {
  ReferenceCounter& counter = refTable[statType];
  IdValueMap& ids = applyTable[statType];
  const int id = counter.Add();
  float& sum = applySumTable[statType];
  // A value left under a reissued id is first taken out of the sum; overwriting it alone would
  // leave the old amount counted with no id to remove it.
  if (const auto old = ids.find(id); old != ids.end()) {
    LogUtil::LogWarning(core::Format("이미 적용된 수치가 있습니다.!! {0}::{1}::{2}||{3}", Name(statType), id, old->second, value));
    sum -= old->second;
    ids.erase(id);
  }
  // A zero is logged but still stored, so the returned id works with RemoveStat like any other.
  if (value == 0.0f) LogUtil::LogError(core::Format("value is zero!!!! [{0}]", Name(statType)));
  ids[id] = value;
  sum += value;
  return id;
}

bool BuffStat::RemoveStat(ItemOption statType, int applyId) {
  const auto counter = refTable.find(statType);
  if (counter == refTable.end()) {
    LogUtil::LogError(core::Format("해당 스텟에 적용된 수치가 없습니다. statType:[{0}]", Name(statType)));
    return false;
  }
  // The counter decides whether the id is live, and a refused id leaves the values and the sum
  // untouched.
  if (!counter->second.Remove(applyId)) {
    LogUtil::LogError(
        core::Format("해당 스텟 아이디에 적용된 수치가 없습니다. statType:[{0}] id:[{1}]", Name(statType), applyId));
    return false;
  }
  IdValueMap& ids = applyTable[statType];
  if (const auto it = ids.find(applyId); it != ids.end()) {
    applySumTable[statType] -= it->second;
    ids.erase(applyId);
  }
  return true;
}

float BuffStat::GetApplyedStatValue(ItemOption statType, int id) const {
  if (const auto ids = applyTable.find(statType); ids != applyTable.end())
    if (const auto it = ids->second.find(id); it != ids->second.end()) return it->second;
  LogUtil::LogError(core::Format("i don't find ref id value! [{0}][{1}]", Name(statType), id));
  return 0.0f;
}

float BuffStat::GetApplyedValueAll(ItemOption statType) const {
  const auto it = applySumTable.find(statType);
  return it == applySumTable.end() ? 0.0f : it->second;
}

// All three tables are emptied together: a value outliving its counter would look like a leftover
// to AddStat, and a surviving sum would still be applied.
void BuffStat::Reset() {
  for (auto& [option, counter] : refTable) counter.Clear();
  for (auto& [option, ids] : applyTable) ids.clear();
  applySumTable.clear();
}

// Walks the stored values until value is used up. With 30 and 50 stored and value 60, the first
// entry drops to 0, the second to 20, reduceValue is 60, the sum falls from 80 to 20 and 0 is
// returned.
int64_t BuffStat::ReduceStat(ItemOption statType, int64_t value, int64_t& reduceValue) {
  reduceValue = 0;
  const auto idsIt = applyTable.find(statType);
  const auto sumIt = applySumTable.find(statType);
  if (idsIt == applyTable.end() || sumIt == applySumTable.end()) return value;
  if (statType != ItemOption::MPBarrier) LogUtil::LogError(core::Format("it't only use mpBarrier! {0}", Name(statType)));
  IdValueMap& ids = idsIt->second;
  // The ids are copied first, so that the walk does not depend on the map it changes.
  std::vector<int> order;
  order.reserve(ids.size());
  for (const auto& [id, stored] : ids) order.push_back(id);
  for (int id : order) {
    float& entry = ids[id];
    // The cast drops fractions, so an entry of 0.5 counts as 0 and is passed over.
    const int64_t a = static_cast<int64_t>(entry);
    if (a > 0 && a >= value) {
      entry -= static_cast<float>(value);
      reduceValue += value;
      value = 0;
    } else if (a > 0) {
      reduceValue += a;
      // The spent entry stays in the map at 0, so its owner can still hand the id back through
      // RemoveStat.
      entry = 0.0f;
      value -= a;
    }
    if (value == 0) break;
  }
  sumIt->second -= static_cast<float>(reduceValue);
  return value;
}

void BuffStat::ApplyBasicStat(CharacterRuntimeStat& stat, StatType statType) const {
  const double additive = GetApplyedValueAll(ItemOptionExtension::GetItemOption(statType, false));
  // The multiplicative sum is a fraction on top of 1: a stat of 100 with 20 additive and 0.5
  // multiplicative becomes 120 x 1.5 = 180.
  const float factor = GetApplyedValueAll(ItemOptionExtension::GetItemOption(statType, true)) + 1.0f;
  stat.Set(statType, (stat.Get(statType) + additive) * static_cast<double>(factor));
}

void BuffStat::ApplyExpendStat(CharacterRuntimeStat& stat) const {
  constexpr int kExpendBit = 0x40000000;
  // Two passes make the result independent of table order: 100 with +10 and +0.5 ends at 165,
  // whichever option was lent first.
  for (const bool multiplyPass : {false, true}) {
    for (const auto& [option, sum] : applySumTable) {
      if (sum == 0.0f) continue;
      bool isMul = false;
      const StatType target = ItemOptionExtension::GetApplyStat(option, isMul);
      // Targets without the bit are skipped here, as are options belonging to the other pass.
      if ((static_cast<int>(target) & kExpendBit) == 0 || isMul != multiplyPass) continue;
      // Range has no value of its own here: its sum goes to both RangeRight and RangeLeft. For
      // other targets the second element is not read.
      const StatType targets[] = {target == StatType::Range ? StatType::RangeRight : target, StatType::RangeLeft};
      const int count = target == StatType::Range ? 2 : 1;
      for (int i = 0; i < count; ++i) {
        if (multiplyPass)
          stat.Set(targets[i], stat.Get(targets[i]) * static_cast<double>(sum + 1.0f));
        else
          stat.Set(targets[i], stat.Get(targets[i]) + static_cast<double>(sum));
      }
    }
  }
}

int BuffFlag::AddFlag(FlagType flag, bool& isNew) {
  ReferenceCounter& counter = flagTable[flag];
  // Read before Add, because afterwards the new reference would itself be counted and isNew could
  // not tell the first lender from later ones.
  isNew = !counter.HasCount();
  return counter.Add();
}

bool BuffFlag::RemoveFlag(FlagType flag, int id) {
  const auto it = flagTable.find(flag);
  return it != flagTable.end() && it->second.Remove(id);
}

bool BuffFlag::operator[](FlagType flag) const {
  const auto it = flagTable.find(flag);
  return it != flagTable.end() && it->second.HasCount();
}

void BuffFlag::Reset() {
  for (auto& [flag, counter] : flagTable) counter.Clear();
  list().clear();
}

std::vector<int>& BuffFlag::list() {
  static std::vector<int> values;
  return values;
}

// The returned id is the lockId that UnImmune expects; overlapping immunities of one type each
// hold their own.
int CharacterImmune::Immune(ImmuneType immuneType) { return table[immuneType].Add(); }

bool CharacterImmune::UnImmune(ImmuneType immuneType, int lockId) {
  const auto it = table.find(immuneType);
  return it != table.end() && it->second.Remove(lockId);
}

bool CharacterImmune::operator[](ImmuneType immuneType) const {
  const auto it = table.find(immuneType);
  return it != table.end() && it->second.Value();
}

void CharacterImmune::Clear() {
  for (auto& [type, counter] : table) counter.Clear();
}
