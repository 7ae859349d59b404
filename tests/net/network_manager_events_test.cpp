#include <gtest/gtest.h>

#include "data/event_group_data.h"
#include "data/loaded_tables.h"
#include "net/network_manager.h"
#include "platform/log.h"

namespace {

using namespace ZELRA::Data;
using platform::LogLevel;

std::vector<int> Ids(const std::map<int, Game::Network::EventInfo>& events) {
  std::vector<int> ids;
  for (const auto& [id, info] : events) ids.push_back(id);
  return ids;
}

// Pass 10, coin drops 20 and 21 (server) and 22 (client), mob spawn 30 (client).
class NetworkManagerEventsTest : public table_test::LoadedTablesTest {
 protected:
  void SetUp() override {
    Load({{"EventGroupDataTable", "EventGroupDataTableAsset",
           "id,event_group,event_type,event_info,event_goods_type,server_control,title_id,txt_id,txt_info_id,img,"
           "list_close,sort,add_btn_order,add_btn_img\n"
           "10,1,3,501,0,1,t,x,i,img,2,1,5,b\n20,1,4,0,100002,1,t,x,i,img,0,2,0,\n21,1,4,0,100001,1,t,x,i,img,0,3,0,\n"
           "22,1,4,0,100002,0,t,x,i,img,0,4,0,\n30,1,2,9001,100001,0,t,x,i,img,0,5,1,b\n"}});
  }
};

TEST_F(NetworkManagerEventsTest, ServerClockAndEventList) {
  EXPECT_EQ(NetworkManager::ServerTime(), 0);
  EXPECT_TRUE(NetworkManager::GetAvailableEvent(ZELRA_EventType::Pass).empty());  // no manager
  NetworkManager* network = NetworkManager::Instance();
  network->UpdateServerTime(1000);
  Frames(150);  // 2.5 s
  EXPECT_EQ(NetworkManager::ServerTime(), 1002);
  // Client-controlled events need no announcement, but no event list is known yet.
  EXPECT_TRUE(NetworkManager::GetAvailableEvent(ZELRA_EventType::MobSpawn).empty());
  EXPECT_FALSE(NetworkManager::AvailableEvent(30));

  int raised = 0;
  NetworkManager::onEventInfo.push_back([&] { ++raised; });
  platform::LogCapture capture;
  network->UpdateSeverEventInfo({{"10", {1000, 2000, 2500, 1500}}, {"20", {1000, 1100, 1200}}, {"77", {0, 1, 2}},
                                 {"x1", {0, 1, 2}}, {"21", {5000, 6000}}, {"22", {0, 1, 2}}});
  EXPECT_EQ(raised, 1);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "<color=red> Event not exist - event id: 77</color>"));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "event id: 21 has 2 times, not 3 or 4"));
  EXPECT_EQ(capture.Count(LogLevel::Error), 2u);  // the key that is not a number is skipped silently
  EXPECT_TRUE(NetworkManager::AvailableEvent(20));
  EXPECT_FALSE(NetworkManager::AvailableEvent(21));
  // A client row ignores announced times and always runs.
  EXPECT_TRUE(NetworkManager::AvailableEvent(22));
  EXPECT_EQ(Ids(NetworkManager::GetAvailableEvent(ZELRA_EventType::MobSpawn)), (std::vector<int>{30}));
  const auto pass = NetworkManager::GetAvailableEvent(ZELRA_EventType::Pass);
  ASSERT_EQ(pass.size(), 1u);
  EXPECT_EQ(pass.at(10).endTimeOfSale, 1500);
  // Three times: the sale ends with the event.
  network->UpdateServerTime(1050);
  EXPECT_EQ(NetworkManager::GetAvailableEvent(ZELRA_EventType::CoinDrop).at(20).endTimeOfSale, 1100);
  network->UpdateServerTime(1100);
  EXPECT_FALSE(NetworkManager::AvailableEvent(20));

  // Empty data changes nothing and raises nothing.
  network->UpdateSeverEventInfo({});
  EXPECT_EQ(raised, 1);
  EXPECT_TRUE(NetworkManager::AvailableEvent(10));
  NetworkManager::onEventInfo.clear();
}

}  // namespace
