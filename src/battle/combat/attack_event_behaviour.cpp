/*
 * Works out when a swing's hit is due and lets it happen once. OnEnter sets the times, OnUpdate
 * reports when the hit is due, OnEvent marks it as made, and OnExit tells whether it was missed
 * and clears the swing.
 */
#include "battle/combat/attack_event_behaviour.h"

#include "core/composite_format.h"
#include "core/log_util.h"

void AttackEventBehaviour::Refresh(const CharacterLook::EventTable* table) {
  eventTimeTable = table;
  OnClear();
}

void AttackEventBehaviour::OnEnter(const std::string& animationClipName, float animationTime, float animationSpeed) {
  AnimationTime = animationTime;
  IsPlayEvent = false;
  isEnter = true;
  if (animationClipName.empty()) {
    LogUtil::LogError("animationClipName is null");
    EventTime = 0.0f;
  } else {
    const auto entry = eventTimeTable != nullptr ? eventTimeTable->find(animationClipName) : CharacterLook::EventTable::const_iterator{};
    if (eventTimeTable != nullptr && entry != eventTimeTable->end()) {
      // Table times are for normal speed: an event at 0.6 s in a clip played at speed 2 is due at
      // 0.3 s. A speed of zero or less leaves the time unscaled.
      EventTime = animationSpeed > 0.0f ? entry->second / animationSpeed : entry->second;
    } else {
      // The hit then comes in the first step.
      LogUtil::LogError("not find create eventTimeTable! [" + animationClipName + "] check animation event key");
      EventTime = 0.0f;
    }
  }
  // An event beyond the clip's end could be missed, since OnUpdate reports the end as soon as the
  // length is passed.
  if (EventTime > AnimationTime) {
    LogUtil::LogError(core::Format("eventTime is over! eventTime : {0} animationTime: {1}", EventTime, AnimationTime));
    EventTime = AnimationTime;
  }
}

bool AttackEventBehaviour::OnUpdate(float elapsed, bool& isEventTime) const {
  // The two answers are independent: a long step can make the hit due and end the clip at once, so
  // the caller must look at isEventTime even when the result is false.
  isEventTime = isEnter && !IsPlayEvent && elapsed >= EventTime;
  return elapsed <= AnimationTime;
}

bool AttackEventBehaviour::OnEvent() {
  if (IsPlayEvent) {
    LogUtil::LogWarning("is duplicated event");
    return false;
  }
  IsPlayEvent = true;
  return true;
}

bool AttackEventBehaviour::OnExit(bool isActionActive) {
  const bool missed = isActionActive && isEnter && !IsPlayEvent;
  OnClear();
  return !missed;
}

void AttackEventBehaviour::OnClear() {
  IsPlayEvent = false;
  EventTime = 0.0f;
  AnimationTime = 0.0f;
  isEnter = false;
}
