// The character registry built from small character templates of the tests' own: its load, its
// spawns and pools, the player's hero, the remembered facings, the target searches, distances and
// minimap lists. Monster rows come from a content folder.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "resources/resource_manager.h"
#include "battle/character_fixture.h"
#include "battle/characters/character_manager.h"
#include "battle/world/monster_data.h"
#include "data/field_monster_info.h"
#include "data/monster_rows.h"
#include "data/table_test_support.h"
#include "platform/log.h"
#include "platform/scene_node.h"

namespace {

using namespace battle_test;
using platform::LogLevel;
using platform::Vector3;

// Goes into the hero template, so heroes taken from heroPool carry this type. Each
// CreateAIController call makes a new TestAI bound to this hero and hands ownership to the caller.
class TestHero : public Hero {
 public:
  std::unique_ptr<AIController> CreateAIController() override { return std::make_unique<TestAI>(this); }
  std::string GetBaseWeaponFxName(bool, EquipSlot) override { return "sword"; }
};
// These three add no behaviour. They exist as separate types because a spawn names the component
// type it expects from the pool. Gold and silver derive from TestMonster, and a character spawned
// as plain TestMonster can still carry a gold or silver row, since the row comes with its data.
class TestMonster : public TestCharacter {};
class TestGoldMonster : public TestMonster {};
class TestSilverMonster : public TestMonster {};
// The kind is a template argument, so each alias below is its own component type with a fixed
// Type(). Push picks the pool by kind, and the None alias gives it a kind that belongs to no pool.
template <CharacterType kType>
class TestKind : public TestCharacter {
 public:
  CharacterType Type() const override { return kType; }
};
using TestNpc = TestKind<CharacterType::Npc>;
using TestPet = TestKind<CharacterType::Pet>;
using TestCreature = TestKind<CharacterType::Creature>;
using TestAlter = TestKind<CharacterType::Alter>;
using TestNone = TestKind<CharacterType::None>;

// Monster rows: 2001 fights back only, 2002 attacks on sight, 2003 is an event (silver) monster,
// 2004 the gold monster.
constexpr int kShy = 2001, kAggressive = 2002, kSilver = 2003, kGold = 2004;

// Builds one inactive original: controller and character on the top node, the look two levels
// below it. The caller owns the result and either moves it into the prefab registry or
// instantiates it directly.
template <class T>
std::unique_ptr<platform::SceneNode> Template(const std::string& name) {
  auto node = platform::SceneNode::CreateTemplate(name);
  node->AddComponent<TestController>();
  node->AddComponent<T>();
  node->CreateChild("model")->CreateChild("look")->AddComponent<TestLook>();
  return node;
}

// The order matters twice. AddTemplates pairs address i with template i, so index 2 must be gold
// in both lists, and the first five are the ones whose absence stops the load.
const char* const kAddresses[] = {"prefab/hero", "prefab/monster", "prefab/gold_monster", "prefab/silver_monster",
                                  "prefab/npc",  "prefab/pet",     "prefab/creature",     "prefab/alter"};

class ManagerTest : public table_test::TableLoadTest {
 protected:
  // The relations are set up first because the spawn helpers read party ids from them, and the
  // table has to be registered before LoadToEnd for its rows to be there.
  void SetUp() override {
    RelationManager::Instance()->Initialize();
    // Rows differ only in number, sub type and disposition. All have 100 HP, so setting HP to 0 in
    // a test is what makes a monster dead.
    const auto row = [](int no, const char* subType, const char* disposition) {
      return monster_test::Line(no, {{"sub_type", subType}, {"disposition", disposition}, {"hp", "100"}});
    };
    content.AddTable("FieldMonsterTable", "FieldMonsterTableInAsset",
                     monster_test::Header() + row(kShy, "Monster", "0") + row(kAggressive, "Monster", "1") +
                         row(kSilver, "Event", "1") + row(kGold, "GoldAhng", "1"));
    LoadToEnd();
    // The gold id is known only once the rows are loaded. If it did not match row 2004, the gold
    // tests would be spawning an ordinary monster, so the set-up stops here.
    ASSERT_EQ(FieldMonsterTable::GoldID, kGold);
    manager = CharacterManager::Instance();
    manager->Play();
    root = engine->CreateNode("units");
  }
  // Both the manager and the prefab registry are reached through statics and outlive the fixture
  // object. Characters left registered, or templates left under an address, would carry over into
  // the next test.
  void TearDown() override {
    manager->Clear();
    ResourceManager::ClearBuiltInPrefabs();
  }

