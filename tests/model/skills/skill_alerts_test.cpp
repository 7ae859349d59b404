// The learn and level-up checks' toasts, shown on the sample alert over skill tables of the test's
// own; the answers stay those of the checks without toasts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/register_table_types.h"
#include "data/table_manager.h"
#include "data/table_test_support.h"
#include "model/skills/active_skill_inventory.h"
#include "model/skills/passive_skill_inventory.h"
#include "skill_tables_fixture.h"
#include "ui/framework/popup_fixture.h"

namespace {

using Result = ActiveSkillinventory::IsLearnableResult;
using skill_test::SkillTablesTest;

// Each test gets its own content folder, so its small tables decide every cost and prerequisite,
// while the popup base supplies the frames and the alert.
class SkillAlertTest : public ui_test::PopupTest {
 protected:
  SkillAlertTest() : content("SkillAlertTest") {
    RegisterTableAssetTypes();
    platform::Assets::SetContentFolder(content.path());
    // The last two arguments are the previous skill and the level-up row: skill 1 needs nothing
    // and uses row 1, skill 2 needs skill 1 and uses row 2.
    content.AddTable("ActiveSkillTable", "ActiveSkillTableInAsset",
                     skill_test::kActiveSkillHeader + SkillTablesTest::ActiveRow(1, 1, "All", 0, 1) +
                         SkillTablesTest::ActiveRow(2, 1, "All", 1, 2));
    // Row 2 asks for 2 points, level 10 and 500 gold to learn. The failing cases below fall just
    // short of one of these, such as 499 gold or 1 point.
    content.AddTable("ActiveSkillLevelUpTable", "ActiveSkillLevelUpTableAsset",
                     "no,learn_point,levelup_point,active_level,level_5_condition_gold,level_10_condition_gold,"
                     "level_15_condition_gold,level_20_condition_gold\n1,1,1,1,100,200,300,400\n2,2,3,10,500,0,0,0\n");
    // The header is wrapped in std::string because a char pointer and a literal cannot be joined
    // with +.
    content.AddTable("PassiveSkillTable", "PassiveSkillTableInAsset",
                     std::string(skill_test::kPassiveHeader) +
                         "1,p1,Normal,i,20,True,0,0,1,1,MaxHP,10,1,None,0,0,None,0,0\n"
                         "2,p2,Normal,i,20,True,9,1,1,1,MaxHP,10,1,None,0,0,None,0,0\n"
                         "3,p3,Normal,i,20,True,1,0,1,1,MaxHP,10,1,None,0,0,None,0,0\n");
    auto* runner = engine->CreateNode("runner")->AddComponent<table_test::Runner>();
    platform::RoutineHandle load = runner->StartRoutine(TableManager::Instance()->Initialize());
    // The load advances only as frames run. The bound of 1000 turns a load that never ends into a
    // failed check instead of a hang.
    for (int i = 0; i < 1000 && load.IsRunning(); ++i) Frames(1);
    EXPECT_FALSE(load.IsRunning());
    InstallTexts({{"not_enough_level", "Level too low."},
                  {"not_enough_gold", "Not enough gold."},
                  {"passive_learn_notpoint_txt", "No points."},
                  {"passive_learn_not_txt", "Learn {0} first."},
                  {"skill_name_1", "Slash"},
                  {"p1", "Toughness"}});
  }

  // Gives the visible lines in the alert's own order; with no alert instance the list is empty,
  // which reads as no toast.
  std::vector<std::string> Shown() {
    std::vector<std::string> out;
    if (UIAlert* alert = UIAlert::Instance())
      for (const AlertText* line : alert->ActiveLines()) out.push_back(Text(line->Label()));
    return out;
  }

  table_test::ContentFolder content;
};

TEST_F(SkillAlertTest, EachFailingLearnOrLevelStepShowsItsToastOnlyWhenAsked) {
  ActiveSkillinventory active;
  struct Case {
    int32_t no, points, level;
    int64_t gold;
    Result result;
    const char* toast;  // null: none
  };
  // Skill 1 is unlearned throughout, so every skill 2 row also lacks its prerequisite. The first
  // three rows therefore show that level, gold and points are each reported ahead of it.
  const Case cases[] = {
      {2, 10, 5, 1000, Result::Not_enough_level, "Level too low."},
      {2, 10, 10, 499, Result::Not_enough_gold, "Not enough gold."},
      {2, 1, 10, 1000, Result::Not_enough_sp, "No points."},
      {2, 10, 10, 1000, Result::Need_prev_skill_learn, "Learn Slash first."},
      {1, 10, 10, 1000, Result::Enable, nullptr},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(active.CanLearn(c.no, c.points, c.level, c.gold, false), c.result) << c.no;
    EXPECT_TRUE(Shown().empty()) << "no toast without showAlert";
    EXPECT_EQ(active.CanLearn(c.no, c.points, c.level, c.gold, true), c.result) << c.no;
    const std::vector<std::string> shown = Shown();
    if (c.toast != nullptr) {
      ASSERT_FALSE(shown.empty()) << c.toast;
      EXPECT_EQ(shown.back(), c.toast);
    }
    // Five seconds let the toast expire. A line left over would break the next round's check that
    // a silent call shows nothing.
    Run(5.0f);
    ASSERT_TRUE(Shown().empty());
  }

  ASSERT_TRUE(active.Learn(1));
  // Skill 1 at level 1 costs 1 point and 100 gold, so 99 gold is one short.
  EXPECT_FALSE(active.IsPossibleLevelUp(1, 10, 99, true));
  EXPECT_EQ(Shown(), std::vector<std::string>{"Not enough gold."});
  Run(5.0f);
  EXPECT_FALSE(active.IsPossibleLevelUp(1, 0, 1000, true));
  EXPECT_EQ(Shown(), std::vector<std::string>{"No points."});
  Run(5.0f);
  // Exactly 1 point and 100 gold are enough: both limits are inclusive.
  EXPECT_TRUE(active.IsPossibleLevelUp(1, 1, 100, true));
  EXPECT_TRUE(Shown().empty());
}

TEST_F(SkillAlertTest, APassiveNamesOnlyItsFirstMissingPrerequisiteThatHasARow) {
  PassiveSkillInventory passive;
  EXPECT_FALSE(passive.IsLearnable(1, 0, true));
  EXPECT_EQ(Shown(), std::vector<std::string>{"No points."});
  Run(5.0f);
  // Skill 2 needs 9 (no row) then 1: the missing row is passed over silently.
  EXPECT_FALSE(passive.IsLearnable(2, 5, true));
  EXPECT_TRUE(Shown().empty());
  // Learn takes no alert flag and shows the toast itself; passive 3 needs passive 1, whose name
  // key p1 reads Toughness.
  EXPECT_FALSE(passive.Learn(3, 5));
  EXPECT_EQ(Shown(), std::vector<std::string>{"Learn Toughness first."});
  // The toast from Learn is still up, so a count of 1 shows that the silent call added no second
  // line.
  EXPECT_FALSE(passive.IsLearnable(3, 5, false));
  EXPECT_EQ(Shown().size(), 1u);
  Run(5.0f);
  ASSERT_TRUE(passive.Learn(1, 5));
  EXPECT_TRUE(Shown().empty());
}

}  // namespace
