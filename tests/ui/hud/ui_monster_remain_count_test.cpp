// The kill counter on a loaded sample Field map whose boss needs 50 kills: the count left, the
// progress and the automatic summon's effect as monsters die, the summon button and the automatic
// switch, the watch that ends at the first full count, the next-map switch, and the counter the
// field world opens again once the boss has died.
#include "ui/hud/ui_monster_remain_count.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/world/battle_scene_fixture.h"
#include "battle/world/field_map_info.h"
#include "battle/world/monster_data.h"
#include "core/string_manager.h"
#include "model/buffs/buff.h"
#include "model/buffs/buff_condition.h"
#include "model/buffs/buff_condition_info.h"
#include "model/player/hero_config_data.h"
#include "model/player/hero_data.h"
#include "net/save_type.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "ui/framework/toggle_object.h"
#include "ui/framework/ui_manager.h"

namespace {

using namespace battle_scene_test;
using Config = HeroConfigData::ConfigType;

// boss_summon 50 in the sample field table.
constexpr int kFifty = 202;

// The fixture counts raises of the summon channel with a listener of its own, so a test reads in
// summons how often a summon was asked for, whether or not a boss has appeared yet. LoadFifty has
// to come first, since the kill helpers need the hero and the monsters of a loaded map.
class UIMonsterRemainCountTest : public BattleSceneTest {
 protected:
  // Map 202 opened, with automatic summoning as asked and automatic moving off.
  BattleScene* LoadFifty(bool autoSpawn) {
    HeroData* hero = user->CurrentHero();
    // The progress and both options are written before LoadMap, so the counter that the load opens
    // already finds them. An option counts as on at 1.0f and off at 0.0f.
    hero->progress.CopyFrom("202,0,202");
    hero->optionInfo.Set(Config::AutoSpawnBoss, autoSpawn ? 1.0f : 0.0f);
    hero->optionInfo.Set(Config::AutoMoveToNextMap, 0.0f);
    BattleScene* scene = LoadMap(MapType::Field, kFifty);
    // Every raise of the summon channel, beside the scene's own listener.
    platform::SceneNode* node = engine->CreateNode("summon_listener");
    // The node stays inactive while the listener is built, so it goes live with its event and
    // response already in place.
    node->SetActive(false);
    auto* listener = node->AddComponent<GameEventListener<>>();
    listener->gameEvent = platform::ObjectRef<GameEvent<>>(BattleScene::SpawnBossChannel());
    listener->response.push_back([this] { ++summons; });
    node->SetActive(true);
    return scene;
  }
  // Returns null both when no counter is registered and when the registered one is inactive, so a
  // closed counter reads as nullptr in either case.
  static UIMonsterRemainCount* Counter() {
    UIMonsterRemainCount* counter = UI::UIManager::Instance()->GetActiveWidget<UIMonsterRemainCount>();
    return counter != nullptr && counter->IsActive() ? counter : nullptr;
  }
  // Collects the monsters still standing, either bosses or ordinary ones, leaving out those that
  // are finished or no longer live.
  static std::vector<Character*> Living(bool bosses) {
    std::vector<Character*> found;
    for (Character* c : CharacterManager::Instance()->GetAll<Character>(true)) {
      auto* data = dynamic_cast<MonsterData*>(c->Data);
      // The cast yields null for a character whose data is not MonsterData, so the null test has
      // to stay ahead of IsBoss.
      if (c->Type() == CharacterType::Monster && !c->IsFinish && c->IsLive() && data != nullptr &&
          data->IsBoss() == bosses)
        found.push_back(c);
    }
    return found;
  }
  // The hero strikes an ordinary monster last; it starts dying.
  void KillOne() {
    std::vector<Character*> monsters = Living(false);
    // A failed ASSERT returns from this helper alone; the calling test carries on with its next
    // line.
    ASSERT_FALSE(monsters.empty());
    // The attacker is set before the death starts, so the death is handled with the hero as the
    // killer.
    monsters.front()->FinalAttackerID = MyHero()->RuntimeID();
    monsters.front()->OnStartDeathAction();
  }
  // The count one short of `kills`, then one kill by the hero.
  void KillTo(int kills) {
    // KillTo(35) stores 34 and lets one real death make it 35, so the counter is updated by the
    // kill itself and not by the stored number.
    user->CurrentHero()->progress.Current()->SetKillCount(kills - 1);
    KillOne();
  }
  // Frames until the boss stands; none after a second and a half.
  Character* WaitForBoss() {
    // Looks before it steps, so a boss that already stands is returned without a frame passing.
    // The 90 single frames are the second and a half at 60 frames a second.
    for (int i = 0; i < 90; ++i) {
      if (std::vector<Character*> bosses = Living(true); !bosses.empty()) return bosses.front();
      Frames(1);
    }
    return nullptr;
  }
  static std::string Text(const char* key) { return StringManager::Instance()->GetText(key); }
  bool Shows(const std::string& toast) const {
    const std::vector<std::string> toasts = Toasts();
    return std::find(toasts.begin(), toasts.end(), toast) != toasts.end();
  }

