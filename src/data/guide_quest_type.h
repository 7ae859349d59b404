/*
 * Gives each kind of guide quest step a fixed number and a matching text name. The enum holds the
 * numbers, and DescribeEnum pairs every enumerator with its spelling for the platform's enum-name
 * support. The two lists are kept by hand, so a new kind has to be added to both.
 */
#pragma once
// The progress kinds of guide quest steps.
#include <cstdint>

#include "platform/enum_names.h"

namespace ZELRA::Data {

// The numbers are written out, so inserting or reordering lines leaves the other kinds' values
// alone; they run from 0 to 33 without a gap. With a fixed underlying type, a cast from any
// int32_t is well defined even when no enumerator has that value, so a switch can still meet 34 or
// -1.
enum class GuideQuestType : int32_t {
  None = 0,
  Complete = 1,  // done the moment it becomes current
  Equipment = 2,
  Summon_Equip = 3,
  LevelUp_Equip = 4,
  Upgrade_Equip = 5,
  Promotion = 6,
  Shop_Purchase = 7,
  Use_Item = 8,
  Set_AutoPotion = 9,
  Learn_ActiveSkill = 10,
  QuickSlot_Skill = 11,
  QuickSlot_Hp = 12,
  LevelUp_ActiveSkill = 13,
  Learn_PassiveSkill = 14,
  LevelUp_PassiveSkill = 15,
  Growth_StatUp = 16,
  Growth_GoldUp = 17,
  Growth_TitleEquip = 18,
  Map_Move = 19,
  Use_NextMapButton = 20,
  Reward_MissionDaily = 21,
  Reward_MissionPass = 22,
  Reward_MissionAchieve = 23,
  Go_Chaos = 24,
  Go_Cow = 25,
  Kill_Monster = 26,
  Kill_Boss = 27,
  Use_AutoBossSummon = 28,
  User_Level = 29,  // progress is the hero level
  Go_RankingBoard = 30,
  Use_MultiChannelButton = 31,
  Go_Dokkebe = 32,
  Slot_Play_Random = 33,
};

// The parameter has no name because only its type counts: it picks this overload, and the value
// passed is ignored.
template <class = void>
constexpr auto DescribeEnum(GuideQuestType) {
  using enum GuideQuestType;
  return platform::MakeEnumTable<GuideQuestType>("GuideQuestType", {
      {"None", None}, {"Complete", Complete}, {"Equipment", Equipment}, {"Summon_Equip", Summon_Equip},
      {"LevelUp_Equip", LevelUp_Equip}, {"Upgrade_Equip", Upgrade_Equip}, {"Promotion", Promotion},
      {"Shop_Purchase", Shop_Purchase}, {"Use_Item", Use_Item}, {"Set_AutoPotion", Set_AutoPotion},
      {"Learn_ActiveSkill", Learn_ActiveSkill}, {"QuickSlot_Skill", QuickSlot_Skill}, {"QuickSlot_Hp", QuickSlot_Hp},
      {"LevelUp_ActiveSkill", LevelUp_ActiveSkill}, {"Learn_PassiveSkill", Learn_PassiveSkill},
      {"LevelUp_PassiveSkill", LevelUp_PassiveSkill}, {"Growth_StatUp", Growth_StatUp},
      {"Growth_GoldUp", Growth_GoldUp}, {"Growth_TitleEquip", Growth_TitleEquip}, {"Map_Move", Map_Move},
      {"Use_NextMapButton", Use_NextMapButton}, {"Reward_MissionDaily", Reward_MissionDaily},
      {"Reward_MissionPass", Reward_MissionPass}, {"Reward_MissionAchieve", Reward_MissionAchieve},
      {"Go_Chaos", Go_Chaos}, {"Go_Cow", Go_Cow}, {"Kill_Monster", Kill_Monster}, {"Kill_Boss", Kill_Boss},
      {"Use_AutoBossSummon", Use_AutoBossSummon}, {"User_Level", User_Level}, {"Go_RankingBoard", Go_RankingBoard},
      {"Use_MultiChannelButton", Use_MultiChannelButton}, {"Go_Dokkebe", Go_Dokkebe},
      {"Slot_Play_Random", Slot_Play_Random},
  });
}

}  // namespace ZELRA::Data
