#pragma once
// A disposable text builder over a pooled builder: create it at the start of a scope, it goes
// back to the pool at the scope's end (also when an exception leaves the scope).
//
// Text is UTF-8. Positions and counts (Length, ranges, CopyTo) are in characters (code points),
// so a range never splits a character. Character arrays are arrays of char32_t.
#include <concepts>
#include <cstdint>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/composite_format.h"
#include "core/string_builder_pool.h"

namespace core {

class StringHelper {
 public:
  StringHelper();
  ~StringHelper();
  StringHelper(const StringHelper&) = delete;
  StringHelper& operator=(const StringHelper&) = delete;

  // Returns the builder to the pool; a second call does nothing. Any later use throws
  // std::logic_error.
  void Dispose();

  // The borrowed builder; nullptr after Dispose.
  StringBuilder* Builder() const { return builder_; }
  // Length in characters.
  int Length() const;

  StringHelper& Append(char value, int repeatCount);
  StringHelper& Append(char32_t value, int repeatCount);
  StringHelper& Append(bool value);
  StringHelper& Append(char value);
  StringHelper& Append(char32_t value);
  StringHelper& Append(signed char value);
  StringHelper& Append(unsigned char value);
  StringHelper& Append(short value);
  StringHelper& Append(unsigned short value);
  // Written digit by digit through the shared digit stack, without a temporary string.
  StringHelper& Append(int value);
  StringHelper& Append(unsigned int value);
  StringHelper& Append(long value);
  StringHelper& Append(unsigned long value);
  StringHelper& Append(long long value);
  StringHelper& Append(unsigned long long value);
  StringHelper& Append(float value);
  StringHelper& Append(double value);
  // Any other value: its default text.
  StringHelper& Append(const FormatArg& value);
  // Strings, and other builders (a builder is a std::string).
  StringHelper& Append(const char* value);
  StringHelper& Append(const std::string& value);
  StringHelper& Append(std::string_view value);
  StringHelper& Append(std::string_view value, int startIndex, int count);
  // Character arrays and spans.
  StringHelper& Append(std::span<const char32_t> value);
  StringHelper& Append(std::span<const char32_t> value, int startIndex, int count);

  // The digits of value padded on the left with "0" to at least stringLength digits; a longer
  // number is never cut. A negative value keeps its sign in front of the padded digits.
  StringHelper& AppendWithZero(int value, int stringLength);

  // Composite formats ("{0}", "{1:#,0}"...). On a bad format the builder is left as it was and
  // FormatError is thrown.
  StringHelper& AppendFormat(std::string_view format, const FormatArg& arg0);
  StringHelper& AppendFormat(std::string_view format, const FormatArg& arg0, const FormatArg& arg1);
  StringHelper& AppendFormat(std::string_view format, const FormatArg& arg0, const FormatArg& arg1,
                             const FormatArg& arg2);
  StringHelper& AppendFormat(std::string_view format, std::span<const FormatArg> args);
  StringHelper& AppendFormat(const FormatProvider& provider, std::string_view format, const FormatArg& arg0);
  StringHelper& AppendFormat(const FormatProvider& provider, std::string_view format, const FormatArg& arg0,
                             const FormatArg& arg1);
  StringHelper& AppendFormat(const FormatProvider& provider, std::string_view format, const FormatArg& arg0,
                             const FormatArg& arg1, const FormatArg& arg2);
  StringHelper& AppendFormat(const FormatProvider& provider, std::string_view format,
                             std::span<const FormatArg> args);

  StringHelper& AppendJoin(std::string_view separator, std::span<const std::string> values);
  StringHelper& AppendJoin(std::string_view separator, std::span<const FormatArg> values);
  // H stands for this class, so the constraint is checked where the class is complete.
  template <std::ranges::input_range R, class H = StringHelper>
    requires requires(H& h, std::ranges::range_reference_t<const R> v) { h.Append(v); }
  StringHelper& AppendJoin(std::string_view separator, const R& values) {
    bool first = true;
    for (auto&& value : values) {
      if (!first) Append(separator);
      first = false;
      Append(value);
    }
    return *this;
  }
  StringHelper& AppendJoin(char separator, std::span<const std::string> values);
  StringHelper& AppendJoin(char separator, std::span<const FormatArg> values);
  // H stands for this class, so the constraint is checked where the class is complete.
  template <std::ranges::input_range R, class H = StringHelper>
    requires requires(H& h, std::ranges::range_reference_t<const R> v) { h.Append(v); }
  StringHelper& AppendJoin(char separator, const R& values) {
    return AppendJoin(std::string_view(&separator, 1), values);
  }

  StringHelper& AppendLine();
  StringHelper& AppendLine(std::string_view value);

  // Copies count characters from sourceIndex into destination at destinationIndex.
  void CopyTo(int sourceIndex, std::span<char32_t> destination, int destinationIndex, int count) const;

  StringHelper& Clear();
  // The text so far; the helper keeps its builder.
  std::string ToString() const;

 private:
  StringBuilder& Out() const;

  StringBuilder* builder_ = nullptr;
};

}  // namespace core
