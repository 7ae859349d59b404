// The active skill detail on the town map: learning with the weapon question, the skill path with
// its confirmation (summed costs, deepest prerequisite first, one log), level-ups cut by the maximum
// level, the points and the gold, the range label and a wrong data argument. Gold records are
// written as payments: previous + change = after.
#include "ui/windows/growth/active_skill_detail_window.h"

#include <gtest/gtest.h>

#include <any>
#include <utility>
#include <string>
#include <vector>

#include "battle/world/battle_scene_fixture.h"
#include "core/string_manager.h"
#include "data/table_manager.h"
#include "model/items/equip_slot.h"
#include "model/items/item_data.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "model/skills/active_skill_info.h"
#include "model/stats/stat_type.h"
#include "net/network_manager.h"
#include "platform/log.h"
#include "platform/scene_node.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/toggle.h"
#include "ui/framework/ui_manager.h"
#include "ui/hud/hud_channel_listener.h"
#include "ui/windows/growth/active_skill_next_level_layout.h"
#include "ui/windows/growth/active_skill_regist_window.h"
#include "ui/windows/growth/ui_active_skill_layout_current.h"
#include "ui/windows/growth/ui_active_skill_level_expalin.h"
#include "ui/windows/growth/ui_learn_skill_path_confirm_popup.h"
#include "ui/windows/growth/ui_summon_explain.h"

namespace {

// Sample chain 101 <- 102 <- 103 <- 104. 101 and 102 learn for 1 point and 100 gold, 103 for 2
// points and 500 gold from level 10. 301 is a magic skill, 109 reaches as far as the weapon (2.5).
constexpr int kFirst = 101, kSecond = 102, kThird = 103, kMagic = 301, kWeaponRange = 109;

using Strings = std::vector<std::string>;

// Fixture for tests that click through the real window in a loaded town map. The helpers set the
// hero's gold and points to exact amounts, pump frames until asynchronous windows appear, and turn
// the game log into rows that compare directly with expected ones.
class ActiveSkillDetailTest : public battle_scene_test::BattleSceneTest {
 protected:
  // The base fixture goes first because the map, the hero and the network used below come from it.
  // The hero then starts from a known state: no active skills, level 40 and 100000 gold, which the
  // tests' sums build on.
  void SetUp() override {
    BattleSceneTest::SetUp();
    // A fatal assertion inside the base SetUp only leaves that function, so without this check the
    // lines below would run on a half-built scene.
    if (HasFatalFailure()) return;
    // The popup keeps its state in statics that outlive a test. They are reset here and again in
    // TearDown, so a request left open by one test cannot affect the next.
    UILearnSkillPathConfirmPopup::ResetStatics();
    ASSERT_NE(LoadMap(MapType::Town, battle_scene_test::kTown), nullptr);
    net->UpdateServerTime(300000);
    Hero_()->activeSkill.Reset();
    Hero_()->level = 40;
    SetGold(100000);
    // The change channel as the skill window hears it.
    channels.Listen<int>(engine->CreateNode("active listener"), "active_skill_change", "OnActiveChange",
                         [this](int no) { changed.push_back(no); });
  }
  void TearDown() override {
    UILearnSkillPathConfirmPopup::ResetStatics();
    BattleSceneTest::TearDown();
  }

  HeroData* Hero_() const { return user->CurrentHero(); }
  // Empties the balance before adding, so the result is exactly the given amount whatever was
  // there: with 100000 held, SetGold(300) consumes 100000 and adds 300.
  void SetGold(int64_t gold) {
    Wealth& wealth = Hero_()->wealth;
    wealth.Consume(GoodsType::Gold, wealth.Get(GoodsType::Gold));
    wealth.Add(GoodsType::Gold, gold);
  }
  int64_t Gold() const { return Hero_()->wealth.Get(GoodsType::Gold); }
  // Exactly that many unspent points, through the hero level.
  void Points(int remain) {
    HeroData* hero = Hero_();
    // Moves the hero level by the missing or surplus points, counting one point per level: with 30
    // unspent and 2 wanted, the level drops by 28. The sum starts from the remainder at the time
    // of the call, so call this after the skills are added; the assertion below checks the result.
    hero->level += remain - hero->GetRemainSkillPoint();
    ASSERT_EQ(hero->GetRemainSkillPoint(), remain);
  }
  // The plain table row of a skill. Once the skill is learned the window holds the hero's own item
  // instead, so tests compare Data() with activeSkill.Item().
  static const ActiveSkillInfo* Row(int no) { return TableManager::Instance()->Get<ActiveSkillInfo>(no); }

