// The passive skill detail on the town map: learning logged at once, level-ups cut by the max
// level and the points, gathered per skill and logged once per skill at the close, where the
// hero's stats are refreshed and the skill-changed channel raised.
#include "ui/windows/growth/passive_skill_detail_window.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "battle/characters/hero.h"
#include "battle/world/battle_scene_fixture.h"
#include "core/string_manager.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "model/skills/passive_skill_info.h"
#include "model/stats/character_runtime_stat.h"
#include "net/network_manager.h"
#include "net/save_type.h"
#include "resources/resource_manager.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/toggle.h"
#include "ui/framework/toggle_object.h"
#include "ui/framework/ui_manager.h"
#include "ui/hud/battle_bottom_widget.h"
#include "ui/hud/hud_channel_listener.h"
#include "ui/windows/growth/passive_skill_content.h"
#include "ui/windows/growth/skill_window.h"
#include "ui/windows/growth/ui_passive_next_skill_layout.h"
#include "ui/windows/growth/ui_passive_skill_icon_set.h"
#include "ui/windows/growth/ui_passive_not_learn_skill_layout.h"
#include "ui/windows/growth/ui_passive_skill_list_icon.h"

namespace {

// Sample passives: 1 (no prerequisite, max 20), 2 (after 1), 4 (after 2 and 3), 6 (max 100, MaxHP).
constexpr int kFirst = 1, kAfterFirst = 2, kTwoPrevs = 4, kHundred = 6;

// Fixture for the detail window on the town map, starting with no passives learned and a fixed
// server time. The helpers write levels and points straight into the hero data, so a test reaches
// its starting state without using the window.
class PassiveSkillDetailTest : public battle_scene_test::BattleSceneTest {
 protected:
  void SetUp() override {
    BattleSceneTest::SetUp();
    if (HasFatalFailure()) return;
    // The chosen amount is static and outlives a window. It is cleared here and in TearDown, so a
    // test neither inherits a choice nor leaves one behind.
    PassiveSkillDetailWindow::ResetStatics();
    ASSERT_NE(LoadMap(MapType::Town, battle_scene_test::kTown), nullptr);
    // Log times are compared with this value, so the client's clock is set to it before anything
    // is logged.
    net->UpdateServerTime(serverTime);
    Hero_()->passiveSkill.ResetDefault();
    // The skill-changed channel as the skill window hears it.
    channels.Listen<int>(engine->CreateNode("passive listener"), "passive_skill_change", "OnPassiveChange",
                         [this](int no) { changed.push_back(no); });
  }
  void TearDown() override {
    PassiveSkillDetailWindow::ResetStatics();
    BattleSceneTest::TearDown();
  }

