// The skill window over the sample content on the field map, opened as the player opens it (the
// bottom menu's Skill toggle): its tabs, the active skill tree, the reset of all active skills,
// the closing flags and the bottom menu's badge.
#include "ui/windows/growth/skill_window.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <utility>
#include <vector>

#include "battle/world/battle_scene_fixture.h"
#include "core/game_context.h"
#include "core/game_event.h"
#include "core/game_event_channels.h"
#include "data/constant_data.h"
#include "data/shop_type.h"
#include "data/table_manager.h"
#include "model/skills/active_skill_info.h"
#include "model/player/hero_data.h"
#include "core/game_event_new_mark.h"
#include "platform/template_asset.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "ui/hud/new_mark_type.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/toggle.h"
#include "support/content_folder.h"
#include "ui/framework/ui_consume_confirm_popup.h"
#include "ui/hud/battle_bottom_widget.h"
#include "ui/windows/growth/active_skill_content.h"
#include "ui/windows/growth/active_skill_detail_window.h"
#include "ui/windows/growth/active_skill_prev_skill_condition_line.h"
#include "ui/windows/growth/ui_active_skill_icon.h"
#include "ui/windows/growth/ui_summon_explain.h"

namespace {

using namespace battle_scene_test;
using WindowType = UI::Battle::BottomWindow::WindowType;

// The sample chain of class 1: 101 and 102 Normal, 103 Superior, 104 Rare, each after the one before.
constexpr int32_t kFirst = 101, kSecond = 102, kThird = 103;

// Shared ground for the tests: a loaded field map, a hero rich enough to learn skills, and helpers
// that look the widgets up again at each call. Because the lookups hold nothing, they stay right
// when a window closes and opens again within one test.
class SkillWindowTest : public BattleSceneTest {
 protected:
  // The order matters: the prefab has to be registered before a test opens the window, and the
  // hero is adjusted last, once the base set-up and the map have succeeded.
  void SetUp() override {
    BattleSceneTest::SetUp();
    // A fatal assertion in the base SetUp returns only from that function, so it is asked for here
    // before anything builds on a half-made scene.
    if (HasFatalFailure()) return;
    const std::string address = ResourceManager::Instance()->GetPrefabAddress(SkillWindow::ClassName);
    std::string error;
    auto prefab = platform::ReadTemplateFile(test_support::BuiltContentFolder() + "/templates/" + address + ".json", error);
    ASSERT_NE(prefab, nullptr) << error;
    // Registered under the very address the manager gives for the window's class name, so that
    // opening the window by its class finds this template. The error text of a failed read is
    // printed by the assertion above.
    ResourceManager::AddBuiltInPrefab(address, std::move(prefab));
    // Several tests compare toasts and labels with whole English sentences, which holds only with
    // these texts in use.
    UseSampleEnglishTexts();
    ASSERT_NE(LoadMap(MapType::Field, kField), nullptr);
    // Level and gold are high enough that skill 101 can be learned from the start, and 102 after
    // it. The gem amount is a fixed base: the reset tests expect exactly 1000 before and 1000
    // minus the price after.
    hero().level = 60;
    hero().wealth.Set(GoodsType::Gold, 1000000);
    hero().wealth.Set(GoodsType::Gem, 1000);
  }

