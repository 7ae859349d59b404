#pragma once
// When the hit of the current swing is due, read from the clip's event time table, and the guard
// that lets it happen once per swing.
#include <string>

#include "battle/characters/character_look.h"

class AttackEventBehaviour {
 public:
  // Keeps the table (owned by the resource cache; may be none) and clears the swing.
  void Refresh(const CharacterLook::EventTable* table);
  // Starts a swing of that clip, its length at the current speed and the play speed.
  void OnEnter(const std::string& animationClipName, float animationTime, float animationSpeed);
  // isEventTime: the swing's hit is due and not yet made. True while the clip still runs.
  bool OnUpdate(float elapsed, bool& isEventTime) const;
  // True the first time in a swing; later calls warn and give false.
  bool OnEvent();
  // False when the action was still active and the entered swing never made its hit. Clears the
  // swing either way.
  bool OnExit(bool isActionActive);
  void OnClear();

  bool IsEnter() const { return isEnter; }
  const CharacterLook::EventTable* EventTimeTable() const { return eventTimeTable; }

  bool IsPlayEvent = false;
  float EventTime = 0.0f;
  float AnimationTime = 0.0f;

 private:
  const CharacterLook::EventTable* eventTimeTable = nullptr;
  bool isEnter = false;
};
