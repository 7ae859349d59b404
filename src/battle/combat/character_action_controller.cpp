/*
 * Owns a character's actions, steps the active ones and passes the look's animation events on to
 * them. Initialize has to run first, as it registers the actions, binds the look and collects the
 * move types. Ending an action takes two stages: ExitAction stops and queues it, then OnUpdate
 * calls its OnExit and takes it off the active list. This way an exit made in mid-step does not
 * shorten the list being walked. When nothing remains active, the step asks for Idle.
 */
#include "battle/combat/character_action_controller.h"

#include <array>
#include <bit>

#include "battle/characters/character.h"
#include "battle/characters/hero_look.h"
#include "battle/characters/hero_look_parts.h"
#include "battle/characters/npc_look.h"
#include "battle/combat/character_move_to_target_position.h"
#include "core/composite_format.h"
#include "core/game_event_channels.h"
#include "battle/characters/game_event_helper.h"
#include "core/log_util.h"
#include "platform/animation/skeleton_data.h"
#include "platform/enum_names.h"

const ActionDataEmpty CharacterActionController::emptyData{};

namespace {

using enum CharacterActionType;

// Stands for the controller's move types in the exit table.
constexpr auto kMoves = static_cast<CharacterActionType>(0);

constexpr std::array kExitIdle{kMoves};
// Run and MoveToPosition end each other, so the two ways of walking do not drive the character
// together.
constexpr std::array kExitRun{Idle, MoveToPosition};
constexpr std::array kExitMoveToPosition{Idle, Run};
constexpr std::array kExitDash{Idle, Run, MoveToPosition};
constexpr std::array kExitAttack{Idle};
constexpr std::array kExitSkill{Idle, AttackAuxiliary, AttackWeapon};
constexpr std::array kExitDeath{Idle, AttackWeapon, AttackAuxiliary, Skill, kMoves};
constexpr std::array kExitNextMap{Idle, Skill, Hit, Stun, Knockback, Dash, Rotate, kMoves};

// The spans view constant arrays of static lifetime, so they stay valid after the return. A type
// without a case replaces nothing.
std::span<const CharacterActionType> ReplacedBy(CharacterActionType type) {
  switch (type) {
    case Idle:
      return kExitIdle;
    case Run:
      return kExitRun;
    case MoveToPosition:
      return kExitMoveToPosition;
    case Dash:
      return kExitDash;
    case AttackWeapon:
    case AttackAuxiliary:
      return kExitAttack;
    case Skill:
      return kExitSkill;
    case Death:
      return kExitDeath;
    case MoveToNextMap:
      return kExitNextMap;
    default:
      return {};
  }
}

// The same point: squared distance below 1e-10, worked in single precision.
bool SamePoint(platform::Vector3 a, platform::Vector3 b) { return (a - b).sqrMagnitude() < 1e-10f; }

}  // namespace

CharacterActionController::CharacterActionController() {
  actions.reserve(TOTAL_ACTION_CONT);
  activeActions.reserve(TOTAL_ACTION_CONT);
  finishedActions.reserve(TOTAL_ACTION_CONT);
}

// Only the settings are copied. Actions point back to their own controller and are owned singly,
// so the copy has none until its own Initialize.
CharacterActionController::CharacterActionController(const CharacterActionController& other)
    : Component(other), useSkillEvent(other.useSkillEvent), bindLookEvents(other.bindLookEvents) {
  actions.reserve(TOTAL_ACTION_CONT);
  activeActions.reserve(TOTAL_ACTION_CONT);
  finishedActions.reserve(TOTAL_ACTION_CONT);
}

CharacterActionController::~CharacterActionController() = default;

void CharacterActionController::Initialize(Character* owner) {
  CurrentSpriteFrame = 0;
  Owner = owner;
  CC = std::make_unique<CrowdControl>(this);
  // These lists hold plain pointers into actions, so they are emptied before ClearActions destroys
  // what they point to.
  activeActions.clear();
  finishedActions.clear();
  ClearActions();
  InitializeActions();
  if (bindLookEvents) BindLookEvents();
  moveActionTypes.clear();
  // Must follow InitializeActions, as the move types are read from the registered actions;
  // ExitReplaced relies on this list for kMoves.
  for (const auto& action : actions)
    if (dynamic_cast<const IMoveAction*>(action.get()) != nullptr) moveActionTypes.push_back(action->Type());
  activeActions.clear();
}

// Takes ownership. The first action of a type wins; a second one is logged and destroyed on
// return.
void CharacterActionController::InitializeAction(std::unique_ptr<CharacterAction> action) {
  if (action == nullptr) return;
  if (Find(action->Type()) != nullptr) {
    LogUtil::LogError("action[" + platform::EnumToString(action->Type()) + "] is already registered");
    return;
  }
  action->registeredType = action->Type();
  actionTypes.push_back(action->registeredType);
  if (const int index = ActionTypeIndex(action->registeredType); index >= 0)
    actionByBit[static_cast<size_t>(index)] = action.get();
  // actions and actionTypes grow together and share their indexes, which the scan in Find depends
  // on.
  actions.push_back(std::move(action));
}

