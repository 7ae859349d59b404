// The bag on the town map: opening on a tab, sorting through the drop-down, and the box opening of
// its use-all buttons with the lock, the save, the game log and the result windows.
#include "ui/windows/inventory/bag_window.h"

#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <memory>
#include <thread>
#include <string>
#include <vector>

#include "battle/characters/character.h"
#include "core/game_event_channels.h"
#include "core/string_manager.h"
#include "core/text_key.h"
#include "model/items/inventory_data.h"
#include "model/items/item_data.h"
#include "model/items/item_info.h"
#include "model/items/reward_item_data.h"
#include "model/player/hero_data.h"
#include "net/network_manager.h"
#include "platform/scene_node.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "ui/framework/reward_item_scroll.h"
#include "ui/framework/server_wait_window.h"
#include "ui/framework/toggle_object.h"
#include "ui/framework/ui_common_popup.h"
#include "ui/framework/ui_manager.h"
#include "ui/hud/hud_channel_listener.h"
#include "ui/hud/ui_quick_slot_item_button.h"
#include "ui/hud/ui_shortcut.h"
#include "ui/hud/user_input_controller.h"
#include "ui/windows/inventory/bag_fixture.h"
#include "ui/windows/inventory/bag_sort_drop_down_item.h"
#include "ui/windows/inventory/box_use_all_result_window.h"
#include "ui/windows/inventory/box_use_result_window.h"
#include "ui/windows/inventory/item_detail_window.h"
#include "ui/windows/inventory/use_box_behaviour.h"

