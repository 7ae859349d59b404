#pragma once
// Numeric helpers of the game rules. The Floor functions truncate toward zero; the Round functions
// add one when the value exceeds its truncation by 0.5 or more (so negative values truncate).
// Arguments that are not numbers or lie beyond the result's range saturate: NaN gives 0.
#include <cstdint>
#include <span>

#include <gmpxx.h>

#include "core/custom_big_integer.h"

class MathHelper {
 public:
  MathHelper() = delete;

  static int64_t FloorToLong(double value);
  static int64_t FloorToLong(float value);
  // Through the nearest double: magnitudes above 2^53 lose their low digits.
  static int64_t FloorToLong(const mpz_class& value);
  static int64_t FloorToLong(const CustomBigInteger& value) { return FloorToLong(value.Value()); }

  // Truncates to 64 bits, then keeps the low 32 bits.
  static int32_t FloorToInt(double value);
  // Exact within the 32-bit range; saturates outside it.
  static int32_t FloorToInt(const CustomBigInteger& value);

  static int64_t RoundToLong(double value);
  static int64_t RoundToLong(const mpz_class& value);
  static int64_t RoundToLong(const CustomBigInteger& value) { return RoundToLong(value.Value()); }
  // RoundToLong, then the low 32 bits.
  static int32_t RoundToInt(double value);

  // The nearest float (no rounding down); finite values beyond float's range saturate.
  static float FloorToFloat(double value);
  static float FloorToFloat(const mpz_class& value);
  static float FloorToFloat(const CustomBigInteger& value) { return FloorToFloat(value.Value()); }

  // min when value < min, else max when value > max, else value: min is tested first.
  static double Clamp(double value, double min, double max);
  static mpz_class Clamp(const mpz_class& value, const mpz_class& min, const mpz_class& max);
  static mpz_class Clamp(const CustomBigInteger& value, const CustomBigInteger& min, const CustomBigInteger& max);

  // One-shot weighted pick: a draw in [0, total - 1], the first index whose running sum reaches it;
  // -1 for no rates or a total of 0.
  static int GetRandomIndex(std::span<const int> rates);
  // The index that a given draw falls into; -1 when rateSum is 0, there are no rates, or the
  // running sum never reaches randValue. rateSum is only tested against 0.
  static int GetRandomIndex(std::span<const int> rates, int rateSum, int randValue);
};