  // Every template but the skipped address.
  void AddTemplates(const std::string& skip = "") {
    // Filled in the order of kAddresses; a new kind has to be added at the same index in both.
    std::vector<std::unique_ptr<platform::SceneNode>> templates;
    templates.push_back(Template<TestHero>("hero"));
    templates.push_back(Template<TestMonster>("monster"));
    templates.push_back(Template<TestGoldMonster>("gold"));
    templates.push_back(Template<TestSilverMonster>("silver"));
    templates.push_back(Template<TestNpc>("npc"));
    templates.push_back(Template<TestPet>("pet"));
    templates.push_back(Template<TestCreature>("creature"));
    templates.push_back(Template<TestAlter>("alter"));
    // An empty skip equals no address, so all eight are registered. A skipped template stays in
    // the vector and is destroyed with it on return.
    for (size_t i = 0; i < templates.size(); ++i)
      if (skip != kAddresses[i]) ResourceManager::AddBuiltInPrefab(kAddresses[i], std::move(templates[i]));
  }
  // Drives the load routine for at most five frames, so a load that hangs fails here instead of
  // looping forever. A failed ASSERT leaves only this helper and not the calling test, which is
  // why Ready checks IsReady again.
  void Load() {
    const platform::RoutineHandle load = manager->StartRoutine(manager->Load());
    for (int i = 0; i < 5 && load.IsRunning(); ++i) Frames(1);
    ASSERT_FALSE(load.IsRunning());
  }
  void Ready() {
    AddTemplates();
    Load();
    ASSERT_TRUE(manager->IsReady);
  }
  // One manager update of a sixtieth of a second. It ends the pending state of new spawns and
  // sends finished characters back to their pools, so tests call it between spawning and
  // searching.
  void Pass() { manager->OnUpdate(1.0f / 60.0f); }

  // Without a party the hero joins the player's own. The returned hero is still pending: plain
  // lookups do not see it until Pass has run.
  TestHero* SpawnHero(Vector3 at, Party* party = nullptr) {
    TestData& data = heroData.emplace_back();
    data.partyId = (party != nullptr ? party : RelationManager::Instance()->MyHeroParty)->ID;
    data.position = at;
    return manager->SpawnCharacter<TestHero>(manager->heroPool, &data, root, false);
  }
  // T has to be the component type of the pool's template. The default pool is the ordinary one
  // even for gold, silver and boss rows, which is enough for the searches because they tell those
  // apart by the data. The party is written after Refresh, so it replaces whatever Refresh left
  // there.
  template <class T = TestMonster>
  T* SpawnMonster(int no, Vector3 at, bool boss = false, CharacterPool* pool = nullptr) {
    MonsterData& data = monsterData.emplace_back();
    data.Refresh(MapType::Field, no, at, boss);
    data.partyId = RelationManager::Instance()->MonsterParty->ID;
    return manager->SpawnCharacter<T>(pool != nullptr ? pool : manager->monsterPool, &data, root, true);
  }

