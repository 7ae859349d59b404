// Drop objects and their manager, built from the sample drop templates on a test world: the flight
// and bounces, the pickups and their one event, the pull toward a pet, the life time, the item halos,
// the pools and the registry.
#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <optional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "resources/resource_manager.h"
#include "battle/character_fixture.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/collision_parts.h"
#include "battle/characters/drop_component_types.h"
#include "battle/characters/drop_object_manager.h"
#include "battle/characters/drop_setting.h"
#include "battle/world/field_map_info.h"
#include "battle/world/monster_data.h"
#include "battle/world/world.h"
#include "core/game_event_channels.h"
#include "data/table_manager.h"
#include "model/items/item_info.h"
#include "model/items/item_table.h"
#include "platform/asset_catalog.h"
#include "model/items/item_tables_fixture.h"
#include "platform/animation/skeleton_data.h"
#include "platform/animation/skeleton_graphic.h"
#include "platform/animation/skeleton_instance.h"
#include "platform/log.h"
#include "platform/physics/collider2d.h"
#include "platform/random.h"
#include "platform/template_asset.h"
#include "test_paths.h"

namespace {

using platform::LogLevel;
using platform::Vector3;
using State = DropObject::State;

// The arc figures in the tests rest on this step: a rise of 120 per second gives 120/60 = 2 units
// of height in one step, and a gravity of 100 takes 100/60 off the speed.
constexpr float kStep = 1.0f / 60.0f;
constexpr const char* kChannelKey = "drop_object_get";
// Usable items by grade, one without an icon, and a sword.
constexpr int kSuperior = 7, kNormal = 8, kRare = 9, kNoIcon = 10, kSword = 20;

// Returns the whole file as text. A path that cannot be opened gives an empty string and no test
// failure here, so a wrong path shows up later, in the asset that reads the text.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Answers the map lookup from one row of its own, so a test can switch to a map type without a map
// table. The map number is ignored.
class TestWorld : public World {
 public:
  FieldMapInfo row;

 protected:
  // The row is rewritten in place and the same address is returned each time, so a pointer kept
  // from an earlier call shows the newest map type.
  const MapInfo* SetCurrentMapData(MapType type, int32_t) override {
    row.type = type;
    return &row;
  }
};

class DropTest : public item_test::ItemTablesTest {
 protected:
  // The order matters: component types are registered before templates are read, table rows are in
  // place before the tables load, and the world is current before a map is chosen on it.
  void SetUp() override {
    RegisterDropComponentTypes();
    platform::RegisterPhysicsComponentTypes();
    platform::RegisterAnimationComponentTypes();
    RelationManager::Instance()->Initialize();
    // The life times in seconds: the time-out test expects 20 on a field map and in the town, and
    // 10 in the Dokkebe cave.
    content.AddTable("ConstantDataTable", "ConstantDataTableInAsset",
                     "id,value_type,value\nfield_drop,float,20\ndokkebe_drop,float,10\n");
    AddItems(
        "7,Usable,Posion,p7,potion_superior,p,icon_p7,0,0\n"
        "8,Usable,Posion,p8,potion_normal,p,icon_p8,0,0\n"
        "9,Usable,Posion,p9,potion_rare,p,icon_p9,0,0\n"
        "10,Usable,Posion,p10,potion_plain,p,,0,0\n"
        "20,Weapon,Sword,w20,rusty_sword,w,icon_w20,0,0\n");
    // Grades stand in this table and names and icons in the item table, joined by the id in the
    // first column. A new test item therefore needs a row in both.
    AddUsables(
        "7,Superior,1,true,HPUp,10,1,d,1,Potion\n"
        "8,Normal,1,true,HPUp,10,1,d,1,Potion\n"
        "9,Rare,1,true,HPUp,10,1,d,1,Potion\n"
        "10,Normal,1,true,HPUp,10,1,d,1,Potion\n");
    AddWeapons("20,Normal,1,true,,Melee,\n");
    LoadToEnd();
    // Drops start at a random offset from their maker. The fixed seed makes a run repeatable,
    // while the tests still check ranges, or measure from the place a drop really got.
    platform::Random::InitState(7);

    // A fixed start velocity, so every drop flies the same arc.
    setting.spawnPowerMin = setting.spawnPowerMax = platform::Vector2(10.0f, 120.0f);
    halo.ReadAssetText(ReadFile(test_paths::SourceDir() + "/content/spine/fx/drop_halo.json"));
    light.ReadAssetText(ReadFile(test_paths::SourceDir() + "/content/spine/fx/drop_light.json"));

    channel.key = kChannelKey;
    // The channel is a plain member that no asset loader brings up, so the fixture enables it by
    // hand, with its key already set.
    channel.OnEnable();
    platform::SceneNode* listenerNode = engine->CreateNode("listener");
    // The node stays off while the listener receives its channel and its response, so both are in
    // place when switching the node on brings the listener up.
    listenerNode->SetActive(false);
    auto* listener = listenerNode->AddComponent<GameEventIntListener>();
    listener->gameEvent = &channel;
    // Collects the ids in the order in which the events arrive. Comparing the whole vector in a
    // test therefore checks the drop, the number of events and their order at once.
    listener->response.push_back([this](int id) { raised.push_back(id); });
    listenerNode->SetActive(true);

    world = engine->CreateNode("world")->AddComponent<TestWorld>();
    world->SetCurrentWorld();
    SetMap(MapType::Field);
    root = engine->CreateNode("drops");
    manager = DropObjectManager::Instance();
    manager->Play();
    maker.position = Vector3(100.0f, 50.0f, 0.0f);
  }
  // The manager is shared between tests, while its drops point to this fixture's settings and
  // skeletons. Clearing here puts the drops back while those members still exist; the templates go
  // too, so the next test registers its own.
  void TearDown() override {
    manager->Clear();
    ResourceManager::ClearBuiltInPrefabs();
  }

