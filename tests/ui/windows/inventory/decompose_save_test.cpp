// Decompositions through the window over the battle scene's cloud save and loopback game server:
// the copies taken, the stones added, one save, and the game log with the item and stone records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/world/battle_scene_fixture.h"
#include "data/constant_data.h"
#include "model/items/inventory_data.h"
#include "model/items/item_data.h"
#include "platform/scene_node.h"
#include "platform/ui/button.h"
#include "support/english_texts.h"
#include "ui/framework/server_wait_window.h"
#include "ui/framework/ui_common_popup.h"
#include "ui/framework/ui_manager.h"
#include "ui/windows/inventory/decompose_target_confirm_popup.h"
#include "ui/windows/inventory/decompose_window.h"
#include "ui/windows/inventory/equip_item_icon.h"
#include "ui/windows/inventory/pane_equip_list_forl_decompose.h"
#include "ui/windows/inventory/panel_decompose_equip.h"
#include "ui/windows/inventory/panel_decompose_info.h"

namespace {

using namespace battle_scene_test;

constexpr int32_t kSword2 = 30502;  // Normal rank 2: 2 stones a copy

// Builds a log record in the form it has in the JSON body: the quantities are decimal strings and
// etc is an explicit null, so comparing a whole record also fails on a missing or an additional
// key. Record("분해석", 5, 6, 11) gives "5", "6" and "11"; a gain carries no plus sign.
json Record(const std::string& code, int64_t prev, int64_t change, int64_t now) {
  return json{{"code", code}, {"prevQty", std::to_string(prev)}, {"incDecQty", std::to_string(change)},
              {"nowQty", std::to_string(now)}, {"etc", nullptr}};
}

// Each test puts copies into the hero's inventory, picks them with ChooseSwords and acts with
// Decompose, then reads the effects from the hero, the toasts, the saves and the logs. The loading
// state of both windows is static and would outlive a test, so it is reset on both sides.
class DecomposeSaveTest : public BattleSceneTest {
 protected:
  void SetUp() override {
    BattleSceneTest::SetUp();
    DecomposeWindow::ResetLoading();
    DecomposeTargetConfirmPopup::ResetLoading();
    test_support::InstallEnglishTexts({{"get_break_stone", "You got {0} Break Stones."}, {"content_lock_txt", "Locked"}});
    Frames(1);
  }
  void TearDown() override {
    // An empty list lifts the lock that a test may have set, before the base class takes its scene
    // down.
    net->UpdateContentLock(R"({"values":[]})");
    DecomposeWindow::ResetLoading();
    DecomposeTargetConfirmPopup::ResetLoading();
    platform::LocalizationSettings::SetInstance(nullptr);
    BattleSceneTest::TearDown();
  }

  // The window open on the Decompose page with `count` copies of a sword chosen; its page.
  PanelDecomposeEquip* ChooseSwords(int count) {
    DecomposeWindow::Show();
    // Show only requests the window, so it is looked up after some frames have passed.
    Frames(3);
    auto* window = UI::UIManager::Instance()->GetActiveWidget<DecomposeWindow>();
    // ASSERT macros cannot be used in a function that returns a value. The failure is recorded
    // here and the null result lets the caller's own ASSERT_NE end the test.
    EXPECT_NE(window, nullptr);
    if (window == nullptr) return nullptr;
    auto* page = dynamic_cast<PanelDecomposeEquip*>(window->listContent.at(0));
    EquipItemIcon* icon = page->panelEquipList->GetEquipItemIcon(kSword2);
    EXPECT_NE(icon, nullptr);
    if (icon == nullptr) return nullptr;
    icon->btnSelect->Click();
    Frames(3);
    auto* popup = UI::UIManager::Instance()->GetActiveWidget<DecomposeTargetConfirmPopup>();
    EXPECT_NE(popup, nullptr);
    if (popup == nullptr) return nullptr;
    // The count has to be set before the confirmation, which hands it on to the page.
    popup->SetDecomposeCount(count);
    popup->OnBtnConfirm();
    Frames(2);
    return page;
  }
  // Presses Decompose and answers the dialog with OK.
  void Decompose(PanelDecomposeInfo* info) {
    // The click only opens the dialog; nothing is decomposed until its OK button is pressed. A
    // failed ASSERT here leaves this helper but not the calling test.
    ASSERT_TRUE(info->btnDecompose->Click());
    UICommonPopup* ask = info->ConfirmPopup();
    ASSERT_NE(ask, nullptr);
    ASSERT_TRUE(ask->OkButton()->Click());
  }
};

// With 4 copies and 5 stones held, 3 copies at 2 stones each leave 4 - 3 = 1 copy and 5 + 3 * 2 =
// 11 stones.
TEST_F(DecomposeSaveTest, DecomposingAddsCountTimesTheStonesSavesOnceAndLogsBothRecords) {
  hero().inventory.AddItem(kSword2, 4);
  // The sums below rest on this rate, so a changed table row stops the test here and not at a
  // puzzling total.
  ASSERT_EQ(ConstantDataTable::GetDecomposeStoneCount(hero().inventory.Get(kSword2)), 2);
  hero().wealth.Set(GoodsType::BreakStone, 5);
  PanelDecomposeEquip* page = ChooseSwords(3);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->panelEquipList->selectedItemId, kSword2);
  Decompose(page->panelInfo);