  // Keeps the test kinds' lines (templates without a linked model root, rows without constants) out of
  // the output; the tests capture what they look at themselves.
  platform::LogCapture quiet;
  CharacterManager* manager = nullptr;
  platform::SceneNode* root = nullptr;
  // Characters keep a pointer to their data, so the elements must not move. Adding at the end of a
  // deque leaves the addresses of existing elements valid, where a growing vector would leave
  // earlier characters with dangling pointers.
  std::deque<TestData> heroData;
  std::deque<MonsterData> monsterData;
};

// Size and fill are separate things: only the hero and monster pools are filled during the load
// (10 and 30 parked), while the gold pool has size 30 and nothing parked until something is
// spawned and returned.
TEST_F(ManagerTest, LoadBuildsEveryPoolInOrder) {
  AddTemplates();
  platform::LogCapture capture;
  Load();
  EXPECT_TRUE(manager->IsReady);
  EXPECT_TRUE(capture.Contains(LogLevel::Info, "CharacterManager.Loading complete. IsRead : True"));
  struct Pool {
    CharacterPool* pool;
    const char* name;
    int size;
    int parked;
    bool grows;
  };
  const Pool pools[] = {{manager->heroPool, "[HeroPool]", 10, 10, false},
                        {manager->monsterPool, "[MonsterPool]", 30, 30, true},
                        {manager->goldMonsterPool, "[GoldMonsterPool]", 30, 0, true},
                        {manager->silverMonsterPool, "[SilverMonsterPool]", 1, 0, false},
                        {manager->npcPool, "[NPCPool]", 10, 0, false},
                        {manager->petPool, "[PetPool]", 4, 0, true},
                        {manager->creaturePool, "[CreaturePool]", 3, 0, true},
                        {manager->alterPool, "[AlterPool]", 2, 0, true}};
  const platform::SceneNode* own = manager->node();
  // Fatal, because the loop below indexes the children by the same i. Equality also rules out a
  // ninth pool or one built twice.
  ASSERT_EQ(own->childCount(), std::size(pools));
  for (size_t i = 0; i < std::size(pools); ++i) {
    SCOPED_TRACE(pools[i].name);
    ASSERT_NE(pools[i].pool, nullptr);
    EXPECT_EQ(own->GetChild(i)->name(), pools[i].name);
    EXPECT_EQ(pools[i].pool->node(), own->GetChild(i));
    EXPECT_EQ(pools[i].pool->PoolSize, pools[i].size);
    EXPECT_EQ(pools[i].pool->Count(), pools[i].parked);
    EXPECT_EQ(pools[i].pool->AutoIncreaseSize, pools[i].grows);
  }
}

// Templates are fetched in the order of the cases and each pool is built before the next fetch, so
// the number built equals the index of the missing one. Without gold, the hero and monster pools
// exist and the load ends there.
TEST_F(ManagerTest, LoadStopsAtAMissingTemplateOfTheFirstFive) {
  struct Case {
    const char* address;
    const char* error;
    int built;
  };
  const Case cases[] = {{"prefab/hero", "플레이어 프리팹 로딩 실패로 중단", 0},
                        {"prefab/monster", "몬스터 프리팹 로딩 실패로 중단", 1},
                        {"prefab/gold_monster", "골드 몬스터 프리팹 로딩 실패로 중단", 2},
                        {"prefab/silver_monster", "실버 몬스터 프리팹 로딩 실패로 중단", 3},
                        {"prefab/npc", "NPC 프래팹 로딩 실패로 중단", 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    ResourceManager::ClearBuiltInPrefabs();
    AddTemplates(c.address);
    // Wipes what the previous case left. IsReady is set to true on purpose, so the later check
    // proves that Load itself takes it back.
    manager->heroPool = manager->monsterPool = nullptr;
    manager->IsReady = true;
    // Pools from earlier cases stay under the manager's node, so only the difference counts. By
    // the NPC case 0 + 1 + 2 + 3 = 6 are already there, and 4 more are added.
    const size_t before = manager->node()->childCount();
    platform::LogCapture capture;
    Load();
    EXPECT_FALSE(manager->IsReady);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, c.error));
    // A stopped load leaves before the closing message, so that line is not logged with False
    // either.
    EXPECT_FALSE(capture.Contains(LogLevel::Info, "CharacterManager.Loading complete. IsRead : False"));
    EXPECT_EQ(manager->node()->childCount() - before, static_cast<size_t>(c.built));
    // Spawning is refused.
    TestData data;
    EXPECT_EQ(manager->SpawnCharacter<TestHero>(manager->heroPool, &data, root, false), nullptr);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "CharacterManager 가 아직 준비되지 않았습니다."));
  }
}

// Pet comes after the first five, so its absence does not stop the load or clear IsReady. It shows
// only when something is spawned from that pool.
TEST_F(ManagerTest, APoolWithoutItsTemplateSpawnsNothing) {
  AddTemplates("prefab/pet");
  Load();
  EXPECT_TRUE(manager->IsReady);
  platform::LogCapture capture;
  TestData data;
  EXPECT_EQ(manager->SpawnCharacter<TestPet>(manager->petPool, &data, root, false), nullptr);
  bool named = false;
  // Looks only for the pool's name inside the error texts, leaving the rest of the wording free to
  // change.
  for (const std::string& line : capture.Texts(LogLevel::Error)) named |= line.find("[PetPool]") != std::string::npos;
  EXPECT_TRUE(named);
  // The true argument includes pending characters, so this shows that the refused spawn was not
  // left waiting for the next pass either.
  EXPECT_TRUE(manager->GetAll<Character>(true).empty());
}

TEST_F(ManagerTest, ASpawnIsPendingUntilThePassEndsAndShowsItsData) {
  Ready();
  platform::LogCapture capture;
  // The monster pool's template has no TestHero, so asking for one yields null and exactly one
  // warning. The rfind with position 0 below is a starts-with check, because the message goes on
  // with details of the character.
  EXPECT_EQ(manager->SpawnCharacter<TestHero>(manager->monsterPool, &heroData.emplace_back(), root, false), nullptr);
  ASSERT_EQ(capture.Texts(LogLevel::Warning).size(), 1u);
  EXPECT_EQ(capture.Texts(LogLevel::Warning)[0].rfind("플레이어 프리팹을 확인해주세요. Character[", 0), 0u);

  TestHero* hero = SpawnHero({3.0f, 4.0f, 0.0f});
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(hero->node()->parent(), root);
  EXPECT_EQ(hero->node()->localScale(), Vector3::one());
  EXPECT_EQ(hero->Data, &heroData.back());
  EXPECT_EQ(hero->LocalPosition(), Vector3(3.0f, 4.0f, 0.0f));
  const int id = hero->RuntimeID();
  EXPECT_GE(id, 1);
  // A pending character is hidden from the plain lookup and found only when the second argument
  // asks for pending ones too.
  EXPECT_EQ(manager->Get(id), nullptr);
  EXPECT_EQ(manager->Get(id, true), hero);
  Pass();
  EXPECT_EQ(manager->Get(id), hero);

  // A finished character leaves after the pass, back to its pool.
  const int parked = manager->heroPool->Count();
  hero->Finish();
  Pass();
  EXPECT_EQ(manager->Get(id), nullptr);
  // The runtime id is taken away on the way back to the pool, so a test that needs it later has to
  // copy it before the character finishes.
  EXPECT_EQ(hero->RuntimeID(), -1);
  EXPECT_EQ(manager->heroPool->Count(), parked + 1);
}

