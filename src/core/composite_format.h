#pragma once
// Composite formatting: "{index[,alignment][:format]}" placeholders with "{{" and "}}" escapes,
// numbers in the invariant culture, as the game's texts expect.
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace core {

// A malformed format string or a placeholder index beyond the arguments.
class FormatError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// One argument of a composite format. Integers keep their signedness; float and double stay apart
// because their default text differs (shortest round-trip of each type).
class FormatArg {
 public:
  using Value = std::variant<bool, char, int64_t, uint64_t, float, double, std::string>;

  // Exactly bool: a pointer must not turn into "True".
  template <class B>
    requires std::is_same_v<B, bool>
  FormatArg(B v) : value_(v) {}
  FormatArg(char v) : value_(v) {}
  FormatArg(float v) : value_(v) {}
  FormatArg(double v) : value_(v) {}
  FormatArg(const char* v) : value_(std::string(v ? v : "")) {}
  FormatArg(std::string_view v) : value_(std::string(v)) {}
  FormatArg(const std::string& v) : value_(v) {}
  FormatArg(std::string&& v) : value_(std::move(v)) {}
  template <class I>
    requires(std::is_integral_v<I> && !std::is_same_v<I, bool> && !std::is_same_v<I, char>)
  FormatArg(I v) : integerBits_(static_cast<uint8_t>(sizeof(I) * 8)) {
    if constexpr (std::is_signed_v<I>)
      value_ = static_cast<int64_t>(v);
    else
      value_ = static_cast<uint64_t>(v);
  }
  template <class E>
    requires std::is_enum_v<E>
  FormatArg(E v) : FormatArg(static_cast<std::underlying_type_t<E>>(v)) {}

  const Value& value() const { return value_; }
  // Width of the integer type the value came from: "X" shows a negative value in that many bits.
  int IntegerBits() const { return integerBits_; }

 private:
  Value value_;
  uint8_t integerBits_ = 64;
};

// Stands for a culture-specific format provider. Only the invariant culture exists:
// every number shown to the player is formatted the same way on every device.
class FormatProvider {
 public:
  static const FormatProvider& InvariantCulture() {
    static const FormatProvider invariant;
    return invariant;
  }

 private:
  FormatProvider() = default;
};

// The default text of a value (what "{0}" shows): "True"/"False" for booleans, shortest round-trip
// for floating point, "NaN", "Infinity", "-Infinity".
std::string ToText(const FormatArg& arg);

// One value under a format specifier, e.g. "#,0", "0.00", "P2", "F2", "D2", "0.#%", "+0;-#".
// An empty specifier gives ToText. Throws FormatError on a specifier the value cannot take.
std::string FormatValue(const FormatArg& arg, std::string_view spec);

// Fills the placeholders of format with args. Throws FormatError on a bad format or index.
std::string FormatComposite(std::string_view format, std::span<const FormatArg> args);

// The same, appending to out (what pooled builders use to avoid a temporary string).
void AppendFormatted(std::string& out, const FormatArg& arg, std::string_view spec);
void AppendComposite(std::string& out, std::string_view format, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
  const FormatArg list[] = {FormatArg(args)..., FormatArg(false)};
  return FormatComposite(format, std::span<const FormatArg>(list, sizeof...(Args)));
}

}  // namespace core
