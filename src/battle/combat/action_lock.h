#pragma once
// Reference-counted locks on action types. Each holder (a running action, a crowd-control entry)
// keeps the ids it took and gives back only its own, so a type stays locked while anyone holds it.
#include <array>
#include <cstdint>
#include <optional>

#include "battle/combat/character_action_type.h"
#include "core/reference_counter.h"

// One lock held by one action.
struct ActionLockKey {
  CharacterActionType actionType = CharacterActionType::Idle;
  int32_t lockId = -1;
};

class ActionLockCounter {
 public:
  // A fresh id from 1 upward; -1 when the id space is exhausted.
  int Lock() { return counter.Add(); }
  void Unlock(int lockId) { counter.Remove(lockId); }
  bool IsLock() const { return counter.HasCount(); }
  void Clear() { counter.Clear(); }

 private:
  ReferenceCounter counter;
};

class ActionLock {
 public:
  // A new lock id on the type; -1 for a type that is not one action or when no id is free.
  int Lock(CharacterActionType type);
  void Unlock(CharacterActionType type, int lockId);
  // True while the counter of exactly that type holds an id.
  bool IsLock(CharacterActionType type);
  void Clear();

 private:
  // The counter of the type, made empty on first ask; none for a value that is not one action.
  ActionLockCounter* Counter(CharacterActionType type);

  std::array<std::optional<ActionLockCounter>, CHARACTER_ACTION_TYPE_COUNT> table;
};
