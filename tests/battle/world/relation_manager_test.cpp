/*
 * Checks how parties of units relate to one another and how units are filed under them. The
 * fixture tests each get their own RelationManager, initialized in the constructor; they ask
 * parties about relations, or register units kept on the stack and read them back by party id or
 * relation mask. Those tests store the registered party in CurrentParty themselves and take their
 * units out by hand. The last test uses the shared manager and a unit on an engine node, where
 * SetParty and UnregistParty do that bookkeeping.
 */
#include "battle/world/relation_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "battle/characters/unit.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace {

using platform::LogLevel;

// Reports the Character kind without deriving from Character, so a lookup that trusted GetUnitType
// over the C++ type would put it in a list of characters, which the members test rules out.
class TestUnit : public Unit {
 public:
  UnitType GetUnitType() const override { return UnitType::Character; }
  bool OnUpdate(float) override { return false; }
};
// Gives the typed lookups a narrower kind: a TestUnit list includes it, while an OtherUnit list
// leaves plain TestUnits out.
class OtherUnit : public TestUnit {};

// A manager of its own, so each test starts from fresh ids.
class RelationManagerTest : public ::testing::Test {
 protected:
  RelationManagerTest() { relations.Initialize(); }

  // Dereferences the lookup unchecked, so the name must belong to an existing party; an unknown
  // name gives null.
  Party& Named(const char* name) { return *relations[name]; }

  RelationManager relations;
};

TEST_F(RelationManagerTest, InitializeMakesTheFivePartiesInOrder) {
  // The position in this list is the expected id, counted from 1: MyHero 1, MyPet 2, OtherHero 3,
  // Monster 4, UIOnly 5. The tests below use these numbers bare, so a change of order breaks them
  // too.
  const std::vector<std::pair<Party*, const char*>> expected = {{relations.MyHeroParty, "MyHero"},
                                                                {relations.MyPetParty, "MyPet"},
                                                                {relations.OtherHeroParty, "OtherHero"},
                                                                {relations.MonsterParty, "Monster"},
                                                                {relations.UIParty, "UIOnly"}};
  int id = 1;
  for (const auto& [party, name] : expected) {
    ASSERT_NE(party, nullptr) << name;
    EXPECT_EQ(party->ID, id);
    EXPECT_EQ(party->Name, name);
    EXPECT_EQ(relations[id], party);
    EXPECT_EQ(relations[name], party);
    ++id;
  }
  // Id 6 is one past the last party; unknown ids and names both give null.
  EXPECT_EQ(relations[6], nullptr);
  EXPECT_EQ(relations["Nobody"], nullptr);
}

TEST_F(RelationManagerTest, RelationsBetweenTheNamedParties) {
  struct Case {
    const char* from;
    const char* to;
    RelationType relation;
  };
  // MyHero and Monster are hostile in both directions and a party is friendly to itself. A pair
  // with no relation set up, such as MyHero and MyPet, falls back to Neutral.
  const Case cases[] = {
      {"MyHero", "MyHero", RelationType::Friendly},  {"MyHero", "Monster", RelationType::Hostile},
      {"MyHero", "MyPet", RelationType::Neutral},    {"Monster", "MyHero", RelationType::Hostile},
      {"Monster", "MyPet", RelationType::Neutral},   {"MyPet", "Monster", RelationType::Neutral},
      {"OtherHero", "Monster", RelationType::Neutral}, {"UIOnly", "MyHero", RelationType::Neutral},
      {"UIOnly", "UIOnly", RelationType::Friendly},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Named(c.from).GetRelationType(Named(c.to).ID), c.relation) << c.from << " -> " << c.to;
}