void CharacterActionController::ClearActions() {
  actions.clear();
  actionTypes.clear();
  actionByBit.fill(nullptr);
}

// A one-bit type goes straight to its slot: for value 8, 8 & 7 is 0 and three trailing zeros give
// slot 3. Zero, combined or out-of-range values are searched for in the type list instead.
CharacterAction* CharacterActionController::Find(CharacterActionType type) const {
  const uint32_t bits = static_cast<uint32_t>(type);
  // A single bit, tested without a call (the build may have no population count instruction).
  if (bits != 0 && (bits & (bits - 1)) == 0 && bits < (1u << CHARACTER_ACTION_TYPE_COUNT))
    return actionByBit[static_cast<size_t>(std::countr_zero(bits))];
  for (size_t i = 0; i < actionTypes.size(); ++i)
    if (actionTypes[i] == type) return actions[i].get();
  return nullptr;
}

bool CharacterActionController::InFinished(const CharacterAction* action) const {
  return std::find(finishedActions.begin(), finishedActions.end(), action) != finishedActions.end();
}

void CharacterActionController::Clear() {
  // The actions come first so that they return their own locks while the lock table still holds
  // them; clearing the table afterwards removes locks taken by others.
  for (const auto& action : actions) action->Clear();
  Lock.Clear();
  Immune.Clear();
  if (CC) CC->Clear();
  activeActions.clear();
  finishedActions.clear();
}

void CharacterActionController::Refresh() {
  Clear();
  for (const auto& action : actions) action->Refresh();
  // A character refreshed without a living owner goes to Death at once instead of waiting for a
  // step that would ask for Idle.
  if (Owner == nullptr || !Owner->IsLive()) StartAction(Death, false);
}

// Ends whatever the given type displaces. For Dash that is an active Idle, Run or MoveToPosition;
// for Idle it is each active move.
void CharacterActionController::ExitReplaced(CharacterActionType type) {
  for (CharacterActionType replaced : ReplacedBy(type)) {
    if (replaced == kMoves) {
      for (CharacterActionType move : moveActionTypes)
        if (IsActive(move)) ExitAction(move);
    } else if (IsActive(replaced)) {
      ExitAction(replaced);
    }
  }
}

// False when the type is not registered, not active or already queued. The base Exit only drops
// the active flag, so locks held by the action still refuse other starts until OnUpdate retires
// it.
bool CharacterActionController::ExitAction(CharacterActionType type) {
  CharacterAction* action = Find(type);
  if (action == nullptr || !action->IsActive() || InFinished(action)) return false;
  action->Exit();
  finishedActions.push_back(action);
  return true;
}

bool CharacterActionController::IsActive(CharacterActionType type) const {
  const CharacterAction* action = Find(type);
  return action != nullptr && action->IsActive();
}

bool CharacterActionController::IsActiveByFlag(int32_t flags) const {
  // An exited action stays listed until it is retired, so being in the list is not enough and the
  // flag is checked as well.
  for (const CharacterAction* action : activeActions)
    if (action->IsActive() && Contains(action->registeredType, flags)) return true;
  return false;
}

bool CharacterActionController::IsStartableSkill(int skillNo, bool showAlert) {
  auto* skill = FindAs<ISkillAction>(Skill);
  return skill != nullptr && skill->IsStartableSkill(skillNo, showAlert);
}

void CharacterActionController::OnUpdate(float deltaTime) {
  // The list as it stood when the pass began: an action started meanwhile is first updated next step.
  const size_t count = activeActions.size();
  // The second bound is needed because an update may empty the list, for instance through Clear,
  // after count was taken.
  for (size_t i = 0; i < count && i < activeActions.size(); ++i) {
    CharacterAction* action = activeActions[i];
    // Skips an action that an earlier one in this same pass has ended.
    if (!action->IsActive()) continue;
    // An action may call ExitAction on itself during its update and then return false; without the
    // check it would be queued, and its OnExit run, twice.
    if (!action->OnUpdate(deltaTime) && !InFinished(action)) finishedActions.push_back(action);
  }
  // An exit made while retiring joins this pass.
  for (size_t i = 0; i < finishedActions.size(); ++i) {
    // Read by index because OnExit may queue further exits, and growing the vector could
    // invalidate an iterator.
    CharacterAction* action = finishedActions[i];
    action->OnExit();
    std::erase(activeActions, action);
  }
  finishedActions.clear();
  // Asked for after the retiring, so an action that ended in this step no longer counts and Idle
  // follows without an empty step.
  if (activeActions.empty()) StartAction(Idle, false);
}

std::optional<platform::Vector3> CharacterActionController::GetMoveToTargetPosition() const {
  CharacterAction* action = Find(MoveToPosition);
  // The data of a finished move stays in the action, so an inactive one must not report its old
  // destination.
  if (action == nullptr || !action->IsActive()) return std::nullopt;
  // The walk's own destination is the one clamped into the world.
  if (auto* walk = action->As<CharacterMoveToTargetPosition>()) return walk->GetTargetPosition();
  if (auto* move = action->As<IActionWidthData<MoveToTargetPositionData>>())
    return move->ActionData().position;
  return std::nullopt;
}

