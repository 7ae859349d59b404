// Game-log titles, the pending list with its post and the record builders over a few item rows.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "model/items/inventory_data.h"
#include "model/items/item_info.h"
#include "model/items/item_tables_fixture.h"
#include "model/items/reward_item_data.h"
#include "model/player/hero_data.h"
#include "model/stats/character_stat.h"
#include "net/game_log_form.h"
#include "net/log_define.h"
#include "net/log_extension.h"
#include "net/log_single_ton.h"
#include "net/network_manager.h"
#include "platform/engine_fixture.h"
#include "platform/log.h"
#include "platform/services/application.h"

namespace {

using Item::ItemInfo;
using Item::MissionPassRewardItemData;
using Item::RewardItemData;
using platform::LogCapture;
using platform::LogLevel;

// Order and repeated codes are kept, so a comparison with this list also checks where each record
// stands.
std::vector<std::string> Codes(const std::vector<LogGoodsData>& records) {
  std::vector<std::string> codes;
  for (const LogGoodsData& record : records) codes.push_back(record.code);
  return codes;
}

TEST(LogDefineTest, TitlesAreFoundByTheirComposedName) {
  struct Case {
    std::string found, expected;
  };
  const Case cases[] = {
      {LogDefine::Log_Define("GOODS", "gold"), "골드"},
      {LogDefine::Log_Define("GOODS", "Gold"), "골드"},
      {LogDefine::Log_Define("GOODS", "no_such_goods"), "Unknown"},
      {LogDefine::Log_Define("goods", "gold"), "Unknown"},  // names match exactly
      {LogDefine::Log_Define("HERO", "ACT"), "캐릭터"},
      {LogDefine::Log_Define("EQUIP", "LEVELUP_info"), "{0}"},
      {LogDefine::Log_Goods("wealth_goldcave_free"), "황금 동굴 무료입장권"},
      {LogDefine::Log_Goods(GoodsType::Gem), "젬"},
      // The goods type's string key, not its name.
      {LogDefine::Log_Goods(GoodsType::SwitchBook), "장비 교환서"},
      {LogDefine::Log_Goods(GoodsType::Dice), "Unknown"},
      {LogDefine::Log_Stats(StatType::Luck), "운"},
      {LogDefine::Log_Stats(StatType::PhysicalCriticalRate), "물리치명타확률 증가"},
      {LogDefine::Log_Stats("POINT"), "LvP"},
      {LogDefine::Log_Grade(ItemGrade::Legend2), "SS_2"},
      {LogDefine::Log_Grade(ItemGrade::None), "?"},
  };
  // A title that is not found never comes back empty: Log_Define gives "Unknown", and Log_Grade
  // gives "?" for no grade. Find is stricter, taking the whole constant name and answering null
  // for anything else, such as the bare "LOG_".
  for (const Case& c : cases) EXPECT_EQ(c.found, c.expected);
  EXPECT_STREQ(LogDefine::LOG_GOLDCAVE_TITLE, "황금 동굴");
  EXPECT_STREQ(LogDefine::Find("LOG_DRAGON_TITLE"), "드래곤 던전");
  EXPECT_EQ(LogDefine::Find("LOG_"), nullptr);
}

TEST(GameLogFormTest, EntriesInOrderAndSubcontentOnlyWhenGiven) {
  // The version is a setting of the whole process. It is fixed here so the expected texts can name
  // it, and the default is put back at the end for the tests that follow.
  platform::Application::SetVersion("2.3.4");
  // The second record leaves out its last field, which is printed as null. The quantities are
  // given as numbers but printed as texts, -3 as "-3".
  const std::vector<LogGoodsData> records = {{"골드", 10, -3, 7, "shop"}, {"젬", 0, 1, 1}};
  const nlohmann::ordered_json withSub = GameLogForm::Entries("상점", records, 100, 160, "일반");
  EXPECT_EQ(withSub.dump(),
            R"({"version":"2.3.4","content":"상점","stime":100,"etime":160,"subcontent":"일반","record":[)"
            R"({"code":"골드","prevQty":"10","incDecQty":"-3","nowQty":"7","etc":"shop"},)"
            R"({"code":"젬","prevQty":"0","incDecQty":"1","nowQty":"1","etc":null}]})");
  const nlohmann::ordered_json noSub = GameLogForm::Entries("상점", {}, 5, 5, "");
  // An empty subcontent drops the member altogether, while an empty record list stays as [].
  EXPECT_FALSE(noSub.contains("subcontent"));
  EXPECT_EQ(noSub.dump(), R"({"version":"2.3.4","content":"상점","stime":5,"etime":5,"record":[]})");

  EXPECT_EQ(GameLogForm::EtcEntries("펫 구매", "a|b", "").dump(), R"({"version":"2.3.4","content":"펫 구매","logs":"a|b"})");
  EXPECT_EQ(GameLogForm::EtcEntries("펫 구매", "a|b", "x").dump(),
            R"({"version":"2.3.4","content":"펫 구매","subcontent":"x","logs":"a|b"})");
  platform::Application::SetVersion(platform::Application::kDefaultVersion);
}

// The pending list is shared by the whole process: each test starts and ends with it empty.
class PendingLogTest : public platform_test::EngineTest {
 protected:
  PendingLogTest() { Reset(); }
  ~PendingLogTest() override { Reset(); }
  static void Reset() {
    // TakeRecords is called for its side effect of emptying the list. Clearing the poster matters
    // just as much: the one installed below captures this test object and must not be called after
    // the test is gone.
    LogSingleTon::TakeRecords();
    LogSingleTon::SetPoster(nullptr);
  }

