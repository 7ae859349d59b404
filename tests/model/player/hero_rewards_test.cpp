// Rewards, experience and supply grants of the hero, over the sample tables.
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/character_exp_table.h"
#include "data/table_manager.h"
#include "model/items/inventory_data.h"
#include "model/items/reward_item_data.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "platform/log.h"
#include "user_data_fixture.h"

namespace {

using Item::RewardItemData;
using platform::LogLevel;
using Texts = std::vector<std::string>;

// Builds a reward field by field. The type goes through its setter, while the other three are
// plain members.
RewardItemData Reward(RewardItemType type, int32_t subType, int32_t no, int64_t count) {
  RewardItemData reward;
  reward.set_type(type);
  reward.subType = subType;
  reward.no = no;
  reward.count = count;
  return reward;
}
RewardItemData ItemReward(int32_t no, int64_t count) { return Reward(RewardItemType::Item, 0, no, count); }
// For goods the kind travels in subType and no stays 0, the reverse of an item reward, where no
// names the row.
RewardItemData GoodsReward(GoodsType goods, int64_t count) {
  return Reward(RewardItemType::Goods, static_cast<int32_t>(goods), 0, count);
}

// Starts each test with an empty hero and no save marks, so the counts and marks a test sees come
// from its own grants.
class HeroRewardsTest : public user_data_test::UserDataTest {
 protected:
  // The base class must set up first, because hero() is used right after it. The marks are cleared
  // last so that nothing left over from the setup shows up in a test.
  void SetUp() override {
    UserDataTest::SetUp();
    hero().Reset();
    hero().inventory.Reset();
    hero().wealth.Reset();
    hero().petInfo.Reset();
    hero().titleInfo.Reset();
    hero().missionInfo.Reset();
    ClearMarks();
  }
  // Collecting the save data with true also empties the list of marks, which is the only effect
  // wanted here. The document is thrown away and the capture keeps the log output apart from the
  // test's own.
  static void ClearMarks() {
    platform::LogCapture quiet;
    nlohmann::ordered_json document;
    NetworkManager::Instance()->TryGetSaveDatas(document, true);
  }
  // Copies the marks into a vector so that a test can compare them with an exact list.
  static std::vector<SaveType> Marks() {
    const auto& list = NetworkManager::Instance()->SaveTypeList();
    return {list.begin(), list.end()};
  }
};

TEST_F(HeroRewardsTest, EachKindOfRewardGrantsMarksAndLogs) {
  struct Case {
    std::string name;
    RewardItemData reward;
    bool granted;
    bool isNew;
    std::vector<SaveType> marks;
    // The record asked for: empty code for none.
    std::string code, prev, change, now;
    // The quantity held after the grant, not the amount added: the held item adds 2 to 1 and
    // reports 3.
    int64_t resultCount;
  };
  // The rows share one hero and run in order, so they must not be rearranged: "held item" needs
  // the sword from the row before, and "owned pet" needs pet 1 already granted. In the row beyond
  // the int range, 4294967297 is 2^32 + 1, which cut to 32 bits would be 1. The stored count must
  // stop at INT_MAX instead, while the log keeps the amount asked for.
  const std::vector<Case> cases = {
      {"new item", ItemReward(30501, 1), true, true, {SaveType::invtWpn}, "x-item_name_30501", "0", "1", "1", 1},
      {"held item", ItemReward(30501, 2), true, true, {SaveType::invtWpn}, "x-item_name_30501", "1", "2", "3", 3},
      {"gold", GoodsReward(GoodsType::Gold, 500), true, false, {SaveType::userSheet}, "x-*", "0", "500", "500", 500},
      {"goods without a counter", GoodsReward(GoodsType::Free, 5), false, false, {}, "x-*", "0", "5", "0", 0},
      {"negative goods", GoodsReward(GoodsType::Gold, -100), false, false, {}, "", "", "", "", 0},
      {"count 0", ItemReward(30501, 0), false, false, {}, "", "", "", "", 0},
      {"count beyond the int range", ItemReward(40001, 4294967297LL), true, true, {SaveType::invtSwpn},
       "x-item_name_40001", "0", "4294967297", std::to_string(INT_MAX), INT_MAX},
      {"no such item", ItemReward(99999999, 1), false, false, {}, "", "", "", "", 0},
      {"new pet", Reward(RewardItemType::Pet, 0, 1, 1), true, false, {SaveType::pet}, "x-PET_1", "0", "1", "1", 1},
      {"owned pet", Reward(RewardItemType::Pet, 0, 1, 1), false, false, {}, "", "", "", "", 0},
      {"pet item row", ItemReward(90002, 1), true, false, {SaveType::pet}, "x-PET_2", "0", "1", "1", 1},
      {"title", Reward(RewardItemType::Title, 0, 1, 1), true, false, {SaveType::userSheet}, "x-TITLE_1", "0", "1", "1", 1},
      {"passive skill", Reward(RewardItemType::PassiveSkill, 0, 1, 1), false, false, {}, "", "", "", "", 0},
  };
  for (const Case& c : cases) {
    ClearMarks();
    std::vector<LogGoodsData> logs;
    HeroData::RewardResult result;
    // Starts as the opposite of what is expected, so the check also fails if AddReward leaves the
    // flag untouched.
    bool isNew = !c.isNew;
    platform::LogCapture capture;
    EXPECT_EQ(hero().AddReward(c.reward, isNew, true, true, &result, &logs, "x-"), c.granted) << c.name;
    EXPECT_EQ(isNew, c.isNew) << c.name;
    EXPECT_EQ(Marks(), c.marks) << c.name;
    if (c.code.empty()) {
      EXPECT_TRUE(logs.empty()) << c.name;
    } else {
      ASSERT_EQ(logs.size(), 1u) << c.name;
      // The star marks rows where the rest of the code is not compared; the "x-" prefix is still
      // checked below.
      if (c.code != "x-*") {
        EXPECT_EQ(logs[0].code, c.code) << c.name;
      }
      EXPECT_EQ(logs[0].code.substr(0, 2), "x-") << c.name;
      EXPECT_EQ(Texts({logs[0].prevQty, logs[0].incDecQty, logs[0].nowQty}), Texts({c.prev, c.change, c.now})) << c.name;
    }
    // The result follows the grant and not the log: goods without a counter write a record, yet
    // add nothing to the result.
    if (c.granted) {
      ASSERT_EQ(result.size(), 1u) << c.name;
      EXPECT_EQ(result[0].second, c.resultCount) << c.name;
    } else {
      EXPECT_TRUE(result.empty()) << c.name;
    }
  }
  EXPECT_EQ(hero().wealth.Get(GoodsType::Gold), 500) << "the negative grant took nothing";
  EXPECT_TRUE(hero().petInfo.HasPet(2));
  EXPECT_TRUE(hero().titleInfo.HaveTitle(1));
}

TEST_F(HeroRewardsTest, AListGrantsWhatItCanAndReportsEachFailure) {
  const std::vector<RewardItemData> rewards = {ItemReward(30501, 1), Reward(RewardItemType::PassiveSkill, 0, 1, 1),
                                               GoodsReward(GoodsType::Gem, 30)};
  bool isNew = false;
  platform::LogCapture capture;
  // The passive skill in the middle fails, which makes the whole call return false, but the gem
  // after it is still granted and the sword's new flag is kept.
  EXPECT_FALSE(hero().AddRewards(rewards, isNew, false, false, nullptr, nullptr));
  EXPECT_TRUE(isNew);
  EXPECT_EQ(hero().inventory.GetItemCount(30501), 1);
  EXPECT_EQ(hero().wealth.Get(GoodsType::Gem), 30);
  // One failure gives two messages in this order: the first names the unsupported type, the second
  // reports the reward that was not granted.
  EXPECT_EQ(capture.Texts(LogLevel::Error),
            (Texts{"not defined item type : PassiveSkill", "보상이 정상 지급 되지 않았습니다. type : PassiveSkill subType: 0"}));
  EXPECT_TRUE(Marks().empty()) << "no save check";

  std::vector<Item::AttendanceRewardItemData> days(2);
  // Assigns only the base part of the attendance reward, so day_count and premium are set
  // separately.
  static_cast<RewardItemData&>(days[0]) = GoodsReward(GoodsType::Gold, 10);
  days[0].day_count = 3;
  static_cast<RewardItemData&>(days[1]) = GoodsReward(GoodsType::Gold, 20);
  days[1].day_count = 3;
  days[1].premium = true;
  std::vector<LogGoodsData> logs;
  EXPECT_TRUE(hero().AddRewards(std::span<const Item::AttendanceRewardItemData>(days), isNew, true, false, &logs));
  ASSERT_EQ(logs.size(), 2u);
  // The log code starts with the day number, and a premium reward adds "P-" after it: "3-" for the
  // first and "3-P-" for the second.
  EXPECT_EQ(logs[0].code.substr(0, 2), "3-");
  EXPECT_EQ(logs[1].code.substr(0, 4), "3-P-");
  // An empty list counts as success, since nothing in it failed.
  EXPECT_TRUE(hero().AddRewards(std::span<const RewardItemData>(), isNew, true, false, nullptr, nullptr));
}

TEST_F(HeroRewardsTest, ExperienceCarriesTheHeroOverSeveralLevels) {
  // Rows: level 2 needs 100, 3 needs 282, 4 needs 519.
  ASSERT_EQ(hero().level, 1);
  // 908 points pay for three levels (100 + 282 + 519 = 901) and leave 7. The return value is the
  // number of levels gained, not the new level.
  EXPECT_EQ(hero().AddExp(100 + 282 + 519 + 7), 3);
  EXPECT_EQ(hero().level, 4);
  EXPECT_EQ(hero().exp, 7u);
  EXPECT_EQ(hero().missionInfo.GetProgressMissionValue(ZELRA::Data::MissionType::Repeat, 2), 3)
      << "three hero_level_up counts";

  float rate = 0.0f;
  uint64_t remain = 0;
  // At level 4 the next row needs 800, so 7 points leave 793 to go and fill 7/800 of the bar.
  EXPECT_EQ(hero().GetUIExp(rate, remain), 7u);
  EXPECT_EQ(remain, 800u - 7u);
  EXPECT_FLOAT_EQ(rate, 7.0f / 800.0f);
}

TEST_F(HeroRewardsTest, LevelUpExperienceNearTheTopAndAtIt) {
  const int32_t top = TableManager::Instance()->GetMaxLevel();
  // The test reads the rows up to 7 and starts from top - 2, so a shorter table would make it
  // meaningless.
  ASSERT_GT(top, 7);
  // A row holds the experience needed to reach its level from the one below it, so going from 4 to
  // 5 reads row 5.
  const auto rowExp = [](int32_t level) { return TableManager::Instance()->Get<CharacterExpInfo>(level)->exp; };
  hero().level = top - 2;
  hero().exp = rowExp(top - 1) / 2;
  // Five levels are asked for but only two remain: the rest of row top - 1, then the whole of row
  // top.
  EXPECT_EQ(hero().GetLevelUpExp(5, true), rowExp(top - 1) - hero().exp + rowExp(top))
      << "exactly to the top, no share beyond it";

  hero().level = 4;
  hero().exp = 400;  // half of level 5's 800
  // The flag carries the current progress over to the level after the target. At 400 of 800 the
  // hero is half way, so two levels cost the remaining 400, all of row 6 and half of row 7. The
  // share is computed in float so that it rounds to the exact value compared here.
  const float share = (400.0f / 800.0f) * static_cast<float>(rowExp(7));
  EXPECT_EQ(hero().GetLevelUpExp(2, true), 400u + rowExp(6) + static_cast<uint64_t>(share));
  EXPECT_EQ(hero().GetLevelUpExp(2, false), 400u + rowExp(6));

  hero().level = top;
  hero().exp = 0;
  EXPECT_TRUE(hero().IsMaxLevel());
  EXPECT_EQ(hero().GetLevelUpExp(1, true), 0u);
  EXPECT_EQ(hero().AddExp(1000), 0);
  EXPECT_EQ(hero().exp, 0u) << "nothing piles up at the top";
}

// Keeps the collections that a supply call reports into as members, so they add up over the calls
// of one test.
class SupplyTest : public HeroRewardsTest {
 protected:
  std::optional<LogGoodsData> Supply(int32_t itemId, int32_t count) {
    return user->SupplyItemWithItemId(itemId, count, newItems, pets, titles, wealth, "etc");
  }
  // Flattens a record for comparison. "none" stands for no record at all, which differs from a
  // record with an empty code.
  static Texts Record(const std::optional<LogGoodsData>& r) {
    return r ? Texts{r->code, r->prevQty, r->incDecQty, r->nowQty, r->etc} : Texts{"none"};
  }
  std::set<int32_t> newItems, pets, titles;
  std::map<GoodsType, AddWealthInfo> wealth;
};

TEST_F(SupplyTest, EachItemTypeHasItsGrant) {
  EXPECT_EQ(Record(Supply(30501, 2)), (Texts{"Item_sword_normal1", "0", "2", "2", "etc"}));
  EXPECT_EQ(newItems, std::set<int32_t>{30501});
  {
    platform::LogCapture capture;
    EXPECT_EQ(Record(Supply(30501, -1)), (Texts{"Item_sword_normal1", "2", "-1", "2", "etc"}))
        << "a count below 1 takes nothing away, and the record says so";
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
  }
  EXPECT_EQ(Record(Supply(10001, 300)), (Texts{"골드", "0", "300", "300", "etc"}));
  Supply(10001, 200);
  ASSERT_EQ(wealth.count(GoodsType::Gold), 1u);
  // The two gold supplies, 300 and 200, merge into one entry whose addCount is their sum.
  EXPECT_EQ(wealth.at(GoodsType::Gold).addCount, 500);
  EXPECT_EQ(wealth.at(GoodsType::Gold).currCount, 500);

  EXPECT_EQ(Record(Supply(90001, 1)), (Texts{"PET_1", "0", "1", "1", "etc"}));
  // The record still says 1 was supplied, but the quantity was already 1 and stays there.
  EXPECT_EQ(Record(Supply(90001, 1)), (Texts{"PET_1", "1", "1", "1", "etc"})) << "an owned pet";
  EXPECT_EQ(pets, std::set<int32_t>{1});
  EXPECT_EQ(Record(Supply(95002, 1)), (Texts{"TITLE_2", "0", "1", "1", "etc"}));
  EXPECT_EQ(titles, std::set<int32_t>{2});
  EXPECT_TRUE(NetworkManager::Instance()->HasChangeData(SaveType::pet));

  platform::LogCapture capture;
  // A known row of an unsupported type still returns a record, with an empty code. Only an unknown
  // item number returns none, as checked at the end.
  EXPECT_EQ(Record(Supply(96001, 1))[0], "") << "a costume is not supplied";
  EXPECT_EQ(capture.Texts(LogLevel::Error), Texts{"not defined supply item type : Costume"});
  EXPECT_EQ(Record(Supply(99999999, 1)), Texts{"none"});
}

// The sample content sells no ad-free row: a table of the test's own holds one.
class AdFreeSupplyTest : public table_test::TableLoadTest {};

TEST_F(AdFreeSupplyTest, TheAdFreeRowSetsTheFlagOnce) {
  content.AddTable("ItemTable", "ItemTableInAsset",
                   "id,itemType,sub_type,itemCode,name,img,icon,drop,post_Id\n"
                   "7,Goods,Goods,ad_free,goods_ad_free,ad,icon_ad,0,0\n");
  {
    platform::LogCapture quiet;  // the code names no goods type, which the load reports
    LoadToEnd();
  }
  UserData& user = *GameSceneManager::Instance()->userData;
  user.info.AdFree = false;
  std::set<int32_t> items, pets, titles;
  std::map<GoodsType, AddWealthInfo> wealth;
  // The loop value is the quantity expected before each supply. The first call raises the flag
  // from 0 to 1, and the second finds it at 1 and leaves it there.
  for (const char* before : {"0", "1"}) {
    const auto record = user.SupplyItemWithItemId(7, 1, items, pets, titles, wealth, "shop");
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ((Texts{record->code, record->prevQty, record->incDecQty, record->nowQty, record->etc}),
              (Texts{"AdFree", before, "1", "1", "shop"}));
  }
  EXPECT_TRUE(user.info.AdFree);
  // The row is of type Goods, yet it sets a flag and adds to no goods counter.
  EXPECT_TRUE(wealth.empty());
}

TEST_F(SupplyTest, ADropGroupRollIsSuppliedRowByRow) {
  // Group 7001 always drops 1000 gold, pet 2, title 1 and one sword.
  const auto records = user->SupplyItem(7001, 3, newItems, pets, titles, wealth, "first clear");
  ASSERT_TRUE(records.has_value());
  ASSERT_EQ(records->size(), 4u);
  // The count multiplies the row's amount: 3 times 1000 gold. The records keep the order of the
  // group's rows.
  EXPECT_EQ((*records)[0].incDecQty, "3000");
  EXPECT_EQ((*records)[1].code, "PET_2");
  EXPECT_EQ((*records)[2].code, "TITLE_1");
  EXPECT_EQ(hero().inventory.GetItemCount(30501), 3);
  EXPECT_EQ(hero().wealth.Get(GoodsType::Gold), 3000);

  // 1000 times INT_MAX does not fit an int, so the product must be capped and not wrap round.
  const auto huge = user->SupplyItem(7001, INT_MAX, newItems, pets, titles, wealth, "");
  ASSERT_TRUE(huge.has_value());
  EXPECT_EQ((*huge)[0].incDecQty, std::to_string(INT_MAX)) << "the product stops at the int maximum";
  // An unknown group returns no list at all, not an empty one.
  EXPECT_EQ(user->SupplyItem(424242, 1, newItems, pets, titles, wealth, ""), std::nullopt);
}

TEST_F(HeroRewardsTest, AMailPetContentIsAPetReward) {
  // Built from the mail's type text and a number. For "pet" the number is the pet's id and not an
  // amount, so the count is 1.
  const RewardItemData pet("pet", 2);
  EXPECT_EQ(pet.type(), RewardItemType::Pet);
  EXPECT_EQ(pet.no, 2);
  EXPECT_EQ(pet.count, 1);
  EXPECT_EQ(pet.name, "pet_name_2");
  bool isNew = false;
  EXPECT_TRUE(hero().AddReward(pet, isNew, true, false));
  EXPECT_FALSE(hero().AddReward(pet, isNew, true, false)) << "owned";
}

}  // namespace
