// The older shop window over the sample content, opened by class as nothing else opens it: its tabs
// in category priority (disabled categories and categories beyond its tabs take none), a shown tab
// not rebuilt while a refresh is, the names of products the hero cannot buy at half alpha, the
// mileage headers, the grid's height from its card count, the limit lines, the buy button's log,
// and the current shop window beside it under its own name.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/scenes/game_scene_manager.h"
#include "battle/world/battle_scene_fixture.h"
#include "data/table_manager.h"
#include "model/items/legacy/shop_category_info.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "platform/scene_node.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/toggle.h"
#include "resources/resource_manager.h"
#include "ui/framework/ui_manager.h"
#include "ui/hud/ui_wealth.h"
#include "ui/windows/shop/legacy/shop_window.h"
#include "ui/windows/shop/legacy/ui_shop_list_item.h"
#include "ui/windows/shop/legacy/ui_shop_section.h"
#include "ui/windows/shop/legacy/ui_shop_section_layout_group.h"
#include "ui/windows/shop/shop_window.h"
#include "ui/windows/shop/ui_shop_category_toggle.h"

namespace {

using namespace battle_scene_test;
using LegacyShop = UI::Battle::Legacy::ShopWindow;
using UI::Battle::Legacy::UIShopListItem;
using platform::LogLevel;

constexpr int kTown = 1;

class LegacyShopWindowTest : public BattleSceneTest {
 protected:
  // The base fixture goes first because the hero and the map loader used here come from it. The
  // level and the texts are set before the town loads, ahead of the window that reads them. A
  // fatal failure here makes gtest skip the test body, though TearDown still runs.
  void SetUp() override {
    BattleSceneTest::SetUp();
    UseSampleEnglishTexts();
    hero().level = 10;
    ASSERT_NE(LoadMap(MapType::Town, kTown), nullptr);
    Frames(3);
  }
  // Takes out the rows that AddCategory recorded, before the base fixture goes down. The table is
  // reached through a singleton, so a row left behind could take a tab in a later test. The check
  // on the table covers a run in which it is not available.
  void TearDown() override {
    if (auto* categories = TableManager::Instance()->GetTable<Game::Shop::Legacy::ShopCategoryTable>())
      for (int32_t key : addedCategories) categories->Remove(key);
    BattleSceneTest::TearDown();
  }

  template <class T>
  T* OpenByClass() {
    // The callback fills this pointer when the widget arrives, so the loop steps frames until it
    // is set, for at most 120. Two more frames then let the opened window settle. On a timeout the
    // result is null, which is why the tests assert it before use.
    T* opened = nullptr;
    UI::UIManager::Instance()->CreateWidgetAsync<T>([&](T* window) { opened = window; }, nullptr);
    for (int i = 0; i < 120 && opened == nullptr; ++i) Frames(1);
    Frames(2);
    return opened;
  }
  // Call this before opening the window, since the tabs are taken while it opens. The rows are
  // enabled and share one name, so priority alone decides their place. A key already in the table
  // fails the assertion before it is recorded, so TearDown never removes a row that this helper
  // did not add.
  void AddCategory(int32_t key, const std::string& id, int32_t priority) {
    auto row = std::make_shared<Game::Shop::Legacy::ShopCategoryInfo>();
    row->id = id;
    row->name = "shop_tab_goods";
    row->enable = true;
    row->priority = priority;
    ASSERT_TRUE(TableManager::Instance()->GetTable<Game::Shop::Legacy::ShopCategoryTable>()->TryAdd(key, row));
    addedCategories.push_back(key);
  }
  // Walks the toggles in their list order and skips inactive ones, so comparing the result with a
  // vector checks both which tabs show and in what order.
  static std::vector<std::string> ShownTabs(const LegacyShop& window) {
    std::vector<std::string> shown;
    for (const UIShopCategoryToggle* tab : window._list_ui_toggle)
      if (tab->node()->activeSelf()) shown.push_back(tab->category());
    return shown;
  }
  // The cards of a section, in order.
  static std::vector<UIShopListItem*> Cards(const LegacyShop& window, const std::string& section) {
    // An unknown section gives an empty list, not a failure. Children without a card component and
    // inactive cards are skipped, so the size counts what is on show.
    std::vector<UIShopListItem*> cards;
    const auto* layout = window.LayoutOf(section);
    if (layout == nullptr) return cards;
    for (size_t i = 0; i < layout->node()->childCount(); ++i)
      if (auto* card = layout->node()->GetChild(i)->GetComponent<UIShopListItem>())
        if (card->node()->activeSelf()) cards.push_back(card);
    return cards;
  }
  // Finds a card by its product id among the shown cards of one section. Null means that the
  // section or the product is not on show.
  static UIShopListItem* Card(const LegacyShop& window, const std::string& section, const std::string& id) {
    for (UIShopListItem* card : Cards(window, section))
      if (card->Data().id == id) return card;
    return nullptr;
  }
  static std::string LabelAt(const platform::Component* part, const char* path) {
    const platform::SceneNode* node = part->node()->Find(path);
    const auto* label = node != nullptr ? node->GetComponent<platform::Label>() : nullptr;
    return label != nullptr ? label->text() : "<none>";
  }
  // Presses the tab through its toggle, as a player would, then gives the switch two frames. A
  // category that no tab carries presses nothing, so the checks after the call have to confirm the
  // new category.
  void Tap(LegacyShop& window, const std::string& category) {
    for (UIShopCategoryToggle* tab : window._list_ui_toggle) {
      if (tab->category() != category) continue;
      ASSERT_TRUE(tab->toggle->Click());
    }
    Frames(2);
  }

