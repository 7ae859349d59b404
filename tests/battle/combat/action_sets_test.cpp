// The action sets of heroes, monsters and NPCs on their real controllers: the hero's idle rule,
// the monster immunities by kind and map, hit sounds, deaths and fades, the monster's idle walk and
// the hero's travel to the next map, stepped on the manual clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "resources/resource_manager.h"
#include "sound/audio_manager.h"
#include "sound/sound_manager.h"
#include "battle/character_fixture.h"
#include "battle/characters/gold_monster.h"
#include "battle/characters/hero.h"
#include "battle/characters/monster.h"
#include "battle/characters/npc.h"
#include "battle/characters/npc_look.h"
#include "battle/combat/creature_action_controller.h"
#include "battle/combat/hero_action_controller.h"
#include "battle/combat/hero_death.h"
#include "battle/combat/hero_move_to_next_map.h"
#include "battle/combat/monster_action_controller.h"
#include "battle/combat/monster_death.h"
#include "battle/combat/monster_hit.h"
#include "battle/combat/monster_idle.h"
#include "battle/combat/npc_action_controller.h"
#include "battle/world/field_map_info.h"
#include "battle/world/map.h"
#include "battle/world/map_component_types.h"
#include "battle/world/map_loader.h"
#include "battle/world/monster_data.h"
#include "battle/world/npc_data.h"
#include "battle/world/world.h"
#include "data/monster_rows.h"
#include "data/loaded_tables.h"
#include "model/stats/character_runtime_stat.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/template_asset.h"

namespace {

using namespace battle_test;
using platform::LogLevel;
using platform::Vector3;
using Act = CharacterActionType;
using Names = std::vector<std::string>;
using HitType = ProjectileHitData::HitResult::Type;

// One frame at 60 per second. The step counts in the tests rest on it: 30 steps are half a second.
constexpr float kStep = 1.0f / 60.0f;
// Row numbers of the monster table that SetUp loads. kMob is a plain monster without a hit sound,
// kSlime one with its own sound, and the other two differ by sub_type.
constexpr int kMob = 3001, kSlime = 3002, kGold = 3003, kDragon = 3004;

// A world of a chosen map type over a walkable rectangle from (-500, -100) to (500, 100).
class ArenaWorld : public World {
 public:
  FieldMapInfo row;

 protected:
  // Ignores the requested type and index and always answers with row, so a test picks the map by
  // writing row.type before it asks for the current map.
  const MapInfo* SetCurrentMapData(MapType, int32_t) override { return &row; }
};

// A look of one skeleton with a death fade and the clip rules of the tests' look.
class FadeLook : public NPCLook {
 public:
  bool IsPlaying(MainType mainType, CharacterActionType type, int index) override {
    return clips.IsPlaying(mainType, type, index);
  }
  float PlayAnimation(CharacterActionType type, int index) override { return clips.PlayAnimation(type, index); }
  void OnUpdate(float deltaTime) override { clips.OnUpdate(deltaTime); }
  void UpdateAnimationSpeed(float) override {}
  void LoadSkins(CharacterData*) override {}
  void SetTintColor(platform::Color) override { ++tints; }
  void SetAlpha(float alpha) override { alphas.push_back(alpha); }
  // Clip timing is delegated to this TestLook, so a test sets clip lengths through
  // look->clips.lengths and not on the FadeLook itself.
  TestLook clips;
  // Each alpha in the order it was set, which lets a test check where a fade starts as well as
  // where it ends.
  std::vector<float> alphas;
  int tints = 0;
};

class ActionSetTest : public table_test::LoadedTablesTest {
 protected:
  void SetUp() override {
    RelationManager::Instance()->Initialize();
    // The switch is static and outlives a test, so it is turned off here and again in TearDown.
    AIController::SetUse(false);
    // The rows share hp 100, a_spd 1 and m_spd 60; only the number, sub_type and sound vary, so a
    // difference between two monsters in a test comes from those or from the boss flag.
    const auto row = [](int no, const char* subType, const char* sound) {
      return monster_test::Line(no, {{"sub_type", subType}, {"hp", "100"}, {"a_spd", "1"}, {"m_spd", "60"}, {"sound", sound}});
    };
    Load({{"FieldMonsterTable", "FieldMonsterTableInAsset",
           monster_test::Header() + row(kMob, "Monster", "") + row(kSlime, "Monster", "slime_hit") +
               row(kGold, "GoldAhng", "") + row(kDragon, "Dragon", "")}});
    platform::AssetTypeRegistry::Register<platform::AudioClip>(platform::AudioClip::TYPE_NAME);
    platform::AudioMixer::ClearRecord();

    // The template below names its component by the string "Map", so the map component types are
    // registered before the template is read and instantiated.
    RegisterMapComponentTypes();
    // The two child nodes mark opposite corners of the walkable area. The travel test depends on
    // the upper edge at y 100, to which a gate at y 400 is clamped.
    mapTemplate = platform::ReadTemplate(platform::AssetJson::parse(R"({
      "name": "arena", "components": [{"type": "Map", "areaStart": "area_start", "areaEnd": "area_end"}],
      "children": [{"name": "area_start", "position": [-500, -100, 0]},
                   {"name": "area_end", "position": [500, 100, 0]}]})"));
    world = engine->CreateNode("world")->AddComponent<ArenaWorld>();
    world->map = world->node()->AddComponent<MapLoader>();
    world->map->CurrentMap = engine->Instantiate(*mapTemplate)->GetComponent<Map>();
    UseMap(MapType::Field);
  }
  void TearDown() override { AIController::SetUse(false); }

