// The use windows of the bag's items on the town map: which window an item opens, the shared
// refresh, the count slider, the buff potion's use with its save and log, and the select box.
#include "ui/windows/inventory/usable_item_wndow.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/string_manager.h"
#include "battle/combat/cooltime_manager.h"
#include "core/game_event_channels.h"
#include "data/table_manager.h"
#include "model/items/inventory_data.h"
#include "model/items/item_extension.h"
#include "model/items/select_box_info.h"
#include "model/player/hero_data.h"
#include "net/network_manager.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "support/english_texts.h"
#include "ui/framework/ui_common_popup.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_wealth_cost.h"
#include "ui/hud/hud_channel_listener.h"
#include "ui/windows/inventory/bag_fixture.h"
#include "ui/windows/inventory/chest_item_window.h"
#include "ui/windows/inventory/potion_item_window.h"
#include "ui/windows/inventory/random_box_item_window.h"
#include "ui/windows/inventory/select_box_window.h"
#include "ui/windows/inventory/ui_select_item.h"
#include "ui/windows/inventory/ui_select_item_scroll.h"
#include "ui/windows/inventory/use_box_behaviour.h"
#include "ui/windows/inventory/use_buff_potion_window.h"
#include "ui/windows/inventory/use_onetime_item_window.h"

namespace {

using namespace bag_test;

constexpr int kChest = 22202, kSelectBox = 22101, kSkillScroll = 20201, kLevelScroll = 21001;
// Its level limit is 50 in the sample table; the level test uses it at 50 and at 51.
constexpr int kLimitedBuff = 20104;

class UsableItemWindowTest : public BagTest {
 protected:
  void SetUp() override {
    BagTest::SetUp();
    // The lock time belongs to the window class and not to one window, so a use in an earlier test
    // could still block the first use here.
    UseBuffPotionWIndow::ResetUseLockTime();
    UseOnetimeItemWindow::ResetUseLockTime();
  }
  void TearDown() override {
    // The hook is static and RecordEffects gives it a lambda holding this fixture, so it must be
    // cleared before the fixture is gone.
    ItemExtension::ApplyItemUseEffect = nullptr;
    BagTest::TearDown();
  }

  template <class T>
  T* Active() {
    // A window that is closing may still be found by the manager, so an inactive one counts as
    // none.
    T* window = UI::UIManager::Instance()->GetActiveWidget<T>();
    return window != nullptr && window->IsActive() ? window : nullptr;
  }
  template <class T>
  T* WaitFor() {
    // Waits up to 60 frames for the load, then returns null if no such window came.
    for (int i = 0; i < 60 && Active<T>() == nullptr; ++i) Frames(1);
    return Active<T>();
  }
  // Gives the item and opens its use window.
  template <class T>
  T* Pop(int itemNo, int count) {
    // Returns null when the item opens a window of another type, so the template argument is
    // itself part of the expectation.
    Give(itemNo, count);
    UsableItemWndow::Pop(HeroData_()->inventory.Get(itemNo));
    return WaitFor<T>();
  }
  // The first game log of that title the server stored, waiting a little for the transport.
  const servers::GameServer::StoredLog* FindLog(const std::string& content) {
    // The limit is real time, because the log travels through the server while frames run on the
    // client. Null means it did not arrive within ten seconds.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
      // Copied into the member so that the returned pointer stays valid after the call; the next
      // FindLog replaces the copy and ends the life of earlier results.
      logs = server->GameLogs();
      for (const auto& entry : logs)
        if (entry.body.value("content", "") == content) return &entry;
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return nullptr;
  }
  // The effect step records its use counts and applies nothing.
  void RecordEffects() {
    // Reports success so that the use goes on to consume, log and save. Each call adds one entry,
    // so three items in one use give {3} and not {1, 1, 1}.
    ItemExtension::ApplyItemUseEffect = [this](Character&, const Item::ItemData&, bool& useBuff, bool, int count) {
      useBuff = true;
      useCounts.push_back(count);
      return true;
    };
  }