  // GoogleTest builds a new fixture for each test, so the count starts from zero every time.
  int summons = 0;
};

struct CountCase {
  bool autoSpawn;
};

class CountDown : public UIMonsterRemainCountTest, public ::testing::WithParamInterface<CountCase> {};

// Both parameter values share the steps up to the full count and part there: automatic summoning
// raises the channel within the last kill, while the manual path waits for the button.
TEST_P(CountDown, ThirtyFiveKillsLeaveFifteenAndTheFullCountSummonsOrOffersTheButton) {
  const bool autoSpawn = GetParam().autoSpawn;
  ASSERT_NE(LoadFifty(autoSpawn), nullptr);
  UIMonsterRemainCount* counter = Counter();
  ASSERT_NE(counter, nullptr) << "the load opens the counter on a Field map";
  EXPECT_EQ(counter->remainCountLabel->text(), "50");
  // The option must show up in three places that could drift apart: the counter's own state, the
  // toggle and the toggle's on/off display.
  EXPECT_EQ(counter->IsAutoSpawn(), autoSpawn);
  EXPECT_EQ(counter->autoSpawnToggle->isOn(), autoSpawn);
  EXPECT_EQ(counter->autoSpawnToggleObj->IsOn(), autoSpawn);

  KillTo(35);
  EXPECT_EQ(counter->remainCountLabel->text(), "15");
  // 35 of 50 kills is 0.7, and the label shows the other side of the same count, 50 - 35 = 15.
  EXPECT_FLOAT_EQ(counter->progressBar->value(), 0.7f);
  EXPECT_EQ(counter->autoBossEffect->activeSelf(), autoSpawn) << "the effect near the end of an automatic count";
  EXPECT_FALSE(counter->spawnBossButtonObj->activeSelf());

  KillTo(50);
  // At the full count the label goes empty instead of showing 0.
  EXPECT_EQ(counter->remainCountLabel->text(), "");
  EXPECT_FLOAT_EQ(counter->progressBar->value(), 1.0f);
  // The watch is over in both cases, even where the summon itself still waits for the button.
  EXPECT_FALSE(counter->IsCheckSpawnButton());
  if (autoSpawn) {
    EXPECT_EQ(summons, 1);
    EXPECT_EQ(Counter(), nullptr) << "summoning closes the counter";
    EXPECT_NE(WaitForBoss(), nullptr) << "the summon channel reaches the scene's boss summon";
  } else {
    EXPECT_EQ(summons, 0);
    EXPECT_TRUE(counter->spawnBossButtonObj->activeSelf());
    // Thirty frames pass without a press, to show that a manual count neither summons nor closes
    // by itself with time.
    Frames(30);
    ASSERT_EQ(Counter(), counter) << "the button stays up until it is pressed";
    EXPECT_TRUE(Living(true).empty());
    ASSERT_TRUE(counter->spawnBossButtonObj->GetComponent<platform::Button>()->Click());
    EXPECT_FALSE(counter->spawnBossButtonObj->activeSelf());
    EXPECT_EQ(summons, 1);
    EXPECT_EQ(Counter(), nullptr);
    EXPECT_NE(WaitForBoss(), nullptr);
  }
}

// The lambda turns the flag into the test name's suffix, so a failure report tells the automatic
// case, On, from the manual one, Off.
INSTANTIATE_TEST_SUITE_P(AutomaticSummon, CountDown, ::testing::Values(CountCase{true}, CountCase{false}),
                         [](const auto& info) { return info.param.autoSpawn ? "On" : "Off"; });

TEST_F(UIMonsterRemainCountTest, SwitchingAutomaticSummonOnAtAFullCountSummonsAtOnce) {
  ASSERT_NE(LoadFifty(false), nullptr);
  UIMonsterRemainCount* counter = Counter();
  ASSERT_NE(counter, nullptr);
  HeroData* hero = user->CurrentHero();

  // On and off again below the count: the toasts and the option, nothing summoned.
  ASSERT_TRUE(counter->autoSpawnToggle->Click());
  EXPECT_TRUE(Shows(Text("boss_auto")));
  EXPECT_FLOAT_EQ(hero->optionInfo[Config::AutoSpawnBoss], 1.0f);
  // A change made through the toggle also marks the game options for saving.
  EXPECT_TRUE(net->SaveUserSheetTypeList().Contains(UserSheetType::gameOptions));
  ASSERT_TRUE(counter->autoSpawnToggle->Click());
  EXPECT_TRUE(Shows(Text("boss_off")));
  EXPECT_FLOAT_EQ(hero->optionInfo[Config::AutoSpawnBoss], 0.0f);
  EXPECT_EQ(summons, 0);

  KillTo(50);
  // The offered button is the precondition here: the count is full and the summon still open, so
  // the next click on the toggle has something to trigger.
  ASSERT_TRUE(counter->spawnBossButtonObj->activeSelf());
  ASSERT_TRUE(counter->autoSpawnToggle->Click());
  EXPECT_EQ(summons, 1) << "switching on at the full count summons at once";
  EXPECT_FALSE(counter->spawnBossButtonObj->activeSelf());
  EXPECT_EQ(Counter(), nullptr);
  EXPECT_NE(WaitForBoss(), nullptr);
}

TEST_F(UIMonsterRemainCountTest, ACounterRefreshedAtAFullAutomaticCountSummonsOnceAtTheNextKill) {
  ASSERT_NE(LoadFifty(true), nullptr);
  UIMonsterRemainCount* counter = Counter();
  ASSERT_NE(counter, nullptr);
  // A boss pass brings the kills up to the count and refreshes the counter.
  ASSERT_TRUE(user->CurrentHero()->progress.UseBossPass(kFifty));
  counter->Refresh();
  // A refresh at the full count neither summons nor offers the button. The watch stays on, which
  // leaves the summon to the next kill.
  EXPECT_EQ(summons, 0);
  EXPECT_TRUE(counter->IsCheckSpawnButton());
  EXPECT_FALSE(counter->spawnBossButtonObj->activeSelf());

  KillOne();
  EXPECT_EQ(summons, 1);
  // The boss pass already filled the count, so this kill goes beyond 50, yet the progress stays at
  // 1 instead of rising above it.
  EXPECT_FLOAT_EQ(counter->progressBar->value(), 1.0f) << "kills past the count keep the bar full";
  Frames(2);
  EXPECT_EQ(Counter(), nullptr);
  // Two more deaths after the summon would raise the channel again if the watch were still
  // running.
  KillOne();
  KillOne();
  EXPECT_EQ(summons, 1) << "the watch ended at the first full count";
}

TEST_F(UIMonsterRemainCountTest, TheHerosBossPassFillsTheCountAndOffersTheButton) {
  ASSERT_NE(LoadFifty(false), nullptr);
  UIMonsterRemainCount* counter = Counter();
  ASSERT_NE(counter, nullptr);
  KillTo(10);
  ASSERT_EQ(counter->remainCountLabel->text(), "40");
  // The condition is given the addresses of the buff and the info, so both are declared before it
  // and outlive it.
  Buff buff(MyHero()->Buffs(), nullptr, -1);
  BuffConditionInfo info;
  BossPassCondition pass(&buff, &info, BuffFlag::FlagType::BossPass);
  pass.OnEnter();
  pass.OnExit();
  EXPECT_EQ(counter->remainCountLabel->text(), "");
  EXPECT_FLOAT_EQ(counter->progressBar->value(), 1.0f);
  EXPECT_TRUE(counter->spawnBossButtonObj->activeSelf());
  // With automatic summoning off, filling the count by a pass ends like the last kill does: the
  // button is offered and nothing is raised.
  EXPECT_EQ(summons, 0);
}

TEST_F(UIMonsterRemainCountTest, TheNextMapSwitchFollowsTheOptionAndTheFieldWorld) {
  ASSERT_NE(LoadFifty(true), nullptr);
  UIMonsterRemainCount* counter = Counter();
  ASSERT_NE(counter, nullptr);
  EXPECT_FALSE(counter->autoStageToggle->isOn());
  const size_t toasts = Toasts().size();
  // The mark may already be set at this point, so the check below compares with this value instead
  // of expecting false.
  const bool markedBefore = net->SaveUserSheetTypeList().Contains(UserSheetType::gameOptions);

  // The value the option already has: no toast, nothing marked.
  counter->OnToggleAutoStage(false);
  EXPECT_EQ(Toasts().size(), toasts);
  EXPECT_EQ(net->SaveUserSheetTypeList().Contains(UserSheetType::gameOptions), markedBefore);

  ASSERT_TRUE(counter->autoStageToggle->Click());
  EXPECT_FLOAT_EQ(user->CurrentHero()->optionInfo[Config::AutoMoveToNextMap], 1.0f);
  EXPECT_TRUE(Shows(Text("stage_auto_txt")));
  EXPECT_TRUE(net->SaveUserSheetTypeList().Contains(UserSheetType::gameOptions));

  // The field world switches it off (the hero dies, or no map follows) and the toggle follows.
  Field()->TrunOffAutoMoveToNextMap();
  // The switch-off has to reach both the stored option and the toggle of a counter that is already
  // open.
  EXPECT_FLOAT_EQ(user->CurrentHero()->optionInfo[Config::AutoMoveToNextMap], 0.0f);
  EXPECT_FALSE(counter->autoStageToggle->isOn());
  EXPECT_TRUE(Shows(Text("stage_auto_off")));
}

TEST_F(UIMonsterRemainCountTest, TheBossDeathOpensANewCount) {
  ASSERT_NE(LoadFifty(true), nullptr);
  KillTo(50);
  Character* boss = WaitForBoss();
  ASSERT_NE(boss, nullptr);
  Frames(2);
  ASSERT_EQ(Counter(), nullptr);
  boss->FinalAttackerID = MyHero()->RuntimeID();
  boss->OnStartDeathAction();
  // The boss's death is run through to its finish, unlike the ordinary kills, which are just
  // started.
  boss->OnFinishDeathAction(true);
  Frames(2);
  // The counter is looked up again because none was active while the boss stood.
  UIMonsterRemainCount* counter = Counter();
  ASSERT_NE(counter, nullptr);
  EXPECT_EQ(counter->remainCountLabel->text(), "50");
  EXPECT_FLOAT_EQ(counter->progressBar->value(), 0.0f);
  // The new count starts with its watch on, so it can lead to another summon.
  EXPECT_TRUE(counter->IsCheckSpawnButton());
}

TEST_F(UIMonsterRemainCountTest, TheTownHasNoCounter) {
  ASSERT_NE(LoadMap(MapType::Town, kTown), nullptr);
  EXPECT_EQ(Counter(), nullptr);
}

}  // namespace