  ActiveSkillDetailWindow* Open(const std::any& data) {
    // Creation finishes in a callback, so frames are pumped until it has run, 60 at most. The done
    // flag is separate from the pointer, so a callback that delivers null also ends the wait.
    // Callers must check for null before using the window.
    ActiveSkillDetailWindow* opened = nullptr;
    bool done = false;
    UI::UIManager::Instance()->CreateWidgetAsync<ActiveSkillDetailWindow>(
        data, [&](ActiveSkillDetailWindow* w) { opened = w, done = true; }, Scene());
    for (int i = 0; i < 60 && !done; ++i) Frames(1);
    return opened;
  }
  // An int argument picks this overload and is turned into a table row. To hand the window a bare
  // int as its data, a test has to write std::any(7) itself.
  ActiveSkillDetailWindow* Open(int no) { return Open(std::any(Row(no))); }
  static UILearnSkillPathConfirmPopup* PathPopup() {
    auto* popup = UI::UIManager::Instance()->GetActiveWidget<UILearnSkillPathConfirmPopup>();
    return popup != nullptr && popup->IsActive() ? popup : nullptr;
  }
  // Waits for the path popup the learn click asked for.
  UILearnSkillPathConfirmPopup* WaitPathPopup() {
    // Waits while the popup is still loading or not yet active, since either can hold in a given
    // frame. After 60 frames it gives up and the result may be null.
    for (int i = 0; i < 60 && (UILearnSkillPathConfirmPopup::IsLoading() || PathPopup() == nullptr); ++i) Frames(1);
    return PathPopup();
  }
  static void Click(platform::SceneNode* root, const char* path) {
    // A null root and a wrong path end in the same assertion, which prints the path. The
    // assertions leave only this helper, so the calling test carries on after a failure here.
    platform::SceneNode* node = root != nullptr ? root->Find(path) : nullptr;
    ASSERT_NE(node, nullptr) << path;
    auto* button = node->GetComponent<platform::Button>();
    ASSERT_NE(button, nullptr) << path;
    button->Click();
  }
  // The learn button as the player taps it; the hero holds no weapon, so the chain's melee skills ask
  // the weapon question first, answered with OK.
  void Learn(ActiveSkillDetailWindow* window) {
    Click(window->node(), "Popup/LearnButton");
    // The question is answered only when it is there, so the helper also works for a skill that
    // the held weapon already suits.
    if (UICommonPopup* ask = window->WeaponConfirm()) Click(ask->node(), "Popup/BtnOk");
  }
  // Takes the log count from before the action and keeps only later entries whose content marks
  // them as active skill logs. Other logs written meanwhile do not disturb the count, so tests can
  // demand an exact number, including none.
  std::vector<nlohmann::ordered_json> ActiveLogs(size_t before, size_t expected) {
    std::vector<nlohmann::ordered_json> found;
    const auto stored = Logs(before + expected);
    for (size_t i = before; i < stored.size(); ++i)
      if (stored[i].body.value("content", "") == "액티브 스킬") found.push_back(stored[i].body);
    return found;
  }
  // Flattens each record into code, previous, change and after, the same order R() uses. The
  // quantities are read as strings, so a record that stored them as JSON numbers would throw here.
  static std::vector<Strings> Records(const nlohmann::ordered_json& body) {
    std::vector<Strings> rows;
    for (const auto& r : body["record"])
      rows.push_back({r["code"].get<std::string>(), r["prevQty"].get<std::string>(), r["incDecQty"].get<std::string>(),
                      r["nowQty"].get<std::string>()});
    return rows;
  }
  // Builds an expected row from all three amounts as given. It does not derive the last from the
  // others, so each test spells out the whole payment.
  static Strings R(const std::string& code, int64_t prev, int64_t change, int64_t now) {
    return {code, std::to_string(prev), std::to_string(change), std::to_string(now)};
  }
  static std::string Text(const std::string& key, std::initializer_list<std::string_view> params = {}) {
    return StringManager::Instance()->GetText(key, false, params);
  }
  // Looks at the whole hierarchy, not just the part's own flag: a part that is switched on under a
  // hidden parent counts as not shown, and so does a null part.
  static bool Shown(const platform::Component* part) { return part != nullptr && part->node()->activeInHierarchy(); }
  static std::string Name(int no) { return StringManager::Instance()->GetText(Row(no)->name); }

