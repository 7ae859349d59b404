// The shop window over the sample content: the bottom menu's Shop toggle and the Shop shortcut
// open it, its pages group the shop table's rows by group and section, and the Mileage page counts
// the hero's Mileage.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/game_event_new_mark.h"
#include "core/ui_event_channel.h"
#include "data/shop_data.h"
#include "data/table_manager.h"
#include "model/player/hero_data.h"
#include "net/network_manager.h"
#include "platform/scene_node.h"
#include "platform/ui/label.h"
#include "platform/ui/toggle.h"
#include "ui/framework/ui_wealth_cost.h"
#include "ui/hud/ui_shortcut.h"
#include "ui/windows/shop/shop_window.h"
#include "ui/windows/shop/shop_window_fixture.h"
#include "ui/windows/shop/ui_shop_category_toggle.h"
#include "ui/windows/shop/ui_shop_group.h"
#include "ui/windows/shop/ui_shop_item.h"
#include "ui/windows/shop/ui_shop_page.h"
#include "ui/windows/shop/ui_shop_section.h"

namespace {

using platform::LogLevel;
// Section name to the ids of the rows it lists, in order.
using Sections = std::vector<std::pair<std::string, std::vector<int32_t>>>;

class ShopWindowTest : public shop_window_test::ShopWindowFixture {
 protected:
  void TearDown() override {
    if (TableManager::HasInstance())
      if (auto* table = TableManager::Instance()->GetTable<ShopDataTable>())
        for (int32_t id : addedRows) table->Remove(id);
    ShopWindowFixture::TearDown();
  }

  // The Normal page's box event (9001) running or over; the stopped event (9002) is over.
  static void SetEvent9001(bool running) {
    NetworkManager* net = NetworkManager::Instance();
    if (NetworkManager::ServerTime() == 0) net->UpdateServerTime(1798700000);
    const int64_t now = NetworkManager::ServerTime();
    const std::vector<int64_t> over = {now - 2000, now - 1000, now - 1000};
    const std::vector<int64_t> runs = {now - 1000, now + 100000, now + 100000};
    net->UpdateSeverEventInfo({{"9001", running ? runs : over}, {"9002", over}});
  }

  // Shows a shop tab as a tap does and lets the page build.
  void ChooseTab(ShopWindow* window, int index) {
    window->listToggle[static_cast<size_t>(index)]->SetIsOn(true);
    Frames(6);
  }

  static Sections ShownSections(const UIShopPage* page) {
    Sections shown;
    const UIShopGroup* group = page != nullptr ? page->ShownGroup() : nullptr;
    if (group == nullptr) return shown;
    for (const UIShopSection* section : group->ShownSections()) {
      std::vector<int32_t> ids;
      for (const ShopData* row : section->ShownRows()) ids.push_back(row->id);
      EXPECT_EQ(section->ShownItems().size(), ids.size());
      shown.emplace_back(section->txtSectionName != nullptr ? section->txtSectionName->text() : "<none>", ids);
    }
    return shown;
  }
  static std::vector<bool> Badges(const std::vector<platform::SceneNode*>& badges, size_t count) {
    std::vector<bool> lit;
    for (size_t i = 0; i < count && i < badges.size(); ++i) lit.push_back(badges[i] != nullptr && badges[i]->activeSelf());
    return lit;
  }

  // Adds a Normal row in a group of its own, removed again at the end of the case.
  void AddNormalRow(int32_t id, const std::string& group, int32_t sort = 1, bool open = true) {
    auto* table = TableManager::Instance()->GetTable<ShopDataTable>();
    ASSERT_NE(table, nullptr);
    auto row = std::make_shared<ShopData>();
    row->id = id;
    row->name = "shop_gold_pack";
    row->shopType = ShopType::Normal;
    row->groupName = group;
    row->sectionName = group;
    row->sort = sort;
    row->packageType = ShopPackageType::Normal;
    row->open = open;
    row->priceType = GoodsType::Gold;
    row->priceValue = 10;
    row->dropId = 5001;
    ASSERT_TRUE(table->TryAdd(id, row));
    addedRows.push_back(id);
  }

