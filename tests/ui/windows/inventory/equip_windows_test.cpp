// The equipment info window, the action window with its tab pages and the anvil, opened from their
// sample templates over the battle scene's hero.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/world/battle_scene_fixture.h"
#include "core/string_manager.h"
#include "model/items/inventory_data.h"
#include "model/items/item_data.h"
#include "model/player/hero_data.h"
#include "platform/animation/animation_state.h"
#include "platform/component_types.h"
#include "platform/ui/toggle.h"
#include "platform/ui/label.h"
#include "ui/windows/inventory/equip_item_icon.h"
#include "ui/windows/inventory/equip_item_upgrade_window.h"
#include "ui/windows/inventory/equp_item_info_window.h"
#include "ui/windows/inventory/inventory_window_types.h"
#include "ui/windows/inventory/item_upgrade_fx.h"
#include "ui/windows/inventory/item_upgrade_result_fx.h"
#include "ui/windows/inventory/page_equip.h"
#include "ui/windows/inventory/page_equip_item_info.h"
#include "ui/windows/inventory/page_equip_level_up.h"
#include "ui/windows/inventory/page_equip_transfer.h"

namespace {

using battle_scene_test::BattleSceneTest;

// The sword, bow and ring are read through Held without being added first, so the fixture's hero
// must already hold them. The necklace is added by the test that uses it.
constexpr int32_t kSword = 30501, kBow = 31001, kRing = 50001, kNecklace = 50101;

// A page that can hold back its hide, as a page with a pending save does.
class HoldingPage : public PageEquip {
 public:
  HoldingPage() = default;
  // Copies just the PageEquip part. hold and held keep their defaults, so a copied page neither
  // holds back nor takes over another page's pending callback.
  HoldingPage(const HoldingPage& other) : PageEquip(other) {}
  // Records the call before deciding anything, so hides shows the order in which pages were asked,
  // including one that holds back. While hold is set the callback is parked and whoever waits for
  // it stays waiting until Release.
  void Hide(Callback callback) override {
    hides.push_back(this);
    if (!hold) {
      PageEquip::Hide(std::move(callback));
      return;
    }
    // The item goes at once, but PageEquip::Hide has not run yet.
    itemDataSelected = nullptr;
    held = std::move(callback);
  }
  // Ends the waiting: the parked callback goes to PageEquip::Hide, named explicitly so that this
  // second step adds no entry to hides.
  void Release() {
    hold = false;
    Callback callback = std::move(held);
    // Moving from held need not leave it empty, so it is cleared by hand, and before the callback
    // can run on into other code.
    held = nullptr;
    PageEquip::Hide(std::move(callback));
  }
  bool hold = false;
  Callback held;
  // Shared by all pages of this class, which gives one common order. It outlives a test, so
  // TearDown empties it.
  static inline std::vector<const PageEquip*> hides;
};

// Opens the windows over the fixture's hero and listens on an item channel of its own, so a test
// can check which item numbers were announced as changed.
class EquipWindowsTest : public BattleSceneTest {
 protected:
  void SetUp() override {
    BattleSceneTest::SetUp();
    hero = GameSceneManager::GetCurrentHeroData();
    ASSERT_NE(hero, nullptr);
    // The channel is a plain member of the fixture, so it is given its key and enabled by hand
    // before anything listens to it.
    itemChannel.key = "item change";
    itemChannel.OnEnable();
    UI::UIManager::Instance()->onChangeItem = &itemChannel;
    platform::SceneNode* node = engine->CreateNode("item listener");
    // The node stays inactive until the listener has its channel and response, so both are set
    // when it is activated.
    node->SetActive(false);
    auto* listener = node->AddComponent<GameEventIntArrayListener>();
    listener->gameEvent = &itemChannel;
    listener->response.push_back([this](std::vector<int> nos) { changedItems.push_back(nos); });
    node->SetActive(true);
  }
  void TearDown() override {
    // The manager holds a pointer to a member of this fixture, which must not remain there once
    // the test object is gone.
    if (UI::UIManager::HasInstance()) UI::UIManager::Instance()->onChangeItem = nullptr;
    EqupItemInfoWindow::ResetLoading();
    EquipItemUpgradeWindow::ResetLoading();
    HoldingPage::hides.clear();
    // A test may have put HoldingPage under the pages' class names, so the inventory types are
    // registered again for the tests that follow.
    RegisterInventoryWindowTypes();
    BattleSceneTest::TearDown();
  }