// The single spawn is refused while a registered gold monster exists, but a pending one does not
// count. Two spawns before the same Pass therefore both succeed, and the third, after it, returns
// null.
TEST_F(ManagerTest, OneGoldMonsterAtATimeExceptWithinOneStep) {
  Ready();
  const auto spawnGold = [&] {
    MonsterData& data = monsterData.emplace_back();
    data.Refresh(MapType::Field, kGold, {}, false);
    return manager->SpawnSingleCharacter<TestGoldMonster>(manager->goldMonsterPool, &data, root);
  };
  TestGoldMonster* first = spawnGold();
  TestGoldMonster* second = spawnGold();
  ASSERT_NE(first, nullptr);
  EXPECT_NE(second, nullptr);
  Pass();
  EXPECT_EQ(spawnGold(), nullptr);
  // Dead but still playing its death: still there.
  first->Data->RuntimeStat.Set(StatType::HP, 0);
  // With both at 0 HP the next spawn is still refused: being registered is what blocks it, not
  // being alive. Only Finish followed by a Pass frees the place.
  second->Data->RuntimeStat.Set(StatType::HP, 0);
  EXPECT_EQ(spawnGold(), nullptr);
  first->Finish();
  second->Finish();
  Pass();
  // Gold monsters go back to the gold pool.
  EXPECT_EQ(manager->goldMonsterPool->Count(), 2);
  // Still the 30 filled at load, so neither gold monster was parked among the ordinary ones.
  EXPECT_EQ(manager->monsterPool->Count(), 30);
  EXPECT_NE(spawnGold(), nullptr);
}

