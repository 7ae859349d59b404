// The slot-option page and the dice popup over the battle scene and the sample content: buying and
// switching presets through the tabs, drawing empty lines, single and continuous rolls with their
// price and filters, the save a roll must make at once, and the saves and game logs of the popup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/string_manager.h"
#include "model/player/wealth.h"
#include "data/constant_data.h"
#include "model/items/item_grade.h"
#include "model/player/hero_data.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/toggle.h"
#include "ui/framework/server_wait_window.h"
#include "ui/framework/ui_consume_confirm_popup.h"
#include "ui/framework/ui_parts.h"
#include "ui/framework/ui_manager.h"
#include "ui/windows/inventory/slot_option_fixture.h"
#include "ui/windows/inventory/slot_option_rate_window.h"
#include "ui/windows/inventory/ui_equip_slot_option.h"
#include "ui/windows/inventory/ui_equip_slot_option_dice_popup_item.h"
#include "ui/windows/inventory/ui_equip_slot_option_in_dice_popup.h"
#include "ui/windows/inventory/ui_equip_slot_option_item.h"
#include "ui/windows/inventory/ui_item_frame_data.h"

namespace slot_option_test {
namespace {

// Weapon rows of the sample table: grade 1 (ids 1-3), S = grade 5 (13-15), SS = grade 6 (16-18).
const Entry kLow{{1, 15000}, {2, 12000}};
// Uses other rows and values than kLow, so a test can tell which of two low rolls it is looking
// at.
const Entry kLowOther{{3, 11000}, {1, 19000}};
// One high line beside a low one: the filter and the high-line notice must react to a single line.
const Entry kS{{13, 70000}, {2, 12000}};
const Entry kSS{{16, 90000}, {3, 13000}};

// Builds a line as the current and pending pairs hold it. A default-built line stands for an empty
// one and has grade -1.
HeroSlotOptionPresetItemData Line(int32_t grade, ItemOption stat, int32_t value) {
  HeroSlotOptionPresetItemData line;
  line.grade = grade;
  line.stat = stat;
  line.value = value;
  return line;
}

int32_t Price() { return ConstantDataTable::SlotOptionRandomPrice(); }

// Keeps the order of the logs, so a test can compare the sequence in which they were stored. A log
// without the field gives an empty string.
std::vector<json> Subs(const std::vector<json>& logs) {
  std::vector<json> subs;
  for (const json& log : logs) subs.push_back(log.value("subcontent", ""));
  return subs;
}

// Adds a page to the battle scene. The page is not refreshed here: tests first write the hero's
// data, then call Refresh themselves.
class SlotOptionPageTest : public SlotOptionTest {
 protected:
  void SetUp() override {
    SlotOptionTest::SetUp();
    if (HasFatalFailure()) return;
    page = MakePage();
    ASSERT_NE(page, nullptr);
    // The tests index the two tabs and six rows directly, so a template with other sizes stops
    // here.
    ASSERT_EQ(page->listTogglePreset.size(), 2u);
    ASSERT_EQ(page->listSlotOption.size(), 6u);
  }
  platform::Toggle* Tab(int i) const { return page->listTogglePreset[static_cast<size_t>(i)]; }
  std::vector<bool> TabsOn() const { return {Tab(0)->isOn(), Tab(1)->isOn()}; }
  // The purchase popup loads over several frames; after 60 of them this returns whatever is
  // active, which may be null.
  UIConsumeConfirmPopup* Spend() {
    for (int i = 0; i < 60 && UIConsumeConfirmPopup::IsLoading(); ++i) Frames(1);
    return UI::UIManager::Instance()->GetActiveWidget<UIConsumeConfirmPopup>();
  }