  // Tests use the result without a null check, so ask only for items the hero already holds.
  Item::ItemData* Held(int32_t no) { return hero->inventory.Get(no); }

  // Show only starts the loading, so frames run until it ends, 60 at most. If no window came up
  // the result is null, which is why callers assert it first.
  EqupItemInfoWindow* OpenInfo(Item::ItemData* item, EqupItemInfoWindow::FoundItem finder = nullptr) {
    EqupItemInfoWindow::Show(item, std::move(finder));
    for (int i = 0; i < 60 && EqupItemInfoWindow::IsLoading(); ++i) Frames(1);
    return UI::UIManager::Instance()->GetActiveWidget<EqupItemInfoWindow>();
  }
  // Works like OpenInfo but passes no finder, so the window has no neighbours to browse, and runs
  // two more frames before looking the window up.
  EquipItemUpgradeWindow* OpenAction(Item::ItemData* item, EquipItemUpgradeWindow::CloseCallback onClose = nullptr) {
    EquipItemUpgradeWindow::Show(item, nullptr, std::move(onClose));
    for (int i = 0; i < 60 && EquipItemUpgradeWindow::IsLoading(); ++i) Frames(1);
    Frames(2);
    return UI::UIManager::Instance()->GetActiveWidget<EquipItemUpgradeWindow>();
  }
  // Asks the whole hierarchy, so a part under a hidden parent counts as not shown. A null part
  // does too, which means EXPECT_FALSE(Shown(part)) also passes when the part is missing.
  static bool Shown(const platform::Component* part) { return part != nullptr && part->node()->activeInHierarchy(); }
  // Looks at the page's own view alone, whatever the state of its parents, because the tabs switch
  // that view.
  static bool PageShown(const PageEquip* page) { return page->objView != nullptr && page->objView->activeSelf(); }

  HeroData* hero = nullptr;
  GameEventIntArray itemChannel;
  // One entry for each time the channel is raised, so its size counts the announcements.
  std::vector<std::vector<int>> changedItems;
};

TEST_F(EquipWindowsTest, TheInfoWindowComparesWithTheWornItemAndEquipsThroughTheChannel) {
  // The bow takes the weapon slot, the one a sword would go to, so the two are compared.
  hero->equip.Set(EquipSlot::Weapon, kBow);
  Item::ItemData* sword = Held(kSword);
  EqupItemInfoWindow* window = OpenInfo(sword);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->CurrentItem(), sword);
  EXPECT_EQ(window->pageInfo->ComparedItem(), Held(kBow));
  EXPECT_TRUE(Shown(window->pageInfo->txtEquipStatus));
  EXPECT_TRUE(Shown(window->btnEquip));
  EXPECT_FALSE(Shown(window->btnRelease));
  EXPECT_TRUE(window->objBtnFrame->activeInHierarchy());
  // Without a finder there is nothing to browse.
  EXPECT_FALSE(Shown(window->btnPrev));
  EXPECT_FALSE(Shown(window->btnNext));

