// Visual effects on the sample effect set: the options and sleep mode, unknown and weapon names,
// clips that complete or loop, children, facings, swing trails, and the effects that characters,
// buffs and projectiles play.
#include "battle/characters/effect_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "resources/resource_manager.h"
#include "app/scenes/game_scene_manager.h"
#include "battle/character_fixture.h"
#include "battle/characters/character_manager.h"
#include "app/scenes/battle_scene.h"
#include "battle/combat/projectile.h"
#include "battle/combat/projectile_data.h"
#include "battle/combat/projectile_manager.h"
#include "data/table_manager.h"
#include "model/buffs/buff.h"
#include "model/buffs/buff_controller.h"
#include "model/buffs/buff_info.h"
#include "model/items/item_table.h"
#include "model/items/item_tables_fixture.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "platform/log.h"
#include "platform/scene_node.h"
#include "platform/sorting_group.h"
#include "platform/ui/sprite_renderer.h"

namespace {

using namespace battle_test;
using namespace Game::Effect;
using platform::LogLevel;
using platform::Vector3;

// One second is 60 steps, and the step counts in these tests are worked out from that, plus a pass
// for joining the registry.
constexpr float kStep = 1.0f / 60.0f;

// Loads the sample content for each test and drives the shared effect and character managers by
// hand, so effects advance only through a test's own steps.
class EffectTest : public item_test::ItemTablesTest {
 protected:
  void SetUp() override {
    RelationManager::Instance()->Initialize();
    // The flag is static and outlives a test, so it is reset both here and in TearDown.
    BattleScene::IsSleepMode = false;
    LoadSampleContent();
    resources = ResourceManager::Instance();
    resources->StartRoutine(resources->Load(nullptr));
    // Loading goes on over several frames. The limit turns a load that hangs into a failed ASSERT
    // below.
    for (int i = 0; i < 300 && (!resources->IsLoaded() || resources->IsLoading()); ++i) Frames(1);
    ASSERT_TRUE(resources->IsLoaded());
    manager = EffectManager::Instance();
    // The effect manager gets ready on its own after the resources, and it may request more of
    // them. Both conditions are therefore waited for.
    for (int i = 0; i < 100 && (!manager->IsReady() || resources->IsLoading()); ++i) Frames(1);
    ASSERT_TRUE(manager->IsReady());
    manager->Play();
    characters = CharacterManager::Instance();
    characters->Play();
  }
  void TearDown() override {
    // Effects are cleared before the characters they may be following.
    manager->Clear();
    characters->Clear();
    BattleScene::IsSleepMode = false;
  }

  // One fixed step of the registries, characters first.
  void Step(int steps = 1) {
    for (int i = 0; i < steps; ++i) {
      // An effect copies the place and facing of its unit, so the characters are updated first;
      // the other way round it would show them one step late.
      characters->OnUpdate(kStep);
      manager->OnUpdate(kStep);
    }
  }
  // A registered character at a position, facing a way.
  TestCharacter* Spawn(const std::string& name, Vector3 position,
                       Character::DirectionType facing = Character::DirectionType::Left) {
    auto data = std::make_unique<TestData>();
    data->position = position;
    TestCharacter* character = MakeCharacter(*engine, name, data.get());
    // Moving the pointer hands over ownership but leaves the object where it is, so the
    // character's raw pointer stays good for as long as the fixture keeps the list.
    datas.push_back(std::move(data));
    // The position is held twice, in the data and on the node, and a test that places a character
    // has to set both.
    character->node()->SetLocalPosition(position);
    character->Direction = facing;
    characters->Regist(nextId++, character);
    // A pass of zero seconds brings the character into the registry without using up time.
    characters->OnUpdate(0.0f);
    return character;
  }
  // The options of a current hero, made for the test and kept from booting.
  HeroConfigData& Options() {
    // The returned reference is the options object of the current hero itself, so a value set
    // through it is in force at the next Play.
    GameSceneManager* scenes = GameSceneManager::Instance();
    scenes->SetEnabled(false);
    return scenes->userData->CurrentHero()->optionInfo;
  }
  static bool Faces(const GameEffect* effect, const Vector3& scale) { return effect->node()->localScale() == scale; }

