/*
 * Converts doubles, floats and big integers to narrower types, clamps values and picks weighted
 * indexes. The 64-bit conversions share one saturating truncation; rounding compares the value
 * with that result, and the double-to-int32 forms cut the 64-bit result down. Nothing here keeps
 * state: one index pick draws its own random number, the other is handed its draw.
 */
#include "core/math_helper.h"

#include <cmath>
#include <limits>

#include "core/wide_range.h"

namespace {

// Truncation toward zero that saturates at the ends of the 64-bit range; NaN gives 0.
int64_t TruncateToInt64(double value) {
  // NaN fails both comparisons below and would reach the cast, which is undefined for it.
  if (std::isnan(value)) return 0;
  // 2^63 is exact as a double; everything at or beyond it (either sign) saturates.
  constexpr double kLimit = 9223372036854775808.0;
  if (value >= kLimit) return std::numeric_limits<int64_t>::max();
  if (value <= -kLimit) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(value);
}

int64_t RoundFromTruncation(double value, int64_t truncated) {
  // The max test keeps the addition from overflowing: 1e19 truncates to the 64-bit maximum and
  // still exceeds it. 2.5 gives 3, -2.7 gives -2.
  if (value - static_cast<double>(truncated) >= 0.5 && truncated != std::numeric_limits<int64_t>::max())
    return truncated + 1;
  return truncated;
}

float NearestFloat(double value) {
  constexpr double kMax = std::numeric_limits<float>::max();
  // Infinities and NaN pass both tests untouched and stay as they are, while 1e39 becomes the
  // largest float.
  if (value > kMax && std::isfinite(value)) return std::numeric_limits<float>::max();
  if (value < -kMax && std::isfinite(value)) return std::numeric_limits<float>::lowest();
  return static_cast<float>(value);
}

}  // namespace

int64_t MathHelper::FloorToLong(double value) { return TruncateToInt64(value); }
int64_t MathHelper::FloorToLong(float value) { return TruncateToInt64(static_cast<double>(value)); }
int64_t MathHelper::FloorToLong(const mpz_class& value) {
  return TruncateToInt64(CustomBigInteger::ToDouble(value));
}

int32_t MathHelper::FloorToInt(double value) {
  // Wraps instead of saturating at 32 bits: 4294967297.0 gives 1, and infinity, held at the 64-bit
  // maximum, gives -1.
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(TruncateToInt64(value))));
}

int32_t MathHelper::FloorToInt(const CustomBigInteger& value) {
  const mpz_class& v = value.Value();
  // Both limits are tested before get_si, which keeps only the low bits of a value too big for a
  // long.
  if (v > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (v < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v.get_si());
}

int64_t MathHelper::RoundToLong(double value) { return RoundFromTruncation(value, TruncateToInt64(value)); }

int64_t MathHelper::RoundToLong(const mpz_class& value) {
  return RoundFromTruncation(CustomBigInteger::ToDouble(value), FloorToLong(value));
}

int32_t MathHelper::RoundToInt(double value) {
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(RoundToLong(value))));
}

float MathHelper::FloorToFloat(double value) { return NearestFloat(value); }
float MathHelper::FloorToFloat(const mpz_class& value) { return NearestFloat(CustomBigInteger::ToDouble(value)); }

double MathHelper::Clamp(double value, double min, double max) {
  // NaN as value fails both tests and is returned unchanged.
  if (value < min) return min;
  if (value > max) return max;
  return value;
}

mpz_class MathHelper::Clamp(const mpz_class& value, const mpz_class& min, const mpz_class& max) {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}

mpz_class MathHelper::Clamp(const CustomBigInteger& value, const CustomBigInteger& min, const CustomBigInteger& max) {
  if (value < min) return min.Value();
  if (value > max) return max.Value();
  return value.Value();
}

int MathHelper::GetRandomIndex(std::span<const int> rates) {
  if (rates.empty()) return -1;
  int64_t sum = 0;
  for (const int rate : rates) sum += rate;
  if (sum == 0) return -1;
  const int64_t r = core::WideRange(0, sum);
  int64_t running = 0;
  for (size_t i = 0; i < rates.size(); ++i) {
    running += rates[i];
    if (running >= r) return static_cast<int>(i);
  }
  return -1;
}

// Rates {10, 20, 5} have running sums 10, 30 and 35: randValue 10 gives index 0, 11 gives 1 and 36
// gives -1.
int MathHelper::GetRandomIndex(std::span<const int> rates, int rateSum, int randValue) {
  if (rateSum == 0 || rates.empty()) return -1;
  int64_t running = 0;
  for (size_t i = 0; i < rates.size(); ++i) {
    running += rates[i];
    if (running >= randValue) return static_cast<int>(i);
  }
  return -1;
}