  std::vector<std::pair<EquipSlot, Item::ItemData*>> requests;
  platform::SceneNode* node = engine->CreateNode("equip listener");
  node->SetActive(false);
  auto* listener = node->AddComponent<GameEventEquipItemListener>();
  listener->gameEvent = window->onClickEqupItem;
  // Plays the part of the equipment page. The window only asks; without this Set the sword would
  // not become the worn item and the buttons checked below would not swap. A null item means
  // taking off, written as number 0.
  listener->response.push_back([&](GameEventEquipItemInfo* info) {
    requests.emplace_back(info->slotType, info->itemData);
    // The equipment page applies the request.
    hero->equip.Set(info->slotType, info->itemData != nullptr ? info->itemData->no : 0);
  });
  node->SetActive(true);

  // No frame passes between the click and the checks: the request, the listener's answer and the
  // window's refresh all happen inside Click.
  window->btnEquip->Click();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0], std::make_pair(EquipSlot::Weapon, sword));
  // Refreshed after the request: the sword is worn now.
  EXPECT_FALSE(Shown(window->btnEquip));
  EXPECT_TRUE(Shown(window->btnRelease));
  window->btnRelease->Click();
  ASSERT_EQ(requests.size(), 2u);
  // The cast gives make_pair the item pointer type; a bare nullptr would make a pair of another
  // type.
  EXPECT_EQ(requests[1], std::make_pair(EquipSlot::Weapon, static_cast<Item::ItemData*>(nullptr)));
  EXPECT_TRUE(Shown(window->btnEquip));
}

TEST_F(EquipWindowsTest, TheComparedItemByItemType) {
  hero->equip.Set(EquipSlot::Weapon, kBow);
  // The ring goes into the second accessory slot on purpose, so finding it shows that the search
  // does not stop at the empty first one.
  hero->equip.Set(EquipSlot::Accessory2, kRing);
  Item::ItemData* necklace = hero->inventory.AddItem(kNecklace, 1);
  Item::ItemData* otherRing = hero->inventory.AddItem(50002, 1);
  ASSERT_NE(necklace, nullptr);
  ASSERT_NE(otherRing, nullptr);
  struct Case {
    Item::ItemData* item;
    Item::ItemData* compared;
  } cases[] = {
      {Held(kSword), Held(kBow)},
      // Accessory1 is empty, Accessory2 holds a ring: a ring compares with it, a necklace with none.
      {otherRing, Held(kRing)},
      {necklace, nullptr},
      {Held(40001), nullptr},
  };
  // The rule is checked directly, without a window. A failure prints the number of the item
  // concerned.
  for (const Case& c : cases) EXPECT_EQ(PageEquipItemInfo::FindComparedItem(*c.item), c.compared) << c.item->no;
  EqupItemInfoWindow* window = OpenInfo(necklace);
  ASSERT_NE(window, nullptr);
  // With nothing to compare, the status text of the worn item stays hidden.
  EXPECT_FALSE(Shown(window->pageInfo->txtEquipStatus));
}

TEST_F(EquipWindowsTest, AnOwnedNewItemLosesItsMarkOnceAndAnItemNotOwnedShowsNoButtons) {
  Item::ItemData* sword = Held(kSword);
  sword->isNew = true;
  EqupItemInfoWindow* window = OpenInfo(sword);
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(sword->isNew);
  window->Refresh(sword);
  // The sword was shown twice, by the opening and by Refresh, yet announced once: the second time
  // its mark was already gone.
  EXPECT_EQ(changedItems, (std::vector<std::vector<int>>{{kSword}}));

  // A stand-alone item that is not in the hero's inventory, marked as new to show that its mark is
  // left alone.
  Item::FakeItemData notOwned(30502);
  notOwned.isNew = true;
  EXPECT_FALSE(window->pageInfo->uiItemIcon->IsLocked());
  window->Refresh(&notOwned);
  EXPECT_FALSE(window->objBtnFrame->activeInHierarchy());
  EXPECT_TRUE(window->pageInfo->uiItemIcon->IsLocked());
  EXPECT_EQ(window->pageInfo->uiItemIcon->txtLockMessage->text(), StringManager::Instance()->GetText("notown"));
  EXPECT_TRUE(notOwned.isNew);
  // Still the single entry from the sword, so showing the item that is not owned raised nothing.
  EXPECT_EQ(changedItems.size(), 1u);
}