  PageSlotOption* page = nullptr;
};

// The frame data the game loaded: lines of grades 1 to 6 draw their pictures from it.
TEST_F(SlotOptionTest, EveryLineGradeHasFrameData) {
  const UIItemFrameData* data = UI::UIManager::Instance()->ItemFrameData();
  ASSERT_NE(data, nullptr);
  for (int grade = 1; grade <= 6; ++grade) {
    // Asserted before use because the next checks dereference it; a missing grade ends the test at
    // that grade.
    const auto* frame = data->Item(static_cast<ItemGrade>(grade));
    ASSERT_NE(frame, nullptr) << "grade " << grade;
    EXPECT_FALSE(frame->iconBg.empty()) << "grade " << grade;
    EXPECT_FALSE(frame->icons.empty()) << "grade " << grade;
  }
}

TEST_F(SlotOptionPageTest, ANewPlayersEmptyLinesShowNoGradePictures) {
  // Both lines of the armour slot are emptied, while the weapon slot gets one filled line to show
  // that the same refresh does draw pictures where there is a grade.
  Slot(0, EquipSlot::Armor).current[0] = HeroSlotOptionPresetItemData();
  Slot(0, EquipSlot::Armor).current[1] = HeroSlotOptionPresetItemData();
  Slot(0, EquipSlot::Weapon).current[0] = Line(5, ItemOption::SlotOption_p_dam, 123456);
  page->Refresh();
  EXPECT_EQ(page->ActiveToggleIndex(), 0);

  UiEquipSlotOption* armor = page->listSlotOption[2];
  EXPECT_EQ(armor->equipSlot, EquipSlot::Armor);
  ASSERT_NE(armor->imgIcon->sprite(), nullptr) << "slot_item_icon_Armor";
  for (UiEquipSlotOptionItem* line : armor->listSlotItem) {
    EXPECT_FALSE(line->imgGradeBG->node()->activeSelf());
    // Checks the sprite as well as the active flag: an empty line must not be given a picture,
    // even a hidden one.
    EXPECT_EQ(line->imgGradeBG->sprite(), nullptr);
    EXPECT_FALSE(line->imgGrade->node()->activeSelf());
    EXPECT_EQ(line->txtValue->text(), "0.00%");
  }
  UiEquipSlotOptionItem* high = page->listSlotOption[0]->listSlotItem[0];
  EXPECT_TRUE(high->imgGradeBG->node()->activeSelf());
  EXPECT_NE(high->imgGradeBG->sprite(), nullptr);
  EXPECT_NE(high->imgGrade->sprite(), nullptr);
  // Values are in ten-thousandths of a percent: 123456 / 10000 = 12.3456, shown with two decimals
  // as 12.35%.
  EXPECT_EQ(high->txtValue->text(), "12.35%");
}

// A closed preset's tab opens the purchase; every refusal returns to the shown tab.
TEST_F(SlotOptionPageTest, ALockedTabIsBoughtOrRefused) {
  // A null toast stands for the not_enough_gem message; the purchase that succeeds does not read
  // it.
  struct Case {
    const char* name;
    bool confirm;
    int64_t gems;
    const char* toast;
  };
  const int64_t price = ConstantDataTable::SlotOptionPresetPrice();
  // The three passes are a cancel, a confirmation one gem short, and a confirmation with exactly
  // the price. The last two mark the boundary: price - 1 fails and price succeeds.
  for (const Case& c : {Case{"refused", false, 1000, "msg_cancel"}, Case{"too few gems", true, price - 1, nullptr},
                        Case{"bought", true, price, nullptr}}) {
    SCOPED_TRACE(c.name);
    // The preset is closed and the selection put back to 0 in each pass, so no pass depends on
    // what the one before it left.
    Options().listPreset[1].open = false;
    Options().SetSelectPreset(0);
    Wealth& wealth = MyHeroData()->wealth;
    wealth.Consume(GoodsType::Gem, wealth.Get(GoodsType::Gem));
    wealth.Add(GoodsType::Gem, c.gems);
    page->Refresh();
    EXPECT_TRUE(page->listObjPresetLock[1]->activeSelf());
    // Saves and logs pile up over the passes, so later checks compare with these counts instead of
    // with zero.
    const size_t logsBefore = SlotLogs().size();
    const size_t savesBefore = saved.size();

    ASSERT_TRUE(Tab(1)->Click());
    UIConsumeConfirmPopup* spend = Spend();
    ASSERT_NE(spend, nullptr);
    if (c.confirm)
      spend->OnBtnConfirm();
    else
      spend->OnClickClose();
    Frames(3);

    const bool bought = c.gems >= price && c.confirm;
    EXPECT_EQ(Options().listPreset[1].open, bought);
    EXPECT_EQ(Options().SelectPreset(), bought ? 1 : 0);
    EXPECT_EQ(TabsOn(), (std::vector<bool>{!bought, bought}));
    EXPECT_EQ(page->ActiveToggleIndex(), bought ? 1 : 0);
    // The successful pass starts with exactly the price, so it ends at 0; a refused one must keep
    // its whole balance.
    EXPECT_EQ(wealth.Get(GoodsType::Gem), bought ? 0 : c.gems);
    if (!bought) {
      const auto toasts = Toasts();
      ASSERT_FALSE(toasts.empty());
      EXPECT_EQ(toasts.back(), c.toast != nullptr ? c.toast : "not_enough_gem");
      EXPECT_EQ(saved.size(), savesBefore);
      EXPECT_EQ(SlotLogs().size(), logsBefore);
      continue;
    }
    EXPECT_FALSE(page->listObjPresetLock[1]->activeSelf());
    EXPECT_EQ(saved.size(), savesBefore + 1);
    EXPECT_FALSE(UI::ServerWaitWindow::IsShow());
    // The log reaches the server later than the save, so this waits for one more than before. The
    // size is then asserted, because the wait can also end by its deadline.
    const auto logs = SlotLogs(logsBefore + 1);
    ASSERT_EQ(logs.size(), logsBefore + 1);
    // The number in brackets is the index of the bought preset, counted from 0.
    EXPECT_EQ(logs.back()["subcontent"], "프리셋 구매(1)");
    EXPECT_EQ(logs.back()["record"], json::array({Record("젬", price, -price, 0)}));
  }
}

// Here the preset's open flag is left as the fixture set it, and the tap leads to the common
// confirm dialog, not to the purchase popup.
TEST_F(SlotOptionPageTest, SwitchingPresetsAsksAndACancelReturnsToTheShownTab) {
  page->Refresh();
  ASSERT_EQ(TabsOn(), (std::vector<bool>{true, false}));
  const size_t savesBefore = saved.size();

  ASSERT_TRUE(Tab(1)->Click());
  ASSERT_NE(Dialog(), nullptr);
  Answer(false);
  // The tap has already moved the toggle, so a cancel must put the tabs back as well as leave the
  // selected preset and the saves alone.
  EXPECT_EQ(TabsOn(), (std::vector<bool>{true, false}));
  EXPECT_EQ(Options().SelectPreset(), 0);
  EXPECT_EQ(saved.size(), savesBefore);

  ASSERT_TRUE(Tab(1)->Click());
  Answer(true);
  Frames(2);
  EXPECT_EQ(Options().SelectPreset(), 1);
  EXPECT_EQ(TabsOn(), (std::vector<bool>{false, true}));
  EXPECT_EQ(page->ActiveToggleIndex(), 1);
  EXPECT_EQ(saved.size(), savesBefore + 1);
  // The rows must follow the switch too, since a row opens the popup for the preset it holds.
  EXPECT_EQ(page->listSlotOption[0]->indexPreset, 1);
}

TEST_F(SlotOptionPageTest, TheContentLockKeepsTheShownTab) {
  page->Refresh();
  // Locked after the page was drawn, so the refusal must come from a check made at the tap. Click
  // still returns true, because the button itself took the tap.
  Lock(true);
  ASSERT_TRUE(Tab(1)->Click());
  Frames(1);
  EXPECT_EQ(Dialog(), nullptr);
  EXPECT_EQ(TabsOn(), (std::vector<bool>{true, false}));
  EXPECT_EQ(Toasts().back(), "content_lock_txt");
  // The popup stays shut under the lock too.
  EXPECT_FALSE(SlotOptionDicePopup::Show(0, EquipSlot::Weapon, nullptr));
}

TEST_F(SlotOptionPageTest, ARowOpensThePopupForTheShownPresetAndASaveRedrawsTheRow) {
  page->Refresh();
  SetList({kS});
  SetDice(Price());
  Click(UI::FindPart<platform::Button>(page->listSlotOption[0]->node(), "btnSelect"));
  // Tried while the first popup is still loading, for another slot: the second request must be
  // refused, and the popup that appears must be the weapon's.
  EXPECT_FALSE(SlotOptionDicePopup::Show(0, EquipSlot::Armor, nullptr)) << "one popup opens at a time";
  for (int i = 0; i < 60 && SlotOptionDicePopup::IsLoading(); ++i) Frames(1);
  SlotOptionDicePopup* popup = Popup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->Info()->equipSlot, EquipSlot::Weapon);

