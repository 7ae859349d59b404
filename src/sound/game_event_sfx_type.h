/*
 * Turns parameterless calls, and one toggle call, into string events naming the sound effect to
 * play. Each method passes a fixed name to Raise and touches no audio itself, so the strings are
 * the contract with whoever listens.
 */
#pragma once
// The sound-event channel: window buttons and toggles raise the name of a sound-effect type, and
// the sound manager's listener plays it.
#include <string>

#include "core/game_event.h"

class GameEventSFXType : public GameEvent<std::string> {
 public:
  void PlaySFXButton() { Raise("Button"); }
  // Takes the toggle's new state and raises only for true. Switching from one tab to another,
  // which reports false for the old and true for the new, therefore sounds once.
  void PlaySFXTabButton(bool isOn) {
    if (isOn) Raise("ButtonTab");
  }
  void PlaySFXButton_ok() { Raise("Button_ok"); }
  void PlaySFXButton_cancel() { Raise("Button_cancel"); }
  void PlaySFXButton_enchant() { Raise("Button_enchant"); }
  void PlaySFXButton_up() { Raise("Button_up"); }
  void PlaySFXButton_menu() { Raise("Button_menu"); }
  void PlaySFXButton_quest() { Raise("Button_quest"); }
  void PlaySFXButton_close() { Raise("Button_close"); }
  void PlaySFXButton_auto() { Raise("Button_auto"); }
  void PlaySFXButton_chat() { Raise("Button_chat"); }
  void PlaySFXButton_put_mainweapon() { Raise("Button_put_mainweapon"); }
  void PlaySFXButton_put_sideweapon() { Raise("Button_put_sideweapon"); }
  void PlaySFXButton_put_clothes() { Raise("Button_put_clothes"); }
  void PlaySFXButton_put_accessory() { Raise("Button_put_accessory"); }
  void PlaySFXButton_put_shoes() { Raise("Button_put_shoes"); }
  void PlaySFXButton_pet_select() { Raise("Button_pet_select"); }
  void PlaySFXButton_set_quick() { Raise("Button_set_quick"); }
  // These last two names start with "Effect_" rather than "Button_", so the string can't be
  // derived from the method name.
  void PlaySFXButton_active_skill_up() { Raise("Effect_active_skill_up"); }
  void PlaySFXButton_passive_skill_up() { Raise("Effect_passive_skill_up"); }
};

class GameEventSFXTypeListener : public GameEventListener<std::string> {};
