/*
 * Checks how a hero's shop purchases are counted, lapsed and saved. Counts live in three separate
 * records, for the normal, break-stone and stone shops, keyed by row id and holding a count with
 * the time of purchase. OnPurchase and GetPurchaseCount choose the record from the shop type,
 * while the template calls choose it from the row type. The limit type of the shop row and the
 * server clock decide whether a stored count still applies, so the tables must be loaded and, for
 * lapsing rows, the clock set before a purchase.
 */
#include "model/player/hero_purchase_data.h"

#include <gtest/gtest.h>

#include <string>

#include "data/break_shop_data.h"
#include "data/table_test_support.h"
#include "net/network_manager.h"
#include "platform/log.h"

namespace {

using Game::Network::Server::HeroPurchaseDataResponse;
using Game::Network::Server::IntArray;
using Game::Network::Server::RecordMap;
using platform::LogLevel;

// The shop tables share these columns. The text has no line end, so a user can append further
// columns before the first row, as the break-stone table does with break_group and rank.
const char* kShopColumns =
    "id,name,shop_type,group_name,section_name,sort,package_type,package_type_value,open,grade,price_type,"
    "price_value,img,img_scale,img_other,limit_type,limit_count,rate,post,several,drop_id,tooltip_name";

class HeroPurchaseCountTest : public table_test::TableLoadTest {
 protected:
  // Row id 7 exists in all three tables, so a count kept by id alone would mix the shops. Ids 97,
  // 98 and 99 are in none of them.
  HeroPurchaseCountTest() {
    content.AddTable("ShopDataTable", "ShopDataTableAsset",
                     std::string(kShopColumns) + "\n7,a,1,g,s,1,1,0,1,1,2,10,i,1,,4,9,0,0,0,0,\n"
                                                 "8,b,200,g,s,1,1,0,1,1,2,10,i,1,,4,9,0,0,0,0,\n");
    content.AddTable("BreakShopDataTable", "BreakShopDataTableAsset",
                     std::string(kShopColumns) + ",break_group,rank\n7,c,300,g,s,1,1,0,1,1,14,10,i,1,,0,0,0,0,0,0,,1,1\n");
    content.AddTable("StoneShopTable", "StoneShopTableAsset",
                     std::string(kShopColumns) + "\n7,d,400,g,s,1,1,0,1,1,43,10,i,1,,5,0,0,0,0,0,\n");
    LoadToEnd();
  }
  HeroPurchaseData purchases;
};

TEST_F(HeroPurchaseCountTest, ShopsWithOneRowIdAreCountedApart) {
  purchases.OnPurchase(ShopType::Normal, 7, 2);
  // The second purchase adds to the first: 2 + 3 = 5.
  purchases.OnPurchase(ShopType::Normal, 7, 3);
  purchases.OnPurchase(ShopType::BreakShop, 7, 1);
  EXPECT_EQ(purchases.GetPurchaseCount(ShopType::Normal, 7), 5);
  EXPECT_EQ(purchases.GetPurchaseCount(ShopType::Gem, 7), 5) << "every normal page shares the record";
  EXPECT_EQ(purchases.GetPurchaseCount(ShopType::BreakShop, 7), 1);
  // The stone shop has a row 7 too, but nothing was bought there yet, so the purchases in the
  // other shops must not show.
  EXPECT_EQ(purchases.GetPurchaseCount(ShopType::StoneShop, 7), 0);
  purchases.OnPurchase(ShopType::StoneShop, 7, 4);
  EXPECT_EQ(purchases.GetPurchaseCount(ShopType::StoneShop, 7), 4);

  purchases.Reset();
  EXPECT_EQ(purchases.GetPurchaseCount(ShopType::Normal, 7), 0);
  EXPECT_EQ(purchases.GetPurchaseCount(ShopType::BreakShop, 7), 0);
  EXPECT_EQ(purchases.GetPurchaseCount(ShopType::StoneShop, 7), 0);
}

TEST_F(HeroPurchaseCountTest, MissingRowsCountNothingAndEventShopsAreRefused) {
  platform::LogCapture capture;
  // Normal and content shops report a missing row with different messages; the content one also
  // names the row type. Neither purchase leaves a count.
  purchases.OnPurchase(ShopType::Normal, 99, 1);
  purchases.OnPurchase(ShopType::StoneShop, 98, 1);
  EXPECT_EQ(capture.Texts(LogLevel::Error), (std::vector<std::string>{
                                                "OnPurchase Not Exist shopId : 99",
                                                "OnContentShopPurchase Not Exist shopId : 98  type : StoneShopInfo",
                                            }));
  EXPECT_EQ(purchases.GetPurchaseCount(ShopType::Normal, 99), 0);

  capture.Clear();
  // Buying row 7 first means that the record already has an entry when the missing row 97 is
  // looked up. The single expected error also shows that this purchase logs nothing.
  purchases.OnPurchase(ShopType::BreakShop, 7, 1);
  EXPECT_EQ(purchases.GetPurchaseCount(ShopType::BreakShop, 97), 0);
  EXPECT_EQ(capture.Texts(LogLevel::Error),
            std::vector<std::string>{"상점 데이터 못찾음. 여기 오면 안됨. type : BreakShopData id : 97"});

  capture.Clear();
  purchases.OnPurchase(ShopType::EventShop, 8, 1);
  EXPECT_EQ(capture.Texts(LogLevel::Error), std::vector<std::string>{"OnPurchase() 이벤트 샵은 여기로 오면 안되!!!"});
  EXPECT_EQ(purchases.GetShopPurchaseCount(8), 1) << "counted as a normal row after the log";
  // Reading by the event type returns this fixed number and not the recorded count of 1.
  EXPECT_EQ(purchases.GetPurchaseCount(ShopType::EventShop, 8), 999999999);
}

TEST_F(HeroPurchaseCountTest, TheSavedPartLoadsBackAsTheSameRecord) {
  HeroPurchaseDataResponse saved;
  // Each member maps a row id, as text, to its count and purchase time, so "7" is 3 bought at time
  // 100.
  saved.shop = RecordMap<IntArray>{{"7", {3, 100}}, {"8", {1, 200}}};
  saved.break_shop = RecordMap<IntArray>{{"7", {2, 300}}};
  // A record without purchases is not written as an empty map but with this one placeholder
  // member.
  saved.stone_shop = RecordMap<IntArray>{{"empty", {0, 0}}};
  purchases.CopyFrom(&saved);
  const HeroPurchaseDataResponse back = purchases.ToServerData();
  EXPECT_EQ(back.shop, saved.shop);
  EXPECT_EQ(back.break_shop, saved.break_shop);
  EXPECT_EQ(back.stone_shop, saved.stone_shop);
  EXPECT_EQ(purchases.GetPurchaseCount(ShopType::Normal, 7), 3);
  EXPECT_EQ(purchases.GetPurchaseCount(ShopType::BreakShop, 7), 2);
}

TEST_F(HeroPurchaseCountTest, LoadDropsEntriesThatNameNoRowAndAnEmptyPartSavesAsEmpty) {
  HeroPurchaseDataResponse saved;
  // Of the members for row 7, the first lacks its time and is dropped, then {6, 7} replaces {4,
  // 5}. The key x is not a number and 99 has no row; only the latter is logged.
  saved.shop = RecordMap<IntArray>{{"7", {3}}, {"x", {1, 1}}, {"99", {1, 1}}, {"7", {4, 5}}, {"7", {6, 7}}};
  saved.stone_shop = RecordMap<IntArray>{{"7", {2, 9}}};
  platform::LogCapture capture;
  purchases.CopyFrom(&saved);
  EXPECT_EQ(capture.Texts(LogLevel::Info),
            std::vector<std::string>{"not find shop data! shopType : Normal id : 99 data missing!"});
  const HeroPurchaseDataResponse back = purchases.ToServerData();
  EXPECT_EQ(back.shop, (RecordMap<IntArray>{{"7", {6, 7}}})) << "a later member of one id replaces the earlier";
  // The saved part never set this record, so it loads as empty and is written with the
  // placeholder.
  EXPECT_EQ(back.break_shop, (RecordMap<IntArray>{{"empty", {0, 0}}}));
  EXPECT_EQ(back.stone_shop, (RecordMap<IntArray>{{"7", {2, 9}}}));

  const RecordMap<IntArray> empty{{"empty", {0, 0}}};
  HeroPurchaseData fresh;
  const HeroPurchaseDataResponse none = fresh.ToServerData();
  EXPECT_EQ(none.shop, empty);
  EXPECT_EQ(none.break_shop, empty);
  EXPECT_EQ(none.stone_shop, empty);
  // Loading the placeholder must not create an entry, or the next save would no longer match. A
  // null part is accepted as well and reads as no purchases.
  fresh.CopyFrom(&none);
  EXPECT_EQ(fresh.ToServerData().shop, empty);
  fresh.CopyFrom(nullptr);
  EXPECT_EQ(fresh.GetPurchaseCount(ShopType::Normal, 7), 0);
}

// Periods end at UTC calendar borders, not after a fixed span of time. A daily count from 01:00 is
// gone at midnight, 23 hours later, while the second before still belongs to the same day.
TEST(HeroPurchasePeriodTest, CountsLapseWithTheirLimitPeriod) {
  const int64_t monday = 1710115200;  // 2024-03-11 00:00 UTC
  const int64_t day = 86400;
  EXPECT_FALSE(HeroPurchaseData::IsPeriodPassed(ShopRestrictionType::Daily, monday + 3600, monday + day - 1));
  EXPECT_TRUE(HeroPurchaseData::IsPeriodPassed(ShopRestrictionType::Daily, monday + 3600, monday + day));
  // Weeks begin on Monday: Sunday 01:00, six days later, is still the same week, yet one second
  // from Sunday to Monday starts a new one.
  EXPECT_FALSE(HeroPurchaseData::IsPeriodPassed(ShopRestrictionType::Weekly, monday, monday + 6 * day + 3600));
  EXPECT_TRUE(HeroPurchaseData::IsPeriodPassed(ShopRestrictionType::Weekly, monday - 1, monday));
  EXPECT_TRUE(HeroPurchaseData::IsPeriodPassed(ShopRestrictionType::Monthly, 1706745599, 1706745600));  // 31 Jan -> 1 Feb
  // Even 400 days, which cross every kind of border above, do not end these limits.
  for (ShopRestrictionType never : {ShopRestrictionType::None, ShopRestrictionType::Account,
                                    ShopRestrictionType::Account_diff})
    EXPECT_FALSE(HeroPurchaseData::IsPeriodPassed(never, monday, monday + 400 * day));
}

// Rows 1 to 4 of the normal shop lapse daily, weekly, monthly and never; break-stone row 1 daily.
class HeroPurchaseLapseTest : public table_test::TableLoadTest {
 protected:
  HeroPurchaseLapseTest() {
    content.AddTable("ShopDataTable", "ShopDataTableAsset",
                     std::string(kShopColumns) + "\n1,a,1,g,s,1,1,0,1,1,2,10,i,1,,1,9,0,0,0,0,\n"
                                                 "2,b,1,g,s,1,1,0,1,1,2,10,i,1,,2,9,0,0,0,0,\n"
                                                 "3,c,1,g,s,1,1,0,1,1,2,10,i,1,,3,9,0,0,0,0,\n"
                                                 "4,d,1,g,s,1,1,0,1,1,2,10,i,1,,4,9,0,0,0,0,\n");
    // This row has the same id as the daily row of the normal shop, so the tests can show that
    // each lapses and counts on its own.
    content.AddTable("BreakShopDataTable", "BreakShopDataTableAsset",
                     std::string(kShopColumns) + ",break_group,rank\n1,e,300,g,s,1,1,0,1,1,14,10,i,1,,1,3,0,0,0,0,,1,1\n");
    LoadToEnd();
  }
  // Purchases and reads both take their time from this shared clock, so a test moves it between
  // the two.
  void At(int64_t now) { NetworkManager::Instance()->UpdateServerTime(now); }
  HeroPurchaseData purchases;
};

TEST_F(HeroPurchaseLapseTest, ACountReadsAsBoughtUntilItsPeriodPasses) {
  const int64_t sunday = 1710633600;  // 2024-03-17 00:00 UTC
  const int64_t day = 86400;
  const int64_t jan31 = 1706702400;   // 2024-01-31 12:00 UTC
  // Each case buys three times at one moment, reads the count at a later one and names the count
  // that should be left.
  struct Case {
    const char* what;
    int32_t row;
    int64_t bought;
    int64_t read;
    int32_t expected;
  };
  // The pairs sit on both sides of a border. Row 2, for example, loses its count from Sunday 01:00
  // to Monday 00:00, 23 hours, but keeps it from Monday 00:00 to the next Sunday 01:00, more than
  // six days.
  const std::vector<Case> cases = {
      {"daily, same day", 1, sunday + 3600, sunday + day - 1, 3},
      {"daily, after midnight", 1, sunday + 3600, sunday + day, 0},
      {"weekly, Sunday to Monday", 2, sunday + 3600, sunday + day, 0},
      {"weekly, Monday to Sunday", 2, sunday + day, sunday + 7 * day + 3600, 3},
      {"monthly, 31 January to 1 February", 3, jan31, jan31 + day, 0},
      {"monthly, within January", 3, jan31 - 20 * day, jan31, 3},
      {"account-wide, years later", 4, sunday, sunday + 800 * day, 3},
  };
  for (const Case& c : cases) {
    // The cases reuse rows and do not run in time order, so counts of an earlier case must be
    // cleared before the clock is set again.
    purchases.Reset();
    At(c.bought);
    for (int i = 0; i < 3; ++i) purchases.OnShopPurchase(c.row, 1);
    At(c.read);
    EXPECT_EQ(purchases.GetPurchaseCount(ShopType::Normal, c.row), c.expected) << c.what;
    // The next purchase starts the period over or adds to it.
    purchases.OnShopPurchase(c.row, 1);
    // A lapsed count restarts at 0 + 1 = 1 instead of growing from the stored 3, while a running
    // one becomes 3 + 1 = 4.
    EXPECT_EQ(purchases.GetShopPurchaseCount(c.row), c.expected + 1) << c.what;
  }
}

TEST_F(HeroPurchaseLapseTest, ContentShopRowsLapseByTheirOwnRow) {
  const int64_t noon = 1710676800;  // 2024-03-17 12:00 UTC
  At(noon);
  // The template call and the shop-type call write to the same record, so 2 + 1 gives 3.
  purchases.OnShopPurchase<ZELRA::Data::BreakShopData>(1, 2);
  purchases.OnPurchase(ShopType::BreakShop, 1, 1);
  EXPECT_EQ(purchases.GetContentsShopPurchaseCount<ZELRA::Data::BreakShopData>(1), 3);
  EXPECT_EQ(purchases.GetShopPurchaseCount(1), 0) << "normal row 1 is another row";
  // Twelve hours after noon is exactly midnight UTC, the first second of the next day.
  At(noon + 43200);
  EXPECT_EQ(purchases.GetPurchaseCount(ShopType::BreakShop, 1), 0);
  purchases.OnShopPurchase<ZELRA::Data::BreakShopData>(1, 1);
  // The purchase after the lapse replaces both numbers: the count is 1 and the time is the new
  // one, saved as 32-bit seconds.
  EXPECT_EQ(purchases.ToServerData().break_shop, (RecordMap<IntArray>{{"1", {1, static_cast<int32_t>(noon + 43200)}}}));
}

}  // namespace