  static HeroData& hero() { return *GameContext::GetCurrentHeroData(); }
  // A widget that exists but is switched off counts as no window, so a null result means closed as
  // well as never opened.
  static SkillWindow* Window() {
    SkillWindow* window = UI::UIManager::Instance()->GetActiveWidget<SkillWindow>();
    return window != nullptr && window->IsActive() ? window : nullptr;
  }
  static BattleBottomWidget* Menu() { return UI::UIManager::Instance()->GetActiveWidget<BattleBottomWidget>(); }
  static platform::Toggle* SkillToggle() {
    BattleBottomWidget* menu = Menu();
    // The WindowType value is one higher than the position in the toggle list, hence the minus
    // one. A value outside the list makes at() throw instead of reading past the end.
    return menu != nullptr ? menu->MainToggles().at(static_cast<size_t>(WindowType::Skill) - 1) : nullptr;
  }
  // Taps the bottom menu's Skill toggle and runs frames until the window shows.
  SkillWindow* Open() {
    platform::Toggle* toggle = SkillToggle();
    EXPECT_NE(toggle, nullptr);
    if (toggle == nullptr) return nullptr;
    // A toggle that is already on is not clicked. With the window already showing, the wait below
    // ends at once and the same window comes back.
    if (!toggle->isOn()) toggle->Click();
    // The wait stops at the first frame that shows the window and gives up after 60, so a window
    // that fails to open yields null instead of a hanging test.
    for (int i = 0; i < 60 && Window() == nullptr; ++i) Frames(1);
    Frames(2);
    return Window();
  }
  // Yields null for a null window, for one without pages and for a first page of another type, so
  // one check of the result covers all three. Open() can therefore be passed in directly.
  static ActiveSkillContent* Active(SkillWindow* window) {
    return window != nullptr && !window->Pages().empty() ? dynamic_cast<ActiveSkillContent*>(window->Pages()[0]) : nullptr;
  }
  // Searches each class column for the icon that currently shows the skill. Icons without data are
  // skipped, and an icon whose data was exchanged is found under its new number, not its old one.
  static UISkillListIcon* IconOf(ActiveSkillContent* page, int32_t skillNo) {
    for (const auto& [classNo, column] : page->Icons())
      for (UISkillListIcon* icon : column)
        if (icon->Data() != nullptr && icon->Data()->no == skillNo) return icon;
    return nullptr;
  }
  static platform::Vector2 PositionOf(const platform::Component* part) {
    return part->GetComponent<platform::RectTransform>()->anchoredPosition();
  }
  static UIConsumeConfirmPopup* Confirm() {
    auto* popup = UI::UIManager::Instance()->GetActiveWidget<UIConsumeConfirmPopup>();
    return popup != nullptr && popup->IsActive() ? popup : nullptr;
  }
  // Works out the points after a full reset from level and passive use alone, without asking
  // GetRemainSkillPoint, so the tests can hold that method against it. Points spent on passive
  // skills stay spent.
  static int32_t PointsWithoutActives() {
    return hero().level * ConstantDataTable::SkillPointPerLevel() - hero().passiveSkill.GetUsePoint();
  }
  // Learns the first two skills of the chain and puts the second in slot 1.
  static void LearnTwo() {
    // The order is part of the set-up: 102 can be learned only after 101, and only a learned skill
    // is put in a slot.
    ASSERT_TRUE(hero().activeSkill.Learn(kFirst));
    ASSERT_TRUE(hero().activeSkill.Learn(kSecond));
    ASSERT_TRUE(hero().activeSkill.SetEquipSlot(hero().level, kSecond, 1, false));
  }
  // Raises a keyed channel as another part of the game does.
  template <class T>
  static void RaiseOn(const std::string& key, T value) {
    // Listeners are reached through the key, not through this object, so a short-lived local
    // channel is enough. The key is set before OnEnable and the value raised after it. T has to be
    // written out when the value is nullptr, since it could not be deduced as a pointer type.
    GameEvent<T> channel;
    channel.key = key;
    channel.name = key;
    channel.OnEnable();
    channel.Raise(value);
  }
  // The count is compared with the whole list of saves, so it is a total and not a number of
  // further saves. The loop ends after 120 frames either way, and the caller checks what arrived.
  void RunUntilSaved(size_t count) {
    for (int i = 0; i < 120 && saved.size() < count; ++i) Frames(1);
  }
  // False for a null part and also when a parent is switched off, even if the part itself is on.
  static bool Shown(const platform::Component* part) { return part != nullptr && part->node()->activeInHierarchy(); }
  static bool Shown(const platform::SceneNode* part) { return part != nullptr && part->activeInHierarchy(); }
  // A missing label gives a marker text, which keeps it apart from a label that is there but
  // empty.
  static std::string Text(const platform::Label* label) { return label != nullptr ? label->text() : "<none>"; }
  // The icon of 101 stands for the whole page: its count rises by one when the page redraws its
  // icons in full.
  static int ObjectRefreshes(ActiveSkillContent* page) { return IconOf(page, kFirst)->ObjectRefreshCount(); }
};

TEST_F(SkillWindowTest, TheSkillToggleOpensTheActiveTabWithItsToggleOnAndThePoints) {
  SkillWindow* window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->ActiveIndex(), 0);
  ASSERT_GE(window->Toggles().size(), 2u);
  EXPECT_TRUE(window->Toggles()[0]->isOn());
  ActiveSkillContent* page = Active(window);
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->node()->activeInHierarchy());
  // The expected text is taken from the hero, so the test holds whatever the points per level are.
  EXPECT_EQ(Text(page->skillPointLabel), std::to_string(hero().GetRemainSkillPoint()));
}

