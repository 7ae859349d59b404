// The summon window over the sample content: the bottom menu's Summon toggle opens it, its pages
// keep their toggles in the preferences across a restart, and its buttons summon through the
// summon service into the result window.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/scenes/game_scene_manager.h"
#include "battle/world/battle_scene_fixture.h"
#include "data/summon_manager.h"
#include "data/summon_price_table.h"
#include "model/player/hero_data.h"
#include "platform/preferences.h"
#include "platform/scene_node.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/toggle.h"
#include "ui/framework/server_wait_window.h"
#include "ui/framework/ui_wealth_cost.h"
#include "ui/hud/battle_bottom_widget.h"
#include "ui/hud/ui_shortcut.h"
#include "ui/windows/shop/summon_page.h"
#include "ui/windows/shop/summon_result_window.h"
#include "ui/windows/shop/summon_window.h"
#include "ui/windows/shop/ui_summon_button.h"
#include "ui/windows/shop/ui_summon_group.h"

namespace {

using WindowType = UI::Battle::BottomWindow::WindowType;
using PageType = SummonWindow::PageType;

// These tests run the window inside a loaded field map and reach it as a player does: the bottom
// menu's toggle opens it, a tab picks a page, and a press on a group's button starts a summon
// whose result window arrives some frames later. The helpers look up window, page, group and
// button afresh on each call and give null when one is absent. Preferences and the offered summon
// counts are global state, so SetUp replaces or saves them and TearDown puts them back.
class SummonWindowTest : public battle_scene_test::BattleSceneTest {
 protected:
  void SetUp() override {
    BattleSceneTest::SetUp();
    // A fatal failure in the base SetUp returns only from that function, so it has to be checked
    // here before going on without a scene.
    if (HasFatalFailure()) return;
    // The test's name is part of the folder name, so tests running in separate processes don't
    // share a preference file.
    prefsDir = std::filesystem::temp_directory_path() /
               ("summon_window_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Files left by an earlier run are removed first; otherwise the toggles could start switched
    // on.
    std::filesystem::remove_all(prefsDir);
    std::filesystem::create_directories(prefsDir);
    // The previous store is handed back and kept, so that TearDown can restore it. The swap comes
    // before any test opens a window, so no page reads the real preferences.
    previousPrefs = platform::Preferences::SetCurrent(std::make_unique<platform::FilePreferenceStore>(prefsDir));
    for (const char* className : {SummonWindow::ClassName, SummonResultWindow::ClassName}) {
      std::string error;
      const std::string address = ResourceManager::Instance()->GetPrefabAddress(className);
      auto prefab = platform::ReadTemplateFile(table_test::BuiltContentFolder() + "/templates/" + address + ".json", error);
      ASSERT_NE(prefab, nullptr) << error;
      ResourceManager::AddBuiltInPrefab(address, std::move(prefab));
    }
    UseSampleEnglishTexts();
    ASSERT_NE(LoadMap(MapType::Field, battle_scene_test::kField), nullptr);
    // The table is static and outlives the test, and one test below overwrites an entry in it.
    savedCounts = ZELRA::Data::SummonPriceTable::SummonCount;
    // Level 10 is above the level 5 that gem summons ask for. The goods start at zero, so each
    // test grants exactly what it wants to spend.
    Hero().level = 10;
    for (GoodsType goods : {GoodsType::TicketWeapon, GoodsType::TicketStone, GoodsType::Gem}) Hero().wealth.Set(goods, 0);
  }
  void TearDown() override {
    ZELRA::Data::SummonPriceTable::SummonCount = savedCounts;
    // The scene is torn down while the test's store is still current. The store is replaced next,
    // and its folder is deleted last, when nothing uses it any more.
    BattleSceneTest::TearDown();
    platform::Preferences::SetCurrent(std::move(previousPrefs));
    std::filesystem::remove_all(prefsDir);
  }

  HeroData& Hero() const { return *user->CurrentHero(); }
  static SummonWindow* Window() {
    SummonWindow* window = UI::UIManager::Instance()->GetActiveWidget<SummonWindow>();
    // A closed window may still be registered, so an inactive one is reported as null. Waiting for
    // Window() to become non-null therefore means waiting for it to be open.
    return window != nullptr && window->IsActive() ? window : nullptr;
  }
  static SummonResultWindow* Result() {
    SummonResultWindow* window = UI::UIManager::Instance()->GetActiveWidget<SummonResultWindow>();
    return window != nullptr && window->IsActive() ? window : nullptr;
  }
  static platform::Toggle* MenuToggle() {
    auto* menu = UI::UIManager::Instance()->GetActiveWidget<BattleBottomWidget>();
    // The toggle list has no entry for the value 0, so a window type sits at its value minus one
    // and the list must hold at least that many entries.
    if (menu == nullptr || menu->MainToggles().size() < static_cast<size_t>(WindowType::Summon)) return nullptr;
    return menu->MainToggles()[static_cast<size_t>(WindowType::Summon) - 1];
  }
  // Taps the bottom menu's Summon toggle and waits for the window.
  SummonWindow* Open() {
    platform::Toggle* toggle = MenuToggle();
    if (toggle == nullptr) return nullptr;
    // The toggle is clicked only when it is off, since a click on one that is on closes the
    // window. The window may take several frames to appear; after 30 the result is null.
    if (!toggle->isOn()) toggle->Click();
    for (int i = 0; i < 30 && Window() == nullptr; ++i) Frames(1);
    return Window();
  }
  void CloseByMenu() {
    // This is the reverse of Open() and does nothing when the toggle is already off.
    if (platform::Toggle* toggle = MenuToggle(); toggle != nullptr && toggle->isOn()) toggle->Click();
    Frames(3);
  }
  static SummonPage* Page(PageType type) {
    SummonWindow* window = Window();
    return window != nullptr && static_cast<size_t>(type) < window->pages.size() ? window->pages[static_cast<size_t>(type)]
                                                                                 : nullptr;
  }
  static UISummonGroup* Group(ItemType type) {
    SummonWindow* window = Window();
    if (window == nullptr) return nullptr;
    // Every page is asked, including the hidden one, so a group is found whichever tab is showing.
    for (SummonPage* page : window->pages)
      if (UISummonGroup* group = page->GroupOf(type)) return group;
    return nullptr;
  }
  static UISummonButton* ButtonOf(ItemType type, size_t index) {
    UISummonGroup* group = Group(type);
    return group != nullptr && index < group->summonButtons.size() ? group->summonButtons[index] : nullptr;
  }
  static void Press(UISummonButton* button) {
    // The assertion leaves only this helper, not the test that called it. It also requires the
    // helper to return void.
    ASSERT_NE(button, nullptr);
    button->GetComponent<platform::Button>()->Click();
  }
  // One second of game time a frame until the result window is up (or the limit is reached).
  SummonResultWindow* WaitForResult(int limit = 12) {
    // Saving runs on the game clock, so that clock is advanced along with the frames. When a
    // result window is already up, the loop is skipped and just the two closing frames run.
    for (int i = 0; i < limit && Result() == nullptr; ++i) {
      GameSceneManager::AdvanceGameTime(0.5f);
      Frames(1, 0.5f);
    }
    Frames(2);
    return Result();
  }
  static std::vector<bool> TogglesOf(const SummonPage* page) {
    // The order is automatic summon, skip animation, merged list; the expected vectors in the
    // tests rely on it.
    return {page->autoSummonToggle->isOn(), page->skipAnimationToggle->isOn(), page->mergeListToggle->isOn()};
  }
  static std::vector<std::string> ButtonLabels(ItemType type) {
    std::vector<std::string> labels;
    // Hidden buttons are left out, so the length of the list is the number of counts on offer. A
    // missing group gives an empty list.
    if (UISummonGroup* group = Group(type))
      for (UISummonButton* button : group->summonButtons)
        if (button->node()->activeSelf()) labels.push_back(button->summonLabel->text());
    return labels;
  }

  std::filesystem::path prefsDir;
  std::unique_ptr<platform::PreferenceStore> previousPrefs;
  core::OrderedDictionary<ItemType, std::vector<int32_t>> savedCounts{4};
};

TEST_F(SummonWindowTest, TheSummonToggleOpensTheEquipmentPageAndTheTabsSwitchPages) {
  SummonWindow* window = Open();
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->pages.size(), 2u);
  EXPECT_EQ(window->CurrentPageType(), PageType::Equipment);
  EXPECT_TRUE(window->ToggleList()[0]->isOn());
  EXPECT_TRUE(Page(PageType::Equipment)->node()->activeSelf());
  EXPECT_FALSE(Page(PageType::StatStone)->node()->activeSelf());
  // Stone is included although its page is hidden at this point. ButtonLabels() looks at each
  // button's own active flag and not at its parents.
  for (ItemType type : {ItemType::Weapon, ItemType::SubWeapon, ItemType::Armor, ItemType::Accessory, ItemType::Stone})
    EXPECT_EQ(ButtonLabels(type), (std::vector<std::string>{"Summon x10", "Summon x30", "Summon x100"}));
  EXPECT_EQ(Group(ItemType::SubWeapon)->titleLabel->text(), "Sub-weapon Summon");
  EXPECT_EQ(Group(ItemType::Stone)->TicketType(), GoodsType::TicketStone);
  // The scroll view fills the page below its top offset once it has started: its bottom is the page's.
  Frames(2);
  const auto* page = Page(PageType::Equipment)->node()->GetComponent<platform::RectTransform>();
  const auto* scroll = Page(PageType::Equipment)->node()->Find("Scroll View")->GetComponent<platform::RectTransform>();
  // A collapsed scroll view could still have its bottom edge in the right place, so the height is
  // checked as well.
  EXPECT_GT(scroll->rect().height, 0.0f);
  EXPECT_EQ(scroll->rectInParent().yMin(), page->rect().yMin());