  std::vector<int32_t> addedRows;
};

TEST_F(ShopWindowTest, PagesGroupTheRowsOfTheirShopType) {
  struct Case {
    const char* name;
    bool eventRunning;
    int tab;
    std::vector<std::string> groups;
    bool groupTabs;
    // The all-groups tab's red dot first, then one per group.
    std::vector<bool> groupBadges;
    Sections sections;
  };
  const std::vector<Case> cases = {
      {"all groups merged by section, the running event's group kept", true, 0,
       {"shop_package_type_1", "gold", "box", "event_box", "ticket"}, true, {true, true, false, false, false},
       {{"Daily", {1, 2, 42}}, {"Packs", {3}}, {"Weekly", {4}}, {"Event packages", {5}}, {"Gold", {41}},
        {"Mail packages", {43}}, {"Pets", {44}}}},
      {"a stopped event's group gone from the tabs and the all-groups view", false, 0,
       {"shop_package_type_1", "gold", "box", "ticket"}, true, {true, true, false, false},
       {{"Daily", {1, 2, 42}}, {"Packs", {3}}, {"Weekly", {4}}, {"Gold", {41}}, {"Mail packages", {43}}, {"Pets", {44}}}},
      {"one group shows no tabs", true, 1, {"gem"}, false, {false}, {{"Cash", {11, 12}}, {"First purchase", {13}}}},
      {"the Event page's one group", true, 2, {"ticket"}, false, {false}, {{"Tickets", {21}}, {"Free", {25}}}},
      {"the Mileage page", true, 3, {"mileage"}, false, {false}, {{"Mileage", {31}}}},
  };
  ShopWindow* window = Open();
  ASSERT_NE(window, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetEvent9001(c.eventRunning);
    // Choosing the shown tab again rebuilds it.
    ChooseTab(window, c.tab);
    window->Refresh(c.tab);
    Frames(6);
    EXPECT_EQ(window->ActiveShopIndex(), c.tab);
    UIShopPage* page = window->ActivePage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->GetShopType(), static_cast<ShopType>(c.tab + 1));
    EXPECT_EQ(page->ListGroup(), c.groups);
    EXPECT_EQ(page->objToggleGroup->activeSelf(), c.groupTabs);
    EXPECT_EQ(Badges(page->listToggleNotiBadge, c.groupBadges.size()), c.groupBadges);
    EXPECT_EQ(ShownSections(page), c.sections);
    // No other page shows.
    for (UIShopPage* other : window->listShopPage) {
      if (other != page) {
        EXPECT_FALSE(other->node()->activeSelf());
      }
    }
  }
  // The free gold and the free gem mark the Normal and Event tabs.
  EXPECT_EQ(Badges(window->listToggleNotiBadge, 4), (std::vector<bool>{true, false, true, false}));
  // Rebuilding the shown page leaves the tab badges; showing another page recomputes them.
  window->listToggleNotiBadge[0]->SetActive(false);
  window->Refresh(3);
  Frames(6);
  EXPECT_FALSE(window->listToggleNotiBadge[0]->activeSelf());
  window->Refresh(0);
  Frames(6);
  EXPECT_TRUE(window->listToggleNotiBadge[0]->activeSelf());
}

TEST_F(ShopWindowTest, AGroupTabShowsThatGroupAndTheAllTabMergesThemAgain) {
  SetEvent9001(true);
  ShopWindow* window = Open();
  ASSERT_NE(window, nullptr);
  UIShopPage* page = window->ActivePage();
  ASSERT_NE(page, nullptr);
  page->listToggle[2]->SetIsOn(true);
  Frames(4);
  EXPECT_EQ(page->CurrentGroupIndex(), 2);
  EXPECT_EQ(ShownSections(page), (Sections{{"Weekly", {4}}, {"Mail packages", {43}}, {"Pets", {44}}}));
  page->listToggle[3]->SetIsOn(true);
  Frames(4);
  EXPECT_EQ(ShownSections(page), (Sections{{"Event packages", {5}}}));
  page->listToggle[0]->SetIsOn(true);
  Frames(4);
  EXPECT_EQ(ShownSections(page).size(), 7u);
}

