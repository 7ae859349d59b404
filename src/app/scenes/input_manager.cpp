/*
 * Samples keys and axes each frame into eventData and passes it to GameInput with the bound
 * channel. SetUserData supplies the key set and BindInputEvent the channel. The idle timer runs
 * first, so it goes on even while chat focus or the input lock holds back the sampling.
 */
#include "app/scenes/input_manager.h"

#include "app/scenes/game_scene_manager.h"
#include "app/scenes/battle_scene.h"
#include "model/player/game_option.h"
#include "model/player/hero_data.h"
#include "model/player/key_set.h"
#include "model/player/user_data.h"
#include "platform/input.h"
#include "platform/time.h"
#include "ui/hud/ui_shortcut.h"
#include "ui/hud/user_input_controller.h"
#include "ui/windows/meta/ui_chat_widget.h"

void InputManager::SetUserData(UserData* data) {
  userData = data;
  if (KeySet* keys = UserKeySet()) keys->LoadTable();
  eventData = InputEventData{};
}

void InputManager::BindInputEvent(const std::string& key) {
  // Binding the same key again keeps the existing copy and its registration.
  if (ownedInputEvent != nullptr && ownedInputEvent->key == key) {
    inputEvent = ownedInputEvent.get();
    return;
  }
  // Cleared before the reset, as it may point at the object being freed.
  inputEvent = nullptr;
  ownedInputEvent.reset();
  if (key.empty()) return;
  ownedInputEvent = std::make_unique<GameEventInput>();
  ownedInputEvent->key = key;
  ownedInputEvent->name = key;
  ownedInputEvent->OnEnable();
  inputEvent = ownedInputEvent.get();
}

KeySet* InputManager::UserKeySet() const {
  if (userData == nullptr || !userData->gameOption) return nullptr;
  return &userData->gameOption->keySet;
}

void InputManager::UpdateIdleTimer() {
  // The arrow keys reach the game as the two axes, not as keys: one held is a key held too.
  const bool held = platform::Input::anyKey() || platform::Input::GetAxis("Horizontal") != 0.0f ||
                    platform::Input::GetAxis("Vertical") != 0.0f;
  if (held) {
    lastInputTime = 0.0f;
    return;
  }
  const HeroData* hero = GameSceneManager::GetCurrentHeroData();
  const float saving = hero != nullptr ? hero->optionInfo.GetAutoPowerSavingTime() : 0.0f;
  // A setting of zero or less turns the timer off; in sleep mode the count stands still.
  if (saving <= 0.0f || BattleScene::IsSleepMode) return;
  lastInputTime += platform::Time::deltaTime();
  if (saving <= lastInputTime) {
    // Restarted so that the view is requested again only after another full interval.
    lastInputTime = 0.0f;
    UIShortcut::Shortcut(UIShortcut::ShortcutType::ViewOff);
  }
}

void InputManager::Update() {
  UpdateIdleTimer();
  if (UIChatWidget::isFocusedChatInputField() || UserInputController::isLock) return;
  eventData.direction = platform::Vector2(platform::Input::GetAxis("Horizontal"), platform::Input::GetAxis("Vertical"));
  if (const KeySet* keys = UserKeySet()) {
    platform::KeyCode code = platform::KeyCode::None;
    for (const KeyType type : keyCheckOrder) {
      if (keys->TryGetValue(type, code) && platform::Input::GetKeyDown(code)) {
        eventData[type] = true;
        // One key per frame, by list order: Skill01 and Attack pressed together set only Skill01.
        // Chatting is tested apart and can accompany either.
        break;
      }
    }
    if (keys->TryGetValue(KeyType::Chatting, code) && platform::Input::GetKeyDown(code)) eventData[KeyType::Chatting] = true;
  }
  GameInput::Update(eventData, inputEvent);
}

template class MonoSingleton<InputManager>;