  UI::HudChannels channels;
  // Skill numbers in the order they were announced. Entries pile up over the rounds of a loop, so
  // a test that checks each round has to clear the list first.
  std::vector<int> changed;
};

TEST_F(ActiveSkillDetailTest, DataOfAnotherTypeLeavesTheWindowEmpty) {
  ActiveSkillDetailWindow* window = Open(std::any(7));
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "uiData is not ActiveSkillInfo type!! type:int"));
  EXPECT_EQ(window->Data(), nullptr);
  // The window is still created, but everything that needs a skill stays hidden.
  EXPECT_FALSE(window->learnButtonObj->activeSelf());
  EXPECT_FALSE(window->registButtonObj->activeSelf());
  EXPECT_FALSE(window->learnRootObj->activeSelf());
  EXPECT_FALSE(window->skillLayoutCurrentNotLearn->node()->activeSelf());
  // The buttons of an empty window do nothing.
  window->OnClickLearn();
  window->OnClickLevelUp();
  EXPECT_EQ(Hero_()->activeSkill.GetUsePoint(), 0);
}

TEST_F(ActiveSkillDetailTest, AnotherWeaponCategoryAsksFirst) {
  const Item::ItemData* weapon = Hero_()->GetEquipItem(static_cast<int>(EquipSlot::Weapon));
  // Precondition of the test: with a fitting weapon the question would not come up. An empty
  // weapon slot is passed as number 0.
  ASSERT_FALSE(Row(kMagic)->IsUseableWeapon(weapon != nullptr ? weapon->no : 0)) << "the hero should not hold a magic weapon";
  struct Case {
    const char* name;
    const char* button;
    bool learned;
  };
  for (const Case& c : {Case{"cancel", "Popup/BtnCancel", false}, Case{"ok", "Popup/BtnOk", true}}) {
    SCOPED_TRACE(c.name);
    Hero_()->activeSkill.Reset();
    SetGold(1000);
    // Read after the reset, so it is the full number of points the log record must start from.
    const int points = Hero_()->GetRemainSkillPoint();
    const size_t before = server->GameLogs().size();
    ActiveSkillDetailWindow* window = Open(kMagic);
    ASSERT_NE(window, nullptr);
    Click(window->node(), "Popup/LearnButton");
    UICommonPopup* ask = window->WeaponConfirm();
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->MessageLabel()->text(), Text("reallywantolearn"));
    // Opening the question alone must not learn anything; the answer decides.
    EXPECT_FALSE(Hero_()->activeSkill.WasLearn(kMagic));
    Click(ask->node(), c.button);
    Frames(2);
    EXPECT_EQ(Hero_()->activeSkill.WasLearn(kMagic), c.learned);
    EXPECT_EQ(Gold(), c.learned ? 900 : 1000);
    EXPECT_EQ(window->registButtonObj->activeSelf(), c.learned);
    const auto logs = ActiveLogs(before, c.learned ? 1 : 0);
    ASSERT_EQ(logs.size(), c.learned ? 1u : 0u);
    if (c.learned) {
      EXPECT_EQ(logs[0]["subcontent"], "습득(301)");
      const auto records = Records(logs[0]);
      ASSERT_EQ(records.size(), 3u);
      // The gold code is taken from the record itself, so this row checks only the amounts: 1000 -
      // 100 = 900.
      EXPECT_EQ(records[0], R(records[0][0], 1000, -100, 900));
      EXPECT_EQ(records[1], R("SP", points, -1, points - 1));
      EXPECT_EQ(records[2], R("level", 0, 1, 1));
      // The list is not cleared between the two cases, so a single entry also shows that the
      // cancelled round announced nothing.
      EXPECT_EQ(changed, std::vector<int>{kMagic});
    }
    window->OnClickClose();
    Frames(2);
  }
}

