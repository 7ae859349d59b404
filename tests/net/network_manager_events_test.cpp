/*
 * Checks which events NetworkManager reports as running, shown or still holding rewards, given a
 * small event table and the time windows announced through UpdateSeverEventInfo. Each answer joins
 * a table row, the last announced list and the server clock, which the tests set by hand to land
 * on exact seconds. Until a first list is announced no event is available, not even one under
 * client control. The second fixture adds attendance and pass tables and writes the hero's
 * progress directly, because groups that close when done depend on it. Announcing a list also
 * counts a new attendance day, so the saved progress has to be in place before that call.
 */
#include <gtest/gtest.h>

#include "app/scenes/game_scene_manager.h"
#include "data/event_group_data.h"
#include "data/loaded_tables.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "net/network_manager.h"
#include "platform/log.h"

namespace {

using namespace ZELRA::Data;
using platform::LogLevel;

// The map is ordered by id, so expected lists are written in ascending order whatever the order of
// announcement.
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
  // The query is static and must give an empty map, not create or need an instance.
  EXPECT_TRUE(NetworkManager::GetAvailableEvent(ZELRA_EventType::Pass).empty());  // no manager
  NetworkManager* network = NetworkManager::Instance();
  network->UpdateServerTime(1000);
  Frames(150);  // 2.5 s
  EXPECT_EQ(NetworkManager::ServerTime(), 1002);
  // Client-controlled events need no announcement, but no event list is known yet.
  EXPECT_TRUE(NetworkManager::GetAvailableEvent(ZELRA_EventType::MobSpawn).empty());
  EXPECT_FALSE(NetworkManager::AvailableEvent(30));

  int raised = 0;
  // The callback list is static and this entry refers to a local counter, so the list has to be
  // cleared before the test ends.
  NetworkManager::onEventInfo.push_back([&] { ++raised; });
  platform::LogCapture capture;
  // The times are start, end, disable time and, as an optional fourth, the end of sale. Event 21
  // has too few of them, 77 has no table row, and x1 is not an id. None of the three may stop the
  // others from being taken.
  network->UpdateSeverEventInfo({{"10", {1000, 2000, 2500, 1500}}, {"20", {1000, 1100, 1200}}, {"77", {0, 1, 2}},
                                 {"x1", {0, 1, 2}}, {"21", {5000, 6000}}, {"22", {0, 1, 2}}});
  // One call per update, not one per event in it.
  EXPECT_EQ(raised, 1);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "<color=red> Event not exist - event id: 77</color>"));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "event id: 21 has 2 times, not 3 or 4"));
  EXPECT_EQ(capture.Count(LogLevel::Error), 2u);  // the key that is not a number is skipped silently
  EXPECT_TRUE(NetworkManager::AvailableEvent(20));
  // The short list was dropped whole, so this server row has no window and cannot run.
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
  // The end is exclusive: at 1100 the event that ends at 1100 is already over.
  EXPECT_FALSE(NetworkManager::AvailableEvent(20));

  // Empty data changes nothing and raises nothing.
  network->UpdateSeverEventInfo({});
  EXPECT_EQ(raised, 1);
  EXPECT_TRUE(NetworkManager::AvailableEvent(10));
  NetworkManager::onEventInfo.clear();
}