  ResourceManager* resources = nullptr;
  EffectManager* manager = nullptr;
  CharacterManager* characters = nullptr;
  std::vector<std::unique_ptr<TestData>> datas;
  int nextId = 100;
};

TEST_F(EffectTest, TheOptionsAndSleepModeKeepEveryFormFromPlaying) {
  TestCharacter* hero = Spawn("hero", {});
  platform::SceneNode* weapon = engine->CreateNode("weapon");
  auto* weaponSprite = weapon->AddComponent<platform::SpriteRenderer>();
  weaponSprite->SetSprite(resources->GetHeroSkinSprite("sword_01"));
  ASSERT_NE(weaponSprite->sprite(), nullptr);
  HeroConfigData& options = Options();
  // One option holds both: 2 plays every effect, 1 only projectile effects and trails, 0 none.
  struct Case {
    const char* what;
    float option;
    bool sleep;
    bool unit, projectile, swing;  // which forms still play
  } cases[] = {
      {"all effects", 2.0f, false, true, true, true},
      {"projectile effects only", 1.0f, false, false, true, true},
      {"no effects", 0.0f, false, false, false, false},
      {"sleep mode", 2.0f, true, false, false, false},
  };
  for (const Case& c : cases) {
    options.Set(HeroConfigData::ConfigType::SkillEffect, c.option);
    BattleScene::IsSleepMode = c.sleep;
    platform::LogCapture capture;
    GameEffect* effect = nullptr;
    // A played effect returns an id of 1 or more. The out parameter is checked as well, since it
    // must stay null when the option refuses the effect.
    EXPECT_EQ(manager->Play("skill_47", hero, effect, hero->RuntimeID()) >= 1, c.unit) << c.what;
    EXPECT_EQ(effect != nullptr, c.unit) << c.what;
    EXPECT_EQ(manager->Play("skill_47", Vector3::zero(), effect) >= 1, c.unit) << c.what;
    // The extra number selects the projectile form of Play. The hero merely stands in as the
    // target to follow, with 77 as the id and no attacker.
    EXPECT_EQ(manager->Play("skill_47", hero, 77, effect, -1) >= 1, c.projectile) << c.what;
    EXPECT_EQ(manager->PlaySwingEffect(weaponSprite, 1.0f, hero, true, true) >= 1, c.swing) << c.what;
    // An effect that is switched off is refused silently, unlike an unknown name.
    EXPECT_EQ(capture.Count(LogLevel::Warning), 0u) << c.what;
  }
}

TEST_F(EffectTest, AnUnknownNameWarnsOnEveryCallAndPlaysNothing) {
  TestCharacter* hero = Spawn("hero", {});
  // The second call shows that the name is not remembered as already reported.
  for (int call = 0; call < 2; ++call) {
    platform::LogCapture capture;
    GameEffect* effect = nullptr;
    EXPECT_EQ(manager->Play("no_such_fx", hero, effect, hero->RuntimeID()), -1);
    EXPECT_EQ(effect, nullptr);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1u);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "not find effect : [no_such_fx]"));
  }
  // With true the query also covers effects still waiting to join the registry, so nothing was
  // even queued.
  EXPECT_TRUE(manager->GetAll<GameEffect>(true).empty());
}

TEST_F(EffectTest, AThrownWeaponRowIsMadeFromItsItemOnceAndNeverWithoutItsSprite) {
  TestCharacter* hero = Spawn("hero", {});
  GameEffect* effect = nullptr;
  ASSERT_GE(manager->Play("sword_01", hero, effect, hero->RuntimeID()), 1);
  EXPECT_EQ(effect->SubType(), GameEffect::EffectType::WeaponThrow);
  ASSERT_TRUE(effect->Data->IsWeaponFx());
  // The row is made at the first use and kept. The later comparison is by address, so a second row
  // with the same values would fail.
  const EffectInfo* row = effect->Data;
  EXPECT_TRUE(row->isLoop);
  EXPECT_FALSE(row->isWorld);
  EXPECT_EQ(static_cast<const WeaponEffectInfo*>(row)->SpriteNames(), std::vector<std::string>{"sword_01"});
  EXPECT_EQ(manager->GetWeaponFx("sword_01"), row);

  // A weapon whose look "sword_99" has no hero-skin sprite (the sample content has every one, so
  // the row is the test's own): refused each time, never kept.
  ItemTable* items = TableManager::Instance()->GetTable<ItemTable>();
  auto weapon = std::make_shared<Item::ItemInfo>();
  weapon->id = 39999;
  weapon->itemType = ItemType::Weapon;
  weapon->sub_type = SubType::Sword;
  weapon->img = "sword_99";
  ASSERT_TRUE(items->TryAdd(weapon->id, weapon));
  // Adding a row does not bring it into the lookup by weapon look; OnLoad builds that again. The
  // check below confirms it, so the refusals that follow come from the missing sprite and not from
  // a missing item.
  items->OnLoad();
  ASSERT_EQ(items->GetFromWeaponFx("sword_99"), weapon.get());
  for (int call = 0; call < 2; ++call) {
    platform::LogCapture capture;
    EXPECT_EQ(manager->Play("sword_99", hero, effect, hero->RuntimeID()), -1);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "not find effect : [sword_99]"));
    EXPECT_FALSE(manager->weaponFxTable.contains("sword_99"));
  }
  // Takes the made-up item out again and rebuilds the lookup, which would otherwise go on naming
  // it.
  items->Remove(weapon->id);
  items->OnLoad();
}

