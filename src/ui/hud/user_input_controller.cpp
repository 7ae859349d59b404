/*
 * Gathers joystick, button and touch input into eventData and redraws the potion and skill slots
 * when the hero's data changes. OnCreate finds the parts and subscribes to the channels; the slot
 * and toggle handlers then do nothing until Refresh has supplied a UserData. Button handlers carry
 * out no attack or skill themselves: they set keys in eventData, which the next Update hands to
 * GameInput together with the input channel. Channel listeners lead back to
 * RefreshQuickSlotButtons and RefreshSkillButtons, which read the hero's current state afresh. The
 * warp and stage clear channels belong to the current world, so BindWorld has to run again after
 * the world changes.
 */
#include "ui/hud/user_input_controller.h"

#include <cmath>

#include "battle/characters/character_manager.h"
#include "battle/characters/collision_parts.h"
#include "battle/characters/drop_object.h"
#include "battle/characters/hero.h"
#include "battle/characters/monster.h"
#include "battle/characters/npc.h"
#include "battle/world/battle_state.h"
#include "battle/world/field_dungeon.h"
#include "battle/world/gate.h"
#include "battle/world/map_info.h"
#include "battle/world/npc_data.h"
#include "battle/world/world.h"
#include "core/game_event_channels.h"
#include "core/game_input.h"
#include "data/guide_quest_type.h"
#include "data/table_manager.h"
#include "model/items/inventory_data.h"
#include "model/items/item_data.h"
#include "model/items/item_extension.h"
#include "model/items/item_info.h"
#include "model/player/hero_config_data.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "model/skills/active_skill_data.h"
#include "net/network_manager.h"
#include "net/save_type.h"
#include "platform/camera_rig.h"
#include "platform/physics/collider2d.h"
#include "platform/scene_node.h"
#include "platform/ui/event_system.h"
#include "ui/framework/game_scene.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/hud/auto_battle_toggle_button.h"
#include "ui/hud/battle_bottom_widget.h"
#include "ui/hud/i_battle_scene.h"
#include "ui/hud/joystick.h"
#include "ui/hud/ui_quick_slot_item_button.h"
#include "ui/hud/ui_quick_slot_skill_button.h"
#include "ui/hud/ui_shortcut.h"
#include "ui/windows/inventory/bag_window.h"

// Static, so one set of results serves all instances and is valid only until the next point query.
// OnTouch can leave monsters behind here; they are never read, because the query empties both
// queues first.
UserInputController::TouchQueue<DropObject> UserInputController::touchDropObjects;
UserInputController::TouchQueue<Monster> UserInputController::touchMonsters;

namespace {

// The paths are listed in slot order, and FindParts keeps that order when it fills
// skillSlotButtons.
constexpr const char* kSkillSlotPaths[UserInputController::SKILL_SLOT_COUNT] = {
    "SkillSlots/Slot0", "SkillSlots/Slot1", "SkillSlots/Slot2", "SkillSlots/Slot3",
    "SkillSlots/Slot4", "SkillSlots/Slot5", "SkillSlots/Slot6", "SkillSlots/Slot7"};
// Two paths to match the two entries of fakeItems, which is indexed by the position in
// quickSlotButtons.
constexpr const char* kQuickSlotPaths[] = {"QuickSlots/Potion1", "QuickSlots/Potion2"};

// A listener of the channel on its own child node, switched on once it is bound.
template <class T, class Fn>
GameEventListener<T>* Listen(platform::SceneNode* parent, const char* name, GameEvent<T>* channel, Fn&& response) {
  // The node is switched off before the listener is added, so the listener does not become active
  // while its channel and response are still unset. With a null channel the node stays off, and
  // BindWorld relies on this for the stage clear listener.
  platform::SceneNode* node = parent->CreateChild(name);
  node->SetActive(false);
  auto* listener = node->AddComponent<GameEventListener<T>>();
  listener->gameEvent = channel;
  listener->response.push_back(std::forward<Fn>(response));
  if (channel != nullptr) node->SetActive(true);
  return listener;
}

// This widget's copy of the channel of a key: the channel itself while no other copy stands for it.
template <class TChannel>
TChannel* KeyedChannel(const std::string& key, std::vector<std::shared_ptr<void>>& owned) {
  // An empty key gives no channel, so Listen leaves that listener switched off. Four of the five
  // keys are empty unless the template sets them.
  if (key.empty()) return nullptr;
  auto channel = std::make_shared<TChannel>();
  channel->key = key;
  channel->name = key;
  channel->OnEnable();
  TChannel* raw = channel.get();
  // The vector holds shared_ptr<void>, yet each entry still destroys its channel as the type it
  // was made with, so channels of different types can share it. The raw pointer returned stays
  // valid as long as the entry does.
  owned.push_back(std::move(channel));
  return raw;
}

void Toast(const std::string& key) { UIAlert::Pop(key, false); }

}  // namespace

