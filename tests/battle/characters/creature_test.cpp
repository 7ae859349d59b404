// A summoned creature on a field map: it lives out its life time and gives its data back, follows
// its master's fate, fights the enemies in its sight and runs back to a master more than 700 away.
#include <gtest/gtest.h>

#include <memory>

#include "battle/characters/creature.h"
#include "battle/characters/creature_ai_controller.h"
#include "battle/characters/creature_data.h"
#include "battle/characters/creature_summon_data.h"
#include "battle/combat/character_action_type.h"
#include "battle/combat/hero_skill.h"
#include "battle/world/world_fixture.h"
#include "core/class_pool.h"

namespace {

using namespace world_test;
using ZELRA::Creature;
using ZELRA::CreatureAIController;

constexpr int kField = 101;
constexpr int kWolf = 4;
// A sample monster row.
constexpr int kMonster = 10001;

// Counts the kills credited to the hero.
class CreditWorld : public FieldTestWorld {
 public:
  int credited = 0;

 protected:
  // Replaces the world's handling of a credited kill with a bare count. OnDeathStartMonster
  // decides whether the hero gets the credit and calls this only if he does.
  void OnDeathStartMonsterProcess(HeroData*, Character*, MonsterData*) override { ++credited; }
};

class CreatureTest : public WorldFixture<CreditWorld> {
 protected:
  // The AI switch is static and outlives a test, so TearDown has to turn it off again for tests
  // that expect idle characters.
  void SetUp() override {
    WorldFixture::SetUp();
    AIController::SetUse(true);
  }
  void TearDown() override {
    AIController::SetUse(false);
    WorldFixture::TearDown();
  }
  // One step is a sixtieth of a second of character time followed by one frame, so 30 steps make
  // half a second.
  void Step(int count = 1) {
    for (int i = 0; i < count; ++i) {
      manager->OnUpdate(1.0f / 60.0f);
      Frames(1);
    }
  }
  Hero* Master() { return world->CurrentHero(); }
  // A wolf of the master at an offset from him, taken in by the registry.
  Creature* Summon(platform::Vector3 offset, float lifeTime = 30.0f) {
    std::shared_ptr<CreatureData> data = ClassPool<CreatureData>::Get(true);
    data->Refresh(kWolf, 1, Master()->RuntimeID(), Master()->Data->partyId, lifeTime);
    data->position = Master()->Data->position + offset;
    // The record's ownership moves into the manager here, so data must not be used after this
    // call; tests reach it through GetCreatureData instead.
    Creature* creature = manager->SpawnCreature(std::move(data), world->unitAttachTransfrom);
    EXPECT_NE(creature, nullptr);
    // An update of zero seconds takes the creature into the registry without using up any of its
    // life time.
    manager->OnUpdate(0.0f);
    return creature;
  }
  // The world's summon of count wolves by the skill at the master, as his skill calls it.
  bool WorldSummon(int skill, int count, float lifeTime = 30.0f) {
    std::shared_ptr<CreatureData> data = ClassPool<CreatureData>::Get(true);
    data->Refresh(kWolf, 1, Master()->RuntimeID(), Master()->Data->partyId, lifeTime);
    // The result is true only if the whole count was spawned; a failure part way gives false but
    // keeps the wolves already made.
    const bool all = World::SpawnCreature(skill, std::move(data), Master()->Data->position, count);
    manager->OnUpdate(0.0f);
    return all;
  }
  const ZELRA::CreatureSummonData* Record() { return world->GetSummonData(Master()->RuntimeID()); }
  std::vector<int32_t> Group(int skill) {
    const ZELRA::CreatureSummonData* record = Record();
    // Both an absent record and an unknown skill give an empty list; at() below would throw for a
    // missing key.
    if (record == nullptr || !record->Summons().contains(skill)) return {};
    return record->Summons().at(skill)->idList;
  }
  // Null for an id no longer registered and also for a character that is not a creature.
  Creature* Registered(int32_t id) { return dynamic_cast<Creature*>(manager->Get(id)); }
  static CreatureAIController* AI(Creature* creature) { return static_cast<CreatureAIController*>(creature->AI()); }
};

TEST_F(CreatureTest, ASpawnedWolfFightsByItselfWithItsRowsSightAndItsMastersShare) {
  Load(kField);
  Creature* wolf = Summon({30, 0, 0});
  ASSERT_NE(wolf, nullptr);
  EXPECT_EQ(wolf->Type(), CharacterType::Creature);
  EXPECT_EQ(wolf->Master(), Master());
  EXPECT_EQ(wolf->AutoBattleType, AIBattleType::AutoBattle);
  ASSERT_NE(AI(wolf), nullptr);
  EXPECT_FLOAT_EQ(AI(wolf)->visibility, 500.0f);
  EXPECT_FLOAT_EQ(AI(wolf)->attackRange, wolf->RangeRight());
  EXPECT_FLOAT_EQ(wolf->RangeRight(), 80.0f) << "the row's range";
  // These two checks only bound the pool between 0 and the master's; they do not pin the exact
  // share.
  EXPECT_GT(wolf->Data->RuntimeStat.Get(StatType::MaxHP), 0.0);
  EXPECT_LT(wolf->Data->RuntimeStat.Get(StatType::MaxHP), Master()->Data->RuntimeStat.Get(StatType::MaxHP))
      << "half of the master's";
}

TEST_F(CreatureTest, TheLifeTimeRunsDownAndTheDataGoesBackToItsPool) {
  Load(kField);
  struct Case {
    float life;
    int steps;
    bool finished;
  };
  // A life of 0 or less ends at the first step. A life of 0.5 is 30 steps long: after 20 about
  // 0.167 is left, and 31 goes one past the end so that rounding cannot decide the result.
  for (const Case& c : {Case{0.0f, 1, true}, Case{-1.0f, 1, true}, Case{0.5f, 20, false}, Case{0.5f, 31, true}}) {
    SCOPED_TRACE(testing::Message() << "life " << c.life << " after " << c.steps << " steps");
    Creature* wolf = Summon({30, 0, 0}, c.life);
    ASSERT_NE(wolf, nullptr);
    const int id = wolf->RuntimeID();
    // Id and record are fetched before stepping, because a finished wolf gives its record back.
    // The pool keeps the object alive, so the pointer can still be read afterwards.
    CreatureData* data = wolf->GetCreatureData();
    ASSERT_NE(data, nullptr);
    Step(c.steps);
    EXPECT_EQ(manager->Get(id) != nullptr, !c.finished);
    if (c.finished) {
      EXPECT_EQ(data->MasterID, -1) << "reset on its way back";
      std::shared_ptr<CreatureData> next = ClassPool<CreatureData>::Get(true);
      EXPECT_EQ(next.get(), data) << "the pool hands it out again";
      // Handed back at once, so the next case draws from the pool in the same state.
      ClassPool<CreatureData>::Release(next);
    } else {
      EXPECT_NEAR(data->lifeTime, c.life - c.steps / 60.0f, 1e-4f);
      // This wolf still has life left and would otherwise stay on the field during the next case.
      wolf->Finish();
      Step();
    }
  }
}

TEST_F(CreatureTest, AMastersDeathStopsTheWolf) {
  Load(kField, {{kMonster, false}});
  ASSERT_FALSE(Monsters().empty());
  Character* monster = Monsters().front();
  monster->AI()->Pause();
  // 300 is inside the sight of 500 but beyond the attack range of 80, so the wolf has to walk. The
  // monster's AI is paused to keep it on that spot.
  monster->Data->position = Master()->Data->position + platform::Vector3(300, 0, 0);
  Creature* wolf = Summon({0, 0, 0});
  ASSERT_NE(wolf, nullptr);
  Step();
  EXPECT_TRUE(wolf->GetMoveToTargetPosition().has_value()) << "it closes in while its master lives";

  // Drops the walk already under way; a move target seen after the master's death could then only
  // come from a new decision of the AI.
  wolf->Idle();
  Master()->Data->RuntimeStat.Set(StatType::HP, 0);
  const platform::Vector3 before = wolf->Data->position;
  Step(10);
  EXPECT_FALSE(wolf->GetMoveToTargetPosition().has_value());
  EXPECT_FALSE(wolf->IsActiveAction(CharacterActionType::AttackWeapon));
  EXPECT_EQ(wolf->Data->position, before);
}

TEST_F(CreatureTest, WithoutATargetTheWolfRunsBackOnlyBeyond700) {
  Load(kField);
  struct Case {
    float distance;
    bool runs;
  };
  // The limit itself does not count: at exactly 700 the wolf stays, and only a greater distance
  // makes it run. No monsters are loaded, so no target interferes.
  for (const Case& c : {Case{650.0f, false}, Case{700.0f, false}, Case{760.0f, true}}) {
    SCOPED_TRACE(c.distance);
    Creature* wolf = Summon({0, -c.distance, 0});
    ASSERT_NE(wolf, nullptr);
    const platform::Vector3 toMaster = Master()->Data->position - wolf->Data->position;
    // Guards the set-up: had the spawn shifted the wolf, the cases around 700 would test some
    // other distance.
    ASSERT_NEAR(toMaster.magnitude(), c.distance, 1e-3f) << "placed where asked";
    Step();
    EXPECT_EQ(wolf->IsRun(), c.runs);
    if (c.runs) {
      const platform::Vector2 direction = wolf->Data->RuntimeStat.MoveDirection();
      const platform::Vector2 expected = platform::Vector2(toMaster.x, toMaster.y).normalized();
      EXPECT_NEAR(direction.x, expected.x, 1e-4f);
      EXPECT_NEAR(direction.y, expected.y, 1e-4f) << "toward the master";
    }
    wolf->Finish();
    Step();
  }
}

TEST_F(CreatureTest, TheApproachStopsShortOfTheTargetByTheRangeLessThirty) {
  Load(kField, {{kMonster, false}});
  ASSERT_FALSE(Monsters().empty());
  Character* monster = Monsters().front();
  monster->AI()->Pause();
  const platform::Vector3 target = Master()->Data->position + platform::Vector3(300, 0, 0);
  monster->Data->position = target;
  Creature* wolf = Summon({0, 0, 0});
  ASSERT_NE(wolf, nullptr);
  Step();
  const std::optional<platform::Vector3> walking = wolf->GetMoveToTargetPosition();
  ASSERT_TRUE(walking.has_value());
  // With a range of 80 the wolf aims 50 short of the monster, so for a target 300 to the right it
  // walks to 250. The margin of 30 puts it well inside its range on arrival.
  EXPECT_NEAR(walking->x, target.x - (80.0f - 30.0f), 1e-2f);
  EXPECT_NEAR(walking->y, target.y, 1e-2f);
}

TEST_F(CreatureTest, TheWorldsSummonReplacesTheSkillsEarlierGroupAndCreditsItsKills) {
  Load(kField, {{kMonster, false}, {kMonster, false}, {kMonster, false}});
  ASSERT_EQ(Monsters().size(), 3u);
  ASSERT_TRUE(WorldSummon(202, 2));
  const std::vector<int32_t> first = Group(202);
  ASSERT_EQ(first.size(), 2u);
  for (int32_t id : first) {
    Creature* wolf = Registered(id);
    ASSERT_NE(wolf, nullptr);
    EXPECT_LE((wolf->Data->position - Master()->Data->position).magnitude(), 50.0f + 1e-3f) << "within 50";
    EXPECT_FLOAT_EQ(wolf->GetCreatureData()->lifeTime, 30.0f) << "copies keep the life";
    EXPECT_EQ(wolf->Master(), Master());
  }
  // Each wolf needs a record of its own, since life time is counted down in the record and a
  // shared one would run out for both together.
  EXPECT_NE(Registered(first[0])->GetCreatureData(), Registered(first[1])->GetCreatureData());
  // A second skill's group, there to show that repeating skill 202 leaves it alone.
  ASSERT_TRUE(WorldSummon(203, 1));

  // The same skill again: only its own group goes, and the record keeps one entry a skill.
  ASSERT_TRUE(WorldSummon(202, 2));
  // The replaced wolves are only marked as finished by the summon; the manager takes them out
  // during the next update.
  Step();
  for (int32_t id : first) EXPECT_EQ(manager->Get(id), nullptr) << "finished and taken back";
  EXPECT_EQ(Group(203).size(), 1u);
  EXPECT_NE(manager->Get(Group(203)[0]), nullptr);
  EXPECT_EQ(Record()->Summons().size(), 2u);

  // Kills: by the hero, by a live wolf, by a removed wolf; not by a stranger.
  struct Case {
    int32_t attacker;
    bool credited;
  };
  const std::vector<Character*> monsters = Monsters();
  // One monster for each case. first[1] belongs to the replaced group and is no longer registered,
  // so its credit can only come from the ids the record keeps of removed summons.
  const Case cases[] = {{Master()->RuntimeID(), true}, {Group(202)[0], true}, {first[1], true}};
  int expected = 0;
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    // The attacker is written in by hand, so no fight has to be played out to reach the credit
    // decision.
    monsters[i]->FinalAttackerID = cases[i].attacker;
    world->OnDeathStartMonster(monsters[i], monsters[i]->GetData<MonsterData>());
    expected += cases[i].credited ? 1 : 0;
    EXPECT_EQ(world->credited, expected);
  }
  monsters[0]->FinalAttackerID = 9999;
  world->OnDeathStartMonster(monsters[0], monsters[0]->GetData<MonsterData>());
  EXPECT_EQ(world->credited, expected) << "nobody's kill";