  EXPECT_EQ(hero().inventory.Get(kSword2)->count, 1);
  EXPECT_EQ(hero().wealth.Get(GoodsType::BreakStone), 11);
  const std::vector<std::string> toasts = Toasts();
  ASSERT_FALSE(toasts.empty());
  EXPECT_EQ(toasts.back(), "You got 6 Break Stones.");

  const auto logs = Logs(1);
  ASSERT_EQ(logs.size(), 1u);
  const json& log = logs[0].body;
  EXPECT_EQ(log["content"], "장비 분해");
  EXPECT_FALSE(log.contains("subcontent"));
  ASSERT_EQ(log["record"].size(), 2u);
  // The copies come first in the record and the stones second.
  EXPECT_EQ(log["record"][0]["prevQty"], "4");
  EXPECT_EQ(log["record"][0]["incDecQty"], "-3");
  EXPECT_EQ(log["record"][0]["nowQty"], "1");
  EXPECT_EQ(log["record"][1], Record("분해석", 5, 6, 11));

  // The block id returns to 0 once the save is answered. The wait is limited to 30 frames, so a
  // missing answer shows up as a failed check and not as a hang.
  for (int i = 0; i < 30 && page->ServerWaitBlockId() != 0; ++i) Frames(1);
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_TRUE(saved[0]["data"].contains("invtWpn"));
  EXPECT_EQ(page->ServerWaitBlockId(), 0) << "the spinner closed with the save's answer";
  EXPECT_EQ(UI::ServerWaitWindow::ReferenceCount(), 0);
  // The choice is dropped and the list rebuilt with the copy left, unlocked.
  EXPECT_EQ(page->panelEquipList->selectedItemId, 0);
  const EquipItemIcon* left = page->panelEquipList->GetEquipItemIcon(kSword2);
  ASSERT_NE(left, nullptr);
  EXPECT_FALSE(left->IsLocked());
}

// The choice is made while decomposing is still open and the lock arrives before the button is
// pressed, so the refusal has to come from the action itself and not from the opening of the
// window.
TEST_F(DecomposeSaveTest, TheBreakLockAtTheActionRefusesAndDropsTheChoice) {
  hero().inventory.AddItem(kSword2, 4);
  PanelDecomposeEquip* page = ChooseSwords(2);
  ASSERT_NE(page, nullptr);
  net->UpdateContentLock(R"({"values":[19]})");
  Decompose(page->panelInfo);
  EXPECT_EQ(hero().inventory.Get(kSword2)->count, 4);
  EXPECT_EQ(hero().wealth.Get(GoodsType::BreakStone), 0);
  const std::vector<std::string> toasts = Toasts();
  ASSERT_FALSE(toasts.empty());
  EXPECT_EQ(toasts.back(), "Locked");
  EXPECT_EQ(page->panelEquipList->selectedItemId, 0);
  EXPECT_EQ(page->panelEquipList->GetEquipItemIcon(kSword2)->IsLocked(), false);
  // More frames give a late save or log the time to appear, as checking at once could pass too
  // early.
  Frames(5);
  EXPECT_TRUE(saved.empty());
  EXPECT_TRUE(server->GameLogs().empty());
}

}  // namespace