// A tapped tab shows its page and switches the other tab off, both ways.
TEST_F(SkillWindowTest, TappingATabShowsItsPageAndSwitchesTheOtherOff) {
  SkillWindow* window = Open();
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->Pages().size(), 2u);
  ASSERT_GE(window->Toggles().size(), 2u);
  // The window opens on tab 0, so going to 1 first makes both clicks a real change. With exactly
  // two pages, 1 - tab is the other one.
  for (const int32_t tab : {1, 0}) {
    SCOPED_TRACE(tab);
    window->Toggles()[static_cast<size_t>(tab)]->Click();
    EXPECT_EQ(window->ActiveIndex(), tab);
    EXPECT_TRUE(window->Toggles()[static_cast<size_t>(tab)]->isOn());
    EXPECT_FALSE(window->Toggles()[static_cast<size_t>(1 - tab)]->isOn());
    EXPECT_TRUE(window->Pages()[static_cast<size_t>(tab)]->node()->activeInHierarchy());
    EXPECT_FALSE(window->Pages()[static_cast<size_t>(1 - tab)]->node()->activeInHierarchy());
  }
}

// A tab argument: an int32 inside the pages shows that tab; one outside is refused and the shown
// tab stays; anything else closes the window.
TEST_F(SkillWindowTest, TabArgumentsShowRefuseOrClose) {
  // shownIndex is read only for cases that stay open; in the closing cases its 0 has no meaning.
  struct Case {
    const char* name;
    std::any argument;
    bool staysOpen;
    bool logsError;
    int32_t shownIndex;
  };
  const std::vector<Case> cases = {
      {"int 0", std::any(int32_t{0}), true, false, 0},
      {"int 1, the passive tab", std::any(int32_t{1}), true, false, 1},
      {"int out of range", std::any(int32_t{7}), true, true, 0},
      {"negative int", std::any(int32_t{-1}), true, true, 0},
      {"bool", std::any(true), false, false, 0},
      {"record", std::any(ShopType::Gem), false, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SkillWindow* window = Open();
    ASSERT_NE(window, nullptr);
    // Emptied for each case, so that a refusal logged by an earlier case cannot answer for this
    // one.
    log.Clear();
    window->Refresh(c.argument);
    Frames(2);
    EXPECT_EQ(Window() != nullptr, c.staysOpen);
    // The pointer form of any_cast gives null for another type instead of throwing, so the bool
    // and record cases fall back to 0 and merely prove that no such message was logged. For the
    // argument 7 and two pages the text is "SkillWindow: no tab 7 of 2".
    const std::string refused = "SkillWindow: no tab " + std::to_string(std::any_cast<int32_t>(&c.argument) != nullptr
                                                                             ? std::any_cast<int32_t>(c.argument)
                                                                             : 0) +
                                " of " + std::to_string(window->Pages().size());
    EXPECT_EQ(log.Contains(platform::LogLevel::Error, refused), c.logsError);
    if (c.staysOpen) {
      ASSERT_GT(window->Pages().size(), static_cast<size_t>(c.shownIndex));
      EXPECT_EQ(window->ActiveIndex(), c.shownIndex);
      EXPECT_TRUE(window->Toggles()[static_cast<size_t>(c.shownIndex)]->isOn());
      for (size_t i = 0; i < window->Pages().size(); ++i)
        EXPECT_EQ(window->Pages()[i]->node()->activeInHierarchy(), static_cast<int32_t>(i) == c.shownIndex) << i;
      // Reopened windows start on the tab that is on: back to the first for the next case.
      window->Refresh(std::any(int32_t{0}));
      // Cases that stay open are closed by hand, so that each case starts from a closed window and
      // Open() really opens it.
      window->OnClickClose();
      Frames(2);
    }
    ASSERT_EQ(Window(), nullptr);
  }
}

TEST_F(SkillWindowTest, TwoResetEventsInOneFrameRefreshTheWindowOnce) {
  SkillWindow* window = Open();
  ASSERT_NE(window, nullptr);
  ActiveSkillContent* page = Active(window);
  // Counts are compared relative to this value because opening the window has already refreshed
  // the icons.
  const int before = ObjectRefreshes(page);
  // Both channels lead to the same refresh. The first raise performs it at once, with no frame in
  // between, and the second finds it already done in this frame: the count goes up by 1, not 2.
  RaiseOn<Character*>("active_skill_reset", MyHero());
  RaiseOn<Character*>("character_skill_reset", MyHero());
  EXPECT_EQ(ObjectRefreshes(page), before + 1);
  // Another character's reset changes nothing; the next frame's refreshes again.
  RaiseOn<Character*>("active_skill_reset", nullptr);
  EXPECT_EQ(ObjectRefreshes(page), before + 1);
  // A new frame lifts the once-per-frame limit, so the next raise counts again and the total
  // becomes before + 2.
  Frames(1);
  RaiseOn<Character*>("active_skill_reset", MyHero());
  EXPECT_EQ(ObjectRefreshes(page), before + 2);
}

TEST_F(SkillWindowTest, TheTreeStepsColumnsRowsAndGradesAndDrawsLinesAbovePrerequisites) {
  ActiveSkillContent* page = Active(Open());
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(page->IsBuilt());
  // The marker in the prefab is the origin of the tree; the positions below are measured from it,
  // with y falling as the tree goes down.
  const platform::Vector2 start = page->iconStartPositionTransfrom->anchoredPosition();
  const platform::Vector2 first = PositionOf(IconOf(page, kFirst));
  EXPECT_EQ(first, start);
  // One row down within the same grade is a step of 104.
  EXPECT_EQ(PositionOf(IconOf(page, kSecond)).y, start.y - 104.0f);
  // Grades 1, 1, 2: the third icon sits 104 + 104 + 42 below the first.
  EXPECT_EQ(PositionOf(IconOf(page, kThird)).y, start.y - 250.0f);
  // The second column, one step to the right.
  EXPECT_EQ(PositionOf(IconOf(page, 201)).x, start.x + 110.0f);
  EXPECT_EQ(PositionOf(IconOf(page, kFirst)).x, start.x);
  // The first skill of the chain has no prerequisite and therefore no line.
  EXPECT_EQ(page->LineOf(kFirst), nullptr);
  AcitveSkillPrevSkillConditionLine* line = page->LineOf(kSecond);
  ASSERT_NE(line, nullptr);
  // A line belongs to the icon that has the prerequisite and sits 40 above it: 104 down and 40
  // back up puts it 64 below the start, between the two icons.
  EXPECT_EQ(PositionOf(line), (platform::Vector2{start.x, start.y - 104.0f + 40.0f}));
  // 102 needs 101: neither learned nor learnable, its line is dim; once 101 is learned it lights.
  EXPECT_FALSE(Shown(line->activeImg));
  EXPECT_TRUE(Shown(line->inactiveImg));
  ASSERT_TRUE(hero().activeSkill.Learn(kFirst));
  RaiseOn<int>("active_skill_change", kFirst);
  // Refreshes the list directly as well, so the checks that follow do not depend on what the event
  // alone redraws. The line found earlier is still the one in use afterwards.
  Active(Window())->refresh_skill_list();
  EXPECT_TRUE(Shown(line->activeImg));
  EXPECT_TRUE(IconOf(page, kSecond)->IsLearnable());
  EXPECT_TRUE(Shown(IconOf(page, kSecond)->learnableObj));
  EXPECT_TRUE(Shown(IconOf(page, kFirst)->levelObj));
  EXPECT_EQ(Text(IconOf(page, kFirst)->levelLabel), "Lv.1");
  // The scroll content reaches the marker below the tree.
  EXPECT_EQ(page->_contens->sizeDelta().y, start.y - page->bottomMarginObj->anchoredPosition().y);
}

TEST_F(SkillWindowTest, ASkillChangeRedrawsMarksOnlyWhereAStateFlagChanged) {
  ActiveSkillContent* page = Active(Open());
  ASSERT_NE(page, nullptr);
  // Skill 201 stands in another class column, and learning 101 flips none of its state flags, so
  // its count has to stay as it is.
  const int untouched = IconOf(page, 201)->ObjectRefreshCount();
  // Skill 102 turns from not learnable to learnable when 101 is learned. That is one flag change
  // and so exactly one redraw.
  const int dependent = IconOf(page, kSecond)->ObjectRefreshCount();
  ASSERT_TRUE(hero().activeSkill.Learn(kFirst));
  RaiseOn<int>("active_skill_change", kFirst);
  EXPECT_TRUE(page->IsRefresh());
  EXPECT_EQ(IconOf(page, 201)->ObjectRefreshCount(), untouched);
  EXPECT_EQ(IconOf(page, kSecond)->ObjectRefreshCount(), dependent + 1);
  EXPECT_TRUE(Shown(IconOf(page, kSecond)->learnableObj));
  EXPECT_TRUE(IconOf(page, kFirst)->IsLearn());
  EXPECT_EQ(Text(page->skillPointLabel), std::to_string(hero().GetRemainSkillPoint()));
  // A change of gems is no gold change: the tab is left alone.
  const int after = IconOf(page, kSecond)->ObjectRefreshCount();
  // Setting the wealth directly raises no event, so the icons keep their old state until a channel
  // tells them. That gap lets the next lines tell the gem event from the gold event.
  hero().wealth.Set(GoodsType::Gold, 0);
  RaiseOn<WealthChangeData>("wealth_change", WealthChangeData{GoodsType::Gem, -1, 999});
  // Still learnable although the gold is already 0, which proves that the gem event did not make
  // the tab work out its states again.
  EXPECT_TRUE(IconOf(page, kSecond)->IsLearnable());
  RaiseOn<WealthChangeData>("wealth_change", WealthChangeData{GoodsType::Gold, -1000000, 0});
  // Without gold 102 can no longer be learned; the flag flips back and the mark is redrawn once
  // more.
  EXPECT_EQ(IconOf(page, kSecond)->ObjectRefreshCount(), after + 1);
}

TEST_F(SkillWindowTest, AHeroLevelUpRecountsThePointsOfTheShownTab) {
  ActiveSkillContent* page = Active(Open());
  ASSERT_NE(page, nullptr);
  hero().level = 1;
  hero().wealth.Set(GoodsType::Gold, 0);
  // The value 0 names no skill here; the event only makes the page work out its states for the
  // poorer, lower hero.
  RaiseOn<int>("active_skill_change", 0);
  ASSERT_FALSE(IconOf(page, kFirst)->IsLearnable());
  // Again changed without an event, so the icon goes on showing the old state until the hero's own
  // level-up arrives.
  hero().level = 60;
  hero().wealth.Set(GoodsType::Gold, 1000000);
  RaiseOn<Character*>("character_level_up", nullptr);
  EXPECT_FALSE(IconOf(page, kFirst)->IsLearnable()) << "another character's level-up";
  RaiseOn<Character*>("character_level_up", MyHero());
  EXPECT_TRUE(IconOf(page, kFirst)->IsLearnable());
  EXPECT_EQ(Text(page->skillPointLabel), std::to_string(hero().GetRemainSkillPoint()));
}

TEST_F(SkillWindowTest, ResettingWithNothingLearnedSaysSoAndSpendsNothing) {
  ActiveSkillContent* page = Active(Open());
  ASSERT_NE(page, nullptr);
  // Calls the button's handler directly. With nothing learned it stops at the toast, before any
  // confirmation opens.
  page->OnClickResetButton();
  Frames(2);
  EXPECT_EQ(Confirm(), nullptr);
  ASSERT_FALSE(Toasts().empty());
  EXPECT_EQ(Toasts().back(), "No skill points have been used.");
  EXPECT_EQ(hero().wealth.Get(GoodsType::Gem), 1000);
}

TEST_F(SkillWindowTest, AResetReturnsThePointsEmptiesTheSlotsAndLogsTheGemsAndPoints) {
  LearnTwo();
  SkillWindow* window = Open();
  ActiveSkillContent* page = Active(window);
  ASSERT_NE(page, nullptr);
  const int64_t price = ConstantDataTable::ActiveSkillResetPrice();
  // A price of 0 would let the gem checks below pass without anything having been spent.
  ASSERT_GT(price, 0);
  // Read before the reset, because the log is expected to carry the old number of points and the
  // difference.
  const int32_t pointsBefore = hero().GetRemainSkillPoint();
  page->OnClickResetButton();
  for (int i = 0; i < 60 && Confirm() == nullptr; ++i) Frames(1);
  ASSERT_NE(Confirm(), nullptr);
  Confirm()->OnBtnConfirm();
  Frames(1);
  // Skills, points, slots and gems are checked one frame after the confirmation and before the
  // save is waited for: the reset is applied to the hero first and saved afterwards.
  EXPECT_EQ(hero().activeSkill.Count(), 0);
  EXPECT_EQ(hero().GetRemainSkillPoint(), PointsWithoutActives());
  for (int slot = 0; slot < ActiveSkillinventory::EQUIP_SLOT_COUNT; ++slot)
    EXPECT_EQ(hero().activeSkill.GetEquipSlotSkill(hero().level, slot), nullptr) << slot;
  EXPECT_EQ(hero().wealth.Get(GoodsType::Gem), 1000 - price);
  RunUntilSaved(1);
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_TRUE(saved[0]["data"].contains("skill"));
  Frames(2);
  // The saved reset leaves the page without a pending change.
  EXPECT_FALSE(page->IsRefresh());
  // The window refreshed from the reset channel: the label shows the returned points.
  EXPECT_EQ(Text(page->skillPointLabel), std::to_string(PointsWithoutActives()));

  const auto logs = Logs(1);
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0].body["content"], "액티브 스킬");
  EXPECT_EQ(logs[0].body["subcontent"], "스킬 초기화");
  const auto& records = logs[0].body["record"];
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0]["code"], "젬");
  EXPECT_EQ(records[0]["prevQty"], "1000");
  // The quantities are logged as text, and a payment carries a minus sign: a price of 100 would
  // read "-100", with 900 left.
  EXPECT_EQ(records[0]["incDecQty"], std::to_string(-price));
  EXPECT_EQ(records[0]["nowQty"], std::to_string(1000 - price));
  EXPECT_EQ(records[1]["code"], "SP");
  EXPECT_EQ(records[1]["prevQty"], std::to_string(pointsBefore));
  EXPECT_EQ(records[1]["incDecQty"], std::to_string(PointsWithoutActives() - pointsBefore));
  // Makes sure the difference is a real gain; with two skills learned, the reset has points to
  // give back.
  EXPECT_GT(PointsWithoutActives() - pointsBefore, 0);
  EXPECT_EQ(records[1]["nowQty"], std::to_string(PointsWithoutActives()));
}