  HeroData* Hero_() const { return user->CurrentHero(); }
  // Gives the hero exactly that many unspent points.
  void Points(int remain) {
    HeroData* hero = Hero_();
    // One hero level is worth one point, so the level moves by the difference: with 2 unspent and
    // 10 wanted it rises by 8, and a smaller wish lowers it. Learned levels hold points too, so
    // call this after Learned.
    hero->level += remain - hero->GetRemainSkillPoint();
    ASSERT_EQ(hero->GetRemainSkillPoint(), remain);
  }
  void Learned(int no, int level) {
    // Add sets the level without asking for prerequisites or points; a test below adds skill 2
    // before skill 1, which it follows.
    ASSERT_TRUE(Hero_()->passiveSkill.Add(no, level));
  }
  // The window comes through the callback some frames later. The result is null if it has not come
  // within 60 frames, so callers assert on it.
  PassiveSkillDetailWindow* Open(int no) {
    PassiveSkillDetailWindow* opened = nullptr;
    Scene()->CreateWidgetAsync<PassiveSkillDetailWindow, int>(no, [&opened](PassiveSkillDetailWindow* w) { opened = w; });
    for (int i = 0; i < 60 && opened == nullptr; ++i) Frames(1);
    return opened;
  }
  static void Choose(PassiveSkillDetailWindow* window, size_t amountIndex) {
    // The indexes 0, 1 and 2 stand for 1, 10 and 100 levels. The choice stays on for later
    // level-ups, also when the window is refreshed for another skill.
    window->LevelUpToggles().at(amountIndex)->SetIsOn(true);
  }
  void Close(PassiveSkillDetailWindow* window) {
    // The close is what sends the gathered logs, refreshes the stats and raises the channel; two
    // frames let it run through before the results are read.
    window->OnClickClose();
    Frames(2);
  }
  // The passive logs the server stored beyond the first `before`.
  std::vector<nlohmann::ordered_json> PassiveLogs(size_t before, size_t expected) {
    std::vector<nlohmann::ordered_json> found;
    // Asks for the total, not the difference: with 4 logs before and 1 expected it asks for 5 and
    // looks from index 4. A surplus log that was stored is returned as well, so the callers' size
    // checks notice it.
    const auto stored = Logs(before + expected);
    for (size_t i = before; i < stored.size(); ++i)
      if (stored[i].body.value("content", "") == "패시브 스킬") found.push_back(stored[i].body);
    return found;
  }
  // Quantities are stored as strings in the log body. The four fields come out in the order that
  // Row builds, so the two can be compared directly.
  static std::vector<std::string> Record(const nlohmann::ordered_json& body, size_t index) {
    const auto& r = body["record"][index];
    return {r["code"].get<std::string>(), r["prevQty"].get<std::string>(), r["incDecQty"].get<std::string>(),
            r["nowQty"].get<std::string>()};
  }
  static std::vector<std::string> Row(const char* code, int prev, int change, int now) {
    return {code, std::to_string(prev), std::to_string(change), std::to_string(now)};
  }
  // Taken from the character on the map, not from the hero data, so it changes when the stats are
  // refreshed and not when a skill gains a level.
  double MaxHp() const { return MyHero()->RuntimeStat()->Get(StatType::MaxHP); }