  struct Post {
    std::string content, sub;
    std::vector<LogGoodsData> records;
    int64_t start = 0, end = 0;
    LogSingleTon::Completed completed;
  };
  // Records every post and leaves its completion to the test.
  void InstallPoster() {
    LogSingleTon::SetPoster([this](const std::string& content, LogSingleTon::Records records, int64_t start,
                                   int64_t end, const std::string& sub, LogSingleTon::Completed completed) {
      // The completion is stored and not called, so a test can add records while the post is under
      // way and then choose success or failure itself.
      posts.push_back({content, sub, std::move(records), start, end, std::move(completed)});
    });
  }

  LogSingleTon log;
  std::vector<Post> posts;
};

TEST_F(PendingLogTest, MergingAddsTheChangesAndKeepsTheFirstQuantityBefore) {
  EXPECT_FALSE(log.checkRecodes());
  log.addRecordes({"골드", "10", "-3", "7", "first"}, false);
  log.addRecordes({"젬", 0, 1, 1}, true);        // no record of that code: appended
  log.addRecordes({"골드", 7, 5, 12, "second"}, true);
  log.addRecordes({"골드", 12, 1, 13}, false);  // without merge: appended
  ASSERT_EQ(LogSingleTon::PendingRecords().size(), 3u);
  // The first record was 10, -3, 7 and the merged one 7, 5, 12. The quantity before stays 10, the
  // change is -3 + 5 = 2, the quantity now is the newer 12, and the first note is kept.
  EXPECT_EQ(LogSingleTon::PendingRecords()[0], LogGoodsData("골드", "10", "2", "12", "first"));
  EXPECT_EQ(LogSingleTon::PendingRecords()[2], LogGoodsData("골드", 12, 1, 13));

  // A change that is not a number is kept as its own record rather than lost or mangled.
  LogCapture capture;
  // A record with the code "젬" is pending, so a merge is tried, but "x" cannot be added to its
  // "1". The new record is appended, one error is logged and the older change stays "1".
  log.addRecordes({"젬", "1", "x", "3", ""}, true);
  EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
  EXPECT_EQ(Codes(LogSingleTon::PendingRecords()), (std::vector<std::string>{"골드", "젬", "골드", "젬"}));
  EXPECT_EQ(LogSingleTon::PendingRecords()[1].incDecQty, "1");
  log.ClearRecords();
  EXPECT_FALSE(log.checkRecodes());
}

TEST_F(PendingLogTest, APostCarriesThePendingRecordsAndAFailurePutsThemBackFirst) {
  // The post takes its times from the server clock, so setting it to 5000 fixes both the start and
  // the end checked below.
  NetworkManager::Instance()->UpdateServerTime(5000);
  InstallPoster();
  log.saveLogData("상점", "일반");  // nothing pending: nothing posted
  EXPECT_TRUE(posts.empty());

  log.addRecordes({"a", 0, 1, 1}, false);
  log.addRecordes({"b", 0, 1, 1}, false);
  log.saveLogData("상점", "일반");
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0].content, "상점");
  EXPECT_EQ(posts[0].sub, "일반");
  EXPECT_EQ(posts[0].start, 5000);
  EXPECT_EQ(posts[0].end, 5000);
  EXPECT_EQ(Codes(posts[0].records), (std::vector<std::string>{"a", "b"}));
  // The list is emptied as soon as the post is handed over, not when it is answered. Records added
  // in between therefore cannot mix with those being sent.
  EXPECT_FALSE(log.checkRecodes());

  // Added while the post is under way: stays for the next log whatever the answer.
  log.addRecordes({"c", 0, 1, 1}, false);
  // The failed records a and b go back in front of c, which came later, so the list keeps the
  // order in which things happened.
  posts[0].completed(false);
  EXPECT_EQ(Codes(LogSingleTon::PendingRecords()), (std::vector<std::string>{"a", "b", "c"}));

  log.saveLogData("펫", "");
  ASSERT_EQ(posts.size(), 2u);
  log.addRecordes({"d", 0, 1, 1}, false);
  // After a success the posted records are not put back, and just d, added during the post,
  // remains.
  posts[1].completed(true);
  EXPECT_EQ(Codes(LogSingleTon::PendingRecords()), std::vector<std::string>{"d"});
}

