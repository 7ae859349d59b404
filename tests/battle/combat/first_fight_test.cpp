// The first fight on the sample content: the hero and a slime made from the game's own character
// templates, stepped as the battle scene steps its managers, with the AI on. The hero walks to the
// slime and strikes it at its clip's event time through a melee projectile, the slime strikes back,
// dies, fades and goes back to its pool; the hero's own death shows its tombstone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "resources/resource_manager.h"
#include "app/scenes/battle_scene.h"
#include "app/scenes/game_scene_manager.h"
#include "battle/character_fixture.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/effect_manager.h"
#include "battle/characters/game_effect.h"
#include "battle/characters/hero.h"
#include "battle/characters/hero_look.h"
#include "battle/characters/hero_look_parts.h"
#include "battle/characters/monster.h"
#include "battle/characters/monster_look.h"
#include "battle/combat/hero_action_controller.h"
#include "battle/combat/hero_attack.h"
#include "battle/combat/hero_death.h"
#include "battle/combat/hero_rotate.h"
#include "battle/combat/monster_action_controller.h"
#include "battle/combat/monster_death.h"
#include "battle/combat/projectile.h"
#include "battle/combat/projectile_manager.h"
#include "battle/world/field_map_info.h"
#include "battle/world/map.h"
#include "battle/world/map_component_types.h"
#include "battle/world/map_loader.h"
#include "battle/world/monster_data.h"
#include "battle/world/world.h"
#include "model/items/item_tables_fixture.h"
#include "model/player/hero_data.h"
#include "model/stats/character_runtime_stat.h"
#include "platform/animation/skeleton_instance.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/template_asset.h"

namespace {

using platform::Vector3;
using Act = CharacterActionType;

// Step feeds this one value to the clock and to both managers, so a count of steps times kStep can
// be compared with a clip's event time in seconds.
constexpr float kStep = 1.0f / 60.0f;
constexpr int kSlime = 10001;
constexpr int kSword = 30501;

// Gives its own row as the map data whatever type and id it is asked for, so a test shapes the map
// by writing to row and needs no entry in a map table. The row must be filled in before
// TryCurrentMap is called.
class ArenaWorld : public World {
 public:
  FieldMapInfo row;

