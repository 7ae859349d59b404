// Event-shop purchase counts and event-pass progress of the hero's event data.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/event_shop_data.h"
#include "data/loaded_tables.h"
#include "data/shop_data.h"
#include "model/player/hero_event_data.h"
#include "net/network_manager.h"
#include "net/save_type.h"
#include "platform/log.h"

namespace {

using platform::LogLevel;
using ZELRA::Data::MissionPassType;
using Errors = std::vector<std::string>;

// Both shop tables share this header; the event shop table appends event_group to it, so an event
// row carries one value more than a normal row, and a new column has to be added to the rows of
// both.
const char* kShopColumns =
    "id,name,shop_type,group_name,section_name,sort,package_type,package_type_value,open,grade,price_type,"
    "price_value,img,img_scale,img_other,limit_type,limit_count,rate,post,several,drop_id,tooltip_name";

// Pass events 10 and 11 run Summon passes 501 and 502, 12 a Level pass 503; event 20 sells event
// shop row 1, row 2 names an event group that does not exist.
class HeroEventProgressTest : public table_test::LoadedTablesTest {
 protected:
  void SetUp() override {
    // The event_info column links a pass event to its pass row: event 10 holds 501, event 11 holds
    // 502 and event 12 holds 503. The pass_type column then tells them apart, 21 for 501 and 502
    // against 1 for 503.
    Load({{"EventGroupDataTable", "EventGroupDataTableAsset",
           "id,event_group,event_type,event_info,event_goods_type,server_control,title_id,txt_id,txt_info_id,img,"
           "list_close,sort,add_btn_order,add_btn_img\n"
           "10,1,3,501,0,1,t,x,i,img,2,1,5,b\n11,1,3,502,0,1,t,x,i,img,2,2,5,b\n12,1,3,503,0,1,t,x,i,img,2,3,5,b\n"
           "20,1,4,0,100001,1,t,x,i,img,0,4,0,\n"},
          {"EventPassGroupDataTable", "EventPassGroupDataTableAsset",
           "id,name,pass_type,premium_price_type,premium_value,init_reward_condition_value,img_ticket,img_ticket_deco,"
           "img_ticket_name,img_progress_frame,img_progress_bar,img_progress_enable_deco,img_progress_disable_deco,"
           "img_pass_count_deco,img_pass_count_frame,img_pass_count_enable,img_reward_frame,img_bg,img_btn_reward_all,"
           "reward_all_font_outline_color\n"
           "501,p,21,12,9101,0,a,b,c,d,e,f,g,h,i,j,k,l,m,80|20|20\n"
           "502,q,21,12,9101,0,a,b,c,d,e,f,g,h,i,j,k,l,m,80|20|20\n"
           "503,r,1,12,9101,0,a,b,c,d,e,f,g,h,i,j,k,l,m,80|20|20\n"},
          {"EventShopDataTable", "EventShopDataTableAsset",
           std::string(kShopColumns) + ",event_group\n1,n,200,g,s,1,0,0,1,1,100001,10,img,1,,4,5,0,0,0,0,,20\n"
                                       "2,m,200,g,s,1,0,0,1,1,100001,10,img,1,,4,5,0,0,0,0,,99\n"},
          {"ShopDataTable", "ShopDataTableAsset", std::string(kShopColumns) + "\n1,o,200,g,s,1,1,0,1,1,2,10,i,1,,4,9,0,0,0,0,\n"}});
    // Each event gets the same values, so moving the one server clock starts or ends them
    // together: 1000 and 1500 lie inside the window, 2500 lies past it.
    net().UpdateSeverEventInfo({{"10", {1000, 2000, 2000}}, {"11", {1000, 2000, 2000}}, {"12", {1000, 2000, 2000}},
                                {"20", {1000, 2000, 2000}}});
    net().UpdateServerTime(1000);
  }
  NetworkManager& net() { return *NetworkManager::Instance(); }
  // The lookup result is dereferenced unchecked, so the id has to be 1 or 2, the rows loaded
  // above.
  const ShopData& EventRow(int32_t id) { return *Table<ZELRA::Data::EventShopDataTable>().TryGetValue(id); }