void CharacterActionController::BindLookEvents() {
  CharacterLook* look = Owner != nullptr ? Owner->Look() : nullptr;
  // Handlers are appended to the look's lists, so binding the same look twice would deliver each
  // event twice.
  if (look == nullptr || look == boundLook) return;
  boundLook = look;
  // The handlers capture this controller, so the look must not raise events once the controller is
  // destroyed.
  const auto onEvent = [this](CharacterLook::MainType mainType, const platform::SkeletonEvent& event,
                              SkillActionType skillAction) { OnAnimationEvent(mainType, event.name, skillAction); };
  if (auto* heroLook = dynamic_cast<HeroLook*>(look)) {
    for (auto& [type, part] : heroLook->partsTable) {
      part->onAnimationEvent.push_back(onEvent);
      part->onSwingFxEvent.push_back(
          [this](CharacterLook::MainType mainType, bool isStart) { OnSwingFxEvent(mainType, isStart); });
    }
  } else if (auto* npcLook = dynamic_cast<NPCLook*>(look)) {
    npcLook->onAnimationEvent.push_back(onEvent);
  }
}

bool CharacterActionController::MoveTakesDestination() const {
  if (FindAs<IActionWidthData<MoveToTargetPositionData>>(MoveToPosition) != nullptr) return true;
  LogUtil::Log(core::Format("action[{0}] is not IActionWidthData<MoveToTargetPositionData>",
                            platform::EnumToString(MoveToPosition)));
  return false;
}

bool CharacterActionController::OwnerAt(platform::Vector3 position) const {
  return Owner != nullptr && Owner->Data != nullptr && SamePoint(Owner->Data->position, position);
}

// Compares with the destination the walk really has. A point outside the world differs from its
// clamped destination and does not match.
bool CharacterActionController::MoveHeadsFor(platform::Vector3 position) const {
  const std::optional<platform::Vector3> destination = GetMoveToTargetPosition();
  return destination && SamePoint(*destination, position);
}

// True also when the move is already heading there, in which case it is left running and not
// restarted. Standing on the spot without a move gives false.
bool CharacterActionController::StartMoveToPositionAction(platform::Vector3 position, bool force) {
  if (!MoveTakesDestination()) return false;
  if (MoveHeadsFor(position)) return true;
  if (!IsActive(MoveToPosition) && OwnerAt(position)) return false;
  MoveToTargetPositionData data;
  data.position = position;
  return StartAction(MoveToPosition, data, force);
}

// Stricter about refusing than StartMoveToPositionAction: only an owner already at the point whose
// move also heads there is turned down. An idle owner standing at the point, or a walk still on
// its way to it, goes on to StartAction.
bool CharacterActionController::StartMoveToTargetPositionAction(platform::Vector3 position, bool force) {
  if (!MoveTakesDestination()) return false;
  if (OwnerAt(position) && MoveHeadsFor(position)) return false;
  MoveToTargetPositionData data;
  data.position = position;
  return StartAction(MoveToPosition, data, force);
}

bool CharacterActionController::StartRun(platform::Vector3 direction) {
  MoveData data;
  data.dirction = direction;
  data.isMove = true;
  return StartAction(Run, data, false);
}

void CharacterActionController::OnChangeTarget() {
  // Reaches every registered action, not just the active ones, so state kept between runs can
  // react to the new target.
  for (const auto& action : actions) action->OnChangeTarget();
}

void CharacterActionController::SendUseSkillEvent(int skillNo) {
  if (useSkillEvent != nullptr) GameEventHelper::Raise(useSkillEvent, Owner, skillNo);
}

void CharacterActionController::OnAnimationEvent(CharacterLook::MainType mainType, std::string_view eventName,
                                                 SkillActionType skillAction) {
  // On a hero the same handler sits on every part, so accepting the right hand alone keeps one
  // skill clip from targeting once per part. Events outside a skill action are ignored.
  if (mainType == CharacterLook::MainType::HandRight && skillAction != SkillActionType::None &&
      eventName == TARGETING_EVENT_NAME)
    OnSkillTargeting();
}

void CharacterActionController::OnSkillTargeting() {
  CharacterAction* action = Find(Skill);
  // Exit clears the active flag at once, so an event from a clip still playing after the skill was
  // ended does nothing.
  if (action == nullptr || !action->IsActive()) return;
  if (auto* skill = dynamic_cast<ISkillAction*>(action)) skill->OnTargeting();
}

void CharacterActionController::OnSwingFxEvent(CharacterLook::MainType mainType, bool isStart) {
  CharacterActionType type;
  if (mainType == CharacterLook::MainType::HandLeft)
    type = AttackAuxiliary;
  else if (mainType == CharacterLook::MainType::HandRight)
    type = AttackWeapon;
  else
    return;
  // The action is not asked whether it is active, so a stop event still reaches a swing that has
  // already ended.
  if (auto* swing = FindAs<IWeaponSwingAction>(type)) swing->OnSwingFx(isStart);
}
