/*
 * Holds the shared life of an action: entering sets it active, updates add up its time, and
 * leaving clears the flag and returns its locks. The clip-playing kind adds a start delay and runs
 * until the look reports its clip as stopped. Owner and lock table are reached through the
 * controller, and both come back null without one.
 */
#include "battle/combat/character_action.h"

#include "battle/characters/character.h"
#include "battle/combat/character_action_controller.h"
#include "core/log_util.h"

Character* CharacterAction::Owner() const { return Controller != nullptr ? Controller->Owner : nullptr; }

ActionLock* CharacterAction::GetActionLock() const { return Controller != nullptr ? &Controller->Lock : nullptr; }

void CharacterAction::Lock(CharacterActionType type) {
  ActionLock* actionLock = GetActionLock();
  if (actionLock == nullptr) return;
  const int id = actionLock->Lock(type);
  if (id != -1) lockStack.push_back({type, id});
}

void CharacterAction::UnlockAll() {
  ActionLock* actionLock = GetActionLock();
  while (!lockStack.empty()) {
    // The key is taken off the list before it is released, so each lock is given back once, and
    // the list empties even without a lock table.
    const ActionLockKey key = lockStack.back();
    lockStack.pop_back();
    if (actionLock != nullptr) actionLock->Unlock(key.actionType, key.lockId);
  }
}

void CharacterAction::Log(std::string_view message) { LogUtil::Log(std::string(message)); }

void CharacterAction::Clear() {
  UnlockAll();
  isActive = false;
  elapsed = 0.0f;
}

bool CharacterAction::IsStartable() {
  ActionLock* actionLock = GetActionLock();
  // The lock check comes before the Death exception, so a lock on Death refuses it too, while a
  // dead owner does not.
  if (actionLock != nullptr && actionLock->IsLock(Type())) return false;
  if (Type() == CharacterActionType::Death) return true;
  const Character* owner = Owner();
  return owner != nullptr && owner->IsLive();
}

void CharacterAction::OnEnter() {
  // Locks left from an earlier run are returned first, so entering again without an exit does not
  // pile them up.
  UnlockAll();
  elapsed = 0.0f;
  isActive = true;
}

bool CharacterAction::OnUpdate(float deltaTime) {
  elapsed += deltaTime;
  return true;
}

void CharacterAction::OnExit() {
  isActive = false;
  UnlockAll();
}

void CharacterAction::Exit() { isActive = false; }

CharacterLook* AnimationAction::Look() const {
  const Character* owner = Owner();
  return owner != nullptr ? owner->Look() : nullptr;
}

void AnimationAction::Clear() {
  CharacterAction::Clear();
  isPlayed = false;
  animationLength = 0.0f;
}

void AnimationAction::PlayAnimation() {
  if (CharacterLook* look = Look()) {
    look->UpdateAnimationSpeed(AnimationSpeed());
    animationLength = look->PlayAnimation(AnimationType(), 0);
  }
  // Set even without a look, so the start is not tried again; OnUpdate then ends the action
  // because there is no clip to watch.
  isPlayed = true;
}

void AnimationAction::OnEnter() {
  UnlockAll();
  isActive = true;
  elapsed = 0.0f;
  isPlayed = false;
  if (AnimationStartDelay() == 0.0f) PlayAnimation();
}

bool AnimationAction::OnUpdate(float deltaTime) {
  elapsed += deltaTime;
  if (!isPlayed) {
    // Time spent in the delay counts in elapsed, so elapsed runs from the action's start and not
    // from the clip's.
    if (elapsed < AnimationStartDelay()) return true;
    PlayAnimation();
  }
  CharacterLook* look = Look();
  return look != nullptr && look->IsPlaying(AnimationBodyType(), AnimationType(), 0);
}