TEST_F(ActiveSkillDetailTest, AMissingChainIsLearnedDeepestFirstWithOneLog) {
  const size_t before = server->GameLogs().size();
  const int points = Hero_()->GetRemainSkillPoint();
  ActiveSkillDetailWindow* window = Open(kThird);
  ASSERT_NE(window, nullptr);
  // The button is offered although both prerequisites are missing; the click then leads to the
  // path popup.
  EXPECT_TRUE(window->learnButtonObj->activeSelf());
  Learn(window);
  ASSERT_FALSE(Toasts().empty());
  // The toast names the direct prerequisite 102, not 101 at the bottom of the chain.
  EXPECT_EQ(Toasts().back(), Text("passive_learn_not_txt", {Name(kSecond)}));
  UILearnSkillPathConfirmPopup* popup = WaitPathPopup();
  ASSERT_NE(popup, nullptr);
  // 103 with both missing prerequisites: 2 + 1 + 1 points, 500 + 100 + 100 gold.
  EXPECT_EQ(popup->SpCount(), 4);
  EXPECT_EQ(popup->GoldCount(), 700);
  EXPECT_EQ(popup->txtSp->text(), "4");
  EXPECT_EQ(popup->txtGold->text(), "700");
  Click(popup->node(), "Popup/BtnOk");
  Frames(2);

  for (int no : {kFirst, kSecond, kThird}) EXPECT_EQ(Hero_()->activeSkill.GetLevel(no), 1) << no;
  EXPECT_EQ(Gold(), 100000 - 700);
  EXPECT_EQ(Hero_()->GetRemainSkillPoint(), points - 4);
  // One announcement per learned skill, in learning order, so each prerequisite is announced
  // before the skill that needs it.
  EXPECT_EQ(changed, (std::vector<int>{kFirst, kSecond, kThird}));
  // The window shows the learned skill now.
  EXPECT_EQ(window->Data(), Hero_()->activeSkill.Item(kThird));
  EXPECT_TRUE(window->registButtonObj->activeSelf());

  const auto logs = ActiveLogs(before, 1);
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0]["subcontent"], "일괄 습득(101~103)");
  const auto records = Records(logs[0]);
  // Three skills with three records each, in the order gold, SP, level. Skill i starts at index 3
  // * i, so index 6 is the gold and index 7 the points of 103.
  ASSERT_EQ(records.size(), 9u);
  const std::string gold = records[0][0];
  EXPECT_EQ(records[0], R(gold, 100000, -100, 99900));
  EXPECT_EQ(records[1], R("SP", points, -1, points - 1));
  EXPECT_EQ(records[2], R("level", 0, 1, 1));
  EXPECT_EQ(records[3], R(gold, 99900, -100, 99800));
  EXPECT_EQ(records[6], R(gold, 99800, -500, 99300));
  // 101 and 102 have already taken one point each, so 103 starts at points - 2 and its cost of 2
  // leaves points - 4.
  EXPECT_EQ(records[7], R("SP", points - 2, -2, points - 4));
}