  std::vector<int32_t> addedCategories;
};

TEST_F(LegacyShopWindowTest, TabsFollowThePriorityAndTheFirstOpensWhileDisabledCategoriesTakeNone) {
  LegacyShop* window = OpenByClass<LegacyShop>();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(ShownTabs(*window), (std::vector<std::string>{"goods", "package", "mileage"}));
  // Three enabled categories take the toggles at indexes 0 to 2, which leaves the fourth, at index
  // 3, without a category.
  EXPECT_FALSE(window->_list_ui_toggle[3]->node()->activeSelf()) << "the pet category is disabled";
  EXPECT_EQ(window->ScrollRectOf("pet"), nullptr);
  ASSERT_NE(window->ScrollRectOf("mileage"), nullptr);
  EXPECT_EQ(window->ScrollRectOf("mileage")->name(), "mileage");
  EXPECT_EQ(window->CurrentCategory(), "goods");
  EXPECT_TRUE(window->CurrentScrollRect() != nullptr && window->CurrentScrollRect()->activeSelf());
  EXPECT_EQ(window->CurrentScrollRect(), window->ScrollRectOf("goods"));
  // The goods rows sit in their sections, each header before its layout.
  ASSERT_EQ(window->Sections().size(), 2u);
  EXPECT_EQ(LabelAt(window->Sections()[0], "Title"), "Potions");
  // Header and layout are siblings under one content node: child 0 is the first section's header
  // and child 1 must be the potion layout.
  const platform::SceneNode* content = window->Sections()[0]->node()->parent();
  EXPECT_EQ(content->GetChild(1), window->LayoutOf("potion")->node());
  EXPECT_EQ(Cards(*window, "potion").size(), 1u);
  EXPECT_EQ(Cards(*window, "gem").size(), 1u);
}

TEST_F(LegacyShopWindowTest, MoreEnabledCategoriesThanTabsLeaveTheRestOutWithAnError) {
  // Together with goods, package and mileage these make five enabled categories for four tabs.
  // Priority 0 puts extra_b in front of goods, while 5 puts extra_a behind mileage, where it is
  // the one left over.
  AddCategory(9001, "extra_a", 5);
  AddCategory(9002, "extra_b", 0);
  LegacyShop* window = OpenByClass<LegacyShop>();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(ShownTabs(*window), (std::vector<std::string>{"extra_b", "goods", "package", "mileage"}));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Legacy.ShopWindow: no tab left for the category extra_a"));
  EXPECT_EQ(window->ScrollRectOf("extra_a"), nullptr);
}

TEST_F(LegacyShopWindowTest, TheShownTabIsNotRebuiltARefreshIsAndReopeningShowsTheLastCategory) {
  LegacyShop* window = OpenByClass<LegacyShop>();
  ASSERT_NE(window, nullptr);
  // Opening the window already builds content, so the later checks compare with this count and not
  // with a fixed number.
  const int built = window->BuildCount();
  window->OnToggleCategory("goods");
  EXPECT_EQ(window->BuildCount(), built) << "the shown category is not built again";
  window->Refresh();
  EXPECT_EQ(window->BuildCount(), built + 1);
  EXPECT_EQ(window->CurrentCategory(), "goods");

  Tap(*window, "package");
  EXPECT_EQ(window->CurrentCategory(), "package");
  EXPECT_FALSE(window->ScrollRectOf("goods")->activeSelf());
  EXPECT_TRUE(window->ScrollRectOf("package")->activeSelf());
  window->OnClickClose();
  Frames(2);
  EXPECT_TRUE(window->Sections().empty()) << "closing returns the content to the pools";
  // The closed window is kept and handed out again, so its last category survives in the same
  // object. This is also why the pointer can still be read after the close.
  LegacyShop* again = OpenByClass<LegacyShop>();
  ASSERT_EQ(again, window) << "the bottom window is reused";
  EXPECT_EQ(again->CurrentCategory(), "package");
}

TEST_F(LegacyShopWindowTest, ProductsTheHeroCannotBuyHaveHalfAlphaNamesAndMileageHeadersShowTheMileage) {
  hero().wealth.Set(GoodsType::Mileage, 1234);
  // Pairs each product id with whether the hero can buy it. Between the two cases only m_no_ads
  // changes: once the user is ad-free, that product can no longer be bought.
  struct Case {
    bool adFree;
    std::vector<std::pair<std::string, bool>> buyable;
  };
  const Case cases[] = {
      {false, {{"m_gold", true}, {"m_veteran", false}, {"m_rookie", false}, {"m_no_ads", true}}},
      {true, {{"m_gold", true}, {"m_veteran", false}, {"m_rookie", false}, {"m_no_ads", false}}},
  };
  LegacyShop* window = OpenByClass<LegacyShop>();
  ASSERT_NE(window, nullptr);
  for (const Case& c : cases) {
    // The flag must change before the refresh, because the cards get their name colours when they
    // are built. The refresh also names the category: the first pass moves from goods to mileage,
    // and the second rebuilds mileage while it is already shown.
    GameSceneManager::Instance()->userData->info.AdFree = c.adFree;
    window->Refresh(std::any(std::string(LegacyShop::MILEAGE_CATEGORY_NAME)));
    Frames(1);
    ASSERT_EQ(window->CurrentCategory(), "mileage");
    for (const auto& [id, buyable] : c.buyable) {
      EXPECT_EQ(window->Buyable(id), buyable) << id << " ad-free " << c.adFree;
      UIShopListItem* card = Card(*window, "mileage_goods", id);
      ASSERT_NE(card, nullptr) << id;
      EXPECT_FLOAT_EQ(card->nameLabel->color().a, buyable ? 1.0f : 0.5f) << id << " ad-free " << c.adFree;
    }
  }
  ASSERT_EQ(window->Sections().size(), 1u);
  EXPECT_EQ(LabelAt(window->Sections()[0], "Title"), "Mileage goods");
  EXPECT_TRUE(window->Sections()[0]->_ui_mileage->node()->activeSelf());
  EXPECT_EQ(LabelAt(window->Sections()[0], "Mileage/Count"), "1,234");

  // Another category's headers show no mileage.
  Tap(*window, "goods");
  for (const auto* header : window->Sections()) EXPECT_FALSE(header->_ui_mileage->node()->activeSelf());
}

TEST_F(LegacyShopWindowTest, SevenCardsInThreeColumnsTakeThreeRowsAndLimitsShowNothingBought) {
  LegacyShop* window = OpenByClass<LegacyShop>();
  ASSERT_NE(window, nullptr);
  Tap(*window, "mileage");
  ASSERT_EQ(Cards(*window, "mileage_goods").size(), 7u);
  // Seven cards in three columns need three rows, as 7 / 3 rounds up to 3. Each row counts 240 +
  // 10, the last one included, so the height is 3 * 250 = 750 and not 740.
  const auto* grid = window->LayoutOf("mileage_goods");
  // Cards 240 high with 10 between rows.
  EXPECT_FLOAT_EQ(grid->GetComponent<platform::RectTransform>()->sizeDelta().y, 750.0f);

  // A limited small card and a limited big card both count nothing bought.
  EXPECT_EQ(LabelAt(Card(*window, "mileage_goods", "m_potion"), "BuyLimit"), "(Daily {0}/{1} 0/3)");
  EXPECT_EQ(LabelAt(Card(*window, "mileage_goods", "m_gold"), "BuyLimit"), "");
  EXPECT_EQ(LabelAt(Card(*window, "mileage_goods", "m_veteran"), "BtnBuy/Cost/Count"), "500") << "the price, with separators";
  Tap(*window, "package");
  // The tab switch replaced the sections, so cards are looked up again and pointers from the
  // mileage tab are not reused.
  UIShopListItem* weekly = Card(*window, "weekly", "weekly_pack");
  ASSERT_NE(weekly, nullptr);
  EXPECT_EQ(LabelAt(weekly, "BtnBuy/BuyLimit"), "Buy(Weekly {0}/{1} 0/2)");
  EXPECT_EQ(LabelAt(weekly, "Sale/Label"), "");
  UIShopListItem* pass = Card(*window, "pass", "monthly_pass");
  ASSERT_NE(pass, nullptr);
  EXPECT_EQ(LabelAt(pass, "Sale/Label"), "50% off");
  EXPECT_EQ(LabelAt(pass, "DailyPaid"), "Paid daily(30 days)");
  // The big layout is a list: (spacing + card height) for each card.
  EXPECT_FLOAT_EQ(window->LayoutOf("weekly")->GetComponent<platform::RectTransform>()->sizeDelta().y, 230.0f);
}

TEST_F(LegacyShopWindowTest, BuyingOnlyLogsAndTheCurrentShopWindowStandsApart) {
  LegacyShop* window = OpenByClass<LegacyShop>();
  ASSERT_NE(window, nullptr);
  // Read before the press, so that the check after it shows the press took no gold.
  const int64_t gold = hero().wealth.Get(GoodsType::Gold);
  UIShopListItem* potion = Card(*window, "potion", "potion_s");
  ASSERT_NE(potion, nullptr);
  ASSERT_TRUE(potion->node()->Find("BtnBuy")->GetComponent<platform::Button>()->Click());
  EXPECT_TRUE(log.Contains(LogLevel::Info, "OnClickBuy(shop_potion_s)"));
  EXPECT_EQ(hero().wealth.Get(GoodsType::Gold), gold);
  const int built = window->BuildCount();
  // The press only writes a log line, so the completion is called directly. It must log the
  // product with its result and rebuild the shown category once.
  window->OnBuyComplete(potion->Data(), true);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "OnBuyComplete(shop_potion_s, True)"));
  EXPECT_EQ(window->BuildCount(), built + 1) << "the window is refreshed";

  // Two classes, two templates: the current one keeps "ShopWindow".
  ResourceManager* resources = ResourceManager::Instance();
  EXPECT_EQ(resources->GetPrefabAddress("ShopWindow"), "prefab/window/shop_window");
  EXPECT_EQ(resources->GetPrefabAddress(LegacyShop::ClassName), "prefab/window/legacy/shop_window");
  ShopWindow* current = OpenByClass<ShopWindow>();
  ASSERT_NE(current, nullptr);
  // The two windows share a short class name in different namespaces. Checking the node for the
  // legacy component, and then asking the manager by type, shows that opening one does not yield
  // the other.
  EXPECT_EQ(current->node()->GetComponent<LegacyShop>(), nullptr);
  EXPECT_EQ(UI::UIManager::Instance()->GetActiveWidget<ShopWindow>(), current);
}

}  // namespace