TEST_F(NetworkManagerEventsTest, AnEventRunsUntilItsEndAndIsShownUntilItsDisableTime) {
  NetworkManager* network = NetworkManager::Instance();
  // The entry 99 is there to be removed: a map that came back with it would show that the call
  // only added to what it was given.
  std::map<int, Game::Network::EventInfo> events{{99, {}}};
  EXPECT_EQ(NetworkManager::GetAvailableMobEvent(events), 0);  // no event list yet
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(NetworkManager::GetDicUIEnableEvent().empty());
  // Both windows are the same, but the sale of 21 ends at 150. The cases at 150 and 199 still
  // count 21, so the end of sale does not end the event.
  network->UpdateSeverEventInfo({{"20", {100, 200, 300}}, {"21", {100, 200, 300, 150}}});
  struct Case {
    int64_t now;
    bool running;
    bool shown;
  };
  // One second on each side of every border. An event runs from 100 up to but not including 200,
  // and is shown from 100 up to but not including 300, so from 200 to 299 it is visible without
  // running.
  for (const Case& c : {Case{99, false, false}, Case{100, true, true}, Case{150, true, true}, Case{199, true, true},
                        Case{200, false, true}, Case{250, false, true}, Case{299, false, true}, Case{300, false, false}}) {
    SCOPED_TRACE(c.now);
    // Only the clock moves here. The list is announced once, before the loop, so the windows must
    // be compared with the time at each query.
    network->UpdateServerTime(c.now);
    EXPECT_EQ(NetworkManager::AvailableEvent(20), c.running);
    EXPECT_EQ(NetworkManager::EnableEventUI(20), c.shown);
    // Shown: the client rows always, the server rows inside their window.
    std::vector<int> shown = {22, 30};
    if (c.shown) shown = {20, 21, 22, 30};
    EXPECT_EQ(Ids(NetworkManager::GetDicUIEnableEvent()), shown);
    // The counting form clears the map it is given and counts whatever the control.
    events = {{99, {}}};
    // While the server window is open 20 and 21 join the client row 22, which makes 3. Outside it
    // 22 is left alone, which makes 1.
    EXPECT_EQ(NetworkManager::GetAvailableEvent(ZELRA_EventType::CoinDrop, events), c.running ? 3 : 1);
    EXPECT_EQ(Ids(events), c.running ? (std::vector<int>{20, 21, 22}) : (std::vector<int>{22}));
    EXPECT_EQ(NetworkManager::GetAvailableMobEvent(events), 1);
    EXPECT_EQ(Ids(NetworkManager::GetAvailableEvent(ZELRA_EventType::MobSpawn)), (std::vector<int>{30}));
  }
  // The derived fields come from the event-group row.
  const Game::Network::EventInfo known = NetworkManager::GetDicUIEnableEvent().at(30);
  ASSERT_NE(known.eventData(), nullptr);
  EXPECT_EQ(known.eventType(), ZELRA_EventType::MobSpawn);
  EXPECT_EQ(known.eventControl(), ZELRA_EventControl::Client);
  EXPECT_EQ(known.eventInfo(), 9001);
  // An id without a table row must not break the derived fields: they fall back to null and None,
  // and the end time stays at the largest value, so it never passes.
  const Game::Network::EventInfo unknown(5);
  EXPECT_EQ(unknown.eventData(), nullptr);
  EXPECT_EQ(unknown.eventType(), ZELRA_EventType::None);
  EXPECT_EQ(unknown.endTime, std::numeric_limits<int64_t>::max());
  EXPECT_EQ(NetworkManager::GetEventInfo(21, {100, 200, 300, 150}).endTimeOfSale, 150);
}

// Attendance events 40 (server, closes when done, button order 3), 42 (client, closes when done) and
// 43 (server, stays), all of attendance type 11 (days 1-7); pass event 41 (server, closes when
// done, order 5) of pass group 501 (steps 1-3); coin drop 44 (client, order 0).
class EventRewardsTest : public table_test::LoadedTablesTest {
 protected:
  // Noon leaves room on both sides: moving the clock by the 200 s used below does not change the
  // UTC day, while 86400 s earlier is noon of the day before.
  static constexpr int64_t kNow = 1710158400;  // 2024-03-11 12:00 UTC

