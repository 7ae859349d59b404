// The decompose and shop pages of the stat-stone window: which copies may go, one stone through the
// count popup and the confirmation, every stone of the shown sub-type and chosen grades through the
// list confirmation, the pieces credited, logged and reported after the save, the failed save, and
// the stone shop's rows.
#include "ui/windows/growth/page_stat_stone_decompose.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/items/item_data.h"
#include "model/player/hero_data.h"
#include "net/log_define.h"
#include "platform/scene_node.h"
#include "platform/ui/label.h"
#include "platform/ui/toggle.h"
#include "ui/framework/ui_common_popup.h"
#include "ui/windows/growth/decompose_targets_confirm_popup.h"
#include "ui/windows/growth/page_stat_stone_shop.h"
#include "ui/windows/growth/stat_stone_page_fixture.h"
#include "ui/windows/growth/stat_stone_popup.h"
#include "ui/windows/growth/ui_panel_stone_list.h"
#include "ui/windows/inventory/decompose_target_confirm_popup.h"
#include "ui/windows/shop/ui_shop_section.h"
#include "data/shop_data.h"

namespace {

using namespace stat_stone_test;

// Pieces per stone in the sample constant.
constexpr int64_t kRarePieces = 5, kUniquePieces = 8;

// Adds to the stat-stone page fixture a known stock of pieces and helpers that play whole steps of
// the player: choosing a stone, confirming, decomposing by grade. They return what the popups
// showed, so each test checks texts and results itself.
class StatStoneDecomposeTest : public StatStonePageTest {
 protected:
  void SetUp() override {
    StatStonePageTest::SetUp();
    if (HasFatalFailure()) return;
    // The round base for all the piece sums: two Rare stones, for instance, make 100 + 2 * 5 =
    // 110.
    Hero_()->wealth.Set(GoodsType::StonePiece, 100);
  }
  // Keeps the window in the member as well, since some tests read its counter or switch its pages.
  // Null when the window did not open or the page has another type.
  PageStatStoneDecompose* OpenPage() {
    window = OpenOn(StatStonePageType::Decompose);
    return window != nullptr ? dynamic_cast<PageStatStoneDecompose*>(window->Page(StatStonePageType::Decompose))
                             : nullptr;
  }
  // Gives an empty text when no toast has been shown, so a comparison fails plainly instead of
  // reading from an empty list.
  std::string LastToast() const {
    const std::vector<std::string> shown = Toasts();
    return shown.empty() ? "" : shown.back();
  }
  // A wrong path comes back as a readable marker, so the failed comparison names the node that was
  // not found.
  static std::string Text(platform::SceneNode* root, const std::string& path) {
    const platform::SceneNode* node = root->Find(path);
    return node != nullptr ? node->GetComponent<platform::Label>()->text() : "<missing " + path + ">";
  }
  // Taps the stone and answers the count popup with that count; false when no popup opened.
  bool Choose(PageStatStoneDecompose* page, int32_t no, int count) {
    if (!TapStone(page, no)) return false;
    // The popup opens some frames after the tap. When none comes, as for a stone that cannot be
    // chosen, the wait runs out and the result is false.
    WaitFor([] { return Shown<DecomposeTargetConfirmPopup>() != nullptr; });
    DecomposeTargetConfirmPopup* popup = Shown<DecomposeTargetConfirmPopup>();
    if (popup == nullptr) return false;
    // Sets the count directly instead of pressing the popup's own controls; the confirm button
    // then hands it to the page.
    popup->SetDecomposeCount(count);
    EXPECT_TRUE(Press(popup->node(), "Popup/BtnConfirm"));
    Frames(2);
    return true;
  }
  // Presses Decompose and answers its confirmation; the confirmation's message.
  std::string DecomposeChosen(PageStatStoneDecompose* page) {
    EXPECT_TRUE(Press(page->node(), "Target/BtnDecompose"));
    UICommonPopup* confirm = Shown<UICommonPopup>();
    EXPECT_NE(confirm, nullptr);
    if (confirm == nullptr) return "";
    // Copied before the click, because confirming closes the popup that owns the label.
    const std::string message = confirm->MessageLabel()->text();
    EXPECT_TRUE(confirm->OkButton()->Click());
    // Leaves time for the save to be answered; the toast and the clearing of the target come after
    // it.
    Frames(3);
    return message;
  }
  static std::string Question(int64_t pieces) {
    return "High-grade stones are selected. Decompose them into " + std::to_string(pieces) + " stone pieces?";
  }
  void ChooseGrades(PageStatStoneDecompose* page, bool rare, bool unique) {
    // The A toggle stands for Rare and the S toggle for Unique. Both are set each time, so nothing
    // carries over from an earlier choice.
    page->toggleAGrade->SetIsOn(rare);
    page->toggleSGrade->SetIsOn(unique);
  }
  // Presses Decompose All and waits for the list confirmation; none when it did not open.
  DecomposeTargetsConfirmPopup* DecomposeAll(PageStatStoneDecompose* page) {
    EXPECT_TRUE(Press(page->node(), "BtnDecomposeAll"));
    WaitFor([] { return Shown<DecomposeTargetsConfirmPopup>() != nullptr; });
    return Shown<DecomposeTargetsConfirmPopup>();
  }
  // Keeps the popup's own order, so comparing the result also checks how the stones are sorted.
  static std::vector<std::pair<int32_t, int32_t>> Listed(const DecomposeTargetsConfirmPopup* popup) {
    std::vector<std::pair<int32_t, int32_t>> listed;
    for (const Item::ItemData& item : *popup->DataList()) listed.emplace_back(item.no, item.count);
    return listed;
  }
  int64_t Pieces() const { return Hero_()->wealth.Get(GoodsType::StonePiece); }

