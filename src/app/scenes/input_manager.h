#pragma once
// Samples the keyboard and the axes once per frame into one input record and hands it to the input
// channel; runs the idle timer of the power-saving view.
#include <array>
#include <memory>
#include <string>

#include "core/game_event_channels.h"
#include "core/game_input.h"
#include "core/input_event_data.h"
#include "core/mono_singleton.h"

class KeySet;
class UserData;

class InputManager : public MonoSingleton<InputManager> {
 public:
  static constexpr std::array<KeyType, 9> keyCheckOrder = {KeyType::Skill01, KeyType::Skill02, KeyType::Skill03,
                                                           KeyType::Skill04, KeyType::Skill05, KeyType::Skill06,
                                                           KeyType::Skill07, KeyType::Skill08, KeyType::Attack};

  void SetUserData(UserData* data);
  // The key set of the user data's local options, or nullptr.
  KeySet* UserKeySet() const;

  // Raises on the channel of that key from now on, through a copy of it kept here: the manager
  // outlives the scene whose widget holds the key's main copy. An empty key unbinds.
  void BindInputEvent(const std::string& key);

  // The input channel, bound by the scene.
  GameEventInput* inputEvent = nullptr;
  float LastInputTime() const { return lastInputTime; }

 protected:
  void Start() override { lastInputTime = 0.0f; }
  void Update() override;

 private:
  void UpdateIdleTimer();

  InputEventData eventData;
  UserData* userData = nullptr;
  float lastInputTime = 0.0f;
  std::unique_ptr<GameEventInput> ownedInputEvent;
};

// Compiled once, in input_manager.cpp.
extern template class MonoSingleton<InputManager>;
