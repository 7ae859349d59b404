// The equipment action routine and the immediate save of a page, over the battle scene's hero, its
// purse and saves, and the loopback game server that keeps the game logs.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "model/player/zelra_statics.h"
#include "battle/world/battle_scene_fixture.h"
#include "core/string_helper.h"
#include "model/items/inventory_data.h"
#include "model/items/item_data.h"
#include "model/player/hero_data.h"
#include "model/items/item_table.h"
#include "net/log_define.h"
#include "net/save_type.h"
#include "support/english_texts.h"
#include "ui/framework/server_wait_window.h"
#include "ui/framework/ui_system_notice_popup.h"
#include "ui/windows/inventory/page_equip.h"

namespace {

using battle_scene_test::BattleSceneTest;
using R = NetworkRequestResult;

// The base setup must already leave this item in the hero's inventory, and at level 0: SetUp
// asserts that it is there, and the tests expect level 1 after a single action.
constexpr int32_t kWeapon = 30501;

// Each test builds a routine on a real page component and drives it frame by frame, with saves
// either scripted through the static PageEquip::RequestSave or left on the real road. The results
// are then read from the purse, the recorded requests, the page's notice and the logs held by the
// server.
class PageEquipTest : public BattleSceneTest {
 protected:
  // The base setup comes first because the scene, the engine and the hero come from it. The 1000
  // gold and 50 gems set here are the balances that the later expectations subtract from, so
  // changing them changes the expected remainders in most tests.
  void SetUp() override {
    BattleSceneTest::SetUp();
    // Installed before the notice popup is added, so its texts are known from the start. The fatal
    // notice test compares whole sentences, with {0} filled by the save's code or by the seconds
    // left.
    test_support::InstallEnglishTexts({{"confirm2", "OK"},
                                       {"error_access_token", "Disconnected from the game server. ({0})"},
                                       {"notice_go_title", "Returning to the title in {0} seconds."}});
    ASSERT_NO_FATAL_FAILURE(AddSystemNoticePopup());
    Frames(1);
    hero = GameSceneManager::GetCurrentHeroData();
    ASSERT_NE(hero, nullptr);
    hero->wealth.Set(GoodsType::Gold, 1000);
    hero->wealth.Set(GoodsType::Gem, 50);
    item = hero->inventory.Get(kWeapon);
    ASSERT_NE(item, nullptr);
    page = engine->CreateNode("page")->AddComponent<PageEquip>();
    page->Refresh(item);
    // The UI manager outlives no promise about this fixture: it is handed the address of a member,
    // so TearDown has to take it back before the fixture is destroyed.
    UI::UIManager::Instance()->onChangeWealth = &wealthChannel;
    wealthChannel.key = "wealth change";
    // Called by hand because the channel is a plain member of the fixture and not something the
    // scene enables.
    wealthChannel.OnEnable();
  }
  // Clears what would outlast the test. RequestSave is static and its lambda captures this
  // fixture, so leaving it set would let the next test call into a destroyed object. The checks on
  // the manager and on net keep the cleanup working when SetUp stopped early.
  void TearDown() override {
    PageEquip::RequestSave = nullptr;
    if (UI::UIManager::HasInstance()) UI::UIManager::Instance()->onChangeWealth = nullptr;
    ZELRA::ZELRAStatics::ClearRestartInfo();
    // The fatal save failure leaves auto save locked, and this releases it for the next test.
    if (net != nullptr) net->AutoSaveUnlock();
    BattleSceneTest::TearDown();
    platform::LocalizationSettings::SetInstance(nullptr);
  }

  // The save road answered by the test: each request takes the next scripted answer (Success once
  // they run out) and is recorded with the game time it was asked at.
  void ScriptSaves(std::vector<R> script) {
    // Replaces answers left from an earlier script but keeps the recorded requests, so a test that
    // scripts twice has to clear requests itself.
    answers.assign(script.begin(), script.end());
    // The callback runs inside the request, before it returns. The time between two recorded
    // requests is therefore the routine's own wait and not a delay of the save.
    PageEquip::RequestSave = [this](ItemType type, PageEquip::SaveCallback callback) {
      requests.push_back({type, GameSceneManager::GameTime()});
      const R answer = answers.empty() ? R::Success : answers.front();
      if (!answers.empty()) answers.pop_front();
      // The code travels with the failure and ends up in the fatal notice as "(COOL)"; other
      // answers carry an empty one.
      callback(answer, answer == R::Fail_before_request ? "COOL" : "");
    };
  }

