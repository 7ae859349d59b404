// Summons end to end: the cost rule, the synchronous phase, the save routine's spacing on the game
// clock, and the summon-level reward.
#include "data/summon_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/scenes/game_scene_manager.h"
#include "game_server/game_server.h"
#include "core/game_event_channels.h"
#include "model/items/inventory_data.h"
#include "support/buffed_my_character.h"
#include "ui/framework/ui_manager.h"
#include "model/player/wealth.h"
#include "data/summon.h"
#include "data/table_manager.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "model/items/shop_player_fixture.h"
#include "net/log_single_ton.h"
#include "net/network_manager.h"
#include "platform/log.h"
#include "platform/random.h"
#include "test_paths.h"
#include "ui/framework/server_wait_window.h"

namespace {

using Item::RewardItemData;
using platform::LogLevel;
using Errors = std::vector<std::string>;

// Compared word for word with the logged error, so a change to the manager's message has to be
// made here too.
constexpr const char* kRollError = "뽑기 데이터에 이상이 있어 뽑기를 취소합니다. 데이터를 확인해주세요.";

// Holds a copy of the completion's arguments, so they can be checked after the callback has
// returned.
struct Outcome {
  bool result = false;
  ItemType type = ItemType::None;
  GoodsType goods = GoodsType::None;
  std::vector<RewardItemData> items;
  int count = 0;
};

// Records the one completion of a summon.
struct Recorder {
  // Empty until the callback runs, which keeps "not completed yet" apart from "completed with
  // false".
  std::optional<Outcome> outcome;
  // A repeated completion would overwrite the outcome unnoticed; the count reveals it.
  int calls = 0;
  // The callback keeps a pointer to this recorder, so the recorder must stay in place and outlive
  // the summon.
  SummonManager::OnSummonComplete Callback() {
    return [this](bool result, ItemType type, GoodsType goods, const std::vector<RewardItemData>& items, int count) {
      ++calls;
      outcome = Outcome{result, type, goods, items, count};
    };
  }
};

// Results are merged by item, so the list size says little about the number of rolls; the added
// counts do.
int64_t Sum(const std::vector<RewardItemData>& items) {
  int64_t sum = 0;
  for (const RewardItemData& item : items) sum += item.count;
  return sum;
}

// The sample player over the sample summon tables; saves end in a cloud save that answers at once.
class SummonTest : public shop_test::ShopPlayerTest {
 protected:
  void SetUp() override {
    ShopPlayerTest::SetUp();
    Frames(1);  // the scene manager's boot starts its game clock
    // The clock is reset after the boot frame, so each test measures the summon spacing from game
    // time 0.
    GameSceneManager::ResetGameTime();
    // The fixed seed makes the rolls repeatable. The stone test relies on it to get a gold result.
    platform::Random::InitState(7);
    manager = SummonManager::Instance();
    ASSERT_NE(manager, nullptr);
  }
  // Frames of one second of game time each until the summon completes (or the limit is reached).
  void RunUntilDone(Recorder& recorder, int limit = 10) {
    // Stops at the first completion. Reaching the limit is not a failure in itself, so callers
    // assert the outcome afterwards.
    for (int i = 0; i < limit && recorder.calls == 0; ++i) Step(1.0f);
  }
  // The clock moves before the frame runs, so code resumed in that frame already sees the new game
  // time. Both must get the same number of seconds.
  void Step(float seconds) {
    GameSceneManager::AdvanceGameTime(seconds);
    Frames(1, seconds);
  }