  std::vector<servers::GameServer::StoredLog> logs;
  std::vector<int> useCounts;
};

// Which window opens for each kind of usable item; equipment opens none.
TEST_F(UsableItemWindowTest, EachKindOfItemOpensItsWindow) {
  enum class Opens { Chest, RandomBox, Potion, Buff, Onetime, None };
  struct Case {
    int itemNo;
    Opens opens;
  };
  // Reports the first active window found in this order, so windows left from an earlier item must
  // be closed before it is asked again.
  const auto which = [this]() {
    if (Active<ChestItemWindow>()) return Opens::Chest;
    if (Active<RandomBoxItemWindow>()) return Opens::RandomBox;
    if (Active<PotionItemWindow>()) return Opens::Potion;
    if (Active<UseBuffPotionWIndow>()) return Opens::Buff;
    if (Active<UseOnetimeItemWindow>()) return Opens::Onetime;
    return Opens::None;
  };
  // The select box starts with the one-time window; its own selection window comes after the use.
  // 30501 is a weapon and must open nothing but log an error.
  for (const Case& c : {Case{kChest, Opens::Chest}, Case{kWeaponBox, Opens::RandomBox}, Case{kSelectBox, Opens::Onetime},
                        Case{kHpPotion, Opens::Potion}, Case{kMpPotion, Opens::Potion}, Case{kPowerBuff, Opens::Buff},
                        Case{kSkillScroll, Opens::Onetime}, Case{kLevelScroll, Opens::Onetime},
                        Case{30501, Opens::None}}) {
    SCOPED_TRACE(c.itemNo);
    Give(c.itemNo, 1);
    UsableItemWndow::Pop(HeroData_()->inventory.Get(c.itemNo));
    Frames(10);
    EXPECT_EQ(which(), c.opens);
    // Closes the window through the shared base type, so the loop needs no branch for each kind.
    for (UI::UIWidget* widget : UI::UIManager::Instance()->GetActiveWidgets(UI::UIWidget::AttachRootType::Main))
      if (dynamic_cast<UsableItemWndow*>(widget) != nullptr) widget->OnClickClose();
    Frames(2);
  }
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "this item is not useable item! id :30501 type : Weapon"));
}

TEST_F(UsableItemWindowTest, SeeingAnItemClearsItsNewFlagAndTheLevelLimitIsGreenUpToTheLimit) {
  struct Case {
    int level;
    const char* color;
    bool used;
  };
  // The real effect is replaced: this test is about the label and whether the item is taken.
  RecordEffects();
  // A text with its parameter, so that the limit reaches the label.
  test_support::InstallEnglishTexts({{"level_limit", "Lv.{0}"}, {"level_limit_txt", "Above the level limit"}});
  Frames(1);
  // The limit includes its own level: 50 is green and usable, 51 is red and refused.
  for (const Case& c : {Case{50, "00FF00", true}, Case{51, "FF0000", false}}) {
    SCOPED_TRACE(c.level);
    // The use at level 50 starts the lock, which would otherwise reach into the pass at 51.
    UseBuffPotionWIndow::ResetUseLockTime();
    Give(kLimitedBuff, 1);
    Item::ItemData* item = HeroData_()->inventory.Get(kLimitedBuff);
    item->isNew = true;
    UsableItemWndow::Pop(item);
    auto* window = WaitFor<UseBuffPotionWIndow>();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(item->isNew);
    // Set once open: the frames before bring the level back in line with the experience.
    HeroData_()->level = c.level;
    // Refresh takes the item as a pointer inside std::any. It must run again here because the
    // label was drawn before the level was set.
    window->Refresh(std::any(item));
    ASSERT_NE(window->limitLevelLabel, nullptr);
    EXPECT_TRUE(window->limitLevelLabel->node()->activeSelf());
    EXPECT_NE(window->limitLevelLabel->text().find(std::string("<color=#") + c.color + ">50</color>"), std::string::npos)
        << window->limitLevelLabel->text();
    // Compared with the count before the use, so stock already in the bag does not matter.
    const int before = Count(kLimitedBuff);
    window->OnClickUse();
    EXPECT_EQ(Count(kLimitedBuff), c.used ? before - 1 : before);
    if (!c.used) {
      ASSERT_FALSE(Toasts().empty());
      EXPECT_EQ(Toasts().back(), "Above the level limit");
    }
    // The use's window closes once its save has answered and the lock has passed.
    ServerSeconds(UseBuffPotionWIndow::USE_COOLTIME + 1);
    // Waits for the use to finish before closing, since the next pass needs the window gone to
    // recognise its own.
    for (int i = 0; i < 300 && window->IsPending(); ++i) Frames(1);
    window->OnClickClose();
    Frames(2);
    ASSERT_EQ(Active<UseBuffPotionWIndow>(), nullptr);
  }
}

