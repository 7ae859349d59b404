// The drop rules of the worlds, on tables of the test's own: the field's slot rolls with the hero's
// drop stats and gold bonus, the gold and event monsters' drops, the Dokkebe cave's always slot.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/world/dokkebe_item_drop_behaviour.h"
#include "battle/world/empty_item_drop_behaviour.h"
#include "battle/world/field_item_drop_behaviour.h"
#include "battle/world/field_map_info.h"
#include "battle/world/monster_data.h"
#include "data/field_monster_info.h"
#include "data/monster_rows.h"
#include "data/table_test_support.h"
#include "model/items/goods_type.h"
#include "model/stats/character_runtime_stat.h"
#include "model/stats/stat_type.h"
#include "net/network_manager.h"
#include "platform/asset_catalog.h"
#include "platform/log.h"

namespace {

using Item::RewardItemData;
using platform::LogLevel;

constexpr int kGoldItem = 100;
// Drop groups: 7 gold, 10 gold, one gold.
constexpr int kSeven = 1, kTen = 2, kOne = 3;
// Monsters, each with the slots its case needs.
constexpr int kStone = 2001;       // slot 8 (stat stone) 5000
constexpr int kAlways = 2002;      // slot 1 (weapon gem) 10000
constexpr int kAlmost = 2003;      // slot 1 9999
constexpr int kGoldSlot = 2004;    // slot 0 always, 7 gold
constexpr int kCoinOnly = 2005;    // slot 9 (event coin) always
constexpr int kGoldMonster = 2006; // the gold monster
constexpr int kGoldDrops = 2007;   // the gold monster's death drop on the map (mob1): 10 gold always
constexpr int kEvent = 2008;       // an event monster with its own 7 gold
constexpr int kHalfSlot = 2009;    // slot 0 at 5000: no good for the Dokkebe cave

// A field rule whose draws are the test's.
class ScriptedFieldRule : public FieldItemDropBehaviour {
 public:
  // Handed out in order by RandomRate, one for each roll the rule makes, so a test decides each
  // slot's luck by position.
  std::vector<int32_t> draws;
  // Counts rolls even after the script has run out, so it also tells how many slots the rule
  // rolled. Setting it back to 0 replays the same draws.
  int drawn = 0;

 protected:
  // A slot drops when the draw is at or below its chance, so the fallback of 10000 fails any slot
  // whose final chance is lower. A test that scripts too few draws therefore gets no lucky drops
  // by accident.
  int32_t RandomRate() override {
    const int32_t draw = drawn < static_cast<int>(draws.size()) ? draws[static_cast<size_t>(drawn)] : 10000;
    ++drawn;
    return draw;
  }
};

// Loads small in-memory tables, then lets each test bind a rule to the map, build a dying monster
// with Monster and read what the rule put into rewards. The map, stats and rewards are shared by
// all steps of one test, so a step sees what the step before it left there unless it resets them.
class DropRuleTest : public table_test::TableLoadTest {
 protected:
  void SetUp() override {
    content.AddTable("ItemTable", "ItemTableInAsset",
                     "id,itemType,sub_type,itemCode,name,img,icon,drop,post_Id\n"
                     "100,Goods,Goods,Gold,goods_gold,g,icon_gold,0,0\n");
    // Each group holds a single gold row at 10000 with one fixed amount. The total thus depends on
    // the slot's roll and the bonuses alone, and it shows which group was used: 7, 10 or 1.
    content.AddTable("DropTable", "DropTableInAsset",
                     "no,drop,dropItem,prob,minValue,maxValue\n"
                     "1,1,100,10000,7,0\n"
                     "2,2,100,10000,10,0\n"
                     "3,3,100,10000,1,0\n");
    // Table columns count from one while the rules' slots count from zero, so column 2 fills slot
    // 1 and column 10 fills slot 9.
    const auto slot = [](int no, int column, int group, int prob, const char* subType = "Monster") {
      const std::string drop = "drop" + std::to_string(column);
      return monster_test::Line(no, {{drop, std::to_string(group)}, {drop + "_prob", std::to_string(prob)},
                                     {"sub_type", subType}});
    };
    content.AddTable("FieldMonsterTable", "FieldMonsterTableInAsset",
                     monster_test::Header() + slot(kStone, 9, kOne, 5000) + slot(kAlways, 2, kOne, 10000) +
                         slot(kAlmost, 2, kOne, 9999) + slot(kGoldSlot, 1, kSeven, 10000) +
                         slot(kCoinOnly, 10, kOne, 10000) + slot(kGoldMonster, 1, kOne, 10000, "GoldAhng") +
                         slot(kGoldDrops, 1, kTen, 10000) + slot(kEvent, 1, kSeven, 10000, "Event") +
                         slot(kHalfSlot, 1, kSeven, 5000));
    // The tables must all be added before this call, as it is what loads them.
    LoadToEnd();
    // The test never sets GoldID. It has to come out of the load as the number of the one GoldAhng
    // row, or the gold monster tests below would prove nothing.
    ASSERT_EQ(FieldMonsterTable::GoldID, kGoldMonster);
    map.no = 1;
    map.type = MapType::Field;
    // The default map leaves out kGoldSlot, kGoldMonster and kEvent on purpose: later tests rely
    // on them not being spawn monsters here. A test that needs other spawns calls SpawnMonsters
    // first.
    map.mob1 = kGoldDrops;
    map.mob2 = kStone;
    map.mob3 = kAlways;
  }