  // Runs the routine on the page until it ends or `seconds` of game time have passed.
  void RunOnPage(platform::Routine routine, float seconds = 10.0f) {
    const platform::RoutineHandle handle = page->StartRoutine(std::move(routine));
    // The default of 10 seconds gives 600 steps. Two retries a second apart need about 120, so a
    // routine still running at the end is stuck, and the check after the loop reports it.
    for (int i = 0; i < static_cast<int>(seconds * 60) && handle.IsRunning(); ++i) {
      // The game clock moves by the same sixtieth of a second as the frame count, and the request
      // times are read from this clock.
      GameSceneManager::AdvanceGameTime(1.0f / 60.0f);
      Frames(1);
    }
    EXPECT_FALSE(handle.IsRunning());
  }

  // An empty list gives a price object with no entries, which is a different input from a null
  // price; the routine is tested with both.
  static std::shared_ptr<PageEquip::Price> Price(std::initializer_list<std::pair<const GoodsType, int64_t>> entries) {
    auto price = std::make_shared<PageEquip::Price>();
    for (const auto& [goods, amount] : entries) (*price)[goods] = amount;
    return price;
  }

  // An action that levels the item up by one and names its log.
  PageEquip::RunEquipAction LevelAction(std::string refusal = "") {
    // The returned text decides the outcome: empty means done, anything else is a refusal. The
    // refusal leaves before the level, title and records are touched, while the actions counter
    // rises either way.
    return [this, refusal](bool, const PageEquip::Price*, std::string& title, core::StringHelper& sub,
                           std::vector<LogGoodsData>& records) -> std::string {
      ++actions;
      if (!refusal.empty()) return refusal;
      ++item->level;
      title = "장비 테스트";
      sub.Append("item:" + std::to_string(item->no));
      records.emplace_back("item", 0, 1, 1);
      return "";
    };
  }
  PageEquip::Callback Count() {
    return [this] { ++callbacks; };
  }

  struct Request {
    ItemType type;
    double at;
  };

  HeroData* hero = nullptr;
  Item::ItemData* item = nullptr;
  PageEquip* page = nullptr;
  // Shared by the UI manager, which is given its address in SetUp, and by a listener in the price
  // test, so a payment can be observed from outside the page.
  GameEventWealthChange wealthChannel;
  std::deque<R> answers;
  std::vector<Request> requests;
  int actions = 0;
  int callbacks = 0;
};

// A refusal still runs the callback, so the caller gets control back, but the routine stops before
// payment: gold stays at 1000 and no save is asked for.
TEST_F(PageEquipTest, ARefusalShowsItsTextAndPaysSavesAndLogsNothing) {
  ScriptSaves({});
  RunOnPage(page->RequestEquipItemAction(true, Price({{GoodsType::Gold, 100}}), LevelAction("Not now."), Count()));
  EXPECT_EQ(actions, 1);
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(hero->wealth.Get(GoodsType::Gold), 1000);
  EXPECT_TRUE(requests.empty());
  EXPECT_FALSE(UI::ServerWaitWindow::IsShow());
  UISystemNoticePopup* notice = page->NoticePopup();
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->Enable());
  EXPECT_EQ(notice->MessageLabel()->text(), "Not now.");
  EXPECT_TRUE(notice->OkButton()->node()->activeInHierarchy());
  EXPECT_FALSE(notice->CancelButton()->node()->activeInHierarchy());
  notice->OkButton()->Click();
  EXPECT_FALSE(notice->Enable());
  // Half a second of frames gives a log that was wrongly sent time to reach the server before the
  // check for none.
  Frames(30);
  EXPECT_TRUE(server->GameLogs().empty());
}