TEST_F(SkillWindowTest, AResetWhoseSaveFailsSaysSoAndTheResetStands) {
  LearnTwo();
  ActiveSkillContent* page = Active(Open());
  ASSERT_NE(page, nullptr);
  // Set after the scene is ready and the skills are learned, so it is the reset's own save that
  // fails.
  saveError = "cloud down";
  // Enters behind the popup, as if it had been confirmed, with a spend list built on the spot that
  // holds the gem price as its single entry.
  page->on_confirm_reset(true, [] {
    auto spend = std::make_shared<SpendListInfo::Spend>();
    (*spend)[GoodsType::Gem] = ConstantDataTable::ActiveSkillResetPrice();
    return spend;
  }());
  RunUntilSaved(1);
  Frames(4);
  // The failed save is not rolled back: the skills are gone and the gems are spent in memory.
  EXPECT_EQ(hero().activeSkill.Count(), 0);
  EXPECT_EQ(hero().wealth.Get(GoodsType::Gem), 1000 - ConstantDataTable::ActiveSkillResetPrice());
  ASSERT_FALSE(Toasts().empty());
  EXPECT_EQ(Toasts().back(), "The request failed. (skill reset)");
  EXPECT_TRUE(net->HasChangeData()) << "the parts stay marked for the next save";
}

