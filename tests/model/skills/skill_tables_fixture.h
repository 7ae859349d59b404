#pragma once
// Skill tables of a test's own, loaded the way the game loads them, over the item tables' fixture.
#include <string>

#include "model/items/item_tables_fixture.h"

namespace skill_test {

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
                               const std::string& projectile = "") {
    std::string groups = options;
    int count = 0;
    for (char c : options)
      if (c == ';') ++count;
    for (char& c : groups)
      if (c == ';') c = ',';
    for (int i = count; i < 4; ++i) groups += "None,0,0,0,0,";
    groups.pop_back();
    return std::to_string(no) + ",Normal,skill_name_" + std::to_string(no) + ",icon_" + std::to_string(no) + "," +
           std::to_string(maxLevel) + ",explain_" + std::to_string(no) + ",True,False,False," +
           std::to_string(classNo) + ",Target,Enemy,Sword,Weapon,120," + weapon + ",PhysicalDamage,hit,,0,5,10,snd_" +
           std::to_string(no) + "," + projectile + ",False,False," + std::to_string(prevSkill) + "," +
           std::to_string(upId) + "," + groups + "\n";
  }

 protected:
  void AddActiveSkills(const std::string& rows) {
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

inline const char* kPassiveHeader =
    "skill_id,name,grade,icon,max_level,open,prev_skill1,prev_skill2,learn_point,levelup_point,stat1,stat1_value,"
    "stat1_up_value,stat2,stat2_value,stat2_up_value,stat3,stat3_value,stat3_up_value\n";

// Skill tables with the constant of the points a level gives, and a hero of the test's own.
class SkillHeroTest : public SkillTablesTest {
 protected:
  void AddPointsPerLevel(int points) {
    content.AddTable("ConstantDataTable", "ConstantDataTableInAsset",
                     "id,value_type,value\nskill_point_per_level,int," + std::to_string(points) + "\n");
  }
  void AddPassives(const std::string& rows) {
    content.AddTable("PassiveSkillTable", "PassiveSkillTableInAsset", kPassiveHeader + rows);
  }
};

}  // namespace skill_test
