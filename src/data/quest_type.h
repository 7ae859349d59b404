/*
 * Gives each quest kind a fixed number and a matching text name. The enum carries the numbers, and
 * DescribeEnum builds the table that ties them to names, so a new kind needs an entry in both.
 */
#pragma once
// The progress kinds that gameplay reports to the player's missions.
#include <cstdint>

#include "platform/enum_names.h"

namespace ZELRA::Data {

// The values are written out and run from 0 to 32 without gaps. Add new kinds at the end:
// inserting one in the middle and renumbering would change the meaning of any number already
// stored, and would shift the achievement range.
enum class QuestType : int32_t {
  None = 0,
  mob_kill = 1,
  boss_kill = 2,
  chaos_reward = 3,
  cow_reward = 4,
  dokkebe_reward = 5,
  equip_item_promotion = 6,
  main_weapon_summon = 7,
  sub_weapon_summon = 8,
  armor_summon = 9,
  accessories_summon = 10,
  attendance_reward = 11,
  shop_free_gem = 12,
  hero_level_up = 13,
  equip_item_levelup = 14,
  up_gold_p_dam = 15,
  up_gold_s_dam = 16,
  up_gold_maxhp = 17,
  ch4_boss_kill = 18,
  // Kinds 19 to 28 are achievements, read from the player's state rather than counted.
  level_achieve = 19,
  attend_achieve = 20,
  chaos_normal_achieve = 21,
  cow_achieve = 22,
  dokkebe_achieve = 23,
  chapter_achieve = 24,
  create_achieve = 25,
  gold_cave_achieve = 26,
  combat_achieve = 27,
  title_achieve = 28,
  // From here on the kinds lie outside the achievement range again, so a test for achievements
  // needs both bounds, 19 and 28.
  gold_cave_reward = 29,
  dragon_reward = 30,
  stat_stone_summon = 31,
  stat_stone_levelup = 32,
};

// The unnamed parameter only selects the overload for this enum; its value is not used.
template <class = void>
constexpr auto DescribeEnum(QuestType) {
  using enum QuestType;
  // The strings repeat the member names exactly, lower case included, so text such as "mob_kill"
  // stands for 2.
  return platform::MakeEnumTable<QuestType>("QuestType", {
      {"None", None}, {"mob_kill", mob_kill}, {"boss_kill", boss_kill}, {"chaos_reward", chaos_reward},
      {"cow_reward", cow_reward}, {"dokkebe_reward", dokkebe_reward},
      {"equip_item_promotion", equip_item_promotion}, {"main_weapon_summon", main_weapon_summon},
      {"sub_weapon_summon", sub_weapon_summon}, {"armor_summon", armor_summon},
      {"accessories_summon", accessories_summon}, {"attendance_reward", attendance_reward},
      {"shop_free_gem", shop_free_gem}, {"hero_level_up", hero_level_up},
      {"equip_item_levelup", equip_item_levelup}, {"up_gold_p_dam", up_gold_p_dam},
      {"up_gold_s_dam", up_gold_s_dam}, {"up_gold_maxhp", up_gold_maxhp}, {"ch4_boss_kill", ch4_boss_kill},
      {"level_achieve", level_achieve}, {"attend_achieve", attend_achieve},
      {"chaos_normal_achieve", chaos_normal_achieve}, {"cow_achieve", cow_achieve},
      {"dokkebe_achieve", dokkebe_achieve}, {"chapter_achieve", chapter_achieve},
      {"create_achieve", create_achieve}, {"gold_cave_achieve", gold_cave_achieve},
      {"combat_achieve", combat_achieve}, {"title_achieve", title_achieve},
      {"gold_cave_reward", gold_cave_reward}, {"dragon_reward", dragon_reward},
      {"stat_stone_summon", stat_stone_summon}, {"stat_stone_levelup", stat_stone_levelup},
  });
}

}  // namespace ZELRA::Data