TEST_F(SkillWindowTest, ResetWithoutEnoughGemsOpensNoConfirmation) {
  LearnTwo();
  // One gem short of the price is the closest amount that must still be refused.
  hero().wealth.Set(GoodsType::Gem, ConstantDataTable::ActiveSkillResetPrice() - 1);
  ActiveSkillContent* page = Active(Open());
  ASSERT_NE(page, nullptr);
  page->OnClickResetButton();
  Frames(4);
  EXPECT_EQ(Confirm(), nullptr);
  // Refusal comes before any change, so both learned skills are still there.
  EXPECT_EQ(hero().activeSkill.Count(), 2);
}

// The pages' change flags at closing: a learned skill raises the active flag; a saved reset alone
// leaves none; the flags are cleared for the next opening.
TEST_F(SkillWindowTest, ClosingClearsThePagesChangeFlags) {
  SkillWindow* window = Open();
  ActiveSkillContent* page = Active(window);
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(hero().activeSkill.Learn(kFirst));
  RaiseOn<int>("active_skill_change", kFirst);
  EXPECT_TRUE(page->IsRefresh());
  window->OnClickClose();
  Frames(2);
  EXPECT_FALSE(page->IsRefresh());

  window = Open();
  // The same page object comes back, so a flag left over from the last opening would still be set
  // now; this is why closing has to clear it.
  ASSERT_EQ(Active(window), page) << "the window is reused";
  // An empty spend list costs nothing. Skill 101, learned above, gives the reset something to
  // undo.
  page->on_confirm_reset(true, std::make_shared<SpendListInfo::Spend>());
  RunUntilSaved(1);
  Frames(2);
  EXPECT_FALSE(page->IsRefresh());
}