  // The balance covers one roll. The roll fills the pending lines, the save moves them to the
  // current ones after the confirmation, and closing lets the page redraw its row.
  Click(popup->objBtnDice);
  ASSERT_TRUE(RunUntilIdle());
  Click(popup->objBtnSave);
  Answer(true);
  ASSERT_TRUE(RunUntilIdle());
  popup->OnClickClose();
  Frames(3);
  EXPECT_EQ(Popup(), nullptr);
  // 70000 / 10000 = 7.00%, the first line of kS. The test does not call Refresh after the save, so
  // the row has to be redrawn by the popup's closing.
  EXPECT_EQ(page->listSlotOption[0]->listSlotItem[0]->txtValue->text(), "7.00%");
}

class DicePopupTest : public SlotOptionTest {
 protected:
  // The EXPECT here does not stop the caller, which is why the tests assert the pointer again
  // before using it.
  SlotOptionDicePopup* Open() {
    SlotOptionDicePopup* popup = OpenPopup();
    EXPECT_NE(popup, nullptr);
    return popup;
  }
};

TEST_F(DicePopupTest, ARollTakesThePriceAndTooFewDiceRollNothing) {
  // First exactly the price, then one die less, to test both sides of the limit.
  for (const int64_t dice : {static_cast<int64_t>(Price()), static_cast<int64_t>(Price()) - 1}) {
    SCOPED_TRACE(dice);
    SetList({kLow});
    // The first pass leaves its result pending; without this the second would start with grade 1
    // and could not show that nothing was rolled.
    Slot().wait = {HeroSlotOptionPresetItemData(), HeroSlotOptionPresetItemData()};
    SetDice(dice);
    SlotOptionDicePopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    Click(popup->objBtnDice);
    ASSERT_TRUE(RunUntilIdle());
    const bool rolled = dice >= Price();
    EXPECT_EQ(MyHeroData()->wealth.Get(GoodsType::Dice), rolled ? 0 : dice);
    EXPECT_EQ(Slot().indexRandomList, rolled ? 1 : 0);
    EXPECT_EQ(Slot().wait[0].grade, rolled ? 1 : -1);
    EXPECT_EQ(popup->uiAfter->node()->activeSelf(), rolled);
    // "29" is Price() - 1 in the sample data, where the price is 30. A different price there needs
    // a different text here.
    EXPECT_EQ(popup->diceCounter.txtDiceCount->text(), rolled ? "0" : "29");
    if (!rolled) {
      EXPECT_EQ(Toasts().back(), "not_enough_slot_exchange_gem");
    }
    EXPECT_TRUE(popup->objBtnDice->node()->activeSelf());
    EXPECT_FALSE(popup->objBtnStop->node()->activeSelf());
    // One popup opens at a time, so it must be closed, with frames to finish, before the next pass
    // opens its own.
    popup->OnClickClose();
    Frames(3);
  }
}

TEST_F(DicePopupTest, APendingHighLineAsksBeforeTheRoll) {
  SetList({kLow, kLowOther});
  SetDice(10 * Price());
  // One line of grade 5 beside one of grade 1: a single high line is enough to make the popup ask.
  Slot().wait = {Line(5, ItemOption::SlotOption_p_dam, 60000), Line(1, ItemOption::SlotOption_s_dam, 12000)};
  SlotOptionDicePopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  Click(popup->objBtnDice);
  ASSERT_NE(Dialog(), nullptr);
  Answer(false);
  EXPECT_EQ(Toasts().back(), "msg_cancel");
  EXPECT_FALSE(popup->PlayBtnAction());
  // The refused roll must not have moved the list's index; the dialog comes before anything is
  // taken.
  EXPECT_EQ(Slot().indexRandomList, 0);

  Click(popup->objBtnDice);
  Answer(true);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(Slot().indexRandomList, 1);
  // Low pending lines roll without asking.
  Click(popup->objBtnDice);
  // The confirmed roll replaced the pending lines with kLow, both of grade 1, so this tap starts
  // its roll directly.
  EXPECT_EQ(Dialog(), nullptr);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(Slot().indexRandomList, 2);
}

TEST_F(DicePopupTest, ContinuousRollsStopAtTheFilteredGrade) {
  // s and ss set the first and second filter toggle; rolls is how many list entries are used
  // before the run stops.
  struct Case {
    bool s, ss;
    int32_t rolls;
  };
  // The list runs low, S, SS, low. With SS alone the run passes the S result and stops at the
  // third roll; with S on, alone or with SS, it stops at the second.
  for (const Case& c : {Case{false, true, 3}, Case{true, false, 2}, Case{true, true, 2}}) {
    SCOPED_TRACE(std::to_string(c.s) + std::to_string(c.ss));
    SetList({kLow, kS, kSS, kLow});
    // An earlier pass ends with a high line pending, which would open the confirm dialog instead
    // of starting the run.
    Slot().wait = {HeroSlotOptionPresetItemData(), HeroSlotOptionPresetItemData()};
    SetDice(10 * Price());
    SlotOptionDicePopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    popup->listToggleFilter[0]->SetIsOn(c.s);
    popup->listToggleFilter[1]->SetIsOn(c.ss);
    Click(popup->objBtnDice);
    // Checked without running a frame: the tap itself must start the run, show the stop button and
    // lock the filters.
    EXPECT_TRUE(popup->objBtnStop->node()->activeSelf());
    EXPECT_FALSE(popup->listToggleFilter[0]->interactable());
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_EQ(Slot().indexRandomList, c.rolls);
    // With three rolls, 10 - 3 = 7 prices are left, so the run pays for each roll and not for one
    // it did not make.
    EXPECT_EQ(MyHeroData()->wealth.Get(GoodsType::Dice), (10 - c.rolls) * Price());
    EXPECT_TRUE(popup->txtNotiNewHighOption->node()->activeSelf());
    EXPECT_TRUE(popup->listToggleFilter[0]->interactable());
    EXPECT_FALSE(popup->objBtnStop->node()->activeSelf());
    popup->listToggleFilter[0]->SetIsOn(false);
    popup->listToggleFilter[1]->SetIsOn(false);
    popup->OnClickClose();
    Frames(3);
  }
}

TEST_F(DicePopupTest, StopEndsTheRunAfterTheRollInProgressAndRunningOutOfDiceEndsItToo) {
  // All six results are low, so the filter cannot end the run; what remains is the stop button or
  // the dice running out.
  SetList({kLow, kLowOther, kLow, kLowOther, kLow, kLowOther});
  SetDice(3 * Price());
  SlotOptionDicePopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  // A filter that is on turns the dice button into a continuous run.
  popup->listToggleFilter[1]->SetIsOn(true);
  Click(popup->objBtnDice);
  Frames(2);
  // After two frames the first roll has taken its entry but is still playing, which is the moment
  // the stop has to be pressed.
  ASSERT_EQ(Slot().indexRandomList, 1);
  Click(popup->objBtnStop);
  EXPECT_FALSE(popup->objBtnStop->node()->activeSelf());
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(Slot().indexRandomList, 1) << "no roll after the one in progress";
  // The stopped roll still delivers its result: 15000 is the first value of kLow.
  EXPECT_EQ(Slot().wait[0].value, 15000);
  EXPECT_TRUE(popup->objBtnDice->node()->activeSelf());

  Click(popup->objBtnDice);
  ASSERT_TRUE(RunUntilIdle());
  // Two of the three prices are left, so this run makes rolls two and three, then finds no dice
  // and shows the toast.
  EXPECT_EQ(Slot().indexRandomList, 3);
  EXPECT_EQ(MyHeroData()->wealth.Get(GoodsType::Dice), 0);
  EXPECT_EQ(Toasts().back(), "not_enough_slot_exchange_gem");
  EXPECT_FALSE(popup->txtNotiNewHighOption->node()->activeSelf());
}

TEST_F(DicePopupTest, TheRollThatUsesTheLastEntrySavesAtOnceAndTheAnimationWaitsForTheSave) {
  // A roll on this entry leaves the slot's list used up, so its save cannot wait until the popup
  // closes as it does after other rolls.
  const int32_t last = HeroSlotOptionData::RANDOM_LIST_COUNT - 1;
  SetList({kLow}, last);
  SetDice(Price());
  SlotOptionDicePopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  const size_t savesBefore = saved.size();
  // Set after the popup has opened, so the save that is held is the one the roll makes.
  holdSaves = true;
  Click(popup->objBtnDice);
  // Well past the shortest animation, the save has not answered.
  for (int i = 0; i < 200; ++i) Frames(1);
  EXPECT_EQ(saved.size(), savesBefore + 1);
  // Until the answer arrives the slot still counts as unsaved, the roll goes on playing and no
  // game log is sent.
  EXPECT_TRUE(Options().NeedToSave(0, EquipSlot::Weapon));
  EXPECT_TRUE(popup->IsRolling());
  EXPECT_TRUE(popup->aniDice->node()->activeSelf());
  EXPECT_TRUE(SlotLogs().empty());

  ASSERT_EQ(heldSaves.size(), 1u);
  // Cleared before the answer, so a save made in reply is answered at once and cannot grow
  // heldSaves while one of its elements is being called.
  holdSaves = false;
  heldSaves[0](std::nullopt);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_FALSE(popup->aniDice->node()->activeSelf());
  EXPECT_TRUE(popup->uiAfter->node()->activeSelf());
  const auto logs = SlotLogs(1);
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0]["subcontent"], "옵션 변경 0-Weapon");
  // The records gathered for the log are emptied once it is sent; otherwise closing the popup
  // could log the same roll again.
  EXPECT_TRUE(popup->AfterLogRecords().empty());
}