UserInputController::UserInputController() = default;

// Members not named here take their default values. In particular partsFound is false and
// ownedChannelRoot is null, so the copy looks up its own parts and builds its own listeners
// instead of pointing into the original's nodes.
UserInputController::UserInputController(const UserInputController& other)
    : UIFloatingWdget(other),
      inputEventKey(other.inputEventKey),
      levelUpEventKey(other.levelUpEventKey),
      skillResetEventKey(other.skillResetEventKey),
      useSkillEventKey(other.useSkillEventKey),
      activeSkillChangeEventKey(other.activeSkillChangeEventKey) {}

UserInputController::~UserInputController() = default;

int UserInputController::GetTouchCollisionMask() {
  // -1 marks a mask not worked out yet; later calls return the stored value without looking the
  // layer names up again.
  if (touchCollisionMask == -1) touchCollisionMask = platform::LayerMask::GetMask({"DropItem", "Character", "Gate"});
  return touchCollisionMask;
}

// A hit counts only if it carries a CollisionParts with an owner, and only if its tag and the
// owner's class agree. The queues keep the order of the hits. Of several gates or NPCs at the
// point, the last one wins. Monsters are queued whether alive or not; OnTouch sorts that out. The
// queues hold as many units as the hit buffer, so Enqueue has no reason to drop one here.
bool UserInputController::GetTouchUnitListFromRaycast(TouchQueue<DropObject>& dropItemList,
                                                      TouchQueue<Monster>& monsterList, Gate*& gate, NPC*& npc,
                                                      platform::Vector2 origin) {
  dropItemList.Clear();
  monsterList.Clear();
  gate = nullptr;
  npc = nullptr;
  // A still ray meets nothing, so the tap asks what holds its point.
  const int count =
      platform::Physics2D::OverlapPointNonAlloc(origin, hits.data(), MAX_COLLISION_COUNT, GetTouchCollisionMask());
  for (int i = 0; i < count; ++i) {
    platform::Collider2D* hit = hits[i];
    const CollisionParts* parts = hit->GetComponent<CollisionParts>();
    if (parts == nullptr) continue;
    Unit* owner = parts->Owner();
    if (owner == nullptr) continue;
    if (hit->CompareTag(TAG_DROP_OBJECT)) {
      if (auto* drop = dynamic_cast<DropObject*>(owner)) {
        dropItemList.Enqueue(drop);
        continue;
      }
    }
    if (hit->CompareTag(TAG_MONSTER)) {
      if (auto* monster = dynamic_cast<Monster*>(owner)) {
        monsterList.Enqueue(monster);
        continue;
      }
    }
    if (hit->CompareTag(TAG_GATE)) {
      if (auto* found = dynamic_cast<Gate*>(owner)) {
        gate = found;
        continue;
      }
    }
    if (hit->CompareTag(TAG_NPC)) {
      if (auto* found = dynamic_cast<NPC*>(owner)) npc = found;
    }
  }
  return !dropItemList.Empty() || !monsterList.Empty() || gate != nullptr || npc != nullptr;
}

