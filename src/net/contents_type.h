#pragma once
// The features that a content lock of the remote configuration can close; each window checks its
// own before it opens. Locks are listed by these names.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/enum_names.h"

enum class ContentsType : int32_t {
  Bag = 0,
  Quest = 1,
  MissionPass = 2,
  Event = 3,
  Post = 4,
  MonsterBook = 5,
  Pet = 6,
  Ranking = 7,
  Attendance = 8,
  Status = 9,
  Inventory = 10,
  Skill = 11,
  DungeonChaos = 12,
  DungeonCow = 13,
  Shop = 14,
  Summon = 15,
  DungeonDokke = 16,
  DungeonGold = 17,
  SlotOption = 18,
  Break = 19,
  DungeonDragon = 20,
  EventAddButton = 21,
  Costume = 22,
  StatStone = 23,
};

template <class = void>
constexpr auto DescribeEnum(ContentsType) {
  using enum ContentsType;
  return platform::MakeEnumTable<ContentsType>(
      "ContentsType",
      {{"Bag", Bag},
       {"Quest", Quest},
       {"MissionPass", MissionPass},
       {"Event", Event},
       {"Post", Post},
       {"MonsterBook", MonsterBook},
       {"Pet", Pet},
       {"Ranking", Ranking},
       {"Attendance", Attendance},
       {"Status", Status},
       {"Inventory", Inventory},
       {"Skill", Skill},
       {"DungeonChaos", DungeonChaos},
       {"DungeonCow", DungeonCow},
       {"Shop", Shop},
       {"Summon", Summon},
       {"DungeonDokke", DungeonDokke},
       {"DungeonGold", DungeonGold},
       {"SlotOption", SlotOption},
       {"Break", Break},
       {"DungeonDragon", DungeonDragon},
       {"EventAddButton", EventAddButton},
       {"Costume", Costume},
       {"StatStone", StatStone}});
}

// The remote-configuration form of the lock list, e.g. {"values":[3,21]}. A number outside the
// enumeration is kept as it is.
struct ContentsEnumWrapper {
  std::vector<ContentsType> values;
};

// The lock list read from its remote-configuration text; a missing or null "values" is no lock.
// Throws with the reason when the text is no such list. (Defined with the network manager's checks.)
ContentsEnumWrapper ReadContentsEnumWrapper(const std::string& text);