 protected:
  const MapInfo* SetCurrentMapData(MapType, int32_t) override { return &row; }
};

class FirstFightTest : public item_test::ItemTablesTest {
 protected:
  // The order matters: the sample content and the slime's skeleton come first, then the world with
  // its map, then the managers that make characters and projectiles. An ASSERT that fails here
  // leaves the function at once, so the later members can still be null when TearDown runs.
  void SetUp() override {
    RelationManager::Instance()->Initialize();
    // A fixed seed makes the random choices of a fight repeat from run to run.
    platform::Random::InitState(3);
    LoadSampleContent();
    ResourceManager* resources = ResourceManager::Instance();
    {
      platform::LogCapture quiet;
      const platform::RoutineHandle load = resources->StartRoutine(resources->Load(nullptr));
      // The wait is bounded: a load that does not finish fails at the assertion below instead of
      // hanging the test. The other waits in this fixture follow the same pattern.
      for (int i = 0; i < 300 && load.IsRunning(); ++i) Frames(1);
      ASSERT_FALSE(load.IsRunning());
      // The slime's skeleton is asked for by its own call after the general load, and its arrival
      // is watched through IsLoading, as there is no routine handle to wait on.
      resources->LoadNPCSpineData("spine/npc/slime", nullptr);
      for (int i = 0; i < 20 && resources->IsLoading(); ++i) Frames(1);
    }
    ASSERT_NE(resources->GetNPCSpineData("spine/npc/slime"), nullptr);

    // The template names its component by the text "Map", so the types are registered before it is
    // read and instantiated.
    RegisterMapComponentTypes();
    mapTemplate = platform::ReadTemplate(platform::AssetJson::parse(R"({
      "name": "arena", "components": [{"type": "Map", "areaStart": "area_start", "areaEnd": "area_end"}],
      "children": [{"name": "area_start", "position": [-800, -300, 0]},
                   {"name": "area_end", "position": [800, 300, 0]}]})"));
    world = engine->CreateNode("world")->AddComponent<ArenaWorld>();
    world->map = world->node()->AddComponent<MapLoader>();
    world->map->CurrentMap = engine->Instantiate(*mapTemplate)->GetComponent<Map>();
    // Set before TryCurrentMap, which is asked for the same type. The test has no use for the row
    // that comes back in current.
    world->row.type = MapType::Field;
    const MapInfo* current = nullptr;
    world->TryCurrentMap(MapType::Field, 1, current);
    world->SetCurrentWorld();
    units = engine->CreateNode("units");
    world->unitAttachTransfrom = units;

    characters = CharacterManager::Instance();
    {
      platform::LogCapture log;
      const platform::RoutineHandle pools = characters->StartRoutine(characters->Load());
      for (int i = 0; i < 10 && pools.IsRunning(); ++i) Frames(1);
      // The load's own line is the check that it succeeded, not merely that its routine ended;
      // IsReady is asserted separately after the capture closes.
      ASSERT_TRUE(log.Contains(platform::LogLevel::Info, "CharacterManager.Loading complete. IsRead : True"));
    }
    ASSERT_TRUE(characters->IsReady);
    characters->Play();
    projectiles = ProjectileManager::Instance();
    const platform::RoutineHandle load = projectiles->StartRoutine(projectiles->Load());
    for (int i = 0; i < 10 && load.IsRunning(); ++i) Frames(1);
    ASSERT_TRUE(projectiles->IsLoaded);
    // Projectiles get the same parent node as the characters that SpawnHero and SpawnSlime place,
    // so both live in one coordinate space.
    projectiles->UpdateProjectileRoot(units);
    projectiles->Play();
    // The game clock is static and keeps what an earlier test added to it; from here each test
    // counts from zero.
    GameSceneManager::ResetGameTime();
  }
  // The AI switch is static too, so it is turned off before the next test can see it. The null
  // checks cover a SetUp that stopped at an assertion before the managers were fetched.
  void TearDown() override {
    AIController::SetUse(false);
    platform::LogCapture quiet;
    if (projectiles != nullptr) projectiles->Clear();
    if (characters != nullptr) characters->Clear();
  }

  // One fixed step of the battle scene's managers on the game clock.
  void Step(int steps = 1) {
    // The clock moves first, so that both managers see the new time. Characters go before
    // projectiles: a projectile made during the character pass is then moved and tested for hits
    // in the same step, and the hit timing checked below counts on that.
    for (int i = 0; i < steps; ++i) {
      GameSceneManager::AdvanceGameTime(kStep);
      characters->OnUpdate(kStep);
      projectiles->OnUpdate(kStep);
    }
  }
  // Fills the fixture's one hero data before the spawn, because the character is built from it:
  // the sword is owned, then worn, and the party is the player's own. Returns null when the spawn
  // fails, and the tests assert on that.
  Hero* SpawnHero(Vector3 at) {
    hero.AddItem(kSword, 1);
    hero.equip.Set(EquipSlot::Weapon, kSword);
    hero.partyId = RelationManager::Instance()->MyHeroParty->ID;
    hero.position = at;
    Hero* made = characters->SpawnHero(&hero, units, true);
    if (made != nullptr) characters->SetMyCharacter(made);
    return made;
  }
  Monster* SpawnSlime(Vector3 at) {
    // Refresh comes before the party is set, so that the party written here is what the spawn
    // sees. The fixture has one MonsterData, so a second slime in the same test would share its
    // state with the first.
    slime.Refresh(MapType::Field, kSlime, at, false);
    slime.partyId = RelationManager::Instance()->MonsterParty->ID;
    return characters->SpawnMonster(&slime, units);
  }
  // Needs a character with data; callers check Data first for a slime that may already have been
  // retired.
  static double Hp(const Character* character) { return character->Data->RuntimeStat.Get(StatType::HP); }