void UserInputController::FindParts() {
  // Without a node nothing is marked as done, so a later call can still find the parts.
  if (partsFound || node() == nullptr) return;
  partsFound = true;
  joystick = UI::FindPart<Joystick>(node(), "Joystick");
  // Missing slots are skipped, so a position in the vector is not always the slot number: without
  // Slot2, the button of Slot3 sits at position 2. Code that needs the slot asks the button for
  // its Index().
  for (const char* path : kSkillSlotPaths)
    if (auto* button = UI::FindPart<UIQuickSlotSkillButton>(node(), path)) skillSlotButtons.push_back(button);
  for (const char* path : kQuickSlotPaths)
    if (auto* button = UI::FindPart<UIQuickSlotItemButton>(node(), path)) quickSlotButtons.push_back(button);
  autoBattleToggel = UI::FindPart<AutoBattleToggleButton>(node(), "AutoBattle");
  goToNextButtonObj = UI::FindNode(node(), "GotoNext");
  bottomGradationObj = UI::FindNode(node(), "BottomGradation");
}

void UserInputController::Subscribe() {
  // ownedChannelRoot doubles as the mark that the listeners exist, so a second call adds none.
  if (ownedChannelRoot != nullptr || node() == nullptr) return;
  ownedChannelRoot = node()->CreateChild("channels");
  platform::SceneNode* root = ownedChannelRoot;
  // The responses hold this reference instead of a bare this, and check it on each event, so an
  // event that arrives after the widget is gone does nothing.
  const platform::ObjectRef<UserInputController> self(this);

  // The hero takes each frame's input from the input channel.
  inputEvent = KeyedChannel<GameEventInput>(inputEventKey, ownedChannels);
  Listen<InputEventData>(root, "OnInputEvent", inputEvent, [](InputEventData data) {
    if (Hero* hero = CharacterManager::MyCharacter.Get()) hero->OnInputEvent(data);
  });
  if (UI::UIManager::HasInstance()) {
    UI::UIManager* ui = UI::UIManager::Instance();
    Listen<int>(root, "OnUseItem", ui->onUseItem, [self](int itemNo) {
      if (UserInputController* alive = self.Get()) alive->OnUseItem(itemNo);
    });
    Listen<GameEventEquipItemInfo*>(root, "OnChangeEquipItem", ui->onChangeEquipItem,
                                    [self](GameEventEquipItemInfo* info) {
                                      if (UserInputController* alive = self.Get()) alive->OnChangeEquipItem(info);
                                    });
  }
  Listen<Character*>(root, "OnHeroLevelUp", KeyedChannel<GameEvent<Character*>>(levelUpEventKey, ownedChannels),
                     [self](Character* character) {
                       if (UserInputController* alive = self.Get()) alive->OnHeroLevelUp(character);
                     });
  Listen<Character*>(root, "OnSkillReset", KeyedChannel<GameEvent<Character*>>(skillResetEventKey, ownedChannels),
                     [self](Character* character) {
                       if (UserInputController* alive = self.Get()) alive->OnSkillReset(character);
                     });
  Listen<platform::Vector2Int>(root, "OnUseSkill", KeyedChannel<GameEventVector2Int>(useSkillEventKey, ownedChannels),
                               [self](platform::Vector2Int skillEvent) {
                                 if (UserInputController* alive = self.Get()) alive->OnUseSkill(skillEvent);
                               });
  Listen<int>(root, "OnActiveSkillChange", KeyedChannel<GameEventInt>(activeSkillChangeEventKey, ownedChannels),
              [self](int skillNo) {
                if (UserInputController* alive = self.Get()) alive->OnActiveSkillChange(skillNo);
              });
  // Made without a channel and therefore switched off; BindWorld gives it the channel of whichever
  // world is current.
  stageClearListener = Listen<int>(root, "OnStageClear", nullptr, [self](int isFirstClear) {
    if (UserInputController* alive = self.Get()) alive->OnStageClear(isFirstClear);
  });
}

