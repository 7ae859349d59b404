#pragma once
// The battle screen's input widget. Once per engine frame it turns the joystick and the action
// buttons into one input event for the player's hero, and it handles touches on the battlefield: a
// tap picks up drops, fixes a touched monster as the hero's target, warps through a touched gate,
// or starts the joystick. It owns the two potion quick slots, the eight skill slots, the
// auto-battle toggle and the button that leads to the next map.
//
// Parts, by path: "Joystick", "SkillSlots/Slot0" to "Slot7", "QuickSlots/Potion1" and "Potion2",
// "AutoBattle", "GotoNext", "BottomGradation". Template properties: the channel keys inputEvent,
// levelUpEvent, skillResetEvent, useSkillEvent and activeSkillChangeEvent.
#include <any>
#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "battle/characters/ai_battle_type.h"
#include "battle/world/battle_state.h"
#include "core/input_event_data.h"
#include "platform/math_types.h"
#include "platform/object.h"
#include "platform/vector_int.h"
#include "ui/framework/ui_floating_wdget.h"

class AutoBattleToggleButton;
class Character;
class DropObject;
class Gate;
class GameEventEquipItemInfo;
class GameEventInput;
class GameEventInt;
class HeroData;
class Joystick;
class Monster;
class NPC;
class UIItemIcon;
class UIQuickSlotItemButton;
class UIQuickSlotSkill;
class UIQuickSlotSkillButton;
class UserData;
template <class T>
class GameEvent;
template <class T>
class GameEventListener;
namespace Item {
class FakeItemData;
}
namespace platform {
class Camera;
class Collider2D;
class SceneNode;
}  // namespace platform

class UserInputController : public UI::UIFloatingWdget {
 public:
  static constexpr const char* ClassName = "UserInputController";
  static constexpr int MAX_COLLISION_COUNT = 100;
  static constexpr int SKILL_SLOT_COUNT = 8;
  static constexpr const char* TAG_DROP_OBJECT = "DropObject";
  static constexpr const char* TAG_MONSTER = "Monster";
  static constexpr const char* TAG_NPC = "NPC";
  static constexpr const char* TAG_GATE = "Gate";
  static constexpr const char* DEFAULT_INPUT_EVENT = "hero_input";

  // Units a tap found, first in first out, without allocating.
  template <class T>
  class TouchQueue {
   public:
    void Clear() { head_ = count_ = 0; }
    bool Empty() const { return count_ == 0; }
    size_t Count() const { return count_; }
    void Enqueue(T* unit) {
      if (count_ < items_.size()) items_[(head_ + count_++) % items_.size()] = unit;
    }
    T* Dequeue() {
      if (count_ == 0) return nullptr;
      T* unit = items_[head_];
      head_ = (head_ + 1) % items_.size();
      --count_;
      return unit;
    }

   private:
    std::array<T*, MAX_COLLISION_COUNT> items_{};
    size_t head_ = 0;
    size_t count_ = 0;
  };

  // The input lock: while set, the joystick is not sampled and the attack, skill and potion
  // buttons do nothing. The keyboard honours it too. The worlds set it, so it is the battle floor's.
  static inline bool& isLock = BattleState::isInputLock;
  static bool IsLock() { return isLock; }
  static void SetLock(bool lock) { isLock = lock; }
  // The layers "DropItem", "Character" and "Gate", worked out once.
  static int GetTouchCollisionMask();
  // The tap's point query at a world point: fills the two queues (emptied first) and the gate and
  // NPC (cleared first); true when a drop, a monster, a gate or an NPC was found. Hits beyond
  // MAX_COLLISION_COUNT are not seen.
  static bool GetTouchUnitListFromRaycast(TouchQueue<DropObject>& dropItemList, TouchQueue<Monster>& monsterList,
                                          Gate*& touchGate, NPC*& touchNpc, platform::Vector2 origin);

  UserInputController();
  // A copy (an instantiated template) keeps the settings only.
  UserInputController(const UserInputController& other);
  ~UserInputController() override;

  void OnCreate(GameScene* scene) override;
  void OnChangeScene(GameScene* scene) override;
  // Accepts a UserData only.
  void Refresh(const std::any& data) override;
  bool OnUpdate(float deltaTime) override;
  // Parked: the world's channel goes with its scene, so its listener rests until the next bind.
  void OnClose() override;