namespace {

using namespace bag_test;

// Adds the waits that the asynchronous parts need: result windows are awaited in frames, stored
// game logs in real time. Cases that use a UseBoxBehaviour of their own move the server clock past
// the lock and then call OnUpdate themselves, since no bag does it for them.
class BagWindowTest : public BagTest {
 protected:
  // The use's finish opens its result window asynchronously.
  template <class T>
  T* WaitResult() {
    // Stops at the first frame with an open T. A window left open from an earlier use would end
    // the wait at once, so cases that loop close their result first.
    for (int i = 0; i < 30 && Open<T>() == 0; ++i) Frames(1);
    T* window = UI::UIManager::Instance()->GetActiveWidget<T>();
    return window != nullptr && window->IsActive() ? window : nullptr;
  }
  static void Tap(BagSortDropDownItem* entry) { entry->toggle->SetIsOn(true); }
  // The first game log of that title the server stored, waiting a little for the transport.
  const servers::GameServer::StoredLog* FindLog(const std::string& content) {
    // The limit is wall-clock time, not frames, because the log arrives through the transport.
    // Each round runs a frame and then sleeps a millisecond to give other threads time.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
      // The logs are copied into the member so that the returned pointer outlives the call. It is
      // valid until the next FindLog, which replaces the vector.
      logs = server->GameLogs();
      for (const auto& log : logs)
        if (log.body.value("content", "") == content) return &log;
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return nullptr;
  }
  std::vector<servers::GameServer::StoredLog> logs;
};

TEST_F(BagWindowTest, ShowOpensOnTheNamedTab) {
  Give(kHpPotion, 2);
  Give(kWeaponBox, 1);
  struct Case {
    BagCategoryType tab;
    std::vector<int> listed;
  };
  // The potion tab leaves the box out, while None lists both items. The tab's enumerator is also
  // the index of its toggle button.
  for (const Case& c : {Case{BagCategoryType::Potion, {kHpPotion}}, Case{BagCategoryType::None, {kHpPotion, kWeaponBox}}}) {
    SCOPED_TRACE(static_cast<int>(c.tab));
    BagWindow* bag = OpenBag(c.tab);
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(Open<BagWindow>(), 1);
    EXPECT_EQ(bag->SelectedTab(), c.tab);
    EXPECT_EQ(Listed(*bag), c.listed);
    EXPECT_EQ(bag->ToggleButtons()[static_cast<size_t>(c.tab)]->IsOn(), true);
    // Closing between the cases makes the second Show open the bag anew instead of meeting one
    // that is already up.
    bag->OnClickClose();
    Frames(2);
    EXPECT_EQ(OpenedBag(), nullptr);
  }
}

TEST_F(BagWindowTest, TheBagShortcutNamesItsTabExactly) {
  struct Case {
    const char* subInfo;
    BagCategoryType tab;
  };
  // The match is case-sensitive: "Potion" selects its tab, while "potion" and the empty text fall
  // back to None and still open the bag.
  for (const Case& c : {Case{"Potion", BagCategoryType::Potion}, Case{"potion", BagCategoryType::None},
                        Case{"", BagCategoryType::None}, Case{"Box", BagCategoryType::Box}}) {
    SCOPED_TRACE(c.subInfo);
    UIShortcut::Shortcut(UIShortcut::ShortcutType::Bag, c.subInfo);
    for (int i = 0; i < 10 && OpenedBag() == nullptr; ++i) Frames(1);
    BagWindow* bag = OpenedBag();
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(bag->SelectedTab(), c.tab);
    EXPECT_EQ(Open<BagWindow>(), 1);
    bag->OnClickClose();
    Frames(2);
  }
}

// A tap on the empty potion slot opens the bag as Show does: refused while the bag is
// content-locked or still being created, else on the potion tab.
TEST_F(BagWindowTest, TheEmptyPotionSlotOpensThePotionTabUnderTheBagsGuards) {
  Give(kHpPotion, 2);
  Give(kWeaponBox, 1);
  auto* input = UI::UIManager::Instance()->GetActiveWidget<UserInputController>();
  ASSERT_NE(input, nullptr);
  // Clearing the first quick slot and refreshing the buttons leaves slot 0 without data, which is
  // the state whose tap leads to the bag.
  HeroData_()->equip.useable1 = 0;
  input->RefreshQuickSlotButtons();
  ASSERT_FALSE(input->QuickSlotButtons().empty());
  UIQuickSlotItemButton* slot = input->QuickSlotButtons()[0];
  ASSERT_EQ(slot->Data(), nullptr);
  // Runs until a bag is open and no load is pending. When the tap is refused, all 120 frames pass,
  // so a bag that opened late would still be noticed.
  const auto settle = [&] {
    for (int i = 0; i < 120 && (BagWindow::IsLoading() || OpenedBag() == nullptr); ++i) Frames(1);
  };

  net->UpdateContentLock(R"({"values":[0]})");  // Bag
  ASSERT_TRUE(NetworkManager::ContentLock(ContentsType::Bag));
  slot->OnClick();
  settle();
  EXPECT_EQ(OpenedBag(), nullptr);
  ASSERT_FALSE(Toasts().empty());
  EXPECT_EQ(Toasts().back(), StringManager::Instance()->GetTextOrKey(TextKey::MSG_CONTENTS_LOCK));
  net->UpdateContentLock("{}");

  // A bag on its way: the tap neither opens a second one nor turns its tab.
  BagWindow::Show(BagCategoryType::None);
  // No frame may run between Show and the tap: the load has to be still pending for the second
  // guard to be the one tested.
  ASSERT_TRUE(BagWindow::IsLoading());
  slot->OnClick();
  settle();
  BagWindow* bag = OpenedBag();
  ASSERT_NE(bag, nullptr);
  EXPECT_EQ(Open<BagWindow>(), 1);
  // The tab stays None, the one Show asked for; the tap's potion tab would have appeared here had
  // it got through.
  EXPECT_EQ(bag->SelectedTab(), BagCategoryType::None);
  bag->OnClickClose();
  Frames(2);
  ASSERT_EQ(OpenedBag(), nullptr);

  // With the lock lifted and no load pending, the same tap now opens the bag on the potion tab,
  // which leaves out the weapon box.
  slot->OnClick();
  settle();
  bag = OpenedBag();
  ASSERT_NE(bag, nullptr);
  EXPECT_EQ(bag->SelectedTab(), BagCategoryType::Potion);
  EXPECT_EQ(Listed(*bag), std::vector<int>{kHpPotion});
}

TEST_F(BagWindowTest, TheDropDownSortsByEachKeyWithTheRowIdBreakingTies) {
  // The counts contain ties on purpose: both potions have 5, and the buff and 22101 have 1 each,
  // so sorting by number needs the second key.
  for (const auto& [no, count] : std::vector<std::pair<int, int>>{
           {kHpPotion, 5}, {kMpPotion, 5}, {kPowerBuff, 1}, {kWeaponBox, 9}, {kSubWeaponBox, 2}, {22101, 1}})
    Give(no, count);
  BagWindow* bag = OpenBag(BagCategoryType::None);
  ASSERT_NE(bag, nullptr);
  ASSERT_EQ(bag->DropDownItems().size(), 6u);
  EXPECT_EQ(Listed(*bag), (std::vector<int>{kHpPotion, kMpPotion, kWeaponBox, kSubWeaponBox, kPowerBuff, 22101}))
      << "grade ascending by default";

  struct Case {
    size_t entry;
    BagWindow::SortType sort;
    bool ascending;
    std::vector<int> listed;
  };
  // Descending order turns the tie-break over as well. By number it gives 9 for the weapon box,
  // then 5 and 5 with 20011 before 20001, then 2, then 1 and 1 with 22101 before 20101. The cases
  // run in sequence on one bag, so each starts from the sort the previous one left.
  const Case cases[] = {
      {4, BagWindow::SortType::Type, true, {kHpPotion, kMpPotion, kWeaponBox, kSubWeaponBox, 22101, kPowerBuff}},
      {5, BagWindow::SortType::Type, false, {kPowerBuff, 22101, kSubWeaponBox, kWeaponBox, kMpPotion, kHpPotion}},
      {3, BagWindow::SortType::Num, false, {kWeaponBox, kMpPotion, kHpPotion, kSubWeaponBox, 22101, kPowerBuff}},
      {1, BagWindow::SortType::Grade, false, {22101, kPowerBuff, kSubWeaponBox, kWeaponBox, kMpPotion, kHpPotion}},
  };
  platform::SceneNode* dropDown = bag->sortOptionScroll;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    // The list has to be opened for each case, because choosing an entry closes it again.
    bag->OnClickDropDownButton();
    EXPECT_TRUE(dropDown->activeSelf());
    Tap(bag->DropDownItems()[c.entry]);
    EXPECT_FALSE(dropDown->activeSelf());
    EXPECT_EQ(bag->CurrentSortType(), c.sort);
    EXPECT_EQ(bag->IsAscendingOrder(), c.ascending);
    EXPECT_EQ(Listed(*bag), c.listed);
  }
  EXPECT_EQ(bag->sortTypeLabel->text(), "sort_grade");
  // The direction toggle turns the order over.
  bag->OnToggleSortDirection(true);
  // Passing true means ascending. The last case left grade descending, so the list returns to the
  // order the bag opened with.
  EXPECT_EQ(Listed(*bag), (std::vector<int>{kHpPotion, kMpPotion, kWeaponBox, kSubWeaponBox, kPowerBuff, 22101}));
}

