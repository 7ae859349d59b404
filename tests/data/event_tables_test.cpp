/*
 * Loads small CSV texts into the event, pass, shop and exchange tables and checks lookups, the
 * indexes built over the rows, and the ticket and coin-drop decisions that rest on them. The
 * fixture loads the same tables before each of its tests. Time and running events come from
 * NetworkManager, and purchases from the current hero's purchaseInfo, so tests that need them
 * first call Instance() on the managers and then set the clock and announce the events. The last
 * test imports a single asset without the fixture.
 */
#include <gtest/gtest.h>

#include "app/scenes/game_scene_manager.h"
#include "model/player/user_data.h"
#include "data/event_exchange_data.h"
#include "data/event_group_data.h"
#include "data/event_pass_group_data.h"
#include "data/event_shop_data.h"
#include "data/mission_pass_group_data.h"
#include "loaded_tables.h"
#include "net/network_manager.h"
#include "platform/log.h"

namespace {

using namespace ZELRA::Data;
using platform::LogLevel;
using table_test::FirstError;
using table_test::Import;
using State = EventPassGroupData::TicketPurchaseState;

const char* kGroupHeader =
    "id,event_group,event_type,event_info,event_goods_type,server_control,title_id,txt_id,txt_info_id,img,list_close,sort,"
    "add_btn_order,add_btn_img\n";
// Pass 10 (pass group 501), coin drops 20 and 21 (server) and 22 (client), mob spawn 30 (client).
const char* kGroups =
    "10,1,3,501,0,1,t,x,i,img,2,1,5,b\n"
    "20,1,4,0,100002,1,t,x,i,img,0,2,0,\n"
    "21,1,4,0,100001,1,t,x,i,img,0,3,0,\n"
    "22,1,4,0,100002,0,t,x,i,img,0,4,0,\n"
    "30,1,2,9001,100001,0,t,x,i,img,0,5,1,b\n";

const char* kShopHeader =
    "id,name,shop_type,group_name,section_name,sort,package_type,package_type_value,open,grade,price_type,price_value,img,"
    "img_scale,img_other,limit_type,limit_count,rate,post,several,drop_id,tooltip_name";

// Writes one row with the 22 cells of kShopHeader. The closing comma leaves tooltip_name empty, so
// a caller can append ",20" to fill the extra event_group column of the event shop. A column added
// to kShopHeader needs a cell here at the same position, or the later values shift.
std::string ShopLine(int id, int shopType, int priceType, int priceValue, int limitType) {
  return std::to_string(id) + ",n," + std::to_string(shopType) + ",g,s,1,0,0,1,1," + std::to_string(priceType) + "," +
         std::to_string(priceValue) + ",img,1,," + std::to_string(limitType) + ",1,0,0,0,0,";
}

const char* kPassHeader =
    "id,name,pass_type,premium_price_type,premium_value,init_reward_condition_value,img_ticket,img_ticket_deco,"
    "img_ticket_name,img_progress_frame,img_progress_bar,img_progress_enable_deco,img_progress_disable_deco,"
    "img_pass_count_deco,img_pass_count_frame,img_pass_count_enable,img_reward_frame,img_bg,img_btn_reward_all,"
    "reward_all_font_outline_color\n";

const char* kRewardHeader =
    "id,pass_group_id,reward_condition,base_reward_item_id_1,base_reward_count_1,base_reward_item_id_2,"
    "base_reward_count_2,premium_reward_item_id_1,premium_reward_count_1,premium_reward_item_id_2,premium_reward_count_2\n";

// Loads one set of tables whose rows refer to each other, and offers helpers that set the server
// time and the event windows.
class EventTablesTest : public table_test::LoadedTablesTest {
 protected:
  void SetUp() override {
    // The ids tie the tables together: event 10 names pass 501 in event_info, and pass 501 names
    // shop row 9101 in premium_value. Mission pass group 2 needs shop row 9001 before its own
    // ticket, 9002. The reward rows are given as 3, 1, 2 to show that the file order does not
    // carry over, and event shop row 5 points at group 99, which has no group row.
    Load({{"EventGroupDataTable", "EventGroupDataTableAsset", std::string(kGroupHeader) + kGroups},
          {"EventPassGroupDataTable", "EventPassGroupDataTableAsset",
           std::string(kPassHeader) + "501,p,21,12,9101,0,a,b,c,d,e,f,g,h,i,j,k,l,m,80|20|20\n" +
               "502,p,20,10,0,0,a,b,c,d,e,f,g,h,i,j,k,l,m,1|2|3\n"},
          {"EventPassRewardDataTable", "EventPassRewardDataTableAsset",
           std::string(kRewardHeader) + "3,501,60,1,9,0,0,2,8,15,7\n1,501,10,0,0,0,0,0,0,0,0\n2,501,30,2,5,1,6,2,7,15,1\n"},
          {"EventShopDataTable", "EventShopDataTableAsset",
           std::string(kShopHeader) + ",event_group\n" + ShopLine(1, 200, 13, 10, 4) + ",20\n" +
               ShopLine(2, 200, 2, 0, 4) + ",20\n" + ShopLine(3, 201, 100001, 5, 4) + ",21\n" +
               ShopLine(4, 201, 100002, 5, 4) + ",22\n" + ShopLine(5, 200, 13, 10, 4) + ",99\n"},
          {"EventExchangeDataTable", "EventExchangeDataTableAsset",
           "id,event_group,cost_item_id,cost_item_value,exchange_item_id,exchange_item_value,exchange_count,lock_level\n"
           "1,20,10033,50,15,1,2,10\n"},
          {"ShopDataTable", "ShopDataTableAsset",
           std::string(kShopHeader) + "\n" + ShopLine(9101, 101, 12, 4, 4) + "\n" + ShopLine(9001, 100, 12, 1, 4) + "\n" +
               ShopLine(9002, 100, 12, 2, 4) + "\n"},
          {"MissionPassGroupDataTable", "MissionPassGroupDataTableAsset",
           "id,name,end_date,open,pass_type,txt_group_info,txt_group_info_bought_ticket,premium_purchase_condition,"
           "premium_price_type,premium_value,init_reward_condition_value,img_group_banner,img_ticket,img_ticket_deco,"
           "img_ticket_name,img_progress_frame,img_progress_bar,img_progress_enable_deco,img_progress_disable_deco,"
           "img_pass_count_deco,img_pass_count_frame,img_pass_count_enable,img_reward_frame,img_bg,img_group_name,"
           "img_btn_reward_all,info_font_outline_color,reward_all_font_outline_color\n"
           "2,g,,1,1,i,ib,9001,12,9002,0,a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,,\n"}});
  }