TEST_F(RelationManagerTest, MasksMeetOnlyTheRelationsAPartyHolds) {
  // One matching flag is enough: Monster holds MyHero as Hostile, so the extra Friendly flag does
  // no harm. The party can be given by id or by pointer.
  EXPECT_TRUE(Named("Monster").IsRelationByMask(RelationType::Hostile | RelationType::Friendly, Named("MyHero").ID));
  EXPECT_TRUE(Named("Monster").IsRelationByMask(RelationType::Friendly, relations.MonsterParty));
  EXPECT_FALSE(Named("Monster").IsRelationByMask(RelationType::Friendly, relations.MyHeroParty));
  // Even All fails here, because MyHero has no entry for MyPet; a mask is matched against entries,
  // not against the Neutral fallback. A null party matches nothing.
  EXPECT_FALSE(Named("MyHero").IsRelationByMask(RelationType::All, relations.MyPetParty));
  EXPECT_FALSE(Named("MyHero").IsRelationByMask(RelationType::Hostile, nullptr));
  // Nobody holds anybody as Neutral: the relation type's fallback is not a held relation.
  for (const char* from : {"MyHero", "MyPet", "OtherHero", "Monster", "UIOnly"})
    for (const char* to : {"MyHero", "MyPet", "OtherHero", "Monster", "UIOnly"})
      EXPECT_FALSE(Named(from).IsRelationByMask(RelationType::Neutral, relations[to])) << from << " -> " << to;

  // A party's own id counts as Friendly, so MyHero yields 4 for Hostile, 1 for Friendly and both
  // for All.
  EXPECT_EQ(relations.GetPatyIDs(relations.MyHeroParty, RelationType::Hostile), std::vector<int32_t>{4});
  EXPECT_EQ(relations.GetPatyIDs(relations.MyHeroParty, RelationType::Friendly), std::vector<int32_t>{1});
  EXPECT_EQ(relations.GetPatyIDs(relations.MyHeroParty, RelationType::All), (std::vector<int32_t>{1, 4}));
  EXPECT_TRUE(relations.GetPatyIDs(relations.MyPetParty, RelationType::Hostile).empty());
}

TEST_F(RelationManagerTest, RelationsAreOneSidedAndTheFirstAddedWins) {
  Party* a = relations.CreateParty("A");
  Party* b = relations.CreateParty("B");
  ASSERT_NE(a, nullptr);
  // The null entry has to be skipped by Add; the set size of 1 checked below shows that only b
  // went in.
  const Party* others[] = {b, nullptr};
  a->Add(RelationType::Hostile, others);
  a->Add(RelationType::Neutral, others);
  // b is now held as Hostile and as Neutral, and the single answer is the relation added first.
  // Add writes to a's side alone, so b still answers with the Neutral fallback.
  EXPECT_EQ(a->GetRelationType(b->ID), RelationType::Hostile);
  EXPECT_EQ(b->GetRelationType(a->ID), RelationType::Neutral);
  EXPECT_TRUE(a->IsRelation(RelationType::Neutral, b));
  // Held in two relations: the mask meets either, and only those.
  EXPECT_TRUE(a->IsRelationByMask(RelationType::Neutral, b));
  EXPECT_TRUE(a->IsRelationByMask(RelationType::Hostile, b));
  EXPECT_FALSE(a->IsRelationByMask(RelationType::Friendly, b));
  // The index operator finds the set of one relation; the combined value All has no set of its own
  // and gives null.
  EXPECT_EQ(a->operator[](RelationType::Hostile)->size(), 1u);
  EXPECT_EQ(a->operator[](RelationType::All), nullptr);
  a->Clear();
  // GetRelationType answers Friendly for the party's own id even with no entries left, whereas the
  // mask check needs the entry that Clear removed. The two can therefore disagree about the same
  // party.
  EXPECT_EQ(a->GetRelationType(a->ID), RelationType::Friendly);
  EXPECT_FALSE(a->IsRelationByMask(RelationType::Friendly, a));  // its own entry went too
}

TEST_F(RelationManagerTest, ATakenNameIsRefusedAndTheFirstPartyStays) {
  platform::LogCapture capture;
  // A taken name gives null and an error, not the existing party, so CreateParty cannot serve as a
  // lookup.
  EXPECT_EQ(relations.CreateParty("Monster"), nullptr);
  EXPECT_EQ(capture.Texts(LogLevel::Error), std::vector<std::string>{"이미 존재하는 파티이름 입니다. [Monster]"});
  EXPECT_EQ(relations["Monster"], relations.MonsterParty);
}