  // Drops of a monster on a map whose spawn monsters are mob1..mob3.
  void SpawnMonsters(int a, int b, int c) {
    // Assigning a fresh value clears whatever the old map held but keeps the object's address,
    // which is what the rules are given in Refresh.
    map = FieldMapInfo();
    map.no = 2;
    map.type = MapType::Field;
    map.mob1 = a;
    map.mob2 = b;
    map.mob3 = c;
  }

  // Each monster is allocated on its own and kept until the test ends, so a returned reference
  // stays valid when a later call makes the vector grow.
  MonsterData& Monster(int no, bool boss = false) {
    auto& data = monsters.emplace_back(std::make_unique<MonsterData>());
    data->Refresh(MapType::Field, no, platform::Vector3::zero(), boss);
    return *data;
  }

  static int64_t Total(const std::vector<RewardItemData>& rewards) {
    int64_t total = 0;
    for (const RewardItemData& reward : rewards) total += reward.count;
    return total;
  }

  FieldMapInfo map;
  CharacterRuntimeStat stats;
  std::vector<RewardItemData> rewards;
  std::vector<std::unique_ptr<MonsterData>> monsters;
};

TEST_F(DropRuleTest, FieldSlotRollsByChanceBonusAndDraw) {
  struct Case {
    const char* what;
    int monster;
    StatType stat;
    double value;
    int32_t draw;
    int64_t dropped;  // the gold that falls, 0 for none
  };
  // The bonus scales the chance: 5000 × (1 + 0.2) = 6000, so 6000 still drops and 6001 does not. A
  // bonus of -1 brings 9999 down to 0, yet a slot at 10000 ignores it. Gold is rounded down: 7 ×
  // 1.5 = 10.5 gives 10.
  const Case cases[] = {
      {"stat stone 5000 with DropRate 0.2 at the draw 6000", kStone, StatType::DropRate, 0.2, 6000, 1},
      {"stat stone 5000 with DropRate 0.2 at the draw 6001", kStone, StatType::DropRate, 0.2, 6001, 0},
      {"an always slot with a bonus of -1", kAlways, StatType::DropRate, -1.0, 10000, 1},
      {"9999 with a bonus of -1 never drops", kAlmost, StatType::DropRate, -1.0, 1, 0},
      {"9999 with no bonus at the draw 9999", kAlmost, StatType::DropRate, 0.0, 9999, 1},
      {"7 gold with GoldBonus 1.5", kGoldSlot, StatType::GoldBonus, 1.5, 10000, 10},
      {"the event-coin slot without a running coin event", kCoinOnly, StatType::DropRate, 0.0, 1, 0},
  };
  SpawnMonsters(kStone, kAlways, kAlmost);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The map is not put back afterwards, so these two monsters have to stay at the end of the
    // table. A kStone case placed after them would fail for not being a spawn monster.
    if (c.monster == kGoldSlot || c.monster == kCoinOnly) SpawnMonsters(c.monster, 0, 0);
    ScriptedFieldRule rule;
    rule.Refresh(&map);
    rule.draws = {c.draw};
    stats.Reset();
    // The gold bonus is a multiplier, so 1.0 leaves amounts as they are. It is set before the
    // case's own stat, because the GoldBonus case must be able to replace it.
    stats.Set(StatType::GoldBonus, 1.0);
    stats.Set(c.stat, c.value);
    const bool dropped = rule.GetDropItem(&Monster(c.monster), &stats, rewards);
    EXPECT_EQ(dropped, c.dropped > 0);
    EXPECT_EQ(Total(rewards), c.dropped);
    for (const RewardItemData& reward : rewards) EXPECT_EQ(reward.type(), RewardItemType::Goods);
  }
}