TEST_F(EffectTest, AClipThatCompletesEndsItsEffectWhichAPendingFinishCannotStop) {
  TestCharacter* hero = Spawn("hero", {30.0f, 40.0f, 0.0f});
  GameEffect* effect = nullptr;
  const int id = manager->Play("skill_47", hero, effect, hero->RuntimeID());
  ASSERT_GE(id, 1);
  EXPECT_EQ(effect->SubType(), GameEffect::EffectType::Spine);
  // The effect's node lies one unit below the unit it follows, so a y of 40 gives 39.
  EXPECT_EQ(effect->node()->position(), Vector3(30.0f, 39.0f, 0.0f));
  EXPECT_FALSE(manager->Finish(id));  // still pending: it plays on
  Step();                             // joins the registry at the end of this pass
  Step(59);                           // the clip lasts 1 s
  EXPECT_EQ(manager->Get(id, false), effect);
  // After 60 steps the clip has run for 59 of them, since the first only joined the registry. It
  // is just short of its end here, and two more steps complete and remove it.
  EXPECT_FALSE(effect->IsFinish);
  Step(2);
  EXPECT_EQ(manager->Get(id, true), nullptr);
  EXPECT_FALSE(effect->node()->activeSelf());
  // Cleared when the object goes back to its pool, so a pointer to a finished effect must not be
  // read for its row.
  EXPECT_EQ(effect->Data, nullptr);
}

TEST_F(EffectTest, ALoopingEffectRunsUntilFinishedAndTakesItsChildAlong) {
  TestCharacter* hero = Spawn("hero", {});
  GameEffect* aura = nullptr;
  GameEffect* front = nullptr;
  const int auraId = manager->Play("buff_shield", hero, aura, hero->RuntimeID());
  const int frontId = manager->Play("buff_shield_front", hero, front, hero->RuntimeID());
  ASSERT_GE(auraId, 1);
  ASSERT_GE(frontId, 1);
  // Links the second effect by id, not by pointer. Both are pending at this point, which the link
  // allows.
  aura->SetChildFx(frontId);
  // Five seconds, far more than a single run of the clip is expected to need, to show that neither
  // effect ends by itself.
  Step(300);
  EXPECT_NE(manager->Get(auraId, false), nullptr);
  EXPECT_NE(manager->Get(frontId, false), nullptr);
  // Following its unit while the unit keeps its id.
  hero->node()->SetLocalPosition({100.0f, 0.0f, 0.0f});
  Step();
  EXPECT_EQ(aura->node()->position(), Vector3(100.0f, -1.0f, 0.0f));

  EXPECT_TRUE(manager->Finish(auraId));
  // The parent goes in this pass and drops its link. The child is given one more pass to
  // disappear.
  Step();
  EXPECT_EQ(manager->Get(auraId, true), nullptr);
  EXPECT_EQ(aura->childFxId, -1);
  Step();
  EXPECT_EQ(manager->Get(frontId, true), nullptr);
}