  // Button handlers bound on the template.
  void OnClickAttack();
  void OnClickSkillButton(UIQuickSlotSkillButton* button);
  void OnToggleAutoBattle(AIBattleType type);
  void OnClickGotoNextButton();
  // The next-map button's travel, bound beside OnClickGotoNextButton: the current field map's
  // own next-map operation.
  void GotoNextMap();
  // Each quick slot's click callback, set on creation.
  void OnClickQuickSlot(UIItemIcon* button);

  // Listeners of the channels.
  void OnUseItem(int itemNo);
  void OnActiveSkillChange(int skillNo);
  void OnChangeEquipItem(GameEventEquipItemInfo* info);
  // x: the user's runtime id, y: the skill number.
  void OnUseSkill(platform::Vector2Int skillEvent);
  void OnStageClear(int isFirstClear);
  void OnSkillReset(Character* character);
  void OnHeroLevelUp(Character* character);

  // Touches of the battlefield, in screen pixels.
  void OnTouch(int fingerId, platform::Vector2 touchPoint);
  void OnDrag(int fingerId, platform::Vector2 touchPoint);
  void OnTouchEnd(int fingerId, platform::Vector2 touchPoint);

  void UpdateJoystick();
  void RefreshQuickSlotButtons();
  void RefreshSkillButtons();
  // Presses the key of skill slot buttonIndex (0 to 7).
  void OnUseSkill(int buttonIndex);
  // The bag on its potion tab, on Town and Field maps only.
  void OpenBagWindow();
  void InitYPosition();

  // This frame's input, before the frame raises it.
  const InputEventData& EventData() const { return eventData; }
  // The finger holding the joystick, if any.
  bool HasDragFinger() const { return hasDragFinger; }
  int DragFingerId() const { return dragFingerId; }
  Joystick* GetJoystick() const { return joystick; }
  const std::vector<UIQuickSlotItemButton*>& QuickSlotButtons() const { return quickSlotButtons; }
  const std::vector<UIQuickSlotSkillButton*>& SkillSlotButtons() const { return skillSlotButtons; }
  AutoBattleToggleButton* AutoBattleToggel() const { return autoBattleToggel; }
  platform::SceneNode* GoToNextButtonObj() const { return goToNextButtonObj; }
  platform::SceneNode* BottomGradationObj() const { return bottomGradationObj; }
  GameEventInput* InputEvent() const { return inputEvent; }

  // Template values: the channel keys.
  std::string inputEventKey = DEFAULT_INPUT_EVENT;
  std::string levelUpEventKey;
  std::string skillResetEventKey;
  std::string useSkillEventKey;
  std::string activeSkillChangeEventKey;

 protected:
  // The frame's sampling: the joystick, the input event, then the touches.
  void Update() override;
  void OnDestroy() override;

 private:
  void FindParts();
  void Subscribe();
  // The channels of the current world: its warp and its stage clear.
  void BindWorld();
  HeroData* CurrentHeroData() const;

  platform::SceneNode* ownedChannelRoot = nullptr;
  GameEventInput* inputEvent = nullptr;
  GameEventInt* warpEvent = nullptr;
  std::vector<UIQuickSlotItemButton*> quickSlotButtons;
  std::vector<UIQuickSlotSkillButton*> skillSlotButtons;
  AutoBattleToggleButton* autoBattleToggel = nullptr;
  Joystick* joystick = nullptr;
  platform::SceneNode* goToNextButtonObj = nullptr;
  platform::SceneNode* bottomGradationObj = nullptr;
  UserData* userData = nullptr;
  InputEventData eventData;
  bool hasDragFinger = false;
  int dragFingerId = 0;
  platform::ObjectRef<platform::Camera> cam;
  bool partsFound = false;

  // The channels this widget keeps a copy of by key, and the listener of the world's stage clear.
  std::vector<std::shared_ptr<void>> ownedChannels;
  GameEventListener<int>* stageClearListener = nullptr;
  // The display-only potions of the two quick slots whose potion has run out.
  std::array<std::unique_ptr<Item::FakeItemData>, 2> fakeItems;

  static inline int touchCollisionMask = -1;
  static inline std::array<platform::Collider2D*, MAX_COLLISION_COUNT> hits{};
  static TouchQueue<DropObject> touchDropObjects;
  static TouchQueue<Monster> touchMonsters;
  static inline Gate* touchGate = nullptr;
  static inline NPC* touchNpc = nullptr;
};
