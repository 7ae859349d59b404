#pragma once
// The real hero kind over the battle tests' scripted actions: a hero action set of idle, run, walk
// to a position, walk to the next map and two attacks that refuse a target beyond the owner's
// Range, registered characters, and a world of a chosen map type.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/character_fixture.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/hero.h"
#include "battle/combat/hero_ai_controller.h"
#include "battle/world/field_map_info.h"
#include "battle/world/world.h"

namespace battle_test {

// An attack clip the hero may start by hand or by AI; it refuses to start while the owner's target
// is missing or beyond the owner's Range.
class RangedTestAttack : public AttackAction, public IAttackAction {
 public:
  RangedTestAttack(CharacterActionController* controller, CharacterActionType type,
                   std::vector<CharacterActionType> locks)
      : AttackAction(controller, type, std::move(locks)) {}
  bool IsStartable() override {
    if (!AttackAction::IsStartable()) return false;
    float distance = 0.0f;
    return CharacterManager::Instance()->TryGetDistance(Owner(), Owner()->AttackTargetID, distance) &&
           distance <= Owner()->Range();
  }
  void OnCreateProjectile() override {}
};

// A skill action that offers the auto skills it is given (0: none), as the hero's skills will.
class AutoSkillAction : public SkillAction {
 public:
  using SkillAction::SkillAction;
  int GetUseableAutoSkillNo() override { return attackSkill; }
  int GetUseableAutoBuffSkillNo() override { return buffSkill; }
  int attackSkill = 0;
  int buffSkill = 0;
};

inline void BuildHeroActions(TestController& c) {
  c.Add(std::make_unique<IdleAction>(&c));
  c.Add<MoveAction<MoveData>>({Run});
  c.Add<MoveAction<MoveToTargetPositionData>>({MoveToPosition});
  c.Add<MoveAction<MoveToTargetPositionData>>({MoveToNextMap});
  c.Add(std::make_unique<RangedTestAttack>(&c, AttackWeapon, std::vector{Idle, Run, MoveToPosition}));
  c.Add(std::make_unique<RangedTestAttack>(&c, AttackAuxiliary, std::vector<CharacterActionType>{}));
  c.Add<AutoSkillAction>({Skill});
}

// A hero as its pool makes one, shown with the record.
inline Hero* MakeHero(platform::Engine& engine, const std::string& name, CharacterData* data) {
  platform::SceneNode* root = engine.CreateNode(name);
  auto* controller = root->AddComponent<TestController>();
  controller->build = &BuildHeroActions;
  auto* hero = root->AddComponent<Hero>();
  platform::SceneNode* model = root->CreateChild("model");
  hero->modelRoot = model;
  platform::SceneNode* lookNode = model->CreateChild("look");
  auto* look = lookNode->AddComponent<TestLook>();
  look->bodyCollider = lookNode->AddComponent<platform::CircleCollider2D>();
  hero->OnCreat();
  hero->OnPop();
  if (data != nullptr) hero->Refresh(data, false);
  return hero;
}

inline TestController* ControllerOf(const Character* character) {
  return static_cast<TestController*>(character->ActionController());
}

// A world whose map row has the given type.
class TestWorld : public World {
 public:
  using World::SetCurrentHero;
  bool EnablePotion() const override { return potions; }
  void Use(MapType type) {
    row.type = type;
    const MapInfo* current = nullptr;
    TryCurrentMap(type, 1, current);
    SetCurrentWorld();
  }
  FieldMapInfo row;
  bool potions = true;

 protected:
  const MapInfo* SetCurrentMapData(MapType, int32_t) override { return &row; }
};

// Registers characters under ids so that target ids resolve, and lets them go at the end. The
// registry's pass that makes them live steps the characters already there, with their AI off.
class Registry {
 public:
  void Add(int id, Character* character) {
    CharacterManager* manager = CharacterManager::Instance();
    manager->Regist(id, character);
    manager->Play();
    const bool use = AIController::Use;
    AIController::SetUse(false);
    manager->OnUpdate(0.0f);
    AIController::SetUse(use);
    ids.push_back(id);
  }
  ~Registry() {
    if (!CharacterManager::HasInstance()) return;
    for (int id : ids) CharacterManager::Instance()->Manager::Unregist(id);
  }
  std::vector<int> ids;
};

}  // namespace battle_test