  // A failed ASSERT leaves this helper but not the test that called it. The same holds for Load
  // and Ready below.
  void SetMap(MapType type) {
    const MapInfo* row = nullptr;
    ASSERT_TRUE(world->TryCurrentMap(type, 1, row));
  }

  // The sample template, with the test's motion settings and the effect skeletons it names.
  std::unique_ptr<platform::SceneNode> Template(const std::string& name) {
    std::string error;
    auto node = platform::ReadTemplateFile(test_paths::SourceDir() + "/content/templates/prefab/" + name + ".json", error);
    // An ASSERT can stand only in a function returning void, so a failed read is reported with
    // EXPECT and the null node is handed back to the caller.
    EXPECT_NE(node, nullptr) << error;
    if (node == nullptr) return node;
    // The drops keep a pointer to the fixture's one setting, so they share its values, with the
    // start velocity fixed in SetUp.
    for (DropObject* drop : node->GetComponentsInChildren<DropObject>(true)) drop->dropSetting = &setting;
    // The effect nodes are looked up by path, and a template without one passes through unchanged.
    if (platform::SceneNode* effect = node->Find("root/effect_halo"))
      effect->GetComponent<platform::SkeletonInstance>()->skeletonDataAsset = &halo;
    if (platform::SceneNode* effect = node->Find("root/effect_light"))
      effect->GetComponent<platform::SkeletonInstance>()->skeletonDataAsset = &light;
    return node;
  }
  // Registers the three templates except the one named by skip, which a test uses either to leave
  // a template missing or to put another one under its address.
  void AddTemplates(const std::string& skip = "") {
    for (const char* name : {"gold", "goods", "drop_item_use"})
      if (skip != name) ResourceManager::AddBuiltInPrefab(std::string("prefab/") + name, Template(name));
  }
  // Runs the load for at most 10 frames and fails if it is still going. It says nothing about
  // success: a load that stops at a missing template also ends, so callers check IsReady
  // themselves.
  void Load() {
    const platform::RoutineHandle load = manager->StartRoutine(manager->Load());
    for (int i = 0; i < 10 && load.IsRunning(); ++i) Frames(1);
    ASSERT_FALSE(load.IsRunning());
  }
  void Ready() {
    AddTemplates();
    Load();
    ASSERT_TRUE(manager->IsReady);
  }

  // One step as the battle runs it: the manager's pass, then the world's pick-up around the hero.
  void Step(std::optional<Vector3> hero = std::nullopt, float dt = kStep) {
    // The manager moves the drops before the hero reaches for them, so a drop that comes to rest
    // in this pass can be picked up in the same step. With the two swapped it would wait a step
    // longer.
    manager->OnUpdate(dt);
    if (!hero) return;
    // The hits are gathered before the first pickup, because a pickup switches off the sensor by
    // which the query finds a drop.
    const std::deque<DropObject*> found = DropObject::GetDropObjectFromCollider(*hero, 70.0f);
    for (DropObject* drop : found) drop->OnCollisionByHero();
  }
  // Steps until the drop rests (or a limit); the steps taken.
  int StepUntilIdle(DropObject* drop, int limit = 1000) {
    // The loop ends on leaving the Drop state, whatever state follows. The limit of 1000 steps is
    // about 16.7 s, less than the 20 s life on a field map, so a drop is not timed out by the
    // waiting itself.
    int steps = 0;
    while (drop->state == State::Drop && steps < limit) {
      Step();
      ++steps;
    }
    return steps;
  }