  // Null until a test opens the window.
  StatStonePopup* window = nullptr;
};

TEST_F(StatStoneDecomposeTest, WornAndRestrictedStonesKeepACopyAndLockedOnesCannotBeChosen) {
  struct Case {
    const char* name;
    int32_t count;
    // From level 10 on, a stone counts as restricted and one copy has to stay: the cases use 9, 10
    // and 12 to stand on both sides of that limit.
    int32_t level;
    bool worn;
    bool locked;
    // The count popup's maximum; 0 when it does not open.
    int available;
    const char* toast;
  };
  // The restriction level is 10.
  const std::vector<Case> cases = {
      {"spare copies", 3, 9, false, false, 3, nullptr},
      {"worn", 3, 0, true, false, 2, nullptr},
      {"at the restriction level", 3, 10, false, false, 2, nullptr},
      {"a single worn copy", 1, 0, true, false, 0, "No item meets the condition."},
      {"a single restricted copy", 1, 12, false, false, 0, "No item meets the condition."},
      {"locked", 3, 0, false, true, 0, nullptr},
  };
  // The page opens with the stone already in the bag; the cases then change that same stone.
  Give(kPRare, 1);
  PageStatStoneDecompose* page = OpenPage();
  ASSERT_NE(page, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Give sets the count and does not add to it: after the single copy above, the first case has
    // 3 copies and not 4.
    Item::ItemData* stone = Give(kPRare, c.count, c.level);
    stone->lockDecompose = c.locked;
    // A slot value of 0 means that nothing is worn, which also undoes the case before.
    Hero_()->equip.Set(EquipSlot::Stone1, c.worn ? kPRare : 0);
    // Remembered so that cases without an expected toast can prove that none was added.
    const size_t toasts = Toasts().size();
    ASSERT_TRUE(TapStone(page, kPRare));
    // Either popup ends the wait. In the cases that answer with a toast alone neither opens, and
    // the wait runs to its limit.
    WaitFor([] { return Shown<DecomposeTargetConfirmPopup>() != nullptr || Shown<UICommonPopup>() != nullptr; });
    DecomposeTargetConfirmPopup* popup = Shown<DecomposeTargetConfirmPopup>();
    // The maximum is the count minus one kept copy when the stone is worn or restricted: 3 copies
    // give 2, and a single copy gives 0, so no popup opens.
    EXPECT_EQ(popup != nullptr ? popup->Available() : 0, c.available);
    if (popup != nullptr) popup->OnClickClose();
    UICommonPopup* notice = Shown<UICommonPopup>();
    EXPECT_EQ(notice != nullptr, c.locked);
    if (notice != nullptr) {
      EXPECT_EQ(notice->MessageLabel()->text(), "Locked stones cannot be decomposed.");
      // The notice only informs, so it offers no cancel button.
      EXPECT_FALSE(notice->CancelButton()->node()->activeSelf());
      notice->OnClickClose();
    }
    if (c.toast != nullptr) {
      EXPECT_EQ(LastToast(), c.toast);
    } else {
      EXPECT_EQ(Toasts().size(), toasts);
    }
    Frames(2);
    // Closing the popup without confirming chooses nothing.
    EXPECT_EQ(page->TargetStone(), nullptr);
  }
}

TEST_F(StatStoneDecomposeTest, OneStoneIsDecomposedCreditedLoggedAndReportedAfterTheSave) {
  Give(kPRare, 3);
  PageStatStoneDecompose* page = OpenPage();
  ASSERT_NE(page, nullptr);
  // Nothing chosen: the empty state, and Decompose asks for a choice.
  EXPECT_TRUE(page->emptyObj->activeSelf());
  ASSERT_TRUE(Press(page->node(), "Target/BtnDecompose"));
  EXPECT_EQ(LastToast(), "Select the stones to decompose.");

  ASSERT_TRUE(Choose(page, kPRare, 2));
  EXPECT_EQ(page->TargetStone(), Stone(kPRare));
  EXPECT_EQ(page->TargetStoneCount(), 2);
  EXPECT_FALSE(page->emptyObj->activeSelf());
  EXPECT_EQ(Text(page->node(), "Target/TxtCount"), "-2");
  // Two Rare stones at 5 pieces each.
  EXPECT_EQ(Text(page->node(), "Target/TxtResult"), "10");

  // The number of logs so far, so that only those written by this decomposition are looked at.
  const size_t logsBefore = server->GameLogs().size();
  EXPECT_EQ(DecomposeChosen(page), Question(10));
  EXPECT_EQ(Stone(kPRare)->count, 1);
  EXPECT_EQ(Pieces(), 100 + 2 * kRarePieces);
  EXPECT_EQ(LastToast(), "You got 10 stone pieces.");
  // The result waits only as long as the save is under way; once it has been reported, it is gone.
  EXPECT_FALSE(page->DecomposeResult().has_value());
  EXPECT_EQ(page->TargetStone(), nullptr) << "cleared after the save";
  EXPECT_EQ(Text(window->node(), "Popup/PieceCounter/TxtCount"), "110");
  const auto logs = LogsTitled(PageStatStoneDecompose::LOG_DECOMPOSE, logsBefore, 1);
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0].value("subcontent", ""), "");
  ASSERT_EQ(logs[0]["record"].size(), 2u);
  // The second record is the goods line: the piece's log name, then the amount before, the change
  // and the amount after.
  EXPECT_EQ(Record(logs[0], 1),
            (std::vector<std::string>{LogDefine::Log_Goods(GoodsType::StonePiece), "100", "10", "110"}));

  // Cancel forgets a choice.
  ASSERT_TRUE(Choose(page, kPRare, 1));
  ASSERT_TRUE(Press(page->node(), "Target/BtnCancel"));
  EXPECT_EQ(page->TargetStone(), nullptr);
  EXPECT_EQ(page->TargetStoneCount(), 0);
  EXPECT_EQ(Text(page->node(), "Target/TxtCount"), "");
}