TEST_F(RelationManagerTest, ASecondInitializeKeepsTheParties) {
  Party* hero = relations.MyHeroParty;
  platform::LogCapture capture;
  // Creating the parties again would log an error for each taken name, as the test above shows, so
  // a count of zero means no creation was attempted.
  relations.Initialize();
  EXPECT_EQ(relations.MyHeroParty, hero);
  EXPECT_EQ(capture.Count(LogLevel::Error), 0u);
}

TEST_F(RelationManagerTest, MembersAreListedByKindAndByRelation) {
  TestUnit hero, monster1, monster2;
  OtherUnit monster3;
  // Registering hands back the party of that id, which is the value a caller keeps in
  // CurrentParty.
  EXPECT_EQ(relations.RegistPartyMember(&hero, 1), relations.MyHeroParty);
  for (Unit* u : std::initializer_list<Unit*>{&monster1, &monster2, &monster3}) {
    u->CurrentParty = relations.RegistPartyMember(u, 4);
  }
  hero.CurrentParty = relations.MyHeroParty;

  std::vector<TestUnit*> units;
  EXPECT_EQ(relations.GetPartyMembers(units, 4), 3);
  EXPECT_EQ(units, (std::vector<TestUnit*>{&monster1, &monster2, &monster3}));
  std::vector<OtherUnit*> others;
  // Party 4 has three members, but only monster3 is an OtherUnit, so the element type of the list
  // acts as a filter.
  EXPECT_EQ(relations.GetPartyMembers(others, 4), 1);
  // A unit that names the character kind is still no character.
  std::vector<Character*> characters;
  EXPECT_EQ(relations.GetPartyMembers(characters, 4), 0);
  EXPECT_EQ(relations.GetPartyMembers(units, relations.MyHeroParty, RelationType::Hostile), 3);
  // Each call empties the list before filling it: units held three monsters until here and holds
  // just the hero afterwards. The return value is the number of units found.
  EXPECT_EQ(relations.GetPartyMembers(units, relations.MonsterParty, RelationType::Hostile), 1);
  EXPECT_EQ(units, std::vector<TestUnit*>{&hero});
  // Monster holds MyHero as Hostile and itself as Friendly, so All gathers 1 + 3 = 4 units.
  EXPECT_EQ(relations.GetPartyMembers(units, relations.MonsterParty, RelationType::All), 4);
  EXPECT_EQ(units.front(), &hero);  // parties in the order they were made

  platform::LogCapture capture;
  // Makes sure the list is not empty, so the next checks prove that a null party still clears it.
  units.push_back(&hero);
  EXPECT_EQ(relations.GetPartyMembers(units, nullptr, RelationType::All), 0);
  EXPECT_TRUE(units.empty());
  EXPECT_EQ(capture.Texts(LogLevel::Warning), std::vector<std::string>{"current party is null"});

  // Units outside the manager's tests must leave before it goes.
  for (Unit* u : std::initializer_list<Unit*>{&hero, &monster1, &monster2, &monster3}) {
    relations.UnregistPartyMember(u);
    u->CurrentParty = nullptr;
  }
  EXPECT_EQ(relations.GetPartyMembers(units, 4), 0);
}

