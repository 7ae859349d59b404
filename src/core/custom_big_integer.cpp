/*
 * Wraps a GMP integer with checked conversions, comparison, decimal parsing and hashing. Asset
 * loading goes through OnAfterDeserialize, which rebuilds the number from its stored text by way
 * of Parse. Conversions to floating point take a fast path for small values and go through decimal
 * text for the rest.
 */
#include "core/custom_big_integer.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>

static_assert(sizeof(long) == sizeof(int64_t), "GMP's long setters carry 64-bit factors");

CustomBigInteger::CustomBigInteger(double value) {
  // GMP has no form for NaN or infinity, so they must be stopped before the assignment.
  if (!std::isfinite(value)) throw std::overflow_error("CustomBigInteger: value is not a finite number");
  value_ = std::trunc(value);
}

CustomBigInteger::operator int() const {
  // The range test has to come first: get_si keeps just the low bits of a value that does not fit.
  if (value_ < std::numeric_limits<int32_t>::min() || value_ > std::numeric_limits<int32_t>::max())
    throw std::overflow_error("CustomBigInteger: value was either too large or too small for an Int32");
  return static_cast<int>(value_.get_si());
}

int CustomBigInteger::CompareTo(const mpz_class& other) const {
  const int c = cmp(value_, other);
  // GMP promises only the sign of its result, so it is reduced to -1, 0 or 1.
  return (c > 0) - (c < 0);
}

static_assert(sizeof(long) == sizeof(int64_t), "GMP's signed long carries the 64-bit values");

int CustomBigInteger::CompareTo(int64_t value) const {
  const int c = mpz_cmp_si(value_.get_mpz_t(), static_cast<long>(value));
  return (c > 0) - (c < 0);
}

CustomBigInteger operator*(const CustomBigInteger& a, int64_t b) {
  mpz_class product;
  mpz_mul_si(product.get_mpz_t(), a.value_.get_mpz_t(), static_cast<long>(b));
  return CustomBigInteger(product);
}

// Parse throws before the assignment, so a bad text leaves the previous value in place.
void CustomBigInteger::OnAfterDeserialize() { value_ = Parse(sVal_); }

mpz_class CustomBigInteger::Parse(const std::string& text) {
  size_t start = 0;
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) start = 1;
  // Rejects both an empty text and a lone sign, which also makes text[0] valid below.
  if (start == text.size()) throw std::invalid_argument("CustomBigInteger: \"" + text + "\" is not a decimal integer");
  // Checked by hand because GMP's own reader skips white space inside a number.
  for (size_t i = start; i < text.size(); ++i)
    if (text[i] < '0' || text[i] > '9')
      throw std::invalid_argument("CustomBigInteger: \"" + text + "\" is not a decimal integer");
  // GMP reads "-" but not "+".
  mpz_class out(text[0] == '+' ? text.substr(1) : text, 10);
  return out;
}

double CustomBigInteger::ToDouble(const mpz_class& value) {
  // Up to 53 bits a double is exact. 9007199254740995 needs 54: get_d would cut it to ...994,
  // while strtod rounds it to ...996.
  if (mpz_sizeinbase(value.get_mpz_t(), 2) <= std::numeric_limits<double>::digits) return value.get_d();
  // The decimal reader rounds to nearest and gives infinity beyond the range.
  return std::strtod(value.get_str(10).c_str(), nullptr);
}

float CustomBigInteger::ToFloat(const mpz_class& value) {
  if (mpz_sizeinbase(value.get_mpz_t(), 2) <= std::numeric_limits<float>::digits)
    return static_cast<float>(value.get_d());
  // Read directly as float, since going through double could round twice.
  return std::strtof(value.get_str(10).c_str(), nullptr);
}

int32_t CustomBigInteger::HashOf(const mpz_class& value) {
  // FNV-1a over the limbs, with the sign mixed in: equal values give equal hashes.
  const mpz_srcptr z = value.get_mpz_t();
  // The sign gives 0, 1 or 2, so 5 and -5 start from different seeds although their limbs are
  // equal.
  uint64_t h = 1469598103934665603ull ^ static_cast<uint64_t>(mpz_sgn(z) + 1);
  const size_t limbs = mpz_size(z);
  for (size_t i = 0; i < limbs; ++i) {
    const uint64_t limb = static_cast<uint64_t>(mpz_getlimbn(z, static_cast<mp_size_t>(i)));
    for (int b = 0; b < 8; ++b) {
      h ^= (limb >> (8 * b)) & 0xff;
      h *= 1099511628211ull;
    }
  }
  // Folds the high half into the low one so that all 64 bits affect the result.
  return static_cast<int32_t>(static_cast<uint32_t>(h ^ (h >> 32)));
}
