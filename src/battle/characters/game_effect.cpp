/*
 * Starts, moves, turns and ends one effect instance. Both start forms store the row and the ids,
 * place the own node and the visible part, and end in the same closing step for scale, layer,
 * facing and angle. An update stops early once the effect is finished; otherwise it follows the
 * target while the id still matches and then applies the facing rule again. Going back to the pool
 * drops the references and finishes a linked child effect.
 */
#include "battle/characters/game_effect.h"

#include "battle/characters/character.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/effect_manager.h"
#include "core/log_util.h"
#include "platform/scene_node.h"
#include "platform/sorting_group.h"

namespace Game::Effect {

namespace {

constexpr platform::Vector3 kOwnNodeOffset{0.0f, -1.0f, 0.0f};

platform::Vector3 WorldPosition(const Unit* unit) {
  return unit != nullptr && unit->node() != nullptr ? unit->node()->position() : platform::Vector3::zero();
}

}  // namespace

void GameEffect::OnCreat() {
  if (sortGroup == nullptr) sortGroup = GetComponent<platform::SortingGroup>();
}

void GameEffect::Refresh(const EffectInfo* data, Unit* target, int attackerId) {
  const int targetId = data != nullptr && !data->isWorld && target != nullptr ? target->RuntimeID() : -1;
  Refresh(data, target, targetId, attackerId);
}

void GameEffect::Refresh(const EffectInfo* data, Unit* target, int targetId, int attackerId) {
  Data = data;
  elapsed = 0.0f;
  IsFinish = false;
  // A world row keeps no reference, yet it still starts at the target's place, because the
  // placement below uses the parameter.
  traceTarget = platform::ObjectRef<Unit>(data != nullptr && data->isWorld ? nullptr : target);
  traceTargetID = targetId;
  attackerID = attackerId;
  childFxId = -1;
  PlaceOwnNode(WorldPosition(target));
  // Without a visible part the effect is finished at once, so the next OnUpdate returns true
  // without moving it.
  if (currentTransform != nullptr)
    currentTransform->SetPosition(GetPosition(target));
  else
    IsFinish = true;
  FinishStart(target);
}

void GameEffect::Refresh(const EffectInfo* data, platform::Vector3 position) {
  Data = data;
  elapsed = 0.0f;
  IsFinish = false;
  traceTarget = platform::ObjectRef<Unit>();
  traceTargetID = -1;
  attackerID = -1;
  childFxId = -1;
  PlaceOwnNode(position);
  if (currentTransform != nullptr)
    currentTransform->SetPosition(position);
  else
    IsFinish = true;
  FinishStart(nullptr);
}

void GameEffect::FinishStart(Unit* facingTarget) {
  // Reset first, because SetDirection can return without setting a scale, for example for OwnerDir
  // when the target is not a character. The effect then faces left.
  if (node() != nullptr) node()->SetLocalScale(platform::Vector3::one());
  if (sortGroup != nullptr && EffectManager::HasInstance()) {
    EffectManager* manager = EffectManager::Instance();
    sortGroup->sortingLayerID = Data != nullptr && Data->isBg ? manager->BackgroundLayerID : manager->WorldLayerID;
  }
  SetDirection(facingTarget, Data != nullptr ? Data->attachType : EffectAttachType::None, true);
  SetAngle(0.0f);
}

void GameEffect::PlaceOwnNode(platform::Vector3 targetPosition) {
  // A target at (3, 5, 0) puts the own node at (3, 4, 0). The visible part is placed separately,
  // at the anchor.
  if (node() != nullptr) node()->SetPosition(targetPosition + kOwnNodeOffset);
}

platform::Vector3 GameEffect::GetPosition(Unit* target) const {
  if (target == nullptr) return platform::Vector3::zero();
  const bool named = Data != nullptr && !Data->baseBone.empty();
  return target->GetEffectTargetPosition(named ? std::string_view(Data->baseBone) : DEFAULT_BASE_BONE);
}

void GameEffect::SetDirection(Unit* target, EffectAttachType attachType, bool isFirst) {
  Character::DirectionType direction;
  switch (attachType) {
    case EffectAttachType::AttackerDir: {
      // Later updates keep the facing of the start, so the effect does not turn when its attacker
      // does.
      if (!isFirst) return;
      CharacterManager* characters = CharacterManager::HasInstance() ? CharacterManager::Instance() : nullptr;
      if (characters == nullptr) return;
      direction = characters->GetCharacterDirection(attackerID);
      break;
    }
    case EffectAttachType::OwnerDir: {
      const auto* character = dynamic_cast<const Character*>(target);
      if (character == nullptr) return;
      direction = character->Direction;
      break;
    }
    case EffectAttachType::None:
      direction = Character::DirectionType::Left;
      break;
    default:
      LogUtil::LogError("정의되지 않은 연결 타입 입니다.");
      return;
  }
  if (node() != nullptr) node()->SetLocalScale(direction == Character::DirectionType::Left ? LeftScale : RightScale);
}

void GameEffect::SetAngle(float angle) {
  if (IsFinish || currentTransform == nullptr) return;
  const bool ignore = Data != nullptr && Data->ignoreRotation;
  const float baseAngle = Data != nullptr ? Data->baseAngle : 0.0f;
  // Angle 0 can still turn the part: a row with baseAngle 90 gives -90 degrees, while one that
  // ignores rotation gives 0.
  currentTransform->SetLocalEulerAngles({0.0f, 0.0f, ignore ? 0.0f : angle - baseAngle});
}

bool GameEffect::OnUpdate(float deltaTime) {
  if (IsFinish || Unit::OnUpdate(deltaTime)) return true;
  Unit* traced = traceTarget.Get();
  // The id is tested as well as the reference: an effect started on id 7 stops following once the
  // same object reports id 8, and stays where it last was.
  if (Data != nullptr && !Data->isWorld && traced != nullptr && traced->RuntimeID() == traceTargetID) {
    PlaceOwnNode(WorldPosition(traced));
    // Set after the own node, so a visible part hanging below that node still ends up at the
    // anchor.
    if (currentTransform != nullptr) currentTransform->SetPosition(GetPosition(traced));
  }
  elapsed += deltaTime;
  SetDirection(traced, Data != nullptr ? Data->attachType : EffectAttachType::None, false);
  return IsFinish;
}

void GameEffect::OnPush() {
  Data = nullptr;
  traceTarget = platform::ObjectRef<Unit>();
  traceTargetID = -1;
  attackerID = -1;
  // Both start forms reset this id to -1, so a child must be linked after Refresh to be finished
  // here.
  if (childFxId != -1) {
    if (EffectManager::HasInstance()) EffectManager::Instance()->Finish(childFxId);
    childFxId = -1;
  }
  if (node() != nullptr) node()->SetLocalScale(LeftScale);
}

}  // namespace Game::Effect