TEST_F(DicePopupTest, CloseAfterRollsSavesOnceAndLogsTheLastRollFromTheSnapshot) {
  SetList({kLow, kLowOther});
  // Empty pending lines give the snapshot a grade of -1, which the expected log shows as its
  // previous value.
  Slot().wait = {HeroSlotOptionPresetItemData(), HeroSlotOptionPresetItemData()};
  SetDice(5 * Price());
  SlotOptionDicePopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  for (int i = 0; i < 2; ++i) {
    Click(popup->objBtnDice);
    ASSERT_TRUE(RunUntilIdle());
  }
  const size_t savesBefore = saved.size();
  // Rolls that do not use up the list are not logged one by one; the save on closing covers them
  // together.
  EXPECT_TRUE(SlotLogs().empty());
  popup->OnClickClose();
  Frames(3);
  EXPECT_EQ(Popup(), nullptr);
  EXPECT_EQ(saved.size(), savesBefore + 1);
  const auto logs = SlotLogs(1);
  // Further frames give a second log time to appear, so the count of one also rules out a
  // duplicate.
  Frames(5);
  ASSERT_EQ(SlotLogs().size(), 1u);
  EXPECT_EQ(logs[0]["subcontent"], "옵션 변경 0-Weapon");
  const int64_t p = Price();
  // The log holds the option kind as its enum number. In kLowOther row 3 is the cri kind and row 1
  // the dam kind.
  const int dam = static_cast<int>(ItemOption::SlotOption_p_dam), cri = static_cast<int>(ItemOption::SlotOption_p_cri);
  // Option lines show the last roll against the state at opening, with the new value as the
  // change: grade -1 to 1 is logged as 1, not 2. Dice and index cover both rolls: 5p - 2p = 3p,
  // and 0 + 2 = 2.
  EXPECT_EQ(logs[0]["record"], json::array({Record("After 0 - 등급", -1, 1, 1), Record("After 0 - 속성", 0, cri, cri),
                                            Record("After 0 - 값", 0, 11000, 11000), Record("After 1 - 등급", -1, 1, 1),
                                            Record("After 1 - 속성", 0, dam, dam), Record("After 1 - 값", 0, 19000, 19000),
                                            Record("슬롯 변환석", 5 * p, -2 * p, 3 * p), Record("Random Index", 0, 2, 2)}));
}