TEST_F(BagWindowTest, TheEntryAlreadyInForceChangesNothing) {
  Give(kHpPotion, 5);
  Give(kWeaponBox, 9);
  BagWindow* bag = OpenBag(BagCategoryType::None);
  ASSERT_NE(bag, nullptr);
  bag->OnClickDropDownButton();
  // Entry 0 is grade ascending, the default of a newly opened bag; entry 3 is number descending,
  // which would put the 9 boxes before the 5 potions.
  EXPECT_TRUE(bag->DropDownItems()[0]->IsOn()) << "the drop-down marks the sort in force";
  EXPECT_FALSE(bag->DropDownItems()[3]->IsOn());
  Tap(bag->DropDownItems()[0]);
  EXPECT_FALSE(bag->sortOptionScroll->activeSelf());
  EXPECT_EQ(bag->CurrentSortType(), BagWindow::SortType::Grade);
  EXPECT_TRUE(bag->IsAscendingOrder());
  EXPECT_EQ(Listed(*bag), (std::vector<int>{kHpPotion, kWeaponBox}));
}

// Follows one use through the bag itself: question, removal of the boxes, lock, result window and
// log. The clock moves three seconds in two steps, so that the lock is seen to hold after two and
// to end after the third.
TEST_F(BagWindowTest, UseAllOfOneKindLocksTheBagUntilItsResultShowsTheLastBoxGone) {
  Give(kWeaponBox, 30);
  Give(kArmorBox, 2);
  BagWindow* bag = OpenBag(BagCategoryType::Box);
  ASSERT_NE(bag, nullptr);
  EXPECT_TRUE(bag->useAllButtonToggle->IsOn());

  bag->OnClickUseAllSubWeaponBox();
  EXPECT_EQ(bag->UseAllConfirm(), nullptr) << "no such boxes: a toast, no question";
  ASSERT_FALSE(Toasts().empty());
  EXPECT_EQ(Toasts().back(), "collective_use_nothing");

  bag->OnClickUseAllWeaponBox();
  UICommonPopup* confirm = bag->UseAllConfirm();
  ASSERT_NE(confirm, nullptr);
  EXPECT_EQ(confirm->MessageLabel()->text(), "collective_use_txt");
  confirm->OkButton()->Click();
  // The boxes are taken on confirmation, before the lock ends and before any result shows. Only
  // the two armor boxes stay listed.
  EXPECT_EQ(Count(kWeaponBox), 0) << "the boxes go at once";
  ASSERT_NE(bag->Behaviour(), nullptr);
  EXPECT_TRUE(bag->Behaviour()->IsLock());
  EXPECT_TRUE(UI::ServerWaitWindow::IsShow());
  EXPECT_EQ(Listed(*bag), std::vector<int>{kArmorBox});

  // Within the lock: the close button and a second use do nothing.
  bag->OnClickClose();
  Frames(2);
  EXPECT_EQ(OpenedBag(), bag);
  // A separate object is refused too, so the lock is shared between behaviours and not kept per
  // instance. The refusal must cost nothing: the count stays at 2.
  UseBoxBehaviour other;
  EXPECT_FALSE(other.Use(HeroData_()->inventory.Get(kArmorBox), nullptr, 1));
  EXPECT_EQ(Count(kArmorBox), 2);
  ServerSeconds(2);
  EXPECT_EQ(Open<BoxUseResultWindow>(), 0);

  ServerSeconds(1);
  BoxUseResultWindow* result = WaitResult<BoxUseResultWindow>();
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(Open<BoxUseResultWindow>(), 1);
  // Using all boxes of a single kind shows the single-kind result window, although the log is
  // filed under the use-all title.
  EXPECT_EQ(Open<BoxUseAllResultWindow>(), 0);
  // The label is "use_max" instead of "30" because no weapon box is left.
  EXPECT_EQ(result->useCountLabel->text(), "use_max");
  EXPECT_EQ(result->ResultList().empty(), false);
  EXPECT_FALSE(UI::ServerWaitWindow::IsShow());
  const auto* log = FindLog(UseBoxBehaviour::LOG_USE_ALL);
  ASSERT_NE(log, nullptr);
  // The log text joins the box name and the number opened, here 30.
  EXPECT_EQ(log->body.value("subcontent", ""), "weapon_random_box_90x30");

  bag->OnClickClose();
  Frames(2);
  EXPECT_EQ(OpenedBag(), nullptr) << "the close button works again";
}

