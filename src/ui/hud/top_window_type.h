/*
 * Numbers the top features and pairs each number with its name. The values run from 0 to 16
 * without gaps, so Quest at 1 matches shortcut 8 and Stone at 16 matches shortcut 23.
 */
#pragma once
// The kinds of top features the top-window root shows; each value 1 to 16 is the matching
// shortcut's value minus 7.
#include "platform/enum_names.h"

// Renumbering an entry breaks the fixed distance to the shortcuts.
enum class TopWindowType : int {
  None = 0,
  Quest = 1,
  Option = 2,
  ViewOff = 3,
  Pet = 4,
  MissionPass = 5,
  Ranking = 6,
  Post = 7,
  Event = 8,
  MonsterBook = 9,
  QuickMove = 10,
  CheckAttendance = 11,
  Bag = 12,
  Save = 13,
  Decompose = 14,
  Costume = 15,
  Stone = 16,
};

// Selected by the enum's type; a new feature needs its row here too.
template <class = void>
constexpr auto DescribeEnum(TopWindowType) {
  using enum TopWindowType;
  return platform::MakeEnumTable<TopWindowType>(
      "TopWindowType", {{"None", None}, {"Quest", Quest}, {"Option", Option}, {"ViewOff", ViewOff}, {"Pet", Pet},
                        {"MissionPass", MissionPass}, {"Ranking", Ranking}, {"Post", Post}, {"Event", Event},
                        {"MonsterBook", MonsterBook}, {"QuickMove", QuickMove}, {"CheckAttendance", CheckAttendance},
                        {"Bag", Bag}, {"Save", Save}, {"Decompose", Decompose}, {"Costume", Costume}, {"Stone", Stone}});
}
