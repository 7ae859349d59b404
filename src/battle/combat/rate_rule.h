#pragma once
#include <cstdint>

// A rate out of 10000: 10000 or more always succeeds; from 1 it succeeds when a uniform integer
// from 1 to 10000 is at most the rate; 0 or below never does.
class RateRule {
 public:
  static constexpr int32_t MAX_RATE = 10000;
  static bool IsSuccess(int32_t rate);
  // The draw given: the rule with a known uniform integer from 1 to 10000.
  static constexpr bool IsSuccess(int32_t rate, int32_t draw) {
    if (rate >= MAX_RATE) return true;
    return rate >= 1 && draw <= rate;
  }
};