TEST_F(UsableItemWindowTest, TheRandomBoxSliderPicksFromOneToTheBoxCount) {
  struct Case {
    int boxes;
    float value;
    int count;
    bool interactable;
  };
  for (const Case& c : {Case{1, 0.5f, 1, false}, Case{10, 0.5f, 5, true}, Case{10, 1.0f, 10, true}}) {
    SCOPED_TRACE(c.boxes);
    // Uses up the boxes already in the bag, so the count the window sees is exactly the one given
    // next.
    HeroData_()->inventory.UseItem(kWeaponBox, Count(kWeaponBox));
    auto* window = Pop<RandomBoxItemWindow>(kWeaponBox, c.boxes);
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->picker.consumeCountSlier, nullptr);
    EXPECT_EQ(window->ConsumeCount(), 1);
    // With one box there is nothing to choose, so the slider is locked; setting its value from
    // code must still leave the count at 1.
    EXPECT_EQ(window->picker.consumeCountSlier->interactable(), c.interactable);
    // The slider runs from 0 to 1 over the box count: 0.5 of 10 gives 5 and 1.0 gives 10.
    window->picker.consumeCountSlier->SetValue(c.value);
    EXPECT_EQ(window->ConsumeCount(), c.count);
    EXPECT_EQ(window->picker.consueCountLabel->text(), std::to_string(c.count));
    window->OnClickPlus();
    EXPECT_EQ(window->ConsumeCount(), std::min(c.count + 1, c.boxes));
    window->OnClickMinus();
    window->OnClickMinus();
    // The plus stops at the box count and the minus at 1. From 5 the taps give 6, 5, 4; from 10
    // they give 10, 9, 8; with one box the count stays 1.
    EXPECT_EQ(window->ConsumeCount(), std::max(1, std::min(c.count + 1, c.boxes) - 2));
    window->OnClickClose();
    Frames(2);
  }
}

TEST_F(UsableItemWindowTest, TheChestShowsItsGuaranteedGoodsAndStaysOpenWhileItsBoxOpens) {
  auto* window = Pop<ChestItemWindow>(kChest, 2);
  ASSERT_NE(window, nullptr);
  int shown = 0;
  // The template has four slots whatever the chest holds, so the used ones are told apart by being
  // active.
  for (UIWealthCost* slot : window->rewardGoods) shown += slot->node()->activeSelf() ? 1 : 0;
  EXPECT_EQ(window->rewardGoods.size(), 4u);
  EXPECT_EQ(shown, 2) << "the drop group's two certain rows";
  window->OnClickUse();
  // The chest is taken at the tap, before the opening has finished.
  EXPECT_EQ(Count(kChest), 1);
  // This close is asked for during the use and must be put off, not lost: the window goes away
  // later without a second call.
  window->OnClickClose();
  Frames(2);
  EXPECT_EQ(Active<ChestItemWindow>(), window) << "closed only once the use has finished";
  ServerSeconds(UseBoxBehaviour::USE_COOLTIME);
  Frames(5);
  EXPECT_EQ(Active<ChestItemWindow>(), nullptr);
}

TEST_F(UsableItemWindowTest, AnHpPotionIsRegisteredIntoItsSlotUnlessThePotionThereIsCoolingDown) {
  std::vector<std::pair<EquipSlot, int>> raised;
  // Stands in for the event object the manager normally points to, so the test can see which equip
  // changes are raised.
  auto equipChanged = std::make_unique<GameEventEquipItem>();
  equipChanged->key = equipChanged->name = "test_equip_change";
  equipChanged->OnEnable();
  UI::UIManager::Instance()->onChangeEquipItem = equipChanged.get();
  // Declared after the event and the list it writes to, so it is destroyed before both of them.
  UI::HudChannels channels;
  channels.ListenTo<GameEventEquipItemInfo*>(engine->CreateNode("Listener"), equipChanged.get(),
                                             "OnChange", [&raised](GameEventEquipItemInfo* info) {
                                               raised.emplace_back(info->slotType, info->itemData->no);
                                             });
  constexpr int kLargeHpPotion = 20002;
  Give(kHpPotion, 1);
  HeroData_()->equip.Set(EquipSlot::HpPotion, kHpPotion);
  ASSERT_NE(MyHero(), nullptr);
  // Starts the cooldown of the potion sitting in the slot; the one being registered is a different
  // item.
  CooltimeManager::Instance()->OnUseItem(MyHero(), HeroData_()->inventory.Get(kHpPotion));
  auto* window = Pop<PotionItemWindow>(kLargeHpPotion, 2);
  ASSERT_NE(window, nullptr);
  window->OnClickQuickRegist();
  ASSERT_FALSE(Toasts().empty());
  EXPECT_EQ(Toasts().back(), "cannotchangeincooltime");
  EXPECT_EQ(HeroData_()->equip.Get(EquipSlot::HpPotion), kHpPotion);

  // Emptying the slot removes the cooling potion from it, so the same tap now succeeds although no
  // time has passed.
  HeroData_()->equip.Set(EquipSlot::HpPotion, 0);
  window->OnClickQuickRegist();
  EXPECT_EQ(Toasts().back(), "is_set");
  EXPECT_EQ(HeroData_()->equip.Get(EquipSlot::HpPotion), kLargeHpPotion);
  // The choice is also kept as an option for automatic use, and options are stored as floats.
  EXPECT_EQ(HeroData_()->optionInfo[HeroConfigData::ConfigType::AutoHpPotionID], static_cast<float>(kLargeHpPotion));
  // Exactly one event: the refused attempt must not have raised any.
  EXPECT_EQ(raised, (std::vector<std::pair<EquipSlot, int>>{{EquipSlot::HpPotion, kLargeHpPotion}}));
  Frames(2);
  EXPECT_EQ(Active<PotionItemWindow>(), nullptr);
  // The manager holds a plain pointer, so it is cleared before the event object is destroyed at
  // the end of the test.
  UI::UIManager::Instance()->onChangeEquipItem = nullptr;
}

