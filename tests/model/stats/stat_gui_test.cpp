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
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/ui/screen.h"

namespace {

using TestHero = test_support::IdleHero;

class StatGUITest : public ::testing::Test {
 protected:
  StatGUITest() : engine(std::make_unique<platform::ManualClock>()) {
    platform::Overlay::Instance().SetEnabled(true);
  }
  ~StatGUITest() override {
    platform::Overlay::Instance().SetEnabled(false);
    CharacterManager::MyCharacter.Reset();
  }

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
  hero->Data = &data;
  StatGUI* gui = engine.CreateNode("overlay")->AddComponent<StatGUI>();
  gui->showType = StatGUI::ShowType::Setting;

  EXPECT_EQ(Texts(), std::vector<std::string>{"target is empty"});

  CharacterManager::MyCharacter = hero;
  EXPECT_EQ(Texts(), (std::vector<std::string>{"stat", "Combat : \t\t321", "MaxHP : \t\t1500", "MoveSpeed : \t\t2.5"}));
  const auto& lines = platform::Overlay::Instance().Lines();
  EXPECT_EQ(lines[0].rect, (platform::Rect{20, 600, static_cast<float>(platform::Screen::width()), 40}));
  EXPECT_EQ(lines[3].rect.y, 720);

  gui->showType = StatGUI::ShowType::Custom;
  gui->customDisplayList = {StatType::Luck};
  EXPECT_EQ(Texts(), (std::vector<std::string>{"stat", "Combat : \t\t321", "Luck : \t\t0"}));
  gui->showType = StatGUI::ShowType::All;
  const std::vector<std::string> all = Texts();
  EXPECT_EQ(all.size(), 2 + gui->allStatList.size());
  EXPECT_EQ(all[2], "None : \t\t0");

  // A disabled overlay draws nothing; a target without data is empty.
  gui->SetEnabled(false);
  EXPECT_TRUE(Texts().empty());
  gui->SetEnabled(true);
  hero->Data = nullptr;
  EXPECT_EQ(Texts(), std::vector<std::string>{"target is empty"});
}

}  // namespace