TEST_F(DicePopupTest, SaveSendsTheChangeLogThenTheSaveLogAtOneTime) {
  SetList({kS});
  SetDice(Price());
  bool updated = false;
  // Opened directly instead of through OpenPopup, which passes no callback; this test needs to see
  // the update flag.
  ASSERT_TRUE(SlotOptionDicePopup::Show(0, EquipSlot::Weapon, [&updated](bool update) { updated = update; }));
  for (int i = 0; i < 60 && SlotOptionDicePopup::IsLoading(); ++i) Frames(1);
  SlotOptionDicePopup* popup = Popup();
  ASSERT_NE(popup, nullptr);
  // Nothing has been rolled yet, so the save must be refused with a toast and without a dialog to
  // answer.
  Click(popup->objBtnSave);
  EXPECT_EQ(Toasts().back(), "slot_exchange_not");
  Click(popup->objBtnDice);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_TRUE(popup->txtNotiNewHighOption->node()->activeSelf());

  const int32_t currentBefore = Slot().current[0].value;
  Click(popup->objBtnSave);
  Answer(false);
  EXPECT_EQ(Toasts().back(), "msg_cancel");
  EXPECT_EQ(Slot().current[0].value, currentBefore);
  Click(popup->objBtnSave);
  Answer(true);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_FALSE(popup->txtNotiNewHighOption->node()->activeSelf());
  // Saving moves the pending lines to the current ones and empties the pending pair, so its grade
  // goes back to -1.
  EXPECT_EQ(Slot().current[0].grade, 5);
  EXPECT_EQ(Slot().current[0].value, 70000);
  EXPECT_EQ(Slot().wait[0].grade, -1);
  EXPECT_FALSE(popup->uiAfter->node()->activeSelf());
  const auto logs = SlotLogs(2);
  ASSERT_EQ(logs.size(), 2u);
  // The order matters: the roll's change is logged before the save that makes it current, although
  // both are sent by the same save.
  EXPECT_EQ(Subs(logs), (std::vector<json>{"옵션 변경 0-Weapon", "옵션 저장 0-Weapon"}));
  EXPECT_EQ(logs[0]["stime"], logs[1]["stime"]);
  // The save log describes the pending line being emptied: grade 5 before, -1 now, and again the
  // new value as the change, not the difference of -6.
  EXPECT_EQ(logs[1]["record"][0], Record("After 0 - 등급", 5, -1, -1));
  // The line shows its value range and the high-line frame only among the pending lines.
  UiEquipSlotOptionDicePopupItem* before = popup->uiBefore->listSlotItem[0];
  // The range belongs to the table row of the saved option, while its own value of 7% lies inside
  // it.
  EXPECT_EQ(before->txtRandomValue->text(), "(5%~10%)");
  EXPECT_FALSE(before->objTopGradeEffectFrame->activeSelf());

  popup->OnClickClose();
  Frames(3);
  // The callback runs on closing and reports true because the popup saved a change.
  EXPECT_TRUE(updated);
}

