/*
 * Draws the integer that decides a rate strictly between the extremes.
 */
#include "battle/combat/rate_rule.h"

#include "platform/random.h"

bool RateRule::IsSuccess(int32_t rate) {
  if (rate >= MAX_RATE) return true;
  if (rate < 1) return false;
  return IsSuccess(rate, platform::Random::Range(1, MAX_RATE + 1));
}