TEST_F(ShopWindowTest, ARebuildKeepsTheShownGroupUpAndRereadsALimitBoughtBetweenItsFrames) {
  SetEvent9001(true);
  ShopWindow* window = Open();
  ASSERT_NE(window, nullptr);
  const UIShopGroup* shown = window->ActivePage()->ShownGroup();
  ASSERT_NE(shown, nullptr);
  // The cell of the AD gold row (2, three a day) in the shown group.
  const UIShopItem* cell = nullptr;
  for (const UIShopSection* section : shown->ShownSections())
    for (const UIShopItem* item : section->ShownItems())
      if (item->Row() != nullptr && item->Row()->id == 2) cell = item;
  ASSERT_NE(cell, nullptr);
  ASSERT_NE(cell->txtRestrictionCount, nullptr);
  HeroData& hero = *user->CurrentHero();
  hero.purchaseInfo.Reset();
  window->Refresh(0);
  Frames(1);
  EXPECT_EQ(cell->txtRestrictionCount->text(), "0/3") << "the build frame draws the cells";
  // Bought after the build drew the cell: the refresh frame still redraws it.
  hero.purchaseInfo.OnPurchase(ShopType::Normal, 2, 1);
  for (int frame = 0; frame < 3; ++frame) {
    Frames(1);
    EXPECT_TRUE(shown->node()->activeSelf()) << "frame " << frame;
  }
  EXPECT_EQ(window->ActivePage()->ShownGroup(), shown);
  EXPECT_EQ(cell->txtRestrictionCount->text(), "1/3");
}

TEST_F(ShopWindowTest, TheMileageCounterFollowsMileageChangesOnly) {
  ShopWindow* window = Open();
  ASSERT_NE(window, nullptr);
  HeroData& hero = *user->CurrentHero();
  hero.wealth.Add(GoodsType::Mileage, 1234 - hero.wealth.Get(GoodsType::Mileage));
  ChooseTab(window, 3);
  const UIShopGroup* group = window->ActivePage()->ShownGroup();
  ASSERT_NE(group, nullptr);
  const std::vector<UIShopSection*> sections = group->ShownSections();
  ASSERT_FALSE(sections.empty());
  UIWealthCost* counter = sections[0]->uiWealthCost;
  ASSERT_NE(counter, nullptr);
  EXPECT_TRUE(counter->node()->activeSelf());
  EXPECT_EQ(sections[0]->ShowUserGoodsType(), GoodsType::Mileage);
  EXPECT_EQ(counter->countLabel->text(), "1,234");

  const int64_t now = hero.wealth.Add(GoodsType::Mileage, 1000);
  UIEventChannel::SendWealthChangeEvent(GoodsType::Mileage, 1000, now);
  Frames(1);
  EXPECT_EQ(counter->countLabel->text(), "2,234");
  // Another goods' change leaves the counter as it was.
  hero.wealth.Add(GoodsType::Mileage, 5);
  const int64_t gold = hero.wealth.Add(GoodsType::Gold, 10);
  UIEventChannel::SendWealthChangeEvent(GoodsType::Gold, 10, gold);
  Frames(1);
  EXPECT_EQ(counter->countLabel->text(), "2,234");

  // No section of the other pages counts anything.
  ChooseTab(window, 0);
  for (const UIShopSection* section : window->ActivePage()->ShownGroup()->ShownSections()) {
    EXPECT_EQ(section->ShowUserGoodsType(), GoodsType::None);
    EXPECT_FALSE(section->uiWealthCost->node()->activeSelf());
  }
}