TEST_F(BagWindowTest, OpeningOneKindShowsTheCountOpenedWithCommasOrUseMaxForTheLast) {
  struct Case {
    int held;
    int used;
    const char* label;
  };
  for (const Case& c : {Case{5, 1, ""}, Case{40, 30, "30"}, Case{1600, 1500, "1,500"}, Case{3, 3, "use_max"}}) {
    SCOPED_TRACE(c.used);
    // Brings the stock to exactly c.held, whatever the previous case left. The first leaves 4, so
    // 36 are added for 40; that leaves 10, so 1590 are added for 1600; that leaves 100, so 97 are
    // removed for 3.
    const int have = Count(kWeaponBox);
    if (have < c.held) Give(kWeaponBox, c.held - have);
    if (have > c.held) {
      // Goes to the inventory directly, so this correction starts no lock and opens no result
      // window.
      ASSERT_TRUE(HeroData_()->inventory.UseItem(kWeaponBox, have - c.held));
    }
    UseBoxBehaviour use;
    int finished = 0;
    ASSERT_TRUE(use.Use(HeroData_()->inventory.Get(kWeaponBox), [&finished] { ++finished; }, c.used));
    EXPECT_EQ(Count(kWeaponBox), c.held - c.used);
    // The lock runs on the server clock, so it must be moved on before OnUpdate can finish the use
    // and call the callback.
    ServerSeconds(UseBoxBehaviour::USE_COOLTIME);
    use.OnUpdate();
    EXPECT_EQ(finished, 1);
    BoxUseResultWindow* result = WaitResult<BoxUseResultWindow>();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->useCountLabel->text(), c.label);
    // Must be closed before the next round, or WaitResult would return this window with its old
    // label.
    result->OnClickClose();
    Frames(2);
  }
  const auto* log = FindLog(UseBoxBehaviour::LOG_USE);
  ASSERT_NE(log, nullptr);
  // FindLog returns the first match, which belongs to the first case: 5 held less 1 used gives x4.
  // A single-kind use logs what remains, unlike the use-all log, which gives the number opened.
  EXPECT_EQ(log->body.value("subcontent", ""), "item_name_22001x4") << "the first use: the boxes left";
}

