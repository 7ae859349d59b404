/*
 * Checks the progress a hero makes in timed events: goods collected, event shop purchases and pass
 * progress, kept per event id. Server time and the server's schedule decide which event is
 * running. Wealth sends its Relic reads and writes to that event's count instead of keeping an
 * amount of its own. The later tests convert the progress to its saved form and back, where ids
 * become text keys, records become short arrays, and entries without a table row are dropped.
 */
#include "model/player/hero_event_data.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "app/scenes/game_scene_manager.h"
#include "model/player/user_data.h"
#include "model/player/wealth.h"
#include "data/loaded_tables.h"
#include "model/items/item_table.h"
#include "net/network_manager.h"
#include "platform/log.h"

namespace {

using Game::Network::Server::HeroEventDataResponse;
using Game::Network::Server::HeroEventInfoResponse;
using Game::Network::Server::IntArray;
using Game::Network::Server::RecordMap;
using platform::LogLevel;
using Errors = std::vector<std::string>;

// The item row number of Relic. Event goods are counted under the item's number, not under the
// GoodsType.
constexpr int32_t kRelicItem = 10032;

// Coin drops 20 and 21 use Relic, 23 uses Relic2 (which has no goods row here); pass event 10 runs
// pass group 501 (Summon). Event shop row 1 belongs to event 20.
class HeroEventDataTest : public table_test::LoadedTablesTest {
 protected:
  void SetUp() override {
    // The rows are the least the tests need. Leaving out an item row for Relic2 is deliberate, as
    // the test of refused goods depends on it.
    Load({{"ItemTable", "ItemTableInAsset",
           "id,itemType,sub_type,itemCode,name,img,icon,drop,post_Id\n"
           "10032,Goods,Goods,Relic,goods_relic,goods_relic,icon_goods_relic,0,0\n"
           "7,Goods,Goods,Gold,goods_gold,goods_gold,icon_goods_gold,0,0\n"},
          {"EventGroupDataTable", "EventGroupDataTableAsset",
           "id,event_group,event_type,event_info,event_goods_type,server_control,title_id,txt_id,txt_info_id,img,"
           "list_close,sort,add_btn_order,add_btn_img\n"
           "10,1,3,501,0,1,t,x,i,img,2,1,5,b\n20,1,4,0,100001,1,t,x,i,img,0,2,0,\n"
           "21,1,4,0,100001,1,t,x,i,img,0,3,0,\n23,1,4,0,100002,1,t,x,i,img,0,4,0,\n"},
          {"EventPassGroupDataTable", "EventPassGroupDataTableAsset",
           "id,name,pass_type,premium_price_type,premium_value,init_reward_condition_value,img_ticket,img_ticket_deco,"
           "img_ticket_name,img_progress_frame,img_progress_bar,img_progress_enable_deco,img_progress_disable_deco,"
           "img_pass_count_deco,img_pass_count_frame,img_pass_count_enable,img_reward_frame,img_bg,img_btn_reward_all,"
           "reward_all_font_outline_color\n"
           "501,p,21,12,9101,0,a,b,c,d,e,f,g,h,i,j,k,l,m,80|20|20\n"},
          {"EventShopDataTable", "EventShopDataTableAsset",
           "id,name,shop_type,group_name,section_name,sort,package_type,package_type_value,open,grade,price_type,"
           "price_value,img,img_scale,img_other,limit_type,limit_count,rate,post,several,drop_id,tooltip_name,"
           "event_group\n"
           "1,n,200,g,s,1,0,0,1,1,100001,10,img,1,,4,1,0,0,0,0,,20\n"}});
  }

  // Event 20 runs [1000, 1100) and is shown until 1200; 21 runs [1000, 2000); 23 [1000, 2000).
  HeroData& StartEvents(int64_t now) {
    // Each entry gives the start, the end and the time the event is hidden, keyed by the event id
    // as text.
    NetworkManager::Instance()->UpdateSeverEventInfo(
        {{"10", {1000, 2000, 2000}}, {"20", {1000, 1100, 1200}}, {"21", {1000, 2000, 2000}}, {"23", {1000, 2000, 2000}}});
    SetServerTime(now);
    HeroData* hero = GameSceneManager::Instance()->GetCurrentHeroData();
    // ASSERT macros work only in functions returning void; GoogleTest reports an exception as a
    // failure instead, and the null pointer is never used.
    if (hero == nullptr) throw std::runtime_error("no current hero");
    return *hero;
  }
  void SetServerTime(int64_t now) { NetworkManager::Instance()->UpdateServerTime(now); }