  window->ToggleList()[1]->Click();
  EXPECT_EQ(window->CurrentPageType(), PageType::StatStone);
  EXPECT_FALSE(Page(PageType::Equipment)->node()->activeSelf());
  EXPECT_TRUE(Page(PageType::StatStone)->node()->activeSelf());
  // Reopened, the window shows the page last shown.
  CloseByMenu();
  EXPECT_EQ(Window(), nullptr);
  // The same object must come back: closing keeps the window, and with it the page it was showing.
  ASSERT_EQ(Open(), window);
  EXPECT_EQ(window->CurrentPageType(), PageType::StatStone);
  EXPECT_TRUE(Page(PageType::StatStone)->node()->activeSelf());
}

TEST_F(SummonWindowTest, TheSummonShortcutOpensTheWindowThroughTheBottomMenu) {
  // The call itself doesn't have to open the window at once, so the loop gives it up to 30 frames.
  // The menu toggle must end up on as well, or a later tap on it would open instead of close.
  UIShortcut::Shortcut(UIShortcut::ShortcutType::Summon);
  for (int i = 0; i < 30 && Window() == nullptr; ++i) Frames(1);
  SummonWindow* window = Window();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(MenuToggle()->isOn());
  EXPECT_EQ(window->CurrentPageType(), PageType::Equipment);
}

TEST_F(SummonWindowTest, EachPageKeepsItsOwnTogglesAcrossARestart) {
  ASSERT_NE(Open(), nullptr);
  SummonPage* equipment = Page(PageType::Equipment);
  SummonPage* stone = Page(PageType::StatStone);
  // Nothing saved yet: all off.
  EXPECT_EQ(TogglesOf(equipment), (std::vector<bool>{false, false, false}));
  equipment->autoSummonToggle->Click();
  equipment->mergeListToggle->Click();
  // Two toggles of the equipment page are on by now. The stone page must still show all three off,
  // so the pages can't be sharing one saved entry.
  Window()->ToggleList()[1]->Click();
  EXPECT_EQ(TogglesOf(stone), (std::vector<bool>{false, false, false}));
  stone->skipAnimationToggle->Click();
  CloseByMenu();

  // The game writes its preferences when it ends; the next run reads them from the file.
  ASSERT_TRUE(platform::Preferences::Save());
  // A new store over the same folder has nothing in memory from the old one, so what it returns
  // was read back from disk.
  platform::Preferences::SetCurrent(std::make_unique<platform::FilePreferenceStore>(prefsDir));
  EXPECT_EQ(platform::Preferences::GetString("ZELRA_UI_SUMMON_WIN"),
            R"({"autoSummon":true,"mergeList":true,"skipAnimation":false})");
  ASSERT_NE(Open(), nullptr);
  // The window reopens on the stone page it was closed on, so that page is compared before
  // switching back to the first tab.
  EXPECT_EQ(TogglesOf(stone), (std::vector<bool>{false, true, false}));
  EXPECT_TRUE(stone->SkipAnimation());
  Window()->ToggleList()[0]->Click();
  EXPECT_EQ(TogglesOf(equipment), (std::vector<bool>{true, false, true}));
  EXPECT_TRUE(equipment->AutoSummon());
  EXPECT_TRUE(equipment->MergeList());
  EXPECT_FALSE(equipment->SkipAnimation());
}

TEST_F(SummonWindowTest, TicketsBelowTheSmallestCountSummonWhatIsHeldWithoutAutoSummon) {
  struct Case {
    int64_t tickets;
    int32_t summoned;
    bool autoSummon;
    size_t startToasts;
  };
  // With 3 tickets the x10 button summons 3, leaves none and opens the result without automatic
  // summon or a start toast. With 12 it summons 10, leaves 2, keeps automatic summon on and shows
  // the toast once.
  const std::vector<Case> cases = {{3, 3, false, 0}, {12, 10, true, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tickets);
    Hero().wealth.Set(GoodsType::TicketWeapon, c.tickets);
    ASSERT_NE(Open(), nullptr);
    SummonPage* page = Page(PageType::Equipment);
    // The page keeps its toggle from the first case, so an unconditional click would switch
    // automatic summon off in the second.
    if (!page->AutoSummon()) page->autoSummonToggle->Click();
    UISummonButton* smallest = ButtonOf(ItemType::Weapon, 0);
    ASSERT_NE(smallest, nullptr);
    EXPECT_EQ(smallest->PriceType(), GoodsType::TicketWeapon);
    // The button shows the full price of 10 even while 3 tickets are held. The smaller summon is
    // settled only on the press.
    EXPECT_EQ(smallest->costLabel->countLabel->text(), "10");
    Press(smallest);
    SummonResultWindow* result = WaitForResult();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(SummonManager::Instance()->SummonList().size(), static_cast<size_t>(c.summoned));
    EXPECT_EQ(Hero().wealth.Get(GoodsType::TicketWeapon), c.tickets - c.summoned);
    EXPECT_EQ(result->AutoSummon(), c.autoSummon);
    const std::vector<std::string> toasts = Toasts();
    EXPECT_EQ(static_cast<size_t>(std::count(toasts.begin(), toasts.end(), "Summoning started.")), c.startToasts);
    // The spinner went with the result window's arrival.
    EXPECT_EQ(page->ResultLockId(), 0);
    EXPECT_FALSE(UI::ServerWaitWindow::IsShow());
    // Automatic summon is stopped before closing, so that no repeat starts between this case and
    // the next.
    result->OnClickStopAutoSummon();
    result->Close();
    Frames(3);
    CloseByMenu();
  }
}

TEST_F(SummonWindowTest, AGemButtonBelowTheRestrictionLevelOnlyToastsWhileTicketsWorkAtAnyLevel) {
  Hero().level = 1;
  // The gems are far more than the 500 asked, so the level alone can hold this summon back.
  Hero().wealth.Set(GoodsType::Gem, 100000);
  Hero().wealth.Set(GoodsType::TicketStone, 10);
  ASSERT_NE(Open(), nullptr);
  UISummonButton* gemButton = ButtonOf(ItemType::Weapon, 0);
  ASSERT_NE(gemButton, nullptr);
  EXPECT_EQ(gemButton->PriceType(), GoodsType::Gem);
  EXPECT_EQ(gemButton->costLabel->countLabel->text(), "500");
  Press(gemButton);
  Frames(3);
  EXPECT_EQ(Toasts().back(), "Unlocks at Lv.5");
  // The refusal comes before any payment, and no save was started that could block the ticket
  // summon that follows.
  EXPECT_EQ(Hero().wealth.Get(GoodsType::Gem), 100000);
  EXPECT_FALSE(SummonManager::Instance()->IsSaving());

  Window()->ToggleList()[1]->Click();
  UISummonButton* ticketButton = ButtonOf(ItemType::Stone, 0);
  EXPECT_EQ(ticketButton->PriceType(), GoodsType::TicketStone);
  Press(ticketButton);
  ASSERT_NE(WaitForResult(), nullptr);
  // Ten tickets were held and ten were the price, so the summon went through at level 1.
  EXPECT_EQ(Hero().wealth.Get(GoodsType::TicketStone), 0);
}

TEST_F(SummonWindowTest, ButtonsBeyondATypesOfferedCountsAreHidden) {
  struct Case {
    std::vector<int32_t> offered;
    std::vector<std::string> labels;
  };
  // The rows shrink the offer, empty it and then restore it, so buttons hidden by one row must
  // come back in a later one.
  const std::vector<Case> cases = {{{10}, {"Summon x10"}},
                                   {{10, 30}, {"Summon x10", "Summon x30"}},
                                   {{}, {}},
                                   {{10, 30, 100}, {"Summon x10", "Summon x30", "Summon x100"}}};
  ASSERT_NE(Open(), nullptr);
  for (const Case& c : cases) {
    // This writes into the shared static table, which TearDown restores. The open window takes up
    // the change through the Refresh() below.
    ZELRA::Data::SummonPriceTable::SummonCount.insert_or_assign(ItemType::Armor, c.offered);
    Window()->Refresh();
    EXPECT_EQ(ButtonLabels(ItemType::Armor), c.labels) << c.offered.size();
  }
}

TEST_F(SummonWindowTest, APressWhileTheWindowsOwnSummonCompletesIsIgnored) {
  // The first press takes 10 and leaves 30, which would pay for another x10 or exactly one x30. If
  // the presses that follow do nothing, a lack of tickets is not the reason.
  Hero().wealth.Set(GoodsType::TicketWeapon, 40);
  ASSERT_NE(Open(), nullptr);
  Press(ButtonOf(ItemType::Weapon, 0));
  EXPECT_TRUE(Window()->IsSummoning());
  // A second press before the first result: nothing is paid, nothing refused.
  Press(ButtonOf(ItemType::Weapon, 0));
  Press(ButtonOf(ItemType::Weapon, 1));
  // Payment happens on the press and not when the result arrives, so the count can be checked
  // before any waiting.
  EXPECT_EQ(Hero().wealth.Get(GoodsType::TicketWeapon), 30);
  SummonResultWindow* result = WaitForResult();
  ASSERT_NE(result, nullptr);
  EXPECT_FALSE(Window()->IsSummoning());
  EXPECT_EQ(SummonManager::Instance()->SummonList().size(), 10u);
  // The summon service was never asked while it was still saving.
  for (const std::string& error : log.Texts(platform::LogLevel::Error))
    EXPECT_EQ(error.find("소환 저장이 끝나기 전에"), std::string::npos) << error;
  // Once the result window is up, the next press summons.
  Press(ButtonOf(ItemType::Weapon, 0));
  // Another 10 tickets go at once, although the first result window is still open.
  EXPECT_EQ(Hero().wealth.Get(GoodsType::TicketWeapon), 20);
}

TEST_F(SummonWindowTest, ARefusedSummonShowsItsToastOpensNothingAndLeavesTheButtonsFree) {
  ASSERT_NE(Open(), nullptr);
  UISummonButton* button = ButtonOf(ItemType::Weapon, 0);
  // SetUp left the hero without tickets or gems. With no tickets the button falls back to a gem
  // price, which can't be paid.
  ASSERT_EQ(button->PriceType(), GoodsType::Gem);
  const size_t toastsBefore = Toasts().size();
  Press(button);
  Frames(3);
  ASSERT_GT(Toasts().size(), toastsBefore);
  EXPECT_EQ(Result(), nullptr);
  EXPECT_FALSE(Window()->IsSummoning());
  EXPECT_FALSE(UI::ServerWaitWindow::IsShow());
  // This is exactly the price of one x10 summon. The same button must now work and leave zero,
  // which shows that the refusal left no lock behind.
  Hero().wealth.Set(GoodsType::Gem, 500);
  Press(button);
  ASSERT_NE(WaitForResult(), nullptr);
  EXPECT_EQ(Hero().wealth.Get(GoodsType::Gem), 0);
}

TEST_F(SummonWindowTest, AGroupFollowsOnlyTheGoodsChangesThatConcernIt) {
  ASSERT_NE(Open(), nullptr);
  UISummonGroup* group = Group(ItemType::Weapon);
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->summonExpLabel->text(), "0 / 100");
  EXPECT_FALSE(group->redDot->activeSelf());
  struct Case {
    GoodsType changed;
    int64_t exp;
    std::string label;
    bool dot;
  };
  // The dot lights from 100 experience on: 99 leaves it dark and 100 shows it. In the first row
  // the hero already has 150, but a Gold event must not make the group read it. A Gem event does
  // refresh the group.
  const std::vector<Case> cases = {
      {GoodsType::Gold, 150, "0 / 100", false},  // another goods: the group keeps what it shows
      {GoodsType::SummonExpWeapon, 99, "99 / 100", false},
      {GoodsType::SummonExpWeapon, 1200, "1,200 / 100", true},
      {GoodsType::Gem, 100, "100 / 100", true},
  };
  for (const Case& c : cases) {
    Hero().wealth.Set(GoodsType::SummonExpWeapon, c.exp);
    // The amounts sent are placeholders. The label is expected to show the hero's own experience,
    // so the group has to read it from the hero and use the event just to learn which goods
    // changed.
    UI::UIManager::SendWealthChangeEvent(c.changed, 1, 1);
    Frames(1);
    EXPECT_EQ(group->summonExpLabel->text(), c.label) << c.exp;
    EXPECT_EQ(group->redDot->activeSelf(), c.dot) << c.exp;
  }
}

}  // namespace