// Each spawn is wrapped in a std::function because the character type is a template argument and
// differs per case, while the loop needs one common signature.
TEST_F(ManagerTest, PushReturnsEachKindToItsPool) {
  Ready();
  struct Case {
    const char* name;
    CharacterPool* pool;
    std::function<Character*(CharacterData*)> spawn;
  };
  const Case cases[] = {
      {"silver", manager->silverMonsterPool,
       [&](CharacterData* d) { return manager->SpawnCharacter<TestSilverMonster>(manager->silverMonsterPool, d, root, false); }},
      {"npc", manager->npcPool, [&](CharacterData* d) { return manager->SpawnCharacter<TestNpc>(manager->npcPool, d, root, false); }},
      {"creature", manager->creaturePool,
       [&](CharacterData* d) { return manager->SpawnCharacter<TestCreature>(manager->creaturePool, d, root, false); }},
      {"alter", manager->alterPool,
       [&](CharacterData* d) { return manager->SpawnCharacter<TestAlter>(manager->alterPool, d, root, false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Character* character = c.spawn(&heroData.emplace_back());
    ASSERT_NE(character, nullptr);
    // Counted after the spawn, since these pools start empty and make the character on demand: 0
    // parked now, 1 after the return. No Pass runs in between, so Unregist also works on a pending
    // character.
    const int parked = c.pool->Count();
    EXPECT_TRUE(manager->Unregist(character->RuntimeID()));
    EXPECT_EQ(c.pool->Count(), parked + 1);
    EXPECT_FALSE(character->node()->activeSelf());
  }
  EXPECT_FALSE(manager->Unregist(12345));

  // No pool holds this kind, so the character is instantiated straight from its template and given
  // to Push directly.
  auto none = Template<TestNone>("none");
  platform::SceneNode* made = engine->Instantiate(*none, root);
  platform::LogCapture capture;
  EXPECT_FALSE(manager->Push(made->GetComponent<TestNone>()));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "정의되지 않은 타입 입니다. type : [None]"));
}

// Ids of characters that left while facing right are kept in a list of ten; an id that is neither
// registered nor listed counts as Left. With eleven such heroes, ids[0] drops out and reads Left,
// while ids[1] to ids[10] still read Right.
TEST_F(ManagerTest, TheLastTenRightFacingIdsKeepTheirFacing) {
  Ready();
  std::vector<int> ids;
  for (int i = 0; i < 11; ++i) {
    TestHero* hero = SpawnHero({});
    hero->SetDirection(Character::DirectionType::Right, true);
    // Read before Finish, which costs the hero its id. Each spawn gets a new id even when the pool
    // hands out a hero used before.
    ids.push_back(hero->RuntimeID());
    Pass();
    hero->Finish();
    Pass();
  }
  TestHero* left = SpawnHero({});
  left->SetDirection(Character::DirectionType::Left, true);
  const int leftId = left->RuntimeID();
  Pass();
  // Asked while the hero is registered, so this is its own facing. The same question after it has
  // left gives Left as the default, because left-facing ids are not stored.
  EXPECT_EQ(manager->GetCharacterDirection(leftId), Character::DirectionType::Left);
  left->Finish();
  Pass();

  EXPECT_EQ(manager->rightCharacterList.size(), 10u);
  EXPECT_EQ(manager->GetCharacterDirection(ids[0]), Character::DirectionType::Left);
  for (int i = 1; i < 11; ++i) EXPECT_EQ(manager->GetCharacterDirection(ids[i]), Character::DirectionType::Right);
  EXPECT_EQ(manager->GetCharacterDirection(leftId), Character::DirectionType::Left);

  // A registered character answers for itself.
  TestHero* reused = SpawnHero({});
  reused->SetDirection(Character::DirectionType::Left, true);
  // The qualified call runs the base class version, which only drops the registration.
  // CharacterManager's own Unregist would also push the hero back to its pool, and it is needed
  // again on the next line.
  manager->Manager::Unregist(reused->RuntimeID());
  ASSERT_TRUE(manager->Regist(ids[5], reused));
  Pass();
  // ids[5] is still in the list as right-facing, yet the answer is Left: the registered character
  // is asked first and the list only when there is none.
  EXPECT_EQ(manager->GetCharacterDirection(ids[5]), Character::DirectionType::Left);

  platform::LogCapture capture;
  EXPECT_EQ(manager->GetCharacterDirection(-1), Character::DirectionType::Left);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "유효하지 않은 아이디 입니다. 기본 방향을 사용합니다. left"));
}

// Setting a new own hero takes control from the previous one, so at most one of the two accepts
// input. Clear drops the reference and the control along with the registrations.
TEST_F(ManagerTest, TheOwnHeroTakesInputUntilReplacedOrCleared) {
  Ready();
  TestHero* first = SpawnHero({});
  TestHero* second = SpawnHero({});
  const int firstId = first->RuntimeID(), secondId = second->RuntimeID();
  CharacterManager::SetMyCharacter(first);
  EXPECT_TRUE(first->IsControllable());
  CharacterManager::SetMyCharacter(second);
  EXPECT_FALSE(first->IsControllable());
  EXPECT_TRUE(second->IsControllable());
  EXPECT_EQ(CharacterManager::MyCharacter.Get(), second);
  Pass();
  const int parked = manager->heroPool->Count();
  manager->Clear();
  EXPECT_EQ(CharacterManager::MyCharacter.Get(), nullptr);
  EXPECT_FALSE(second->IsControllable());
  EXPECT_TRUE(manager->GetAll<Character>(true).empty());
  // The pool started with 10 parked and two heroes were taken, so 8 were left and Clear brings it
  // back to 10.
  EXPECT_EQ(manager->heroPool->Count(), parked + 2);
  // Emptied first, then the cleared heroes (facing right) are remembered.
  EXPECT_EQ(manager->rightCharacterList, (std::vector<int>{firstId, secondId}));
}

TEST_F(ManagerTest, AMonsterThatOnlyFightsBackWaitsToBeHit) {
  Ready();
  TestHero* far = SpawnHero({1000.0f, 0.0f, 0.0f});
  TestMonster* shy = SpawnMonster(kShy, {});
  SpawnHero({10.0f, 0.0f, 0.0f});
  Pass();
  int target = -1;
  // The hero 10 away is well within 100 and still ignored, because this row needs an attacker
  // first. The attacker set below is then chosen at a distance of 1000, so the range does not
  // limit it.
  EXPECT_EQ(manager->FindAttackTarget(shy, target, 100.0f), nullptr);
  EXPECT_EQ(target, -1);
  shy->LastAttackerID = far->RuntimeID();
  EXPECT_EQ(manager->FindAttackTarget(shy, target, 100.0f), far);
  EXPECT_EQ(target, far->RuntimeID());
}