TEST_F(PendingLogTest, WithoutAPosterTheRecordsStay) {
  log.addRecordes({"a", 0, 1, 1}, false);
  LogCapture capture;
  log.saveLogData("상점", "");
  // The missing poster is found before the records are given up: one error is logged and they wait
  // for a later save.
  EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
  EXPECT_EQ(Codes(LogSingleTon::PendingRecords()), std::vector<std::string>{"a"});
}

// Rows: an armour whose name breaks a line, a stat stone of grade Unique, gold and gem.
class LogBuilderTest : public item_test::ItemTablesTest {
 protected:
  void SetUp() override {
    LogSingleTon::TakeRecords();
    AddItems(
        "2001,Armor,Metal,ar,Iron<br>Helm,helm_01,icon_armor_01,0,0\n"
        "2002,Armor,Metal,ar2,Cap,helm_02,icon_armor_02,0,0\n"
        "80005,Stone,P_Stone,ps,Stat<br>Stone,pstone_05,icon_pstone_05,0,0\n"
        "10001,Goods,Goods,Gold,gold,goods_gold,icon_goods_gold,0,0\n"
        "10002,Goods,Goods,Gem,gem,goods_gem,icon_goods_gem,0,0\n");
    AddArmors("2001,Rare,1,true,none,\n2002,Normal,1,true,none,\n");
    content.AddTable("StoneItemTable", "StoneItemTableInAsset", "id,grade,rank,show\n80005,Unique,1,true\n");
    LoadToEnd();
    // The hero's counts stand for the state after the rewards were paid out. The builders read
    // them as the quantity now and work back to the quantity before.
    hero.inventory.AddItem(2001, 7);
    hero.wealth.Set(GoodsType::Gold, 1000);
    hero.wealth.Set(GoodsType::Gem, 30);
  }
  void TearDown() override { LogSingleTon::TakeRecords(); }

  static RewardItemData ItemReward(int32_t no, int64_t count) {
    RewardItemData reward;
    reward.Refresh<ItemInfo>(no, count, false);
    return reward;
  }
  static RewardItemData GoodsReward(GoodsType goods, int64_t count) {
    RewardItemData reward;
    reward.Refresh(goods, count);
    return reward;
  }

  HeroData hero;
  LogSingleTon log;
};

TEST_F(LogBuilderTest, RewardRecordsReadTheHeldCountAndThePurse) {
  RewardItemData pet;
  pet.set_type(RewardItemType::Pet);
  const std::vector<RewardItemData> rewards = {ItemReward(2001, 5), pet, GoodsReward(GoodsType::Gold, 200)};
  // The helm shows 7 held and 5 rewarded, so 7 - 5 = 2 before; gold gives 1000 - 200 = 800. The
  // pet reward yields no record, which is why three rewards make two records.
  const auto records = LogExtension::Log_AddRewards(hero, rewards);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0], LogGoodsData("Iron Helm", "2", "5", "7", ""));
  EXPECT_EQ(records[1], LogGoodsData("골드", "800", "200", "1000", ""));

  // This builder puts the prefix in front and leaves the line break mark in the name, whereas
  // Log_AddRewards turns it into a space. It handles items only: for the gold reward it answers an
  // empty record. The mission pass builder takes both kinds.
  EXPECT_EQ(LogExtension::Log_Reward(hero, rewards[0], "P-").code, "P-Iron<br>Helm");
  EXPECT_EQ(LogExtension::Log_Reward(hero, rewards[1], "P-"), LogGoodsData());

  std::vector<MissionPassRewardItemData> pass(2);
  pass[0].Refresh(rewards[0]);
  pass[1].Refresh(GoodsReward(GoodsType::Gem, 10));
  EXPECT_EQ(Codes(LogExtension::Log_MissionPassRewards(hero, pass, "3-P-")),
            (std::vector<std::string>{"3-P-Iron<br>Helm", "3-P-젬"}));
}