  std::unique_ptr<platform::SceneNode> mapTemplate;
  ArenaWorld* world = nullptr;
  platform::SceneNode* units = nullptr;
  CharacterManager* characters = nullptr;
  ProjectileManager* projectiles = nullptr;
  // The spawned characters are handed the addresses of these two, so the data must stay in place
  // for as long as the characters are in use.
  HeroData hero;
  MonsterData slime;
};

TEST_F(FirstFightTest, TheTemplatesMakeTheKindsWithTheirLooksAndActionSets) {
  Hero* made = SpawnHero({0, 0, 0});
  ASSERT_NE(made, nullptr);
  EXPECT_NE(dynamic_cast<HeroActionController*>(made->ActionController()), nullptr);
  auto* look = dynamic_cast<HeroLook*>(made->Look());
  ASSERT_NE(look, nullptr);
  // Five parts, and the loop below checks that each carries a skeleton animation with a skeleton
  // behind it, since a part may exist while its data failed to arrive.
  EXPECT_EQ(look->partsTable.size(), 5u);
  for (const auto& [type, part] : look->partsTable) {
    ASSERT_NE(part->skeletonAnimation, nullptr);
    EXPECT_NE(part->skeletonAnimation->skeleton(), nullptr) << "the template's skeleton data came with it";
  }
  EXPECT_NE(look->GetEquipSlot(LookType::WeaponMain), nullptr);
  EXPECT_NE(look->bodyCollider, nullptr);
  EXPECT_NE(look->tombtone, nullptr);
  EXPECT_EQ(made->modelRoot, made->node()->Find("model"));
  EXPECT_NE(dynamic_cast<HeroAttackWeapon*>((*made->ActionController())[Act::AttackWeapon]), nullptr);

  Monster* mob = SpawnSlime({200, 0, 0});
  ASSERT_NE(mob, nullptr);
  // The kinds raise the battle scene's own channels: the scene credits kills, shows hits and
  // level-ups only through them.
  const auto key = [](const auto* channel) { return channel != nullptr ? channel->key : std::string("(none)"); };
  // The casts give the braced list one element type, as Hero* and Monster* would not deduce to a
  // common one. The death channels are shared by both kinds, whereas the hit channels checked
  // after the loop differ.
  for (const Character* kind : {static_cast<const Character*>(made), static_cast<const Character*>(mob)}) {
    EXPECT_EQ(key(kind->deathStartEvent), BattleScene::DEATH_START_EVENT);
    EXPECT_EQ(key(kind->deathFinishEvent), BattleScene::DEATH_FINISH_EVENT);
  }
  EXPECT_EQ(key(made->onHitEvent), BattleScene::HIT_HERO_EVENT);
  EXPECT_EQ(key(mob->onHitEvent), BattleScene::HIT_MONSTER_EVENT);
  EXPECT_EQ(key(made->levelUpEvent), BattleScene::LEVEL_UP_EVENT);
  EXPECT_NE(dynamic_cast<MonsterActionController*>(mob->ActionController()), nullptr);
  auto* mobLook = dynamic_cast<MonsterLook*>(mob->Look());
  ASSERT_NE(mobLook, nullptr);
  EXPECT_NE(mobLook->skeletonAnimation, nullptr);
  ASSERT_NE(mobLook->bodyCollider, nullptr);
  // The look stretches a unit circle over its skeleton (the slime's is 80 by 60 at its node's
  // scale): a body the size of the monster, not one that covers the map and takes every hit meant
  // for the others.
  EXPECT_GT(mobLook->bodyCollider->WorldRadius(), 20.0f);
  EXPECT_LT(mobLook->bodyCollider->WorldRadius(), 100.0f);
  EXPECT_LT(mobLook->bodyCollider->WorldCenter().y - mob->node()->position().y, 100.0f);
  EXPECT_FALSE(mobLook->deathAlphaCurve.keys().empty());
}

TEST_F(FirstFightTest, TheHeroWalksUpStrikesAtTheEventTimeAndTheSlimeFightsBackDiesFadesAndIsPooled) {
  Hero* me = SpawnHero({0, 0, 0});
  Monster* mob = SpawnSlime({300, 0, 0});
  ASSERT_NE(me, nullptr);
  ASSERT_NE(mob, nullptr);
  me->SetAutoBattle(AIBattleType::AutoBattle);
  // Switched on after both are spawned, so neither side thinks before its opponent exists.
  AIController::SetUse(true);
  // The id is kept apart from the pointer: a retired slime's object goes back to its pool and the
  // pointer stays usable, so only the lookup by id tells that it has left the fight.
  const int mobId = mob->RuntimeID();
  // Counted with the slime already taken out, so its return shows as exactly one more.
  const int pooled = characters->monsterPool->Count();

  auto* swing = dynamic_cast<HeroAttackWeapon*>((*me->ActionController())[Act::AttackWeapon]);
  ASSERT_NE(swing, nullptr);
  CharacterActionController* c = me->ActionController();
  bool walked = false, heroHit = false, idleBesideSwing = false, faded = false, deathStarted = false;
  int swings = 0;
  // Steps since the latest swing began: -1 before the first swing, 0 in the step where one starts.
  int sinceSwing = -1;
  float eventTime = 0.0f;
  std::vector<std::pair<int, float>> hits;  // steps since the swing began, the swing's event time
  double mobHp = Hp(mob);
  const double heroMaxHp = me->Data->RuntimeStat.Get(StatType::MaxHP);
  // At most 3600 steps, one minute of game time. The loop normally ends earlier, when the id no
  // longer finds this slime.
  for (int i = 0; i < 60 * 60 && characters->Get(mobId, true) == mob; ++i) {
    // Read before the step, so that the comparison after it catches the moment a swing becomes
    // active and counts a running swing once.
    const bool wasSwinging = swing->IsActive();
    Step();
    walked = walked || c->IsActive(Act::MoveToPosition);
    // Counted up before the reset below: a swing that starts in step 10 reads 0 there and 1 in
    // step 11.
    if (sinceSwing >= 0) ++sinceSwing;
    if (swing->IsActive() && !wasSwinging) {
      ++swings;
      sinceSwing = 0;
      // Kept at the start of the swing, because each hit is judged against the event time of the
      // swing that made it.
      eventTime = swing->AttackEvent().EventTime;
    }
    // The step after a swing began, the hero that stands keeps its idle clip beside it.
    if (sinceSwing == 1 && swing->IsActive() && !c->IsActive(Act::MoveToPosition))
      idleBesideSwing = idleBesideSwing || c->IsActive(Act::Idle);
    // The data can be gone once the slime is retired within the step. Lowering mobHp to the new
    // value makes one loss of HP count as one hit.
    if (mob->Data != nullptr && Hp(mob) < mobHp) {
      hits.emplace_back(sinceSwing, eventTime);
      mobHp = Hp(mob);
    }
    heroHit = heroHit || Hp(me) < heroMaxHp;
    if (mob->Data != nullptr && !mob->IsLive()) {
      deathStarted = true;
      auto* death = dynamic_cast<MonsterDeath*>((*mob->ActionController())[Act::Death]);
      // The fade is a passing state of the death action, so it is looked for in each step and
      // remembered.
      faded = faded || (death != nullptr && death->status == MonsterDeath::Status::AlphaAnimation);
    }
  }
  EXPECT_TRUE(walked) << "the hero walked into reach";
  EXPECT_GT(swings, 0);
  EXPECT_GT(swing->SwingFx().EmitCount(), 0) << "the clip's swing signal reached the attack through the controller";
  EXPECT_TRUE(idleBesideSwing);
  ASSERT_FALSE(hits.empty());
  for (const auto& [steps, at] : hits) {
    // A loss of HP before any swing would be stored as -1 steps with an event time of 0, and fails
    // here.
    EXPECT_GT(at, 0.0f);
    // The swing's hit projectile is made at the event time and strikes in that step's projectile pass.
    EXPECT_NEAR(static_cast<float>(steps) * kStep, at, 1.5f * kStep) << "hit " << steps << " steps into the swing";
  }
  EXPECT_TRUE(heroHit) << "the slime fought back";
  EXPECT_TRUE(deathStarted);
  EXPECT_TRUE(faded);
  EXPECT_EQ(characters->Get(mobId, true), nullptr) << "retired";
  EXPECT_EQ(characters->monsterPool->Count(), pooled + 1) << "back in its pool";
}

TEST_F(FirstFightTest, TheHerosDeathShowsItsTombstoneAndItsEffectUntilTheNextRefresh) {
  Game::Effect::EffectManager* effects = Game::Effect::EffectManager::Instance();
  // The effect manager is not part of SetUp, so this test waits for it, starts it, and clears it
  // again at its end.
  for (int i = 0; i < 100 && !effects->IsReady(); ++i) Frames(1);
  ASSERT_TRUE(effects->IsReady());
  effects->Play();
  Hero* me = SpawnHero({0, 0, 0});
  ASSERT_NE(me, nullptr);
  Step();
  auto* look = dynamic_cast<HeroLook*>(me->Look());
  ASSERT_NE(look, nullptr);
  ASSERT_NE(look->tombtone, nullptr);
  EXPECT_FALSE(look->tombtone->activeSelf());
  // The HP is emptied by hand, with no attacker involved, and the death action is then asked for
  // directly.
  me->Data->RuntimeStat.Set(StatType::HP, 0);
  ASSERT_TRUE(me->PlayDeathAction(false));
  EXPECT_TRUE(look->tombtone->activeSelf());
  // Looks the effect up by the name in its data. Entries without data are skipped by the null
  // check, which must come first in the condition.
  const auto* effect = effects->Find<Game::Effect::GameEffect>(
      [](Game::Effect::GameEffect* e) { return e->Data != nullptr && e->Data->name == HeroDeath::DEATH_EFFECT; }, true);
  EXPECT_NE(effect, nullptr) << "the death effect plays on the hero";
  // 61 steps are just over one second of game time.
  Step(61);
  EXPECT_TRUE(look->tombtone->activeSelf()) << "the tombstone stays after the death action";
  EXPECT_FALSE(me->IsFinish);
  // The HP was set to zero above, so it is restored first; the refresh then has a living hero to
  // show.
  me->Data->RuntimeStat.RecoveryAll();
  me->Refresh(me->Data, false);
  EXPECT_FALSE(look->tombtone->activeSelf());
  effects->Clear();
}

TEST_F(FirstFightTest, TheSpinHoldsTheRightHandAndDrawsTheWeaponsTrailWhileItRuns) {
  Hero* me = SpawnHero({0, 0, 0});
  ASSERT_NE(me, nullptr);
  Step();
  CharacterActionController* c = me->ActionController();
  auto* spin = dynamic_cast<HeroRotate*>((*c)[Act::Rotate]);
  ASSERT_NE(spin, nullptr);
  ASSERT_NE(spin->rightHands, nullptr);
  // The spin turns the hand's own bone, not a copy, which is why the hand's clips have to be
  // locked out while it runs.
  EXPECT_EQ(spin->RotateBone, spin->rightHands->RotateBone);
  EXPECT_TRUE(spin->SwingFx().Enable()) << "a weapon is worn";
  EXPECT_FLOAT_EQ(spin->SwingFx().EmitTerm(), 0.022222223f);
  EXPECT_EQ(spin->SwingFx().AnimationSpeed(), 0.0f) << "the refresh leaves the trail without speed";

  // A skill the hero has not learned makes no projectile: the spin ends in its first step.
  RotateData data;
  data.skillNo = 999;
  ASSERT_TRUE(c->StartAction(Act::Rotate, data, false));
  // -1 stands for no projectile. The start itself still succeeds, so the hand lock and the trail
  // can be checked before the next step ends the action.
  EXPECT_EQ(spin->ProjectileId(), -1);
  EXPECT_TRUE(spin->rightHands->animationLock) << "the hand's own clips wait";
  EXPECT_TRUE(spin->SwingFx().IsEmit());
  EXPECT_EQ(spin->SwingFx().EmitCount(), 1) << "one trail at the start";
  EXPECT_EQ(spin->SwingFx().AnimationSpeed(), 1.0f);
  EXPECT_FALSE(c->IsStartable(Act::AttackWeapon)) << "no swing during the spin";
  // One step is enough to end this spin, and its end must undo what the start did: the trail stops
  // and the hand is unlocked.
  Step();
  EXPECT_FALSE(spin->IsActive());
  EXPECT_FALSE(spin->SwingFx().IsEmit());
  EXPECT_FALSE(spin->rightHands->animationLock);

  // Zero empties the slot. The sword is still owned, but what is worn decides the trail, and the
  // change reaches the spin through the refresh.
  hero.equip.Set(EquipSlot::Weapon, 0);
  me->Refresh(&hero, true);
  EXPECT_FALSE(spin->SwingFx().Enable()) << "no trail without a weapon";
  EXPECT_EQ(spin->SwingFx().AnimationSpeed(), 0.0f) << "a spin's speed does not outlive the refresh";
}

}  // namespace
