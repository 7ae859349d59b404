#pragma once
// A small character kind for the battle tests: a look that reports set clip lengths on the manual
// step, scripted actions that journal what happens to them, and a character built as the pool
// builds one (template node, controller, look child, OnCreat).
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/characters/character.h"
#include "battle/characters/character_look.h"
#include "battle/characters/gold_monster.h"
#include "battle/characters/monster.h"
#include "battle/characters/silver_monster.h"
#include "battle/combat/ai_controller.h"
#include "battle/combat/character_action.h"
#include "battle/combat/character_action_controller.h"
#include "battle/combat/game_event_projectile.h"
#include "battle/world/relation_manager.h"
#include "core/game_event_channels.h"
#include "platform/enum_names.h"
#include "platform/engine_fixture.h"
#include "platform/physics/collider2d.h"
#include "platform/scene_node.h"

namespace battle_test {

using Journal = std::vector<std::string>;

inline std::string Name(CharacterActionType type) { return platform::EnumToString(type); }

using enum CharacterActionType;

// Clips by action kind: a length in seconds, or below 0 for a loop. Time runs on OnUpdate.
class TestLook : public CharacterLook {
 public:
  TestLook();
  TestLook(const TestLook&);
  ~TestLook() override;

  std::map<CharacterActionType, float> lengths{{Idle, -1.0f}, {Run, -1.0f}, {MoveToPosition, -1.0f}};
  std::vector<std::string> plays;
  float speed = 1.0f;
  int tints = 0;

  void SetTintColor(platform::Color) override;
  bool IsPlaying(MainType, CharacterActionType actionType, int) override;
  float PlayAnimation(CharacterActionType actionType, int) override;
  float PlayAnimation(MainType, CharacterActionType actionType, int index) override;
  float PlaySkillAnimation(SkillActionType, SubType) override;
  bool IsSkillPlaying(SkillActionType, SubType) override;
  void OnUpdate(float deltaTime) override;
  void UpdateAnimationSpeed(float s) override;
  void LoadSkins(CharacterData*) override;
  void RelaseSkins() override;
  const EventTable* GetCreateProjectileEventTable(MainType) override;
  std::string GetLastPlayAnimationClipName(MainType) override;

  int skinLoads = 0;

 private:
  struct Clip {
    float length;
    float time;
  };
  std::map<CharacterActionType, Clip> clips;
};

// How a scripted action behaves: how long it runs (below 0: until exited), the types it locks
// while running, whether it refuses a start while running, whether it ignores locks and liveness.
struct ActionSpec {
  ActionSpec(CharacterActionType type, float duration = -1.0f, std::vector<CharacterActionType> locks = {},
             bool refuseWhileRunning = false, bool ignoreLocks = false)
      : type(type), duration(duration), locks(std::move(locks)), refuseWhileRunning(refuseWhileRunning),
        ignoreLocks(ignoreLocks) {}
  CharacterActionType type;
  float duration;
  std::vector<CharacterActionType> locks;
  bool refuseWhileRunning;
  bool ignoreLocks;
};

class ScriptedAction : public CharacterAction {
 public:
  ScriptedAction(CharacterActionController* controller, ActionSpec spec, Journal* journal)
      : CharacterAction(controller), spec(std::move(spec)), journal(journal) {}

  CharacterActionType Type() const override { return spec.type; }
  void Refresh() override { Clear(); }
  bool IsStartable() override;
  void OnEnter() override;
  bool OnUpdate(float deltaTime) override;
  void OnExit() override;
  void OnChangeTarget() override { Note("target"); }

  ActionSpec spec;
  int updates = 0;
  std::function<void()> onUpdate;

 protected:
  void Note(const char* what) {
    if (journal != nullptr) journal->push_back(Name(spec.type) + "." + what);
  }
  Journal* journal;
};

// An action that takes data; entered without it, it logs and does not run.
template <class Data>
class DataAction : public ScriptedAction, public IActionWidthData<Data> {
 public:
  using ScriptedAction::ScriptedAction;
  void OnEnter() override { Log("started without its data"); }
  void OnEnter(const Data& data) override {
    held = data;
    ScriptedAction::OnEnter();
  }
  const Data& ActionData() const override { return held; }
  Data held{};
};

template <class Data>
class MoveAction : public DataAction<Data>, public IMoveAction {
 public:
  using DataAction<Data>::DataAction;
};

// Ends its crowd-control entry when it exits.
class KnockbackAction : public DataAction<KnockbackData> {
 public:
  using DataAction::DataAction;
  void OnExit() override;
};

class SkillAction : public DataAction<SkillActionData>,
                    public IStartCheckWidthData<SkillActionData>,
                    public ISkillAction {
 public:
  using DataAction::DataAction;
  // Skill 0 never starts.
  bool IsStartable(const SkillActionData& data) override { return data.skillNo != 0 && ScriptedAction::IsStartable(); }
  bool IsStartable() override { return ScriptedAction::IsStartable(); }
  int GetUseableAutoSkillNo() override { return 0; }
  int GetUseableAutoBuffSkillNo() override { return 0; }
  bool IsStartableSkill(int skillNo, bool) override { return skillNo == usable; }
  void OnTargeting() override { ++targetings; }
  int usable = 0;
  int targetings = 0;
};

// A clip action with a weapon trail.
class AttackAction : public AnimationAction, public IWeaponSwingAction {
 public:
  AttackAction(CharacterActionController* controller, CharacterActionType type, std::vector<CharacterActionType> locks)
      : AnimationAction(controller), type(type), locks(std::move(locks)) {}
  CharacterActionType Type() const override { return type; }
  void OnEnter() override;
  void OnSwingFx(bool isStart) override { swings.push_back(isStart); }
  std::vector<bool> swings;