// Has to follow Subscribe for the stage clear part, since it needs the listener made there. The
// warp channel exists only on a FieldDungeon; in another world, or with none, warpEvent becomes
// null and a tap on a gate raises nothing.
void UserInputController::BindWorld() {
  World* world = World::CurrentWorld();
  auto* field = dynamic_cast<FieldDungeon*>(world);
  warpEvent = field != nullptr ? field->warpEvent.get() : nullptr;
  if (stageClearListener == nullptr) return;
  GameEvent<int>* channel = world != nullptr ? world->stageClearEvent : nullptr;
  platform::SceneNode* listenerNode = stageClearListener->node();
  // Both the channel and the on/off state must already fit. After OnClose the channel may be
  // unchanged while the node is off, and the second test is what lets the listener be switched on
  // again.
  if (stageClearListener->gameEvent.Get() == channel && listenerNode->activeSelf() == (channel != nullptr)) return;
  // The same order as in Listen: off, change the channel, on. The listener is thus never active
  // while its channel is being swapped.
  listenerNode->SetActive(false);
  stageClearListener->gameEvent = channel;
  if (channel != nullptr) listenerNode->SetActive(true);
}

// FindParts comes first because the loops below bind the buttons it collected, and Subscribe comes
// before InitYPosition because BindWorld needs the stage clear listener. The skill and toggle
// responses are appended, so this is meant to run once per widget.
void UserInputController::OnCreate(GameScene* scene) {
  UIFloatingWdget::OnCreate(scene);
  FindParts();
  Subscribe();
  const platform::ObjectRef<UserInputController> self(this);
  for (UIQuickSlotItemButton* button : quickSlotButtons)
    button->SetOnClick([self](UIItemIcon* icon) {
      if (UserInputController* alive = self.Get()) alive->OnClickQuickSlot(icon);
    });
  // The cells and the toggle raise their own events, which lead here.
  for (UIQuickSlotSkillButton* button : skillSlotButtons)
    button->onClick.push_back([self](UIQuickSlotSkill* cell) {
      // A cell of another class turns into null in the cast, and OnClickSkillButton ignores null.
      if (UserInputController* alive = self.Get()) alive->OnClickSkillButton(dynamic_cast<UIQuickSlotSkillButton*>(cell));
    });
  if (autoBattleToggel != nullptr)
    autoBattleToggel->onToggle.push_back([self](AIBattleType type) {
      if (UserInputController* alive = self.Get()) alive->OnToggleAutoBattle(type);
    });
  cam = platform::ObjectRef<platform::Camera>(platform::Camera::Main());
  InitYPosition();
}

void UserInputController::OnChangeScene(GameScene* scene) {
  UIFloatingWdget::OnChangeScene(scene);
  InitYPosition();
}

// Moves nothing: it binds the current world's channels and shows the bottom gradation only on map
// types numbered above Field. It therefore depends on the order of the MapType values.
void UserInputController::InitYPosition() {
  BindWorld();
  if (bottomGradationObj != nullptr)
    bottomGradationObj->SetActive(static_cast<int>(World::CurrentMapType()) > static_cast<int>(MapType::Field));
}

// Null until Refresh has received a UserData, and again after OnDestroy; callers must check for
// it.
HeroData* UserInputController::CurrentHeroData() const { return userData != nullptr ? userData->CurrentHero() : nullptr; }

void UserInputController::Refresh(const std::any& data) {
  UIFloatingWdget::Refresh(data);
  // The any must hold exactly a UserData*. For another type, or a null pointer, the base class has
  // been refreshed but the user, slots and input here stay as they were.
  const auto* user = std::any_cast<UserData*>(&data);
  if (user == nullptr || *user == nullptr) return;
  userData = *user;
  BindWorld();
  // The next-map button starts hidden on each refresh; OnStageClear is what shows it.
  if (goToNextButtonObj != nullptr) goToNextButtonObj->SetActive(false);
  HeroData* hero = CurrentHeroData();
  if (autoBattleToggel != nullptr && hero != nullptr)
    autoBattleToggel->Refresh(static_cast<AIBattleType>(hero->optionInfo.GetAutoBattleType()));
  RefreshQuickSlotButtons();
  RefreshSkillButtons();
  // Drops a direction or key press collected before the refresh, so it is not sent on afterwards.
  eventData.direction = platform::Vector2::zero();
  eventData.ClearEvent();
}

