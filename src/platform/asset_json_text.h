#pragma once
// Data-asset JSON read and written as text directly, without building the JSON library's document:
// the table load reads every row of every table and writes a row string for each. Both directions
// give exactly what the document form of data_asset.h gives. The reader takes only texts it is sure
// of; on anything else it returns false and the caller reads the text the general way, which then
// gives the general result or the general error.
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/data_asset.h"

namespace platform {

// On by default. Off, the writer goes through the document and the table assets read through it:
// the two forms can then be compared on the same content.
void SetDirectAssetJson(bool on);
bool DirectAssetJson();

// The JSON form of a string, as the library writes it (control characters escaped, other UTF-8 as
// it is); invalid UTF-8 throws the library's own error.
void AppendJsonString(std::string& out, std::string_view text);
// A finite or non-finite value as FloatToJson(value).dump() writes it.
void AppendJsonFloat(std::string& out, double value);
// The UTF-8 form of a code point, appended; the value of one hexadecimal digit, or -1.
void AppendUtf8(std::string& out, uint32_t cp);
int HexValue(char c);
// Appends json.dump() to out.
void AppendJsonDocument(std::string& out, const AssetJson& json);

namespace detail {

// The listed field names of an asset object, in order.
template <class V>
constexpr auto FieldNames() {
  return std::apply([](const auto&... field) { return std::array<std::string_view, sizeof...(field)>{field.name...}; },
                    V::AssetFields());
}

// Names that a key in the text spells exactly as they are.
template <class V>
constexpr bool PlainFieldNames() {
  for (std::string_view name : FieldNames<V>())
    for (char c : name)
      if (c < 0x20 || c > 0x7E || c == '"' || c == '\\') return false;
  return true;
}

template <class V>
constexpr bool DistinctFieldNames() {
  constexpr auto names = FieldNames<V>();
  for (size_t i = 0; i < names.size(); ++i)
    for (size_t j = i + 1; j < names.size(); ++j)
      if (names[i] == names[j]) return false;
  return true;
}

// What is written before each field: "{" or "," and the field's name as a JSON key.
template <class V>
const auto& FieldPrefixes() {
  static const auto prefixes = [] {
    constexpr auto names = FieldNames<V>();
    std::array<std::string, names.size()> out;
    for (size_t i = 0; i < names.size(); ++i) {
      out[i].push_back(i == 0 ? '{' : ',');
      AppendJsonString(out[i], names[i]);
      out[i].push_back(':');
    }
    return out;
  }();
  return prefixes;
}

template <class V, class Fn, size_t... I>
void ForEachFieldAt(Fn&& fn, std::index_sequence<I...>) {
  static constexpr auto fields = V::AssetFields();
  (fn(std::integral_constant<size_t, I>{}, std::get<I>(fields)), ...);
}

}  // namespace detail

// Appends ToAssetJson(value).dump() to out, running the same before-serialise steps in the same order.
template <class T>
void AppendAssetJson(std::string& out, T& value) {
  using V = std::remove_cv_t<T>;
  if constexpr (AssetObject<V>) {
    if constexpr (!detail::DistinctFieldNames<V>()) {
      // A repeated name keeps the document's first place with the last value; leave that to it.
      out += ToAssetJson(value).dump();
    } else {
      if constexpr (std::is_base_of_v<ISerializationCallbackReceiver, V>) value.OnBeforeSerialize();
      constexpr size_t count = detail::FieldNames<V>().size();
      if constexpr (count == 0) {
        out += "{}";
      } else {
        const auto& prefixes = detail::FieldPrefixes<V>();
        detail::ForEachFieldAt<V>([&](auto index, const auto& field) {
          out += prefixes[index];
          AppendAssetJson(out, value.*(field.member));
        }, std::make_index_sequence<count>{});
        out += '}';
      }
    }
  } else if constexpr (std::is_same_v<V, bool>) {
    out += value ? "true" : "false";
  } else if constexpr (std::is_enum_v<V>) {
    auto raw = static_cast<std::underlying_type_t<V>>(value);
    AppendAssetJson(out, raw);
  } else if constexpr (std::is_integral_v<V>) {
    char digits[24];
    // Widened the way the document stores it, so that char-sized values print as numbers.
    using Wide = std::conditional_t<std::is_signed_v<V>, int64_t, uint64_t>;
    const auto result = std::to_chars(digits, digits + sizeof(digits), static_cast<Wide>(value));
    out.append(digits, result.ptr);
  } else if constexpr (std::is_floating_point_v<V>) {
    AppendJsonFloat(out, static_cast<double>(value));
  } else if constexpr (std::is_same_v<V, std::string>) {
    AppendJsonString(out, value);
  } else if constexpr (detail::IsVector<V>::value) {
    out += '[';
    bool first = true;
    for (auto& element : value) {
      if (!first) out += ',';
      first = false;
      AppendAssetJson(out, element);
    }
    out += ']';
  } else {
    static_assert(sizeof(V) == 0, "type has no data-asset form: give it AssetFields()");
  }
}

// The same as ToAssetJson(value).dump(), written directly.
template <class T>
std::string AssetJsonText(T& value) {
  std::string out;
  out.reserve(128);
  if (DirectAssetJson()) AppendAssetJson(out, value);
  else out = ToAssetJson(value).dump();
  return out;
}

// A cursor over JSON text. Every Read... skips the white space before its token and returns false,
// leaving the cursor anywhere, on a text that it does not take.
class AssetJsonReader {
 public:
  explicit AssetJsonReader(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

  struct Number {
    enum Kind { Unsigned, Signed, Float } kind = Unsigned;
    uint64_t u = 0;
    int64_t i = 0;
    double d = 0.0;
  };

  bool ReadString(std::string& out);
  bool ReadBool(bool& out);
  // Integers are kept as the library keeps them: unsigned when not negative, signed when negative,
  // and a number as a float when it has a fraction or exponent or overflows 64 bits.
  bool ReadNumber(Number& out);
  // A float field: a number, or one of the texts "NaN", "Infinity", "-Infinity".
  bool ReadFloat(double& out);
  // Any one value, checked as strictly as the library parses it.
  bool SkipValue() { return SkipValue(0); }

  // Reads {"key": value, ...}; member(key) reads the value and returns whether it took it. The key
  // view lasts until the next key.
  template <class Member>
  bool ReadObject(Member&& member) {
    return ReadObject([] { return std::string_view(); }, member);
  }

  // The same, where expect() names the key that most likely comes next (empty for none); a key that
  // is that plain name is taken without decoding. The name must hold no quote, backslash, control
  // character or non-ASCII byte.
  template <class Expect, class Member>
  bool ReadObject(Expect&& expect, Member&& member) {
    SkipSpace();
    if (p_ == end_ || *p_ != '{') return false;
    ++p_;
    SkipSpace();
    if (p_ != end_ && *p_ == '}') {
      ++p_;
      return true;
    }
    for (;;) {
      std::string_view key = expect();
      if (!TakeKey(key) && !ReadKey(key)) return false;
      SkipSpace();
      if (p_ == end_ || *p_ != ':') return false;
      ++p_;
      if (!member(key)) return false;
      SkipSpace();
      if (p_ == end_) return false;
      if (*p_ == ',') {
        ++p_;
        continue;
      }
      if (*p_ != '}') return false;
      ++p_;
      return true;
    }
  }

  // Reads [value, ...]; element() reads one value and returns whether it took it.
  template <class Element>
  bool ReadArray(Element&& element) {
    SkipSpace();
    if (p_ == end_ || *p_ != '[') return false;
    ++p_;
    SkipSpace();
    if (p_ != end_ && *p_ == ']') {
      ++p_;
      return true;
    }
    for (;;) {
      if (!element()) return false;
      SkipSpace();
      if (p_ == end_) return false;
      if (*p_ == ',') {
        ++p_;
        continue;
      }
      if (*p_ != ']') return false;
      ++p_;
      return true;
    }
  }

  // Only white space is left.
  bool Finish() {
    SkipSpace();
    return p_ == end_;
  }

 private:
  void SkipSpace() {
    while (p_ != end_ && (*p_ == ' ' || *p_ == '\n' || *p_ == '\r' || *p_ == '\t')) ++p_;
  }
  bool ReadKey(std::string_view& key);
  // Takes "expected" when it is next, exactly.
  bool TakeKey(std::string_view expected) {
    SkipSpace();
    const size_t size = expected.size();
    if (size == 0 || static_cast<size_t>(end_ - p_) < size + 2 || p_[0] != '"' || p_[size + 1] != '"') return false;
    // Names are short: a plain loop beats a call.
    for (size_t i = 0; i < size; ++i)
      if (p_[i + 1] != expected[i]) return false;
    p_ += size + 2;
    return true;
  }
  // After the opening quote: the plain run up to the closing quote, or false with p_ at the first
  // byte that needs decoding.
  bool ScanPlain(const char*& runEnd);
  bool DecodeRest(std::string& out);
  bool SkipValue(int depth);
  bool TakeWord(std::string_view word);

  const char* p_;
  const char* end_;
  std::string keyScratch_;
};

namespace detail {

template <class V, size_t... I>
bool ReadFieldAt(AssetJsonReader& in, V& value, size_t index, std::index_sequence<I...>);

}  // namespace detail

// Reads value as FromAssetJson(parse(text), value) would, running the same after-deserialise steps
// in the same order. False on anything it is not sure of: bad JSON, a value of the wrong shape, an
// integer out of range, fields out of their listed order or repeated.
template <class T>
bool TryReadAssetJson(AssetJsonReader& in, T& value) {
  using V = std::remove_cv_t<T>;
  if constexpr (AssetObject<V>) {
    if constexpr (!detail::DistinctFieldNames<V>()) {
      return false;
    } else {
      static constexpr auto names = detail::FieldNames<V>();
      constexpr size_t count = names.size();
      // Fields must come in their listed order (the general reader reads them in that order, so
      // nested steps run in that order); absent ones keep their values, unknown keys are skipped.
      size_t next = 0;
      const auto expect = [&] {
        if constexpr (detail::PlainFieldNames<V>()) return next < count ? names[next] : std::string_view();
        else return std::string_view();
      };
      const bool ok = in.ReadObject(expect, [&](std::string_view key) {
        // Taken as the expected name: the key is that name itself.
        if (next < count && key.data() == names[next].data()) {
          const size_t i = next++;
          return detail::ReadFieldAt(in, value, i, std::make_index_sequence<count>{});
        }
        for (size_t i = next; i < count; ++i) {
          if (names[i] == key) {
            next = i + 1;
            return detail::ReadFieldAt(in, value, i, std::make_index_sequence<count>{});
          }
        }
        for (size_t i = 0; i < next; ++i)
          if (names[i] == key) return false;
        return in.SkipValue();
      });
      if (!ok) return false;
      if constexpr (std::is_base_of_v<ISerializationCallbackReceiver, V>) value.OnAfterDeserialize();
      return true;
    }
  } else if constexpr (std::is_same_v<V, bool>) {
    return in.ReadBool(value);
  } else if constexpr (std::is_enum_v<V>) {
    std::underlying_type_t<V> raw{};
    if (!TryReadAssetJson(in, raw)) return false;
    value = static_cast<V>(raw);
    return true;
  } else if constexpr (std::is_integral_v<V>) {
    AssetJsonReader::Number number;
    if (!in.ReadNumber(number)) return false;
    if (number.kind == AssetJsonReader::Number::Unsigned) {
      if (number.u > static_cast<uint64_t>(std::numeric_limits<V>::max())) return false;
      value = static_cast<V>(number.u);
      return true;
    }
    if constexpr (std::is_signed_v<V>) {
      if (number.kind != AssetJsonReader::Number::Signed || number.i < std::numeric_limits<V>::min()) return false;
      value = static_cast<V>(number.i);
      return true;
    } else {
      return false;
    }
  } else if constexpr (std::is_same_v<V, float>) {
    double d = 0.0;
    if (!in.ReadFloat(d)) return false;
    value = detail::NarrowToFloat(d);
    return true;
  } else if constexpr (std::is_same_v<V, double>) {
    return in.ReadFloat(value);
  } else if constexpr (std::is_same_v<V, std::string>) {
    return in.ReadString(value);
  } else if constexpr (detail::IsVector<V>::value) {
    using E = typename V::value_type;
    if constexpr (std::is_arithmetic_v<E> || std::is_enum_v<E>) {
      // Gathered first, so that the vector is made once at its size.
      static thread_local std::vector<E> gathered;
      gathered.clear();
      const bool ok = in.ReadArray([&] {
        E element{};
        if (!TryReadAssetJson(in, element)) return false;
        gathered.push_back(element);
        return true;
      });
      if (!ok) return false;
      value.assign(gathered.begin(), gathered.end());
    } else {
      V out;
      if (!in.ReadArray([&] { return TryReadAssetJson(in, out.emplace_back()); })) return false;
      value = std::move(out);
    }
    return true;
  } else {
    static_assert(sizeof(V) == 0, "type has no data-asset form: give it AssetFields()");
  }
}

namespace detail {

template <class V, size_t... I>
bool ReadFieldAt(AssetJsonReader& in, V& value, size_t index, std::index_sequence<I...>) {
  static constexpr auto fields = V::AssetFields();
  bool ok = false;
  ((index == I ? (ok = TryReadAssetJson(in, value.*(std::get<I>(fields).member)), true) : false) || ...);
  return ok;
}

}  // namespace detail

}  // namespace platform