  int64_t serverTime = 200000;
  UI::HudChannels channels;
  std::vector<int> changed;
};

TEST_F(PassiveSkillDetailTest, ALevelUpIsCutByTheMaxLevelAndThePoints) {
  struct Case {
    const char* name;
    int no, level, points;
    size_t amount;  // toggle index: 1, 10, 100
    int levelAfter;
    const char* toast;
  };
  // The gain is the smallest of the amount, the levels left and the points. From 95 of 100, asking
  // for 100 gives 5; from 1 with 3 points, asking for 10 gives 3 and ends at 4. With no points the
  // level stays at 1, and at 20 of 20 the max level message comes even though 50 points are left.
  const Case cases[] = {
      {"100 at 95 of 100", kHundred, 95, 1000, 2, 100, "passive_levelup_txt"},
      {"10 with points for 3", kHundred, 1, 3, 1, 4, "passive_levelup_txt"},
      {"points below one level", kHundred, 1, 0, 0, 1, "passive_learn_notpoint_txt"},
      {"at the max level", kFirst, 20, 50, 0, 20, "its_max_level"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one hero, so the previous case's levels must go before Points works out the
    // hero's level.
    Hero_()->passiveSkill.ResetDefault();
    Learned(c.no, c.level);
    Points(c.points);
    PassiveSkillDetailWindow* window = Open(c.no);
    ASSERT_NE(window, nullptr);
    Choose(window, c.amount);
    window->OnClickLevelUp();
    EXPECT_EQ(Hero_()->passiveSkill.GetLevel(c.no), c.levelAfter);
    ASSERT_FALSE(Toasts().empty());
    // The expected text is looked up with the skill's name as its argument, so the check does not
    // depend on the wording.
    EXPECT_EQ(Toasts().back(), StringManager::Instance()->GetText(c.toast, false, {StringManager::Instance()->GetText("passive_name_" + std::to_string(c.no))}));
    // At the max level the level-up button and amounts go, the max marker shows.
    const bool atMax = c.levelAfter >= (c.no == kFirst ? 20 : 100);
    EXPECT_EQ(window->levelupButtonObj->activeSelf(), !atMax);
    EXPECT_EQ(window->toggleRoot->activeSelf(), !atMax);
    EXPECT_EQ(window->maxLevelButtonObj->activeSelf(), atMax);
    Close(window);
  }
}

TEST_F(PassiveSkillDetailTest, ThreeLevelUpsOfTenAreOneLogAtTheClose) {
  Learned(kHundred, 1);
  Points(100);
  const size_t before = server->GameLogs().size();
  PassiveSkillDetailWindow* window = Open(kHundred);
  ASSERT_NE(window, nullptr);
  Choose(window, 1);
  // The gathered log must carry the time of the first level-up, while the clock moves on by 5
  // after each click.
  const int64_t firstTime = serverTime;
  // The level goes 1, 11, 21, 31 and the points 100, 90, 80, 70. The clicks happen at 200000,
  // 200005 and 200010.
  for (int i = 0; i < 3; ++i) {
    window->OnClickLevelUp();
    serverTime += 5;
    net->UpdateServerTime(serverTime);
  }
  EXPECT_EQ(Hero_()->passiveSkill.GetLevel(kHundred), 31);
  EXPECT_TRUE(changed.empty());
  // Gives a log sent too early the time to arrive, so the empty result means something.
  Frames(3);
  EXPECT_TRUE(PassiveLogs(before, 0).empty());
  Close(window);
  const auto logs = PassiveLogs(before, 1);
  ASSERT_EQ(logs.size(), 1u);
  // The subcontent is the Korean for "level up" with the skill number in brackets.
  EXPECT_EQ(logs[0]["subcontent"], "레벨업(6)");
  EXPECT_EQ(logs[0]["stime"], firstTime);
  // The merged record keeps the first click's starting value and the last click's result: 100
  // before, 30 spent, 70 left.
  EXPECT_EQ(Record(logs[0], 0), Row("SP", 100, -30, 70));
  EXPECT_EQ(Record(logs[0], 1), Row("level", 1, 30, 31));
  EXPECT_EQ(changed, std::vector<int>{kHundred});
}

// Records of a skill left behind when the window is refreshed for another one still go at the close.
TEST_F(PassiveSkillDetailTest, EverySkillLevelledInOneOpeningGetsItsLogAtTheClose) {
  struct Case {
    const char* name;
    bool levelSecond;
    std::vector<std::string> subs;
  };
  // Skill 6 is levelled first, yet the expected logs have skill 1 before skill 6. In the second
  // case the window shows skill 1 at the close although only skill 6 changed.
  for (const Case& c : {Case{"two skills", true, {"레벨업(1)", "레벨업(6)"}}, Case{"refreshed then closed", false, {"레벨업(6)"}}}) {
    SCOPED_TRACE(c.name);
    Hero_()->passiveSkill.ResetDefault();
    changed.clear();
    Learned(kHundred, 1);
    Learned(kFirst, 1);
    Points(50);
    // Brings the live stats up to date with the levels just added. Without it the refresh at the
    // close would add them too, and the gain measured from hpBefore would be too large.
    MyHero()->RefreshByStatChange();
    const double hpBefore = MaxHp();
    const size_t before = server->GameLogs().size();
    PassiveSkillDetailWindow* window = Open(kHundred);
    ASSERT_NE(window, nullptr);
    Choose(window, 1);
    window->OnClickLevelUp();
    // Switches the open window to skill 1. The ten levels of skill 6 are not logged yet and must
    // survive the switch.
    window->Refresh(std::any(kFirst));
    // The amount is still 10, so skill 1 goes from 1 to 11, and 30 of the 50 points remain.
    if (c.levelSecond) window->OnClickLevelUp();
    EXPECT_EQ(MaxHp(), hpBefore);
    Close(window);
    const auto logs = PassiveLogs(before, c.subs.size());
    std::vector<std::string> subs;
    for (const auto& log : logs) subs.push_back(log["subcontent"]);
    EXPECT_EQ(subs, c.subs);
    // The stat refresh ran at the close: skill 6 gained 10 levels of MaxHP +1 (skill 1 adds more).
    EXPECT_GE(MaxHp(), hpBefore + 10);
    EXPECT_FALSE(changed.empty());
  }
}

TEST_F(PassiveSkillDetailTest, LearningLogsAtOnceAndTheCloseRefreshesTheStatsOnce) {
  Points(10);
  // Points changed the hero's level, so the live stats are refreshed before the baseline is read.
  MyHero()->RefreshByStatChange();
  const size_t before = server->GameLogs().size();
  const double hpBefore = MaxHp();
  PassiveSkillDetailWindow* window = Open(kHundred);
  ASSERT_NE(window, nullptr);
  window->OnClickLearn();
  EXPECT_EQ(Hero_()->passiveSkill.GetLevel(kHundred), 1);
  // Read while the window is still open: learning is logged at once, unlike the level-ups, which
  // wait for the close.
  const auto logs = PassiveLogs(before, 1);
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0]["subcontent"], "습득(6)");
  // Learning costs one point and is recorded as level 0 to 1.
  EXPECT_EQ(Record(logs[0], 0), Row("SP", 10, -1, 9));
  EXPECT_EQ(Record(logs[0], 1), Row("level", 0, 1, 1));
  // Learned on screen now, yet the hero's stats wait for the close.
  EXPECT_TRUE(window->learnToggle->IsOn());
  EXPECT_EQ(MaxHp(), hpBefore);
  Close(window);
  // The first level of skill 6 brings 5 MaxHP, and the exact comparison would also show it being
  // counted twice.
  EXPECT_DOUBLE_EQ(MaxHp(), hpBefore + 5);
  EXPECT_EQ(changed, std::vector<int>{kHundred});
  // The close also marks the combat power sheet to be saved.
  EXPECT_TRUE(net->SaveUserSheetTypeList().Contains(UserSheetType::combatPower));

