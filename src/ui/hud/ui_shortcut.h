#pragma once
// The one navigation entry of the battle screen: it closes the open windows and, one frame later,
// opens the feature of a shortcut type.
#include <cstdint>
#include <string>

#include "battle/world/npc_type.h"
#include "data/quick_move.h"
#include "platform/enum_names.h"
#include "ui/hud/top_window_type.h"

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
  // A touched NPC's feature: the shortcut of the same value, the shop on its Normal page. An NPC
  // type without a feature does nothing and closes nothing.
  static void Shortcut(NPCType type);
  // The top menu's entry: the shortcut of the value + 7; any other value is logged and ignored.
  static void Shortcut(TopWindowType type);
  // A guide quest's or a mission row's move: its shortcut, or false (nothing run) for a move
  // without one.
  static bool Shortcut(ZELRA::Data::QuickMove move);
  // Opens the target: the bottom windows through the bottom menu, the bag, the power-saving screen
  // and the manual save. A window that is not part of the game yet is logged as not available.
  static void RunShortcut(ShortcutType type, const std::string& subInfo);
};

template <class = void>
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
