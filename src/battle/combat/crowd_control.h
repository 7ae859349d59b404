#pragma once
// Stuns and knockbacks. An entry locks a fixed set of action types, exits the running actions of
// those types and starts the matching action; a type holds at most one entry. Ending the entry
// gives its locks back and exits the matching action.
#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include "battle/combat/action_data.h"
#include "battle/combat/action_lock.h"
#include "battle/combat/character_action_type.h"
#include "core/id_generator.h"

class CharacterActionController;

class CrowdControl {
 public:
  // The action types each kind locks, in order.
  static std::span<const CharacterActionType> LockedTypes(CharacterCCType ccType);

  explicit CrowdControl(CharacterActionController* controller);

  // The entry id, or -1 when none was made (the type is held already, or unknown).
  int Lock(CharacterCCType ccType) { return Lock(ccType, ActionDataEmpty{}); }
  int Lock(CharacterCCType ccType, const ActionDataEmpty& ccValue);
  int Lock(CharacterCCType ccType, const KnockbackData& ccValue);
  bool IsCC(CharacterCCType ccType) const;
  // Ends that entry; nothing for an id without an entry.
  void Unlock(CharacterCCType ccType, int lockId);
  // Forgets every entry and restarts ids at 1; exits no action.
  void Clear();

 private:
  using Entries = std::map<int, std::vector<int>>;
  Entries* EntriesOf(CharacterCCType ccType);
  const Entries* EntriesOf(CharacterCCType ccType) const;
  // The shared steps of Lock: the entry's id after its locks, or -1.
  int MakeEntry(CharacterCCType ccType);
  void OnStartCCLock(CharacterCCType ccType, const ActionDataEmpty& ccValue, int lockId);
  void OnStartCCLock(CharacterCCType ccType, const KnockbackData& ccValue, int lockId);
  void OnExitCCLock(CharacterCCType ccType);

  ActionLock* actionLock;
  CharacterActionController* actionController;
  // By type, in the order of the lock table: Stun, then Knockback.
  std::array<Entries, 2> table;
  IDGenerator ccIDGenerator;
};