  // Opening and closing without a change: no log, no refresh, no event.
  changed.clear();
  window = Open(kHundred);
  ASSERT_NE(window, nullptr);
  Close(window);
  Frames(3);
  // Still counted from the first baseline, so the one log is the earlier learning and the second
  // opening added none.
  EXPECT_EQ(PassiveLogs(before, 1).size(), 1u);
  EXPECT_TRUE(changed.empty());
}

TEST_F(PassiveSkillDetailTest, TheChosenAmountOutlivesTheWindow) {
  Learned(kHundred, 1);
  Learned(kFirst, 1);
  Points(5);
  PassiveSkillDetailWindow* window = Open(kHundred);
  ASSERT_NE(window, nullptr);
  // The starting amount after ResetStatics is 1, which makes the 10 seen later a kept choice and
  // not a default.
  EXPECT_EQ(window->LevelUpCount(), 1);
  Choose(window, 1);
  Close(window);
  // Opened for another skill on purpose: the amount belongs to the window type, not to the skill
  // it was chosen for.
  window = Open(kFirst);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->LevelUpCount(), 10);
  EXPECT_TRUE(window->LevelUpToggles()[1]->isOn());
  Close(window);
}

TEST_F(PassiveSkillDetailTest, TheNotLearnedLayoutNamesThePrerequisitesAndSwitchesToThem) {
  Learned(kAfterFirst, 1);
  Learned(kFirst, 1);
  // With no points left skill 4 fails on two counts, the missing prerequisite 3 and the points,
  // and the learn button gets its disabled sprite.
  Points(0);
  PassiveSkillDetailWindow* window = Open(kTwoPrevs);
  ASSERT_NE(window, nullptr);
  UIPassiveNotLearnSkillLayout* layout = window->notLearnLayout;
  EXPECT_FALSE(window->learnToggle->IsOn());
  StringManager* texts = StringManager::Instance();
  // Too few points: the unlearned prerequisite 3 in red, the learned 2 plain.
  const std::string red = "<color=#FF0000>" + texts->GetText("passive_name_3") + "</color>";
  EXPECT_EQ(layout->preLearnSkilsLabel->text(),
            texts->GetText("passive_leading_skill", false, {texts->GetText("passive_name_2"), red}));
  EXPECT_EQ(layout->learnButtonImg->sprite(), ResourceManager::Instance()->GetUISprite(layout->disableLearnButtonSprite));
  ASSERT_GE(layout->prevSkillIcons.size(), 2u);
  // The icons stand in the order of the prerequisites, so the first is skill 2. The click reuses
  // the open window, and since skill 2 is learned the layout switches to the learned side.
  layout->prevSkillIcons[0]->OnClick();
  EXPECT_EQ(window->Data()->id, kAfterFirst);
  EXPECT_TRUE(window->learnToggle->IsOn());
  // A skill without prerequisites, learnable: "nolimit", the enabled sprite.
  Hero_()->passiveSkill.ResetDefault();
  // Has to follow the reset, which gives back the points held by the learned skills.
  Points(3);
  window->Refresh(std::any(kHundred));
  EXPECT_EQ(layout->preLearnSkilsLabel->text(), texts->GetText("passive_leading_skill", false, {texts->GetText("nolimit"), ""}));
  EXPECT_EQ(layout->learnButtonImg->sprite(), ResourceManager::Instance()->GetUISprite(layout->enableLearnButtonSprite));
  // Other data close the window.
  window->Refresh(std::any(true));
  Frames(2);
  EXPECT_EQ(UI::UIManager::Instance()->GetActiveWidget<PassiveSkillDetailWindow>(), nullptr);
}

