// The stat overlay read the way the screen would show it: the lines of the frame's overlay pass.
#include "support/idle_hero.h"
#include "model/stats/stat_gui.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/characters/character_manager.h"
#include "battle/characters/hero.h"
#include "battle/world/npc_data.h"
#include "model/buffs/buff_fixture.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/ui/screen.h"

namespace {

using TestHero = test_support::IdleHero;

// The overlay switch and MyCharacter are shared by the whole process, so the fixture turns the
// overlay on for each test and puts both back afterwards.
class StatGUITest : public ::testing::Test {
 protected:
  StatGUITest() : engine(std::make_unique<platform::ManualClock>()) {
    platform::Overlay::Instance().SetEnabled(true);
  }
  ~StatGUITest() override {
    platform::Overlay::Instance().SetEnabled(false);
    // The destructor body runs before the engine member is destroyed, so the shared reference is
    // dropped while the hero it names still exists.
    CharacterManager::MyCharacter.Reset();
  }

  // Runs one frame of a sixtieth of a second and returns copies of the texts, which stay valid
  // when later frames draw other lines.
  std::vector<std::string> Texts() {
    engine.RunFrame(1.0f / 60.0f);
    std::vector<std::string> texts;
    for (const platform::OverlayLine& line : platform::Overlay::Instance().Lines()) texts.push_back(line.text);
    return texts;
  }

  platform::Engine engine;
};

TEST_F(StatGUITest, TheTargetsSetStatsFollowTheCombatLineOneHeightApart) {
  NPCData data;
  data.RuntimeStat.Set(StatType::MaxHP, 1500);
  data.RuntimeStat.Set(StatType::MoveSpeed, 2.5);
  data.RuntimeStat.Combat = 321;
  Hero* hero = engine.CreateNode("hero")->AddComponent<TestHero>();
  // The hero only points at the local data, which ends with the test body while the engine lives
  // on in the fixture. The pointer is cleared at the end of the test.
  hero->Data = &data;
  StatGUI* gui = engine.CreateNode("overlay")->AddComponent<StatGUI>();
  gui->showType = StatGUI::ShowType::Setting;

  EXPECT_EQ(Texts(), std::vector<std::string>{"target is empty"});

  // The GUI has no target of its own here, so setting MyCharacter is what gives it something to
  // show.
  CharacterManager::MyCharacter = hero;
  EXPECT_EQ(Texts(), (std::vector<std::string>{"stat", "Combat : \t\t321", "MaxHP : \t\t1500", "MoveSpeed : \t\t2.5"}));
  const auto& lines = platform::Overlay::Instance().Lines();
  EXPECT_EQ(lines[0].rect, (platform::Rect{20, 600, static_cast<float>(platform::Screen::width()), 40}));
  // Lines start at 600 and are 40 high, so the fourth stands at 600 + 3 * 40 = 720.
  EXPECT_EQ(lines[3].rect.y, 720);

  gui->showType = StatGUI::ShowType::Custom;
  // A custom list shows what it names even when the stat was never set, so Luck appears with 0 and
  // the set MaxHP does not.
  gui->customDisplayList = {StatType::Luck};
  EXPECT_EQ(Texts(), (std::vector<std::string>{"stat", "Combat : \t\t321", "Luck : \t\t0"}));
  gui->showType = StatGUI::ShowType::All;
  const std::vector<std::string> all = Texts();
  // The 2 stands for the title and the combat line, which come before one line for each entry of
  // allStatList.
  EXPECT_EQ(all.size(), 2 + gui->allStatList.size());
  EXPECT_EQ(all[2], "None : \t\t0");

  // A disabled overlay draws nothing; a target without data is empty.
  gui->SetEnabled(false);
  EXPECT_TRUE(Texts().empty());
  gui->SetEnabled(true);
  hero->Data = nullptr;
  EXPECT_EQ(Texts(), std::vector<std::string>{"target is empty"});
}

// The buff lines under the stats: the count, then per running buff its name, level and, for a buff
// with stat bonuses, those bonuses after a line break with a line's room left for them.
class StatGUIBuffTest : public buff_test::BuffTest {
 protected:
  StatGUIBuffTest() { platform::Overlay::Instance().SetEnabled(true); }
  ~StatGUIBuffTest() override {
    platform::Overlay::Instance().SetEnabled(false);
    CharacterManager::MyCharacter.Reset();
  }
  void SetUp() override {
    // Buff 45 carries two stat bonuses and buff 7 only a flag, so the two together cover a buff
    // line with bonuses and one without.
    LoadBuffs("45,Item,buff_name_45,i,e,0,,,1,600,0,0,0\n7,Skill,buff_name_7,i,e,0,,,3,10,0,0,0\n",
              "1,45,StatBonus,PhysicalDamageMul,0.2,0\n2,45,StatBonus,SpellDamageMul,0.25,0\n"
              "3,7,SetFlag,Invincibility,0,0\n");
    StartClock();
    shown = Make("shown", data, 11);
    gui = engine->CreateNode("overlay")->AddComponent<StatGUI>();
    gui->target = shown;
    gui->showType = StatGUI::ShowType::Custom;
  }
  std::vector<std::string> Texts() {
    Frames(1);
    std::vector<std::string> texts;
    for (const platform::OverlayLine& line : platform::Overlay::Instance().Lines()) texts.push_back(line.text);
    return texts;
  }
  // Built anew for each comparison from the current data, so a combat value that changes while
  // buffs run does not leave a stale expectation.
  std::string CombatLine() const { return "Combat : \t\t" + std::to_string(data.RuntimeStat.Combat); }

  battle_test::TestData data;
  battle_test::TestCharacter* shown = nullptr;
  StatGUI* gui = nullptr;
};

TEST_F(StatGUIBuffTest, RunningBuffsFollowTheStatsWithTheirLevelsAndBonuses) {
  EXPECT_EQ(Texts(), (std::vector<std::string>{"stat", CombatLine()})) << "no buff lines unless asked";

  gui->showBuff = true;
  // Once asked for, the count line appears even with no buff running, so Buff : 0 is the empty
  // state.
  EXPECT_EQ(Texts(), (std::vector<std::string>{"stat", CombatLine(), "Buff : 0"}));

  ASSERT_TRUE(shown->AddBuff(45, 1, 11, 0, 0));
  shown->AddBuff(7, 2, 11, 0, 0);
  // The result of the second AddBuff is not looked at, so this lookup confirms that the buff runs
  // before its line is expected.
  ASSERT_NE(shown->GetBuff(7), nullptr);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"stat", CombatLine(), "Buff : 2",
                                               "buff_name_45 LV.1 \nPhysicalDamageMul::0.2||SpellDamageMul::0.25||",
                                               "buff_name_7 LV.2 "}));
  const auto& lines = platform::Overlay::Instance().Lines();
  // Stops the test before the indexing below can reach past the end of a shorter list.
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[2].rect.y, 680);
  EXPECT_EQ(lines[3].rect.y, 720);
  // Buff 45 starts at 720 and takes 40 for its name and 40 for its bonuses, so buff 7 comes at 800
  // instead of 760.
  EXPECT_EQ(lines[4].rect.y, 800) << "the bonuses leave a line's room";
}

}  // namespace