TEST_F(EquipWindowsTest, ThePromotionButtonNeedsTheNextItemRowAndShowsTheLockWithoutEnoughCopies) {
  EqupItemInfoWindow* window = OpenInfo(Held(kSword));
  ASSERT_NE(window, nullptr);
  // 30502 follows 30501; a single copy is not enough to promote.
  EXPECT_TRUE(Shown(window->btnPromotion));
  // Too few copies add the lock but leave the button itself visible; the missing next row is what
  // hides the button.
  EXPECT_TRUE(window->imgLockPromotion->activeSelf());
  Held(kSword)->count = 20;
  window->Refresh(Held(kSword));
  EXPECT_FALSE(window->imgLockPromotion->activeSelf());
  // No row has the number after the last ring of the sample.
  Item::ItemData* last = hero->inventory.AddItem(50009, 1);
  ASSERT_NE(last, nullptr);
  // The expectation is read from the table, so the check follows the sample data instead of a
  // fixed answer.
  const bool nextRow = TableManager::Instance()->Get<Item::ItemInfo>(50010) != nullptr;
  window->Refresh(last);
  EXPECT_EQ(Shown(window->btnPromotion), nextRow);
}

TEST_F(EquipWindowsTest, TheFinderShowsOnlyTheNeighboursItFindsAndBrowsesToThem) {
  Item::ItemData* sword = Held(kSword);
  Item::ItemData* bow = Held(kBow);
  EqupItemInfoWindow::FoundItem finder = [&](Item::ItemData* current, bool next, Item::ItemData*& found) {
    // Only two steps succeed: next from the sword gives the bow, and previous from the bow gives
    // the sword. Every other question sets found to null and returns false, which hides the button
    // for that side.
    found = current == sword && next ? bow : current == bow && !next ? sword : nullptr;
    return found != nullptr;
  };
  EqupItemInfoWindow* window = OpenInfo(sword, finder);
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(Shown(window->btnPrev));
  EXPECT_TRUE(Shown(window->btnNext));
  window->btnNext->Click();
  EXPECT_EQ(window->CurrentItem(), bow);
  EXPECT_TRUE(Shown(window->btnPrev));
  EXPECT_FALSE(Shown(window->btnNext));
  window->btnPrev->Click();
  EXPECT_EQ(window->CurrentItem(), sword);
  // Closing forgets the items and the finder.
  window->OnClickClose();
  Frames(2);
  EXPECT_EQ(UI::UIManager::Instance()->GetActiveWidget<EqupItemInfoWindow>(), nullptr);
  // Read through the pointer kept from the opening: the window is no longer active, but its object
  // is still there to be asked.
  EXPECT_EQ(window->CurrentItem(), nullptr);
  EXPECT_EQ(window->NextItem(), nullptr);
}

TEST_F(EquipWindowsTest, TheInfoWindowStaysOpenWhileTheActionWindowIsOpeningAndGetsItsItemBack) {
  Item::ItemData* sword = Held(kSword);
  EqupItemInfoWindow* info = OpenInfo(sword);
  ASSERT_NE(info, nullptr);
  info->OnBtnUpgrade();
  ASSERT_TRUE(EquipItemUpgradeWindow::IsLoading());
  // Refused while the action window is loading, since that window has to hand its item back to
  // this one when it closes.
  info->OnClickClose();
  EXPECT_TRUE(info->IsActive());
  EXPECT_FALSE(info->IsClose());
  for (int i = 0; i < 60 && EquipItemUpgradeWindow::IsLoading(); ++i) Frames(1);
  Frames(2);
  EquipItemUpgradeWindow* action = UI::UIManager::Instance()->GetActiveWidget<EquipItemUpgradeWindow>();
  ASSERT_NE(action, nullptr);
  EXPECT_EQ(action->CurrentItem(), sword);
  // Closing the action window hands its item back to the info window.
  Item::ItemData* bow = Held(kBow);
  // A page's completion refreshes its host with the changed item.
  action->Refresh(bow);
  // The bow was set after the opening with the sword, so getting the bow back proves that the
  // current item is returned and not the one passed to Show.
  action->OnClickClose();
  Frames(3);
  EXPECT_EQ(info->CurrentItem(), bow);
  EXPECT_EQ(UI::UIManager::Instance()->GetActiveWidget<EquipItemUpgradeWindow>(), nullptr);
}