  // May be called again within a test to change the map type. The row is written first because
  // ArenaWorld hands out that same row during the lookup; the index 1 plays no part in it. The
  // current pointer only receives the result.
  void UseMap(MapType type) {
    world->row.type = type;
    const MapInfo* current = nullptr;
    world->TryCurrentMap(type, 1, current);
    world->SetCurrentWorld();
  }

  // A character as its pool makes one, with a real controller of the kind.
  template <class TController, class TCharacter, class TLook = TestLook>
  TCharacter* Build(const std::string& name, CharacterData* data) {
    // A record of a table row takes its stats from the row.
    const bool fromRow = dynamic_cast<MonsterData*>(data) != nullptr;
    platform::SceneNode* root = engine->CreateNode(name);
    root->AddComponent<TController>();
    auto* character = root->AddComponent<TCharacter>();
    platform::SceneNode* model = root->CreateChild("model");
    character->modelRoot = model;
    platform::SceneNode* lookNode = model->CreateChild("look");
    auto* look = lookNode->AddComponent<TLook>();
    look->bodyCollider = lookNode->AddComponent<platform::CircleCollider2D>();
    character->OnCreat();
    character->OnPop();
    if (data != nullptr) character->Refresh(data, fromRow);
    return character;
  }
  template <class TCharacter = Monster, class TLook = TestLook>
  TCharacter* Mob(int no, bool boss = false, Vector3 at = {}) {
    // A deque keeps references to its elements valid when more are added at the end. The character
    // is given the address of this record, so a vector, which may move its elements as it grows,
    // would not do here.
    MonsterData& data = monsterData.emplace_back();
    // The record is always refreshed for the Field map, whatever UseMap chose. Where a test sees a
    // monster differ by map, the difference therefore comes from the world and not from the
    // record.
    data.Refresh(MapType::Field, no, at, boss);
    data.partyId = RelationManager::Instance()->MonsterParty->ID;
    return Build<MonsterActionController, TCharacter, TLook>("mob", &data);
  }
  // The hero uses the fixture's single heroData, so a test can read or move the hero's position
  // through it. The speed and party are set before Build applies the record; its stats do not come
  // from a table row.
  Hero* MakeHero(float moveSpeed = 100.0f) {
    heroData.RuntimeStat.Set(StatType::MoveSpeed, moveSpeed);
    heroData.partyId = RelationManager::Instance()->MyHeroParty->ID;
    return Build<HeroActionController, Hero>("hero", &heroData);
  }
  // Updates only the given character by calling OnUpdate directly, without running an engine
  // frame, so other characters in the test stand still.
  static void Step(Character* character, int steps = 1, float dt = kStep) {
    for (int i = 0; i < steps; ++i) character->OnUpdate(dt);
  }
  // Only the result's type is filled in; damage and the rest stay at their defaults, which is
  // enough for the hit sound and tint tests.
  static ProjectileHitData Payload(bool critical) {
    ProjectileHitData hit;
    hit.result.emplace();
    hit.result->type = critical ? HitType::HitCritical : HitType::Hit;
    return hit;
  }
  // Registers nine silent clips, slime_hit plus four numbered variants each of hit and
  // critical_hit, and then loads them. Loading is asynchronous, so frames run until the answers
  // are in.
  void LoadHitClips() {
    std::vector<std::string> names = {"slime_hit"};
    for (int i = 1; i <= 4; ++i) {
      names.push_back("hit" + std::to_string(i));
      names.push_back("critical_hit" + std::to_string(i));
    }
    for (const std::string& name : names)
      content.AddFile("sound/sfx/" + name, "sound/sfx/" + name + ".wav", platform::AudioClip::TYPE_NAME,
                      platform::AudioClip::SilentWav(0.2));
    int answered = 0;
    // Only a successful load adds to the count, so a failed one leaves it short: the wait stops
    // after 200 frames and the assertion below reports it.
    for (const std::string& name : names)
      ResourceManager::Instance()->LoadSound("sound/sfx/" + name, [&](bool ok, platform::AudioClip*) { answered += ok; });
    for (int i = 0; i < 200 && answered < static_cast<int>(names.size()); ++i) Frames(1);
    ASSERT_EQ(answered, static_cast<int>(names.size()));
    SoundManager::Instance();
    AudioManager::Instance()->SetSfxVolume(1.0f);
  }
  // The clips started since the last call, each as its family ("hit", "critical_hit" or its name).
  static Names Heard() {
    Names heard;
    for (std::string clip : platform::AudioMixer::StartedClips()) {
      // Cuts the path and then the variant number: "sound/sfx/critical_hit3" becomes
      // "critical_hit". The test thus does not depend on which variant was played. A name without
      // a slash is kept whole, since npos + 1 is 0.
      clip = clip.substr(clip.find_last_of('/') + 1);
      while (!clip.empty() && std::isdigit(static_cast<unsigned char>(clip.back()))) clip.pop_back();
      heard.push_back(clip);
    }
    // Emptying the record makes each call report only what is new. Tests also call Heard and
    // ignore the result to drop earlier sounds.
    platform::AudioMixer::ClearRecord();
    return heard;
  }
  // Only sets the HP to 0. The tests start the death themselves with PlayDeathAction.
  static void Kill(Character* character) { character->Data->RuntimeStat.Set(StatType::HP, 0); }

