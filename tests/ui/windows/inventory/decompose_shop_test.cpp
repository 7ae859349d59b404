// The break-stone shop page of the decomposition window over the battle scene's cloud save and
// loopback game server: the products of break-shop group 1 in one section, with their prices, limits
// and grade marks, and a purchase through a cell paid in break stones.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/string_manager.h"
#include "data/break_shop_data.h"
#include "data/table_manager.h"
#include "battle/world/battle_scene_fixture.h"
#include "platform/scene_node.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/toggle.h"
#include "ui/framework/server_wait_window.h"
#include "ui/framework/ui_item_grade.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_wealth_cost.h"
#include "ui/windows/inventory/decompose_window.h"
#include "ui/windows/inventory/panel_decompose_stone_shop.h"
#include "ui/windows/shop/buy_item_popup.h"
#include "ui/windows/shop/ui_shop_item.h"
#include "ui/windows/shop/ui_shop_item_icon.h"
#include "ui/windows/shop/ui_shop_section.h"

namespace {

using namespace battle_scene_test;

// The rows of group 1, in the order in which the section is expected to show them.
constexpr int32_t kWeaponBox = 301, kArmorBox = 302, kTicket = 303;

// Folds visibility and text into one comparable string. A label under an inactive parent counts as
// hidden too, and so does a null label, so a missing label fails a comparison without being
// dereferenced.
std::string Shown(const platform::Label* label) {
  return label != nullptr && label->node()->activeInHierarchy() ? label->text() : "<hidden>";
}

// OpenShop brings up the page, CellOf finds a product's cell in its section and Popup finds the
// purchase dialog that a cell opens. Purchase counts are cleared before each test, so the limits
// start from zero.
class DecomposeShopTest : public BattleSceneTest {
 protected:
  void SetUp() override {
    BattleSceneTest::SetUp();
    // A fatal failure in the base SetUp only returns from that function. Without this check the
    // lines below would go on with a scene that was not fully built.
    if (HasFatalFailure()) return;
    DecomposeWindow::ResetLoading();
    BuyItemPopup::ResetStatics();
    UseSampleEnglishTexts();
    // The popup opens on the current scene.
    ASSERT_NE(LoadMap(MapType::Field, kField), nullptr);
    hero().purchaseInfo.Reset();
    Frames(1);
  }
  void TearDown() override {
    DecomposeWindow::ResetLoading();
    BuyItemPopup::ResetStatics();
    BattleSceneTest::TearDown();
  }