TEST_F(StatStoneDecomposeTest, AConfirmationAfterTheCountDroppedDecomposesNothing) {
  Give(kPRare, 3);
  PageStatStoneDecompose* page = OpenPage();
  ASSERT_NE(page, nullptr);
  // All three copies may be chosen at this moment, because the stone is not worn yet.
  ASSERT_TRUE(Choose(page, kPRare, 3));
  ASSERT_TRUE(Press(page->node(), "Target/BtnDecompose"));
  UICommonPopup* confirm = Shown<UICommonPopup>();
  ASSERT_NE(confirm, nullptr);
  // Worn meanwhile: one copy must stay, so three cannot go.
  Hero_()->equip.Set(EquipSlot::Stone1, kPRare);
  // The count is checked again at the confirmation. Only 3 - 1 = 2 copies may go by now, and the
  // request for 3 is refused as a whole, not cut down to 2.
  ASSERT_TRUE(confirm->OkButton()->Click());
  Frames(3);
  EXPECT_EQ(LastToast(), "Nothing to decompose.");
  EXPECT_EQ(Stone(kPRare)->count, 3);
  EXPECT_EQ(Pieces(), 100);
  EXPECT_FALSE(page->DecomposeResult().has_value());
}

TEST_F(StatStoneDecomposeTest, DecomposeAllTakesTheShownSubTypeAndTheChosenGradesOnly) {
  struct Case {
    const char* name;
    bool rare;
    bool unique;
    bool lockUnique;
    // The listed stones and the copies of each; empty when no list opens.
    std::vector<std::pair<int32_t, int32_t>> listed;
    const char* toast;
  };
  const std::vector<Case> cases = {
      {"no grade chosen", false, false, false, {}, "No decompose option is selected."},
      {"a locked stone is never listed", false, true, true, {}, "No stone can be decomposed."},
      // The worn Rare stone keeps a copy; the S stone of the same grade is on another tab.
      {"Rare on the P tab", true, false, false, {{kPRare, 2}}, nullptr},
      {"both grades", true, true, false, {{kPUnique, 2}, {kPRare, 2}}, nullptr},
  };
  PageStatStoneDecompose* page = OpenPage();
  ASSERT_NE(page, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each round fills the stones up again, since the rounds that confirm use them up, and the
    // Unique stone can be gone altogether.
    Give(kPRare, 3);
    Give(kPUnique, 2, 5);
    Give(kSRare, 4);
    // Set after Give, for the stone may have just been created anew, and in both directions, so a
    // lock from an earlier case is lifted.
    Stone(kPUnique)->lockDecompose = c.lockUnique;
    Hero_()->equip.Set(EquipSlot::Stone1, kPRare);
    // The first tab shows the P stones; the S stone given above must therefore never be listed,
    // though its grade is chosen.
    page->uiPanelList->listToggle.at(0)->SetIsOn(true);
    ChooseGrades(page, c.rare, c.unique);
    EXPECT_EQ(page->GradeChosen(ItemGrade::Rare), c.rare);
    EXPECT_EQ(page->GradeChosen(ItemGrade::Unique), c.unique);
    DecomposeTargetsConfirmPopup* popup = DecomposeAll(page);
    if (c.listed.empty()) {
      EXPECT_EQ(popup, nullptr);
      EXPECT_EQ(LastToast(), c.toast);
      // No list opened and nothing was removed, so the pieces still stand at 100 for the next
      // case.
      continue;
    }
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Listed(popup), c.listed);
    int64_t expected = 0;
    // With both grades this is 2 * 8 + 2 * 5 = 26, so the hero ends with 126 pieces.
    for (const auto& [no, count] : c.listed) expected += count * (no == kPUnique ? kUniquePieces : kRarePieces);
    EXPECT_EQ(Text(popup->node(), "Popup/TxtMsg"), Question(expected));
    EXPECT_EQ(Text(popup->node(), "Popup/TxtMsg2"), "Decompose the selected stones?");
    const int32_t sRare = Stone(kSRare)->count;
    ASSERT_TRUE(Press(popup->node(), "Popup/BtnConfirm"));
    Frames(3);
    EXPECT_EQ(Pieces(), 100 + expected);
    // Three copies less the two listed: the worn one stays.
    EXPECT_EQ(Stone(kPRare)->count, 1);
    EXPECT_EQ(Stone(kSRare)->count, sRare);
    EXPECT_EQ(LastToast(), "You got " + std::to_string(expected) + " stone pieces.");
    // Back to the base, so that each case can be counted from 100.
    Hero_()->wealth.Set(GoodsType::StonePiece, 100);
  }
  // The chosen grades survive a page switch.
  window->listToggle.at(0)->SetIsOn(true);
  // Leaves by the first page toggle and returns by the third. Both grades are still on from the
  // last case, which is what has to survive.
  window->listToggle.at(2)->SetIsOn(true);
  EXPECT_TRUE(page->toggleAGrade->isOn());
  EXPECT_TRUE(page->toggleSGrade->isOn());
}