  std::unique_ptr<platform::SceneNode> mapTemplate;
  ArenaWorld* world = nullptr;
  std::deque<MonsterData> monsterData;
  TestData heroData;
};

// ---- hero

TEST_F(ActionSetTest, AHeroRunningWithTheJoystickNeverStartsIdle) {
  Hero* hero = MakeHero();
  CharacterActionController* c = hero->ActionController();
  // The idle is not active by the act of building; this first update gives the controller the
  // chance to start it.
  Step(hero);
  ASSERT_TRUE(c->IsActive(Idle));
  ASSERT_TRUE(hero->StartRun({1, 0, 0}));
  // Thirty steps with the run still active check that the idle rule is held back on each pass, not
  // just on the first. Only ending the run lets the next step bring the idle back.
  for (int i = 0; i < 30; ++i) {
    Step(hero);
    ASSERT_FALSE(c->IsActive(Idle)) << "step " << i;
  }
  c->ExitAction(Act::Run);
  Step(hero);
  EXPECT_TRUE(c->IsActive(Idle)) << "standing again";
}

TEST_F(ActionSetTest, AHeroDeathLastsOneSecondAndLeavesTheHeroOnTheMap) {
  Hero* hero = MakeHero();
  RecordingCharacterEvent finished;
  hero->deathFinishEvent = &finished;
  Step(hero);
  Kill(hero);
  ASSERT_TRUE(hero->PlayDeathAction(false));
  EXPECT_FALSE(hero->PlayDeathAction(false)) << "a running death refuses a second start";
  // 59 steps are about 0.98 seconds, just short of the end, and the two after them reach about
  // 1.02. The margin of a step on either side keeps rounding in the summed frame times from
  // deciding the test.
  Step(hero, 59);
  EXPECT_TRUE(finished.raised.empty());
  Step(hero, 2);
  EXPECT_EQ(finished.raised, std::vector<Character*>{hero});
  EXPECT_FALSE(hero->IsFinish) << "heroes are not retired by their death";
  EXPECT_FALSE(hero->ActionController()->IsActive(Death));
}

// Adds a hero with move speed 100 and direct access to its travel action. The base SetUp must run
// first, because the hero is built into the world it creates.
class HeroTravelTest : public ActionSetTest {
 protected:
  void SetUp() override {
    ActionSetTest::SetUp();
    hero = MakeHero(100.0f);
    // The cast checks that the controller really holds a HeroMoveToNextMap under this type. If the
    // assertion fails in SetUp, gtest does not run the test body, so travel is never used while
    // null.
    travel = dynamic_cast<HeroMoveToNextMap*>((*hero->ActionController())[MoveToNextMap]);
    ASSERT_NE(travel, nullptr);
  }
  Hero* hero = nullptr;
  HeroMoveToNextMap* travel = nullptr;
};

TEST_F(HeroTravelTest, TheWalkToAGateAcceleratesUntilItArrivesExactlyOnTheClampedGate) {
  struct Case {
    Vector3 gate;
    Vector3 arrival;
  };
  // The first gate lies inside the walkable area and is reached as given. The second has y 400,
  // beyond the edge at 100, so the hero must stop at (300, 100).
  for (const Case& test : {Case{{300, 0, 0}, {300, 0, 0}}, Case{{300, 400, 0}, {300, 100, 0}}}) {
    SCOPED_TRACE(test.gate.y);
    // Both cases use the same hero, which ended the first one at its gate, so it is put back at
    // the origin before the next start.
    heroData.position = {0, 0, 0};
    hero->PositionDataSync();
    ASSERT_TRUE(hero->StartMoveToNextMap(test.gate));
    // With a move speed of 100 the walk starts at 100, gains 300 per second and is capped at 500.
    EXPECT_FLOAT_EQ(travel->speed, 100.0f);
    EXPECT_FLOAT_EQ(travel->accSpeed, 300.0f);
    EXPECT_FLOAT_EQ(travel->maxSpeed, 500.0f);
    EXPECT_EQ(travel->targetPosition, test.arrival);
    float last = travel->speed;
    int steps = 0;
    while (travel->IsActive() && steps < 600) {
      Step(hero);
      ++steps;
      // The arrival step ends the action, so the speed check is skipped for it. On the other steps
      // the gain is 300 / 60 = 5.
      if (!travel->IsActive()) break;
      EXPECT_NEAR(travel->speed - last, 5.0f, 1e-3f) << "300 per second, still below 500";
      last = travel->speed;
    }
    EXPECT_EQ(heroData.position, test.arrival);
    // At a steady 100, the 300 units would take 180 steps. With the acceleration, 100t + 150t² =
    // 300 gives about 1.12 seconds, or some 67 steps; the second, slightly longer way takes about
    // 70.
    EXPECT_LT(steps, 90) << "faster than the plain move speed";
    Step(hero, 2);
  }
}

TEST_F(HeroTravelTest, TheTravelHoldsOffOtherMovesAndASecondStartIsRetiredByTheNextPass) {
  ASSERT_TRUE(hero->StartMoveToNextMap({400, 0, 0}));
  Step(hero);
  CharacterActionController* c = hero->ActionController();
  EXPECT_FALSE(hero->StartRun({1, 0, 0}));
  EXPECT_FALSE(hero->MoveToPosition({0, 50, 0}, false));
  EXPECT_FALSE(c->IsActive(Idle)) << "the idle rule cannot start through the lock";
  {
    platform::LogCapture capture;
    // This start carries no gate. It logs exactly one "Error" and does not end the travel already
    // under way, as the second start below finds it still able to be re-entered.
    c->StartAction(MoveToNextMap, false);
    EXPECT_EQ(capture.Texts(LogLevel::Error), Names{"Error"});
  }

  // Starting again with a gate is accepted while the travel runs, but the action does not last: it
  // is still active right after the call and gone after the next step. The run that follows
  // succeeds only if the travel's locks were released as well.
  ASSERT_TRUE(hero->StartMoveToNextMap({400, 50, 0}));
  EXPECT_TRUE(travel->IsActive()) << "re-entered";
  Step(hero);
  EXPECT_FALSE(travel->IsActive()) << "the exit of the second start retires it";
  EXPECT_TRUE(hero->StartRun({1, 0, 0})) << "its locks went with it";
}

// ---- monster immunities

TEST_F(ActionSetTest, ABossTakesNoKnockbackOutsideTownAndFieldMaps) {
  struct Case {
    MapType map;
    bool immune;
  };
  // On Town and Field maps a boss can be pushed; on the other five types it cannot.
  for (const Case& test : {Case{MapType::Town, false}, Case{MapType::Field, false}, Case{MapType::Chaos, true},
                           Case{MapType::Cow, true}, Case{MapType::Dokkebe, true}, Case{MapType::GoldCave, true},
                           Case{MapType::Dragon, true}}) {
    SCOPED_TRACE(platform::EnumToString(test.map));
    // The map is switched before the boss is built, so that the immunities granted during the
    // build follow this map type.
    UseMap(test.map);
    EXPECT_EQ(world->IsBossNockbackImmune(), test.immune);
    Monster* boss = Mob(kMob, true);
    EXPECT_EQ((*boss->Immune())[ImmuneType::Knockback], test.immune);
    EXPECT_TRUE((*boss->Immune())[ImmuneType::Debuff]);
    KnockbackData push;
    push.power = {100, 0, 0};
    // AddCC answers -1 when the effect is refused. Comparing that with the expectation checks that
    // the immunity flag really blocks a push and is not merely set.
    EXPECT_EQ(boss->AddCC(CharacterCCType::Knockback, push) == -1, test.immune);
    // An ordinary monster built on the same map gets neither immunity, which ties both to the boss
    // flag.
    Monster* mob = Mob(kMob, false);
    EXPECT_FALSE((*mob->Immune())[ImmuneType::Knockback]);
    EXPECT_FALSE((*mob->Immune())[ImmuneType::Debuff]);
  }
}

TEST_F(ActionSetTest, ImmunitiesByKindAreGrantedAgainOnEveryRefresh) {
  struct Case {
    int row;
    bool boss;
    std::vector<ImmuneType> immune;
  };
  // Each listed type is checked for each monster, so an immunity granted by mistake fails the test
  // just as a missing one does.
  const std::vector<ImmuneType> all = {ImmuneType::Debuff, ImmuneType::Knockback, ImmuneType::Damage,
                                       ImmuneType::TargetHpDamage, ImmuneType::BuffStatMaxHp};
  // Chaos is a map where bosses resist knockback. That is why the gold boss is expected to have
  // Knockback here; on a Field map that entry would not follow from the boss rule.
  UseMap(MapType::Chaos);
  for (const Case& test : {Case{kGold, false, {ImmuneType::BuffStatMaxHp}},
                           Case{kGold, true, {ImmuneType::BuffStatMaxHp, ImmuneType::Debuff, ImmuneType::Knockback}},
                           Case{kDragon, true,
                                {ImmuneType::Debuff, ImmuneType::Knockback, ImmuneType::Damage,
                                 ImmuneType::TargetHpDamage}},
                           Case{kDragon, false, {}}, Case{kMob, false, {}}}) {
    SCOPED_TRACE(std::to_string(test.row) + (test.boss ? " boss" : ""));
    Monster* monster = Mob(test.row, test.boss);
    // The first pass checks the state after the build, the second the state after a Refresh of the
    // controller. A refresh must neither lose an immunity nor leave an extra one behind.
    for (int pass = 0; pass < 2; ++pass) {
      for (ImmuneType type : all) {
        const bool expected = std::find(test.immune.begin(), test.immune.end(), type) != test.immune.end();
        EXPECT_EQ((*monster->Immune())[type], expected) << "immune type " << static_cast<int>(type) << " pass " << pass;
      }
      monster->ActionController()->Refresh();
    }
  }
}

TEST_F(ActionSetTest, ACreatureFromABossRecordTakesNoDebuffs) {
  MonsterData& data = monsterData.emplace_back();
  data.Refresh(MapType::Field, kMob, {}, true);
  // Built by hand because Mob always uses a MonsterActionController. The plain creature controller
  // grants Debuff from the boss record.
  auto* creature = Build<CreatureActionController, TestCharacter>("creature", &data);
  EXPECT_TRUE((*creature->Immune())[ImmuneType::Debuff]);
  EXPECT_FALSE((*creature->Immune())[ImmuneType::Knockback]);
}

TEST_F(ActionSetTest, ResetAttackAnimationIsRefusedByTheOtherKinds) {
  NPCData npc;
  auto* monster = Mob(kMob);
  // The creature shares the record made for the monster just above; the test looks only at the log
  // and the looks, not at the record.
  auto* creature = Build<CreatureActionController, TestCharacter>("creature", &monsterData.front());
  auto* shop = Build<NPCActionController, NPC>("npc", &npc);
  for (Character* character : std::vector<Character*>{monster, creature, shop}) {
    platform::LogCapture capture;
    auto* look = static_cast<TestLook*>(character->Look());
    // Remembering the count shows that the refused call logs its error without playing any
    // animation.
    const size_t plays = look->plays.size();
    character->ActionController()->ResetAttackAnimation(0);
    EXPECT_EQ(capture.Texts(LogLevel::Error), Names{MonsterActionController::RESET_ATTACK_ANIMATION_ERROR});
    EXPECT_EQ(look->plays.size(), plays);
  }
  Hero* hero = MakeHero();
  hero->ActionController()->ResetAttackAnimation(0);
  // For a hero the same call is carried out, and the last animation played is the idle one.
  EXPECT_EQ(static_cast<TestLook*>(hero->Look())->plays.back(), "Idle");
}

// ---- hits and deaths

TEST_F(ActionSetTest, HitSoundsByKind) {
  LoadHitClips();
  // The NPC's record has no table row behind it, so HP and MaxHP are set by hand before it is hit.
  NPCData npc;
  npc.RuntimeStat.Set(StatType::MaxHP, 100);
  npc.RuntimeStat.Set(StatType::HP, 100);
  Character* slime = Mob(kSlime);
  Character* mute = Mob(kMob);
  Character* shop = Build<NPCActionController, NPC>("npc", &npc);
  Character* hero = MakeHero();
  struct Case {
    Character* victim;
    bool critical;
    Names heard;
  };
  // A normal hit plays the sound named in the victim's row, or nothing if the row has none, as for
  // mute. The shop is silent too, and the hero uses the "hit" family. A critical hit plays
  // "critical_hit" for slime, shop and hero alike.
  for (const Case& test : {Case{slime, false, {"slime_hit"}}, Case{slime, true, {"critical_hit"}},
                           Case{mute, false, {}}, Case{shop, false, {}}, Case{shop, true, {"critical_hit"}},
                           Case{hero, false, {"hit"}}, Case{hero, true, {"critical_hit"}}}) {
    SCOPED_TRACE(test.victim->name() + (test.critical ? " critical" : ""));
    Heard();
    ASSERT_TRUE(test.victim->ActionController()->StartHitAction(Payload(test.critical)));
    EXPECT_EQ(Heard(), test.heard);
    // 40 steps are two thirds of a second, which gives the hit reaction time to pass before the
    // same victim is struck again in a later row.
    Step(test.victim, 40);
  }
}

TEST_F(ActionSetTest, GoldenAndDragonBossesKeepTheirColourWhenHit) {
  struct Case {
    int row;
    bool boss;
    bool tinted;
  };
  // Neither the kind nor the boss flag is enough alone: a gold monster that is no boss is tinted,
  // and so is a plain boss.
  for (const Case& test : {Case{kGold, true, false}, Case{kDragon, true, false}, Case{kGold, false, true},
                           Case{kMob, true, true}}) {
    SCOPED_TRACE(test.row);
    Monster* monster = Mob(test.row, test.boss);
    auto* look = static_cast<TestLook*>(monster->Look());
    // Only the growth of the count matters, so a tint applied while the monster was being built
    // does not disturb the check.
    const int before = look->tints;
    ASSERT_TRUE(monster->ActionController()->StartHitAction(Payload(false)));
    EXPECT_EQ(look->tints > before, test.tinted);
  }
}

TEST_F(ActionSetTest, TheKillingBlowIsHeardOnceAndTheDeathEndsOneStepAfterItsClipWithoutAFade) {
  LoadHitClips();
  for (const bool duringHit : {false, true}) {
    SCOPED_TRACE(duringHit ? "killed during a hit reaction" : "killed outright");
    Monster* slime = Mob(kSlime);
    auto* look = static_cast<TestLook*>(slime->Look());
    look->lengths[Death] = 0.5f;
    RecordingCharacterEvent started, finished;
    slime->deathStartEvent = &started;
    slime->deathFinishEvent = &finished;
    Step(slime);
    if (duringHit) {
      ASSERT_TRUE(slime->ActionController()->StartHitAction(Payload(false)));
    }
    // In the second round this drops the sound of the hit just started. The death must then add
    // none, while a monster killed outright makes its hit sound as the death starts.
    Heard();
    Kill(slime);
    ASSERT_TRUE(slime->PlayDeathAction(false));
    EXPECT_EQ(Heard(), duringHit ? Names{} : Names{"slime_hit"});
    EXPECT_EQ(started.raised.size(), 1u);
    auto* death = dynamic_cast<MonsterDeath*>((*slime->ActionController())[Death]);
    ASSERT_NE(death, nullptr);
    int steps = 0;
    // The bound of 100 steps ends the loop if the status never changes. The clip of 0.5 seconds
    // should leave PlayAnimation after exactly 30.
    while (death->status == MonsterDeath::Status::PlayAnimation && steps < 100) {
      Step(slime);
      ++steps;
    }
    EXPECT_EQ(steps, 30) << "the half-second clip";
    EXPECT_TRUE(finished.raised.empty());
    Step(slime);
    // This look was given no alpha curve. The death still needs one step of its own after the clip
    // before it raises the finish event and retires the monster.
    EXPECT_EQ(finished.raised.size(), 1u) << "no fade: finished one step after the clip";
    EXPECT_TRUE(slime->IsFinish);
    EXPECT_EQ(death->status, MonsterDeath::Status::Finish);
  }
}

TEST_F(ActionSetTest, AMonsterFadesOutAfterItsDeathClip) {
  Monster* mob = Mob<Monster, FadeLook>(kMob);
  auto* look = static_cast<FadeLook*>(mob->Look());
  look->clips.lengths[Death] = 0.25f;
  // The curve runs over a share of deathAlphaTime, not over seconds: 0.25 of 0.5 seconds is the
  // middle of the curve, where alpha is 0.5. Read in seconds, it would be 0.75.
  look->deathAlphaCurve = platform::AnimationCurve({{0.0f, 1.0f}, {1.0f, 0.0f}});
  look->deathAlphaTime = 0.5f;
  Kill(mob);
  ASSERT_TRUE(mob->PlayDeathAction(false));
  // 15 steps are 0.25 seconds, the length of the clip. The single recorded alpha of 1 shows that
  // the fade begins on the step that ends the clip and not one later.
  Step(mob, 15);
  ASSERT_EQ(look->alphas, std::vector<float>{1.0f}) << "the fade starts at time 0 when the clip ends";
  Step(mob, 15);
  EXPECT_NEAR(look->alphas.back(), 0.5f, 1e-4f);
  EXPECT_FALSE(mob->IsFinish);
  Step(mob, 15);
  EXPECT_TRUE(mob->IsFinish) << "finished once the alpha reaches 0";
  EXPECT_NEAR(look->alphas.back(), 0.0f, 1e-4f);
  // IsFinish is set while the death action is still active, so the two do not change on the same
  // step.
  EXPECT_TRUE(mob->ActionController()->IsActive(Death)) << "one more step before the action ends";
  Step(mob);
  EXPECT_FALSE(mob->ActionController()->IsActive(Death));
}

// ---- the monster's idle

TEST_F(ActionSetTest, IdlesTakeTheSharedSamplesAndEndInATurnOrAWalkAroundTheSpawnPoint) {
  // A fixed seed makes the draws repeat, so the counts of turns and walks at the end do not vary
  // from run to run.
  platform::Random::InitState(11);
  Monster* mob = Mob(kMob, false, {50, 20, 0});
  // The radius is changed after the monster was built, so the controller must be refreshed for the
  // idle to pick it up. back() is this monster's record, the last one added.
  monsterData.back().idleRadius = 40.0f;
  mob->ActionController()->Refresh();
  const std::vector<float>& samples = MonsterIdle::IdleTimeSamples();
  ASSERT_EQ(samples.size(), 10u);
  for (float sample : samples) {
    EXPECT_GE(sample, 3.0f);
    EXPECT_LE(sample, 5.0f);
  }
  auto* idle = dynamic_cast<MonsterIdle*>((*mob->ActionController())[Idle]);
  ASSERT_NE(idle, nullptr);
  EXPECT_EQ(idle->spawnPosition, platform::Vector2(50, 20));
  EXPECT_FLOAT_EQ(idle->spawnRadius, 40.0f);

  CharacterActionController* c = mob->ActionController();
  Step(mob, 1, 0.05f);
  int turns = 0, walks = 0;
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE(round);
    ASSERT_TRUE(c->IsActive(Idle));
    const int entered = idle->idleIndex;
    // The index has already moved past the sample in use, so the current one lies one place back,
    // wrapping round the ten: index 3 means sample 2, and index 0 means sample 9.
    EXPECT_FLOAT_EQ(idle->idleRemainTime, samples[(entered + 9) % 10]) << "the sample before the index";
    const Character::DirectionType facing = mob->Direction;
    float idled = 0.0f;
    // A turn re-enters the idle in the same pass; a walk runs first.
    while (idle->idleIndex == entered && !c->IsActive(MoveToPosition) && idled < 10.0f) {
      Step(mob, 1, 0.1f);
      idled += 0.1f;
    }
    EXPECT_GE(idled, 3.0f - 1e-3f);
    // The longest sample is 5 seconds, and the time is noticed only at the end of a 0.1 second
    // step, hence 5.1.
    EXPECT_LE(idled, 5.1f);
    if (c->IsActive(MoveToPosition)) {
      ++walks;
      const Vector3 goal = *c->GetMoveToTargetPosition();
      // The distance is measured from the spawn point, not from where the monster now stands, so
      // repeated walks cannot carry it further and further away.
      EXPECT_LE(platform::Vector2::Distance({goal.x, goal.y}, {50, 20}), 40.0f + 1e-3f);
      EXPECT_FLOAT_EQ(goal.z, 0.0f);
      // The walk must end before the next round, which expects the idle to be active again. It
      // gets up to 10 seconds for that.
      for (int i = 0; i < 100 && c->IsActive(MoveToPosition); ++i) Step(mob, 1, 0.1f);
      ASSERT_FALSE(c->IsActive(MoveToPosition));
      EXPECT_EQ(mob->Data->position, goal);
    } else {
      ++turns;
      EXPECT_NE(mob->Direction, facing);
    }
  }
  EXPECT_GT(turns, 0);
  EXPECT_GT(walks, turns) << "seven walks in ten";
}

