#pragma once
// The only way to make a character act. Several actions run at once in an ordered active list;
// each step updates them, then retires those that finished or were exited; with nothing running
// it starts Idle. A start exits the running actions its type replaces, and running actions and
// crowd control hold locks on the types that may not start meanwhile.
#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/characters/character_photon_sync.h"
#include "battle/combat/action_data.h"
#include "battle/combat/action_lock.h"
#include "battle/combat/character_action.h"
#include "battle/combat/character_action_type.h"
#include "battle/combat/crowd_control.h"
#include "model/buffs/buff_stat.h"
#include "platform/component.h"
#include "platform/math_types.h"

class Character;
class GameEventVector2Int;

class CharacterActionController : public platform::Component {
 public:
  static constexpr int TOTAL_ACTION_CONT = 5;
  static constexpr int32_t MOVE_FLAG = 260;
  static constexpr int32_t SKILL_FLAG = 4130;
  static constexpr int32_t BATTLE_FALG = 4154;
  static constexpr const char* TARGETING_EVENT_NAME = "targeting";

  CharacterActionController();
  // A copy (a template instantiated) has no owner and no actions until Initialize.
  CharacterActionController(const CharacterActionController& other);
  ~CharacterActionController() override;

  virtual void Initialize(Character* owner);
  // The kind's registration: constructs and registers its actions (InitializeAction).
  virtual void InitializeActions() = 0;
  virtual void Clear();
  virtual void Refresh();
  virtual void ResetAttackAnimation(int layerIndex) = 0;
  virtual void OnAnimationEvent(CharacterLook::MainType mainType, std::string_view eventName,
                                SkillActionType skillAction);
  virtual void OnSwingFxEvent(CharacterLook::MainType mainType, bool isStart);
  virtual void OnUpdate(float deltaTime);

  // Registers an action under its type; a second action of a type is refused with an error log.
  void InitializeAction(std::unique_ptr<CharacterAction> action);
  CharacterAction* operator[](CharacterActionType type) const { return Find(type); }
  // The registered action of the type seen as I; nullptr without one or when it is not an I.
  template <class I>
  I* FindAs(CharacterActionType type) const {
    CharacterAction* action = Find(type);
    return action != nullptr ? action->As<I>() : nullptr;
  }
  bool IsInvalidateAction(CharacterActionType type) const { return Find(type) == nullptr; }

  bool StartAction(CharacterActionType type, bool force) { return StartAction(type, emptyData, force); }
  template <class T>
  bool StartAction(CharacterActionType type, const T& data, bool force);
  bool IsStartable(CharacterActionType type) { return IsStartable(type, emptyData); }
  template <class T>
  bool IsStartable(CharacterActionType type, const T& data);
  bool IsStartableSkill(int skillNo, bool showAlert);
  bool ExitAction(CharacterActionType type);
  bool IsActive(CharacterActionType type) const;
  bool IsActiveByFlag(int32_t flags) const;
  bool IsMoveActionActive() const { return IsActiveByFlag(MOVE_FLAG); }
  bool IsActiveSkill() const { return IsActiveByFlag(SKILL_FLAG); }
  bool IsBattle() const { return IsActiveByFlag(BATTLE_FALG); }
  static bool Contains(CharacterActionType type, int32_t flag) { return (ToInt(type) & flag) != 0; }

  std::optional<platform::Vector3> GetMoveToTargetPosition() const;
  bool StartMoveToPositionAction(platform::Vector3 position, bool force);
  bool StartMoveToTargetPositionAction(platform::Vector3 position, bool force);
  bool StartRun(platform::Vector3 direction);
  bool StartHitAction(const ProjectileHitData& hitData) {
    return StartAction(CharacterActionType::Hit, hitData, false);
  }
  void OnChangeTarget();
  void SendUseSkillEvent(int skillNo);
  void OnSkillTargeting();
  void OnSpriteAnimationFrame(int frameCount) { CurrentSpriteFrame = frameCount; }

  // The actions in the active list, in order (running, exited or finished).
  const std::vector<CharacterAction*>& ActiveActions() const { return activeActions; }

  Character* Owner = nullptr;
  // Set on the template; may be empty.
  GameEventVector2Int* useSkillEvent = nullptr;
  // Set on the template: the look's clip events and swing signals come to this controller.
  bool bindLookEvents = false;
  int32_t CurrentSpriteFrame = 0;
  ActionLock Lock;
  CharacterImmune Immune;
  std::unique_ptr<CrowdControl> CC;
  // Told of every successful start with its data; only a hero's controller links it (its room
  // synchronisation), so the player's own hero sends what it starts to the room.
  CharacterPhotonSync* startedActionSync = nullptr;

  static const ActionDataEmpty emptyData;

 protected:
  CharacterAction* Find(CharacterActionType type) const;
  bool InFinished(const CharacterAction* action) const;
  // Exits the running actions that a start of the type replaces, in table order.
  void ExitReplaced(CharacterActionType type);
  // Whether the owner stands at the point, or the move heads for it.
  bool OwnerAt(platform::Vector3 position) const;
  bool MoveHeadsFor(platform::Vector3 position) const;
  bool MoveTakesDestination() const;
  // Subscribes to the events of the owner's look parts, once per look.
  void BindLookEvents();

  // Drops every registered action (a kind's registration starts with it).
  void ClearActions();

  std::vector<std::unique_ptr<CharacterAction>> actions;
  // The registered actions' types at the same indexes: the look-ups by type run many times a step
  // and read these without a call per action.
  std::vector<CharacterActionType> actionTypes;
  // The registered action of each single-bit type, by the bit's index (types are registered once).
  std::array<CharacterAction*, CHARACTER_ACTION_TYPE_COUNT> actionByBit{};
  std::vector<CharacterAction*> activeActions;
  std::vector<CharacterAction*> finishedActions;
  std::vector<CharacterActionType> moveActionTypes;
  const CharacterLook* boundLook = nullptr;
};

template <class T>
bool CharacterActionController::IsStartable(CharacterActionType type, const T& data) {
  CharacterAction* action = Find(type);
  if (action == nullptr) return false;
  if (IsBattle() && InFinished(action)) return false;
  if (auto* check = action->As<IStartCheckWidthData<T>>()) return check->IsStartable(data);
  return action->IsStartable();
}

template <class T>
bool CharacterActionController::StartAction(CharacterActionType type, const T& data, bool force) {
  CharacterAction* action = Find(type);
  if (action == nullptr) return false;
  if (force) {
    // Exits change no list but the finished one, so the walk is safe; they stand even if the start fails.
    for (size_t i = 0; i < activeActions.size(); ++i)
      if (activeActions[i]->Type() != type) ExitAction(activeActions[i]->Type());
  }
  if (!IsStartable(type, data)) return false;
  ExitReplaced(type);
  if (auto* withData = action->As<IActionWidthData<T>>())
    withData->OnEnter(data);
  else
    action->OnEnter();
  if (std::find(activeActions.begin(), activeActions.end(), action) == activeActions.end())
    activeActions.push_back(action);
  if (startedActionSync != nullptr) startedActionSync->SendStartAction(type, data);
  return true;
}
