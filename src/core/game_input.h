#pragma once
// The frame's hand-over of sampled input: raises the channel when the frame carries input, and
// tells the hero's controllers whether the latest sampled frame did.
#include "core/game_event_channels.h"
#include "core/input_event_data.h"

class GameInput {
 public:
  static void Update(InputEventData& eventData, GameEventInput* inputEvent);
  // Input was raised in the latest sampled frame.
  static bool IsEventFrame() { return lastEventTime == currentUpdateTime; }
  static float LastEventTime() { return lastEventTime; }

 private:
  static inline float lastEventTime = -1.0f;
  static inline float currentUpdateTime = 0.0f;
};