  void SetUp() override {
    std::string days = "id,day_count,type_id,name,group,day,free_reward_item,free_value,ad_reward_item,ad_value\n";
    for (int day = 1; day <= 7; ++day) days += std::to_string(day) + "," + std::to_string(day) + ",11,spring,1," + std::to_string(day) + ",1,10,2,1\n";
    Load({{"EventGroupDataTable", "EventGroupDataTableAsset",
           "id,event_group,event_type,event_info,event_goods_type,server_control,title_id,txt_id,txt_info_id,img,"
           "list_close,sort,add_btn_order,add_btn_img\n"
           "40,1,1,11,0,1,t,x,i,img,2,1,3,b\n41,1,3,501,0,1,t,x,i,img,2,2,5,b\n42,1,1,11,0,0,t,x,i,img,2,3,0,\n"
           "43,1,1,11,0,1,t,x,i,img,1,4,0,\n44,1,4,0,100002,0,t,x,i,img,0,5,0,\n"},
          {"AttendanceDataTable", "AttendanceDataTableAsset", days},
          {"EventPassRewardDataTable", "EventPassRewardDataTableAsset",
           "id,pass_group_id,reward_condition,base_reward_item_id_1,base_reward_count_1,base_reward_item_id_2,"
           "base_reward_count_2,premium_reward_item_id_1,premium_reward_count_1,premium_reward_item_id_2,"
           "premium_reward_count_2\n1,501,10,1,1,0,0,2,1,0,0\n2,501,20,1,1,0,0,2,1,0,0\n3,501,30,1,1,0,0,2,1,0,0\n"}});
    // Sets the clock only. No event list is announced, so each test decides what is known before
    // its first query.
    NetworkManager::Instance()->UpdateServerTime(kNow);
  }
  HeroData& hero() { return *GameSceneManager::Instance()->userData->CurrentHero(); }
  // The hero's record of attendance type 11, loaded as saved.
  void Attendance(int64_t lastTime, int64_t days, int64_t reward, int64_t premium) {
    // Goes through the same response type the server's data arrives in. The record is keyed by
    // attendance type and not by event id, so events 40, 42 and 43 share it.
    Game::Network::Server::AttendanceResponse saved;
    saved.evt = Game::Network::Server::RecordMap<Game::Network::Server::LongArray>{{"11", {lastTime, days, reward, premium}}};
    hero().attendanceInfo.CopyFrom(&saved);
  }
  // The last two numbers are the highest steps claimed on the base and the premium track, 0 for
  // none. The entry belongs to event 41 and pass group 501, and a later call replaces it.
  void PassClaimed(int32_t base, int32_t premium) {
    hero().eventInfo.dicEventProgressInfo[41].passInfo[501] = HeroEventPassProgressInfo(501, 0, base, premium);
  }
  // At kNow these windows are open: begun 100 s ago, ending in 100 s, shown for 100 s more.
  static std::map<std::string, std::vector<int64_t>> Announced(std::initializer_list<int> ids) {
    std::map<std::string, std::vector<int64_t>> data;
    for (const int id : ids) data[std::to_string(id)] = {kNow - 100, kNow + 100, kNow + 200};
    return data;
  }
};

TEST_F(EventRewardsTest, AGroupHasRewardsByItsType) {
  // No list is announced in this test: whether rewards are left depends on the table and the
  // hero's progress, not on a time window.
  EXPECT_FALSE(NetworkManager::existEventReward(40)) << "attendance not loaded yet";
  EXPECT_TRUE(NetworkManager::existEventReward(41)) << "nothing claimed";
  // A coin drop has no claim progress to use up, so it counts as having rewards.
  EXPECT_TRUE(NetworkManager::existEventReward(44));
  EXPECT_FALSE(NetworkManager::existEventReward(99));

  struct AttendanceCase {
    int64_t reward, premium;
    bool expected;
  };
  // With 7 days attended, rewards are left while either track is behind: 7 and 5 leave two premium
  // days, 7 and 7 leave nothing.
  for (const AttendanceCase& c : {AttendanceCase{7, 5, true}, AttendanceCase{7, 7, false}, AttendanceCase{0, 0, true}}) {
    Attendance(kNow, 7, c.reward, c.premium);
    EXPECT_EQ(NetworkManager::existEventReward(40), c.expected) << c.reward << " " << c.premium;
  }
  struct PassCase {
    int32_t base, premium;
    bool expected;
  };
  // The pass has 3 steps, and both tracks must reach 3 before nothing is left. The case 0 and 3
  // shows that a finished premium track does not hide open base rewards.
  for (const PassCase& c : {PassCase{3, 0, true}, PassCase{3, 2, true}, PassCase{3, 3, false}, PassCase{0, 3, true}}) {
    PassClaimed(c.base, c.premium);
    EXPECT_EQ(NetworkManager::existEventReward(41), c.expected) << c.base << " " << c.premium;
  }
}