TEST_F(DicePopupTest, TheInfoButtonOpensOneRateWindow) {
  SlotOptionDicePopup* popup = Open();
  ASSERT_NE(popup, nullptr);
  Click(popup->objBtnInfo);
  Frames(5);
  SlotOptionRateWindow* rates = popup->RateInfoPopup();
  ASSERT_NE(rates, nullptr);
  EXPECT_EQ(UI::UIManager::Instance()->GetActiveWidget<SlotOptionRateWindow>(), rates);
  // While it is open a second tap makes none.
  Click(popup->objBtnInfo);
  Frames(5);
  EXPECT_EQ(popup->RateInfoPopup(), rates);
  // The pointer the popup keeps would stay the same even if a second window had been made, so the
  // open windows under the root are counted as well.
  int open = 0;
  for (UI::UIWidget* widget : UI::UIManager::Instance()->GetActiveWidgets(UI::UIWidget::AttachRootType::Main))
    open += dynamic_cast<SlotOptionRateWindow*>(widget) != nullptr && widget->IsActive();
  EXPECT_EQ(open, 1);
}

// The dice counter's tooltip: the count written at once, the frame back on 0.05 s later, the whole
// of it hidden after the tooltip time, which a second tap restarts.
TEST_F(SlotOptionPageTest, TheDiceCounterShowsItsTooltipForTheTooltipTime) {
  SetDice(12345);
  page->Refresh();
  SlotOptionDiceCounter& counter = page->diceCounter;
  EXPECT_EQ(counter.txtDiceCount->text(), StringManager::Instance()->GetDigitStringWithUnit(int64_t{12345}, 2));
  Click(UI::FindPart<platform::Button>(page->node(), "btnDiceCount"));
  EXPECT_TRUE(counter.txtTooltip->node()->activeSelf());
  EXPECT_NE(counter.txtTooltip->text().find("]\n12,345"), std::string::npos) << counter.txtTooltip->text();
  EXPECT_FALSE(counter.imgFrameTooltip->enabled());
  // Ten frames of 1/60 s are about 0.17 s, well past the 0.05 s after which the frame returns.
  Frames(10);
  EXPECT_TRUE(counter.imgFrameTooltip->enabled());
  EXPECT_TRUE(counter.sizeFitterTooltip->enabled());

  // Say the time is T. The second tap comes at T/2 and the next check at T + 0.2 s, when the first
  // tap's time is over but the second's is not. Another T/2 brings it to T + 0.2 s after the
  // second tap, so the tooltip must be hidden.
  const float half = ConstantDataTable::TooltipTime() / 2;
  // Turns seconds into frames of 1/60 s, rounding up to a whole frame.
  const auto wait = [this](float seconds) {
    for (float t = 0; t < seconds; t += 1.0f / 60) Frames(1);
  };
  wait(half);
  Click(UI::FindPart<platform::Button>(page->node(), "btnDiceCount"));
  wait(half + 0.2f);
  EXPECT_TRUE(counter.txtTooltip->node()->activeSelf()) << "the second tap restarted the time";
  wait(half);
  EXPECT_FALSE(counter.txtTooltip->node()->activeSelf());
  EXPECT_EQ(counter.txtTooltip->text(), "");
  EXPECT_FALSE(counter.imgFrameTooltip->enabled());

  // A dice change on the wealth channel rewrites the count; other goods leave it.
  UI::UIManager::SendWealthChangeEvent(GoodsType::Gem, -1, 7);
  EXPECT_EQ(counter.txtDiceCount->text(), StringManager::Instance()->GetDigitStringWithUnit(int64_t{12345}, 2));
  UI::UIManager::SendWealthChangeEvent(GoodsType::Dice, -30, 99);
  // 99 is the new total carried by the event. The wealth itself still holds 12345, so the counter
  // must take its text from the event and not read the balance again.
  EXPECT_EQ(counter.txtDiceCount->text(), "99");
}

}  // namespace
}  // namespace slot_option_test