TEST_F(StatStoneDecomposeTest, ClosingTheListConfirmationDecomposesNothing) {
  Give(kPRare, 3);
  PageStatStoneDecompose* page = OpenPage();
  ASSERT_NE(page, nullptr);
  ChooseGrades(page, true, false);
  DecomposeTargetsConfirmPopup* popup = DecomposeAll(page);
  ASSERT_NE(popup, nullptr);
  // Closing is a refusal: the stones and the pieces stay as they were.
  ASSERT_TRUE(Press(popup->node(), "Popup/BtnClose"));
  Frames(2);
  EXPECT_EQ(Shown<DecomposeTargetsConfirmPopup>(), nullptr);
  EXPECT_EQ(Stone(kPRare)->count, 3);
  EXPECT_EQ(Pieces(), 100);
}

TEST_F(StatStoneDecomposeTest, AGradeWithoutPiecesIsLeftOutBeforeAnythingIsRemoved) {
  // Has to happen before the page is used: the Rare grade then has no piece amount to be turned
  // into.
  DropStonePieceGrade(ItemGrade::Rare);
  // The Rare stone's higher level lists it first.
  Give(kPRare, 2, 5);
  Give(kPUnique, 2);
  PageStatStoneDecompose* page = OpenPage();
  ASSERT_NE(page, nullptr);
  // One stone of that grade: refused by the inventory rule, nothing changes.
  ASSERT_TRUE(Choose(page, kPRare, 1));
  // The confirmation's text is not checked here; what counts is that the refusal comes before any
  // copy is taken.
  DecomposeChosen(page);
  EXPECT_EQ(Stone(kPRare)->count, 2);
  EXPECT_EQ(Pieces(), 100);
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "분해 가능한 아이템이 아니거나 아이템 수량이 부족합니다.80004"));
  // By grade: the Rare entry is left out, the Unique one goes with its pieces.
  ChooseGrades(page, true, true);
  DecomposeTargetsConfirmPopup* popup = DecomposeAll(page);
  ASSERT_NE(popup, nullptr);
  // The list still shows the Rare stone; it is left out only after the confirmation, while the
  // rest goes through.
  ASSERT_EQ(Listed(popup), (std::vector<std::pair<int32_t, int32_t>>{{kPRare, 2}, {kPUnique, 2}}));
  ASSERT_TRUE(Press(popup->node(), "Popup/BtnConfirm"));
  Frames(3);
  EXPECT_EQ(Stone(kPRare)->count, 2);
  EXPECT_EQ(Stone(kPUnique), nullptr) << "both copies went";
  // Only the Unique copies pay: 100 + 2 * 8 = 116.
  EXPECT_EQ(Pieces(), 100 + 2 * kUniquePieces);
}