  static int32_t Count(const HeroData& hero, int eventId) {
    // -1 stands for no progress or no count at all, so it can be told from a stored 0.
    const auto progress = hero.eventInfo.dicEventProgressInfo.find(eventId);
    if (progress == hero.eventInfo.dicEventProgressInfo.end()) return -1;
    const auto item = progress->second.eventItem.find(kRelicItem);
    return item == progress->second.eventItem.end() ? -1 : item->second;
  }
};

TEST_F(HeroEventDataTest, EnableEventUiRunsFromTheStartUntilTheEventIsHidden) {
  // Has to come before StartEvents, which creates the network manager.
  EXPECT_FALSE(NetworkManager::EnableEventUI(20)) << "no network manager";
  StartEvents(999);
  struct Case {
    int64_t now;
    bool shown;
    bool running;
  };
  // Both ranges include their start and exclude their end. Event 20 runs from 1000 to 1099; at
  // 1100 it has stopped but is still shown, up to 1199, and at 1200 it is gone.
  for (const Case& c : {Case{999, false, false}, Case{1000, true, true}, Case{1100, true, false},
                        Case{1199, true, false}, Case{1200, false, false}}) {
    SetServerTime(c.now);
    EXPECT_EQ(NetworkManager::EnableEventUI(20), c.shown) << c.now;
    EXPECT_EQ(NetworkManager::AvailableEvent(20), c.running) << c.now;
  }
  EXPECT_FALSE(NetworkManager::EnableEventUI(77)) << "not in the event list";
}

TEST_F(HeroEventDataTest, ThePursesRelicIsTheRunningEventsCount) {
  HeroData& hero = StartEvents(1500);
  // A separate purse, not the hero's own, yet its Relic writes land in the current hero's event
  // progress.
  Wealth wealth;
  platform::LogCapture capture;
  EXPECT_EQ(wealth.Get(GoodsType::Relic), 0) << "no count yet";
  wealth.Set(GoodsType::Relic, 5);
  wealth[GoodsType::Relic] = 3;
  EXPECT_EQ(wealth.Get(GoodsType::Relic), 3) << "replaced, not added";
  // At 1500 event 20 is past its hiding time of 1200, so 21 is the only Relic event left.
  EXPECT_EQ(Count(hero, 21), 3) << "the second group is the one running";
  EXPECT_EQ(Count(hero, 20), -1);
  EXPECT_EQ(wealth.Add(GoodsType::Relic, 4), 7);
  EXPECT_EQ(wealth.Consume(GoodsType::Relic, 2), 5);
  EXPECT_TRUE(capture.Lines().empty());

  // Counts beyond the event's 32 bits saturate instead of wrapping.
  wealth.Set(GoodsType::Relic, 5000000000);
  EXPECT_EQ(Count(hero, 21), 2147483647);
  EXPECT_EQ(wealth.Add(GoodsType::Relic, 1), 2147483647);
  wealth.Set(GoodsType::Relic, -5000000000);
  // Written as a subtraction because 2147483648 does not fit an int before the minus sign is
  // applied.
  EXPECT_EQ(Count(hero, 21), -2147483647 - 1);
  // Leaves a known count in event 21, which must stay untouched by the writes to event 20 below.
  wealth.Set(GoodsType::Relic, 3);

  // While both run, the first in table order takes the goods; an event still shown after its end
  // counts as running.
  SetServerTime(1150);
  // At 1150 event 20 has ended but is still shown, and its row comes before 21. The read therefore
  // turns to 20, which has no count yet, and not to the 3 stored under 21.
  EXPECT_EQ(wealth.Get(GoodsType::Relic), 0);
  wealth.Set(GoodsType::Relic, 9);
  EXPECT_EQ(Count(hero, 20), 9);
  EXPECT_EQ(Count(hero, 21), 3);
  EXPECT_TRUE(capture.Lines().empty());

  // Neither runs: nothing to read or keep.
  SetServerTime(3000);
  // 3000 is past both events: the read gives 0, the write is dropped, and each logs one error
  // while the older counts stay.
  EXPECT_EQ(wealth.Get(GoodsType::Relic), 0);
  wealth.Set(GoodsType::Relic, 1);
  EXPECT_EQ(capture.Texts(LogLevel::Error),
            (Errors{"HeroEventData.GetEventItem 해당하는 재화를 사용하는 진행중인 이벤트가 없다. GoodsType : Relic",
                    "HeroEventData.SetEventItem 해당하는 재화를 사용하는 진행중인 이벤트가 없다. GoodsType : Relic"}));
  EXPECT_EQ(Count(hero, 20), 9);
  EXPECT_EQ(Count(hero, 21), 3);
}

TEST_F(HeroEventDataTest, GoodsWithoutAnEventOrAGoodsRowAreRefused) {
  HeroData& hero = StartEvents(1500);
  struct Case {
    GoodsType type;
    Errors get;
    Errors set;
  };
  // Gold has an item row but no event, so the search for an event logs first and its caller logs
  // after it. Relic2 has a running event but no item row, which is noticed before the search and
  // logs once.
  const Case cases[] = {
      {GoodsType::Gold,
       {"HeroEventData.GetAvailableEventId 해당하는 재화를 사용하는 이벤트가 없다. GoodsType : Gold",
        "HeroEventData.GetEventItem 해당하는 재화를 사용하는 진행중인 이벤트가 없다. GoodsType : Gold"},
       {"HeroEventData.GetAvailableEventId 해당하는 재화를 사용하는 이벤트가 없다. GoodsType : Gold",
        "HeroEventData.SetEventItem 해당하는 재화를 사용하는 진행중인 이벤트가 없다. GoodsType : Gold"}},
      {GoodsType::Relic2,
       {"HeroEventData.GetEventItem Not exist GoodsType : Relic2"},
       {"HeroEventData.SetEventItem Not exist GoodsType : Relic2"}},
  };
  for (const Case& c : cases) {
    const std::string name = platform::EnumToString(c.type);
    platform::LogCapture capture;
    EXPECT_EQ(hero.eventInfo.GetEventItem(c.type), 0) << name;
    EXPECT_EQ(capture.Texts(LogLevel::Error), c.get) << name;
    // Drops the messages of the read, so that those of the write are compared alone.
    capture.Clear();
    hero.eventInfo.SetEventItem(c.type, 4);
    EXPECT_EQ(capture.Texts(LogLevel::Error), c.set) << name;
  }
  // A refused write must not leave an empty progress record behind.
  EXPECT_TRUE(hero.eventInfo.dicEventProgressInfo.empty());
  // Event 23 is found for Relic2, so only the missing item row caused the refusal above.
  EXPECT_EQ(hero.eventInfo.GetAvailableEventId(GoodsType::Relic2), 23);
}

TEST_F(HeroEventDataTest, OneEventsProgressInItsSavedForm) {
  HeroEventProgressInfo progress(21);
  progress.eventItem.insert_or_assign(7, 3);
  // The first 12 is the map key; the record is built from id 12, count 2 and purchase time 1000.
  // The saved array omits the id, because the key already carries it.
  progress.buyInfo.try_emplace(12, 12, 2, 1000);
  progress.passInfo.try_emplace(2, 2, 4, 1, 0);
  const HeroEventInfoResponse saved(progress);
  EXPECT_EQ(saved.item, (RecordMap<int32_t>{{"7", 3}}));
  EXPECT_EQ(saved.buy, (RecordMap<IntArray>{{"12", {2, 1000}}}));
  // The array starts with the progress count and the last base reward taken, the order in which a
  // load reads them back.
  EXPECT_EQ(saved.pass, (RecordMap<IntArray>{{"2", {4, 1, 0}}}));
  nlohmann::ordered_json text;
  to_json(text, saved);
  EXPECT_EQ(text.dump(), R"({"item":{"7":3},"buy":{"12":[2,1000]},"pass":{"2":[4,1,0]}})");

  // The model's order, and empty maps for what the event has none of.
  HeroEventProgressInfo ordered(20);
  for (int id : {9, 3, 5}) ordered.eventItem.insert_or_assign(id, id * 10);
  const HeroEventInfoResponse savedOrder(ordered);
  // The entries keep the order in which they were added, 9, 3, 5, and are not sorted by id.
  EXPECT_EQ(savedOrder.item, (RecordMap<int32_t>{{"9", 90}, {"3", 30}, {"5", 50}}));
  EXPECT_EQ(savedOrder.buy, RecordMap<IntArray>{});
  EXPECT_EQ(savedOrder.pass, RecordMap<IntArray>{});
}

TEST_F(HeroEventDataTest, ALoadKeepsWhatNamesKnownRowsAndSavesItBack) {
  HeroEventInfoResponse known;
  // 10032 and 7 have item rows and stay. 99999 is a number without a row and is logged; "abc" is
  // no number and is skipped silently.
  known.item = RecordMap<int32_t>{{"10032", 4}, {"99999", 1}, {"abc", 2}, {"7", 6}};
  known.buy = RecordMap<IntArray>{{"1", {2, 1000}}, {"77", {1, 1}}};
  known.pass = RecordMap<IntArray>{{"501", {4, 1, 0}}, {"999", {1, 1, 1}}};
  HeroEventInfoResponse itemsOnly;
  itemsOnly.item = RecordMap<int32_t>{{"10032", 8}};
  HeroEventDataResponse saved;
  // This key is no event id, so the whole entry is skipped.
  saved.emplace_back("abc", known);
  saved.emplace_back("55", known);  // no such event group
  saved.emplace_back("21", known);
  saved.emplace_back("20", itemsOnly);

  HeroEventData events;
  events.SetEventItem(23, *ItemTable::GetGoodsTypeItemInfo(GoodsType::Relic), 1);  // replaced by the load
  platform::LogCapture capture;
  events.CopyFrom(&saved);
  // Three entries hold item 99999, but only one error appears: events "abc" and "55" are passed
  // over before their items are looked at.
  EXPECT_EQ(capture.Texts(LogLevel::Error), Errors{"Not exist itemId : 99999"});
  // Only 21 and 20 remain, so the load also removed the progress of event 23 made above.
  ASSERT_EQ(events.dicEventProgressInfo.size(), 2u);
  const HeroEventProgressInfo& progress = events.dicEventProgressInfo.at(21);
  EXPECT_EQ(progress.eventId, 21);
  const HeroEventPassProgressInfo& pass = progress.passInfo.at(501);
  // The pass type is not in the saved array; it comes from the row of pass group 501.
  EXPECT_EQ(pass.eventPassType, ZELRA::Data::MissionPassType::Summon);
  EXPECT_EQ(pass.ProgressCount(), 4);
  EXPECT_EQ(pass.BaseRewardedId(), 1);
  EXPECT_EQ(progress.buyInfo.at(1).lastPurchaseTime, 1000);

  const HeroEventDataResponse written = events.ToServerData();
  ASSERT_EQ(written.size(), 2u);
  // Events are written in the order they were loaded, 21 before 20, not by id.
  EXPECT_EQ(written[0].first, "21");
  // What the load dropped is not written back, so the next save no longer contains it.
  EXPECT_EQ(written[0].second.item, (RecordMap<int32_t>{{"10032", 4}, {"7", 6}}));
  EXPECT_EQ(written[0].second.buy, (RecordMap<IntArray>{{"1", {2, 1000}}}));
  EXPECT_EQ(written[0].second.pass, (RecordMap<IntArray>{{"501", {4, 1, 0}}}));
  EXPECT_EQ(written[1].first, "20");
  EXPECT_EQ(written[1].second.item, (RecordMap<int32_t>{{"10032", 8}}));
  EXPECT_EQ(written[1].second.buy, RecordMap<IntArray>{});

  // A document without the part, or with an empty one, leaves no progress.
  events.CopyFrom(nullptr);
  EXPECT_TRUE(events.dicEventProgressInfo.empty());
  // Fills the progress again, so that the empty document below has something to clear.
  events.CopyFrom(&saved);
  const HeroEventDataResponse empty;
  events.CopyFrom(&empty);
  EXPECT_TRUE(events.ToServerData().empty());
}

TEST_F(HeroEventDataTest, ShortSavedArraysAreSkippedAndMissingMembersLoadEmpty) {
  HeroEventInfoResponse shortArrays;
  // A purchase needs two numbers and a pass three; each array here is one short.
  shortArrays.buy = RecordMap<IntArray>{{"1", {2}}};
  shortArrays.pass = RecordMap<IntArray>{{"501", {4, 1}}};
  HeroEventInfoResponse passOnly;
  passOnly.pass = RecordMap<IntArray>{{"501", {4, 1, 0}}};
  HeroEventDataResponse saved;
  saved.emplace_back("20", shortArrays);
  saved.emplace_back("21", passOnly);
  HeroEventData events;
  events.CopyFrom(&saved);
  // The event still gets its progress record, and only the short entries inside it are left out.
  const HeroEventProgressInfo& shortened = events.dicEventProgressInfo.at(20);
  EXPECT_TRUE(shortened.buyInfo.empty()) << "a [count] without its time is not a purchase record";
  EXPECT_TRUE(shortened.passInfo.empty());
  const HeroEventProgressInfo& pass = events.dicEventProgressInfo.at(21);
  // Members missing from the saved entry become empty maps, and the pass beside them loads
  // normally.
  EXPECT_TRUE(pass.eventItem.empty());
  EXPECT_TRUE(pass.buyInfo.empty());
  EXPECT_EQ(pass.passInfo.at(501).ProgressCount(), 4);
}

}  // namespace
