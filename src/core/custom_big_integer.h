#pragma once
// An arbitrary-precision integer that data assets can store: its value travels as decimal text.
#include <compare>
#include <cstdint>
#include <functional>
#include <string>

#include <gmpxx.h>

#include "platform/data_asset.h"

class CustomBigInteger : public platform::ISerializationCallbackReceiver {
 public:
  CustomBigInteger() = default;
  explicit CustomBigInteger(const mpz_class& value) : value_(value) {}
  explicit CustomBigInteger(int value) : value_(value) {}
  // The fraction is dropped (toward zero). NaN and infinities throw std::overflow_error.
  explicit CustomBigInteger(double value);
  explicit CustomBigInteger(float value) : CustomBigInteger(static_cast<double>(value)) {}

  CustomBigInteger(const CustomBigInteger&) = default;
  CustomBigInteger(CustomBigInteger&&) noexcept = default;
  CustomBigInteger& operator=(const CustomBigInteger&) = default;
  CustomBigInteger& operator=(CustomBigInteger&&) noexcept = default;
  ~CustomBigInteger() = default;

  const mpz_class& Value() const { return value_; }
  // Throws std::overflow_error outside the 32-bit range.
  explicit operator int() const;
  // The nearest double or float; beyond the range, infinity.
  explicit operator double() const { return ToDouble(value_); }
  explicit operator float() const { return ToFloat(value_); }

  // -1, 0 or 1.
  int CompareTo(const CustomBigInteger& other) const { return CompareTo(other.value_); }
  int CompareTo(const mpz_class& other) const;
  bool Equals(const CustomBigInteger& other) const { return CompareTo(other) == 0; }
  int32_t GetHashCode() const { return HashOf(value_); }

  friend bool operator==(const CustomBigInteger& a, const CustomBigInteger& b) { return a.Equals(b); }
  friend std::strong_ordering operator<=>(const CustomBigInteger& a, const CustomBigInteger& b) {
    return a.CompareTo(b) <=> 0;
  }

  // In place, without a temporary: for running totals.
  CustomBigInteger& operator+=(int64_t value) {
    value_ += static_cast<long>(value);
    return *this;
  }
  // -1, 0 or 1 against a 64-bit value, without a temporary.
  int CompareTo(int64_t value) const;

  friend CustomBigInteger operator+(const CustomBigInteger& a, const CustomBigInteger& b) {
    return CustomBigInteger(mpz_class(a.value_ + b.value_));
  }
  friend CustomBigInteger operator-(const CustomBigInteger& a, const CustomBigInteger& b) {
    return CustomBigInteger(mpz_class(a.value_ - b.value_));
  }
  friend CustomBigInteger operator*(const CustomBigInteger& a, const CustomBigInteger& b) {
    return CustomBigInteger(mpz_class(a.value_ * b.value_));
  }
  friend CustomBigInteger operator*(const CustomBigInteger& a, int b) { return a * static_cast<int64_t>(b); }
  friend CustomBigInteger operator*(const CustomBigInteger& a, int64_t b);
  // The factor loses its fraction first, as on creation: times 2.9 is times 2, times 0.5 is 0.
  friend CustomBigInteger operator*(const CustomBigInteger& a, double b) { return a * CustomBigInteger(b); }
  friend CustomBigInteger operator*(const CustomBigInteger& a, float b) { return a * CustomBigInteger(b); }

  // Decimal digits, "-" first when negative, no separators.
  std::string ToString() const { return value_.get_str(10); }
  // The decimal text that the asset stores; empty until the first serialisation.
  const std::string& SVal() const { return sVal_; }

  void OnBeforeSerialize() override { sVal_ = ToString(); }
  // Throws std::invalid_argument when sVal is empty or not a decimal integer.
  void OnAfterDeserialize() override;

  template <class Self = CustomBigInteger>
  static constexpr auto AssetFields() { return std::make_tuple(platform::Field("sVal", &Self::sVal_)); }

  // Correctly rounded conversions of any big integer (GMP's own truncate).
  static double ToDouble(const mpz_class& value);
  static float ToFloat(const mpz_class& value);
  // Parses an optional sign and decimal digits; throws std::invalid_argument otherwise.
  static mpz_class Parse(const std::string& text);
  static int32_t HashOf(const mpz_class& value);

 private:
  mpz_class value_;
  std::string sVal_;
};

template <>
struct std::hash<CustomBigInteger> {
  size_t operator()(const CustomBigInteger& v) const noexcept { return static_cast<uint32_t>(v.GetHashCode()); }
};