TEST_F(EffectTest, FacingFollowsTheAttackerOnceAndTheOwnerEveryStep) {
  TestCharacter* target = Spawn("target", {});
  TestCharacter* attacker = Spawn("attacker", {50.0f, 0.0f, 0.0f}, Character::DirectionType::Right);
  const int attackerId = attacker->RuntimeID();
  // The attacker leaves the registry before its hit is shown, and the hit must still take the
  // facing from it.
  characters->Unregist(attackerId);

  GameEffect* hit = nullptr;
  ASSERT_GE(manager->Play("normal_hit", target, hit, attackerId), 1);
  EXPECT_TRUE(Faces(hit, GameEffect::RightScale));
  // Another step must not change the facing: a one-time hit takes it at the start and keeps it.
  Step();
  EXPECT_TRUE(Faces(hit, GameEffect::RightScale));

  {
    platform::LogCapture capture;
    GameEffect* atPoint = nullptr;
    // A play at a bare point names no attacker, so there is no facing to copy: it warns and turns
    // left.
    ASSERT_GE(manager->Play("normal_hit", Vector3(5.0f, 5.0f, 0.0f), atPoint), 1);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "유효하지 않은 아이디 입니다. 기본 방향을 사용합니다. left"));
    EXPECT_TRUE(Faces(atPoint, GameEffect::LeftScale));
    EXPECT_EQ(atPoint->currentTransform->position(), Vector3(5.0f, 5.0f, 0.0f));
  }

  GameEffect* aura = nullptr;
  ASSERT_GE(manager->Play("buff_shield", target, aura, target->RuntimeID()), 1);
  EXPECT_TRUE(Faces(aura, GameEffect::LeftScale));
  Step();  // joins the registry
  target->Direction = Character::DirectionType::Right;
  // The aura's attacker is the unit that carries it, so it turns with the unit each time. Both
  // directions are tried, as left is also the default.
  Step();
  EXPECT_TRUE(Faces(aura, GameEffect::RightScale));
  target->Direction = Character::DirectionType::Left;
  Step();
  EXPECT_TRUE(Faces(aura, GameEffect::LeftScale));
}

TEST_F(EffectTest, TraceEndLetsGoOfTheTargetSaveForALoopingEffect) {
  TestCharacter* hero = Spawn("hero", {});
  struct Case {
    const char* name;
    bool keepsFollowing;
  } cases[] = {{"skill_24", false}, {"buff_shield", true}};
  for (const Case& c : cases) {
    GameEffect* effect = nullptr;
    ASSERT_GE(manager->Play(c.name, hero, effect, hero->RuntimeID()), 1) << c.name;
    platform::LogCapture capture;
    effect->TraceEnd();
    // For the looping effect the call is refused with an error and the target is kept; the other
    // one lets go without a message.
    EXPECT_EQ(capture.Contains(LogLevel::Error, "TraceEnd error. this effect is loop aniation"), c.keepsFollowing)
        << c.name;
    EXPECT_EQ(effect->traceTarget.Get() == hero, c.keepsFollowing) << c.name;
  }
}

TEST_F(EffectTest, TheBackgroundRowDrawsOnTheBackgroundLayer) {
  GameEffect* fog = nullptr;
  GameEffect* hit = nullptr;
  ASSERT_GE(manager->Play("map_fog", Vector3::zero(), fog), 1);
  ASSERT_GE(manager->Play("skill_47", Vector3::zero(), hit), 1);
  EXPECT_EQ(fog->sortGroup->sortingLayerID, platform::SortingLayer::NameToID("BG_FX"));
  EXPECT_EQ(hit->sortGroup->sortingLayerID, platform::SortingLayer::NameToID("World"));
  // Guards the checks above: if both layer names led to one id, they would hold for any effect.
  EXPECT_NE(manager->BackgroundLayerID, manager->WorldLayerID);
}