// The order matters. The joystick is read first so that its direction goes into this frame's
// event, along with keys set by buttons since the last one. Touches are handled last, so a finger
// that lands now affects the direction from the next Update at the earliest. Without an event
// system the first two steps still run.
void UserInputController::Update() {
  UpdateJoystick();
  GameInput::Update(eventData, inputEvent);
  platform::EventSystem* events = platform::EventSystem::current();
  if (events == nullptr) return;
  for (const platform::Touch& touch : events->touches()) {
    switch (touch.phase) {
      case platform::TouchPhase::Began: OnTouch(touch.fingerId, touch.position); break;
      case platform::TouchPhase::Moved: OnDrag(touch.fingerId, touch.position); break;
      case platform::TouchPhase::Ended: OnTouchEnd(touch.fingerId, touch.position); break;
      case platform::TouchPhase::Stationary:
      case platform::TouchPhase::Canceled: break;
    }
  }
}

void UserInputController::UpdateJoystick() {
  if (isLock) return;
  eventData.direction = joystick != nullptr ? joystick->Dir() : platform::Vector2::zero();
}

// Touches on UI elements are left to the UI. Otherwise the units at the point are served first,
// and the finger takes the joystick only if no drop was picked up and no monster targeted.
void UserInputController::OnTouch(int fingerId, platform::Vector2 touchPoint) {
  const platform::EventSystem* events = platform::EventSystem::current();
  if (events != nullptr && events->IsPointerOverGameObject(fingerId)) return;
  const platform::Camera* main = platform::Camera::Main();
  if (main == nullptr) return;
  const platform::Vector2 world = main->ScreenToWorldPoint(touchPoint);

  if (GetTouchUnitListFromRaycast(touchDropObjects, touchMonsters, touchGate, touchNpc, world)) {
    // A gate answers only when no drop or monster lies at the same point. With a drop on top of a
    // gate, the tap picks up the drop and does not warp. A gate tap ends here even without a warp
    // channel, so it never starts the joystick.
    if (touchGate != nullptr && touchDropObjects.Empty() && touchMonsters.Empty()) {
      if (warpEvent != nullptr) warpEvent->Raise(touchGate->WarpNo);
      return;
    }
    bool consumed = false;
    while (DropObject* drop = touchDropObjects.Dequeue()) {
      drop->OnTouch();
      consumed = true;
    }
    // Takes the first live monster only. With a dead A, then live B and C in the queue, A is
    // skipped, B becomes the target and the loop ends with C still queued. Without a hero nothing
    // is targeted and the touch is not consumed.
    while (Monster* monster = touchMonsters.Dequeue()) {
      if (!monster->IsLive()) continue;
      if (Hero* hero = CharacterManager::MyCharacter.Get()) {
        hero->SetFixAttackTarget(monster);
        consumed = true;
      }
      break;
    }
    // The NPC's feature opens through the shortcut navigation; the touch goes on.
    if (const auto* npcData = touchNpc != nullptr ? dynamic_cast<NPCData*>(touchNpc->Data) : nullptr)
      UIShortcut::Shortcut(npcData->type);
    if (consumed) return;
  }

  // The first finger keeps the joystick until it lifts; a second finger landing meanwhile cannot
  // take it over.
  if (hasDragFinger) return;
  hasDragFinger = true;
  dragFingerId = fingerId;
  if (joystick != nullptr) joystick->OnTouch(touchPoint);
}

// Two jobs in one: a moving finger collects the drops it passes over, whether or not it holds the
// joystick, while only the holding finger steers. The query also fills in monsters, gate and NPC,
// but a drag leaves those alone.
void UserInputController::OnDrag(int fingerId, platform::Vector2 touchPoint) {
  if (BattleState::IsSleepMode) return;
  const bool holds = hasDragFinger && dragFingerId == fingerId;
  const platform::EventSystem* events = platform::EventSystem::current();
  if (holds && events != nullptr && events->IsPointerOverGameObject(fingerId)) return;
  if (const platform::Camera* camera = cam.Get()) {
    GetTouchUnitListFromRaycast(touchDropObjects, touchMonsters, touchGate, touchNpc,
                                camera->ScreenToWorldPoint(touchPoint));
    while (DropObject* drop = touchDropObjects.Dequeue()) drop->OnTouch();
  }
  if (holds && joystick != nullptr) joystick->OnDrag(touchPoint);
}