TEST_F(ActiveSkillDetailTest, AClosedPathPopupLearnsNothing) {
  struct Case {
    const char* name;
    bool confirm;
    int64_t goldAfterAsking;
    const char* toast;
  };
  // Gold spent elsewhere while the popup is up is found at the confirmation.
  for (const Case& c : {Case{"closed", false, 100000, "msg_cancel"}, Case{"gold gone", true, 300, ""}}) {
    SCOPED_TRACE(c.name);
    Hero_()->activeSkill.Reset();
    SetGold(100000);
    const size_t before = server->GameLogs().size();
    ActiveSkillDetailWindow* window = Open(kThird);
    ASSERT_NE(window, nullptr);
    Learn(window);
    UILearnSkillPathConfirmPopup* popup = WaitPathPopup();
    ASSERT_NE(popup, nullptr);
    // 300 gold would pay for 101 and 102 (200) but not for the whole path of 700. The checks below
    // expect none of the three learned and the 300 untouched, so the path is all or nothing.
    SetGold(c.goldAfterAsking);
    Click(popup->node(), c.confirm ? "Popup/BtnOk" : "Popup/BtnCancel");
    Frames(2);
    ASSERT_FALSE(Toasts().empty());
    // The case without a toast key only requires that some toast appeared, not which one.
    if (*c.toast != '\0') {
      EXPECT_EQ(Toasts().back(), Text(c.toast));
    }
    for (int no : {kFirst, kSecond, kThird}) EXPECT_FALSE(Hero_()->activeSkill.WasLearn(no)) << no;
    EXPECT_EQ(Gold(), c.goldAfterAsking);
    EXPECT_TRUE(ActiveLogs(before, 0).empty());
    // The popup answered once: it is closed and a second opening works.
    EXPECT_EQ(PathPopup(), nullptr);
    window->OnClickClose();
    Frames(2);
  }
}

TEST_F(ActiveSkillDetailTest, TenLevelsAreCutByTheMaximumThePointsAndTheGold) {
  struct Case {
    const char* name;
    int level, points;
    int64_t gold;
    int levelAfter;
    int64_t goldSpent;
  };
  // 101's level 2 to 9 cost 100 gold each, 10 to 14 200, 15 to 19 300, 20 400; one point a level.
  const Case cases[] = {
      {"three below the maximum", 17, 50, 100000, 20, 300 + 300 + 400},
      {"points for two", 1, 2, 100000, 3, 200},
      {"gold for one", 1, 50, 150, 2, 100},
  };
  // Ten levels are asked for each time and the tightest limit wins. From 17 only 18, 19 and 20
  // remain, for 1000 gold; two points buy levels 2 and 3 for 200; 150 gold pays for level 2, but
  // level 3 would need 200 in total.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Hero_()->activeSkill.Reset();
    ASSERT_TRUE(Hero_()->activeSkill.Add(kFirst, c.level));
    // Comes after the skill is added, because the helper adjusts from the points that are left at
    // that moment.
    Points(c.points);
    SetGold(c.gold);
    const size_t before = server->GameLogs().size();
    ActiveSkillDetailWindow* window = Open(kFirst);
    ASSERT_NE(window, nullptr);
    window->LevelUpToggles().at(1)->SetIsOn(true);
    // This is the amount asked for, not the amount possible; the limits apply only when the button
    // is clicked.
    EXPECT_EQ(window->LevelUpCount(), 10);
    // Drops what earlier rounds announced, so the check below sees this click alone: one
    // announcement for the whole batch, not one per level.
    changed.clear();
    Click(window->node(), "Popup/LearnRoot/NextLevelLayout/LevelUpButton");
    EXPECT_EQ(Hero_()->activeSkill.GetLevel(kFirst), c.levelAfter);
    EXPECT_EQ(Gold(), c.gold - c.goldSpent);
    EXPECT_EQ(changed, std::vector<int>{kFirst});
    const auto logs = ActiveLogs(before, 1);
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0]["subcontent"], "레벨업(101)");
    const auto records = Records(logs[0]);
    // Unlike the path, which writes three records per skill, a batch of levels is summed into one
    // set. The first case gives gold 100000, -1000, 99000, then SP 50, -3, 47 and level 17, 3, 20.
    ASSERT_EQ(records.size(), 3u);
    const int count = c.levelAfter - c.level;
    EXPECT_EQ(records[0], R(records[0][0], c.gold, -c.goldSpent, c.gold - c.goldSpent));
    EXPECT_EQ(records[1], R("SP", c.points, -count, c.points - count));
    EXPECT_EQ(records[2], R("level", c.level, count, c.levelAfter));
    window->OnClickClose();
    Frames(2);
  }
  // Reusable: the chosen amount survives the close.
  ActiveSkillDetailWindow* again = Open(kFirst);
  ASSERT_NE(again, nullptr);
  // No toggle is touched after this opening, so the 10 can only come from the earlier choice.
  EXPECT_EQ(again->LevelUpCount(), 10);
}