TEST_F(BagWindowTest, TappingAResultIconOpensTheDetailOfAnEquipmentRewardOnly) {
  ItemDetailWindow::ResetLoading();
  Give(kWeaponBox, 3);
  UseBoxBehaviour use;
  ASSERT_TRUE(use.Use(HeroData_()->inventory.Get(kWeaponBox), [] {}, 1));
  ServerSeconds(UseBoxBehaviour::USE_COOLTIME);
  use.OnUpdate();
  BoxUseResultWindow* result = WaitResult<BoxUseResultWindow>();
  ASSERT_NE(result, nullptr);
  ASSERT_FALSE(result->ResultList().empty());
  // Taken as a copy, because the Refresh below gives the window other results.
  const Item::RewardItemData weapon = result->ResultList().front();
  ASSERT_EQ(weapon.type(), RewardItemType::Item);

  // Gold, a box (an item that is no equipment) and the weapon the box gave, in that order.
  Item::RewardItemData gold;
  gold.set_type(RewardItemType::Goods);
  gold.subType = 1;
  gold.no = 10001;
  gold.count = 500;
  Item::RewardItemData box;
  box.Refresh<Item::ItemInfo>(kArmorBox, 2, false);
  const std::vector<Item::RewardItemData> used = {result->ResultList().front()};
  const std::vector<Item::RewardItemData> shown = {gold, box, weapon};
  // The payload points at the local vectors, so both must be alive while the window reads them.
  // The used list has one entry and the shown list three; the three active icons prove that the
  // scroll follows the shown list.
  result->Refresh(std::any(UseBoxBehaviour::ResultData{&used, 1, &shown}));
  ASSERT_EQ(result->resultScroll->ActiveCount(), 3u);
  const auto detail = [] {
    ItemDetailWindow* window = UI::UIManager::Instance()->GetActiveWidget<ItemDetailWindow>();
    return window != nullptr && window->IsActive() ? window : nullptr;
  };
  for (int32_t i : {0, 1}) {
    SCOPED_TRACE(i);
    result->resultScroll->ActiveItem(i)->OnClick();
    Frames(3);
    EXPECT_EQ(detail(), nullptr);
    // Checking the load as well catches a detail window that was requested but is not yet open
    // after three frames.
    EXPECT_FALSE(ItemDetailWindow::IsLoading());
  }
  result->resultScroll->ActiveItem(2)->OnClick();
  Frames(3);
  ItemDetailWindow* window = detail();
  ASSERT_NE(window, nullptr);
  ASSERT_NE(window->Data(), nullptr);
  EXPECT_EQ(window->Data()->no, weapon.no);
  // The detail holds a FakeItemData made for the reward, not an item from the hero's inventory.
  EXPECT_NE(dynamic_cast<const Item::FakeItemData*>(window->Data()), nullptr) << "shown as the reward it is";
  window->OnClickClose();
  Frames(2);
}