void UserInputController::OnTouchEnd(int fingerId, platform::Vector2 touchPoint) {
  (void)touchPoint;
  // Only the holding finger releases the joystick. If finger 0 holds it and finger 1 lifts,
  // nothing changes.
  if (!hasDragFinger || dragFingerId != fingerId) return;
  hasDragFinger = false;
  if (joystick != nullptr) joystick->OnDragEnd();
}

void UserInputController::OnClickAttack() {
  if (isLock) return;
  eventData[KeyType::Attack] = true;
}

// What a click does depends on the slot. With a skill in it, the weapon must suit the skill; then
// the skill key is pressed when auto battle is None, and otherwise the slot's automatic use is
// toggled. An empty slot opens the skill window if it is unlocked and shows a message if it is
// locked.
void UserInputController::OnClickSkillButton(UIQuickSlotSkillButton* button) {
  if (isLock || userData == nullptr || button == nullptr) return;
  HeroData* hero = CurrentHeroData();
  if (hero == nullptr) return;
  const ActiveSkillData* skill = button->Data();
  if (skill != nullptr) {
    if (!hero->IsAvaliableWeaponInUseActiveSKill(skill->no)) {
      Toast("imweapon");
      return;
    }
    if (static_cast<AIBattleType>(hero->optionInfo.GetAutoBattleType()) == AIBattleType::None) {
      OnUseSkill(button->Index());
    } else {
      hero->activeSkill.AutoUseToggle(button->Index());
      // The literal true stands for auto mode, which is certain in this branch.
      button->Refresh(hero, true);
    }
    return;
  }
  if (!button->IsLock()) {
    BattleBottomWidget::Pop(BattleBottomWidget::WindowType::Skill, "");
    return;
  }
  Toast("slot_level_shortage");
}

void UserInputController::OnUseSkill(int buttonIndex) {
  if (isLock || buttonIndex < 0 || buttonIndex >= SKILL_SLOT_COUNT) return;
  // Index 0 gives Skill01 and index 2 the key two values after it, so the eight skill keys must
  // stay consecutive in KeyType. The range check above keeps other indices from setting an
  // unrelated key.
  eventData[static_cast<KeyType>(static_cast<int>(KeyType::Skill01) + buttonIndex)] = true;
}

void UserInputController::RefreshQuickSlotButtons() {
  World* world = World::CurrentWorld();
  const bool enablePotion = world != nullptr && world->EnablePotion();
  HeroData* hero = CurrentHeroData();
  for (size_t i = 0; i < quickSlotButtons.size(); ++i) {
    UIQuickSlotItemButton* button = quickSlotButtons[i];
    const Item::ItemData* item = nullptr;
    if (hero != nullptr) {
      const int32_t itemNo = hero->equip.Get(button->equipSlot);
      item = hero->inventory.Get(itemNo);
      if (item == nullptr && itemNo != 0 && TableManager::HasInstance() &&
          TableManager::Instance()->Get<Item::ItemInfo>(itemNo) != nullptr) {
        if (i < fakeItems.size()) {
          if (fakeItems[i] == nullptr || fakeItems[i]->no != itemNo) fakeItems[i] = std::make_unique<Item::FakeItemData>(itemNo);
          item = fakeItems[i].get();
        }
      }
    }
    if (button->node() != nullptr) button->node()->SetActive(enablePotion);
    button->Refresh(item);
  }
}