TEST_F(ActionSetTest, AGoldMonsterAlwaysTurnsAndAMonsterInAWindowIdlesOnAndAnInterruptedIdleDoesNothing) {
  auto* gold = Mob<GoldMonster>(kGold);
  auto* goldIdle = dynamic_cast<MonsterIdle*>((*gold->ActionController())[Idle]);
  ASSERT_NE(goldIdle, nullptr);
  EXPECT_TRUE(goldIdle->isGoldMonster);
  Step(gold, 1, 0.05f);
  for (int round = 0; round < 3; ++round) {
    const int entered = goldIdle->idleIndex;
    const Character::DirectionType facing = gold->Direction;
    // The index changes when the idle is entered again, so this waits out one idle, for 10 seconds
    // at most. For a gold monster that must come with a turn each time and never with a walk.
    for (int i = 0; i < 100 && goldIdle->idleIndex == entered; ++i) Step(gold, 1, 0.1f);
    EXPECT_NE(gold->Direction, facing);
    EXPECT_FALSE(gold->ActionController()->IsActive(MoveToPosition));
  }

  Monster* shown = Mob(kMob);
  shown->SetIsUI(true);
  // Ten seconds is twice the longest idle time, so an idle that could run out would have done so
  // by now.
  Step(shown, 100, 0.1f);
  EXPECT_TRUE(shown->ActionController()->IsActive(Idle)) << "ten seconds and still idle";

  Monster* mob = Mob(kMob);
  Step(mob, 1, 0.05f);
  auto* idle = dynamic_cast<MonsterIdle*>((*mob->ActionController())[Idle]);
  const Character::DirectionType facing = mob->Direction;
  ASSERT_TRUE(mob->StartRun({0, 1, 0}));
  // Time left over shows that the run cut the idle short. The turn or walk belongs to an idle that
  // runs out, so neither may follow from this exit.
  EXPECT_GT(idle->idleRemainTime, 0.0f);
  Step(mob);
  EXPECT_EQ(mob->Direction, facing) << "the interrupted idle does not turn";
  EXPECT_FALSE(mob->ActionController()->IsActive(MoveToPosition)) << "nor walk";
}

// ---- NPC

TEST_F(ActionSetTest, AnNPCCannotBeKnockedBackAndItsEntryEndsAtOnce) {
  NPCData npc;
  NPC* shop = Build<NPCActionController, NPC>("npc", &npc);
  CharacterActionController* c = shop->ActionController();
  // The knockback is marked as invalid for an NPC, and a direct start with a payload is refused as
  // well.
  EXPECT_TRUE(c->IsInvalidateAction(Knockback));
  KnockbackData push;
  push.power = {100, 0, 0};
  EXPECT_FALSE(c->StartAction(Knockback, push, false));
  // The return value is not looked at; what counts is that no knockback state remains after the
  // call.
  shop->AddCC(CharacterCCType::Knockback, push);
  EXPECT_FALSE(shop->IsCC(CharacterCCType::Knockback));
  // An entry that ended without giving back its locks would leave the NPC unable to idle or react,
  // so the action types a knockback might hold are checked one by one.
  for (Act type : {Idle, AttackWeapon, Hit, Death, Stun}) EXPECT_FALSE(c->Lock.IsLock(type)) << Name(type);
  EXPECT_FALSE(shop->MoveToPosition({10, 0, 0}, false)) << "an NPC does not walk";
}

}  // namespace