TEST_F(EquipWindowsTest, TheActionWindowOpensTheFirstTabThatIsOnAndCarriesAChangedItemToTheNextTab) {
  Item::ItemData* sword = Held(kSword);
  EquipItemUpgradeWindow* window = OpenAction(sword);
  ASSERT_NE(window, nullptr);
  // Pages and tabs are matched by index, so their numbers have to agree.
  ASSERT_EQ(window->Pages().size(), 4u);
  ASSERT_EQ(window->Tabs().size(), 4u);
  EXPECT_FALSE(Shown(window->btnPrev));
  EXPECT_FALSE(Shown(window->btnNext));
  EXPECT_EQ(window->GetEnableIndex(), 0);
  EXPECT_TRUE(PageShown(window->Pages()[0]));
  EXPECT_EQ(window->Pages()[0]->GetCurrentItemData(), sword);
  for (size_t i = 1; i < 4; ++i) EXPECT_FALSE(PageShown(window->Pages()[i])) << i;

  // The first tab chosen takes the window's item; after that the page being left gives its item.
  window->Tabs()[2]->SetIsOn(true);
  Frames(2);
  EXPECT_EQ(window->CurrentContentIndex(), 2);
  EXPECT_EQ(window->Pages()[2]->GetCurrentItemData(), sword);
  EXPECT_FALSE(PageShown(window->Pages()[0]));
  Item::ItemData* bow = Held(kBow);
  // Only the page gets the bow, not the window. When the window shows the bow after the next tab
  // change, it can only have come from the page being left.
  window->Pages()[2]->Refresh(bow);
  window->Tabs()[1]->SetIsOn(true);
  Frames(2);
  EXPECT_EQ(window->CurrentContentIndex(), 1);
  EXPECT_EQ(window->CurrentItem(), bow);
  EXPECT_EQ(window->Pages()[1]->GetCurrentItemData(), bow);
  // The page left behind gives up its item once it is hidden.
  EXPECT_EQ(window->Pages()[2]->GetCurrentItemData(), nullptr);
}

TEST_F(EquipWindowsTest, APageHoldingBackItsHideHoldsTheLaterPagesAndTheClose) {
  // Has to come before OpenAction, because the pages are created from these registered classes
  // while the window opens.
  platform::ComponentTypes::Register<HoldingPage>(PageEquip::ClassName);
  // The first two tabs' pages become ones that can hold back, whatever page the template gives them.
  platform::ComponentTypes::Register<HoldingPage>(PageEquipLevelUp::ClassName);
  platform::ComponentTypes::Register<HoldingPage>(PageEquipTransfer::ClassName);
  std::vector<Item::ItemData*> handedBack;
  EquipItemUpgradeWindow* window = OpenAction(Held(kSword), [&](Item::ItemData* item) { handedBack.push_back(item); });
  ASSERT_NE(window, nullptr);
  std::vector<HoldingPage*> pages;
  // The cast gives null for a page that kept its own class. The entry stays in the list so that
  // the indexes still match the tabs.
  for (PageEquip* page : window->Pages()) pages.push_back(dynamic_cast<HoldingPage*>(page));
  ASSERT_EQ(pages.size(), 4u);
  ASSERT_NE(pages[1], nullptr);
  pages[1]->hold = true;
  // Drops whatever the opening recorded, leaving only the hides caused by the close.
  HoldingPage::hides.clear();

  window->OnClickClose();
  // The item is handed back within the click itself, before the held page lets the window close.
  EXPECT_EQ(handedBack, (std::vector<Item::ItemData*>{Held(kSword)}));
  Frames(10);
  // Hidden in order up to the page that holds back; the window waits.
  EXPECT_EQ(HoldingPage::hides, (std::vector<const PageEquip*>{pages[0], pages[1]}));
  EXPECT_TRUE(window->IsActive());
  // Runs the parked callback, which lets the hiding go on with the pages after this one.
  pages[1]->Release();
  Frames(5);
  // The pages of their own class record nothing here.
  std::vector<const PageEquip*> holding;
  for (const HoldingPage* page : pages)
    if (page != nullptr) holding.push_back(page);
  // Each holding page appears once and in tab order. The released page is not listed again,
  // because Release goes round the recording Hide.
  EXPECT_EQ(HoldingPage::hides, holding);
  EXPECT_FALSE(window->IsActive());
  EXPECT_EQ(window->CurrentItem(), nullptr);
  EXPECT_EQ(handedBack.size(), 1u);
}

