// The item detail window opened from its built template over the sample tables: held and reward
// items, one opening at a time, the comparison with the worn item and the option rows.
#include "ui/windows/inventory/item_detail_window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/items/inventory_data.h"
#include "model/items/item_data.h"
#include "model/items/reward_item_data.h"
#include "platform/scene_node.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_manager.h"
#include "ui/windows/inventory/item_window_fixture.h"
#include "ui/windows/inventory/ui_item_stat_description.h"

namespace {

constexpr int32_t kSword = 30501;      // PhysicalDamage 20 (main), speed 1, PhysicalCritical 0.1
constexpr int32_t kBow = 31001;        // PhysicalDamage 16, speed 1.2, Range 250
constexpr int32_t kShield = 40001;     // PhysicalDefence and MaxHP, both main
constexpr int32_t kAccessory = 50001;  // PhysicalCriticalRate 0.01 (main), Luck 2

// A missing image and an image without a sprite both read as "", so rows can be compared by text
// without a null check.
std::string Picture(const platform::Image* image) {
  return image != nullptr && image->sprite() != nullptr ? image->sprite()->name : "";
}

class ItemDetailWindowTest : public inventory_test::ItemWindowTest {
 protected:
  // The loading state is reached through static calls and so outlives a single window. It is
  // cleared on both sides of each test, because a Show left unfinished by one test would make the
  // next test's Show be dropped.
  ItemDetailWindowTest() {
    ItemDetailWindow::ResetLoading();
    AddBuiltIn(resources->GetPrefabAddress(ItemDetailWindow::ClassName), "/templates/prefab/window/item_detail.json");
  }
  ~ItemDetailWindowTest() override { ItemDetailWindow::ResetLoading(); }

  // Show() returns nothing, so the window is fetched from the manager three frames later. The
  // result is null when none opened, which is why callers assert on it first.
  ItemDetailWindow* Open(Item::ItemData* item) {
    ItemDetailWindow::Show(item);
    Frames(3);
    return Shown();
  }
  ItemDetailWindow* Shown() { return manager->GetActiveWidget<ItemDetailWindow>(); }
  // The shown rows as (index, name label, change picture).
  struct ShownRow {
    size_t index;
    std::string name;
    std::string picture;
    bool operator==(const ShownRow&) const = default;
  };
  // Hidden rows are left out but still counted, so the index is the row's place in
  // statDescriptions and a gap between groups stays visible, as in 0, 3, 4.
  static std::vector<ShownRow> Rows(const ItemDetailWindow* window) {
    std::vector<ShownRow> rows;
    for (size_t i = 0; i < window->statDescriptions.size(); ++i) {
      const UIItemStatDescriptionDetail* row = window->statDescriptions[i];
      if (row->node()->activeSelf()) rows.push_back({i, Text(row->nameLabel), Picture(row->statChangeImg)});
    }
    return rows;
  }
};

TEST_F(ItemDetailWindowTest, AHeldNewItemLosesItsMarkAndARewardItemLeavesTheInventoryAlone) {
  Item::ItemData* sword = Hold(kSword);
  // Checked before opening, so that the cleared mark below can be put down to the window.
  ASSERT_TRUE(sword->isNew);
  ItemDetailWindow* window = Open(sword);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->Data(), sword);
  EXPECT_FALSE(sword->isNew);
  EXPECT_FALSE(ItemDetailWindow::IsLoading());
  EXPECT_FALSE(window->equipItemGroup->activeSelf()) << "nothing worn";

  window->OnClickClose();
  Pass();
  EXPECT_EQ(Shown(), nullptr);
  Item::RewardItemData reward;
  // The reward never enters the inventory. Its number and its count of 3 have to reach the window
  // through an item made for display.
  reward.Refresh<Item::ItemInfo>(kBow, 3, false);
  ItemDetailWindow::Show(reward);
  Frames(3);
  ItemDetailWindow* again = Shown();
  ASSERT_EQ(again, window) << "the parked window is reused";
  ASSERT_NE(again->Data(), nullptr);
  EXPECT_EQ(again->Data()->no, kBow);
  EXPECT_EQ(again->Data()->count, 3);
  EXPECT_NE(dynamic_cast<const Item::FakeItemData*>(again->Data()), nullptr);
  EXPECT_EQ(hero->inventory.Get(kBow), nullptr) << "a reward is only shown";
}