 private:
  CharacterActionType type;
  std::vector<CharacterActionType> locks;
};

// Idle plays its looping clip and refuses a start while it runs.
class IdleAction : public AnimationAction {
 public:
  using AnimationAction::AnimationAction;
  CharacterActionType Type() const override { return Idle; }
  bool IsStartable() override { return !IsActive() && AnimationAction::IsStartable(); }
};

// Registers whatever the test's builder adds; by default a monster-like set of every action.
class TestController : public CharacterActionController {
 public:
  TestController();
  TestController(const TestController&);
  ~TestController() override;

  std::function<void(TestController&)> build;
  Journal journal;
  int resets = 0;

  void InitializeActions() override;
  void ResetAttackAnimation(int) override { ++resets; }

  template <class A>
  A* Add(ActionSpec spec) {
    auto action = std::make_unique<A>(this, std::move(spec), &journal);
    A* raw = action.get();
    InitializeAction(std::move(action));
    return raw;
  }
  void Add(std::unique_ptr<CharacterAction> action) { InitializeAction(std::move(action)); }

  template <class A>
  A* Get(CharacterActionType type) const {
    return dynamic_cast<A*>((*this)[type]);
  }
  // The running actions' names, in list order.
  std::vector<std::string> Running() const;
  std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }
};

class TestData : public CharacterData {
 public:
  TestData();
  CharacterType Type() const override { return CharacterType::Npc; }
  const ICharacterSkinData* GetLookData() override { return nullptr; }
  SubType GetEquipItemSubType(int) const override { return SubType::None; }
};

class TestAI : public AIController {
 public:
  using AIController::AIController;
  void Refresh() override;
  void OnChangeRange() override;
  int refreshes = 0;
  int rangeChanges = 0;
};

class TestCharacter : public Character {
 public:
  TestCharacter();
  TestCharacter(const TestCharacter&);
  ~TestCharacter() override;

  CharacterType Type() const override { return kind; }
  // The kind it reports; kind-dependent rules (a hero's input, the part a strike is read from) follow it.
  CharacterType kind = CharacterType::Monster;
  std::unique_ptr<AIController> CreateAIController() override;
  std::string GetBaseWeaponFxName(bool, EquipSlot) override { return "sword"; }
  int GetEquipActiveSkillNo(int index) const override { return index == 1 ? 77 : 0; }
  TestAI* TestAi() const { return static_cast<TestAI*>(AI()); }
  TestController* Controller() const { return static_cast<TestController*>(ActionController()); }
  TestLook* TestLookPart() const { return static_cast<TestLook*>(Look()); }
  int aiMade = 0;
};

// The monster kinds the world spawns by sub type, with the test AI where the kind lets it choose
// (a gold monster always takes its own AI at its refresh).
template <class TMonster>
class TestMonsterOf : public TMonster {
 public:
  std::unique_ptr<AIController> CreateAIController() override { return std::make_unique<TestAI>(this); }
  std::string GetBaseWeaponFxName(bool, EquipSlot) override { return "sword"; }
};
using TestMonster = TestMonsterOf<Monster>;
using TestSilverMonster = TestMonsterOf<SilverMonster>;
using TestGoldMonster = GoldMonster;

// Channels that keep what they were raised with.
class RecordingHitEvent : public GameEventProjectile {
 public:
  void Raise(ProjectileHitData data) override { raised.push_back(data); }
  std::vector<ProjectileHitData> raised;
};

class RecordingCharacterEvent : public GameEventCharacter {
 public:
  void Raise(Character* data) override { raised.push_back(data); }
  std::vector<Character*> raised;
};

// Collects the second value of each raise of the channel, through a listener on its own node.
void CollectRaisedValues(platform::Engine& engine, GameEventVector2Int& channel, std::vector<int>& got);

// A character as its pool makes one: the node with the character and its controller, the model
// root and the look below (a TestLook or a test's own kind of it), created and shown with a data record.
template <class TLook = TestLook>
inline TestCharacter* MakeCharacter(platform::Engine& engine, const std::string& name, TestData* data = nullptr,
                                    std::function<void(TestController&)> build = nullptr) {
  platform::SceneNode* root = engine.CreateNode(name);
  auto* controller = root->AddComponent<TestController>();
  controller->build = std::move(build);
  auto* character = root->AddComponent<TestCharacter>();
  platform::SceneNode* model = root->CreateChild("model");
  character->modelRoot = model;
  platform::SceneNode* lookNode = model->CreateChild("look");
  auto* look = lookNode->AddComponent<TLook>();
  look->bodyCollider = lookNode->AddComponent<platform::CircleCollider2D>();
  character->OnCreat();
  character->OnPop();
  if (data != nullptr) character->Refresh(data, false);
  return character;
}

class CharacterTest : public platform_test::EngineTest {
 protected:
  CharacterTest() { RelationManager::Instance()->Initialize(); }

  TestCharacter* Make(const std::string& name, TestData* data = nullptr,
                      std::function<void(TestController&)> build = nullptr) {
    return MakeCharacter(*engine, name, data, std::move(build));
  }
  void Step(Character* character, int steps = 1, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < steps; ++i) character->OnUpdate(dt);
  }
};

// One character of the default set, shown with its own record.
class HeroTest : public CharacterTest {
 protected:
  void SetUp() override {
    hero = Make("hero", &data);
    c = hero->Controller();
  }
  TestData data;
  TestCharacter* hero = nullptr;
  TestController* c = nullptr;
};

}  // namespace battle_test