TEST_F(UsableItemWindowTest, ThreeBuffPotionsAreOneUseOfThreeLoggedAndSavedBeforeTheWindowCloses) {
  RecordEffects();
  auto* window = Pop<UseBuffPotionWIndow>(kPowerBuff, 5);
  ASSERT_NE(window, nullptr);
  // The count starts at 1, so two taps make 3.
  window->OnClickPlus();
  window->OnClickPlus();
  ASSERT_EQ(window->ConsumeCount(), 3);
  window->OnClickUse();
  // One call with a count of 3, and 5 - 3 = 2 potions are left.
  EXPECT_EQ(useCounts, std::vector<int>{3});
  EXPECT_EQ(Count(kPowerBuff), 2);
  EXPECT_TRUE(window->IsPending());
  // A second tap while the first use is pending must do nothing, or the two remaining potions
  // would be at risk.
  window->OnClickUse();
  EXPECT_EQ(useCounts.size(), 1u) << "a use is pending";
  const auto* entry = FindLog(UseBuffPotionWIndow::LOG_USE);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->body.value("subcontent", ""), "item_name_20101(20101)x3");
  // Lets the save answer first. The window closes when both the save and the lock are done, so at
  // this point it must still be open.
  for (int i = 0; i < 30 && window->IsPending(); ++i) Frames(1);
  EXPECT_EQ(Active<UseBuffPotionWIndow>(), window) << "the lock has not passed yet";
  // Moves the server's clock past the lock instead of waiting for it; the window then closes by
  // itself.
  ServerSeconds(UseBuffPotionWIndow::USE_COOLTIME + 1);
  for (int i = 0; i < 300 && Active<UseBuffPotionWIndow>() != nullptr; ++i) Frames(1);
  EXPECT_EQ(Active<UseBuffPotionWIndow>(), nullptr);
  EXPECT_FALSE(window->IsPending());
}

TEST_F(UsableItemWindowTest, AFailedSaveLeavesTheWindowOpenWithTheItemConsumed) {
  RecordEffects();
  // Replaces the save with one that answers at once with an error.
  net->cloudSave = [](const nlohmann::ordered_json&, NetworkManager::CloudSaveCompleted completed) {
    completed(std::string("refused"));
  };
  auto* window = Pop<UseOnetimeItemWindow>(kSkillScroll, 2);
  ASSERT_NE(window, nullptr);
  window->OnClickUse();
  for (int i = 0; i < 60 && window->IsPending(); ++i) Frames(1);
  EXPECT_FALSE(window->IsPending());
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "something wrong. save fail!"));
  // A failed save does not give the scroll back: of two, one is left.
  EXPECT_EQ(Count(kSkillScroll), 1);
  // With the lock over as well, what keeps the window open is the failed save and not the
  // remaining time.
  ServerSeconds(UseOnetimeItemWindow::USE_COOLTIME + 1);
  Frames(5);
  EXPECT_EQ(Active<UseOnetimeItemWindow>(), window);
}

