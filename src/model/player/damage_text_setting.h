#pragma once
// The damage-text options every hit label and damage number on screen follows: the scale of the
// numbers and their format (1: unit letters). The hero's options set them; the labels read them.
#include "platform/math_types.h"

class DamageTextSetting {
 public:
  DamageTextSetting() = delete;

  static inline platform::Vector3 scale{1.0f, 1.0f, 1.0f};
  static inline int displayType = 0;
  // The size option in percent, clamped to 10 % ... 100 %.
  static void SetScale(float value);
  // The nearest integer, a half going to the even neighbour.
  static void SetDisplayType(float value);
};