TEST_F(ItemDetailWindowTest, TwoQuickShowsOpenOneWindowWithTheFirstItem) {
  Item::ItemData* sword = Hold(kSword);
  Item::ItemData* bow = Hold(kBow);
  // No frame runs between the two calls, so the second one arrives while the first is still
  // loading.
  ItemDetailWindow::Show(sword);
  EXPECT_TRUE(ItemDetailWindow::IsLoading());
  ItemDetailWindow::Show(bow);
  Frames(3);
  EXPECT_EQ(manager->GetActiveWidgets(UI::UIWidget::AttachRootType::Main).size(), 1u);
  ASSERT_NE(Shown(), nullptr);
  EXPECT_EQ(Shown()->Data(), sword);
  EXPECT_TRUE(bow->isNew) << "the dropped call showed nothing";
}

TEST_F(ItemDetailWindowTest, AWeaponIsComparedWithTheWornWeaponAndAnAccessoryNever) {
  Item::ItemData* sword = Hold(kSword);
  Item::ItemData* bow = Hold(kBow);
  Item::ItemData* accessory = Hold(kAccessory);
  // A second accessory is worn in Accessory1, so the missing comparison below cannot be explained
  // by an empty slot.
  Item::ItemData* other = Hold(50002);
  hero->equip.Set(EquipSlot::Weapon, kBow);
  hero->equip.Set(EquipSlot::Accessory1, 50002);

  // Sword against bow: damage 20 over 16 points up, speed 1 under 1.2 points down, critical 0.1
  // over a missing 0 points up. The bow's Range gets no row, since rows follow the shown item's
  // options.
  ItemDetailWindow* window = Open(sword);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->EquipItem(), bow);
  EXPECT_TRUE(window->equipItemGroup->activeSelf());
  // The bow is slower and lacks the critical, which compares with 0; the others start at row 3.
  EXPECT_EQ(Rows(window), (std::vector<ShownRow>{{0, "Physical Damage:", "stat_change_up"},
                                                 {3, "Attack Speed:", "stat_change_down"},
                                                 {4, "Physical Critical:", "stat_change_up"}}));
  window->OnClickClose();
  Pass();

  window = Open(accessory);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->EquipItem(), nullptr);
  EXPECT_FALSE(window->equipItemGroup->activeSelf());
  for (const ShownRow& row : Rows(window)) EXPECT_EQ(row.picture, "") << row.name;
  // The loop above would also pass with no rows at all, so this makes sure that some were checked.
  EXPECT_FALSE(Rows(window).empty());
  (void)other;
}

TEST_F(ItemDetailWindowTest, TwoMainOptionsLeaveRowTwoEmpty) {
  Item::ItemData* shield = Hold(kShield);
  ItemDetailWindow* window = Open(shield);
  ASSERT_NE(window, nullptr);
  // The order matters: main options fill the rows from 0 in this order, and the other options
  // would begin at row 3.
  EXPECT_EQ(window->MainOption(), (std::vector<ItemOption>{ItemOption::PhysicalDefence, ItemOption::MaxHP}));
  EXPECT_EQ(Rows(window), (std::vector<ShownRow>{{0, "Physical Defence:", ""}, {1, "Max HP:", ""}}));
}

TEST_F(ItemDetailWindowTest, AChangedItemRefreshesAndAnItemThatLeftClosesTheWindow) {
  // A count of 1 lets the single UseItem below use up the whole stack.
  Item::ItemData* sword = Hold(kSword, 1, 0);
  ItemDetailWindow* window = Open(sword);
  ASSERT_NE(window, nullptr);
  // The mark is set again by hand as a probe. Showing an item clears it, so its state tells
  // whether the window drew the item again.
  sword->isNew = true;
  window->OnChanageItem({kBow});
  EXPECT_TRUE(sword->isNew) << "another item's change";
  window->OnChanageItem({kSword});
  EXPECT_FALSE(sword->isNew) << "shown again";
  // The last copy leaves the inventory here, and the test does not read sword after this point.
  // The same change notice that refreshed the window before must now close it.
  ASSERT_TRUE(hero->inventory.UseItem(kSword, 1));
  window->OnChanageItem({kSword});
  Pass();
  EXPECT_EQ(Shown(), nullptr);
}

}  // namespace
