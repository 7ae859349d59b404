/*
 * Keeps one lock counter per action type in a table, and Lock, Unlock and IsLock all reach it
 * through Counter, which creates it on first use.
 */
#include "battle/combat/action_lock.h"

ActionLockCounter* ActionLock::Counter(CharacterActionType type) {
  const int index = ActionTypeIndex(type);
  if (index < 0) return nullptr;
  std::optional<ActionLockCounter>& slot = table[static_cast<size_t>(index)];
  if (!slot) slot.emplace();
  return &*slot;
}

int ActionLock::Lock(CharacterActionType type) {
  ActionLockCounter* counter = Counter(type);
  return counter != nullptr ? counter->Lock() : -1;
}

void ActionLock::Unlock(CharacterActionType type, int lockId) {
  if (ActionLockCounter* counter = Counter(type)) counter->Unlock(lockId);
}

bool ActionLock::IsLock(CharacterActionType type) {
  ActionLockCounter* counter = Counter(type);
  return counter != nullptr && counter->IsLock();
}

void ActionLock::Clear() {
  // Emptied counters stay in their slots, so ids handed out before this no longer hold their type.
  for (auto& slot : table)
    if (slot) slot->Clear();
}