TEST_F(RelationManagerTest, FindPartyMemberGivesTheFirstAcceptedMemberOfTheListOrder) {
  TestUnit hero, monster1, monster2;
  OtherUnit monster3;
  hero.CurrentParty = relations.RegistPartyMember(&hero, 1);
  // monster3 is registered between the other two on purpose: the list order becomes monster1,
  // monster3, monster2, so a search that skips monster1 must stop at monster3, not at monster2.
  for (Unit* u : std::initializer_list<Unit*>{&monster1, &monster3, &monster2}) {
    u->CurrentParty = relations.RegistPartyMember(u, 4);
  }
  // In turn these accept the first entry, skip one entry, match only monster2 or the hero, and
  // match nothing, so the search is tried with early, late and missing hits.
  const std::vector<std::function<bool(const TestUnit*)>> tests = {
      [](const TestUnit*) { return true; },
      [&](const TestUnit* u) { return u != &monster1; },
      [&](const TestUnit* u) { return u == &monster2 || u == &hero; },
      [](const TestUnit*) { return false; },
  };
  // The same answer as the first accepted entry of the filled list, for every party and mask.
  for (Party* from : {relations.MyHeroParty, relations.MonsterParty, relations.UIParty}) {
    for (RelationType mask : {RelationType::Hostile, RelationType::Friendly, RelationType::All}) {
      std::vector<TestUnit*> list;
      // UIParty has no members, so its Friendly list is empty and the search has to give null
      // there as well.
      relations.GetPartyMembers(list, from, mask);
      for (size_t i = 0; i < tests.size(); ++i) {
        const auto it = std::find_if(list.begin(), list.end(), tests[i]);
        EXPECT_EQ(relations.FindPartyMember<TestUnit>(from, mask, tests[i]), it != list.end() ? *it : nullptr)
            << from->Name << " " << static_cast<int>(mask) << " test " << i;
      }
    }
  }
  EXPECT_EQ(relations.FindPartyMember<TestUnit>(relations.MyHeroParty, RelationType::Hostile, tests[1]), &monster3);
  // Members of another kind are not offered to the test.
  int asked = 0;
  // Refuses its first five calls, so the search cannot stop early and asked counts the candidates
  // offered. Of the four units only monster3 is an OtherUnit, hence exactly one call.
  const auto count = [&asked](const OtherUnit*) { return ++asked > 5; };
  EXPECT_EQ(relations.FindPartyMember<OtherUnit>(relations.MyHeroParty, RelationType::All, count), nullptr);
  EXPECT_EQ(asked, 1);

  platform::LogCapture capture;
  EXPECT_EQ(relations.FindPartyMember<TestUnit>(nullptr, RelationType::All, tests[0]), nullptr);
  EXPECT_EQ(capture.Texts(LogLevel::Warning), std::vector<std::string>{"current party is null"});
  for (Unit* u : std::initializer_list<Unit*>{&hero, &monster1, &monster2, &monster3}) {
    relations.UnregistPartyMember(u);
    u->CurrentParty = nullptr;
  }
}

TEST_F(RelationManagerTest, AnUnknownPartyIdLandsInTheEmptySetUntilTheUnitJoinsOne) {
  TestUnit stray;
  // Null means no party has this id, yet the unit is not dropped: it is filed under
  // EMPTY_PARTY_ID, where MembersOf finds it.
  EXPECT_EQ(relations.RegistPartyMember(&stray, 42), nullptr);
  ASSERT_NE(relations.MembersOf(RelationManager::EMPTY_PARTY_ID), nullptr);
  EXPECT_EQ(relations.MembersOf(RelationManager::EMPTY_PARTY_ID)->size(), 1u);
  std::vector<TestUnit*> units;
  EXPECT_EQ(relations.GetPartyMembers(units, 42), 1);  // key 0 when no such party exists
  // No unregistering comes in between: joining party 2 takes the unit out of the empty set by
  // itself.
  stray.CurrentParty = relations.RegistPartyMember(&stray, 2);
  EXPECT_TRUE(relations.MembersOf(RelationManager::EMPTY_PARTY_ID)->empty());
  EXPECT_EQ(relations.GetPartyMembers(units, 2), 1);
  relations.UnregistPartyMember(&stray);
  stray.CurrentParty = nullptr;
}

