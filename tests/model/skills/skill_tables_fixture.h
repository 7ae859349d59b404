/*
 * Builds the text of skill, monster skill, creature and buff tables for tests that want to control
 * every row. The header constants fix the column order, the row helper fills one line to match,
 * and the Add methods join header and rows and put them in the content folder inherited from the
 * item fixture. None of these methods starts a load, so a test calls them first and loads
 * afterwards. The second fixture adds the passive skills and the constant for points per level on
 * top of the first.
 */
#pragma once
// Skill tables of a test's own, loaded the way the game loads them, over the item tables' fixture.
#include <string>

#include "model/items/item_tables_fixture.h"

namespace skill_test {

// The 28 fixed columns are followed by four option groups of five columns each: type, init, seed,
// per level and max. A change in this order must be repeated in ActiveRow.
inline const char* kActiveSkillHeader =
    "no,grade,name,icon,max_level,explain,open,lock,ego_lock,class_no,type,target,action,range_type,range,weapon,"
    "damage_type,hit_effect,start_effect,buff_no,ctm,use_mp,sound,projectile_name,shoot_delay,reset_projectile,"
    "prev_skill,up_id,option_1_type,option1_init,option1_seed,option1_per_level,option1_max,option_2_type,"
    "option2_init,option2_seed,option2_per_level,option2_max,option_3_type,option3_init,option3_seed,"
    "option3_per_level,option3_max,option_4_type,option4_init,option4_seed,option4_per_level,option4_max\n";

class SkillTablesTest : public item_test::ItemTablesTest {
 public:
  // One active skill row: the fixed columns up to up_id, then the option groups ("" for none).
  static std::string ActiveRow(int no, int classNo, const std::string& weapon, int prevSkill, int upId,
                               const std::string& options = "", int maxLevel = 20,
                               const std::string& projectile = "", int buffNo = 0) {
    // Each group in options must end with a semicolon, which is both counted and turned into the
    // comma before the next group. For example "MaxHP,10,0,1,50;" counts as one group and is
    // followed by three None groups, giving the 20 values the header expects.
    std::string groups = options;
    int count = 0;
    for (char c : options)
      if (c == ';') ++count;
    for (char& c : groups)
      if (c == ';') c = ',';
    for (int i = count; i < 4; ++i) groups += "None,0,0,0,0,";
    // Every group leaves a trailing comma, and the last one would add an extra cell. The string
    // cannot be empty here, since no options means four None groups.
    groups.pop_back();
    return std::to_string(no) + ",Normal,skill_name_" + std::to_string(no) + ",icon_" + std::to_string(no) + "," +
           std::to_string(maxLevel) + ",explain_" + std::to_string(no) + ",True,False,False," +
           std::to_string(classNo) + ",Target,Enemy,Sword,Weapon,120," + weapon + ",PhysicalDamage,hit,," + std::to_string(buffNo) + ",5,10,snd_" +
           std::to_string(no) + "," + projectile + ",False,False," + std::to_string(prevSkill) + "," +
           std::to_string(upId) + "," + groups + "\n";
  }

 protected:
  // Monster skills 5 and 6 (6 gives buff m6BuffNo), and two creatures: 1 ("wolf", sound "snd",
  // skill 5) and 2 (no look, no sound, skill 6 and the missing 77).
  void AddSummonCreatures(int m6BuffNo = 0) {
    // Skill 5 writes the word null in cells such as hit_effect and projectile_name, while skill 6
    // leaves start_effect and attack_sound empty, so the rows cover both spellings.
    content.AddTable("MonsterSkillTable", "MonsterSkillTableInAsset",
                     "no,type,name,target,action,range_type,range,damage_type,p_dam,s_dam,cooltime,count,"
                     "summon_map_monster,target_hp_dam,target_max_hp_dam,buff_no,hit_effect,start_effect,"
                     "attack_effect,sound,attack_sound,projectile_name\n"
                     "5,target,m5,Enemy,Skill1,Weapon,80,PhysicalDamage,1.2,0,6,1,0,0,0,0,null,,,null,bite,null\n"
                     "6,target,m6,Enemy,Skill2,Sector,120,PhysicalDamage,1.8,0,12,1,0,0,0," +
                         std::to_string(m6BuffNo) + ",hit,,,howl,,fire\n");
    // Creature 1 has 0 in skill_1 and its real skill in skill_2, so a reader of these rows has to
    // get past an empty first place.
    content.AddTable("CreatureTable", "CreatureTableInAsset",
                     "no,name,img,mob_img,range,recog,visibility,stat_rate,max_hp_rate,def_rate,stat_rate_level,"
                     "moveSpeed,explain,sound,skill_1,skill_2,scale\n"
                     "1,c1,wolf,icon,80,400,500,0.3,0.5,0.2,0.05,220,e1,snd,0,5,1.5\n"
                     "2,c2,,icon,80,400,500,0.3,0.5,0.2,0.05,220,e2,,6,77,1\n");
  }
  // Buff rows (no, type, name, hostile, sound, max_level, time, time_per_level) without conditions.
  void AddBuffs(const std::string& rows) {
    // A row must fill all 13 columns of this header, including img, explain, fx and the two apply
    // levels, and end with a newline.
    content.AddTable("BuffTable", "BuffInfoTableInAsset",
                     "no,type,name,img,explain,hostile,fx,sound,max_level,time,time_per_level,apply_min_level,"
                     "apply_max_level\n" +
                         rows);
    // The condition table is written with its header alone, so it exists but holds no row.
    content.AddTable("BuffConditionTable", "BuffConditionTableInAsset", "no,buff_no,type,subType,value,value_per_level\n");
  }
  void AddActiveSkills(const std::string& rows) {
    // Rows from ActiveRow end with a newline and can be joined with + before they are passed in.
    content.AddTable("ActiveSkillTable", "ActiveSkillTableInAsset", kActiveSkillHeader + rows);
  }
  void AddLevelUps(const std::string& rows) {
    content.AddTable("ActiveSkillLevelUpTable", "ActiveSkillLevelUpTableAsset",
                     "no,learn_point,levelup_point,active_level,level_5_condition_gold,level_10_condition_gold,"
                     "level_15_condition_gold,level_20_condition_gold\n" +
                         rows);
  }
};

}  // namespace skill_test

namespace skill_test {

// Each of the 19 cells is needed in every row; an unused stat is written as None,0,0 and an unused
// predecessor as 0.
inline const char* kPassiveHeader =
    "skill_id,name,grade,icon,max_level,open,prev_skill1,prev_skill2,learn_point,levelup_point,stat1,stat1_value,"
    "stat1_up_value,stat2,stat2_value,stat2_up_value,stat3,stat3_value,stat3_up_value\n";

// Skill tables with the constant of the points a level gives, and a hero of the test's own.
class SkillHeroTest : public SkillTablesTest {
 protected:
  void AddPointsPerLevel(int points) {
    // The text holds this single constant, so no other constant can be read from it.
    content.AddTable("ConstantDataTable", "ConstantDataTableInAsset",
                     "id,value_type,value\nskill_point_per_level,int," + std::to_string(points) + "\n");
  }
  void AddPassives(const std::string& rows) {
    content.AddTable("PassiveSkillTable", "PassiveSkillTableInAsset", kPassiveHeader + rows);
  }
};

}  // namespace skill_test
