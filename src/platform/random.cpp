#include "platform/random.h"

#include <cmath>

namespace platform {

std::mt19937_64& Random::Engine() {
  static std::mt19937_64 engine(0x5eedULL);
  return engine;
}

void Random::InitState(uint64_t seed) { Engine().seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Width in 64 bits: max - min can exceed INT_MAX.
  const uint64_t width = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  std::uniform_int_distribution<uint64_t> dist(0, width - 1);
  return static_cast<int>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(dist(Engine())));
}

float Random::Value() {
  // 24 random bits over 2^24 - 1 steps reaches both 0 and 1 exactly.
  constexpr uint32_t kSteps = (1u << 24) - 1;
  const uint32_t bits = static_cast<uint32_t>(Engine()() >> 40);
  return static_cast<float>(bits) / static_cast<float>(kSteps);
}

float Random::Range(float minInclusive, float maxInclusive) {
  if (!(maxInclusive > minInclusive)) return minInclusive;
  const float t = Value();
  const float v = minInclusive + (maxInclusive - minInclusive) * t;
  return std::fmin(std::fmax(v, minInclusive), maxInclusive);
}

Vector2 Random::InsideUnitCircle() {
  // Rejection from the square keeps the points uniform over the disc.
  for (;;) {
    const Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (p.sqrMagnitude() <= 1.0f) return p;
  }
}

}  // namespace platform
