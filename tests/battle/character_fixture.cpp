// The bodies of the battle tests' character kind, compiled once for every test that uses it.
#include "battle/character_fixture.h"

#include <memory>
#include <string>
#include <vector>

namespace battle_test {

TestLook::TestLook() = default;
TestLook::TestLook(const TestLook&) = default;
TestLook::~TestLook() = default;

TestController::TestController() = default;
TestController::TestController(const TestController&) = default;
TestController::~TestController() = default;

TestCharacter::TestCharacter() = default;
TestCharacter::TestCharacter(const TestCharacter&) = default;
TestCharacter::~TestCharacter() = default;

void TestLook::SetTintColor(platform::Color) { ++tints; }
// A type that was never played counts as not playing, and a negative length plays for good.
// Otherwise the clip ends once its time reaches its length: a 0.5 second clip stepped twice by
// 0.25 at speed 1 is over.
bool TestLook::IsPlaying(MainType, CharacterActionType actionType, int) {
  auto it = clips.find(actionType);
  return it != clips.end() && (it->second.length < 0 || it->second.time < it->second.length);
}
// The length comes from the test's table, or is 0.5 when the type has no entry. Playing a type
// again rewinds its clip to zero and adds another name to the play list.
float TestLook::PlayAnimation(CharacterActionType actionType, int) {
  auto it = lengths.find(actionType);
  const float length = it != lengths.end() ? it->second : 0.5f;
  clips[actionType] = {length, 0.0f};
  plays.push_back(Name(actionType));
  return length;
}
float TestLook::PlayAnimation(MainType, CharacterActionType actionType, int index) {
  return PlayAnimation(actionType, index);
}
float TestLook::PlaySkillAnimation(SkillActionType, SubType) { return 1.0f; }
bool TestLook::IsSkillPlaying(SkillActionType, SubType) { return false; }
// Clips advance side by side and starting one does not stop another, so a looping Idle still
// reports playing after Run has started.
void TestLook::OnUpdate(float deltaTime) {
  for (auto& [type, clip] : clips) clip.time += deltaTime * speed;
}
void TestLook::UpdateAnimationSpeed(float s) { speed = s; }
void TestLook::LoadSkins(CharacterData*) { ++skinLoads; }
void TestLook::RelaseSkins() {}
const TestLook::EventTable* TestLook::GetCreateProjectileEventTable(MainType) { return nullptr; }
std::string TestLook::GetLastPlayAnimationClipName(MainType) { return plays.empty() ? "" : plays.back(); }

// The running check comes first, so it also holds for actions that ignore locks. Those skip the
// base check and need only an owner that is not finished.
bool ScriptedAction::IsStartable() {
  if (spec.refuseWhileRunning && IsActive()) return false;
  if (spec.ignoreLocks) return Owner() != nullptr && !Owner()->IsFinish;
  return CharacterAction::IsStartable();
}
void ScriptedAction::OnEnter() {
  CharacterAction::OnEnter();
  for (CharacterActionType type : spec.locks) Lock(type);
  Note("enter");
}
// The hook runs before the duration is compared, so a duration it changes counts in the same step.
bool ScriptedAction::OnUpdate(float deltaTime) {
  CharacterAction::OnUpdate(deltaTime);
  ++updates;
  if (onUpdate) onUpdate();
  return spec.duration < 0 || elapsed < spec.duration;
}
void ScriptedAction::OnExit() {
  CharacterAction::OnExit();
  Note("exit");
}

// The lock id comes from the data stored at entry, so the entry ended is the one this knockback
// was started with.
void KnockbackAction::OnExit() {
  DataAction::OnExit();
  if (Owner() != nullptr) Owner()->EndCC(CharacterCCType::Knockback, held.ccLockId);
}

void AttackAction::OnEnter() {
  AnimationAction::OnEnter();
  for (CharacterActionType t : locks) Lock(t);
}

// A test's builder replaces the default set entirely; nothing below is added to it.
void TestController::InitializeActions() {
  if (build) {
    build(*this);
    return;
  }
  Add(std::make_unique<IdleAction>(this));
  Add<MoveAction<MoveData>>({Run});
  Add<MoveAction<MoveToTargetPositionData>>({MoveToPosition});
  Add(std::make_unique<AttackAction>(this, AttackWeapon, std::vector{Idle, Run, MoveToPosition}));
  Add(std::make_unique<AttackAction>(this, AttackAuxiliary, std::vector<CharacterActionType>{}));
  Add<SkillAction>({Skill});
  Add<DataAction<DashData>>({Dash, -1.0f, {Idle, Run, MoveToPosition, AttackWeapon, Skill}, true});
  // Hit runs for half a second, starts despite locks and may start again while it is still
  // running.
  Add<DataAction<ProjectileHitData>>({Hit, 0.5f, {}, false, true});
  Add<ScriptedAction>({Death, -1.0f});
  Add<ScriptedAction>({Stun, -1.0f});
  Add<KnockbackAction>({Knockback, 0.2f, {}, true});
  Add<DataAction<RotateData>>({Rotate, -1.0f, {Skill, AttackWeapon, AttackAuxiliary}, true});
}

std::vector<std::string> TestController::Running() const {
  std::vector<std::string> names;
  for (const CharacterAction* action : ActiveActions())
    if (action->IsActive()) names.push_back(Name(action->Type()));
  return names;
}

TestData::TestData() {
  partyId = 4;  // Monster
  RuntimeStat.Set(StatType::MaxHP, 100);
  RuntimeStat.Set(StatType::HP, 100);
  RuntimeStat.Set(StatType::MaxMP, 50);
  RuntimeStat.Set(StatType::MP, 50);
}

void TestAI::Refresh() {
  ++refreshes;
  AIController::Refresh();
}
void TestAI::OnChangeRange() {
  ++rangeChanges;
  AIController::OnChangeRange();
}

// Must create a TestAI, because TestAi() casts the character's AI to that type unchecked.
std::unique_ptr<AIController> TestCharacter::CreateAIController() {
  ++aiMade;
  return std::make_unique<TestAI>(this);
}

// The node stays inactive until the listener has its channel and response, so it is activated
// fully set up. The response holds a reference to the vector, which must outlive any raise that
// reaches it.
void CollectRaisedValues(platform::Engine& engine, GameEventVector2Int& channel, std::vector<int>& got) {
  platform::SceneNode* node = engine.CreateNode("listener");
  node->SetActive(false);
  auto* listener = node->AddComponent<GameEventVector2IntListener>();
  listener->gameEvent = &channel;
  listener->response.push_back([&got](platform::Vector2Int v) { got.push_back(v.y); });
  node->SetActive(true);
}

}  // namespace battle_test