// The target id is passed in and out: a valid one is kept even if another hero is closer. The hero
// at (30, 40) is exactly 50 away, so a range of 50 keeps it and 49 drops it.
TEST_F(ManagerTest, FindAttackTargetKeepsATargetUpToTheRange) {
  Ready();
  TestMonster* aggressive = SpawnMonster(kAggressive, {});
  TestHero* near = SpawnHero({30.0f, 40.0f, 0.0f});
  TestHero* nearer = SpawnHero({10.0f, 0.0f, 0.0f});
  Pass();
  int target = near->RuntimeID();
  EXPECT_EQ(manager->FindAttackTarget(aggressive, target, 50.0f), near);
  EXPECT_EQ(target, near->RuntimeID());
  // Beyond the range, or with no id, the search starts anew and takes the nearest.
  EXPECT_EQ(manager->FindAttackTarget(aggressive, target, 49.0f), nearer);
  EXPECT_EQ(target, nearer->RuntimeID());
  for (int none : {0, -1}) {
    target = none;
    EXPECT_EQ(manager->FindAttackTarget(aggressive, target, 100.0f), nearer);
  }
  // A dead target is dropped.
  nearer->Data->RuntimeStat.Set(StatType::HP, 0);
  near->Data->RuntimeStat.Set(StatType::HP, 0);
  EXPECT_EQ(manager->FindAttackTarget(aggressive, target, 100.0f), nullptr);
  EXPECT_EQ(target, -1);

  // The character's own search follows the pick; the distance check keeps or replaces it.
  near->Data->RuntimeStat.Set(StatType::HP, 100);
  // Only the hero at distance 50 is alive again, so the character's own search with 60 must find
  // it. Lowering the Range stat to 20 then puts it out of reach, and with the closer hero still
  // dead there is no replacement, which leaves -1.
  aggressive->Data->RuntimeStat.Set(StatType::Range, 60);
  EXPECT_EQ(aggressive->FindAttackTarget(60.0f), near);
  EXPECT_EQ(aggressive->AttackTargetID, near->RuntimeID());
  aggressive->Data->RuntimeStat.Set(StatType::Range, 20);
  aggressive->CheckAttackTargetDistance(false);
  EXPECT_EQ(aggressive->AttackTargetID, -1);
}

TEST_F(ManagerTest, AHeroTakesTheFirstGoldMonsterWithinReachBeforeTheNearest) {
  Ready();
  TestHero* hero = SpawnHero({});
  TestMonster* ordinary = SpawnMonster(kAggressive, {10.0f, 0.0f, 0.0f});
  TestMonster* gold = SpawnMonster(kGold, {100.0f, 0.0f, 0.0f});
  Pass();
  // The limit is inclusive: gold at exactly 100 is taken at range 100, ahead of the monster at 10.
  // At 99.9 it is out of reach and the nearest one is chosen.
  EXPECT_EQ(manager->GetHeroTarget(hero, RelationType::Hostile, true, 100.0f), gold);
  EXPECT_EQ(manager->GetHeroTarget(hero, RelationType::Hostile, true, 99.9f), ordinary);
  int target = -1;
  EXPECT_EQ(manager->FindAttackTarget(hero, target, 100.0f), gold);

  // Silver and boss monsters come next, each only as the first of its kind.
  TestMonster* silver = SpawnMonster(kSilver, {90.0f, 0.0f, 0.0f});
  Pass();
  // A range of 95 keeps the gold monster at 100 out of the way, so silver at 90 is weighed only
  // against the ordinary one at 10.
  EXPECT_EQ(manager->GetHeroTarget(hero, RelationType::Hostile, true, 95.0f), silver);
  TestMonster* boss = SpawnMonster(kAggressive, {80.0f, 0.0f, 0.0f}, true);
  Pass();
  silver->Data->RuntimeStat.Set(StatType::HP, 0);
  EXPECT_EQ(manager->GetHeroTarget(hero, RelationType::Hostile, true, 95.0f), boss);
  EXPECT_EQ(manager->GetLiveBossMonster(hero, RelationType::Hostile, -1), boss);
  EXPECT_EQ(manager->GetLiveBossMonster(hero, RelationType::Hostile, boss->RuntimeID()), boss);

  // Dead members are searched only when asked for.
  boss->Data->RuntimeStat.Set(StatType::HP, 0);
  EXPECT_EQ(manager->GetLiveBossMonster(hero, RelationType::Hostile, boss->RuntimeID()), nullptr);
  // Passing false lets the dead in. Silver at 90 and the boss at 80 are both dead here, and the
  // boss is the one returned, even though a living monster stands at 10.
  EXPECT_EQ(manager->GetHeroTarget(hero, RelationType::Hostile, false, 95.0f), boss);
  EXPECT_EQ(manager->GetHeroTarget(hero, RelationType::Hostile, true, 95.0f), ordinary);
  // No relation, no member.
  EXPECT_EQ(manager->GetHeroTarget(hero, RelationType::Friendly, true, 1000.0f), nullptr);
}

