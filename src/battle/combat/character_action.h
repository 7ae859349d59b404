#pragma once
// The base of every action a battle character runs, the clip-playing base, and the interfaces by
// which the controller and the attack code reach what an action offers.
#include <array>
#include <string_view>
#include <vector>

#include "battle/characters/character_look.h"
#include "battle/combat/action_lock.h"
#include "battle/combat/character_action_type.h"

class Character;
class CharacterActionController;

class ICharacterAction {
 public:
  virtual ~ICharacterAction() = default;
  virtual CharacterActionType Type() const = 0;
  virtual void Refresh() = 0;
  virtual bool IsStartable() = 0;
  virtual bool OnUpdate(float deltaTime) = 0;
  virtual bool IsActive() const = 0;
  virtual void Exit() = 0;
  virtual void OnExit() = 0;
  virtual void Clear() = 0;
};

// An action takes data of type T when it implements this for T.
template <class T>
class IActionWidthData {
 public:
  virtual ~IActionWidthData() = default;
  virtual void OnEnter(const T& data) = 0;
  virtual const T& ActionData() const = 0;
};

// A start check that sees the data.
template <class T>
class IStartCheckWidthData {
 public:
  virtual ~IStartCheckWidthData() = default;
  virtual bool IsStartable(const T& data) = 0;
};

// Marker of actions that move the character.
class IMoveAction {
 public:
  virtual ~IMoveAction() = default;
};

class IAttackAction {
 public:
  virtual ~IAttackAction() = default;
  virtual void OnCreateProjectile() = 0;
};

class IWeaponSwingAction {
 public:
  virtual ~IWeaponSwingAction() = default;
  // Starts or stops the weapon trail.
  virtual void OnSwingFx(bool isStart) = 0;
};

class ISkillAction {
 public:
  virtual ~ISkillAction() = default;
  virtual int GetUseableAutoSkillNo() = 0;
  virtual int GetUseableAutoBuffSkillNo() = 0;
  virtual bool IsStartableSkill(int skillNo, bool showAlert) = 0;
  virtual void OnTargeting() = 0;
};

class CharacterAction : public ICharacterAction {
 public:
  explicit CharacterAction(CharacterActionController* controller) : Controller(controller) {}

  // No kind overrides it, so the controller's per-step checks call it directly.
  bool IsActive() const final { return isActive; }
  CharacterActionType Type() const override = 0;
  virtual void OnChangeTarget() {}
  // Releases its locks, stops, forgets its time.
  void Clear() override;
  void Refresh() override = 0;
  // False while its own type is locked, and while the owner is dead unless it is Death.
  bool IsStartable() override;
  virtual void OnEnter();
  // Counts the time; true while still running.
  bool OnUpdate(float deltaTime) override;
  // Stops, then gives its locks back.
  void OnExit() override;
  // Stops only; the locks stay until OnExit.
  void Exit() override;

  // The action seen as one of its interfaces, nullptr when it is not one. Its kind is fixed once it
  // is made, so each answer is kept: the AIs ask the same few of the same actions every step.
  template <class I>
  I* As();

  Character* Owner() const;
  ActionLock* GetActionLock() const;
  // Takes a lock on the type and keeps it; an id of -1 is not kept.
  void Lock(CharacterActionType type);
  void UnlockAll();
  static void Log(std::string_view message);

  CharacterActionController* const Controller;
  float elapsed = 0.0f;

 protected:
  bool isActive = false;
  std::vector<ActionLockKey> lockStack;

 private:
  friend class CharacterActionController;
  // Type() as the controller registered it; only registered actions join its active list.
  CharacterActionType registeredType{};
  // The answers of As, keyed by the interface; a copy starts without them.
  struct CastMemo {
    struct Entry {
      const void* key = nullptr;
      void* found = nullptr;
    };
    CastMemo() = default;
    CastMemo(const CastMemo&) {}
    CastMemo& operator=(const CastMemo&) { return *this; }
    std::array<Entry, 6> entries{};
  };
  CastMemo castMemo;
};

namespace character_action_detail {
template <class I>
inline constexpr char kCastKey = 0;
}  // namespace character_action_detail

template <class I>
I* CharacterAction::As() {
  const void* key = &character_action_detail::kCastKey<I>;
  for (CastMemo::Entry& entry : castMemo.entries) {
    if (entry.key == key) return static_cast<I*>(entry.found);
    if (entry.key == nullptr) {
      I* found = dynamic_cast<I*>(this);
      entry = {key, static_cast<void*>(found)};
      return found;
    }
  }
  return dynamic_cast<I*>(this);
}

// An action that plays one clip on the owner's look and ends when the clip stops.
class AnimationAction : public CharacterAction {
 public:
  using CharacterAction::CharacterAction;

  virtual float AnimationSpeed() const { return 1.0f; }
  // The layer whose clip is watched.
  virtual CharacterLook::MainType AnimationBodyType() const { return CharacterLook::MainType::Body; }
  // The action kind whose clip is played.
  virtual CharacterActionType AnimationType() const { return Type(); }
  // Seconds before the clip starts.
  virtual float AnimationStartDelay() const { return 0.0f; }

  void Clear() override;
  void Refresh() override { Clear(); }
  void OnEnter() override;
  bool OnUpdate(float deltaTime) override;

  float animationLength = 0.0f;
  bool isPlayed = false;

 protected:
  CharacterLook* Look() const;
  void PlayAnimation();
};
