// What the world does when something happens on a loaded sample field map: kill credit and its
// order, experience with its toast and save marks, the drops laid on the ground, hit effects,
// ended buffs and changed skills.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "battle/characters/drop_gold.h"
#include "battle/characters/drop_goods.h"
#include "battle/characters/drop_item.h"
#include "battle/world/world_outcome_fixture.h"
#include "model/buffs/buff_info.h"

namespace {

using namespace world_outcome_test;
using platform::LogLevel;

// The world hooks add one journal line per call, so comparing the whole journal checks which hooks
// ran and in what order. OnDeathStartMonster is called directly, so no monster has to die and
// monsters[0] can serve several cases.
TEST_F(WorldOutcomesTest, OnlyTheHerosOwnKillsOfSpawnedMonstersAreCreditedAndABossComesSecond) {
  Load(kField, {{kSlime, false}, {kSlime, false}, {kBoss, true}});
  const std::vector<Character*> monsters = Monsters();
  ASSERT_EQ(monsters.size(), 3u);
  Hero* hero = world->CurrentHero();

  // Another player's hero in the room strikes last: nothing at all for the local player.
  HeroData otherData;
  otherData.name = "other";
  Hero* other = world->OnSpawnHero(&otherData, 2, 2001);
  ASSERT_NE(other, nullptr);
  // The cases tell attackers apart by runtime id alone, so the two heroes must not share one.
  ASSERT_NE(other->RuntimeID(), hero->RuntimeID());

  struct Case {
    const char* what;
    Character* monster;
    int finalAttacker;
    std::vector<std::string> journal;
  };
  // An empty list means neither hook may run. The " by hero" ending appears only when the hook
  // received hero data, so the last two rows also check that the data is passed on. For the boss,
  // the general kill hook must come before the boss hook.
  const Case cases[] = {
      {"another player's hero", monsters[0], other->RuntimeID(), {}},
      {"no attacker", monsters[0], 0, {}},
      {"a monster", monsters[0], monsters[1]->RuntimeID(), {}},
      {"the hero", monsters[1], hero->RuntimeID(), {"kill 10001 by hero"}},
      {"the hero on a boss", monsters[2], hero->RuntimeID(), {"kill 10101 by hero", "boss 10101 by hero"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The journal only grows, so lines from the previous case would otherwise spoil the
    // comparison.
    world->journal.clear();
    c.monster->FinalAttackerID = c.finalAttacker;
    world->OnDeathStartMonster(c.monster, c.monster->GetData<MonsterData>());
    EXPECT_EQ(world->journal, c.journal);
  }

  // A monster summoned by a monster gives nothing, whoever kills it.
  SummonMonsterData summoned;
  // The summoned data is passed in place of the monster's own, and the hero is the final attacker.
  // That attacker earned credit above, so only the kind of data can keep the journal empty.
  summoned.RefreshSummonMonster(*monsters[0]->GetData<MonsterData>(), kSlime, {0, 0, 0});
  world->journal.clear();
  monsters[0]->FinalAttackerID = hero->RuntimeID();
  world->OnDeathStartMonster(monsters[0], &summoned);
  EXPECT_TRUE(world->journal.empty());
}

TEST_F(WorldOutcomesTest, TheFinishedDeathFreesTheSpawnersRecordAndPoint) {
  Load(kField, {{kSlime, false}, {kSlime, false}});
  std::vector<Character*> monsters = Monsters();
  ASSERT_EQ(monsters.size(), 2u);
  auto* data = monsters[0]->GetData<MonsterData>();
  // Held by value, not by reference, because the finished death takes the entry out of the
  // spawner's list and the record is still needed for the PositionOf lookup.
  const MonsterSpawnBehaviour::Record record = world->MonsterSpawner()->Monsters().front();
  // Proves that the first record belongs to monsters[0]. Otherwise the position check below would
  // look at the wrong monster.
  ASSERT_EQ(record.get(), data);
  world->OnDeathFinishMonster(monsters[0], data);
  EXPECT_EQ(world->MonsterSpawner()->Monsters().size(), 1u);
  EXPECT_EQ(world->MonsterSpawner()->PositionOf(record), nullptr);
  // A monster the spawner does not know changes nothing.
  MonsterData stranger;
  // The character is a real spawned one, but the data has no record. The count staying at 1 shows
  // that the data decides what is removed, so monsters[1] keeps its record.
  world->OnDeathFinishMonster(monsters[1], &stranger);
  EXPECT_EQ(world->MonsterSpawner()->Monsters().size(), 1u);
}

TEST_F(WorldOutcomesTest, ExperienceMarksExpAndOneToastForAllLevelsOfOneKill) {
  Load(kField, {{kSlime, false}, {kBoss, true}});
  const std::vector<Character*> monsters = Monsters();
  ASSERT_EQ(monsters.size(), 2u);
  auto* slime = monsters[0]->GetData<MonsterData>();
  auto* boss = monsters[1]->GetData<MonsterData>();
  // The sample row must give experience, or the first half of the test would have nothing to
  // observe.
  ASSERT_GT(slime->Exp(), 0u);
  HeroData& data = hero();
  data.level = 1;
  data.exp = 0;
  // Drains the marks left by loading, so the lists read later hold only what AddExp adds.
  ClearMarks();

  // A kill without levels.
  const uint64_t before = data.exp;
  world->AddExp(slime);
  EXPECT_GT(data.exp, before);
  EXPECT_EQ(data.level, 1);
  // The whole list is compared, so a level mark without a level gained would fail here too.
  EXPECT_EQ(SheetMarks(), std::vector<UserSheetType>{UserSheetType::exp});
  EXPECT_EQ(Toasts("levelup_txt"), 0);

  // The boss's experience is worth several levels from level 1: one toast, level marked too.
  ClearMarks();
  // This adds to the experience the slime already gave. Reaching level 3 or more while counting
  // one toast shows that the toast belongs to the kill and not to each level.
  world->AddExp(boss);
  EXPECT_GE(data.level, 3) << "the sample boss gives at least two levels";
  EXPECT_EQ(Toasts("levelup_txt"), 1);
  EXPECT_EQ(SheetMarks(), (std::vector<UserSheetType>{UserSheetType::level, UserSheetType::exp}));

  // A row that gives no experience marks nothing.
  auto* row = const_cast<MonsterInfo*>(slime->Info());
  // The table row itself is changed, since the monster data only points to it. The old value is
  // put back right after the call, before any check, so later readers of the row find their normal
  // number.
  ASSERT_NE(row, nullptr);
  const uint64_t rowExp = row->exp;
  row->exp = 0;
  ClearMarks();
  const uint64_t held = data.exp;
  world->AddExp(slime);
  row->exp = rowExp;
  EXPECT_EQ(data.exp, held);
  EXPECT_TRUE(SheetMarks().empty());
  EXPECT_TRUE(net()->SaveTypeList().Empty());
}

TEST_F(WorldOutcomesTest, EachRewardOfARollLaysItsDropAtTheMonster) {
  Load(kField, {{kSlime, false}});
  Character* monster = Monsters().at(0);
  auto* data = monster->GetData<MonsterData>();
  // The world owns the rule from here on. The returned pointer is only borrowed and stays good
  // while the world keeps this rule.
  ScriptedDrops* rule = world->UseScriptedDrops();
  // Six rewards go in and three drops are expected: the item, the gold and the upgrade gem, in
  // that order. The gem, the pet and the title lay nothing. The checks below index the drops by
  // this order.
  rule->rewards = {Reward(RewardItemType::Item, 0, kPotion, 3),   Goods(GoodsType::Gold, 250),
                   Goods(GoodsType::Gem, 5),                      Goods(GoodsType::UpgradeGem, 7),
                   Reward(RewardItemType::Pet, 0, 1, 1),          Reward(RewardItemType::Title, 0, 1, 1)};
  logs.Clear();
  world->DropItem(data);
  ASSERT_EQ(rule->asked, std::vector<const MonsterData*>{data});
  EXPECT_EQ(rule->statsGiven, &hero().RuntimeStat);

  // The potion lies once for its count of 3, gold and the upgrade gem lie, the gem only warns.
  const std::vector<DropObject*> laid = Drops();
  ASSERT_EQ(laid.size(), 3u);
  auto* item = dynamic_cast<DropItem*>(laid[0]);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->ItemNo(), kPotion);
  auto* gold = dynamic_cast<DropGold*>(laid[1]);
  ASSERT_NE(gold, nullptr);
  EXPECT_EQ(gold->Amount, 250);
  auto* goods = dynamic_cast<DropGoods*>(laid[2]);
  ASSERT_NE(goods, nullptr);
  EXPECT_EQ(goods->Goods(), GoodsType::UpgradeGem);
  EXPECT_EQ(goods->Amount, 7);
  for (DropObject* drop : laid) EXPECT_EQ(drop->node()->parent(), world->dropObjectRootTransform);
  // The message says that no drop rule is defined for these goods and ends with the name of the
  // goods type in brackets.
  EXPECT_TRUE(logs.Contains(LogLevel::Warning, "해당 재화에 대한 드랍 규칙이 정의 되어 있지 않습니다. [Gem]"));

  // A roll that gives nothing lays nothing.
  rule->rewards.clear();
  // With no rewards the scripted rule returns false. The earlier drops were not cleared, so the
  // count must stay at 3 rather than fall to 0.
  world->DropItem(data);
  EXPECT_EQ(Drops().size(), 3u);
}

TEST_F(WorldOutcomesTest, AGoodsAmountBeyondThirtyTwoBitsDropsAsTheLargestAmount) {
  Load(kField, {{kSlime, false}});
  auto* data = Monsters().at(0)->GetData<MonsterData>();
  constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
  struct Case {
    int64_t count;
    int expected;
    bool warned;
  };
  // The limit is 2147483647. That amount passes unchanged and without a warning, while 2147483648
  // is the first to be cut down. The last count, 2 to the power of 40, has only zeros in its low
  // 32 bits, so a plain cast would give 0 instead of the largest amount.
  for (const Case& c : {Case{kMax, static_cast<int>(kMax), false}, Case{kMax + 1, static_cast<int>(kMax), true},
                        Case{int64_t{1} << 40, static_cast<int>(kMax), true}}) {
    SCOPED_TRACE(c.count);
    // Each case must start with no drops and no logs, since it expects exactly one drop and reads
    // the warning count.
    drops->Clear();
    logs.Clear();
    world->DropGoods(Goods(GoodsType::Gold, c.count), data);
    const std::vector<DropObject*> laid = Drops();
    ASSERT_EQ(laid.size(), 1u);
    EXPECT_EQ(laid[0]->Amount, c.expected);
    EXPECT_EQ(logs.Count(LogLevel::Warning) > 0, c.warned);
  }
  // Only goods rewards drop as goods.
  drops->Clear();
  // DropGoods is called directly, without DropItem choosing by type first, so it has to turn the
  // item reward away itself.
  world->DropGoods(Reward(RewardItemType::Item, 1, kPotion, 1), data);
  EXPECT_TRUE(Drops().empty());
}

TEST_F(WorldOutcomesTest, AnItemBuffEndingOnTheHeroMarksTheBuffsAndOthersDoNot) {
  Load(kField, {{kSlime, false}});
  const BuffTable* buffs = TableManager::Instance()->GetTable<BuffTable>();
  // The first buff of each type is taken from the table, so the test does not depend on fixed
  // numbers. Zero means none found, and the asserts below stop the test in that case.
  int itemBuff = 0, skillBuff = 0;
  for (const auto& [no, row] : buffs->Entries()) {
    if (row->type == BuffType::Item && itemBuff == 0) itemBuff = no;
    if (row->type == BuffType::Skill && skillBuff == 0) skillBuff = no;
  }
  ASSERT_NE(itemBuff, 0);
  ASSERT_NE(skillBuff, 0);
  const int heroId = world->CurrentHero()->RuntimeID();
  HeroData otherData;
  Hero* other = world->OnSpawnHero(&otherData, 2, 2001);
  ASSERT_NE(other, nullptr);
  struct Case {
    const char* what;
    int target;
    int buff;
    bool marked;
  };
  for (const Case& c : {Case{"an item buff on the hero", heroId, itemBuff, true},
                        Case{"a skill buff on the hero", heroId, skillBuff, false},
                        Case{"an unknown buff", heroId, 999999, false},
                        Case{"an item buff on a remote hero", other->RuntimeID(), itemBuff, false}}) {
    SCOPED_TRACE(c.what);
    ClearMarks();
    // The pair carries the target's runtime id in x and the buff number in y. Swapping them would
    // look up a target by a buff number.
    world->OnBuffEnd(platform::Vector2Int(c.target, c.buff));
    EXPECT_EQ(net()->HasChangeData(SaveType::buff), c.marked);
  }
}

TEST_F(WorldOutcomesTest, SkillChangesRefreshThePassivesAndMarkAChangedCombatPower) {
  Load(kField);
  Hero* hero = world->CurrentHero();
  ClearMarks();
  world->OnChangeSkill(false, false);
  EXPECT_TRUE(SheetMarks().empty()) << "no change asked";

  // The refresh recomputes the stats: a combat power that moved away is marked.
  hero->Data->RuntimeStat.Combat = -1;
  world->OnChangeSkill(false, true);
  EXPECT_NE(hero->Data->RuntimeStat.Combat, -1);
  EXPECT_EQ(SheetMarks(), std::vector<UserSheetType>{UserSheetType::combatPower});

  // The same power again marks nothing.
  ClearMarks();
  // The call before left the computed power in place, so a new refresh finds the same value. The
  // other flag is set this time, so each of the two is tried alone.
  world->OnChangeSkill(true, false);
  EXPECT_TRUE(SheetMarks().empty());
}

}  // namespace