  // A pet registered with the character manager at a position.
  battle_test::TestCharacter* Pet(Vector3 at) {
    // Each data object lives on the heap, so the raw pointer given to the character stays valid
    // when the vector grows. The reference itself does not survive another emplace_back and is
    // used only within this call.
    auto& data = petData.emplace_back(std::make_unique<battle_test::TestData>());
    data->position = at;
    battle_test::TestCharacter* pet = battle_test::MakeCharacter(*engine, "pet", data.get());
    pet->LocalPosition(at);
    CharacterManager* characters = CharacterManager::Instance();
    characters->Play();
    // The id is taken after the data was added, so the first pet gets 901, the second 902 and so
    // on, with no two alike in a test.
    EXPECT_TRUE(characters->Regist(900 + static_cast<int>(petData.size()), pet));
    // A registered character joins at the manager's next pass. A pass of zero seconds makes the
    // pet findable without moving time on.
    characters->OnUpdate(0.0f);
    return pet;
  }

  // Keeps the lookups of the coin frames in an atlas the test does not load out of the output; the
  // tests capture what they look at themselves.
  platform::LogCapture quiet;
  DropSetting setting;
  platform::SkeletonDataAsset halo;
  platform::SkeletonDataAsset light;
  GameEventInt channel;
  std::vector<int> raised;
  TestWorld* world = nullptr;
  platform::SceneNode* root = nullptr;
  DropObjectManager* manager = nullptr;
  battle_test::TestData maker;
  std::vector<std::unique_ptr<battle_test::TestData>> petData;
};

TEST_F(DropTest, LoadBuildsThePoolsOnceAndStopsAtTheFirstMissingTemplate) {
  Ready();
  EXPECT_EQ(manager->goldPool->Count(), 40);
  EXPECT_EQ(manager->goodsPool->Count(), 5);
  EXPECT_EQ(manager->itemUsePool->Count(), 5);
  EXPECT_EQ(manager->goldPool->name(), "[GoldPool]");
  DropObjectPool* gold = manager->goldPool;
  // The templates are still registered, so a load that built its pools again would succeed and
  // show up as a different pool pointer.
  Load();
  EXPECT_EQ(manager->goldPool, gold) << "a second load does nothing";
}

TEST_F(DropTest, MissingTemplatesEndTheLoadNotReady) {
  struct Case {
    const char* skip;
    const char* error;
  };
  const Case cases[] = {{"gold", "골드 프리팹 로딩 실패로 중단"},
                        {"goods", "렐릭 프리팹 로딩 실패로 중단"},
                        {"drop_item_use", "드랍 아이템(소모품) 프리팹 로딩 실패로 중단"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.skip);
    // Each case starts without templates; otherwise the one to be missing would still be there
    // from the case before.
    ResourceManager::ClearBuiltInPrefabs();
    AddTemplates(c.skip);
    // Each kind has its own message, so the text shows at which template the load stopped. The
    // completion line must be absent as well, since the routine ends either way.
    platform::LogCapture capture;
    Load();
    EXPECT_FALSE(manager->IsReady);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, c.error));
    EXPECT_FALSE(capture.Contains(LogLevel::Info, "Loading complete. IsRead : True"));
  }
}

TEST_F(DropTest, SpawnsBeforeLoadMakeNothingAndSayNotReadyEachTime) {
  platform::LogCapture capture;
  EXPECT_EQ(manager->SpawnGold(5, &maker, root), nullptr);
  EXPECT_EQ(manager->SpawnGoods(GoodsType::Dice, 1, &maker, root), nullptr);
  EXPECT_EQ(manager->SpawnItem(kSuperior, &maker, root), nullptr);
  // Comparing the full list asks for exactly three lines: a message given once and then held back
  // would fail, and so would one spawn logging twice.
  EXPECT_EQ(capture.Texts(LogLevel::Info),
            std::vector<std::string>(3, "DropObjectManager 가 아직 준비되지 않았습니다."));
}

TEST_F(DropTest, ADropLandsBelowTheMakerAndFliesItsArc) {
  Ready();
  // The start offset is random, so many spawns are checked against its bounds: up to 20 to either
  // side of the maker's x of 100, and 10 to 30 below its y of 50.
  for (int i = 0; i < 30; ++i) {
    DropGold* drop = manager->SpawnGold(5, &maker, root);
    ASSERT_NE(drop, nullptr);
    const Vector3 at = drop->LocalPosition();
    EXPECT_LE(std::abs(at.x - 100.0f), 20.0f);
    EXPECT_LE(at.y, 40.0f);
    EXPECT_GE(at.y, 20.0f);
  }
  DropGold* drop = manager->SpawnGold(5, &maker, root);
  EXPECT_EQ(drop->Amount, 5);
  EXPECT_EQ(drop->state, State::Drop);
  EXPECT_FLOAT_EQ(drop->endTime, 20.0f);
  const float startX = drop->LocalPosition().x;
  // This pass only takes the new drop into the registry. The height is therefore still 0 here and
  // becomes 120/60 = 2 in the next step.
  Step();
  EXPECT_FLOAT_EQ(drop->lastObjectPosition.y, 0.0f) << "a drop joins the registry after the pass it was made in";
  Step();
  EXPECT_FLOAT_EQ(drop->moveVec.y, 120.0f) << "no gravity in the step after the spawn";
  EXPECT_FLOAT_EQ(drop->lastObjectPosition.y, 2.0f);
  EXPECT_FLOAT_EQ(drop->objectTransform->localPosition().y, 2.0f) << "only the visual is lifted";
  EXPECT_FLOAT_EQ(drop->LocalPosition().x, startX + 10.0f / 60.0f) << "the unit carries the horizontal travel";
  Step();
  // Gravity enters from the second moving step on: 120 - 100/60 is about 118.33.
  EXPECT_FLOAT_EQ(drop->moveVec.y, 120.0f - 100.0f / 60.0f);

  // The third bounce keeps it on the ground; friction then stops it.
  bool landed = false;
  while (drop->state == State::Drop) {
    Step();
    // The flag is looked at once, in the step where it first turns true, to show that it belongs
    // to the first ground contact and that the height is set to exactly 0 there.
    if (drop->isLanded && !landed) {
      landed = true;
      EXPECT_EQ(drop->bounceCount, 1);
      EXPECT_FLOAT_EQ(drop->lastObjectPosition.y, 0.0f);
    }
    if (drop->bounceCount >= 3) {
      EXPECT_LE(drop->moveVec.y, 0.0f);
      EXPECT_FLOAT_EQ(drop->lastObjectPosition.y, 0.0f);
    }
  }
  EXPECT_EQ(drop->state, State::Idle);
  EXPECT_LT(drop->moveVec.sqrMagnitude(), 1e-10f);
}