TEST_F(ActiveSkillDetailTest, AtTheMaximumLevelTheMaxButtonShowsAndLevelUpRefuses) {
  ASSERT_TRUE(Hero_()->activeSkill.Add(kFirst, 20));
  ActiveSkillDetailWindow* window = Open(kFirst);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->nextLevelLayout->maxLevelButtonObj->activeSelf());
  EXPECT_FALSE(window->nextLevelLayout->levelUpButtonObj->activeSelf());
  Click(window->node(), "Popup/LearnRoot/NextLevelLayout/MaxLevelButton");
  ASSERT_FALSE(Toasts().empty());
  EXPECT_EQ(Toasts().back(), Text("its_max_level"));
  const int64_t gold = Gold();
  // Calls the handler directly because its button is hidden at this level. The refusal must come
  // from the handler itself, with level and gold unchanged.
  window->OnClickLevelUp();
  EXPECT_EQ(Hero_()->activeSkill.GetLevel(kFirst), 20);
  EXPECT_EQ(Gold(), gold);
}

TEST_F(ActiveSkillDetailTest, TheRangeLabelInMeters) {
  struct Case {
    int no;
    const char* meters;  // empty: no range
  };
  // 109: 2.5 x RangeRight 100 x 0.02; 301: 350 x 0.02; 102 is non-target, 105 a torpedo.
  const Case cases[] = {{kWeaponRange, "5"}, {kMagic, "7"}, {kSecond, ""}, {105, ""}};
  // Set before any window opens, since the label of 109 depends on it. The 7 meters of 301 come
  // from its own 350 and do not use this stat.
  Hero_()->RuntimeStat.Set(StatType::RangeRight, 100);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.no);
    ActiveSkillDetailWindow* window = Open(c.no);
    ASSERT_NE(window, nullptr);
    const std::string expected = *c.meters != '\0' ? Text("skill_range", {c.meters}) : Text("skill_range_nothing");
    // None of these skills is learned, so the label sits in the layout for unlearned skills.
    EXPECT_EQ(window->skillLayoutCurrentNotLearn->rangeLabel->text(), expected);
    window->OnClickClose();
    Frames(2);
  }
}

TEST_F(ActiveSkillDetailTest, ThePrerequisiteIconSwitchesAndTheSlotButtonOpensTheRegistration) {
  // With 101 learned, the icon of 102 leads to a skill the hero owns, so the switch also has to
  // change the layout.
  ASSERT_TRUE(Hero_()->activeSkill.Add(kFirst, 3));
  ActiveSkillDetailWindow* window = Open(kSecond);
  ASSERT_NE(window, nullptr);
  UIActiveSkillLayoutCurrent* layout = window->skillLayoutCurrentNotLearn;
  ASSERT_TRUE(Shown(layout));
  EXPECT_EQ(layout->prevSkillLabel->text(), Text("skill_leading", {"<color=#FFFFFF>" + Name(kFirst) + "</color>"}));
  Click(window->node(), "Popup/SkillLayoutCurrentNotLearn/PrevSkillIcon");
  ASSERT_NE(window->Data(), nullptr);
  // The same window now shows the hero's item of 101, without a second one being opened.
  EXPECT_EQ(window->Data(), Hero_()->activeSkill.Item(kFirst));
  EXPECT_TRUE(Shown(window->skillLayoutCurrentLearn));
  EXPECT_EQ(window->skillLayoutCurrentLearn->nameLabel->text(), Text("skill_name_before", {Name(kFirst), "3"}));
  Click(window->node(), "Popup/RegistButton");
  ActiveSkillRegistWindow* regist = nullptr;
  // The registration window also appears some frames after the click, so it is awaited here, for
  // 60 frames at most.
  for (int i = 0; i < 60 && regist == nullptr; ++i) {
    Frames(1);
    regist = UI::UIManager::Instance()->GetActiveWidget<ActiveSkillRegistWindow>();
  }
  EXPECT_NE(regist, nullptr);
  EXPECT_TRUE(log.Contains(platform::LogLevel::Info, "OnClickRegistQuickSlot"));
}