// The tree's node opens the detail; what the detail changed reaches the tab through the channel.
TEST_F(PassiveSkillDetailTest, TheTreeOpensTheDetailAndHearsItsChange) {
  BattleBottomWidget* menu = UI::UIManager::Instance()->GetActiveWidget<BattleBottomWidget>();
  ASSERT_NE(menu, nullptr);
  Points(10);
  // The window types count one higher than the toggles' indexes, hence the minus one.
  platform::Toggle* toggle = menu->MainToggles().at(static_cast<size_t>(UI::Battle::BottomWindow::WindowType::Skill) - 1);
  // Clicked only when off, so a skill window that is already chosen is not toggled again.
  if (!toggle->isOn()) toggle->Click();
  SkillWindow* skills = nullptr;
  for (int i = 0; i < 60 && skills == nullptr; ++i) {
    Frames(1);
    skills = UI::UIManager::Instance()->GetActiveWidget<SkillWindow>();
  }
  ASSERT_NE(skills, nullptr);
  // An integer passed to the skill window chooses the page; index 1 is the passive tab read from
  // Pages below.
  skills->Refresh(std::any(1));
  Frames(2);
  auto* tab = dynamic_cast<PassiveSkillContent*>(skills->Pages().at(1));
  ASSERT_NE(tab, nullptr);
  ASSERT_TRUE(tab->node()->activeInHierarchy());
  UIPassiveSkillIconSet* node = tab->IconTable().find(kHundred)->second;
  EXPECT_TRUE(node->Icon()->IsLearnable());
  node->Icon()->OnClick();
  PassiveSkillDetailWindow* detail = nullptr;
  for (int i = 0; i < 60 && detail == nullptr; ++i) {
    Frames(1);
    detail = UI::UIManager::Instance()->GetActiveWidget<PassiveSkillDetailWindow>();
  }
  ASSERT_NE(detail, nullptr);
  ASSERT_NE(detail->Data(), nullptr);
  EXPECT_EQ(detail->Data()->id, kHundred);
  detail->OnClickLearn();
  // Learning alone does not reach the tab. It is told by the channel, which the detail raises at
  // its close.
  EXPECT_FALSE(tab->IsRefresh());
  Close(detail);
  EXPECT_TRUE(tab->IsRefresh());
  EXPECT_TRUE(node->Icon()->IsLearn());
  // Ten points less the one spent on learning.
  EXPECT_EQ(tab->remainPointLabel->text(), "9");
}

}  // namespace