TEST_F(DropTest, TheHeroPicksADropUpOnlyInTheStepItComesToRest) {
  Ready();
  DropGold* drop = manager->SpawnGold(5, &maker, root);
  // The hero stands where the drop starts. The first arc lasts about 2 * 120 / 100 = 2.4 s and at
  // 10 per second carries the drop at most 24 sideways, well inside the pick-up reach of 70.
  const Vector3 hero = drop->LocalPosition();
  Step(hero);
  const int id = drop->RuntimeID();
  while (drop->state == State::Drop) {
    EXPECT_TRUE(raised.empty()) << "no pickup while bouncing";
    Step(hero);
  }
  EXPECT_EQ(raised, std::vector<int>{id}) << "picked up in the step it came to rest";
  EXPECT_EQ(drop->state, State::Get);
  EXPECT_FALSE(drop->IsActiveSensor());
}

TEST_F(DropTest, ATouchPicksUpInFlightAndTwoPickupsRaiseOneEvent) {
  Ready();
  DropGold* drop = manager->SpawnGold(5, &maker, root);
  Step();
  ASSERT_EQ(drop->state, State::Drop);
  // A touch needs no landed drop, unlike the hero's reach. The calls after it cover both ways of
  // picking up and the direct Get, and they must leave the event list at one entry.
  drop->OnTouch();
  drop->OnCollisionByHero();
  drop->OnTouch();
  EXPECT_FALSE(drop->Get());
  EXPECT_EQ(raised, std::vector<int>{drop->RuntimeID()});
  // The rise: up by getPosition over getDuration while fading, then finished.
  const platform::Vector2 start = drop->currentGetStartPosition;
  // Half of getDuration, which is 1 s: the ease curve gives 0.5 there, so the drop has risen 0.5 *
  // 80 = 40.
  Step(std::nullopt, 0.5f);
  EXPECT_FLOAT_EQ(drop->lastObjectPosition.y, start.y + 40.0f) << "half way on the ease-in-out";
  EXPECT_NEAR(drop->shadowImg->color().a, 0.25f, 1e-6f) << "alpha 0.5 times the shadow's own 0.5";
  Step(std::nullopt, 0.5f);
  EXPECT_EQ(drop->state, State::Get) << "finished only past getDuration";
  Step();
  EXPECT_EQ(drop->RuntimeID(), -1);
  EXPECT_EQ(drop->state, State::Sleep) << "back in its pool";
  EXPECT_EQ(raised.size(), 1u);
}