TEST_F(ActiveSkillDetailTest, TheLevelExplanationShowsTheSummonOrTheBuff) {
  struct Case {
    int no;
    bool shown, summon, title;
  };
  // 202 summons, 107 applies the barrier buff (its one condition has no sub-type: no line), 101 neither.
  for (const Case& c : {Case{202, true, true, false}, Case{107, true, false, true}, Case{kFirst, false, false, false}}) {
    SCOPED_TRACE(c.no);
    ActiveSkillDetailWindow* window = Open(c.no);
    ASSERT_NE(window, nullptr);
    UIActiveSkillLevelExpalin* explain = window->skillLayoutCurrentNotLearn->currentLevelExplainLabel;
    // The explanation part must exist for 101 too; having nothing to explain only hides it.
    ASSERT_NE(explain, nullptr);
    EXPECT_EQ(Shown(explain), c.shown);
    EXPECT_EQ(Shown(explain->summonExplain), c.summon);
    EXPECT_EQ(Shown(explain->titleLabel), c.title);
    if (c.title) {
      // The skill is not learned, so the window is expected to explain level 1, and the buff level
      // in the title is the one that skill level applies.
      const std::string level = std::to_string(Row(c.no)->GetApplyBuffLevel(1));
      EXPECT_EQ(explain->titleLabel->text(), Text("skill_buff_name", {level, Text("buff_name_40005")}));
      EXPECT_EQ(explain->conditionExplainLabel->text(), Text("buff_desc_40005"));
    }
    window->OnClickClose();
    Frames(2);
  }
}

TEST_F(ActiveSkillDetailTest, ThePathPopupOpensOnceAndAnswersOnceAtItsClose) {
  std::vector<std::pair<bool, int>> answers;
  const auto answer = [&answers](bool confirm, int32_t id) { answers.emplace_back(confirm, id); };
  UILearnSkillPathConfirmPopup::Show(kThird, 4, 700, answer);
  // A second request while the first is being made is ignored.
  UILearnSkillPathConfirmPopup::Show(kSecond, 2, 200, answer);
  UILearnSkillPathConfirmPopup* popup = WaitPathPopup();
  ASSERT_NE(popup, nullptr);
  // The number of the first request shows that the second did not replace it.
  EXPECT_EQ(popup->SkillId(), kThird);
  // Asking for the active widget returns a single one and could not reveal a duplicate, so every
  // active widget at the popup's attach point is counted by type.
  size_t popups = 0;
  for (UI::UIWidget* widget : UI::UIManager::Instance()->GetActiveWidgets(popup->AttachType()))
    popups += dynamic_cast<UILearnSkillPathConfirmPopup*>(widget) != nullptr ? 1 : 0;
  EXPECT_EQ(popups, 1u);
  EXPECT_TRUE(answers.empty());
  popup->OnClickClose();
  Frames(2);
  // Closing counts as a refusal and carries the skill number. The exact list also shows that the
  // ignored request for 102 never got an answer.
  EXPECT_EQ(answers, (std::vector<std::pair<bool, int>>{{false, kThird}}));
}

}  // namespace