TEST_F(ManagerTest, TheLiveBossIsTheFirstBossNeitherFinishedNorDead) {
  Ready();
  TestHero* hero = SpawnHero({});
  SpawnMonster(kAggressive, {10.0f, 0.0f, 0.0f});
  TestMonster* finished = SpawnMonster(kAggressive, {20.0f, 0.0f, 0.0f}, true);
  TestMonster* dead = SpawnMonster(kAggressive, {30.0f, 0.0f, 0.0f}, true);
  TestMonster* live = SpawnMonster(kAggressive, {40.0f, 0.0f, 0.0f}, true);
  Pass();
  // Distance plays no part in this search: the boss registered first is returned. The monster at
  // 10 is no boss and is passed over.
  EXPECT_EQ(manager->GetLiveBossMonster(hero, RelationType::Hostile, -1), finished);
  finished->IsFinish = true;
  dead->Data->RuntimeStat.Set(StatType::HP, 0);
  EXPECT_EQ(manager->GetLiveBossMonster(hero, RelationType::Hostile, -1), live);
  // The id is only a preference. As it names a dead boss, the search falls back to the first live
  // one.
  EXPECT_EQ(manager->GetLiveBossMonster(hero, RelationType::Hostile, dead->RuntimeID()), live);
  live->Data->RuntimeStat.Set(StatType::HP, 0);
  EXPECT_EQ(manager->GetLiveBossMonster(hero, RelationType::Hostile, -1), nullptr);
  finished->IsFinish = false;
}

// Both monsters are exactly 10 away, so only the order of registration decides between them.
TEST_F(ManagerTest, TiesGoToTheEarlierMemberAndExceptionsAreSkipped) {
  Ready();
  TestHero* hero = SpawnHero({});
  TestMonster* first = SpawnMonster(kAggressive, {0.0f, 10.0f, 0.0f});
  TestMonster* second = SpawnMonster(kAggressive, {10.0f, 0.0f, 0.0f});
  Pass();
  EXPECT_EQ(manager->GetHeroTarget(hero, RelationType::Hostile, true, 50.0f), first);
  EXPECT_EQ(manager->GetNearleastTarget(hero, RelationType::Hostile, true, 50.0f), first);
  const std::vector<int> hit = {first->RuntimeID()};
  EXPECT_EQ(manager->GetNearleastTarget(hero, RelationType::Hostile, true, 50.0f, std::nullopt, &hit), second);
  // The optional point replaces the hero's position as the centre. From (10, 1) the second monster
  // is 1 away and the first about 13.5, so the tie is gone.
  EXPECT_EQ(manager->GetNearleastTarget(hero, RelationType::Hostile, true, 50.0f, Vector3(10.0f, 1.0f, 0.0f)),
            second);
  // Here the range is exclusive: monsters exactly 10 away are not found with 10. GetHeroTarget and
  // FindAttackTarget accept a target at exactly their range, so the limits are not
  // interchangeable.
  EXPECT_EQ(manager->GetNearleastTarget(hero, RelationType::Hostile, true, 10.0f), nullptr);

  ProjectileHitData payload;
  payload.ownerID = hero->RuntimeID();
  payload.retargetingRange = 50.0f;
  EXPECT_EQ(manager->FindNewAttackTarget(payload), first);
  // The search starts from the given point, not from the owner. The second monster is nearer to it
  // but is listed as already hit, so the first is taken at about 12.8, within the payload's 50.
  EXPECT_EQ(manager->FindBounceTarget(payload, {10.0f, 2.0f, 0.0f}, {second->RuntimeID()}), first);
  // No character has this id. The search needs its owner to tell who is hostile, so it ends with
  // null.
  payload.ownerID = 999;
  EXPECT_EQ(manager->FindNewAttackTarget(payload), nullptr);
}

// The offset is (3, 4, 12). Over x and y that makes 5; with z included it would be 13.
TEST_F(ManagerTest, DistancesAreOverXAndYOfTheLocalPositions) {
  Ready();
  TestHero* hero = SpawnHero({});
  TestMonster* monster = SpawnMonster(kAggressive, {3.0f, 4.0f, 12.0f});
  Pass();
  float distance = 0.0f;
  EXPECT_TRUE(manager->TryGetDistance(hero, monster->RuntimeID(), distance));
  EXPECT_FLOAT_EQ(distance, 5.0f);
  bool has = false;
  Character* target = nullptr;
  EXPECT_EQ(manager->GetAttackTargetDistance(hero, has, target), 0.0f);
  EXPECT_FALSE(has);
  hero->SetAttackTarget(monster);
  monster->Data->RuntimeStat.Set(StatType::HP, 0);
  // The two calls treat a dead target differently. TryGetDistance fails and writes -1 over the
  // earlier value, while GetAttackTargetDistance still measures to the target the hero holds.
  EXPECT_FALSE(manager->TryGetDistance(hero, monster->RuntimeID(), distance));
  EXPECT_EQ(distance, -1.0f);
  EXPECT_FLOAT_EQ(manager->GetAttackTargetDistance(hero, has, target), 5.0f);
  EXPECT_TRUE(has);
  EXPECT_EQ(target, monster);
}