TEST_F(EventRewardsTest, AGroupThatClosesWhenDoneIsLeftOutOnceNothingIsLeft) {
  // The last time is kNow itself, so the announcement below finds today counted and leaves the 7
  // days as they are.
  Attendance(kNow, 7, 7, 7);
  PassClaimed(3, 3);
  NetworkManager* network = NetworkManager::Instance();
  network->UpdateSeverEventInfo(Announced({40, 41, 43}));
  EXPECT_FALSE(NetworkManager::AvailableEvent(40));
  EXPECT_FALSE(NetworkManager::AvailableEvent(41));
  EXPECT_FALSE(NetworkManager::AvailableEvent(42)) << "a client group is left out the same way";
  EXPECT_TRUE(NetworkManager::AvailableEvent(43)) << "listClose 1 stays";
  EXPECT_EQ(NetworkManager::GetEventGroupIdEnabledAddButton(), 0) << "only the coin drop of order 0 has rewards";

  // One unclaimed reward on day 7 brings back both 40 and 42, since they read the same record. The
  // list is announced again so that it is built with the changed progress.
  Attendance(kNow, 7, 6, 7);
  network->UpdateSeverEventInfo(Announced({40, 41, 43}));
  EXPECT_TRUE(NetworkManager::AvailableEvent(40));
  EXPECT_TRUE(NetworkManager::AvailableEvent(42));
  EXPECT_EQ(Ids(NetworkManager::GetAvailableEvent(ZELRA_EventType::Attendance)), (std::vector<int>{40, 42, 43}));
}

TEST_F(EventRewardsTest, TheAddButtonShowsTheGreatestOrderAmongGroupsWithRewards) {
  Attendance(kNow, 7, 0, 0);
  PassClaimed(0, 0);
  NetworkManager* network = NetworkManager::Instance();
  EXPECT_EQ(NetworkManager::GetEventGroupIdEnabledAddButton(), 0) << "no event list";
  network->UpdateSeverEventInfo(Announced({40, 41}));
  EXPECT_EQ(NetworkManager::GetEventGroupIdEnabledAddButton(), 41) << "order 5 before order 3";
  // No new announcement follows: the button looks up the rewards when asked, so finishing the pass
  // hands it to event 40 at once.
  PassClaimed(3, 3);
  EXPECT_EQ(NetworkManager::GetEventGroupIdEnabledAddButton(), 40);
  // Past the shown window of the server events only the client groups are left.
  network->UpdateServerTime(kNow + 200);
  // Event 42 still runs and has rewards, but its order is 0, as is that of the coin drop, and
  // order 0 never takes the button.
  EXPECT_EQ(NetworkManager::GetEventGroupIdEnabledAddButton(), 0);
}

TEST_F(EventRewardsTest, EachRebuildCountsANewDayOfTheRunningAttendanceEvents) {
  // Last counted exactly one day ago with 3 days in all, so the next announcement has to make it
  // 4.
  Attendance(kNow - 86400, 3, 1, 1);
  NetworkManager* network = NetworkManager::Instance();
  network->UpdateSeverEventInfo(Announced({40}));
  // Events 40 and 42 both run on type 11: the first counts the day, the second finds it counted.
  EXPECT_EQ(hero().attendanceInfo.GetAttendanceInfo(11)->days, 4);
  EXPECT_EQ(hero().attendanceInfo.GetAttendanceInfo(11)->last_time, kNow);
  // The counted day must also be marked as changed, or it would not be known as something to save.
  EXPECT_TRUE(network->HasChangeData(SaveType::attendance));
  network->UpdateSeverEventInfo(Announced({40}));
  EXPECT_EQ(hero().attendanceInfo.GetAttendanceInfo(11)->days, 4) << "the same day counts once";

  // A server attendance event outside its window does not run; a client one always does.
  network->UpdateServerTime(kNow + 150);
  // At 150 s event 40 is past its end but still inside its shown time, so this list goes by
  // running and not by shown. Event 43 was never announced and is absent as well.
  EXPECT_EQ(Ids(NetworkManager::GetAvailableAttendanceEvent()), (std::vector<int>{42}));
}

}  // namespace