  // The world's clear gives the record back.
  const int32_t masterId = Master()->RuntimeID();
  world->Clear();
  EXPECT_EQ(world->GetSummonData(masterId), nullptr);
}

TEST_F(CreatureTest, ASpawnFailingPartWayRecordsTheSpawnedOnes) {
  Load(kField);
  // Below an idle wolf, the creature pool holds a character that is no creature: the second pop
  // of a summon fails.
  Creature* idle = Summon({0, 0, 0});
  ASSERT_NE(idle, nullptr);
  // Takes a character from the NPC pool to plant in the creature pool as the entry that will not
  // convert to a Creature.
  Character* stranger = manager->npcPool->Pop(world->unitAttachTransfrom);
  ASSERT_NE(stranger, nullptr);
  manager->creaturePool->Push(stranger);
  // The order matters: the pool hands out the last one pushed first, so the wolf must go in after
  // the stranger. The summon then gets one good wolf and fails on the second pop.
  idle->Finish();
  Step();

  EXPECT_FALSE(WorldSummon(202, 3));
  const std::vector<int32_t> group = Group(202);
  ASSERT_EQ(group.size(), 1u);
  EXPECT_NE(Registered(group[0]), nullptr);
  // The only creature left is the one recorded, so the failed pop leaves no unrecorded creature in
  // the registry.
  EXPECT_EQ(manager->GetAll<Creature>(false).size(), 1u);
}