TEST_F(PageEquipTest, APriceIsPaidInOrderWithOneRecordAndOneEventPerGoodsThenSavedAndLoggedOnce) {
  ScriptSaves({});
  std::vector<WealthChangeData> changes;
  auto* listener = engine->CreateNode("wealth listener")->AddComponent<GameEventWealthChangeListener>();
  // The node is off while the channel and the response are filled in, so the listener is enabled
  // with both in place.
  listener->node()->SetActive(false);
  listener->gameEvent = &wealthChannel;
  listener->response.push_back([&changes](WealthChangeData change) { changes.push_back(change); });
  listener->node()->SetActive(true);

  RunOnPage(page->RequestEquipItemAction(true, Price({{GoodsType::Gem, 20}, {GoodsType::Gold, 300}}), LevelAction(), Count()));
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(item->level, 1);
  EXPECT_EQ(hero->wealth.Get(GoodsType::Gem), 30);
  EXPECT_EQ(hero->wealth.Get(GoodsType::Gold), 700);
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_EQ(changes[0].wealthType, GoodsType::Gem);
  // The event carries the signed change, 50 - 20 = 30 with a delta of -20, whereas the log record
  // below states the same payment as a positive 20.
  EXPECT_EQ(changes[0].deltaCount, -20);
  EXPECT_EQ(changes[0].remainCount, 30);
  EXPECT_EQ(changes[1].wealthType, GoodsType::Gold);
  EXPECT_EQ(changes[1].remainCount, 700);
  // Two goods are paid, yet one save covers both.
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].type, ItemType::Weapon);
  EXPECT_FALSE(UI::ServerWaitWindow::IsShow());

  const auto logs = Logs(1);
  ASSERT_EQ(logs.size(), 1u);
  const auto& body = logs[0].body;
  EXPECT_EQ(body["content"], "장비 테스트");
  EXPECT_EQ(body["subcontent"], "item:30501");
  // The action's own record first, then the goods in the price's order, amounts positive.
  ASSERT_EQ(body["record"].size(), 3u);
  EXPECT_EQ(body["record"][1]["code"], LogDefine::Log_Goods(ItemTable::GetGoodsNameKey(GoodsType::Gem)));
  // Quantities may be stored as JSON strings or as numbers. Dumping a string keeps its quotes, so
  // the joined text is either "50""20""30" or 502030, and the expected value follows the type
  // found.
  EXPECT_EQ(body["record"][1]["prevQty"].dump() + body["record"][1]["incDecQty"].dump() + body["record"][1]["nowQty"].dump(),
            body["record"][1]["prevQty"].is_string() ? "\"50\"\"20\"\"30\"" : "502030");
  EXPECT_EQ(body["record"][2]["code"], LogDefine::Log_Goods(ItemTable::GetGoodsNameKey(GoodsType::Gold)));
}

TEST_F(PageEquipTest, AnEmptyOrAbsentPriceStillSavesTheInventoryOnceAndLogsOnce) {
  ScriptSaves({});
  RunOnPage(page->RequestEquipItemAction(true, Price({}), LevelAction(), Count()));
  RunOnPage(page->RequestEquipItemAction(true, nullptr, LevelAction(), Count()));
  EXPECT_EQ(callbacks, 2);
  EXPECT_EQ(requests.size(), 2u);
  EXPECT_EQ(hero->wealth.Get(GoodsType::Gold), 1000);
  EXPECT_EQ(Logs(2).size(), 2u);
}

TEST_F(PageEquipTest, ACloudSaveFailureEndsTheActionAsDoneWithItsLogAndCallback) {
  // The real save road, with the cloud save refusing.
  saveError = "disk full";
  // ScriptSaves is not called, so RequestSave stays null and the request reaches the fixture's
  // cloud save.
  RunOnPage(page->RequestEquipItemAction(true, Price({{GoodsType::Gold, 100}}), LevelAction(), Count()));
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(item->level, 1);
  EXPECT_EQ(hero->wealth.Get(GoodsType::Gold), 900);
  EXPECT_FALSE(saved.empty());
  EXPECT_EQ(Logs(1).size(), 1u);
  // No notice was opened at all: this failure counts as finished, with the 100 gold still spent
  // and the level kept, unlike the failure that comes before a request.
  EXPECT_EQ(page->NoticePopup(), nullptr);
}