// With two kinds the use-all window appears in place of the single-kind one. Its title and the log
// both take the name of the first box in the list, and the log adds the counts up: 2 and 3 give
// x5.
TEST_F(BagWindowTest, UseAllOfTwoKindsShowsTheSecondResultTitledByTheFirstKind) {
  Give(kWeaponBox, 2);
  Give(kSubWeaponBox, 3);
  const std::vector<Item::ItemData*> boxes = {HeroData_()->inventory.Get(kWeaponBox),
                                              HeroData_()->inventory.Get(kSubWeaponBox)};
  UseBoxBehaviour use;
  int finished = 0;
  ASSERT_TRUE(use.UseAll(&boxes, [&finished] { ++finished; }));
  EXPECT_EQ(Count(kWeaponBox) + Count(kSubWeaponBox), 0);
  ASSERT_EQ(use.useItemList.size(), 2u);
  // The behaviour keeps its own record of what was used, so the count of 3 can still be read after
  // the inventory has dropped to 0.
  EXPECT_EQ(use.useItemList[1].count, 3);
  ServerSeconds(UseBoxBehaviour::USE_COOLTIME);
  use.OnUpdate();
  EXPECT_EQ(finished, 1);
  BoxUseAllResultWindow* result = WaitResult<BoxUseAllResultWindow>();
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(Open<BoxUseResultWindow>(), 0);
  EXPECT_EQ(result->useItemNameLabel->text(), "weapon_random_box_90");
  EXPECT_EQ(result->ResultList().size(), use.totalResultList.size());
  const auto* log = FindLog(UseBoxBehaviour::LOG_USE_ALL);
  ASSERT_NE(log, nullptr);
  EXPECT_EQ(log->body.value("subcontent", ""), "weapon_random_box_90x5");
}

// Covers a save that is still unanswered when the lock ends. The use must finish without it, and
// neither a repeated OnUpdate nor the late answer may finish it a second time.
TEST_F(BagWindowTest, ASaveAnsweringLateFinishesTheUseOnceAndNewItemsRefreshTheStatsOnce) {
  std::vector<NetworkManager::CloudSaveCompleted> held;
  // Keeps each completion without calling it, so the test decides when the save answers.
  net->cloudSave = [&held](nlohmann::ordered_json, NetworkManager::CloudSaveCompleted completed) {
    held.push_back(std::move(completed));
  };
  auto refreshed = std::make_unique<GameEventCharacter>();
  refreshed->key = refreshed->name = "test_hero_stat_refresh";
  refreshed->OnEnable();
  ASSERT_NE(MyHero(), nullptr);
  // The hero gets a plain pointer while the unique_ptr keeps ownership, which is why the pointer
  // is set back to null at the end, before the event is destroyed.
  MyHero()->statRefreshEvent = refreshed.get();
  int refreshes = 0;
  UI::HudChannels channels;
  channels.ListenTo<Character*>(engine->CreateNode("Listener"), refreshed.get(), "OnRefresh",
                                [&refreshes](Character*) { ++refreshes; });

  Give(kWeaponBox, 10);
  UseBoxBehaviour use;
  int finished = 0;
  ASSERT_TRUE(use.Use(HeroData_()->inventory.Get(kWeaponBox), [&finished] { ++finished; }, 10));
  EXPECT_TRUE(use.refreshStatChanage) << "the sample hero holds none of the box's equipment";
  // The save is requested once and already at the use, before the clock moves.
  ASSERT_EQ(held.size(), 1u);
  ServerSeconds(UseBoxBehaviour::USE_COOLTIME);
  use.OnUpdate();
  use.OnUpdate();
  held.front()(std::nullopt);  // the save answers after the finish
  EXPECT_EQ(finished, 1);
  // Ten boxes with new equipment still raise a single stat refresh.
  EXPECT_EQ(refreshes, 1);
  ASSERT_NE(WaitResult<BoxUseResultWindow>(), nullptr);
  // The extra frames give a second result window time to appear before the count is checked.
  Frames(5);
  EXPECT_EQ(Open<BoxUseResultWindow>(), 1);
  MyHero()->statRefreshEvent = nullptr;
}

TEST_F(BagWindowTest, OnlyEquipmentOfGradeUniqueAndUpIsLogged) {
  struct Case {
    int itemNo;
    bool logged;
  };
  // The grade limit applies to equipment alone: 30501 and 30513 fall below it and 50017 passes.
  // The potion, and the gold after the loop, are logged although they are no equipment.
  for (const Case& c : {Case{30501, false}, Case{30513, false}, Case{50017, true}, Case{kHpPotion, true}}) {
    SCOPED_TRACE(c.itemNo);
    Item::RewardItemData reward;
    reward.Refresh<Item::ItemInfo>(c.itemNo, 1, false);
    EXPECT_EQ(UseBoxBehaviour::IsLogReward(reward), c.logged);
  }
  Item::RewardItemData gold;
  gold.Refresh(GoodsType::Gold, 10);
  EXPECT_TRUE(UseBoxBehaviour::IsLogReward(gold));
}

}  // namespace
