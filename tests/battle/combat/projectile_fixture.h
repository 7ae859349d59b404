#pragma once
// A battle for projectile tests: projectile rows written to a content folder and loaded as the game
// loads them, the projectile template, the projectile and character managers, a hero of the
// player's party and monsters that keep every hit they take, placed with hit colliders on the
// "Character" layer. Time runs on the manual step, random numbers are seeded.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "app/resources/content_types.h"
#include "resources/resource_manager.h"
#include "battle/character_fixture.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/collision_parts.h"
#include "battle/combat/projectile.h"
#include "battle/combat/projectile_data.h"
#include "battle/combat/projectile_manager.h"
#include "battle/combat/projectile_pool.h"
#include "battle/world/battle_assets.h"
#include "battle/world/relation_manager.h"
#include "platform/asset_catalog.h"
#include "platform/engine_fixture.h"
#include "platform/log.h"
#include "platform/physics/collider2d.h"
#include "platform/random.h"
#include "platform/scene_node.h"
#include "support/content_folder.h"

namespace projectile_test {

using platform::Vector3;

// A character that keeps each hit it takes, then takes it.
class Target : public battle_test::TestCharacter {
 public:
  struct Hit {
    ProjectileHitAction action;
    ProjectileHitData data;
  };
  void OnHit(ProjectileHitAction action, ProjectileHitData& hitData) override {
    hits.push_back({action, hitData});
    Character::OnHit(action, hitData);
  }
  std::vector<Hit> hits;
};

class ProjectileTest : public platform_test::EngineTest {
 protected:
  static constexpr float kStep = 1.0f / 60.0f;

  ProjectileTest() : content(::testing::UnitTest::GetInstance()->current_test_info()->name()) {
    RegisterContentTypes();
    platform::Assets::SetContentFolder(content.path());
    platform::Assets::HoldRequests(false);
    RelationManager::Instance()->Initialize();
    platform::Random::InitState(7);
  }
  ~ProjectileTest() override {
    platform::Assets::FailHeldRequests("test over");
    platform::Assets::HoldRequests(false);
  }

  // Rows by name, written before the load.
  void Row(const std::string& name, const std::string& json) {
    content.Add("projectile/" + name, "projectiles/" + name + ".json", ProjectileData::TYPE_NAME, json,
                {BattleAssets::PROJECTILE_LABEL});
  }

  // Loads the rows and the pool, hangs the projectiles under a root at the origin and starts both
  // registries.
  void Start() {
    ResourceManager* resources = ResourceManager::Instance();
    const platform::RoutineHandle rows = resources->StartRoutine(BattleAssets::LoadProjectileDatas(*resources));
    for (int i = 0; i < 10 && rows.IsRunning(); ++i) Frames(1);
    ASSERT_FALSE(rows.IsRunning());
    auto prefab = platform::SceneNode::CreateTemplate("projectile");
    prefab->AddComponent<Projectile>();
    ResourceManager::AddBuiltInPrefab(ResourceManager::Address::Prefab::PROJECTILE, std::move(prefab));
    manager = ProjectileManager::Instance();
    const platform::RoutineHandle load = manager->StartRoutine(manager->Load());
    for (int i = 0; i < 5 && load.IsRunning(); ++i) Frames(1);
    ASSERT_TRUE(manager->IsLoaded);
    root = engine->CreateNode("projectiles");
    manager->UpdateProjectileRoot(root);
    manager->Play();
    characters = CharacterManager::Instance();
    characters->Play();
  }
  void TearDown() override {
    if (manager != nullptr) manager->Clear();
    if (characters != nullptr) characters->Clear();
    ResourceManager::ClearBuiltInPrefabs();
    ProjectileManager::LocalToWorldScale = 1.0f;
  }

  // A character of the party at the position, registered under the next id; it joins the registry
  // at the next step.
  Target* Spawn(const std::string& name, Vector3 at, const Party* party) {
    battle_test::TestData& data = records.emplace_back();
    data.partyId = party->ID;
    data.position = at;
    // Lives through every hit of a test.
    data.RuntimeStat.Set(StatType::MaxHP, 1000000);
    data.RuntimeStat.Set(StatType::HP, 1000000);
    platform::SceneNode* node = engine->CreateNode(name);
    node->AddComponent<battle_test::TestController>();
    auto* character = node->AddComponent<Target>();
    platform::SceneNode* model = node->CreateChild("model");
    character->modelRoot = model;
    platform::SceneNode* lookNode = model->CreateChild("look");
    auto* look = lookNode->AddComponent<battle_test::TestLook>();
    auto* collider = lookNode->AddComponent<platform::CircleCollider2D>();
    collider->SetRadius(10.0f);
    collider->SetLayer(platform::LayerMask::NameToLayer("Character"));
    look->bodyCollider = collider;
    lookNode->AddComponent<CollisionParts>()->owner = character;
    character->OnCreat();
    character->OnPop();
    character->Refresh(&data, false);
    character->SetLocalPosition(at);
    characters->Regist(nextCharacterId++, character);
    return character;
  }
  Target* Hero(Vector3 at = Vector3::zero()) { return Spawn("hero", at, RelationManager::Instance()->MyHeroParty); }
  Target* Monster(Vector3 at) { return Spawn("monster", at, RelationManager::Instance()->MonsterParty); }
  // Characters spawned and projectiles made since the last step join now; a registry takes in
  // what was registered at the end of its next pass.
  void Join() {
    characters->OnUpdate(0.0f);
    manager->OnUpdate(0.0f);
  }

  // A payload of the owner, starting from the owner's world position, 100 physical damage.
  ProjectileHitData Payload(const Character* owner, int targetID = -1) const {
    ProjectileHitData hit;
    hit.ownerID = owner->RuntimeID();
    hit.ownerPartyID = owner->Data->partyId;
    hit.startPosition = owner->node()->position();
    hit.targetID = targetID;
    hit.physicalDamage.damageBase = 100;
    return hit;
  }

  void Step(int steps = 1, float dt = kStep) {
    for (int i = 0; i < steps; ++i) {
      characters->OnUpdate(dt);
      manager->OnUpdate(dt);
    }
  }
  Projectile* Live(int id) const { return manager->Get(id, true); }

  static void Kill(Character* character) { character->Data->RuntimeStat.Set(StatType::HP, 0); }

  test_support::ContentFolder content;
  ProjectileManager* manager = nullptr;
  CharacterManager* characters = nullptr;
  platform::SceneNode* root = nullptr;
  std::deque<battle_test::TestData> records;
  int nextCharacterId = 1;
  // The test characters' lines stay out of the output; tests capture what they look at.
  platform::LogCapture quiet;
};

}  // namespace projectile_test