TEST_F(RelationManagerTest, RemoveAndClearLetThePartiesBeMadeAgainWithEmptyMemberSets) {
  TestUnit unit;
  unit.CurrentParty = relations.RegistPartyMember(&unit, 1);
  // The unit is still registered at this point, so the manager is cleared with a member in place.
  relations.Clear();
  EXPECT_EQ(relations.MyHeroParty, nullptr);
  EXPECT_EQ(relations["MyHero"], nullptr);
  EXPECT_EQ(unit.CurrentParty->Name, "MyHero");  // the old party object still answers
  relations.Initialize();
  ASSERT_NE(relations.MyHeroParty, nullptr);
  // Ids start from 1 again after Clear, which keeps the bare ids usable for the new parties.
  EXPECT_EQ(relations.MyHeroParty->ID, 1);
  std::vector<TestUnit*> units;
  // The new party 1 must not inherit the unit that was filed under the same id before the Clear.
  EXPECT_EQ(relations.GetPartyMembers(units, 1), 0);
  relations.UnregistPartyMember(&unit);

  Party* pet = relations.MyPetParty;
  // Removing a party by pointer also resets the matching MyPetParty field. MyHero had no entry for
  // the pet, so its ids stay 1 and 4.
  relations.Remove(pet);
  EXPECT_EQ(relations[2], nullptr);
  EXPECT_EQ(relations.MyPetParty, nullptr);
  EXPECT_EQ(relations.GetPatyIDs(relations.MyHeroParty, RelationType::All), (std::vector<int32_t>{1, 4}));
  unit.CurrentParty = nullptr;
}

// The unit side, through the shared manager.
TEST(UnitPartyTest, AUnitThatChangesPartyIsInExactlyOneMemberSet) {
  RelationManager& relations = *RelationManager::Instance();
  // The instance is shared by the whole test process and may be set up already; a repeated
  // Initialize keeps the existing parties, so the call is harmless.
  relations.Initialize();
  platform::Engine engine(std::make_unique<platform::ManualClock>());
  auto* unit = engine.CreateNode("Unit")->AddComponent<TestUnit>();
  // Counts the unit over the empty set, id 0, and the five parties. A unit left behind in its old
  // set when it changes party would give 2.
  auto memberships = [&] {
    int count = 0;
    for (int32_t id : {0, 1, 2, 3, 4, 5}) {
      const auto* set = relations.MembersOf(id);
      if (set != nullptr) count += static_cast<int>(std::count(set->begin(), set->end(), unit));
    }
    return count;
  };
  unit->SetParty(relations.MyHeroParty->ID);
  EXPECT_EQ(unit->CurrentParty, relations.MyHeroParty);
  unit->SetParty(relations.MonsterParty->ID);
  EXPECT_EQ(unit->CurrentParty, relations.MonsterParty);
  EXPECT_EQ(memberships(), 1);
  EXPECT_EQ(std::count(relations.MembersOf(4)->begin(), relations.MembersOf(4)->end(), unit), 1);

  platform::LogCapture capture;
  // For an unknown id the unit loses its party and an error is logged, but it still moves from the
  // Monster set to set 0, so the count stays at 1.
  unit->SetParty(99);
  EXPECT_EQ(unit->CurrentParty, nullptr);
  EXPECT_EQ(capture.Texts(LogLevel::Error), std::vector<std::string>{"current party empty! partyID :99"});
  EXPECT_EQ(memberships(), 1);  // in the empty set now
  EXPECT_EQ(std::count(relations.MembersOf(0)->begin(), relations.MembersOf(0)->end(), unit), 1);

  unit->SetParty(relations.MyPetParty->ID);
  // Leaving outright takes the unit out of every counted set, the empty one included, unlike an
  // unknown id.
  unit->UnregistParty();
  EXPECT_EQ(unit->CurrentParty, nullptr);
  EXPECT_EQ(memberships(), 0);

  // A unit that goes away leaves its set.
  unit->SetParty(relations.UIParty->ID);
  // The shared manager outlives this test, so a pointer left in set 5 would dangle once the node
  // is destroyed.
  platform::DestroyImmediate(unit->node());
  EXPECT_TRUE(relations.MembersOf(5)->empty());
}

}  // namespace