// Works only with the input unlocked, a living hero and a world that allows potions. An empty slot
// leads to the bag.
void UserInputController::OnClickQuickSlot(UIItemIcon* button) {
  if (isLock || button == nullptr) return;
  if (!CharacterManager::MyCharacter.IsAlive()) return;
  World* world = World::CurrentWorld();
  if (world == nullptr || !world->EnablePotion()) return;
  const Item::ItemData* item = button->Data();
  if (item == nullptr) {
    OpenBagWindow();
    return;
  }
  if (dynamic_cast<const Item::FakeItemData*>(item) != nullptr) {
    Toast("slot_posion_not_enough");
    OpenBagWindow();
    return;
  }
  if (ItemExtension::UseItem(item, CurrentHeroData(), true, false)) {
    // The slot shows the same number again: what is left of it, or none.
    RefreshQuickSlotButtons();
  }
}

void UserInputController::OpenBagWindow() {
  auto* scene = dynamic_cast<IBattleScene*>(ParentScene());
  // Does nothing when the parent scene is not a battle scene or does not allow the bag at the
  // moment.
  if (scene == nullptr || !scene->IsOpenableBagWindowCondition()) return;
  // Through Show, so that a bag still being created or the bag's content lock refuses here too.
  BagWindow::Show(BagCategoryType::Potion);
}

void UserInputController::RefreshSkillButtons() {
  HeroData* hero = CurrentHeroData();
  if (hero == nullptr) return;
  // Every mode other than None counts as automatic here, Hold included.
  const bool isAuto = static_cast<AIBattleType>(hero->optionInfo.GetAutoBattleType()) != AIBattleType::None;
  for (UIQuickSlotSkillButton* button : skillSlotButtons) button->Refresh(hero, isAuto);
}

void UserInputController::OnToggleAutoBattle(AIBattleType type) {
  HeroData* hero = CurrentHeroData();
  if (hero == nullptr) return;
  // Choosing the mode already set changes nothing: no key press, no save and no message.
  if (static_cast<AIBattleType>(hero->optionInfo.GetAutoBattleType()) == type) return;
  // The option is stored as a float, hence the casts. It has to be set before RefreshSkillButtons
  // below, which reads the mode back from the option and not from type.
  hero->optionInfo.Set(HeroConfigData::ConfigType::AutoBattleType, static_cast<float>(static_cast<int>(type)));
  eventData[KeyType::AutoBattle] = true;
  eventData.battleType = type;
  if (NetworkManager::HasInstance()) NetworkManager::Instance()->AddSaveDataType({UserSheetType::gameOptions});
  RefreshSkillButtons();
  switch (type) {
    case AIBattleType::None: Toast("slot_auto_attack_off"); break;
    case AIBattleType::AutoBattle: Toast("slot_auto_attack_on"); break;
    case AIBattleType::Hold: Toast("slot_auto_hold_on"); break;
  }
}

// The button appears only for a non-zero isFirstClear, on a map of type Field whose next_map is
// above 0. A later Refresh or a click hides it again.
void UserInputController::OnStageClear(int isFirstClear) {
  if (isFirstClear == 0 || goToNextButtonObj == nullptr) return;
  const World* world = World::CurrentWorld();
  const MapInfo* row = world != nullptr ? world->CurrentMapData() : nullptr;
  if (row != nullptr && row->type == MapType::Field && row->next_map > 0) goToNextButtonObj->SetActive(true);
}

void UserInputController::OnClickGotoNextButton() {
  if (goToNextButtonObj != nullptr) goToNextButtonObj->SetActive(false);
  HeroData* hero = CurrentHeroData();
  if (hero == nullptr) return;
  // The guide quest is saved only when the event reports true. The travel itself is done by
  // GotoNextMap.
  if (hero->guideQuestInfo.OnGuideQuestEvent(ZELRA::Data::GuideQuestType::Use_NextMapButton, 0, 1) && NetworkManager::HasInstance())
    NetworkManager::Instance()->AddSaveDataType({SaveType::guideQuest});
}

void UserInputController::GotoNextMap() {
  // In a world that is not a FieldDungeon, or with no world, the cast gives null and nothing
  // happens.
  if (auto* field = dynamic_cast<FieldDungeon*>(World::CurrentWorld())) field->OnClickGotoNextMap();
}