TEST_F(DropTest, ADropTimesOutExactlyAtItsLifeWhateverItIsDoing) {
  Ready();
  struct Case {
    const char* what;
    MapType map;
    float life;
    bool touchLate;
    bool pulled;
  };
  const Case cases[] = {{"lying on a field map", MapType::Field, 20.0f, false, false},
                        {"lying in the town", MapType::Town, 20.0f, false, false},
                        {"lying in the Dokkebe cave", MapType::Dokkebe, 10.0f, false, false},
                        {"in the middle of its rise", MapType::Field, 20.0f, true, false},
                        {"pulled by a pet", MapType::Field, 20.0f, false, true}};
  // The pull starts at 100 per second and gains 500 per second each second, which over 20 s covers
  // about 100 * 20 + 250 * 400 = 102,000. A pet a million units away is not reached within a
  // drop's life.
  battle_test::TestCharacter* pet = Pet(Vector3(1e6f, 0.0f, 0.0f));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetMap(c.map);
    raised.clear();
    DropGold* drop = manager->SpawnGold(5, &maker, root);
    EXPECT_FLOAT_EQ(drop->endTime, c.life);
    // A pass of zero seconds lets the drop join the registry without using up life, so the steps
    // that follow count from exactly 0.
    Step(std::nullopt, 0.0f);
    // 20 s make 80 steps and 10 s make 40. A quarter second has an exact float value, so the sum
    // meets the life time without rounding and the last step can be told apart.
    const int steps = static_cast<int>(c.life / 0.25f);
    for (int i = 1; i < steps; ++i) {
      Step(std::nullopt, 0.25f);
      if (c.pulled && drop->isLanded && drop->state == State::Idle) drop->OnCollisionByPet(pet);
      // With 80 steps the touch comes after step 78, at 19.5 s. The rise takes 1 s, so the life
      // ends at 20 s with half of the rise still to go.
      if (c.touchLate && i == steps - 2) drop->OnTouch();
    }
    ASSERT_TRUE(drop->HasValidRuntimeID()) << "still there a step before its life ends";
    if (c.pulled) {
      EXPECT_EQ(drop->state, State::FollowTarget);
    }
    if (c.touchLate) {
      EXPECT_EQ(drop->state, State::Get);
    }
    Step(std::nullopt, 0.25f);
    EXPECT_FALSE(drop->HasValidRuntimeID());
    EXPECT_EQ(raised.size(), c.touchLate ? 1u : 0u) << "a drop that times out raises nothing";
  }
}

TEST_F(DropTest, APetPullsOnlyLandedDropsAndTakesThemOnArrival) {
  Ready();
  DropGold* drop = manager->SpawnGold(5, &maker, root);
  battle_test::TestCharacter* pet = Pet(drop->LocalPosition() + Vector3(300.0f, 0.0f, 0.0f));
  Step();
  drop->OnCollisionByPet(pet);
  EXPECT_EQ(drop->state, State::Drop) << "not pulled before its first landing";
  while (!drop->isLanded) Step();
  // The drop may still be bouncing: the pull is open from the first ground contact on and does not
  // wait for the drop to rest.
  drop->OnCollisionByPet(pet);
  ASSERT_EQ(drop->state, State::FollowTarget);
  EXPECT_FALSE(drop->IsActiveSensor());
  EXPECT_FALSE(drop->FollowTarget(pet)) << "already following";
  int steps = 0;
  // The 600 steps only bound the loop. Covering the 250 units up to the pet's reach takes about
  // 0.8 s at these speeds, and the height needs 0.1 s to go from 0 to 10, so it is complete on
  // arrival.
  while (drop->state == State::FollowTarget && steps++ < 600) {
    Step();
    EXPECT_LE(drop->lastObjectPosition.y, 10.0f);
  }
  ASSERT_EQ(drop->state, State::Get);
  EXPECT_EQ(raised, std::vector<int>{drop->RuntimeID()});
  const float gap = (pet->node()->position() - drop->node()->position()).magnitude();
  EXPECT_LE(gap, 50.0f) << "arrived within reach of the pet";
  EXPECT_GT(gap, 0.0f) << "not moved onto it by a long step";
  EXPECT_FLOAT_EQ(drop->lastObjectPosition.y, 10.0f) << "the height went toward 10 (landed at 0, 100 per s)";
}

TEST_F(DropTest, APetThatVanishesLeavesTheDropPickedUpWhereItIs) {
  Ready();
  DropGold* drop = manager->SpawnGold(5, &maker, root);
  battle_test::TestCharacter* pet = Pet(drop->LocalPosition() + Vector3(500.0f, 0.0f, 0.0f));
  StepUntilIdle(drop);
  const Vector3 before = drop->node()->position();
  // Called directly, which needs no sensor contact; the pet is 500 away from the drop's start.
  ASSERT_TRUE(drop->FollowTarget(pet));
  Step();
  const Vector3 there = drop->node()->position();
  EXPECT_GT(there.x, before.x) << "pulled toward the pet";
  // The qualified name picks the Unregist of the Manager base class, whatever CharacterManager
  // declares itself. The drop then finds no character under the id it follows.
  ASSERT_TRUE(CharacterManager::Instance()->Manager::Unregist(pet->RuntimeID()));
  Step();
  EXPECT_EQ(drop->followTargetId, -1);
  EXPECT_EQ(drop->state, State::Get);
  EXPECT_EQ(drop->node()->position().x, there.x) << "picked up without moving";
  EXPECT_EQ(raised.size(), 1u);
}

