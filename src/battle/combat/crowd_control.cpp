/*
 * Turns a stun or knockback into a set of action locks plus one running action, and undoes both
 * together. Lock has MakeEntry take the locks, then OnStartCCLock starts the matching action;
 * Unlock returns the locks by their stored ids and exits that action. An entry stores only lock
 * ids, paired by index with LockedTypes, so the order of those lists must not change while an
 * entry lives. A knockback action also receives its entry's id.
 */
#include "battle/combat/crowd_control.h"

#include "battle/combat/character_action_controller.h"
#include "core/composite_format.h"
#include "core/log_util.h"

namespace {

using enum CharacterActionType;
// Neither list holds Stun or Knockback, so neither kind locks the action that belongs to the
// other.
constexpr std::array<CharacterActionType, 8> kStunLocks{Idle, Run, MoveToPosition, AttackWeapon, AttackAuxiliary,
                                                        Skill, Dash, Rotate};
constexpr std::array<CharacterActionType, 3> kKnockbackLocks{Idle, Run, MoveToPosition};

// The slot of a type in the lock table, -1 for a type that is not in it.
int Slot(CharacterCCType ccType) {
  switch (ccType) {
    case CharacterCCType::Stun:
      return 0;
    case CharacterCCType::Knockback:
      return 1;
  }
  return -1;
}

}  // namespace

std::span<const CharacterActionType> CrowdControl::LockedTypes(CharacterCCType ccType) {
  switch (ccType) {
    case CharacterCCType::Stun:
      return kStunLocks;
    case CharacterCCType::Knockback:
      return kKnockbackLocks;
  }
  return {};
}

// Only the address of the controller's lock is kept, so the controller must outlive this object.
CrowdControl::CrowdControl(CharacterActionController* controller)
    : actionLock(controller != nullptr ? &controller->Lock : nullptr), actionController(controller) {}

CrowdControl::Entries* CrowdControl::EntriesOf(CharacterCCType ccType) {
  const int slot = Slot(ccType);
  return slot < 0 ? nullptr : &table[static_cast<size_t>(slot)];
}
const CrowdControl::Entries* CrowdControl::EntriesOf(CharacterCCType ccType) const {
  const int slot = Slot(ccType);
  return slot < 0 ? nullptr : &table[static_cast<size_t>(slot)];
}

bool CrowdControl::IsCC(CharacterCCType ccType) const {
  const Entries* entries = EntriesOf(ccType);
  return entries != nullptr && !entries->empty();
}

int CrowdControl::MakeEntry(CharacterCCType ccType) {
  // A held type is refused, not extended: a second stun during the first gets -1 and the first
  // entry stays as it was.
  if (IsCC(ccType)) return -1;
  if (Slot(ccType) < 0) {
    LogUtil::LogError(core::Format("정의되지 않은 CCType입니다. [{0}]", static_cast<int>(ccType)));
    return -1;
  }
  const std::span<const CharacterActionType> locked = LockedTypes(ccType);
  if (locked.empty()) {
    LogUtil::Log("잠기는 액션이 없어서 종료합니다.");
    return -1;
  }
  Entries* entries = EntriesOf(ccType);
  const int id = ccIDGenerator.GenerateNewID();
  // Checked before a lock is taken, so a failure here leaves nothing to give back.
  if (id < 0 || entries->contains(id)) {
    LogUtil::LogError(
        core::Format("새로운 cc id 생성 실패로 중단합니다. ccType: {0}, id: {1}", static_cast<int>(ccType), id));
    return -1;
  }
  std::vector<int> lockIds;
  lockIds.reserve(locked.size());
  for (CharacterActionType type : locked) {
    // The lock comes before the exit, so whatever the exit sets off finds the type locked already.
    // The -1 without a lock object keeps the ids in step with the types.
    lockIds.push_back(actionLock != nullptr ? actionLock->Lock(type) : -1);
    if (actionController != nullptr) actionController->ExitAction(type);
  }
  // Stored before the matching action starts, because a knockback that fails to start ends its
  // entry through Unlock, which must find it.
  entries->emplace(id, std::move(lockIds));
  return id;
}

int CrowdControl::Lock(CharacterCCType ccType, const ActionDataEmpty& ccValue) {
  const int id = MakeEntry(ccType);
  if (id > 0) OnStartCCLock(ccType, ccValue, id);
  return id;
}

int CrowdControl::Lock(CharacterCCType ccType, const KnockbackData& ccValue) {
  const int id = MakeEntry(ccType);
  if (id > 0) OnStartCCLock(ccType, ccValue, id);
  return id;
}

void CrowdControl::OnStartCCLock(CharacterCCType ccType, const ActionDataEmpty&, int) {
  // A knockback without its data starts nothing; its locks hold until the entry is ended.
  if (ccType == CharacterCCType::Stun && actionController != nullptr)
    actionController->StartAction(CharacterActionType::Stun, false);
}

void CrowdControl::OnStartCCLock(CharacterCCType ccType, const KnockbackData& ccValue, int lockId) {
  if (actionController == nullptr) return;
  if (ccType == CharacterCCType::Stun) {
    actionController->StartAction(CharacterActionType::Stun, false);
    return;
  }
  // A new payload carries the entry's id to the action; only the power is taken from the caller's
  // data.
  KnockbackData data;
  data.power = ccValue.power;
  data.ccLockId = lockId;
  // If the action does not start, the entry is ended at once, or its locks would stay with no
  // knockback running.
  if (!actionController->StartAction(CharacterActionType::Knockback, data, false))
    Unlock(CharacterCCType::Knockback, lockId);
}

void CrowdControl::Unlock(CharacterCCType ccType, int lockId) {
  Entries* entries = EntriesOf(ccType);
  if (entries == nullptr) return;
  auto it = entries->find(lockId);
  if (it == entries->end()) return;
  const std::span<const CharacterActionType> locked = LockedTypes(ccType);
  // Index i pairs a type with the id MakeEntry got for it: for a stun, index 2 is MoveToPosition.
  for (size_t i = 0; i < locked.size() && i < it->second.size(); ++i)
    if (actionLock != nullptr) actionLock->Unlock(locked[i], it->second[i]);
  // Erased before the action is exited, so if that exit calls Unlock with the same id, the find
  // above misses and the call ends there.
  entries->erase(it);
  ccIDGenerator.Remove(lockId);
  OnExitCCLock(ccType);
}

void CrowdControl::OnExitCCLock(CharacterCCType ccType) {
  if (actionController == nullptr) return;
  actionController->ExitAction(ccType == CharacterCCType::Knockback ? CharacterActionType::Knockback
                                                                     : CharacterActionType::Stun);
}

void CrowdControl::Clear() {
  // Only the records go: the lock ids are dropped without a call to actionLock.
  ccIDGenerator.Clear();
  for (Entries& entries : table) entries.clear();
}