TEST_F(SkillWindowTest, TheBadgesFollowWhatCanBeLearnedAndTheBottomMarkAfterClosing) {
  SkillWindow* window = Open();
  ASSERT_NE(window, nullptr);
  ASSERT_GE(window->Badges().size(), 2u);
  ASSERT_NE(window->Badges()[0], nullptr);
  ASSERT_TRUE(hero().activeSkill.NotiBadge(&hero())) << "the sample hero can learn 101";
  EXPECT_TRUE(window->Badges()[0]->activeSelf());
  // The passive badge is compared with the hero's own answer instead of a fixed value, so it does
  // not depend on the sample's passive skills.
  EXPECT_EQ(window->Badges()[1]->activeSelf(), hero().passiveSkill.NotiBadge(&hero()));

  // Closing sets the bottom menu's skill badge, which its toggle's mark shows.
  GameEventNewMark* marks = UI::UIManager::Instance()->newMarkEvent;
  ASSERT_NE(marks, nullptr);
  // The mark is switched off first, so finding it on afterwards can only come from the closing.
  UI::UIManager::SendEventNewMark(NewMarkType::BottomSkill, false);
  window->OnClickClose();
  Frames(3);
  EXPECT_TRUE(marks->IsNew(NewMarkType::BottomSkill));
  platform::SceneNode* dot = SkillToggle()->node()->Find("Mark/Dot");
  ASSERT_NE(dot, nullptr);
  EXPECT_TRUE(dot->activeInHierarchy());

  // Nothing learnable or levelable any more: the tab badge goes out with the next change.
  window = Open();
  ASSERT_NE(window, nullptr);
  // Both values change silently; the badge goes out only when the event below makes the window ask
  // again.
  hero().wealth.Set(GoodsType::Gold, 0);
  hero().level = 1;
  ASSERT_FALSE(hero().activeSkill.NotiBadge(&hero()));
  RaiseOn<int>("active_skill_change", 0);
  EXPECT_FALSE(window->Badges()[0]->activeSelf());
}