  // The window open on its shop page.
  PanelDecomposeStoneShop* OpenShop() {
    DecomposeWindow::Show();
    // Waits until the window is up, for at most 30 frames; if it never comes, the lookup below
    // returns null and the caller fails.
    for (int i = 0; i < 30 && UI::UIManager::Instance()->GetActiveWidget<DecomposeWindow>() == nullptr; ++i) Frames(1);
    auto* window = UI::UIManager::Instance()->GetActiveWidget<DecomposeWindow>();
    if (window == nullptr) return nullptr;
    // Tabs and pages share their index: toggle 1 shows the page at listContent 1.
    EXPECT_TRUE(window->listToggle.at(1)->Click());
    Frames(1);
    return dynamic_cast<PanelDecomposeStoneShop*>(window->listContent.at(1));
  }
  // Cells without a row are passed over, and null means that the section does not show the id.
  static UIShopItem* CellOf(const UIShopSection* section, int32_t id) {
    for (UIShopItem* cell : section->ShownItems())
      if (cell->Row() != nullptr && cell->Row()->id == id) return cell;
    return nullptr;
  }
  // The lookup alone is not enough: a popup that is found but not active is reported as null, so
  // waiting loops keep running until it can be used.
  static BuyItemPopup* Popup() {
    BuyItemPopup* popup = UI::UIManager::Instance()->GetActiveWidget<BuyItemPopup>();
    return popup != nullptr && popup->IsActive() ? popup : nullptr;
  }
};

TEST_F(DecomposeShopTest, TheShopPageListsGroupOneInTheFirstRowsSectionWithPricesLimitsAndGradeMarks) {
  // Four digits, so that the counter has to show its thousands comma.
  hero().wealth.Set(GoodsType::BreakStone, 1234);
  PanelDecomposeStoneShop* page = OpenShop();
  ASSERT_NE(page, nullptr);
  UIShopSection* section = page->uiShopSection;
  ASSERT_NE(section, nullptr) << "the page's template instances the shop section";
  EXPECT_EQ(Shown(page->counter.txtDecomposeStoneCount), "1,234");
  // The first row's section name titles every row of the group; the group 2 row stays out.
  EXPECT_EQ(Shown(section->txtSectionName), StringManager::Instance()->GetText("box"));
  std::vector<int32_t> ids;
  // Comparing the ids as one vector checks the order and the absence of further rows along with
  // the presence of the three.
  for (const ShopData* row : section->ShownRows()) ids.push_back(row->id);
  EXPECT_EQ(ids, (std::vector<int32_t>{kWeaponBox, kArmorBox, kTicket}));
  EXPECT_EQ(section->ShowUserGoodsType(), GoodsType::None);
  EXPECT_FALSE(section->uiWealthCost->node()->activeSelf()) << "no owned-goods counter";

  struct Case {
    int32_t id;
    std::string price;
    std::string limit;  // the count label
    size_t marks;       // the rank marks shown
  };
  // The ticket has no purchase limit, so its count label is expected to be hidden and not to read
  // "0/0".
  const std::vector<Case> cases = {
      {kWeaponBox, "100", "0/5", 1},
      {kArmorBox, "100", "0/5", 2},
      {kTicket, "300", "<hidden>", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const UIShopItem* cell = CellOf(section, c.id);
    ASSERT_NE(cell, nullptr);
    ASSERT_NE(cell->uiWealthCost, nullptr);
    EXPECT_EQ(cell->uiWealthCost->wealth, GoodsType::BreakStone);
    EXPECT_EQ(Shown(cell->uiWealthCost->countLabel), c.price);
    EXPECT_EQ(Shown(cell->txtRestrictionCount), c.limit);
    // A break-shop row shows its grade icon and as many marks as its rank.
    const UIShopItemIcon* icon = cell->uiShopItemIcon;
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(icon->uiItemGrade, nullptr);
    ASSERT_NE(icon->imgGradeIconBg, nullptr);
    EXPECT_TRUE(icon->imgGradeIconBg->node()->activeSelf());
    EXPECT_TRUE(icon->uiItemGrade->node()->activeSelf());
    // The expected grade comes from the product's own table row, so the check follows the sample
    // data.
    EXPECT_EQ(icon->uiItemGrade->grade, TableManager::Instance()->Get<ZELRA::Data::BreakShopData>(c.id)->grade);
    // Counts the marks that are switched on; images that are present but inactive add nothing.
    size_t marks = 0;
    for (const platform::Image* mark : icon->uiItemGrade->gradeImages) marks += mark->node()->activeSelf() ? 1 : 0;
    EXPECT_EQ(marks, c.marks);
  }
}

// Follows one purchase from the cell to the log: 250 stones at a price of 100 allow 2 boxes, which
// cost 200 and leave 50. The stone balance is the tighter bound here, as the limit of 5 is still
// untouched.
TEST_F(DecomposeShopTest, ACellBuysWithBreakStonesThroughThePopupAndRedrawsItsLimit) {
  hero().wealth.Set(GoodsType::BreakStone, 250);
  PanelDecomposeStoneShop* page = OpenShop();
  ASSERT_NE(page, nullptr);
  ASSERT_NE(page->uiShopSection, nullptr);
  UIShopItem* cell = CellOf(page->uiShopSection, kWeaponBox);
  ASSERT_NE(cell, nullptr);
  ASSERT_TRUE(cell->btnSelect->Click());
  // The popup does not have to be there right after the click, so it is polled for up to 60
  // frames.
  for (int i = 0; i < 60 && Popup() == nullptr; ++i) Frames(1);
  BuyItemPopup* popup = Popup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->Row()->id, kWeaponBox);
  EXPECT_EQ(popup->MaxPurchaseCount(), 2) << "250 stones pay two of 100";
  // A single press reaches 2, which is also the maximum.
  popup->OnBtnPlus();
  EXPECT_EQ(popup->PurchaseCount(), 2);
  popup->OnBtnPurchase();
  // The purchase finishes over several frames. The cell is asked for its state, since it is the
  // cell that redraws its limit afterwards; the check after the loop tells a finished purchase
  // from a wait that ran out.
  for (int i = 0; i < 300 && cell->IsPurchasing(); ++i) Frames(1);
  EXPECT_FALSE(cell->IsPurchasing());

  EXPECT_EQ(hero().wealth.Get(GoodsType::BreakStone), 50);
  EXPECT_EQ(hero().purchaseInfo.GetPurchaseCount(ShopType::BreakShop, kWeaponBox), 2);
  // The cell pointer taken before the purchase is read again, so the limit has to change in that
  // same cell.
  EXPECT_EQ(Shown(cell->txtRestrictionCount), "2/5");
  // The counter follows the stones paid.
  EXPECT_EQ(Shown(page->counter.txtDecomposeStoneCount), "50");
  const auto logs = Logs(1);
  ASSERT_EQ(logs.size(), 1u);
  const json& log = logs[0].body;
  EXPECT_EQ(log["content"], "상점");
  // Must hold before the first entry is read. That entry is the payment in stones: 250 - 200 = 50.
  ASSERT_FALSE(log["record"].empty());
  EXPECT_EQ(log["record"][0]["prevQty"], "250");
  EXPECT_EQ(log["record"][0]["incDecQty"], "-200");
  EXPECT_EQ(log["record"][0]["nowQty"], "50");
  // A purchase has to give back its hold on the wait window, or the count would stay above zero.
  EXPECT_EQ(UI::ServerWaitWindow::ReferenceCount(), 0);
}

}  // namespace
