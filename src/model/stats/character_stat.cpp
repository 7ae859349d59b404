/*
 * Keeps the six basic stats in plain fields and maps stat codes onto them with two switches. Get
 * and Set of the base class end in these switches, and the derived store calls them after its own
 * bookkeeping. Reset, Equals and CopyTo work on the fields directly.
 */
#include "model/stats/character_stat.h"

#include "core/composite_format.h"
#include "platform/enum_names.h"
#include "core/log_util.h"
#include "core/math_helper.h"

void CharacterStat::Reset() {
  str = con = wis = dex = wil = luc = 0;
}

double CharacterStat::GetBasicStat(StatType t) const {
  switch (t) {
    case StatType::Strength: return str;
    case StatType::Constitution: return con;
    case StatType::Wisdom: return wis;
    case StatType::Dexterity: return dex;
    case StatType::Will: return wil;
    case StatType::Luck: return luc;
    default: return 0;
  }
}

void CharacterStat::SetBasicStat(StatType t, double value) {
  switch (t) {
    case StatType::Strength: str = value; return;
    case StatType::Constitution: con = value; return;
    case StatType::Wisdom: wis = value; return;
    case StatType::Dexterity: dex = value; return;
    case StatType::Will: wil = value; return;
    case StatType::Luck: luc = value; return;
    default: LogUtil::LogError(core::Format("type[{0}] is not defeind basic stat", platform::EnumToString(t)));
  }
}

bool CharacterStat::Equals(const CharacterStat& other) const {
  return str == other.str && con == other.con && wis == other.wis && dex == other.dex && wil == other.wil &&
         luc == other.luc;
}

// Assigns the fields without going through Set, so a RuntimeStatValue passed as target does not
// mark these codes as set.
void CharacterStat::CopyTo(CharacterStat& target) const {
  target.str = str;
  target.con = con;
  target.wis = wis;
  target.dex = dex;
  target.wil = wil;
  target.luc = luc;
}

// Fractions are summed before the cut: 1.5 and 1.5 give 3, not 2.
int64_t CharacterStat::GetTotalSum() const { return MathHelper::FloorToLong(str + con + wis + dex + wil + luc); }