  SummonManager* manager = nullptr;
};

TEST_F(SummonTest, TheCostIsPaidInTicketsWhenHeldAndFromTheCountsPriceOtherwise) {
  struct Case {
    int64_t tickets;
    int32_t count;
    GoodsType goods;
    int32_t cost;
  };
  // In the sample prices 10 summons cost 500 gems and 30 cost 1500. With 3 tickets the count of 10
  // still reports a ticket cost of 10, although fewer are held; with 20 tickets the count of 30
  // falls back to gems.
  const std::vector<Case> cases = {
      {12, 10, GoodsType::TicketWeapon, 10},  // enough tickets
      {3, 10, GoodsType::TicketWeapon, 10},   // the smallest count with at least one ticket
      {0, 10, GoodsType::Gem, 500},
      {40, 30, GoodsType::TicketWeapon, 30},  // a larger count: tickets when that many are held
      {20, 30, GoodsType::Gem, 1500},
      {0, 7, GoodsType::None, 0},              // no price row of that count
  };
  for (const Case& c : cases) {
    wealth().Set(GoodsType::TicketWeapon, c.tickets);
    // Starts as Gold, which no case expects, so each case proves that the output is written, None
    // included.
    GoodsType goods = GoodsType::Gold;
    EXPECT_EQ(Summon::GetSummonCost(ItemType::Weapon, wealth(), c.count, goods), c.cost) << c.tickets << " " << c.count;
    EXPECT_EQ(goods, c.goods) << c.tickets << " " << c.count;
  }
  EXPECT_EQ(Summon::SummonTypeToTicketType(ItemType::Stone), GoodsType::TicketStone);
  // Opened after the Stone lookup, so the one error expected belongs to Boot, which has no ticket
  // type.
  platform::LogCapture capture;
  EXPECT_EQ(Summon::SummonTypeToTicketType(ItemType::Boot), GoodsType::None);
  EXPECT_EQ(capture.Texts(LogLevel::Error), Errors{"[Boot]의 티켓 타입이 정의되어 있지 않습니다."});
}

// Ten summons are asked for with 7 tickets held. The rolls, the reported count and the experience
// gained must all be 7, and no gems may make up the missing 3.
TEST_F(SummonTest, APartialTicketSummonRollsAsManyAsTicketsHeldAndReportsThatCount) {
  wealth().Set(GoodsType::TicketWeapon, 7);
  const int64_t gems = wealth().Get(GoodsType::Gem);
  const int64_t exp = wealth().GetSummonShopExp(ItemType::Weapon);
  Recorder recorder;
  manager->SummonItem(ItemType::Weapon, 10, recorder.Callback(), false);
  EXPECT_EQ(wealth().Get(GoodsType::TicketWeapon), 0) << "paid in the synchronous phase";
  EXPECT_EQ(recorder.calls, 0) << "completes after the save";
  RunUntilDone(recorder);
  ASSERT_TRUE(recorder.outcome);
  EXPECT_TRUE(recorder.outcome->result);
  EXPECT_EQ(recorder.outcome->goods, GoodsType::TicketWeapon);
  EXPECT_EQ(recorder.outcome->count, 7);
  EXPECT_EQ(Sum(recorder.outcome->items), 7);
  EXPECT_EQ(wealth().Get(GoodsType::Gem), gems);
  EXPECT_EQ(wealth().GetSummonShopExp(ItemType::Weapon), exp + 7);
  // One summon makes one save and one completion, even though payment and completion happen in
  // different phases.
  EXPECT_EQ(saves.size(), 1u);
  EXPECT_EQ(recorder.calls, 1);
}

TEST_F(SummonTest, RefusedSummonsPayNothingAndReportTheirGoods) {
  struct Case {
    const char* what;
    ItemType type;
    int32_t count;
    int64_t tickets;
    int64_t gems;
    GoodsType reported;
  };
  // The last two cases sit one below the price: 499 of 500 gems, then 29 of 30 tickets together
  // with 1499 of 1500 gems. A count of 1 is refused although 12 tickets are held.
  const std::vector<Case> cases = {
      {"a count not offered", ItemType::Weapon, 7, 12, 5000, GoodsType::None},
      {"the ticket row count", ItemType::Weapon, 1, 12, 5000, GoodsType::None},
      {"no ticket and too few gems", ItemType::Weapon, 10, 0, 499, GoodsType::Gem},
      {"a larger count, too few of both", ItemType::Weapon, 30, 29, 1499, GoodsType::Gem},
  };
  for (const Case& c : cases) {
    wealth().Set(GoodsType::TicketWeapon, c.tickets);
    wealth().Set(GoodsType::Gem, c.gems);
    Recorder recorder;
    manager->SummonItem(c.type, c.count, recorder.Callback(), false);
    // No frame has run since the call, so a refusal has to invoke the callback inside SummonItem.
    ASSERT_TRUE(recorder.outcome) << c.what << ": refused at once";
    EXPECT_FALSE(recorder.outcome->result) << c.what;
    EXPECT_EQ(recorder.outcome->goods, c.reported) << c.what;
    EXPECT_EQ(recorder.outcome->count, 0) << c.what;
    EXPECT_TRUE(recorder.outcome->items.empty()) << c.what;
    EXPECT_EQ(wealth().Get(GoodsType::TicketWeapon), c.tickets) << c.what;
    EXPECT_EQ(wealth().Get(GoodsType::Gem), c.gems) << c.what;
  }
  // A refusal must neither start a save nor leave the manager marked as saving, since a summon
  // asked for during a save is refused.
  EXPECT_TRUE(saves.empty());
  EXPECT_FALSE(manager->IsSaving());
}

TEST_F(SummonTest, ALargerCountPaidFromItsPriceRowGrantsEveryResult) {
  // The game log goes to a game server of the test's own.
  const std::unique_ptr<servers::GameServer> server = servers::GameServer::StartLoopback();
  ASSERT_NE(server, nullptr);
  // Set before the summon, so that its log record is sent to this server.
  net().gameApiUrl = server->Address();
  wealth().Set(GoodsType::TicketWeapon, 20);
  wealth().Set(GoodsType::Gem, 2000);
  Recorder recorder;
  manager->SummonItem(ItemType::Armor, 30, recorder.Callback(), true);
  RunUntilDone(recorder);
  ASSERT_TRUE(recorder.outcome && recorder.outcome->result);
  EXPECT_EQ(recorder.outcome->goods, GoodsType::Gem);
  // Thirty summons cost 1500 of the 2000 gems.
  EXPECT_EQ(wealth().Get(GoodsType::Gem), 500);
  EXPECT_EQ(wealth().Get(GoodsType::TicketWeapon), 20);
  EXPECT_EQ(Sum(recorder.outcome->items), 30);
  EXPECT_LT(recorder.outcome->items.size(), 30u) << "merged by item";
  for (const RewardItemData& item : recorder.outcome->items) EXPECT_NE(hero().inventory.Get(item.no), nullptr) << item.no;
  // The pending game-log records went out with the save's answer and reached the server.
  EXPECT_TRUE(LogSingleTon::PendingRecords().empty());
  // The server answers in real time, not on the game clock, so this wait uses the steady clock.
  // Frames keep the client running between the short sleeps, and the deadline keeps a lost record
  // from hanging the test.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (server->GameLogs().empty() && std::chrono::steady_clock::now() < deadline) {
    Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Has to stop the test when no record came, because the next line reads element 0.
  ASSERT_EQ(server->GameLogs().size(), 1u);
  EXPECT_EQ(server->GameLogs()[0].body.value("content", std::string()), SummonManager::LOG_TITLE);
  // Checked again after delivery, to show that the sent record was not put back into the queue.
  EXPECT_TRUE(LogSingleTon::PendingRecords().empty());
}

TEST_F(SummonTest, AStoneSummonMayRollMoreResultsThanItsCountAndGrantsGoods) {
  wealth().Set(GoodsType::TicketStone, 100);
  const int64_t gold = wealth().Get(GoodsType::Gold);
  Recorder recorder;
  manager->SummonItem(ItemType::Stone, 100, recorder.Callback(), false);
  RunUntilDone(recorder);
  ASSERT_TRUE(recorder.outcome && recorder.outcome->result);
  // Adds up every goods result as gold, so the final balance check also requires that no other
  // goods were rolled.
  int64_t goldRolled = 0;
  for (const RewardItemData& item : recorder.outcome->items)
    if (item.type() == RewardItemType::Goods) goldRolled += item.count;
  ASSERT_GT(goldRolled, 0) << "the seed rolls the gold row";
  // Sum adds amounts, not rolls, so a gold result worth more than one lifts the total above the
  // 100 tickets paid.
  EXPECT_GT(Sum(recorder.outcome->items), 100);
  EXPECT_EQ(wealth().Get(GoodsType::Gold), gold + goldRolled);
}

// Three accepted summons cover the spacing: the first has nothing to wait for, the second comes
// too soon and is held back, and the third comes after the delay has passed. A fourth request,
// made while the first is still running, is refused.
TEST_F(SummonTest, ASummonWithinTwoSecondsOfTheLastWaitsBehindTheSpinner) {
  wealth().Set(GoodsType::TicketWeapon, 100);
  Step(3.0f);  // clear of the spacing from game time 0
  Recorder first;
  manager->SummonItem(ItemType::Weapon, 10, first.Callback(), false);
  EXPECT_FALSE(UI::ServerWaitWindow::IsShow()) << "the first summon has no spacing to keep";

  // Asked again before the first completes: refused, the first's results untouched.
  Recorder early;
  platform::LogCapture capture;
  // The first summon has paid but not completed. This one must fail at once, log one error and
  // take no tickets: 100 - 10 leaves 90.
  manager->SummonItem(ItemType::Weapon, 10, early.Callback(), false);
  ASSERT_TRUE(early.outcome);
  EXPECT_FALSE(early.outcome->result);
  EXPECT_EQ(capture.Texts(LogLevel::Error).size(), 1u);
  EXPECT_EQ(wealth().Get(GoodsType::TicketWeapon), 90);

  Step(0.25f);
  Step(0.25f);
  ASSERT_TRUE(first.outcome && first.outcome->result);
  EXPECT_EQ(Sum(first.outcome->items), 10);
  // Read after the first completion and used as the start of the delay in the checks below.
  const float firstDone = manager->LastSummonTime();

  // Half a second of game time is well inside the minimum delay, so the next summon has to wait
  // and show the spinner.
  Step(0.5f);
  Recorder second;
  manager->SummonItem(ItemType::Weapon, 10, second.Callback(), false);
  EXPECT_TRUE(UI::ServerWaitWindow::IsShow());
  while (second.calls == 0 && GameSceneManager::GameTime() < firstDone + 5.0f) Step(0.25f);
  ASSERT_TRUE(second.outcome && second.outcome->result);
  EXPECT_GE(GameSceneManager::GameTime(), firstDone + SummonManager::MINIMUM_SUMMON_DELAY);
  // Time moves in steps of 0.25, so the completion cannot land exactly on the delay. The half
  // second of slack leaves room for that and for the save's answer.
  EXPECT_LT(GameSceneManager::GameTime(), firstDone + SummonManager::MINIMUM_SUMMON_DELAY + 0.5f);
  EXPECT_FALSE(UI::ServerWaitWindow::IsShow());

  // Puts the next request past the minimum delay, so it completes in two short steps without the
  // spinner, like the first.
  Step(3.0f);
  Recorder later;
  manager->SummonItem(ItemType::Weapon, 10, later.Callback(), false);
  EXPECT_FALSE(UI::ServerWaitWindow::IsShow());
  Step(0.25f);
  Step(0.25f);
  EXPECT_TRUE(later.outcome && later.outcome->result) << "completes with the save's answer";
  // One save for each accepted summon; the refused early one adds none.
  EXPECT_EQ(saves.size(), 3u);
}

// New charm items refresh the player's hero character (its buffs count in the new stats), and the
// windows hear every changed item number once, in the order granted.
TEST_F(SummonTest, NewCharmItemsRefreshTheHeroCharacterAndTheChangedItemsAreAnnounced) {
  // The numbers are collected first because using up items may change the table that is being
  // walked.
  std::vector<int> weapons;
  for (const auto& entry : hero().inventory.itemTable.OfType(ItemType::Weapon)) weapons.push_back(entry.no);
  // Uses up the full count of each weapon, so whatever the summon grants is new to the inventory.
  for (const int no : weapons) hero().inventory.UseItem(no, hero().inventory.GetItemCount(no));
  test_support::BuffedMyCharacter character(*engine, hero());

  GameEventIntArray changeChannel;
  changeChannel.key = "item change";
  changeChannel.OnEnable();
  platform::SceneNode* node = engine->CreateNode("listener");
  // The node stays inactive until the listener has its channel and response, so it is enabled
  // fully set up.
  node->SetActive(false);
  auto* listener = node->AddComponent<GameEventIntArrayListener>();
  listener->gameEvent = &changeChannel;
  std::vector<std::vector<int>> changed;
  listener->response.push_back([&changed](std::vector<int> nos) { changed.push_back(std::move(nos)); });
  node->SetActive(true);
  // The manager is a singleton and now points at a local channel, so the pointer must be cleared
  // before this test returns.
  UIManager::Instance()->onChangeItem = &changeChannel;

  wealth().Set(GoodsType::TicketWeapon, 100);
  Recorder recorder;
  manager->SummonItem(ItemType::Weapon, 100, recorder.Callback(), false);
  // No frame has run yet, so the character's refresh belongs to the synchronous phase, while the
  // item announcement waits for the save routine.
  EXPECT_EQ(character.BuffInMaxHp(), test_support::BuffedMyCharacter::kMaxHpBuff);
  EXPECT_TRUE(changed.empty()) << "announced when the save routine ends";
  RunUntilDone(recorder);
  // Cleared ahead of the assertions below, because a failing ASSERT returns at once and would
  // leave the singleton with a dangling pointer.
  UIManager::Instance()->onChangeItem = nullptr;
  ASSERT_TRUE(recorder.outcome && recorder.outcome->result);

  // Rebuilds the expected list from the results, keeping the first appearance of each number and
  // so the order granted.
  std::vector<int> expected;
  for (const RewardItemData& item : recorder.outcome->items)
    if (std::find(expected.begin(), expected.end(), item.no) == expected.end()) expected.push_back(item.no);
  // With a single number neither the order nor the removal of duplicates would be tested.
  ASSERT_GT(expected.size(), 1u);
  // The outer list has one element: all changes arrive in one announcement, not one per item.
  EXPECT_EQ(changed, std::vector<std::vector<int>>{expected});
}

// An armour reward takes 100 experience and gives 10 tickets. At 99 nothing changes; at 130 the
// reward is paid and 30 remain.
TEST_F(SummonTest, TheSummonLevelRewardNeedsItsExperience) {
  EXPECT_TRUE(manager->HasAnyReward(hero())) << "the sample player holds 340 weapon experience";
  std::vector<bool> outcomes;
  const auto record = [&](bool ok) { outcomes.push_back(ok); };

  wealth().Set(GoodsType::SummonExpArmor, 99);
  const int64_t tickets = wealth().Get(GoodsType::TicketCloth);
  manager->GetReward(ItemType::Armor, record);
  EXPECT_EQ(wealth().GetSummonShopExp(ItemType::Armor), 99);
  EXPECT_EQ(wealth().Get(GoodsType::TicketCloth), tickets);

  wealth().Set(GoodsType::SummonExpArmor, 130);
  manager->GetReward(ItemType::Armor, record);
  EXPECT_EQ(wealth().GetSummonShopExp(ItemType::Armor), 30);
  EXPECT_EQ(wealth().Get(GoodsType::TicketCloth), tickets + 10) << "ten armour tickets";
  // The reward has to leave changed data for the network manager to save.
  EXPECT_TRUE(net().HasChangeData());

  platform::LogCapture capture;
  manager->GetReward(ItemType::Boot, record);
  EXPECT_EQ(capture.Texts(LogLevel::Error), Errors{"not find summonItemInfo(Boot)"});
  // No frame runs in this test, so all three answers arrive inside GetReward: too little
  // experience, success, and a type without a summon row.
  EXPECT_EQ(outcomes, (std::vector<bool>{false, true, false}));
}

// Binary mode keeps the file's line ends as they are. A file that cannot be opened gives an empty
// text rather than an error.
std::string SampleCsv(const std::string& name) {
  std::ifstream in(test_paths::SourceDir() + "/content/tables/" + name + ".csv", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The sample items under summon tables of the test's own, with faults the sample data lacks:
// Weapon 10 is priced in a weapon (no goods), SubWeapon rolls a goods result, Armor an item without
// a row, Accessory 10 costs less than nothing.
class SummonDataFaultTest : public table_test::TableLoadTest {
 protected:
  void SetUp() override {
    // Real item rows are needed so that the faults lie in the summon tables alone. Each asset name
    // is the table name followed by "InAsset".
    for (const char* table : {"ItemTable", "WeaponItemTable", "SubWeaponItemTable", "ArmorItemTable",
                              "AccessoryItemTable", "BootItemTable", "StoneItemTable", "UseableItemTable"})
      content.AddTable(table, std::string(table) + "InAsset", SampleCsv(table));
    content.AddTable("SummonPriceTable", "SummonPriceTableInAsset",
                     "id,summon_type,summon_count,price_type,price_value\n"
                     "1,Weapon,1,10007,1\n2,Weapon,10,30501,500\n3,SubWeapon,1,10008,1\n4,SubWeapon,10,10002,500\n"
                     "5,Armor,1,10009,1\n6,Armor,10,10002,500\n7,Accessory,10,10002,-500\n");
    // The summon_id column links these rows to the summon item table below: Weapon uses 100,
    // SubWeapon 200, Armor 300 and Accessory 400. Each id has a single row, so the result of a
    // roll is known in advance.
    content.AddTable("SummonRateTable", "SummonRateTableInAsset",
                     "id,summon_id,summon_item,summon_prob,minValue,maxValue\n"
                     "1,100,30501,10,1,0\n2,200,10001,10,1,0\n3,300,99999,10,1,0\n4,400,50001,10,1,0\n");
    content.AddTable("SummonItemTable", "SummonItemTableAsset",
                     "id,summon_type,fix_value,fix_reward,fix_reward_value,summon_id\n"
                     "1,Weapon,100,10007,10,100\n2,SubWeapon,100,10008,10,200\n3,Armor,100,10009,10,300\n"
                     "4,Accessory,100,10007,10,400\n");
    LoadToEnd();
    hero = GameSceneManager::Instance()->GetCurrentHeroData();
    ASSERT_NE(hero, nullptr);
    // Far above the 500 gem price, so a refusal comes from the data and not from a lack of funds.
    hero->wealth.Set(GoodsType::Gem, 5000);
  }
  HeroData* hero = nullptr;
};

TEST_F(SummonDataFaultTest, FaultyDataFailsBeforeAnythingIsPaid) {
  SummonManager* manager = SummonManager::Instance();
  struct Case {
    ItemType type;
    GoodsType reported;
    std::string error;
  };
  // The reported goods show how far each summon got. Weapon fails while its price is looked up and
  // reports None; the others have a valid gem price and fail later, at the roll or at the payment.
  const std::vector<Case> cases = {
      {ItemType::Weapon, GoodsType::None, "소환 가격이 정의되어 있지 않습니다. type : Weapon count : 10"},
      {ItemType::SubWeapon, GoodsType::Gem, kRollError},
      {ItemType::Armor, GoodsType::Gem, kRollError},
      {ItemType::Accessory, GoodsType::Gem, "the purse refused the summon price. type : Accessory count : 10 price : -500"},
  };
  for (const Case& c : cases) {
    platform::LogCapture capture;
    Recorder recorder;
    manager->SummonItem(c.type, 10, recorder.Callback(), false);
    ASSERT_TRUE(recorder.outcome) << static_cast<int>(c.type);
    EXPECT_FALSE(recorder.outcome->result);
    EXPECT_EQ(recorder.outcome->goods, c.reported);
    EXPECT_TRUE(recorder.outcome->items.empty());
    ASSERT_FALSE(capture.Texts(LogLevel::Error).empty());
    // Compares the last error, which allows for other errors logged before it in the same summon.
    EXPECT_EQ(capture.Texts(LogLevel::Error).back(), c.error);
    EXPECT_EQ(hero->wealth.Get(GoodsType::Gem), 5000);
    EXPECT_EQ(hero->wealth.GetSummonShopExp(c.type), 0);
  }
  // 50001 is the one item the Accessory row can roll. Its absence shows that results are granted
  // only after the price has been taken.
  EXPECT_FALSE(hero->inventory.HasItem(50001)) << "nothing granted for a refused price";
}

class EmptySummonTablesTest : public table_test::TableLoadTest {};

TEST_F(EmptySummonTablesTest, NoRewardWithoutSummonItemRows) {
  // A header without rows gives a table that loads but holds no summon types.
  content.AddTable("SummonItemTable", "SummonItemTableAsset", "id,summon_type,fix_value,fix_reward,fix_reward_value,summon_id\n");
  LoadToEnd();
  HeroData* hero = GameSceneManager::Instance()->GetCurrentHeroData();
  ASSERT_NE(hero, nullptr);
  // Plenty of experience, so the missing rows are what makes the answer false.
  hero->wealth.Set(GoodsType::SummonExpWeapon, 1000);
  EXPECT_FALSE(SummonManager::Instance()->HasAnyReward(*hero));
}

}  // namespace
