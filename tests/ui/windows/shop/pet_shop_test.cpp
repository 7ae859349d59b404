// The pet shop over the pet window, on the battle scene's cloud save and loopback game server: it
// lists the open pets with a button that buys, equips or releases each, buys through its
// confirmation popup (pay, own, equip, save, "펫 구매" records), and tells the pet window on close
// what changed.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/world/battle_scene_fixture.h"
#include "core/string_manager.h"
#include "data/pet_data.h"
#include "data/table_manager.h"
#include "model/player/hero_data.h"
#include "model/player/wealth.h"
#include "net/log_single_ton.h"
#include "net/save_type.h"
#include "platform/scene_node.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_wealth_cost.h"
#include "ui/windows/shop/pet_info_popup.h"
#include "ui/windows/shop/pet_item_icon.h"
#include "ui/windows/shop/pet_popup.h"
#include "ui/windows/shop/pet_purchase_popup.h"
#include "ui/windows/shop/pet_shop_item.h"
#include "ui/windows/shop/pet_shop_popup.h"

namespace {

using namespace battle_scene_test;
using Status = PetShopItem::Status;

// The tests append the pet id, so a row for pet 3 must log this text followed by "3".
constexpr const char* kPriceError = "펫 테이블 가격 Type id 오류!! pet id : ";

// Expected texts come from the string table at run time, so the checks do not depend on the
// wording of a translation.
std::string Text(const std::string& key) { return StringManager::Instance()->GetText(key); }
std::string Format(const std::string& key, const std::string& arg) {
  return StringManager::Instance()->GetText(key, false, {arg});
}
bool Has(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Each test starts with pets 1 and 2 owned, pet 2 worn, 5000 gems and no gold. The shown amounts
// and ids are worked out from that state, so changing it in SetUp shifts expectations throughout
// the tests.
class PetShopTest : public BattleSceneTest {
 protected:
  void SetUp() override {
    BattleSceneTest::SetUp();
    // A failed ASSERT in the base SetUp only leaves that function, so this check is needed to stop
    // before the scene is used.
    if (HasFatalFailure()) return;
    // The loading flags are static and outlive a test. One left raised would keep WaitFor looping
    // to its frame limit.
    ResetLoading();
    // The log singleton is shared between tests, and a leftover record would upset the exact
    // record counts below.
    LogSingleTon::Instance()->ClearRecords();
    ASSERT_NE(LoadMap(MapType::Town, kTown), nullptr);
    hero().level = 30;
    hero().petInfo.listGet = {1, 2};
    hero().petInfo.selectedPetId = 2;
    hero().wealth.Set(GoodsType::Gem, 5000);
    hero().wealth.Set(GoodsType::Gold, 0);
  }
  void TearDown() override {
    auto* pets = TableManager::Instance()->GetTable<PetDataTable>();
    for (const auto& row : replacedPets) {
      pets->Remove(row->id);
      pets->TryAdd(row->id, row);
    }
    LogSingleTon::Instance()->ClearRecords();
    ResetLoading();
    BattleSceneTest::TearDown();
  }
  static void ResetLoading() {
    PetPopup::ResetLoading();
    PetShopPopup::ResetLoading();
    PetPurchasePopup::ResetLoading();
    PetInfoPopup::ResetLoading();
  }

  template <class T>
  static T* Active() {
    // The manager can hand back a window that is no longer active. Such a window counts as closed
    // here and gives null.
    auto* window = UI::UIManager::Instance()->GetActiveWidget<T>();
    return window != nullptr && window->IsActive() ? window : nullptr;
  }
  template <class T>
  T* WaitFor() {
    // Waits until loading has ended and the window is active, for at most 120 frames. On a timeout
    // the result is null, which is why callers assert on it.
    for (int i = 0; i < 120 && (T::IsLoading() || Active<T>() == nullptr); ++i) Frames(1);
    return Active<T>();
  }
  template <class T>
  void WaitGone() {
    // Reaching the frame limit reports nothing here, so a window that refuses to close shows up in
    // the caller's later checks.
    for (int i = 0; i < 120 && Active<T>() != nullptr; ++i) Frames(1);
    // The manager runs the close itself in its next pass.
    Frames(2);
  }

  // Opens the shop on its own; its return lands in `returned`.
  PetShopPopup* OpenShop() {
    // The callback runs when the shop closes, and a null selected pet is recorded as id 0. It
    // captures the fixture, so it must not run after the test has ended.
    PetShopPopup::Show([this](bool changed, const PetData* selected) {
      returned.push_back({changed, selected != nullptr ? selected->id : 0});
    });
    return WaitFor<PetShopPopup>();
  }
  static void Click(platform::SceneNode* root, const std::string& path) {
    platform::SceneNode* node = root != nullptr ? root->Find(path) : nullptr;
    // These ASSERTs leave only Click. The calling test goes on after a failed press, though it is
    // already marked as failed.
    ASSERT_NE(node, nullptr) << path;
    // The button has to accept the press. This holds for the second of two quick presses too, so
    // the guard against buying twice is tested behind the button and not by a disabled button.
    ASSERT_TRUE(node->GetComponent<platform::Button>()->Click()) << path;
  }
  // Presses a row's button and waits for the purchase popup.
  PetPurchasePopup* PressBuy(PetShopItem* row) {
    // Meant for a row whose status is Purchase. On an owned pet the same button equips or releases
    // at once and opens no popup, so the wait would run out and return null.
    Click(row->node(), "BtnSelect");
    return WaitFor<PetPurchasePopup>();
  }
  // Confirms and waits until the popup has closed itself.
  void Confirm(PetPurchasePopup* popup) {
    Click(popup->node(), "Popup/BtnConfirm");
    WaitGone<PetPurchasePopup>();
  }
  static std::vector<int32_t> ListedIds(const PetShopPopup* shop) {
    std::vector<int32_t> ids;
    // Rows that are switched off or hold no pet are skipped. The ids keep the order of Rows(), so
    // comparing with a list checks the sorting as well.
    for (const PetShopItem* row : shop->Rows())
      if (row->node()->activeSelf() && row->Data() != nullptr) ids.push_back(row->Data()->id);
    return ids;
  }
  // A hidden parent hides the node too, and a null node counts as hidden. EXPECT_FALSE on this
  // therefore also passes when the node does not exist.
  static bool Shown(const platform::SceneNode* node) { return node != nullptr && node->activeInHierarchy(); }
  // The placeholder makes a missing label fail the comparison with a readable message instead of
  // crashing the test.
  static std::string CostText(const UIWealthCost* cost) {
    return cost != nullptr && cost->countLabel != nullptr ? cost->countLabel->text() : "<none>";
  }
  // Replaces a pet row with a copy whose price is priceValue of the item priceId.
  void UsePrice(int32_t petId, int32_t priceId, std::optional<int64_t> priceValue = std::nullopt) {
    // Must run before the shop opens, because the rows take their price type and text from the
    // table. Without a priceValue the pet keeps its old amount and only the item id changes.
    auto* pets = TableManager::Instance()->GetTable<PetDataTable>();
    const PetData* row = pets->GetValue(petId);
    ASSERT_NE(row, nullptr);
    replacedPets.push_back(std::make_shared<PetData>(*row));
    auto changed = std::make_shared<PetData>(*row);
    changed->priceId = priceId;
    if (priceValue) changed->priceValue = *priceValue;
    // row is a raw pointer obtained from the table, so the copies are made first and nothing reads
    // it after this call.
    pets->Remove(petId);
    ASSERT_TRUE(pets->TryAdd(petId, changed));
  }

  // What one closing of the shop reported. A petId of 0 means the callback got no pet, and the
  // defaulted comparison lets whole vectors be checked at once.
  struct Return {
    bool changed;
    int32_t petId;
    bool operator==(const Return&) const = default;
  };
  // Grows by one entry per closing and is not emptied between openings, so a test that opens the
  // shop twice expects two entries in order.
  std::vector<Return> returned;
  std::vector<std::shared_ptr<PetData>> replacedPets;
};

// Opens the shop twice under different ownership, so the second pass also shows that reused rows
// drop the state of the first.
TEST_F(PetShopTest, ListsOnlyOpenPetsBySortEachRowShowingWhatItsPetCalls) {
  struct Case {
    const char* name;
    std::vector<int32_t> owned;
    int32_t equipped;
    // A position in the listed pets, not an id. With 1, 2, 3, 5, 6 listed, worn pet 2 is at index
    // 1, and unlisted pet 4 gives -1.
    int32_t selectedIndex;
  };
  // A Gold price large enough for a unit.
  UsePrice(5, 10001, 12345678);
  std::vector<PetShopItem*> firstRows;
  // Pet 4 is not open: never listed, even owned and worn.
  for (const Case& c : {Case{"pet 2 worn", {1, 2}, 2, 1}, Case{"the closed pet 4 worn", {1, 4}, 4, -1}}) {
    SCOPED_TRACE(c.name);
    hero().petInfo.listGet = c.owned;
    hero().petInfo.selectedPetId = c.equipped;
    PetShopPopup* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(ListedIds(shop), (std::vector<int32_t>{1, 2, 3, 5, 6}));
    // The reused shop keeps the rows it made.
    if (firstRows.empty()) firstRows = shop->Rows();
    // Compares pointers, so making new row objects for the second opening would fail even if they
    // looked the same.
    EXPECT_EQ(shop->Rows(), firstRows);
    EXPECT_EQ(shop->SelectedIndex(), c.selectedIndex);
    PetShopItem* one = shop->RowOf(1);
    ASSERT_NE(one, nullptr);
    // Pet 1 is owned in both cases and worn in neither, so it can be equipped and shows no price.
    EXPECT_EQ(one->status, Status::Selectable);
    EXPECT_TRUE(Shown(one->objSelect));
    EXPECT_TRUE(Shown(one->objBtnInfo));
    EXPECT_FALSE(Shown(one->uiWealthCost->node()));
    EXPECT_EQ(one->txtName->text(), Text("pet_name_1"));
    PetShopItem* two = shop->RowOf(2);
    ASSERT_NE(two, nullptr);
    // In the second case pet 2 is not owned at all, so the same row has to turn from Release to
    // Purchase and show its price.
    const bool twoWorn = c.equipped == 2;
    EXPECT_EQ(two->status, twoWorn ? Status::Release : Status::Purchase);
    EXPECT_EQ(Shown(two->objRelease), twoWorn);
    EXPECT_EQ(two->uiPetIcon->EquipShown(), twoWorn);
    EXPECT_EQ(Shown(two->uiWealthCost->node()), !twoWorn);
    // Gem and Mileage with commas, Gold in unit form.
    PetShopItem* three = shop->RowOf(3);
    EXPECT_EQ(three->status, Status::Purchase);
    EXPECT_EQ(three->priceType, GoodsType::Gem);
    EXPECT_EQ(CostText(three->uiWealthCost), "3,000");
    EXPECT_FALSE(Shown(three->objBtnInfo));
    PetShopItem* five = shop->RowOf(5);
    EXPECT_EQ(five->priceType, GoodsType::Gold);
    EXPECT_EQ(CostText(five->uiWealthCost), StringManager::Instance()->GetDigitStringWithUnit(int64_t{12345678}, 2));
    // Guards the check above: if the unit form were equal to the comma form, that check could not
    // tell the two apart.
    EXPECT_NE(CostText(five->uiWealthCost), "12,345,678");
    EXPECT_EQ(shop->RowOf(6)->priceType, GoodsType::Mileage);
    shop->OnClickClose();
    WaitGone<PetShopPopup>();
  }
  EXPECT_EQ(firstRows.size(), 5u);
  // With the closed pet 4 worn the callback gets null, recorded as 0, although the hero's selected
  // id was set to 4.
  EXPECT_EQ(returned, (std::vector<Return>{{false, 2}, {false, 0}}));
}

TEST_F(PetShopTest, EquippingBOverAThenReleasingItReturnsTrueAndNone) {
  PetShopPopup* shop = OpenShop();
  ASSERT_NE(shop, nullptr);
  // Here a is pet 2, worn at the start, and b is pet 1, owned but not worn.
  PetShopItem* a = shop->RowOf(2);
  PetShopItem* b = shop->RowOf(1);
  // Equipping an owned pet takes effect inside the press. No popup opens and no frame has to pass
  // before the checks.
  Click(b->node(), "BtnSelect");
  EXPECT_EQ(hero().petInfo.selectedPetId, 1);
  EXPECT_EQ(b->status, Status::Release);
  EXPECT_TRUE(b->uiPetIcon->EquipShown());
  EXPECT_EQ(a->status, Status::Selectable);
  EXPECT_FALSE(a->uiPetIcon->EquipShown());
  // Pet 1 is first in the list, so its index is 0.
  EXPECT_EQ(shop->SelectedIndex(), 0);
  EXPECT_TRUE(shop->Dirty());
  EXPECT_TRUE(Has(Toasts(), Format("ui_pet_select_msg_format", Text("pet_name_1"))));

  // Closing now reports B.
  shop->OnClickClose();
  WaitGone<PetShopPopup>();
  ASSERT_EQ(returned, (std::vector<Return>{{true, 1}}));

  // A fresh opening starts clean; a release leaves every owned row selectable.
  shop = OpenShop();
  ASSERT_NE(shop, nullptr);
  EXPECT_FALSE(shop->Dirty());
  // The same button now releases, because pet 1's row opens with the status Release.
  Click(shop->RowOf(1)->node(), "BtnSelect");
  // 0 stands for no worn pet, and the selected index of -1 below says the same for the shop.
  EXPECT_EQ(hero().petInfo.selectedPetId, 0);
  EXPECT_TRUE(Has(Toasts(), Format("ui_pet_release_msg_format", Text("pet_name_1"))));
  EXPECT_EQ(shop->SelectedIndex(), -1);
  for (const int32_t id : {1, 2}) EXPECT_EQ(shop->RowOf(id)->status, Status::Selectable) << id;
  shop->OnClickClose();
  WaitGone<PetShopPopup>();
  // A release counts as a change as well, so the second entry is true with no pet.
  EXPECT_EQ(returned, (std::vector<Return>{{true, 1}, {true, 0}}));
  EXPECT_TRUE(saved.empty()) << "the shop saves nothing itself";
}

TEST_F(PetShopTest, BuyingAGemPetPaysOwnsEquipsSavesAndSendsBothRecordsOnce) {
  PetShopPopup* shop = OpenShop();
  ASSERT_NE(shop, nullptr);
  PetShopItem* row = shop->RowOf(3);
  // Two quick presses: one popup.
  Click(row->node(), "BtnSelect");
  Click(row->node(), "BtnSelect");
  // Raised by the first press and lowered when the popup returns. While it is up, a further press
  // must not open another popup.
  EXPECT_TRUE(row->runPurchase);
  PetPurchasePopup* popup = WaitFor<PetPurchasePopup>();
  ASSERT_NE(popup, nullptr);
  // Gives a second popup, had the second press asked for one, time to start loading before the
  // flag is checked.
  Frames(5);
  EXPECT_FALSE(PetPurchasePopup::IsLoading());
  EXPECT_EQ(popup->Pet().id, 3);
  EXPECT_EQ(popup->priceType, GoodsType::Gem);
  EXPECT_EQ(CostText(popup->uiWealthCost), "3,000");
  EXPECT_FALSE(Shown(popup->objFree));
  EXPECT_EQ(popup->txtName->text(), Text("pet_name_3"));
  EXPECT_FALSE(popup->txtStatusApply->text().empty());
  EXPECT_FALSE(popup->txtStatusHave->text().empty());

  // Two confirms: one purchase.
  Click(popup->node(), "Popup/BtnConfirm");
  Click(popup->node(), "Popup/BtnConfirm");
  WaitGone<PetPurchasePopup>();
  // 5000 gems less the price of 3000 leaves 2000. A second purchase from the double confirm would
  // show here, in the owned list and in the save count.
  EXPECT_EQ(hero().wealth.Get(GoodsType::Gem), 2000);
  EXPECT_EQ(hero().petInfo.listGet, (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(hero().petInfo.selectedPetId, 3);
  // One save has to carry both the new list of owned pets and the newly worn one.
  ASSERT_EQ(saved.size(), 1u);
  ASSERT_TRUE(saved[0]["data"].contains("pet"));
  EXPECT_EQ(saved[0]["data"]["pet"]["selected"], 3);
  EXPECT_EQ(saved[0]["data"]["pet"]["get"], json::array({1, 2, 3}));
  const auto logs = Logs(1);
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0].body["content"], "펫");
  // Pet and payment travel in one log: the pet goes from 0 by 1 to 1, the gems from 5000 by -3000
  // to 2000. Quantities are sent as strings.
  ASSERT_EQ(logs[0].body["record"].size(), 2u);
  EXPECT_EQ(logs[0].body["record"][0]["code"], "PET_3");
  EXPECT_EQ(logs[0].body["record"][0]["prevQty"], "0");
  EXPECT_EQ(logs[0].body["record"][0]["incDecQty"], "1");
  EXPECT_EQ(logs[0].body["record"][0]["nowQty"], "1");
  EXPECT_EQ(logs[0].body["record"][0]["etc"], "펫 구매");
  EXPECT_EQ(logs[0].body["record"][1]["code"], "젬");
  EXPECT_EQ(logs[0].body["record"][1]["prevQty"], "5000");
  EXPECT_EQ(logs[0].body["record"][1]["incDecQty"], "-3000");
  EXPECT_EQ(logs[0].body["record"][1]["nowQty"], "2000");
  EXPECT_EQ(logs[0].body["record"][1]["etc"], "펫 구매");
  // False means no record is still waiting, so the purchase sent both itself.
  EXPECT_FALSE(LogSingleTon::Instance()->checkRecodes());

  // The row is the worn pet now, the one worn before turned back.
  EXPECT_FALSE(row->runPurchase);
  EXPECT_EQ(row->status, Status::Release);
  EXPECT_EQ(shop->RowOf(2)->status, Status::Selectable);
  EXPECT_TRUE(Has(Toasts(), Format("ui_pet_select_msg_format", Text("pet_name_3"))));
  shop->OnClickClose();
  WaitGone<PetShopPopup>();
  EXPECT_EQ(returned, (std::vector<Return>{{true, 3}}));
}

TEST_F(PetShopTest, AFreePetLogsOnlyItsRecordWhichGoesOutWhenThePetWindowCloses) {
  // Pet 1 is the free pet. It has to be missing from the owned list, or its row would offer to
  // equip it.
  hero().petInfo.listGet = {2};
  PetPopup* window = nullptr;
  PetPopup::Show(false);
  for (int i = 0; i < 120 && (PetPopup::IsLoading() || Active<PetPopup>() == nullptr); ++i) Frames(1);
  window = Active<PetPopup>();
  ASSERT_NE(window, nullptr);
  // The window's shop button opens the shop.
  Click(window->node(), "Popup/BtnShop");
  PetShopPopup* shop = WaitFor<PetShopPopup>();
  ASSERT_NE(shop, nullptr);
  PetShopItem* row = shop->RowOf(1);
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(Shown(row->objFree));
  EXPECT_FALSE(Shown(row->uiWealthCost->node()));
  PetPurchasePopup* popup = PressBuy(row);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->priceType, GoodsType::Free);
  EXPECT_TRUE(Shown(popup->objFree));
  Confirm(popup);
  EXPECT_EQ(hero().wealth.Get(GoodsType::Gem), 5000);
  EXPECT_EQ(hero().petInfo.selectedPetId, 1);
  // Nothing was paid, so there is no goods record beside the pet's. Unlike after the gem purchase,
  // the record stays pending at this point.
  ASSERT_EQ(LogSingleTon::PendingRecords().size(), 1u);
  EXPECT_EQ(LogSingleTon::PendingRecords()[0].code, "PET_1");
  EXPECT_EQ(LogSingleTon::PendingRecords()[0].etc, "펫 구매");

  shop->OnClickClose();
  WaitGone<PetShopPopup>();
  // The purchase was already saved once, yet the shop's return with a change still marks the
  // window, which leads to the second save below.
  EXPECT_TRUE(window->NeedSave());
  ASSERT_NE(window->uiPetIcon->Data(), nullptr);
  EXPECT_EQ(window->uiPetIcon->Data()->id, 1);
  EXPECT_TRUE(LogSingleTon::Instance()->checkRecodes()) << "nothing is sent before the window closes";
  window->OnClickClose();
  WaitGone<PetPopup>();
  EXPECT_EQ(saved.size(), 2u) << "the purchase's save, then the window's";
  const auto logs = Logs(1);
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0].body["content"], "펫");
  // The pending record goes out exactly once, still without a goods record.
  ASSERT_EQ(logs[0].body["record"].size(), 1u);
  EXPECT_EQ(logs[0].body["record"][0]["code"], "PET_1");
}