TEST_F(EffectTest, ASwingAtDoubleSpeedEndsOnItsFifthStep) {
  TestCharacter* hero = Spawn("hero", {10.0f, 0.0f, 0.0f});
  platform::SceneNode* weapon = hero->node()->CreateChild("weapon");
  weapon->SetLocalPosition({3.0f, 4.0f, 0.0f});
  auto* weaponSprite = weapon->AddComponent<platform::SpriteRenderer>();
  // The renderer has no sprite yet, so there is nothing to draw a trail from and no effect is
  // made.
  EXPECT_EQ(manager->PlaySwingEffect(weaponSprite, 2.0f, hero, true, true), -1);  // no sprite shown
  weaponSprite->SetSprite(resources->GetHeroSkinSprite("sword_01"));
  const int id = manager->PlaySwingEffect(weaponSprite, 2.0f, hero, false, true, platform::Vector2(1.0f, 0.0f));
  ASSERT_GE(id, 1);
  auto* swing = dynamic_cast<WeaponSwingEffect*>(manager->Get(id, true));
  ASSERT_NE(swing, nullptr);
  // 0.0833 s is five steps of 1/60, at a speed of 2.
  EXPECT_FLOAT_EQ(swing->lifeTime, 0.083333336f);
  EXPECT_EQ(swing->img->sprite(), weaponSprite->sprite());
  EXPECT_EQ(swing->node()->position(), Vector3(10.0f, 1.0f, 0.0f));
  // The image sits at the weapon plus the offset given to the call: 10 + 3 + 1 = 14 across and 0 +
  // 4 + 0 = 4 up.
  EXPECT_EQ(swing->img->node()->position(), Vector3(14.0f, 4.0f, 0.0f));
  std::vector<bool> done;
  // The effect is stepped directly and not through the manager, so the answer of each step can be
  // collected. True means it is over.
  for (int i = 0; i < 5; ++i) done.push_back(swing->OnUpdate(kStep));
  EXPECT_EQ(done, (std::vector<bool>{false, false, false, false, true}));
}

TEST_F(EffectTest, ASpineEffectWithoutItsClipOrSkeletonSetEndsAtOnce) {
  TestCharacter* hero = Spawn("hero", {});
  struct Case {
    const char* set;
    const char* clip;
    LogLevel level;
    const char* log;
  } cases[] = {
      {"common", "no_such_clip", LogLevel::Warning, "존재하지 않는 애니메이션입니다.[no_such_clip]"},
      {"nowhere", "skill_47", LogLevel::Error, "not define spine skeleton pool. spineName : nowhere"},
  };
  for (const Case& c : cases) {
    EffectInfo row;
    row.name = c.clip;
    row.spineAddress = c.set;
    // Taken straight from the pool, because Play would look the row up by name and these rows are
    // in no table.
    auto* effect = static_cast<SpineEffect*>(manager->spinePool->Pop(manager->effectRoot));
    platform::LogCapture capture;
    effect->Refresh(&row, hero, hero->RuntimeID());
    EXPECT_TRUE(effect->IsFinish) << c.set;
    EXPECT_TRUE(capture.Contains(c.level, c.log)) << c.set;
    // A finished effect reports true at its next update, which is how the manager learns to put it
    // away.
    EXPECT_TRUE(effect->OnUpdate(kStep)) << c.set;
    // Returned before the local row goes out of scope, since the effect keeps a pointer to it
    // while in use.
    manager->spinePool->Push(effect);
  }
}

TEST_F(EffectTest, ABlinkThatMovesPlaysItsEffectOnTheCharacter) {
  TestCharacter* target = Spawn("target", {0.0f, 0.0f, 0.0f});
  TestCharacter* hero = Spawn("hero", {200.0f, 0.0f, 0.0f});
  hero->Blink(target, "skill_24");
  std::vector<GameEffect*> played = manager->GetAll<GameEffect>(true);
  ASSERT_EQ(played.size(), 1u);
  EXPECT_EQ(played[0]->traceTarget.Get(), hero);
  EXPECT_EQ(played[0]->attackerID, hero->RuntimeID());
  // The first blink has already brought the hero to the target, so the count must stay at one.
  hero->Blink(target, "skill_24");  // already there: nothing moves, nothing plays
  EXPECT_EQ(manager->GetAll<GameEffect>(true).size(), 1u);
}

TEST_F(EffectTest, ABuffPlaysItsRowsEffectAndClearsItOnceRegistered) {
  TestCharacter* hero = Spawn("hero", {});
  auto* controller = hero->node()->AddComponent<BuffController>();
  controller->Initialize(hero);
  BuffInfo info;
  info.no = 900;
  info.fx = "buff_shield";
  // The last argument is the id of the buff's attacker, which the effect is expected to carry on.
  Buff buff(controller, &info, 7);
  buff.OnEnter();
  ASSERT_GE(buff.effectID, 1);
  const int id = buff.effectID;
  EXPECT_EQ(manager->Get(id, true)->attackerID, 7);
  buff.ClearEffect();  // still pending: the finish fails and the id is kept
  EXPECT_EQ(buff.effectID, id);
  // Takes the effect into the registry; from here on it can be finished, so OnExit succeeds where
  // the early clear did not.
  Step();
  buff.OnExit();
  EXPECT_EQ(buff.effectID, -1);
  Step();
  EXPECT_EQ(manager->Get(id, true), nullptr);
}