TEST_F(UsableItemWindowTest, TheSelectBoxTakesExactlyOneItemThroughItsConfirmation) {
  auto* onetime = Pop<UseOnetimeItemWindow>(kSelectBox, 2);
  ASSERT_NE(onetime, nullptr);
  onetime->OnClickUse();
  auto* window = WaitFor<SelectBoxWindow>();
  ASSERT_NE(window, nullptr);
  Frames(2);
  EXPECT_EQ(Active<UseOnetimeItemWindow>(), nullptr);
  EXPECT_EQ(Count(kSelectBox), 2) << "the box is taken only on confirmation";
  ASSERT_EQ(window->ItemList().size(), 4u);
  ASSERT_NE(window->list, nullptr);
  // Looks the cell up in the scroll list at each call; a missing or different cell gives null,
  // which is why cell 1 is asserted before the taps.
  const auto cell = [&](int index) { return dynamic_cast<UISelectItem*>(window->list->ActiveItem(index)); };
  ASSERT_NE(cell(1), nullptr);
  // Confirming with nothing chosen shows a toast and must not open the confirmation.
  window->OnClickConfirm();
  ASSERT_FALSE(Toasts().empty());
  EXPECT_EQ(Toasts().back(), "more_select");

  window->OnClickItem(cell(0));
  EXPECT_EQ(window->confirmLabel->text(), "confirm\n (1/1)");
  // With one item allowed, a second pick is refused and does not replace the first; the player has
  // to tap the chosen one again to free it.
  window->OnClickItem(cell(1));
  EXPECT_EQ(Toasts().back(), "no_more_select");
  EXPECT_EQ(window->SelectedItem()->no, window->ItemList()[0].no);
  window->OnClickItem(cell(0));
  EXPECT_EQ(window->SelectedItem(), nullptr);
  EXPECT_FALSE(cell(0)->IsSelected());
  EXPECT_EQ(window->confirmLabel->text(), "confirm\n (0/1)");

  window->OnClickItem(cell(1));
  const int chosen = window->ItemList()[1].no;
  // The bag may already hold the chosen item, so the gain is measured against this count.
  const int held = Count(chosen);
  window->OnClickConfirm();
  ASSERT_NE(window->Confirm(), nullptr);
  window->Confirm()->OnClickOk();
  // The box and the reward change together on this confirmation: 2 - 1 boxes and one more of the
  // chosen item.
  EXPECT_EQ(Count(kSelectBox), 1);
  EXPECT_EQ(Count(chosen), held + 1);
  const auto* entry = FindLog(SelectBoxWindow::LOG_USE);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->body.value("subcontent", ""), "item_name_22101x1");
  Frames(2);
  EXPECT_EQ(Active<SelectBoxWindow>(), nullptr);
}

TEST_F(UsableItemWindowTest, TheQuickSlotUseOfASelectBoxOpensItsWindowWithNothingTaken) {
  Give(kSelectBox, 1);
  // Returns false although the window opens: at this point nothing has been used, and the box is
  // taken later by the confirmation.
  EXPECT_FALSE(ItemExtension::UseItem(HeroData_()->inventory.Get(kSelectBox), HeroData_(), true, false));
  auto* window = WaitFor<SelectBoxWindow>();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->ItemList().size(), 4u);
  EXPECT_EQ(Count(kSelectBox), 1);
}

// A select box the select-box table has no row for: refused where it is tapped, nothing taken.
TEST_F(UsableItemWindowTest, ASelectBoxWithoutItsRowIsRefusedWithNothingTaken) {
  Table<SelectBoxInfo>* table = TableManager::Instance()->GetTableByDataType<SelectBoxInfo>();
  ASSERT_NE(table, nullptr);
  // Copied before the removal, so the test can put the row back when it is done.
  const auto row = std::make_shared<SelectBoxInfo>(*table->TryGetValue(kSelectBox));
  ASSERT_TRUE(table->Remove(kSelectBox));
  // The one-time window opens even without the row; the lookup that fails belongs to the use.
  auto* onetime = Pop<UseOnetimeItemWindow>(kSelectBox, 1);
  ASSERT_NE(onetime, nullptr);
  EXPECT_FALSE(onetime->UseItem());
  // Gives a selection window time to load, so finding none afterwards means that none was asked
  // for.
  Frames(10);
  EXPECT_EQ(Active<SelectBoxWindow>(), nullptr);
  EXPECT_EQ(Count(kSelectBox), 1);
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "item.no : 22101의 selectBox 정보를 확인 할 수 없습니다."));
  // The table belongs to the shared TableManager, so the row is returned for the tests that
  // follow.
  table->TryAdd(kSelectBox, row);
}

}  // namespace