// The anvil hammers stroke after stroke until the save answers, then ends with that stroke.
TEST_F(EquipWindowsTest, TheAnvilFinishesWithTheStrokeDuringWhichTheSaveAnswered) {
  // An answer during the very first stroke, and one after five full strokes have gone by.
  for (const int answeredDuring : {1, 6}) {
    SCOPED_TRACE(answeredDuring);
    ItemUpgradeFx* fx = nullptr;
    UI::UIManager::Instance()->CreateWidgetAsync<ItemUpgradeFx>([&fx](ItemUpgradeFx* made) { fx = made; }, nullptr);
    // The widget arrives through the callback and its animation state may come later still, so
    // both are awaited, for 120 frames at most.
    for (int i = 0; i < 120 && (fx == nullptr || fx->skeleton->state() == nullptr); ++i) Frames(1);
    ASSERT_NE(fx, nullptr);
    platform::AnimationState* state = fx->skeleton->state();
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(fx->skeleton->animationName(), "anvil_try");
    // Handlers go on once, however often the anvil is refreshed.
    const size_t completions = state->Complete.size();
    const size_t events = state->Event.size();
    fx->Refresh();
    EXPECT_EQ(state->Complete.size(), completions);
    EXPECT_EQ(state->Event.size(), events);

    int strokes = 0;
    std::vector<std::string> hits;
    // Ahead of the anvil's own handler, which starts the next stroke.
    state->Complete.insert(state->Complete.begin(), [&strokes](platform::TrackEntry*) { ++strokes; });
    state->Event.push_back([&hits](platform::TrackEntry*, const platform::SkeletonEvent& event) { hits.push_back(event.name); });
    int completed = 0;
    const float stroke = 0.6f;
    // The limit of 600 frames is 20 seconds at this step, well above the 3.6 seconds that six
    // strokes of 0.6 take.
    for (int frame = 0; frame < 600 && !fx->IsFinish(); ++frame) {
      // True in the second half of the chosen stroke. For 6 that means five strokes completed and
      // more than 0.3 seconds into the next. It can hold for several frames, so OnResult may be
      // called again before the callback has run; completed must still end at 1.
      if (completed == 0 && strokes == answeredDuring - 1 && state->GetCurrent(0) != nullptr &&
          state->GetCurrent(0)->trackTime() > stroke / 2) {
        fx->OnResult([&completed] { ++completed; });
        // Closing before the end is refused.
        fx->OnClickClose();
        EXPECT_TRUE(fx->IsActive());
      }
      Frames(1, 1.0f / 30.0f);
    }
    EXPECT_TRUE(fx->IsFinish());
    // The stroke under way is played to its end and no other begins: 1 stroke for the first case,
    // 6 for the second.
    EXPECT_EQ(strokes, answeredDuring);
    EXPECT_EQ(completed, 1);
    // Each stroke fires three events, so 3 hits are expected for one stroke and 18 for six. A
    // stroke cut short would leave fewer.
    EXPECT_EQ(hits.size(), 3u * answeredDuring);
    EXPECT_FALSE(fx->skeleton->node()->activeSelf());
    fx->OnClickClose();
    Frames(2);
    EXPECT_EQ(UI::UIManager::Instance()->GetActiveWidget<ItemUpgradeFx>(), nullptr);
  }
}