TEST_F(EffectTest, TheTableIndexesItsSkeletonSetsInRowOrder) {
  EXPECT_EQ(EffectTable::GetObjectIndex("common"), 0);
  EXPECT_EQ(EffectTable::GetObjectIndex("aura"), 1);
  EXPECT_EQ(EffectTable::GetObjectIndex("bg"), 2);
  EXPECT_EQ(EffectTable::spineAddressTable.at("aura"), "spine/fx/aura");
  // The address is formed from the name alone and needs no row. The index below does need one, so
  // the same name gives an address but -1 as its index.
  EXPECT_EQ(EffectTable::GetSpineAddressByName("dragon"), "spine/fx/dragon");
  platform::LogCapture capture;
  EXPECT_EQ(EffectTable::GetObjectIndex("dragon"), -1);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "not find object index. name [dragon]"));
}

TEST(WeaponEffectInfo, FrameNamesAreThePrefixAloneOrItsNumberedFrames) {
  struct Case {
    const char* preStr;
    int endFrame;
    std::vector<std::string> names;
  } cases[] = {
      {"dagger", 0, {"dagger"}},
      {"dagger_", 0, {"dagger_0"}},
      {"spin_", 2, {"spin_0", "spin_1", "spin_2"}},
      {"spin", 1, {"spin0", "spin1"}},
  };
  for (const Case& c : cases) {
    WeaponEffectInfo row;
    row.preStr = c.preStr;
    row.endFrame = c.endFrame;
    EXPECT_EQ(row.SpriteNames(), c.names) << c.preStr << " " << c.endFrame;
    // The list is made at the first call, so prefix and end frame have to be set before it; a
    // later change has no effect.
    row.preStr = "changed";  // built once and kept
    EXPECT_EQ(row.SpriteNames(), c.names) << c.preStr << " " << c.endFrame;
  }
}

TEST(EffectTableInAsset, TheCheckTextJoinsNineValuesAndLeavesOutTheBackgroundFlag) {
  EffectTableInAsset asset;
  EffectInfo row;
  row.name = "fog";
  row.isLoop = true;
  row.scale = 1.5f;
  row.attachType = EffectAttachType::AttackerDir;
  row.baseAngle = -90.0f;
  row.baseBone = "head";
  row.spineAddress = "bg";
  // The text fixes the format too: flags as True and False, the attach type as its number, and
  // floats without trailing zeros. Another order or spelling would give different check keys.
  EXPECT_EQ(asset.GetDataString(row), "fog,True,1.5,False,False,2,-90,head,bg");
  const std::string key = asset.MakeCheckKey(row);
  row.isBg = true;
  // The background flag is not part of the text, so changing it leaves the key as it was.
  EXPECT_EQ(asset.MakeCheckKey(row), key);
  EXPECT_EQ(asset.GetKey(row), asset.GetKey(row));
  EXPECT_EQ(asset.GetAssetKey(row), "fog");
}

// Projectiles of the sample rows with their effects: the projectile manager loaded beside the effects.
class ProjectileEffectTest : public EffectTest {
 protected:
  void SetUp() override {
    EffectTest::SetUp();
    // An ASSERT in the base SetUp ends only that function. Without this check the code below would
    // go on with managers that are not ready.
    if (HasFatalFailure()) return;
    projectiles = ProjectileManager::Instance();
    // The routine is started first and the prefab it needs is requested next; the frames after
    // that let both finish.
    const platform::RoutineHandle load = projectiles->StartRoutine(projectiles->Load());
    resources->LoadPrefab(ResourceManager::Address::Prefab::PROJECTILE, nullptr);
    for (int i = 0; i < 20 && load.IsRunning(); ++i) Frames(1);
    ASSERT_TRUE(projectiles->IsLoaded);
    projectiles->UpdateProjectileRoot(engine->CreateNode("projectiles"));
    projectiles->Play();
  }
  void TearDown() override {
    // The pointer is still null when SetUp stopped early. Projectiles are cleared before the
    // effects, as putting one away also ends its looping effect.
    if (projectiles != nullptr) projectiles->Clear();
    EffectTest::TearDown();
  }
  // One fixed step in the battle's order: characters, projectiles, effects.
  void StepAll(int steps = 1) {
    for (int i = 0; i < steps; ++i) {
      characters->OnUpdate(kStep);
      // Projectiles move before the effects that follow them, and one put away here can have its
      // effect finished in the same step.
      projectiles->OnUpdate(kStep);
      manager->OnUpdate(kStep);
    }
  }
  // A projectile of the owner flying toward +x from the owner's place, hitting nobody.
  Projectile* Fire(const std::string& row, const std::string& weaponFx, const Character* owner) {
    ProjectileHitData hit;
    hit.ownerID = owner->RuntimeID();
    hit.startPosition = owner->node()->position();
    hit.moveDirection = Vector3{1.0f, 0.0f, 0.0f};
    hit.targetID = -1;
    // With true the lookup also finds a projectile that has not joined the registry yet, as is the
    // case right after its creation.
    return projectiles->Get(projectiles->CreateProjectile(hit, row, weaponFx), true);
  }