// The two limits are half extents around the own hero, both inclusive. The other hero sits at
// offset (10, -10), on the y limit, and the monster at 130 is on the x limit of 30; the one at 131
// is just outside.
TEST_F(ManagerTest, MinimapListsAroundTheOwnHero) {
  Ready();
  TestHero* mine = SpawnHero({100.0f, 100.0f, 0.0f});
  TestHero* other = SpawnHero({110.0f, 90.0f, 0.0f}, RelationManager::Instance()->OtherHeroParty);
  TestMonster* inside = SpawnMonster(kAggressive, {130.0f, 100.0f, 0.0f});
  SpawnMonster(kAggressive, {131.0f, 100.0f, 0.0f});                        // beyond x
  SpawnHero({100.0f, 101.0f, 0.0f}, RelationManager::Instance()->UIParty);  // drawn in a window
  Pass();

  // The list function takes the caller's own entry type, which needs members named character and
  // position.
  struct Entry {
    Character* character;
    Vector3 position;
  };
  std::vector<Entry> entries(3);
  manager->GetMinimapCharacters(entries, 30.0f, 10.0f);
  // Nothing without the own hero, not even the emptying.
  EXPECT_EQ(entries.size(), 3u);
  CharacterManager::SetMyCharacter(mine);
  manager->GetMinimapCharacters(entries, 30.0f, 10.0f);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].character, other);
  EXPECT_EQ(entries[0].position, Vector3(10.0f, -10.0f, 0.0f));
  EXPECT_EQ(entries[1].character, inside);

  // The paired lists are appended to, not emptied: the null and the zero vector put in first are
  // still at index 0 afterwards. A caller who reuses these lists has to clear them, unlike the
  // entries above, where the three old ones are replaced.
  std::vector<Character*> monsters{nullptr}, heroes{nullptr};
  std::vector<Vector3> monsterPositions{Vector3::zero()}, heroPositions{Vector3::zero()};
  manager->GetMinimapMonsters(monsters, monsterPositions, 30.0f, 10.0f);
  manager->GetMinimapOtherHeros(heroes, heroPositions, 30.0f, 10.0f);
  EXPECT_EQ(monsters, (std::vector<Character*>{nullptr, inside}));
  EXPECT_EQ(monsterPositions[1], Vector3(30.0f, 0.0f, 0.0f));
  EXPECT_EQ(heroes, (std::vector<Character*>{nullptr, other}));
  EXPECT_EQ(heroPositions.size(), 2u);
}

// A dead or finishing character between listed ones leaves no entry behind, and the ones after it
// keep their own offsets.
TEST_F(ManagerTest, MinimapSkipsTheDeadAndTheFinishingBetweenListedOnes) {
  Ready();
  TestHero* mine = SpawnHero({100.0f, 100.0f, 0.0f});
  TestMonster* first = SpawnMonster(kAggressive, {101.0f, 100.0f, 0.0f});
  TestMonster* dead = SpawnMonster(kAggressive, {102.0f, 100.0f, 0.0f});
  TestMonster* finishing = SpawnMonster(kAggressive, {103.0f, 100.0f, 0.0f});
  TestMonster* last = SpawnMonster(kAggressive, {104.0f, 99.0f, 0.0f});
  Pass();
  CharacterManager::SetMyCharacter(mine);
  // No Pass runs after these changes, so both monsters are still registered when the list is built
  // and have to be filtered out there.
  dead->Data->RuntimeStat.Set(StatType::HP, 0);
  finishing->IsFinish = true;

  struct Entry {
    Character* character;
    Vector3 position;
  };
  std::vector<Entry> entries;
  manager->GetMinimapCharacters(entries, 30.0f, 10.0f);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].character, first);
  EXPECT_EQ(entries[0].position, Vector3(1.0f, 0.0f, 0.0f));
  // Offsets 2 and 3 are left out, so the monster at offset (4, -1) moves up to index 1 and keeps
  // its own position.
  EXPECT_EQ(entries[1].character, last);
  EXPECT_EQ(entries[1].position, Vector3(4.0f, -1.0f, 0.0f));
}

}  // namespace