TEST_F(DropRuleTest, FieldDeathWithoutDropInformationGivesNothing) {
  FieldItemDropBehaviour rule;
  EXPECT_FALSE(rule.GetDropItem(&Monster(kStone), &stats, rewards)) << "no map bound";
  rule.Refresh(&map);
  // A leftover entry, so that the empty list checked below shows clearing and not just a list that
  // was never filled.
  rewards.emplace_back();
  EXPECT_FALSE(rule.GetDropItem(&Monster(kGoldSlot), &stats, rewards)) << "not a spawn monster of the map";
  EXPECT_TRUE(rewards.empty()) << "the list is cleared first";
  // The same monster number is on the map as an ordinary spawn, so the boss flag alone makes this
  // fail.
  EXPECT_FALSE(rule.GetDropItem(&Monster(kStone, true), &stats, rewards)) << "a map without a boss";
}

TEST_F(DropRuleTest, GoldMonsterFallsInTwentyPiles) {
  struct Case {
    double goldBonus;
    std::vector<int64_t> piles;  // the first and the last pile
  };
  // 10 gold × (bonus + 99): 1000 in 20 piles of 50; 1013 in 19 of 50 and one of 63.
  const Case cases[] = {{1.0, {50, 50}}, {2.3, {50, 63}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.goldBonus);
    FieldItemDropBehaviour rule;
    rule.Refresh(&map);
    stats.Set(StatType::GoldBonus, c.goldBonus);
    // The gold monster's own slot leads to the one-gold group. A total of 1000 can therefore come
    // only from the map's mob1, whose group gives 10.
    ASSERT_TRUE(rule.GetDropItemForGoldMonster(&Monster(kGoldMonster), &stats, rewards));
    ASSERT_EQ(rewards.size(), 20u);
    EXPECT_EQ(rewards.front().count, c.piles[0]);
    // Checking the pile before the last shows that the remainder is not spread: 1013 / 20 is 50,
    // and the last pile takes 1013 - 19 × 50 = 63.
    EXPECT_EQ(rewards[18].count, c.piles[0]);
    EXPECT_EQ(rewards.back().count, c.piles[1]);
    for (const RewardItemData& pile : rewards) EXPECT_EQ(pile.subType, static_cast<int32_t>(GoodsType::Gold));
  }
  FieldItemDropBehaviour rule;
  rule.Refresh(&map);
  EXPECT_FALSE(rule.GetDropItemForGoldMonster(&Monster(kStone), &stats, rewards)) << "only the gold monster";
}

TEST_F(DropRuleTest, GoldMonsterHitsGiveGoldWithTheBonusAlone) {
  FieldItemDropBehaviour rule;
  rule.Refresh(&map);
  stats.Set(StatType::GoldBonus, 1.5);
  ASSERT_TRUE(rule.GetHitItem(&Monster(kGoldMonster), &stats, rewards));
  // The 10 gold of mob1 times 1.5. The 99 that is added to the bonus at death plays no part in a
  // hit.
  EXPECT_EQ(Total(rewards), 15);
  // This row supplies the gold but is not itself the gold monster. The failed call must also empty
  // the list, which still holds the 15 from before.
  EXPECT_FALSE(rule.GetHitItem(&Monster(kGoldDrops), &stats, rewards));
  EXPECT_TRUE(rewards.empty());
}

TEST_F(DropRuleTest, EventMonsterDropsFromItsOwnRow) {
  FieldItemDropBehaviour rule;
  rule.Refresh(&map);
  // If the bonus counted, the monster's 7 gold would become 21.
  stats.Set(StatType::GoldBonus, 3.0);
  ASSERT_TRUE(rule.GetDropItemForSilverMonster(&Monster(kEvent), &stats, rewards)) << "not one of the map's monsters";
  EXPECT_EQ(Total(rewards), 7) << "no gold bonus";
  // This row has the same slot and group as the event monster, so only its sub type can be the
  // reason for the refusal.
  EXPECT_FALSE(rule.GetDropItemForSilverMonster(&Monster(kGoldSlot), &stats, rewards)) << "not an event monster";
}