TEST_F(CreatureTest, TheHerosSummonSkillCallsTheWolvesUpWithTheCooldownAsLife) {
  Load(kField);
  // Sample skill 202 summons one wolf.
  SkillAttackActionBehaviour slot(Master());
  ActiveSkillData skill(202, 1);
  slot.Refresh(0, &skill, nullptr);
  ASSERT_NE(slot.SkillData(), nullptr);
  ASSERT_TRUE(slot.SkillData()->HasSummon());
  slot.SkillAction(Master()->node()->position());
  manager->OnUpdate(0.0f);
  const std::vector<int32_t> group = Group(202);
  ASSERT_EQ(static_cast<int>(group.size()), skill.SummonCount());
  Creature* wolf = Registered(group[0]);
  ASSERT_NE(wolf, nullptr);
  EXPECT_EQ(wolf->GetCreatureData()->No, skill.SummonNo());
  // The life time is taken from the skill's cooldown, not from the creature's row.
  EXPECT_FLOAT_EQ(wolf->GetCreatureData()->lifeTime, skill.Cooltime());
  EXPECT_EQ(wolf->GetCreatureData()->level, 1);

  // Only a hero summons.
  Creature* other = Registered(group[0]);
  // The same skill in the hands of a wolf is refused with an error in the log, and the master's
  // recorded group keeps its size.
  SkillAttackActionBehaviour foreign(other);
  foreign.Refresh(0, &skill, nullptr);
  foreign.SkillAction(other->node()->position());
  EXPECT_TRUE(logs.Contains(platform::LogLevel::Error, "소환스킬은 영웅만 사용 가능합니다."));
  EXPECT_EQ(Group(202).size(), group.size());
}

}  // namespace
