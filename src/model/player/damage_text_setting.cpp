/*
 * Converts two float options into the shared settings that the damage labels read.
 */
#include "model/player/damage_text_setting.h"

#include <algorithm>
#include <cmath>

void DamageTextSetting::SetScale(float value) {
  // 50 gives 0.5 on all three axes, and 5 is raised to 0.1.
  const float v = std::clamp(value / 100.0f, 0.1f, 1.0f);
  scale = {v, v, v};
}

void DamageTextSetting::SetDisplayType(float value) {
  // Infinity or NaN leaves the current type in place.
  if (!std::isfinite(value)) return;
  // Rounds halves away from zero, which the next step corrects: 2.5 goes to 3 and back to 2, 3.5
  // stays 4.
  double nearest = std::round(static_cast<double>(value));
  // A half lies equally far from both neighbours: the even one wins.
  if (std::fabs(static_cast<double>(value) - std::trunc(static_cast<double>(value))) == 0.5 &&
      std::fmod(nearest, 2.0) != 0.0)
    nearest -= std::copysign(1.0, static_cast<double>(value));
  // Clamped before the cast, since converting a double outside the int range is undefined.
  displayType = static_cast<int>(std::clamp(nearest, -2147483648.0, 2147483647.0));
}