// A touched icon opens its skill's detail; a locked row only says it comes later.
TEST_F(SkillWindowTest, TouchingAnIconOpensTheDetailUnlessTheRowIsLocked) {
  ActiveSkillContent* page = Active(Open());
  ASSERT_NE(page, nullptr);
  // The sample's locked row 399 is not open, so the tables leave it out: an icon shows a locked row here.
  ActiveSkillInfo lockedRow;
  lockedRow.no = 399;
  lockedRow.isLock = true;
  UISkillListIcon* locked = IconOf(page, 201);
  ASSERT_NE(locked, nullptr);
  locked->Refresh(&lockedRow);
  locked->OnClick();
  // The detail window opens over several frames, so its absence means something only after some
  // have run.
  Frames(10);
  EXPECT_EQ(UI::UIManager::Instance()->GetActiveWidget<ActiveSkillDetailWindow>(), nullptr);
  ASSERT_FALSE(Toasts().empty());
  EXPECT_EQ(Toasts().back(), "Coming in an update.");
  // The icon gets its own row again before the page is used further.
  locked->Refresh(TableManager::Instance()->Get<ActiveSkillInfo>(201));
  // Goes through the button component and not the handler, so the wiring between the two is tested
  // as well.
  ASSERT_TRUE(IconOf(page, kFirst)->GetComponent<platform::Button>()->Click());
  ActiveSkillDetailWindow* detail = nullptr;
  for (int i = 0; i < 60 && detail == nullptr; ++i) {
    Frames(1);
    detail = UI::UIManager::Instance()->GetActiveWidget<ActiveSkillDetailWindow>();
  }
  EXPECT_NE(detail, nullptr);
}

