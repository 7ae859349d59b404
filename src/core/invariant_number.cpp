/*
 * Turns text into integers, floats and doubles, and writes doubles back as text. Integers are read
 * as a 64-bit magnitude and then range-checked against the wanted type, while both floating types
 * share one template that rewrites the text into a plain form before std::from_chars reads it.
 * Both paths trim blanks and take off one sign first, and answer text they cannot read with an
 * empty optional.
 */
#include "core/invariant_number.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace core {
namespace {

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // tolower is undefined for most negative values, so the characters go through unsigned char.
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

template <class F>
std::optional<F> ParseFloating(std::string_view text) {
  text = TrimBlanks(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (EqualsIgnoreCase(text, "infinity") || text == "\xE2\x88\x9E") {
    return negative ? -std::numeric_limits<F>::infinity() : std::numeric_limits<F>::infinity();
  }
  if (EqualsIgnoreCase(text, "nan")) return std::numeric_limits<F>::quiet_NaN();

  // Normalise to what from_chars reads: digits, one point, an exponent; group commas dropped.
  std::string plain;
  plain.reserve(text.size());
  size_t i = 0;
  int intDigits = 0;
  int significantIntDigits = 0;
  int fracDigits = 0;
  // A comma counts only after a digit, and group sizes are not checked: "1,234" and "12,34" both
  // become 1234, while ",5" is refused.
  while (i < text.size() && (std::isdigit(static_cast<unsigned char>(text[i])) || (text[i] == ',' && intDigits > 0))) {
    if (text[i] != ',') {
      // Leading zeros are left out, so "0012" counts 2; the count is needed only if from_chars
      // reports a range error.
      if (text[i] != '0' || significantIntDigits > 0) ++significantIntDigits;
      plain.push_back(text[i]);
      ++intDigits;
    }
    ++i;
  }
  if (i < text.size() && text[i] == '.') {
    plain.push_back('.');
    ++i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
      plain.push_back(text[i++]);
      ++fracDigits;
    }
  }
  // ".5" and "5." pass; a lone "." or empty text stops here.
  if (intDigits + fracDigits == 0) return std::nullopt;
  long long exponent = 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::string_view rest = text.substr(i + 1);
    size_t j = 0;
    bool expNegative = false;
    if (j < rest.size() && (rest[j] == '+' || rest[j] == '-')) expNegative = rest[j++] == '-';
    if (j >= rest.size()) return std::nullopt;
    const size_t expStart = j;
    while (j < rest.size() && std::isdigit(static_cast<unsigned char>(rest[j]))) {
      // Growth stops once the value reaches 100000, so a long run of digits cannot overflow it:
      // "12345678" leaves 123456. The remaining digits are still checked and skipped.
      if (exponent < 100000) exponent = exponent * 10 + (rest[j] - '0');
      ++j;
    }
    if (j == expStart || j != rest.size()) return std::nullopt;
    if (expNegative) exponent = -exponent;
    plain += 'e';
    plain += std::to_string(exponent);
    i = text.size();
  }
  if (i != text.size()) return std::nullopt;

  F value{};
  const auto [ptr, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
  if (ec == std::errc::result_out_of_range) {
    // Too large becomes an infinity, too small a zero.
    const long long magnitude = static_cast<long long>(significantIntDigits) + exponent;
    // from_chars leaves value untouched on a range error, so integer digits plus exponent pick the
    // side: "1e400" gives 1 + 400 = 401 and infinity, "1e-400" gives 1 - 400 = -399 and zero.
    value = magnitude > 0 ? std::numeric_limits<F>::infinity() : F{0};
  } else if (ec != std::errc() || ptr != plain.data() + plain.size()) {
    return std::nullopt;
  }
  // The sign goes on last, so "-0" gives negative zero and "-1e400" negative infinity.
  return negative ? -value : value;
}

}  // namespace

template <class I>
  requires std::is_integral_v<I> && (!std::is_same_v<I, bool>)
std::optional<I> ParseInvariantInteger(std::string_view text) {
  text = TrimBlanks(text);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  for (char c : text)
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
  // Read the magnitude wide, then range-check, so the lowest value of a signed type parses.
  unsigned long long magnitude = 0;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
  if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
  if constexpr (std::is_signed_v<I>) {
    const auto maxPositive = static_cast<unsigned long long>(std::numeric_limits<I>::max());
    if (negative) {
      // For int8_t maxPositive is 127: "-128" has magnitude 128 and returns the minimum, "-129" is
      // refused. The minimum has its own branch because for int64_t its magnitude, 2^63, does not
      // fit the long long used for negating.
      if (magnitude > maxPositive + 1) return std::nullopt;
      if (magnitude == maxPositive + 1) return std::numeric_limits<I>::min();
      return static_cast<I>(-static_cast<long long>(magnitude));
    }
    if (magnitude > maxPositive) return std::nullopt;
    return static_cast<I>(magnitude);
  } else {
    if (negative) {
      // "-0" is accepted as zero; "-1" is refused instead of wrapping.
      if (magnitude != 0) return std::nullopt;
      return I{0};
    }
    if (magnitude > static_cast<unsigned long long>(std::numeric_limits<I>::max())) return std::nullopt;
    return static_cast<I>(magnitude);
  }
}

std::optional<double> ParseInvariantDouble(std::string_view text) { return ParseFloating<double>(text); }
std::optional<float> ParseInvariantFloat(std::string_view text) { return ParseFloating<float>(text); }

// The template's body is visible only in this unit, so other units can link only to the types
// instantiated here.
template std::optional<int8_t> ParseInvariantInteger<int8_t>(std::string_view);
template std::optional<int16_t> ParseInvariantInteger<int16_t>(std::string_view);
template std::optional<int32_t> ParseInvariantInteger<int32_t>(std::string_view);
template std::optional<int64_t> ParseInvariantInteger<int64_t>(std::string_view);
template std::optional<uint8_t> ParseInvariantInteger<uint8_t>(std::string_view);
template std::optional<uint16_t> ParseInvariantInteger<uint16_t>(std::string_view);
template std::optional<uint32_t> ParseInvariantInteger<uint32_t>(std::string_view);
template std::optional<uint64_t> ParseInvariantInteger<uint64_t>(std::string_view);

void AppendShortestDouble(std::string& out, double value) {
  // The longest shortest-form double takes 24 characters, such as "-2.2250738585072014e-308".
  // to_chars writes no terminating zero, so result.ptr marks the end.
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, result.ptr);
}

}  // namespace core