  // The pass event 10 runs [1000, 2000) with its sale ending at 1500; coin drop 20 [1000, 1100),
  // coin drop 21 [5000, 6000).
  void AnnounceEvents() {
    // Each entry lists start, end and a third time, and the optional fourth is the end of sale;
    // event 20 has none. Events 22 and 30 are not announced, since their server_control is 0.
    NetworkManager::Instance()->UpdateSeverEventInfo(
        {{"10", {1000, 2000, 2500, 1500}}, {"20", {1000, 1100, 1200}}, {"21", {5000, 6000, 6000, 6000}}});
  }
  // Moves the clock against which the event windows are judged. It can be called repeatedly within
  // a test to step through a window.
  void SetServerTime(int64_t seconds) { NetworkManager::Instance()->UpdateServerTime(seconds); }
  // A std::map iterates in key order, so the ids come out ascending and can be compared with a
  // plain list.
  static std::vector<int> Ids(const std::map<int, Game::Network::EventInfo>& events) {
    std::vector<int> ids;
    for (const auto& [id, info] : events) ids.push_back(id);
    return ids;
  }
};

TEST_F(EventTablesTest, GroupsPassStepsAndExchange) {
  platform::LogCapture capture;
  auto& groups = Table<EventGroupDataTable>();
  EXPECT_EQ(groups.GetValue(10)->eventType, ZELRA_EventType::Pass);
  EXPECT_EQ(groups.GetValue(10)->eventInfo, 501);
  EXPECT_EQ(groups.GetValue(22)->serverControl, ZELRA_EventControl::Client);
  // Rows 20 and 22 both carry 100002 as their goods type, while row 21 carries 100001. The list
  // depends on the rows alone: no event has been announced at this point.
  const auto relic2 = groups.GetEventGroupList(GoodsType::Relic2);
  ASSERT_EQ(relic2.size(), 2u);
  EXPECT_EQ(relic2[0]->id, 20);
  EXPECT_EQ(relic2[1]->id, 22);
  // An unknown id gives nullptr and an Info message, so callers have to check the result before
  // using it.
  EXPECT_EQ(groups.GetValue(11), nullptr);
  EXPECT_TRUE(capture.Contains(LogLevel::Info, "Not exist EventGroupData id : 11"));

  const EventPassGroupData* pass = Table<EventPassGroupDataTable>().GetValue(501);
  ASSERT_NE(pass, nullptr);
  EXPECT_EQ(pass->passType, MissionPassType::Summon);
  // The cell holds three parts, 80|20|20; the alpha is filled in as 255.
  EXPECT_EQ(pass->colorRewardAllFontOutline, platform::Color32(80, 20, 20, 255));
  EXPECT_EQ(Table<EventPassGroupDataTable>().GetValue(503), nullptr);
  EXPECT_TRUE(capture.Contains(LogLevel::Info, "Not exist EventPassGroupData id : 503"));

  auto& rewards = Table<EventPassRewardDataTable>();
  const EventPassGroupRewardData* steps = rewards.GetGroupData(501);
  ASSERT_NE(steps, nullptr);
  // The ids come out ascending although the file lists the rows as 3, 1, 2.
  EXPECT_EQ(steps->GetRewardDataIdList(), (std::vector<int32_t>{1, 2, 3}));
  // A step of zeros still carries its two base and two premium rewards.
  const EventPassRewardData& zero = steps->dicRewardData.at(1);
  EXPECT_EQ(zero.listBaseRewardInfo, (std::vector<RewardInfo>{{0, 0}, {0, 0}}));
  EXPECT_EQ(zero.listPremiumRewardInfo, (std::vector<RewardInfo>{{0, 0}, {0, 0}}));
  // Each reward is a pair of item id and count, in column order: the cells 2,5,1,6 become {2, 5}
  // and {1, 6}.
  EXPECT_EQ(rewards.GetValue(2)->listBaseRewardInfo, (std::vector<RewardInfo>{{2, 5}, {1, 6}}));
  EXPECT_EQ(rewards.GetValue(3)->listPremiumRewardInfo, (std::vector<RewardInfo>{{2, 8}, {15, 7}}));
  EXPECT_EQ(rewards.GetValue(4), nullptr);
  EXPECT_TRUE(capture.Contains(LogLevel::Info, "Not exist EventPassRewardData id : 4"));
  // Pass 502 exists in the pass table but has no reward rows, so there is no group for it here.
  EXPECT_EQ(rewards.GetGroupData(502), nullptr);
  EXPECT_TRUE(capture.Contains(LogLevel::Info, "Not exist EventPassGroupRewardData groupId : 502"));

  EXPECT_EQ(Table<EventExchangeDataTable>().GetValue(1)->exchange_count, 2);
  EXPECT_EQ(Table<EventExchangeDataTable>().GetValue(2), nullptr);
  EXPECT_TRUE(capture.Contains(LogLevel::Info, "Not exist EventExchangeData id : 2"));
  // The lookups above that found nothing do not add to this count.
  EXPECT_EQ(TableManager::Instance()->GetTableSet().FailedCheckKeyCount(), 0u);
}

TEST_F(EventTablesTest, ShopIndexesAndTheCoinDropFilter) {
  auto& shop = Table<EventShopDataTable>();
  const EventShopDataTable::RowList* rows = shop.GetListDataInGroup(20);
  ASSERT_NE(rows, nullptr);
  ASSERT_EQ(rows->size(), 2u);  // the free row stands in the list
  EXPECT_EQ((*rows)[1]->priceValue, 0);
  EXPECT_EQ((*rows)[0]->eventGroup, 20);
  EXPECT_EQ((*rows)[0]->shopType, ShopType::EventShop);
  // A row of a group without a group row is still indexed.
  ASSERT_NE(shop.GetListDataInGroup(99), nullptr);
  EXPECT_EQ(shop.GetListDataInGroup(98), nullptr);

  // Only goods that something costs pass: the free row adds nothing.
  EXPECT_TRUE(shop.IsAvaliableDrop(20, GoodsType::Mileage));
  EXPECT_FALSE(shop.IsAvaliableDrop(20, GoodsType::Gem));
  EXPECT_FALSE(shop.IsAvaliableDrop(98, GoodsType::Mileage));

  // The field keeps a coin of the tenth drop slot when a running coin-drop event sells for it.
  NetworkManager::Instance();
  // 1050 lies inside the window of event 20, [1000, 1100), and before the start of event 21 at
  // 5000.
  SetServerTime(1050);
  AnnounceEvents();
  const std::vector<int> coinEvents = Ids(NetworkManager::GetAvailableEvent(ZELRA_EventType::CoinDrop));
  EXPECT_EQ(coinEvents, (std::vector<int>{20, 22}));  // 21 has not started; 22 is client-controlled
  // The shop rows of event 20 have the price types 13 and 2, so the match comes from row 4, which
  // belongs to event 22.
  EXPECT_TRUE(shop.IsAvaliableDrop(coinEvents, GoodsType::Relic2));
  EXPECT_FALSE(shop.IsAvaliableDrop(coinEvents, GoodsType::Relic));  // only event 21 sells for it
  // Event 21 has not started, yet it passes when named directly. The filter looks only at shop
  // rows and not at the time, so the caller has to hand in ids of running events, as
  // GetAvailableEvent returns them.
  EXPECT_TRUE(shop.IsAvaliableDrop(std::vector<int>{21}, GoodsType::Relic));
  EXPECT_FALSE(shop.IsAvaliableDrop(std::vector<int>{}, GoodsType::Relic2));

  // A second index leaves no row twice; a group that lost its rows keeps an empty list.
  shop.Remove(5);
  shop.OnLoad();
  EXPECT_EQ(shop.GetListDataInGroup(20)->size(), 2u);
  ASSERT_NE(shop.GetListDataInGroup(99), nullptr);
  EXPECT_TRUE(shop.GetListDataInGroup(99)->empty());
}

TEST_F(EventTablesTest, EventPassTicketAroundTheEndOfSale) {
  const EventPassGroupData& pass = *Table<EventPassGroupDataTable>().GetValue(501);
  // No hero and no event list: not bought, and no running event sells it.
  EXPECT_EQ(pass.GetTicketPurchaseState(10), State::EndOfSale);
  // Pass 502 has a premium_value of 0, where pass 501 names a shop row.
  EXPECT_EQ(Table<EventPassGroupDataTable>().GetValue(502)->GetTicketPurchaseState(10), State::None);

  // The managers are created only now, because the checks above need the state without a hero or
  // events.
  GameSceneManager::Instance();
  NetworkManager::Instance();
  AnnounceEvents();
  struct Case {
    int64_t now;
    State state;
  };
  // The start is inclusive and the end of sale exclusive: 1000 is on sale, 1499 is the last
  // second, and 1500 is not. EndOfSale also covers the time before the start, as at 999, and the
  // rest of the event after the sale.
  const Case cases[] = {{999, State::EndOfSale}, {1000, State::AbleTo}, {1499, State::AbleTo}, {1500, State::EndOfSale},
                        {1999, State::EndOfSale}, {2000, State::EndOfSale}};
  for (const Case& c : cases) {
    SetServerTime(c.now);
    EXPECT_EQ(pass.GetTicketPurchaseState(10), c.state) << c.now;
  }
  SetServerTime(1200);
  EXPECT_EQ(pass.GetTicketPurchaseState(20), State::EndOfSale);  // not a pass event

  HeroData* hero = GameSceneManager::GetCurrentHeroData();
  ASSERT_NE(hero, nullptr);
  // The purchase is recorded under the shop row that pass 501 names in premium_value. The clock
  // stands at 1200, inside the sale, so without it the state would be AbleTo.
  hero->purchaseInfo.OnPurchase(ShopType::EventPass, 9101, 1);
  EXPECT_EQ(pass.GetTicketPurchaseState(10), State::Purchased);
  // Bought stays bought after the event is over.
  SetServerTime(3000);
  EXPECT_EQ(pass.GetTicketPurchaseState(10), State::Purchased);
}

TEST_F(EventTablesTest, MissionPassTicketAfterItsPrerequisite) {
  const MissionPassGroupData& group = *Table<MissionPassGroupDataTable>().GetValue(2);
  // No hero has been set up yet, and the state is Previous, the same as for a hero who has bought
  // nothing.
  EXPECT_EQ(group.GetTicketPurchaseState(), MissionPassGroupData::TicketPurchaseState::Previous);
  GameSceneManager::Instance();
  NetworkManager::Instance();
  SetServerTime(1000);
  HeroData* hero = GameSceneManager::GetCurrentHeroData();
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(group.GetTicketPurchaseState(), MissionPassGroupData::TicketPurchaseState::Previous);
  // 9001 is the group's premium_purchase_condition; buying it opens the sale of the ticket 9002.
  hero->purchaseInfo.OnPurchase(ShopType::MissionPass, 9001, 1);
  EXPECT_EQ(group.GetTicketPurchaseState(), MissionPassGroupData::TicketPurchaseState::AbleTo);
  // Clears the purchase of 9001, so that the ticket below is bought without its prerequisite on
  // record.
  hero->purchaseInfo.Reset();
  // The ticket itself bought: Purchased, prerequisite or not.
  hero->purchaseInfo.OnPurchase(ShopType::MissionPass, 9002, 1);
  EXPECT_EQ(group.GetTicketPurchaseState(), MissionPassGroupData::TicketPurchaseState::Purchased);
}

TEST(EventPassRewardDataTableAsset, ARepeatedStepWithinAGroupStopsTheImport) {
  EventPassRewardDataTableAsset asset;
  EXPECT_EQ(FirstError(Import(asset, "EventReward.csv",
                              std::string(kRewardHeader) + "1,5,1,0,0,0,0,0,0,0,0\n1,6,1,0,0,0,0,0,0,0,0\n1,5,2,0,0,0,0,0,0,0,0\n")),
            "EventReward.csv:4: error: column id: pass group 5 repeats step 1 (first on line 2)");
  // The import keeps nothing, not even the two good rows read before the repeated one.
  EXPECT_TRUE(asset.list.empty());
}

}  // namespace