TEST_F(LogBuilderTest, MatchedRewardsOfOneKindAndNumberAreSummed) {
  const std::vector<RewardItemData> rewards = {ItemReward(2001, 2), GoodsReward(GoodsType::Gold, 50),
                                               ItemReward(2002, 1), ItemReward(2001, 3),
                                               GoodsReward(GoodsType::Gem, 4)};
  // The condition drops item 2002. The two helm rewards, 2 and 3, become one record of 5 at the
  // place of the first, with 7 - 5 = 2 before. Gold and gems count back to 1000 - 50 = 950 and 30
  // - 4 = 26.
  const auto records = LogExtension::Log_AddRewards(
      hero, rewards, [](const RewardItemData& reward) { return reward.no != 2002; });
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0], LogGoodsData("Iron Helm", "2", "5", "7", ""));
  // Goods rewards share number 0: gold and gem stay apart.
  EXPECT_EQ(records[1], LogGoodsData("골드", "950", "50", "1000", ""));
  EXPECT_EQ(records[2], LogGoodsData("젬", "26", "4", "30", ""));
}

TEST_F(LogBuilderTest, StatRecordsOnlyForChangedBasicStats) {
  CharacterStat origin, after;
  origin.luc = 10;
  after.luc = 12;
  EXPECT_EQ(LogExtension::Log_AddStats(origin, after), std::vector<LogGoodsData>{LogGoodsData("운", "10", "2", "12", "")});
  // Fractions are cut off and not rounded, so 3.9 is logged as 3. The records come in a fixed
  // order of stats, with strength first although luck was set before it.
  after.str = 3.9;
  after.wis = -1.5;
  EXPECT_EQ(Codes(LogExtension::Log_AddStats(origin, after)), (std::vector<std::string>{"힘", "지능", "운"}));
  EXPECT_EQ(LogExtension::Log_AddStats(origin, after)[0], LogGoodsData("힘", "0", "3", "3", ""));
  EXPECT_TRUE(LogExtension::Log_AddStats(after, after).empty());
}

TEST_F(LogBuilderTest, GoodsAndItemLogsGoToThePendingList) {
  // The last argument decides about merging for goods. The second call merges into the first: -30
  // - 20 = -50, with 100 kept as the quantity before and "buy" as the note.
  LogExtension::AddGoodsLog(log, GoodsType::Gold, 100, -30, 70, "buy", false);
  LogExtension::AddGoodsLog(log, GoodsType::Gold, 70, -20, 50, "", true);
  // Items always merge; a stat stone's code starts with its grade title, its name without breaks.
  LogExtension::AddItemLog(log, 80005, 0, 1, 1, "ignored", false);
  LogExtension::AddItemLog(log, 80005, 1, 2, 3, "", false);
  LogExtension::AddItemLog(log, 2002, 0, 1, 1, "", false, ItemGrade::Rare);  // Normal is below Rare
  // The grade given is the lowest one logged, and it counts itself: the helm is Rare and passes.
  LogExtension::AddItemLog(log, 2001, 0, 1, 1, "", false, ItemGrade::Rare);
  LogCapture capture;
  // An unknown item number logs an error and adds nothing, so the list below has no entry for it.
  LogExtension::AddItemLog(log, 999, 0, 1, 1, "", false);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "알 수 없는 아이템. itemNo :  999"));

  // The two stone logs merged to 0, 3, 3 although false was passed, and the note "ignored" was
  // dropped. The helm's name loses its break without a space here, "IronHelm", unlike "Iron Helm"
  // in the reward records.
  const std::vector<LogGoodsData> expected = {LogGoodsData("골드", "100", "-50", "50", "buy"),
                                              LogGoodsData("S_StatStone", "0", "3", "3", ""),
                                              LogGoodsData("IronHelm", "0", "1", "1", "")};
  EXPECT_EQ(LogSingleTon::PendingRecords(), expected);
}

}  // namespace
