/*
 * Stamps the frame time, raises the sampled input if there is any, then resets the data for the
 * next sample.
 */
#include "core/game_input.h"

#include "platform/time.h"

void GameInput::Update(InputEventData& eventData, GameEventInput* inputEvent) {
  currentUpdateTime = platform::Time::time();
  if (!eventData.EmptyEvent()) {
    lastEventTime = currentUpdateTime;
    if (inputEvent != nullptr) inputEvent->Raise(eventData);
  }
  // Must precede ClearEvent, which zeroes direction. The frame after a release then still differs
  // from lastDirection and is raised once.
  eventData.lastDirection = eventData.direction;
  eventData.ClearEvent();
}