TEST_F(PetShopTest, ThePetWindowAskedForItsShopOpensItAndHearsItsReturn) {
  // With true the pet window opens the shop by itself, so no press on its shop button is needed.
  PetPopup::Show(true);
  PetShopPopup* shop = WaitFor<PetShopPopup>();
  ASSERT_NE(shop, nullptr);
  // The pet window stays active beneath the shop, which is how it can receive the shop's return.
  PetPopup* window = Active<PetPopup>();
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(window->NeedSave());
  Click(shop->RowOf(1)->node(), "BtnSelect");
  // Closes through the real button, where other tests call OnClickClose directly, so the wiring of
  // the button is covered too.
  Click(shop->node(), "Popup/BtnClose");
  WaitGone<PetShopPopup>();
  EXPECT_TRUE(window->NeedSave());
  ASSERT_NE(window->uiPetIcon->Data(), nullptr);
  EXPECT_EQ(window->uiPetIcon->Data()->id, 1);
  window->OnClickClose();
  WaitGone<PetPopup>();
  // Equipping saves nothing by itself, so the one save here is made by the closing window.
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0]["data"]["pet"]["selected"], 1);
}

TEST_F(PetShopTest, AClosedPopupReturnsFalseAndARefusedConfirmChangesNothing) {
  struct Case {
    const char* name;
    int32_t petId;
    int64_t gold;
    const char* toastKey;  // empty: the popup's cancel
  };
  const Case cases[] = {
      {"cancel", 3, 0, ""},
      {"not enough gold", 5, 49999, "not_enough_gold"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The gold is set anew for each case. The refusal relies on pet 5 costing more than 49999 gold
    // in the table.
    hero().wealth.Set(GoodsType::Gold, c.gold);
    PetShopPopup* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    PetShopItem* row = shop->RowOf(c.petId);
    PetPurchasePopup* popup = PressBuy(row);
    ASSERT_NE(popup, nullptr);
    if (std::string(c.toastKey).empty()) {
      Click(popup->node(), "Popup/BtnCancel");
      WaitGone<PetPurchasePopup>();
    } else {
      Click(popup->node(), "Popup/BtnConfirm");
      EXPECT_FALSE(popup->runPurchase);
      ASSERT_FALSE(Toasts().empty());
      // Looks at the newest toast, since earlier cases and actions may have left others in the
      // list.
      EXPECT_EQ(Toasts().back(), Text(c.toastKey));
      EXPECT_NE(Active<PetPurchasePopup>(), nullptr) << "a refused confirm leaves the popup open";
      popup->OnClickClose();
      WaitGone<PetPurchasePopup>();
    }
    // The flag must drop after a cancel as well as after a refusal, otherwise the row would ignore
    // later presses.
    EXPECT_FALSE(row->runPurchase) << "the row heard (false, pet)";
    EXPECT_EQ(row->status, Status::Purchase);
    EXPECT_EQ(hero().petInfo.listGet, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(hero().petInfo.selectedPetId, 2);
    EXPECT_EQ(hero().wealth.Get(GoodsType::Gem), 5000);
    EXPECT_EQ(hero().wealth.Get(GoodsType::Gold), c.gold);
    EXPECT_FALSE(shop->Dirty());
    // The row takes a press again.
    popup = PressBuy(row);
    ASSERT_NE(popup, nullptr);
    popup->OnClickClose();
    WaitGone<PetPurchasePopup>();
    shop->OnClickClose();
    WaitGone<PetShopPopup>();
  }
  EXPECT_TRUE(saved.empty());
  // Both openings end without a change, with pet 2 still worn.
  EXPECT_EQ(returned, (std::vector<Return>{{false, 2}, {false, 2}}));
}

TEST_F(PetShopTest, TheInfoActionOpensThePurchaseOnlyForAPetThatCanBePaid) {
  struct Case {
    const char* name;
    int32_t petId;
    int64_t gem;
    bool purchasePopup;
  };
  // Pet 3 costs 3000 gems, so 5000 leads to the purchase while 2999, one short, leads to the info
  // popup. A free pet can be bought with 0 gems, and an owned pet only shows its info.
  const Case cases[] = {
      {"owned pet", 1, 5000, false},
      {"on sale, enough gems", 3, 5000, true},
      {"on sale, too few gems", 3, 2999, false},
      {"free pet not owned", 1, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    hero().wealth.Set(GoodsType::Gem, c.gem);
    // Pet 1 is left out only in the free pet case. The other cases own 1 and 2, so pet 3 is on
    // sale in both of its cases.
    hero().petInfo.listGet = c.petId == 1 && c.purchasePopup ? std::vector<int32_t>{2} : std::vector<int32_t>{1, 2};
    PetShopPopup* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    PetShopItem* row = shop->RowOf(c.petId);
    Click(row->node(), "BtnIcon");
    // A fixed number of frames is used because one of the two popups must stay absent, and waiting
    // for a window cannot prove that.
    Frames(5);
    auto* purchase = Active<PetPurchasePopup>();
    auto* info = Active<PetInfoPopup>();
    EXPECT_EQ(purchase != nullptr, c.purchasePopup);
    EXPECT_EQ(info != nullptr, !c.purchasePopup);
    // Opening the info popup must not raise the flag, as no purchase return would come to lower
    // it.
    EXPECT_EQ(row->runPurchase, c.purchasePopup);
    if (info != nullptr) {
      EXPECT_EQ(info->Shown().id, c.petId);
      info->OnClickClose();
      WaitGone<PetInfoPopup>();
    }
    if (purchase != nullptr) {
      purchase->OnClickClose();
      WaitGone<PetPurchasePopup>();
      EXPECT_FALSE(row->runPurchase);
    }
    shop->OnClickClose();
    WaitGone<PetShopPopup>();
  }
}

TEST_F(PetShopTest, APetWhosePriceNamesNoGoodsCannotBeBoughtEvenAfterAFreePet) {
  struct Case {
    const char* name;
    int32_t priceId;
  };
  // A missing item, and an item whose code is no goods name.
  for (const Case& c : {Case{"missing item", 99999}, Case{"weapon item", 30501}}) {
    SCOPED_TRACE(c.name);
    UsePrice(3, c.priceId);
    // Pet 1 must be for sale here, so that the free pet can go through the purchase popup before
    // the broken one.
    hero().petInfo.listGet = {2};
    PetShopPopup* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, std::string(kPriceError) + "3"));
    PetShopItem* broken = shop->RowOf(3);
    ASSERT_NE(broken, nullptr);
    // With no usable price type the row shows neither a cost nor the free mark, so the pet does
    // not pass for a free one.
    EXPECT_FALSE(Shown(broken->uiWealthCost->node()));
    EXPECT_FALSE(Shown(broken->objFree));
    // The reused popup shows the free pet first, then the broken one.
    PetPurchasePopup* popup = PressBuy(shop->RowOf(1));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->priceType, GoodsType::Free);
    popup->OnClickClose();
    WaitGone<PetPurchasePopup>();
    popup = PressBuy(broken);
    ASSERT_NE(popup, nullptr);
    // The popup is reused, so a price type kept from pet 1 would make the broken pet free to buy.
    EXPECT_NE(popup->priceType, GoodsType::Free);
    EXPECT_FALSE(Shown(popup->uiWealthCost->node()));
    EXPECT_FALSE(Shown(popup->objFree));
    // Empties the log, so the error found below must come from the confirm and not from opening
    // the shop.
    log.Clear();
    Click(popup->node(), "Popup/BtnConfirm");
    Frames(5);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, std::string(kPriceError) + "3"));
    // The refused confirm lowers the flag again and leaves the popup open, with pets, gems and
    // records unchanged.
    EXPECT_FALSE(popup->runPurchase);
    EXPECT_NE(Active<PetPurchasePopup>(), nullptr);
    EXPECT_EQ(hero().petInfo.listGet, (std::vector<int32_t>{2}));
    EXPECT_EQ(hero().petInfo.selectedPetId, 2);
    EXPECT_EQ(hero().wealth.Get(GoodsType::Gem), 5000);
    EXPECT_FALSE(LogSingleTon::Instance()->checkRecodes());
    popup->OnClickClose();
    WaitGone<PetPurchasePopup>();
    EXPECT_FALSE(broken->runPurchase);
    shop->OnClickClose();
    WaitGone<PetShopPopup>();
  }
  EXPECT_TRUE(saved.empty());
}