// The result animation: the upper clip once, the lower one's start and then its idle looped.
TEST_F(EquipWindowsTest, TheResultAnimationPlaysTheOutcomesClipsAndHides) {
  platform::SkeletonDataAsset clips;
  // Each outcome has its own three clips. The starts last 0.5 seconds and the idles 1.0, which the
  // frame count further down relies on.
  clips.ReadAssetText(R"({"name": "result", "skeleton": {"bones": [{"name": "root"}], "animations": [
      {"name": "up_ok", "duration": 0.5}, {"name": "down_ok", "duration": 0.5}, {"name": "idle_ok", "duration": 1.0},
      {"name": "up_fail", "duration": 0.5}, {"name": "down_fail", "duration": 0.5}, {"name": "idle_fail", "duration": 1.0}]}})");
  platform::SceneNode* node = engine->CreateNode("result");
  // Kept inactive until the children and the clip names are in place, so the component finds them
  // when it is activated.
  node->SetActive(false);
  for (const char* part : {"upSkeleton", "downSkeleton"}) {
    platform::SceneNode* child = node->CreateChild(part);
    child->AddComponent<platform::SkeletonGraphic>()->SetSkeletonDataAsset(&clips);
    child->SetActive(false);
  }
  auto* fx = node->AddComponent<ItemUpgradeResultFx>();
  fx->successInfo = {"up_ok", "down_ok", "idle_ok"};
  fx->failInfo = {"up_fail", "down_fail", "idle_fail"};
  node->SetActive(true);
  // The test never assigns the two skeletons, so the component must have found the children by
  // their names.
  ASSERT_NE(fx->upSkeleton, nullptr);
  ASSERT_NE(fx->downSkeleton, nullptr);

  // The failure is played without a Hide in between, so it has to replace the idle still looping
  // from the success.
  for (const bool success : {true, false}) {
    SCOPED_TRACE(success);
    const ItemUpgradeResultFx::ClipInfo& info = success ? fx->successInfo : fx->failInfo;
    fx->Play(success);
    EXPECT_TRUE(fx->upSkeleton->node()->activeSelf());
    EXPECT_TRUE(fx->downSkeleton->node()->activeSelf());
    EXPECT_EQ(fx->upSkeleton->state()->GetCurrent(0)->animationName(), info.upStartAnimation);
    EXPECT_FALSE(fx->upSkeleton->state()->GetCurrent(0)->loop());
    EXPECT_EQ(fx->downSkeleton->state()->GetCurrent(0)->animationName(), info.downStartAnimation);
    // 45 frames of 1/30 are 1.5 seconds: the start clip's 0.5 and then a full round of the idle,
    // which is still the current clip because it loops.
    Frames(45, 1.0f / 30.0f);
    const platform::TrackEntry* idle = fx->downSkeleton->state()->GetCurrent(0);
    ASSERT_NE(idle, nullptr);
    EXPECT_EQ(idle->animationName(), info.downIdleAnimatin);
    EXPECT_TRUE(idle->loop());
  }
  fx->Hide();
  EXPECT_FALSE(fx->upSkeleton->node()->activeSelf());
  EXPECT_FALSE(fx->downSkeleton->node()->activeSelf());
  // Hiding also clears the track, so the looped idle does not linger on the hidden skeleton.
  EXPECT_EQ(fx->downSkeleton->state()->GetCurrent(0), nullptr);
}

}  // namespace
