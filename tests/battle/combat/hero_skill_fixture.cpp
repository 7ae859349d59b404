/*
 * Builds a playable hero skill scene around the sample tables and lets a test drive it by hand.
 * The constructor loads text, tables, projectile rows and the projectile manager before it creates
 * the hero, because the hero's skill action works against them. A test then calls Equip to fill
 * the slots and stats, Foe to place a target, and Tick to move the clock, controller and
 * projectiles together. Shots gathers projectiles by id into a running list that Tick also feeds,
 * and Forget empties it. The managers are process-wide singletons, so the destructor undoes what
 * was put into them.
 */
#include "battle/combat/hero_skill_fixture.h"

#include "resources/resource_manager.h"
#include "app/scenes/game_scene_manager.h"
#include "battle/characters/character_manager.h"
#include "battle/combat/projectile.h"
#include "battle/combat/cooltime_manager.h"
#include "battle/world/battle_assets.h"
#include "model/stats/character_runtime_stat.h"
#include "platform/animation/skeleton_data.h"
#include "platform/physics/collider2d.h"

namespace skill_test {

using battle_test::TestController;
using enum CharacterActionType;

HeroSkillTest::HeroSkillTest() {
  InstallTexts({{"notenoughmp", "Not enough MP."}, {"imweapon", "Wrong weapon."}, {"target_none", "No target."},
                {"target_away", "Too far."}});
  RelationManager::Instance()->Initialize();
  LoadSampleTables();
  ResourceManager* resources = ResourceManager::Instance();
  const platform::RoutineHandle rows = resources->StartRoutine(BattleAssets::LoadProjectileDatas(*resources));
  // The wait is bounded, so a load that never finishes shows up as the failed expectation below
  // and not as a hang.
  for (int i = 0; i < 20 && rows.IsRunning(); ++i) Frames(1);
  EXPECT_NE(BattleAssets::GetProjectileData(*resources, "skill_arrow"), nullptr);
  auto prefab = platform::SceneNode::CreateTemplate("projectile");
  prefab->AddComponent<Projectile>();
  ResourceManager::AddBuiltInPrefab(ResourceManager::Address::Prefab::PROJECTILE, std::move(prefab));
  projectiles = ProjectileManager::Instance();
  const platform::RoutineHandle load = projectiles->StartRoutine(projectiles->Load());
  for (int i = 0; i < 5 && load.IsRunning(); ++i) Frames(1);
  EXPECT_TRUE(projectiles->IsLoaded);
  projectiles->UpdateProjectileRoot(engine->CreateNode("projectiles"));
  projectiles->Play();
  CharacterManager::Instance()->Play();
  // Moves the clock 10 seconds on before the hero exists, so a use time recorded in a test lies
  // well away from zero.
  GameSceneManager::AdvanceGameTime(10.0f);

  heroData.level = 60;
  // The cool-downs and the alert throttle are kept per player.
  heroData.userId = "tester";
  heroData.partyId = RelationManager::Instance()->MyHeroParty->ID;
  heroData.AddItem(kSword, 1);
  heroData.equip.Set(EquipSlot::Weapon, kSword);

  platform::SceneNode* root = engine->CreateNode("hero");
  // Dash and Rotate are scripted stand-alone actions here, which gives a skill that hands over to
  // a character action something to start.
  root->AddComponent<TestController>()->build = [](TestController& c) {
    c.Add(std::make_unique<battle_test::IdleAction>(&c));
    c.Add(std::make_unique<battle_test::AttackAction>(&c, AttackWeapon, std::vector<CharacterActionType>{}));
    c.Add(std::make_unique<HeroSkill>(&c));
    c.Add<battle_test::DataAction<DashData>>({Dash, 0.2f, {}, true});
    c.Add<battle_test::DataAction<RotateData>>({Rotate, 0.2f, {}, true});
  };
  hero = root->AddComponent<test_support::IdleHero>();
  hero->modelRoot = root->CreateChild("model");
  auto* look = hero->modelRoot->CreateChild("look")->AddComponent<SkillLook>();
  look->bodyCollider = look->node()->AddComponent<platform::CircleCollider2D>();
  hero->OnCreat();
  hero->OnPop();
  registry.Add(1, hero);
  CharacterManager::SetMyCharacter(hero);
}

HeroSkillTest::~HeroSkillTest() {
  // Projectiles go first, while the hero they came from is still the registered own character.
  if (projectiles != nullptr) projectiles->Clear();
  CharacterManager::SetMyCharacter(nullptr);
  if (CooltimeManager::HasInstance()) CooltimeManager::Instance()->Clear(hero);
  ResourceManager::ClearBuiltInPrefabs();
  GameSceneManager::ResetGameTime();
}

// The stats are written before the final Refresh, and their round values carry the numbers in the
// tests: 200 physical damage at rate 1.5 gives 300, and a RangeRight of 200 at factor 1.2 gives
// 240.
void HeroSkillTest::Equip(std::vector<int32_t> skills) {
  for (const int32_t no : skills) {
    EXPECT_TRUE(heroData.activeSkill.Learn(no)) << no;
    EXPECT_TRUE(heroData.activeSkill.SetEquipSlot(heroData.level, no, -1, true)) << no;
  }
  CharacterRuntimeStat& stat = heroData.RuntimeStat;
  stat.Set(StatType::MaxMP, 100);
  stat.Set(StatType::MP, 100);
  stat.Set(StatType::MaxHP, 1000);
  stat.Set(StatType::HP, 1000);
  stat.Set(StatType::PhysicalDamage, 200);
  stat.Set(StatType::SpellDamage, 100);
  stat.Set(StatType::RangeRight, 200);
  stat.Set(StatType::Range, 200);
  stat.Set(StatType::AttackSpeedWeapon, 1);
  hero->Refresh(&heroData, false);
}

// The character keeps a pointer to its record, and a deque leaves references valid when it grows
// at the end, so earlier monsters survive later calls. Ids start at 11 for the first monster,
// clear of the hero's 1. The newest monster replaces the previous attack target.
Character* HeroSkillTest::Foe(platform::Vector3 at) {
  battle_test::TestData& record = foes.emplace_back();
  record.position = at;
  record.partyId = RelationManager::Instance()->MonsterParty->ID;
  record.RuntimeStat.Set(StatType::MaxHP, 1000000);
  record.RuntimeStat.Set(StatType::HP, 1000000);
  Character* foe = battle_test::MakeCharacter(*engine, "monster", &record);
  foe->SetLocalPosition(at);
  registry.Add(10 + static_cast<int>(foes.size()), foe);
  hero->SetAttackTarget(foe);
  return foe;
}

// Gives null when the controller's Skill entry is of another type.
HeroSkill* HeroSkillTest::Skills() const { return dynamic_cast<HeroSkill*>((*hero->ActionController())[CharacterActionType::Skill]); }

void HeroSkillTest::Tick(int steps) {
  for (int i = 0; i < steps; ++i) {
    GameSceneManager::AdvanceGameTime(kFrame);
    hero->ActionController()->OnUpdate(kFrame);
    // Records new projectiles between the two updates, so one that ends in its very first update
    // is still counted.
    Shots();
    projectiles->OnUpdate(kFrame);
  }
}

std::vector<std::string> HeroSkillTest::Toasts() {
  std::vector<std::string> out;
  if (UIAlert* alert = UIAlert::Instance())
    for (const AlertText* line : alert->ActiveLines()) out.push_back(Text(line->Label()));
  return out;
}

const std::vector<HeroSkillTest::Made>& HeroSkillTest::Shots() {
  // The id set keeps a projectile from being listed twice, and the payload is copied into the
  // list, so it can be read after the projectile is gone.
  for (const Projectile* projectile : projectiles->GetAll<Projectile>(true))
    if (seen.insert(projectile->RuntimeID()).second) made.push_back({projectile->RuntimeID(), projectile->HitData()});
  return made;
}

void HeroSkillTest::Forget() {
  // Live projectiles must go together with the id set; otherwise the next Shots call would list
  // them as new.
  projectiles->Clear();
  seen.clear();
  made.clear();
}

void HeroSkillTest::HitAt(float eventTime) {
  // The table is keyed by clip name, so the time is stored under the right hand's last played clip
  // and has to be set before the skill starts.
  Look()->table[Look()->GetLastPlayAnimationClipName(CharacterLook::MainType::HandRight)] = eventTime;
}

double HeroSkillTest::Mp() const { return heroData.RuntimeStat.Get(StatType::MP); }

}  // namespace skill_test