  // A new fixture object is built for each test, so progress starts empty, while the network
  // manager is one shared instance that SetUp has to set again.
  HeroEventData events;
};

TEST_F(HeroEventProgressTest, EventShopPurchasesAddUpInTheirEventWithTheLaterTime) {
  EXPECT_EQ(events.GetPurchaseCount(EventRow(1)), 0);
  events.OnPurchase(EventRow(1), 1);
  // The clock moves between the two purchases so that the stored time shows which one set it: 1500
  // from the second, not 1000 from the first, while the counts add up to 1 + 2 = 3.
  net().UpdateServerTime(1500);
  events.OnPurchase(EventRow(1), 2);
  EXPECT_EQ(events.GetPurchaseCount(EventRow(1)), 3);
  // The record is filed under the event id and then the shop row id; at() throws if either level
  // is missing, so the lookup is itself a check.
  const HeroPurchaseInfo& info = events.dicEventProgressInfo.at(20).buyInfo.at(1);
  EXPECT_EQ(info.count, 3);
  EXPECT_EQ(info.lastPurchaseTime, 1500);
}

TEST_F(HeroEventProgressTest, RowsOutsideTheEventShopTableOrWithoutTheirEventAreRefused) {
  const ShopData& normal = *Table<ShopDataTable>().GetValue(1);  // an event shop type in the normal table
  platform::LogCapture capture;
  // This row has id 1 and shop type 200 just like event row 1, so neither value can be what the
  // refusal rests on.
  events.OnPurchase(normal, 1);
  EXPECT_EQ(events.GetPurchaseCount(normal), 0);
  // Row 2 does come from the event shop table, so it gets past the first check and fails on its
  // event group 99.
  events.OnPurchase(EventRow(2), 1);
  EXPECT_EQ(events.GetPurchaseCount(EventRow(2)), 0);
  // The whole list is compared, so the order counts and a second message from any of the four
  // calls would fail the test.
  EXPECT_EQ(capture.Texts(LogLevel::Error), (Errors{"HeroEventData.OnPurchase shopData가 EventShopData가 아니다",
                                                    "HeroEventData.GetPurchaseCount shopData가 EventShopData가 아니다",
                                                    "HeroEventData.OnPurchase Not exist event group id : 99",
                                                    "HeroEventData.GetPurchaseCount Not exist event group id : 99"}));
  // Neither a refused purchase nor the count query that follows it may leave an empty entry behind
  // for event 20 or 99.
  EXPECT_TRUE(events.dicEventProgressInfo.empty());
}

TEST_F(HeroEventProgressTest, APassEventAdvancesEveryRunningPassOfItsTypeAndMarksOnce) {
  // One call adds 10 to both 501 and 502, because the event is matched on the pass type and not on
  // a single event id.
  EXPECT_TRUE(events.OnEventPassEvent(MissionPassType::Summon, 0, 10));
  EXPECT_TRUE(net().HasChangeData(SaveType::evtProc));
  EXPECT_EQ(events.GetEventPassProgressInfo(10, 501).ProgressCount(), 10);
  EXPECT_EQ(events.GetEventPassProgressInfo(11, 502).ProgressCount(), 10);
  EXPECT_EQ(events.GetEventPassProgressInfo(11, 502).eventPassType, MissionPassType::Summon);
  // The map itself is searched here, so the check does not depend on what the getter does for an
  // event without progress.
  EXPECT_FALSE(events.dicEventProgressInfo.contains(12));

  // A second argument of 7 instead of 0 reaches the same pass, and the amount is added to what is
  // stored: 10 + 5 = 15.
  EXPECT_TRUE(events.OnEventPassEvent(MissionPassType::Summon, 7, 5));
  EXPECT_EQ(events.GetEventPassProgressInfo(10, 501).ProgressCount(), 15);

  // The two types fail for different reasons: Level has the running pass 503 but takes no progress
  // from events, and GoldCave has no pass in the table.
  const std::vector<MissionPassType> unchanged = {MissionPassType::Level, MissionPassType::GoldCave};
  for (const MissionPassType type : unchanged) EXPECT_FALSE(events.OnEventPassEvent(type, 0, 10)) << static_cast<int>(type);
  EXPECT_EQ(events.GetEventPassProgressInfo(12, 503).ProgressCount(), 0) << "Level passes gain no progress here";

  net().UpdateServerTime(2500);  // every pass event is over
  // After the end the event is refused, yet the progress made stays readable at 15.
  EXPECT_FALSE(events.OnEventPassEvent(MissionPassType::Summon, 0, 10));
  EXPECT_EQ(events.GetEventPassProgressInfo(10, 501).ProgressCount(), 15);
}

}  // namespace