TEST_F(PetShopTest, AFailedPurchaseSaveKeepsThePetAndSaysSo) {
  // Makes the cloud save fail, while paying, owning and equipping have already happened on the
  // hero.
  saveError = "cloud down";
  PetShopPopup* shop = OpenShop();
  ASSERT_NE(shop, nullptr);
  PetPurchasePopup* popup = PressBuy(shop->RowOf(3));
  ASSERT_NE(popup, nullptr);
  Confirm(popup);
  // Unlike a refused confirm, a failed save still closes the popup, because the purchase itself
  // went through.
  EXPECT_EQ(Active<PetPurchasePopup>(), nullptr);
  EXPECT_EQ(hero().petInfo.selectedPetId, 3);
  EXPECT_EQ(hero().wealth.Get(GoodsType::Gem), 2000);
  // The pet data stays marked as changed. Without the mark the bought pet would be missing from
  // the next save.
  EXPECT_TRUE(net->HasChangeData(SaveType::pet)) << "the pet goes with the next save";
  EXPECT_TRUE(Has(Toasts(), StringManager::Instance()->GetText("error_request_fail", false, {"pet purchase"})));
  EXPECT_EQ(shop->RowOf(3)->status, Status::Release);
  // The records do not depend on the save: the pet and the gem payment are still sent together.
  const auto logs = Logs(1);
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_EQ(logs[0].body["record"].size(), 2u);
}

}  // namespace
