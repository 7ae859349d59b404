#pragma once
// The one navigation entry of the battle screen: it closes the open windows and, one frame later,
// opens the feature of a shortcut type.
#include <cstdint>
#include <string>

#include "platform/enum_names.h"

class UIShortcut {
 public:
  enum class ShortcutType : int32_t {
    None = 0,
    UpGold = 1,
    Inventory = 2,
    Skill = 3,
    Shop = 4,
    Training = 5,
    Dungeon = 6,
    Summon = 7,
    Quest = 8,
    Option = 9,
    ViewOff = 10,
    Pet = 11,
    MissionPass = 12,
    Ranking = 13,
    Post = 14,
    Event = 15,
    MonsterBook = 16,
    QuickMove = 17,
    CheckAttendance = 18,
    Bag = 19,
    Save = 20,
    Decompose = 21,
    Costume = 22,
    Stone = 23,
  };

  // Closes what the back key would close and runs the shortcut a frame later (at once when no
  // window manager is up, as there is nothing to close).
  static void Shortcut(ShortcutType type, const std::string& subInfo = "");
  // Opens the target. Built here: ViewOff (the power-saving screen), Bag and Save (the manual save);
  // the windows' targets come with their windows and are logged as not available meanwhile.
  static void RunShortcut(ShortcutType type, const std::string& subInfo);
};

constexpr auto DescribeEnum(UIShortcut::ShortcutType) {
  using enum UIShortcut::ShortcutType;
  return platform::MakeEnumTable<UIShortcut::ShortcutType>(
      "ShortcutType", {
                          {"None", None}, {"UpGold", UpGold}, {"Inventory", Inventory}, {"Skill", Skill},
                          {"Shop", Shop}, {"Training", Training}, {"Dungeon", Dungeon}, {"Summon", Summon},
                          {"Quest", Quest}, {"Option", Option}, {"ViewOff", ViewOff}, {"Pet", Pet},
                          {"MissionPass", MissionPass}, {"Ranking", Ranking}, {"Post", Post}, {"Event", Event},
                          {"MonsterBook", MonsterBook}, {"QuickMove", QuickMove},
                          {"CheckAttendance", CheckAttendance}, {"Bag", Bag}, {"Save", Save},
                          {"Decompose", Decompose}, {"Costume", Costume}, {"Stone", Stone},
                      });
}