TEST_F(DropRuleTest, DokkebeRollsAnAlwaysSlotZeroOnly) {
  // All three monsters belong to the map, so the refusals below come from their slots and not from
  // a failed spawn lookup.
  SpawnMonsters(kGoldSlot, kHalfSlot, kStone);
  DokkebeItemDropBehaviour rule;
  rule.Refresh(&map);
  stats.Set(StatType::GoldBonus, 2.0);
  // With this bonus applied, the half slot's 5000 would rise to 30000 and always drop. Its refusal
  // below shows that the stat is not used, just as 7 gold instead of 14 shows it for GoldBonus.
  stats.Set(StatType::DropRate, 5.0);
  ASSERT_TRUE(rule.GetDropItem(&Monster(kGoldSlot), &stats, rewards));
  EXPECT_EQ(Total(rewards), 7) << "no bonus and no multiplier";

  // Capturing starts after the successful drop, so the two errors counted belong to the half slot
  // and the missing slot, one each.
  platform::LogCapture capture;
  EXPECT_FALSE(rule.GetDropItem(&Monster(kHalfSlot), &stats, rewards));
  EXPECT_TRUE(rewards.empty());
  EXPECT_FALSE(rule.GetDropItem(&Monster(kStone), &stats, rewards)) << "no slot 0";
  EXPECT_EQ(capture.Count(LogLevel::Error), 2u);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "아이템 드랍 정보가 잘못 되었습니다."));
  // The slot of this monster is good, as the first drop showed. The boss flag is what stops it,
  // with a warning instead of an error.
  EXPECT_FALSE(rule.GetDropItem(&Monster(kGoldSlot, true), &stats, rewards));
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "도깨비 동굴은 보스가 나오지 않습니다."));
  EXPECT_FALSE(rule.GetHitItem(&Monster(kGoldSlot), &stats, rewards));

  const Game::Drop::DropGroup* group = nullptr;
  EXPECT_FALSE(rule.TryGetDropGroup(kHalfSlot, group));
  EXPECT_NE(group, nullptr) << "the group is handed out even when the slot is not an always slot";
}

TEST_F(DropRuleTest, EmptyRuleLeavesTheListAlone) {
  EmptyItemDropBehaviour rule;
  rule.Refresh(&map);
  // The entry must survive both calls. The field rule, in contrast, clears the list even when it
  // gives nothing.
  rewards.emplace_back();
  EXPECT_FALSE(rule.GetDropItem(&Monster(kGoldSlot), &stats, rewards));
  EXPECT_FALSE(rule.GetHitItem(&Monster(kGoldMonster), &stats, rewards));
  EXPECT_EQ(rewards.size(), 1u);
}

// The sample content's coin-drop events: while one runs, the event-coin slot drops the coin that its
// event shop takes as price.
class SampleCoinTest : public table_test::TableLoadTest {
 protected:
  void SetUp() override {
    // The folder has to be set before loading, since the tables are read from it.
    platform::Assets::SetContentFolder(table_test::BuiltContentFolder());
    LoadToEnd();
  }
};

TEST_F(SampleCoinTest, RunningCoinEventsAddTheCoinsTheirShopsTake) {
  FieldMapInfo map;
  map.no = 1;
  map.type = MapType::Field;
  map.mob1 = 10001;
  MonsterData slime;
  slime.Refresh(MapType::Field, 10001, platform::Vector3::zero(), false);
  CharacterRuntimeStat stats;
  stats.Set(StatType::GoldBonus, 1.0);
  ScriptedFieldRule rule;
  rule.Refresh(&map);
  // A draw of 1 passes any slot with a chance of at least 1. Twenty are more than the nine rolls
  // needed, so the fallback of 10000 is never reached.
  rule.draws.assign(20, 1);
  std::vector<RewardItemData> rewards;
  // Other goods can fall in the same death, so only the event coin is summed.
  const auto coins = [&rewards] {
    int64_t count = 0;
    for (const RewardItemData& reward : rewards)
      if (reward.type() == RewardItemType::Goods && reward.subType == static_cast<int32_t>(GoodsType::Relic2))
        count += reward.count;
    return count;
  };
  ASSERT_TRUE(rule.GetDropItem(&slime, &stats, rewards));
  EXPECT_EQ(coins(), 0) << "no coin event known";
  EXPECT_EQ(rule.drawn, 8) << "slots 1 to 8 draw (slot 0 always drops); slot 9 is not rolled";

  // The time of 1000 lies between the 0 and the 2000 given for the event. This goes to a shared
  // instance, so the check without events has to run before it.
  NetworkManager::Instance()->UpdateServerTime(1000);
  NetworkManager::Instance()->UpdateSeverEventInfo({{"1004", {0, 2000, 2000}}});
  // Starts the script again and makes the next count cover this death alone: eight rolls as before
  // plus one for slot 9.
  rule.drawn = 0;
  ASSERT_TRUE(rule.GetDropItem(&slime, &stats, rewards));
  EXPECT_EQ(rule.drawn, 9);
  EXPECT_EQ(rule.coinDropEvent.size(), 2u) << "the announced event and the one always running";
  EXPECT_GE(coins(), 1);
  EXPECT_LE(coins(), 3);
}

}  // namespace