  ProjectileManager* projectiles = nullptr;
};

TEST_F(ProjectileEffectTest, TheRowOrTheWeaponNamesTheEffectThatFollowsTheProjectile) {
  TestCharacter* hero = Spawn("hero", {});
  struct Case {
    const char* row;
    const char* weaponFx;
    float option;  // the effects option: 2 all, 1 projectile effects only, 0 none
    bool plays;
    GameEffect::EffectType type;
  } cases[] = {
      {"mob_fireball", "", 2.0f, true, GameEffect::EffectType::Spine},
      {"mob_fireball", "", 1.0f, true, GameEffect::EffectType::Spine},
      {"mob_fireball", "", 0.0f, false, GameEffect::EffectType::Spine},
      {"hero_bullet", "sword_01", 2.0f, true, GameEffect::EffectType::WeaponThrow},
      {"hero_bullet", "", 2.0f, false, GameEffect::EffectType::Spine},   // "weapon" with no weapon effect
      {"point_blast", "sword_01", 2.0f, false, GameEffect::EffectType::Spine},  // a row without effect
  };
  HeroConfigData& options = Options();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.row) + " / " + c.weaponFx + " / " + std::to_string(c.option));
    options.Set(HeroConfigData::ConfigType::SkillEffect, c.option);
    platform::LogCapture capture;
    Projectile* projectile = Fire(c.row, c.weaponFx, hero);
    ASSERT_NE(projectile, nullptr);
    // A projectile that shows no effect is a normal case, whatever the reason, and must not warn.
    EXPECT_EQ(capture.Count(LogLevel::Warning), 0u);
    GameEffect* effect = projectile->Effect();
    ASSERT_EQ(effect != nullptr, c.plays);
    if (effect == nullptr) continue;
    EXPECT_EQ(effect->SubType(), c.type);
    EXPECT_EQ(effect->traceTarget.Get(), projectile);
    // The id is kept beside the pointer. Projectile objects are pooled and used again, so the
    // pointer alone would not tell one flight from the next.
    EXPECT_EQ(effect->traceTargetID, projectile->RuntimeID());
    EXPECT_EQ(effect->attackerID, hero->RuntimeID());
    EXPECT_EQ(manager->Get(projectile->EffectID(), true), effect);
  }
}

TEST_F(ProjectileEffectTest, TheEffectFollowsAndTurnsWithItsProjectileAndStopsWithIt) {
  TestCharacter* hero = Spawn("hero", {10.0f, 20.0f, 0.0f});
  Projectile* bullet = Fire("mob_fireball", "", hero);
  ASSERT_NE(bullet, nullptr);
  const int bulletId = bullet->RuntimeID();
  GameEffect* effect = bullet->Effect();
  ASSERT_NE(effect, nullptr);
  const int effectId = bullet->EffectID();
  // Flying toward +x turns the image by -90 degrees from its upward art.
  EXPECT_NEAR(effect->currentTransform->localEulerAngles().z, 270.0f, 1e-3f);
  StepAll(30);
  ASSERT_EQ(projectiles->Get(bulletId, false), bullet);
  const Vector3 at = bullet->node()->position();
  EXPECT_GT(at.x, 10.0f);
  // The node lies one unit below the projectile, while the image's own transform is at exactly its
  // place.
  EXPECT_EQ(effect->node()->position(), at + Vector3(0.0f, -1.0f, 0.0f));
  EXPECT_EQ(effect->currentTransform->position(), at);

  // The looping effect ends with its projectile: finished when the projectile is put away, which
  // comes before the effects' pass of the same step.
  projectiles->RemoveProjectile(bulletId);
  StepAll();
  EXPECT_EQ(projectiles->Get(bulletId, true), nullptr);
  EXPECT_EQ(manager->Get(effectId, true), nullptr);
  // The object is back in its pool and still readable, but no longer linked to the effect.
  EXPECT_EQ(bullet->Effect(), nullptr);
}