TEST_F(PageEquipTest, TwoSavesFoundNothingToWriteThenTheThirdSucceedsAboutASecondApart) {
  ScriptSaves({R::Fail_before_request, R::Fail_before_request, R::Success});
  RunOnPage(page->RequestEquipItemAction(true, Price({{GoodsType::Gold, 100}}), LevelAction(), Count()));
  ASSERT_EQ(requests.size(), 3u);
  // The tolerance of 0.1 seconds is six frames, room for the wait to end on a frame boundary.
  EXPECT_NEAR(requests[1].at - requests[0].at, 1.0, 0.1);
  EXPECT_NEAR(requests[2].at - requests[1].at, 1.0, 0.1);
  EXPECT_EQ(callbacks, 1);
  // The retries repeat the save alone. Paying again on each try would leave 700 instead of 900.
  EXPECT_EQ(hero->wealth.Get(GoodsType::Gold), 900);
  EXPECT_EQ(Logs(1).size(), 1u);
  Frames(30);
  EXPECT_EQ(server->GameLogs().size(), 1u);
}

// The third failure is the last try. Unlike a refusal, it withholds the callback, so the caller
// does not carry on while the game is heading back to the title.
TEST_F(PageEquipTest, TheThirdFailBeforeRequestShowsTheFatalNoticeAndTheActionNeitherLogsNorCallsBack) {
  ScriptSaves({R::Fail_before_request, R::Fail_before_request, R::Fail_before_request});
  RunOnPage(page->RequestEquipItemAction(true, Price({{GoodsType::Gold, 100}}), LevelAction(), Count()));
  EXPECT_EQ(requests.size(), 3u);
  EXPECT_EQ(callbacks, 0);
  EXPECT_FALSE(UI::ServerWaitWindow::IsShow());
  EXPECT_TRUE(net->IsAutoSaveLocked());
  ASSERT_TRUE(ZELRA::ZELRAStatics::GetRestartInfo().has_value());
  const std::string message = ZELRA::ZELRAStatics::GetRestartInfo()->message;
  EXPECT_EQ(message, "Disconnected from the game server. (COOL)");
  UISystemNoticePopup* notice = page->NoticePopup();
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->Enable());
  EXPECT_EQ(notice->MessageLabel()->text(), message);
  // With the button hidden the player cannot dismiss the notice, and the three second countdown
  // takes over.
  EXPECT_FALSE(notice->OkButton()->node()->activeInHierarchy());
  EXPECT_EQ(notice->LimitTimeSec(), 3);
  EXPECT_EQ(notice->LimitTimeLabel()->text(), "Returning to the title in 3 seconds.");
  Frames(30);
  EXPECT_TRUE(server->GameLogs().empty());
}

TEST_F(PageEquipTest, TheImmediateSaveRetriesLikeTheActionButCallsBackAlsoAfterTheFatalNoticeAndSendsNoLog) {
  ScriptSaves({R::Fail_before_request, R::Fail_before_request, R::Fail_before_request});
  RunOnPage(page->RequestSaveImmediately(ItemType::Weapon, false, Count()));
  EXPECT_EQ(requests.size(), 3u);
  EXPECT_EQ(callbacks, 1);
  EXPECT_TRUE(net->IsAutoSaveLocked());
  ASSERT_NE(page->NoticePopup(), nullptr);
  EXPECT_TRUE(page->NoticePopup()->Enable());

  ScriptSaves({R::Fail_before_request, R::Success});
  // The first half left three requests in the list, and the count of two below needs an empty
  // start. The callbacks counter is not reset and runs on from 1 to 2.
  requests.clear();
  RunOnPage(page->RequestSaveImmediately(ItemType::Armor, false, Count()));
  ASSERT_EQ(requests.size(), 2u);
  // The page still shows a weapon, so the saved type comes from the argument and not from the
  // page's item.
  EXPECT_EQ(requests[1].type, ItemType::Armor);
  EXPECT_EQ(callbacks, 2);
  Frames(30);
  EXPECT_TRUE(server->GameLogs().empty());
}

}  // namespace