TEST_F(DropTest, ItemHalosAndLightsByGradeAndMap) {
  Ready();
  struct Case {
    int item;
    MapType map;
    const char* halo;  // the start clip, or none
  };
  // The Superior item appears on two maps because its halo depends on the map, green on Chaos and
  // none on the field. The Rare item has its purple one on the field and in the town alike.
  const Case cases[] = {{kSuperior, MapType::Field, nullptr},
                        {kSuperior, MapType::Chaos, "effect_start_cycle_green"},
                        {kNormal, MapType::Chaos, nullptr},
                        {kRare, MapType::Field, "effect_start_cycle_purple"},
                        {kRare, MapType::Town, "effect_start_cycle_purple"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.item) + " on " + platform::EnumToString(c.map));
    SetMap(c.map);
    auto* drop = dynamic_cast<DropItemUse*>(manager->SpawnItem(c.item, &maker, root));
    ASSERT_NE(drop, nullptr);
    EXPECT_EQ(drop->ItemNo(), c.item);
    EXPECT_EQ(drop->Amount, 1);
    EXPECT_EQ(drop->effectHalo->node()->activeSelf(), c.halo != nullptr);
    EXPECT_FALSE(drop->effectLight->node()->activeSelf()) << "the light waits for the rest";
    if (c.halo != nullptr) {
      EXPECT_EQ(drop->effectHalo->state()->GetCurrent(0)->animationName(), c.halo);
      // Two steps are needed: the first takes the drop into the registry, and the second is the
      // first one to update it and its halo.
      Step();
      Step();
      EXPECT_GT(drop->effectHalo->state()->GetCurrent(0)->trackTime(), 0.0f) << "advanced by the drop's step";
    }
    StepUntilIdle(drop);
    EXPECT_EQ(drop->effectLight->node()->activeSelf(), c.halo != nullptr);
    if (c.halo != nullptr) {
      // The clip name differs in one word: the five letters from index 13 are "cycle", so
      // "effect_start_cycle_green" becomes "effect_start_light_green". Renaming the clips has to
      // keep that position.
      const std::string lightClip = std::string(c.halo).replace(13, 5, "light");
      EXPECT_EQ(drop->effectLight->state()->GetCurrent(0)->animationName(), lightClip);
      EXPECT_FLOAT_EQ(drop->effectLight->timeScale, 2.0f);
    }
    drop->OnTouch();
    EXPECT_FALSE(drop->effectLight->node()->activeSelf()) << "the pickup hides the light";
  }
}

TEST_F(DropTest, OnlyUsableItemsLieOnTheGround) {
  Ready();
  // A monster serves as the maker here because its number is expected in the warning, next to the
  // item's name.
  MonsterData monster;
  monster.no = 3001;
  monster.name = "orc";
  platform::LogCapture capture;
  EXPECT_EQ(manager->SpawnItem(kSword, &monster, root), nullptr);
  const std::vector<std::string> warnings = capture.Texts(LogLevel::Warning);
  // ASSERT, since the next lines read the first entry.
  ASSERT_EQ(warnings.size(), 1u) << "a rolled equipment reward does not vanish unseen";
  EXPECT_NE(warnings[0].find("rusty_sword"), std::string::npos);
  EXPECT_NE(warnings[0].find("3001"), std::string::npos);
  EXPECT_EQ(manager->SpawnItem(999, &monster, root), nullptr);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "itemNo[999]의 아이템 정보 테이블에서 찾을 수 없습니다."));

  DropItem* plain = manager->SpawnItem(kNoIcon, &monster, root);
  ASSERT_NE(plain, nullptr) << "an item without an icon still drops";
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "드랍아이템의 아이콘 정보가 없습니다.!! 10::potion_plain"));
  EXPECT_EQ(dynamic_cast<DropItemUse*>(plain)->usableItemIcon->sprite(), nullptr);
}

TEST_F(DropTest, ANewDropIsFoundFromTheNextPassAndGoodsCarryTheirType) {
  Ready();
  DropGoods* goods = manager->SpawnGoods(GoodsType::Dice, 3, &maker, root);
  ASSERT_NE(goods, nullptr);
  EXPECT_EQ(goods->Goods(), GoodsType::Dice);
  EXPECT_EQ(goods->GetGoodsType(), GoodsType::Dice);
  EXPECT_EQ(goods->Amount, 3);
  battle_test::TestData pivot;
  pivot.position = goods->LocalPosition();
  battle_test::TestCharacter* pet = battle_test::MakeCharacter(*engine, "pivot", &pivot);
  // The id is given out at the spawn, but a lookup by it finds nothing until the next pass has
  // taken the drop in.
  EXPECT_EQ(manager->Get(goods->RuntimeID()), nullptr);
  EXPECT_EQ(manager->GetNearleastTarget(pet), nullptr);
  Step();
  EXPECT_EQ(manager->Get(goods->RuntimeID()), goods);
  EXPECT_EQ(manager->GetNearleastTarget(pet), goods);
  goods->OnTouch();
  EXPECT_EQ(manager->GetNearleastTarget(pet), nullptr) << "a drop taken is skipped";
  // Two seconds are past the 1 s rise, so one step finishes the pickup and returns the object. The
  // pointer stays usable because the pool keeps the object.
  Step(std::nullopt, 2.0f);
  EXPECT_EQ(goods->Goods(), GoodsType::None) << "cleared when pushed back";
}