TEST_F(StatStoneDecomposeTest, AFailedSaveKeepsTheChangeAndTheWaitingResult) {
  Give(kPRare, 3);
  PageStatStoneDecompose* page = OpenPage();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(Choose(page, kPRare, 2));
  // Set after the choice, so the failing save is the one that the decomposition starts.
  saveError = "down";
  DecomposeChosen(page);
  // The stones and pieces change before the save is answered and are not taken back when it fails.
  EXPECT_EQ(Stone(kPRare)->count, 1);
  EXPECT_EQ(Pieces(), 110);
  EXPECT_EQ(LastToast(), "The request failed. ((save stat stone decompose))");
  // Result and target are cleared by the successful save alone, so both are still here, with 2 * 5
  // = 10 pieces noted.
  ASSERT_TRUE(page->DecomposeResult().has_value());
  EXPECT_EQ(page->DecomposeResult()->resultAddCount, 10);
  EXPECT_EQ(page->TargetStone(), Stone(kPRare)) << "the target stays";
}

TEST_F(StatStoneDecomposeTest, TheShopPageListsTheOpenStoneShopRowsWithoutTitleOrCounter) {
  window = OpenOn(StatStonePageType::Shop);
  ASSERT_NE(window, nullptr);
  auto* page = dynamic_cast<PageStatStoneShop*>(window->Page(StatStonePageType::Shop));
  ASSERT_NE(page, nullptr);
  ASSERT_NE(page->uiShopSection, nullptr);
  std::vector<int32_t> ids;
  // Collects the numbers in the order shown, so the comparison covers both the choice of rows and
  // their order.
  for (const ShopData* row : page->uiShopSection->ShownRows()) ids.push_back(row->id);
  EXPECT_EQ(ids, (std::vector<int32_t>{401, 402}));
  EXPECT_EQ(page->uiShopSection->ShownItems().size(), 2u);
  // Inside this page the section shows no goods counter of its own and leaves its title empty.
  EXPECT_EQ(page->uiShopSection->ShowUserGoodsType(), GoodsType::None);
  EXPECT_EQ(page->uiShopSection->txtSectionName->text(), "");
}

}  // namespace