TEST_F(SkillWindowTest, AnIconsFrameIsTheGradesSpriteClampedToTheList) {
  UIAcitveSkillIcon icon;
  icon.frameSprites = {"first", "second", "third"};
  // Grades count from 1 and the list from 0, so the index is the grade minus one, held within the
  // list: grade 2 takes index 1, grade 0 is raised to the first sprite and grade 6 is lowered to
  // the third.
  const std::vector<std::pair<int, std::string>> cases = {{0, "first"}, {1, "first"}, {2, "second"}, {3, "third"}, {6, "third"}};
  for (const auto& [grade, sprite] : cases) EXPECT_EQ(icon.FrameSpriteName(grade), sprite) << grade;
}

// The summon explanation shows for a summoning skill only: the creature's picture and the count.
TEST_F(SkillWindowTest, TheSummonExplanationShowsOnlyForASummoningSkill) {
  platform::SceneNode* root = engine->CreateNode("summon explain");
  // Kept off while the children and the component are added, so the component first becomes active
  // on a complete tree.
  root->SetActive(false);
  root->CreateChild("Thumbnail")->AddComponent<platform::Image>();
  root->CreateChild("Count")->AddComponent<platform::Label>();
  root->CreateChild("Explain")->AddComponent<platform::Label>();
  auto* explain = root->AddComponent<UISummonExplain>();
  root->SetActive(true);
  const auto* summoning = TableManager::Instance()->Get<ActiveSkillInfo>(202);
  const auto* striking = TableManager::Instance()->Get<ActiveSkillInfo>(kFirst);
  ASSERT_NE(summoning, nullptr);
  ASSERT_NE(striking, nullptr);
  explain->Refresh(summoning, 1);
  EXPECT_TRUE(explain->IsActive());
  EXPECT_TRUE(root->activeSelf());
  EXPECT_EQ(Text(explain->countLabel), "X 1");
  EXPECT_FALSE(Text(explain->explainLabel).empty());
  // Refreshing the same object with a skill that summons nothing has to undo the first display,
  // including switching off its own node.
  explain->Refresh(striking, 1);
  EXPECT_FALSE(explain->IsActive());
  EXPECT_FALSE(root->activeSelf());
}

}  // namespace