TEST_F(DropTest, GoldCountsTwiceItsSquaredDistanceForAPet) {
  Ready();
  battle_test::TestData pivot;
  battle_test::TestCharacter* pet = battle_test::MakeCharacter(*engine, "pivot", &pivot);
  for (float goodsDistance : {14.0f, 15.0f}) {
    SCOPED_TRACE(goodsDistance);
    manager->Clear();
    DropGold* gold = manager->SpawnGold(5, &maker, root);
    DropGoods* goods = manager->SpawnGoods(GoodsType::PetCandy, 1, &maker, root);
    gold->LocalPosition(Vector3(10.0f, 0.0f, 0.0f));
    goods->LocalPosition(Vector3(0.0f, goodsDistance, 0.0f));
    // This pass only registers the drops and does not move them, so the distances are still the
    // ones set above.
    Step();
    // 200 against 196 and 225.
    EXPECT_EQ(manager->GetNearleastTarget(pet), goodsDistance == 14.0f ? static_cast<DropObject*>(goods) : gold);
  }
}

TEST_F(DropTest, TheGoldPoolGrowsAndLeavingTheMapReturnsEveryDropUncredited) {
  Ready();
  std::vector<DropGold*> golds;
  for (int i = 0; i < 41; ++i) golds.push_back(manager->SpawnGold(1, &maker, root));
  for (DropGold* gold : golds) ASSERT_NE(gold, nullptr);
  // Count tells the free objects, not all of them: 41 spawns empty the pool of 40 and make one
  // more.
  EXPECT_EQ(manager->goldPool->Count(), 0);
  Step();
  manager->Pause();
  manager->Clear();
  // The extra object stays with the pool after its return, so the pool keeps its grown size.
  EXPECT_EQ(manager->goldPool->Count(), 41);
  EXPECT_EQ(manager->goldPool->PoolSize, 41);
  EXPECT_TRUE(raised.empty());
  for (DropGold* gold : golds) EXPECT_EQ(gold->state, State::Sleep);
}

TEST_F(DropTest, QueriesFindDropsBySensorAndSkipPartsWithoutOwner) {
  Ready();
  DropGold* drop = manager->SpawnGold(5, &maker, root);
  const Vector3 at = drop->LocalPosition();
  EXPECT_EQ(DropObject::GetCollisionMask(), platform::LayerMask::GetMask({"DropItem"}));
  // The drop is found without any step, because the query goes through the physics sensors. The
  // registry would know it only after the next pass.
  EXPECT_EQ(DropObject::GetDropObjectFromCollider(at, 1.0f), std::deque<DropObject*>{drop});
  EXPECT_TRUE(DropObject::GetDropObjectFromCollider(at + Vector3(200.0f, 0.0f, 0.0f), 1.0f).empty());
  EXPECT_EQ(DropObject::GetDropObjectFromRaycast(at - Vector3(100.0f, 0.0f, 0.0f), Vector3(1.0f, 0.0f, 0.0f)),
            std::deque<DropObject*>{drop});

  platform::SceneNode* stray = engine->CreateNode("stray");
  stray->SetLocalPosition(at);
  auto* collider = stray->AddComponent<platform::CircleCollider2D>();
  // The stray gets the layer and tag of a drop, so it passes those filters and reaches the owner
  // check, where it must be logged and left out of the result.
  collider->SetLayer(platform::LayerMask::NameToLayer("DropItem"));
  collider->tag = DropObject::COLLISION_TAG_NAME;
  stray->AddComponent<CollisionParts>();
  platform::LogCapture capture;
  EXPECT_EQ(DropObject::GetDropObjectFromCollider(at, 1.0f), std::deque<DropObject*>{drop});
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "CollisionParts.owner is null!"));
}

TEST_F(DropTest, ATemplateWithoutTheKindsComponentMakesNothingAndKeepsItsObject) {
  // The goods template stands under the gold address, and the next line skips gold so as not to
  // replace it. Loading still succeeds: the wrong component is noticed only at the spawn.
  ResourceManager::AddBuiltInPrefab("prefab/gold", Template("goods"));
  AddTemplates("gold");
  Load();
  ASSERT_TRUE(manager->IsReady);
  platform::LogCapture capture;
  EXPECT_EQ(manager->SpawnGold(5, &maker, root), nullptr);
  EXPECT_EQ(capture.Texts(LogLevel::Warning),
            std::vector<std::string>{"드랍오브젝트 프리팹을 확인해주세요.DropObject[DropGold] 스크립트가 붙어 있지 않습니다."});
  EXPECT_EQ(manager->goldPool->Count(), 40) << "the object went back to its pool";
}