void UserInputController::OnUseItem(int itemNo) {
  // The slot's item number, not its shown item: the last copy used has already left the inventory.
  const HeroData* hero = CurrentHeroData();
  if (hero == nullptr) return;
  for (UIQuickSlotItemButton* button : quickSlotButtons) {
    // The test for 0 keeps an event with number 0 from matching an unset slot. One match is
    // enough, because the refresh redraws all the potion slots.
    if (itemNo != 0 && hero->equip.Get(button->equipSlot) == itemNo) {
      RefreshQuickSlotButtons();
      return;
    }
  }
}

void UserInputController::OnActiveSkillChange(int skillNo) {
  (void)skillNo;
  RefreshSkillButtons();
}

void UserInputController::OnChangeEquipItem(GameEventEquipItemInfo* info) {
  if (info == nullptr) return;
  // The two Usable slots affect the potions and slot type 1 the skill buttons; a change in another
  // slot redraws nothing.
  if (info->slotType == EquipSlot::Usable1 || info->slotType == EquipSlot::Usable2)
    RefreshQuickSlotButtons();
  else if (static_cast<int>(info->slotType) == 1)
    RefreshSkillButtons();
}

// Reacts to a skill that has been used, unlike the int overload, which presses a key. Events of
// other characters are dropped by runtime id, and only slots holding that skill number are
// redrawn.
void UserInputController::OnUseSkill(platform::Vector2Int skillEvent) {
  const Hero* hero = CharacterManager::MyCharacter.Get();
  HeroData* heroData = CurrentHeroData();
  if (hero == nullptr || heroData == nullptr || skillEvent.x != hero->RuntimeID()) return;
  const bool isAuto = static_cast<AIBattleType>(heroData->optionInfo.GetAutoBattleType()) != AIBattleType::None;
  for (UIQuickSlotSkillButton* button : skillSlotButtons)
    if (button->Data() != nullptr && button->Data()->no == skillEvent.y) button->Refresh(heroData, isAuto);
}

void UserInputController::OnSkillReset(Character* character) {
  // The null test is needed besides the comparison: with no hero present, a null character would
  // equal MyCharacter's null and pass.
  if (character == nullptr || character != CharacterManager::MyCharacter.Get()) return;
  RefreshSkillButtons();
}

void UserInputController::OnHeroLevelUp(Character* character) {
  if (character == nullptr || character != CharacterManager::MyCharacter.Get()) return;
  HeroData* hero = CurrentHeroData();
  if (hero == nullptr) return;
  const bool isAuto = static_cast<AIBattleType>(hero->optionInfo.GetAutoBattleType()) != AIBattleType::None;
  for (UIQuickSlotSkillButton* button : skillSlotButtons) {
    const bool open = ActiveSkillinventory::IsOpenSlot(hero->level, button->Index());
    // IsLock() equal to open means the button shows the wrong state. If the new level opens the
    // slot while the button is still locked, both are true and it is redrawn; if it was already
    // unlocked, they differ and it is left alone.
    if (button->IsLock() == open) button->Refresh(hero, isAuto);
  }
}

bool UserInputController::OnUpdate(float deltaTime) {
  for (UIQuickSlotItemButton* button : quickSlotButtons) button->OnUpdate(deltaTime);
  const Hero* hero = CharacterManager::MyCharacter.Get();
  // The skill buttons are updated as locked without a hero, with a dead one, or during an active
  // skill. The null test must stay first, since the later tests use the pointer.
  const bool skillLock = hero == nullptr || !hero->IsLive() || hero->IsActiveSkillAction();
  for (UIQuickSlotSkillButton* button : skillSlotButtons) button->OnUpdate(deltaTime, skillLock);
  if (joystick != nullptr) joystick->OnUpdate(deltaTime);
  return UIFloatingWdget::OnUpdate(deltaTime);
}

void UserInputController::OnClose() {
  UIFloatingWdget::OnClose();
  if (stageClearListener != nullptr) stageClearListener->node()->SetActive(false);
}

void UserInputController::OnDestroy() {
  // With the user cleared, CurrentHeroData gives null, so handlers that still run during teardown
  // return early.
  userData = nullptr;
  UIFloatingWdget::OnDestroy();
}