TEST_F(ShopWindowTest, TheGemShortcutOpensTheFirstTabThenSwitchesATenthOfASecondLater) {
  SetEvent9001(true);
  UIShortcut::Shortcut(UIShortcut::ShortcutType::Shop, "Gem");
  for (int i = 0; i < 30 && Window() == nullptr; ++i) Frames(1, 0.01f);
  ShopWindow* window = Window();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->GoShopTypeValue(), ShopType::Gem);
  EXPECT_EQ(window->ActiveShopIndex(), 0);
  Frames(6, 0.01f);
  EXPECT_EQ(window->ActiveShopIndex(), 0) << "switched before 0.1 s";
  Frames(6, 0.01f);
  EXPECT_EQ(window->ActiveShopIndex(), 1);
  EXPECT_TRUE(window->listToggle[1]->isOn());
  Frames(6);
  EXPECT_EQ(window->ActivePage()->GetShopType(), ShopType::Gem);

  // Closing sets the bottom menu's shop badge from the table (the free gold is there to take);
  // opening again starts on the tab that is on.
  GameEventNewMark* marks = UI::UIManager::Instance()->newMarkEvent;
  ASSERT_NE(marks, nullptr);
  UI::UIManager::SendEventNewMark(NewMarkType::BottomShop, false);
  window->OnClickClose();
  Frames(3);
  ASSERT_EQ(Window(), nullptr);
  EXPECT_TRUE(marks->IsNew(NewMarkType::BottomShop));
  ASSERT_EQ(Open(), window) << "the window is parked and reused";
  EXPECT_EQ(window->ActiveShopIndex(), 1);
  // A shop type without a tab changes nothing.
  window->Refresh(std::any(ShopType::EventShop));
  Frames(12, 0.02f);
  EXPECT_EQ(window->ActiveShopIndex(), 1);
}

TEST_F(ShopWindowTest, MoreGroupsThanTabsMakeTabsOfThoseThatFitAndTheAllViewKeepsEveryGroup) {
  SetEvent9001(true);
  AddNormalRow(9501, "extra_a");
  AddNormalRow(9502, "extra_b");
  // Listed by sort key, not table order, the closed one left out.
  AddNormalRow(9503, "extra_a", 0);
  AddNormalRow(9504, "extra_a", -1, false);
  ShopWindow* window = Open();
  ASSERT_NE(window, nullptr);
  UIShopPage* page = window->ActivePage();
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(page->listToggle.size(), 5u);
  EXPECT_EQ(page->ListGroup(), (std::vector<std::string>{"shop_package_type_1", "gold", "box", "event_box", "ticket"}));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "shop page Normal has 7 tabs for 5 group toggles; the last ones are left out"));
  for (platform::Toggle* toggle : page->listToggle) EXPECT_TRUE(toggle->node()->activeSelf());
  const Sections all = ShownSections(page);
  ASSERT_EQ(all.size(), 9u);
  EXPECT_EQ(all[7], (std::pair<std::string, std::vector<int32_t>>{"extra_a", {9503, 9501}}));
  EXPECT_EQ(all[8], (std::pair<std::string, std::vector<int32_t>>{"extra_b", {9502}}));
}

TEST_F(ShopWindowTest, ACategoryTabTitlesItselfAndCallsBackWhenItTurnsOn) {
  ShopWindow* window = Open();
  ASSERT_NE(window, nullptr);
  // The tab as a template lays it out: its toggle on its node, the title below.
  platform::SceneNode* made = window->node()->CreateChild("CategoryTab");
  made->CreateChild("Label")->AddComponent<platform::Label>();
  made->AddComponent<platform::Toggle>();
  auto* tab = made->AddComponent<UIShopCategoryToggle>();
  ASSERT_NE(tab->toggle, nullptr);
  ASSERT_NE(tab->titleLabel, nullptr);
  std::vector<UIShopCategoryToggle*> called;
  tab->set_toogle("pet", "shop_package_type_1", [&called](UIShopCategoryToggle* on) { called.push_back(on); });
  EXPECT_EQ(tab->category(), "pet");
  EXPECT_EQ(tab->titleLabel->text(), "All");
  tab->SetIsOn(true);
  EXPECT_TRUE(tab->isOn());
  tab->SetIsOn(false);
  EXPECT_FALSE(tab->isOn());
  EXPECT_EQ(called, (std::vector<UIShopCategoryToggle*>{tab})) << "only turning on calls back";
  // Shown again, the title is read again from its key.
  tab->titleLabel->SetText("");
  made->SetActive(false);
  made->SetActive(true);
  EXPECT_EQ(tab->titleLabel->text(), "All");
}

}  // namespace