// The drop templates as the game loads them: the built content's catalogue, the motion settings
// asset and the effect skeletons they name.
class SampleDropContentTest : public table_test::TableLoadTest {
 protected:
  void SetUp() override {
    // The content folder is chosen before anything loads, because the tables and the resources
    // after them are to come from the built content.
    platform::Assets::SetContentFolder(table_test::BuiltContentFolder());
    LoadToEnd();
    ResourceManager* resources = ResourceManager::Instance();
    platform::RoutineHandle load = resources->StartRoutine(resources->Load(nullptr));
    for (int i = 0; i < 100 && load.IsRunning(); ++i) Frames(1);
    ASSERT_FALSE(load.IsRunning());
  }
};

TEST_F(SampleDropContentTest, TheSampleTemplatesMakeWorkingDrops) {
  DropObjectManager* manager = DropObjectManager::Instance();
  manager->Play();
  const platform::RoutineHandle load = manager->StartRoutine(manager->Load());
  for (int i = 0; i < 100 && load.IsRunning(); ++i) Frames(1);
  ASSERT_TRUE(manager->IsReady);
  battle_test::TestData maker;
  platform::SceneNode* root = engine->CreateNode("drops");
  DropGold* gold = manager->SpawnGold(12, &maker, root);
  ASSERT_NE(gold, nullptr);
  EXPECT_FLOAT_EQ(gold->Setting().timeScale, 1.5f) << "the sample settings asset";
  EXPECT_FLOAT_EQ(gold->endTime, 20.0f) << "the sample field_drop";
  EXPECT_NE(gold->spriteAnimator, nullptr);
  EXPECT_TRUE(gold->IsActiveSensor());
  EXPECT_NE(gold->getEvent, nullptr);
  DropGoods* goods = manager->SpawnGoods(GoodsType::Dice, 2, &maker, root);
  ASSERT_NE(goods, nullptr);
  EXPECT_NE(goods->icon, nullptr);
  // The sample's first usable item of a grade above Superior shows its halo on a field map.
  DropItemUse* item = nullptr;
  // The first match is taken from the table as it is, so the test depends on no item number of the
  // sample. The comparison relies on the grades being declared in rising order.
  for (const auto& entry : TableManager::Instance()->GetTable<ItemTable>()->Entries()) {
    const Item::ItemInfo* info = entry.row.get();
    if (info->itemType != ItemType::Usable || info->Grade() <= ItemGrade::Superior) continue;
    item = dynamic_cast<DropItemUse*>(manager->SpawnItem(info->id, &maker, root));
    break;
  }
  // Covers both a table without such an item and a spawn that made nothing or another kind.
  ASSERT_NE(item, nullptr);
  ASSERT_NE(item->effectHalo, nullptr);
  ASSERT_NE(item->effectHalo->state(), nullptr) << "the halo skeleton was loaded with the pools";
  EXPECT_TRUE(item->effectHalo->node()->activeSelf());
  EXPECT_NE(item->usableItemIcon, nullptr);
  manager->Clear();
}

TEST(DropSettingTest, DefaultsAndTheSampleAsset) {
  const DropSetting defaults;
  EXPECT_FLOAT_EQ(defaults.timeScale, 1.0f);
  EXPECT_EQ(defaults.gravity, platform::Vector2(0.0f, -100.0f));
  EXPECT_EQ(defaults.spawnPowerMin, platform::Vector2(-40.0f, 120.0f));
  EXPECT_EQ(defaults.spawnPowerMax, platform::Vector2(40.0f, 130.0f));
  EXPECT_FLOAT_EQ(defaults.bounciness, 0.2f);
  EXPECT_FLOAT_EQ(defaults.friction, 0.4f);
  EXPECT_EQ(defaults.getPosition, platform::Vector2(0.0f, 80.0f));
  EXPECT_FLOAT_EQ(defaults.getDuration, 1.0f);
  EXPECT_FLOAT_EQ(defaults.followStartSpeed, 100.0f);
  EXPECT_FLOAT_EQ(defaults.followSpeedAcc, 500.0f);
  // Ease-in-out: flat at both ends, half way at the middle.
  EXPECT_FLOAT_EQ(defaults.getPositionCurve.Evaluate(0.25f), 0.15625f);
  EXPECT_FLOAT_EQ(defaults.getAlphaCurve.Evaluate(0.5f), 0.5f);
  EXPECT_FLOAT_EQ(defaults.getAlphaCurve.Evaluate(2.0f), 1.0f);

  DropSetting sample;
  sample.ReadAssetText(ReadFile(test_paths::SourceDir() + "/content/game_data/drop_setting.json"));
  EXPECT_FLOAT_EQ(sample.timeScale, 1.5f);
  EXPECT_EQ(sample.gravity, platform::Vector2(0.0f, -300.0f));
  EXPECT_FLOAT_EQ(sample.getPositionCurve.Evaluate(0.5f), 0.8f) << "the asset's own keys";
  EXPECT_FLOAT_EQ(sample.getAlphaCurve.Evaluate(0.25f), 0.15625f) << "a curve the asset leaves out keeps the default";
}

}  // namespace