TEST_F(ProjectileEffectTest, AnEffectThatRemainsPlaysOutWhereItsProjectileEnded) {
  TestCharacter* hero = Spawn("hero", {30.0f, 0.0f, 0.0f});
  // The burst lives 0.3 s; its effect's clip lasts 0.6 s.
  Projectile* burst = Fire("skill_fireball_burst", "", hero);
  ASSERT_NE(burst, nullptr);
  const int burstId = burst->RuntimeID();
  GameEffect* effect = burst->Effect();
  ASSERT_NE(effect, nullptr);
  const int effectId = burst->EffectID();
  // 0.3 s are 18 steps, and one more is spent on joining, so 20 steps see the burst put away while
  // its effect is about half done.
  StepAll(20);
  EXPECT_EQ(projectiles->Get(burstId, true), nullptr);
  EXPECT_EQ(manager->Get(effectId, false), effect);
  EXPECT_FALSE(effect->IsFinish);
  EXPECT_EQ(effect->traceTarget.Get(), nullptr);
  const Vector3 left = effect->node()->position();

  // A projectile made from the same pooled object elsewhere leaves the effect alone.
  hero->node()->SetLocalPosition({500.0f, 0.0f, 0.0f});
  ASSERT_NE(Fire("point_blast", "", hero), nullptr);
  // 30 steps in all, still short of the 36 that the clip needs, so an early end would come from
  // the new projectile.
  StepAll(10);
  EXPECT_FALSE(effect->IsFinish);
  EXPECT_EQ(effect->node()->position(), left);
  StepAll(8);  // 0.6 s after the start, and the pass that removes it
  EXPECT_EQ(manager->Get(effectId, true), nullptr);
}

TEST_F(EffectTest, AHitThatBlinksPlaysTheStartEffectWhereTheOwnerWasAndTheEndEffectOnIt) {
  TestCharacter* target = Spawn("target", {0.0f, 0.0f, 0.0f});
  TestCharacter* hero = Spawn("hero", {200.0f, 0.0f, 0.0f});
  ProjectileManager* projectiles = ProjectileManager::Instance();
  ProjectileData row;
  // Blink is the one setting this row needs; the action is called directly, so no projectile has
  // to fly and hit.
  row.hitAction = ProjectileHitAction::Blink;
  Projectile::HitInfo hitInfo;
  hitInfo.targetID = target->RuntimeID();
  ProjectileHitData hit;
  hit.ownerID = hero->RuntimeID();
  hit.targetID = target->RuntimeID();

  // Without a hit effect image the owner blinks without effects.
  projectiles->OnHitAction(row, hitInfo, hit, "");
  EXPECT_NE(hero->Data->position, Vector3(200.0f, 0.0f, 0.0f));
  EXPECT_TRUE(manager->GetAll<GameEffect>(true).empty());

  // The first blink moved the hero. Data and node are both set back, so the second one starts from
  // the same place and has a distance to cover.
  hero->Data->position = {200.0f, 0.0f, 0.0f};
  hero->node()->SetLocalPosition({200.0f, 0.0f, 0.0f});
  hit.hitEffectImg = "blink";
  projectiles->OnHitAction(row, hitInfo, hit, "");
  std::vector<GameEffect*> played = manager->GetAll<GameEffect>(true);
  ASSERT_EQ(played.size(), 2u);
  // The name given in the hit is a stem: "blink" leads to "blink_start" and "blink_end", played in
  // this order.
  EXPECT_EQ(played[0]->Data->name, "blink_start");
  EXPECT_EQ(played[1]->Data->name, "blink_end");
  for (const GameEffect* effect : played) EXPECT_EQ(effect->attackerID, hero->RuntimeID());
  // The start effect stays where the owner stood; the end effect follows the owner.
  EXPECT_EQ(played[0]->node()->position(), Vector3(200.0f, -1.0f, 0.0f));
  EXPECT_EQ(played[0]->traceTarget.Get(), nullptr);
  EXPECT_EQ(played[1]->traceTarget.Get(), hero);
}

}  // namespace
