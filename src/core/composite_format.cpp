#include "core/composite_format.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <climits>
#include <cmath>
#include <optional>

// Number texts follow the invariant culture: "." decimal point, "," groups of three, "-" sign,
// "NaN", "Infinity", "-Infinity", percent as "n %" / "-n %".
//
// Rounding rule, the same for every path: a value is first turned into exact decimal digits
// (integers directly, float and double from their exact binary value), then rounded half away
// from zero at the digit the format asks for.
//  - Standard formats with a precision (F2, N0, P2, E3, G5...) round the exact digits once, so
//    2.675 "F2" is "2.67" (the double is just below 2.675) and 0.125 "F2" is "0.13" (an exact tie).
//  - Custom formats ("0.00", "#,0", "0.#%"...) first round a double to 15 significant digits (a
//    float to 7) and round that again at the format's last digit, as the game's texts expect:
//    2.675 "0.00" is "2.68" and 0.125f "0.00" is "0.13".
//  - Default text (and "G", "R") is the shortest text that reads back to the same float or double.
// A result that rounds to zero never shows a minus sign ("-0.001" with "0.00" is "0.00").

namespace core {
namespace {

constexpr int kMaxPrecision = 999'999'999;
constexpr int kMaxIndexOrWidth = 1'000'000;
constexpr int kDoubleCustomDigits = 15;
constexpr int kFloatCustomDigits = 7;
// Default text switches to an exponent when the integer part is longer than this (or than the
// shortest digits): 1e15 -> "1E+15" for a double, 1e7f -> "1E+07" for a float.
constexpr int kDoubleGeneralDigits = 15;
constexpr int kFloatGeneralDigits = 7;

constexpr std::string_view kPerMille = "\xE2\x80\xB0";  // U+2030
constexpr std::string_view kCurrency = "\xC2\xA4";      // U+00A4, the invariant currency sign

// value = 0.d1 d2 ... dn x 10^scale with no leading or trailing zero digits; zero has no digits
// and scale 0. Big enough for the exact expansion of any double (at most 767 significant digits,
// or 309 integer digits).
struct Decimal {
  static constexpr int kCapacity = 1100;
  bool negative = false;
  int scale = 0;
  int count = 0;
  char digits[kCapacity];

  bool IsZero() const { return count == 0; }
  // The digit at index i, '0' outside the stored digits.
  char At(int i) const { return (i >= 0 && i < count) ? digits[i] : '0'; }
};

void Normalize(Decimal& d) {
  while (d.count > 0 && d.digits[d.count - 1] == '0') --d.count;
  if (d.count == 0) d.scale = 0;
}

// Loads plain digit text "123.0450" (no sign).
void LoadFixedText(Decimal& d, const char* p, const char* end) {
  d.count = 0;
  int integerDigits = 0;
  int skippedZeros = 0;
  bool pastPoint = false;
  bool started = false;
  for (; p < end; ++p) {
    if (*p == '.') {
      pastPoint = true;
      continue;
    }
    if (!pastPoint) ++integerDigits;
    if (!started && *p == '0') {
      ++skippedZeros;
      continue;
    }
    started = true;
    d.digits[d.count++] = *p;
  }
  d.scale = integerDigits - skippedZeros;
  Normalize(d);
}

void FromInteger(Decimal& d, bool negative, uint64_t magnitude) {
  char buf[24];
  auto r = std::to_chars(buf, buf + sizeof buf, magnitude);
  LoadFixedText(d, buf, r.ptr);
  d.negative = negative;
}

// Exact decimal expansion of a finite double. A double is m * 2^e; with m odd and e < 0 its
// expansion ends exactly -e digits after the point, so asking for that many is exact.
void FromExact(Decimal& d, double v) {
  d.negative = std::signbit(v);
  double magnitude = std::fabs(v);
  uint64_t bits = std::bit_cast<uint64_t>(magnitude);
  int biased = static_cast<int>(bits >> 52);
  uint64_t m = bits & ((uint64_t{1} << 52) - 1);
  int e = -1074;
  if (biased != 0) {
    m |= uint64_t{1} << 52;
    e = biased - 1075;
  }
  if (m == 0) {
    d.count = 0;
    d.scale = 0;
    return;
  }
  e += std::countr_zero(m);
  m >>= std::countr_zero(m);
  // Most values shown (cool-downs, rates) have few binary places: then m * 5^-e, a 128-bit integer,
  // holds the expansion's digits, -e of them after the point, without the long fixed text.
  if (e >= -27 && e <= 64) {
    unsigned __int128 n = m;
    if (e > 0) n <<= e;
    for (int i = 0; i < -e; ++i) n *= 5;
    char text[48];
    char* end = text + sizeof text;
    char* at = end;
    constexpr uint64_t kChunk = 10'000'000'000'000'000'000ull;
    while (n >= kChunk) {
      uint64_t part = static_cast<uint64_t>(n % kChunk);
      n /= kChunk;
      for (int i = 0; i < 19; ++i, part /= 10) *--at = static_cast<char>('0' + part % 10);
    }
    for (uint64_t part = static_cast<uint64_t>(n); part != 0; part /= 10) *--at = static_cast<char>('0' + part % 10);
    d.count = static_cast<int>(end - at);
    std::copy(at, end, d.digits);
    d.scale = d.count + std::min(e, 0);
    Normalize(d);
    return;
  }
  int fractionDigits = e < 0 ? -e : 0;
  char buf[Decimal::kCapacity];
  auto r = std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::fixed, fractionDigits);
  LoadFixedText(d, buf, r.ptr);
}

// Shortest digits that read back to the same value of type F.
template <class F>
void FromShortest(Decimal& d, F v) {
  d.negative = std::signbit(v);
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific);
  const char* p = buf;
  d.count = 0;
  while (p < r.ptr && *p != 'e') {
    if (*p != '.') d.digits[d.count++] = *p;
    ++p;
  }
  int exponent = 0;
  if (p < r.ptr) {
    ++p;
    if (p < r.ptr && *p == '+') ++p;
    std::from_chars(p, r.ptr, exponent);
  }
  d.scale = exponent + 1;
  if (d.count > 0 && d.digits[0] == '0') d.count = 0;
  Normalize(d);
}

// Keeps pos significant digits, rounding half away from zero on the digit that follows.
void RoundAt(Decimal& d, int pos) {
  if (pos < d.count) {
    if (pos < 0) {
      d.count = 0;
    } else {
      bool up = d.digits[pos] >= '5';
      d.count = pos;
      if (up) {
        while (d.count > 0 && d.digits[d.count - 1] == '9') --d.count;
        if (d.count == 0) {
          d.digits[0] = '1';
          d.count = 1;
          ++d.scale;
        } else {
          ++d.digits[d.count - 1];
        }
      }
    }
  }
  Normalize(d);
}

bool ShowsMinus(const Decimal& d) { return d.negative && !d.IsZero(); }

void AppendExponent(std::string& out, int value, char expChar, int minDigits, bool positiveSign) {
  out += expChar;
  if (value < 0) {
    out += '-';
    value = -value;
  } else if (positiveSign) {
    out += '+';
  }
  char buf[16];
  auto r = std::to_chars(buf, buf + sizeof buf, value);
  int length = static_cast<int>(r.ptr - buf);
  if (length < minDigits) out.append(static_cast<size_t>(minDigits - length), '0');
  out.append(buf, r.ptr);
}

// Integer part, then decimals digits after the point, padded with zeros.
void AppendFixed(std::string& out, const Decimal& d, int decimals, bool grouped) {
  if (d.scale > 0) {
    for (int position = d.scale; position >= 1; --position) {
      out += d.At(d.scale - position);
      if (grouped && position > 1 && (position - 1) % 3 == 0) out += ',';
    }
  } else {
    out += '0';
  }
  if (decimals > 0) {
    out += '.';
    for (int j = 1; j <= decimals; ++j) out += d.At(d.scale + j - 1);
  }
}

void AppendScientific(std::string& out, const Decimal& d, int significant, char expChar) {
  out += d.At(0);
  if (significant != 1) out += '.';
  for (int i = 1; i < significant; ++i) out += d.At(i);
  AppendExponent(out, d.IsZero() ? 0 : d.scale - 1, expChar, 3, true);
}

// Fixed notation unless the integer part is longer than maxDigits or the value is below 1e-4.
void AppendGeneral(std::string& out, const Decimal& d, int maxDigits, char expChar) {
  int position = d.scale;
  bool scientific = false;
  if (position > maxDigits || position < -3) {
    position = 1;
    scientific = true;
  }
  int index = 0;
  if (position > 0) {
    for (; position > 0; --position) out += d.At(index++);
  } else {
    out += '0';
  }
  if (index < d.count || position < 0) {
    out += '.';
    for (; position < 0; ++position) out += '0';
    while (index < d.count) out += d.digits[index++];
  }
  if (scientific) AppendExponent(out, d.scale - 1, expChar, 2, true);
}

struct StandardSpec {
  char letter;
  int precision;  // -1 when absent
};

// A standard specifier is one ASCII letter followed by nothing but digits; anything else is a
// custom format.
std::optional<StandardSpec> ParseStandard(std::string_view spec) {
  if (spec.empty()) return std::nullopt;
  char c = spec[0];
  if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return std::nullopt;
  int64_t precision = -1;
  for (size_t i = 1; i < spec.size(); ++i) {
    if (spec[i] < '0' || spec[i] > '9') return std::nullopt;
    if (precision < 0) precision = 0;
    precision = precision * 10 + (spec[i] - '0');
    if (precision > kMaxPrecision) throw FormatError("Format specifier precision is too large: " + std::string(spec));
  }
  return StandardSpec{c, static_cast<int>(precision)};
}

char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

[[noreturn]] void ThrowBadSpecifier(std::string_view spec) {
  throw FormatError("Format specifier was invalid: " + std::string(spec));
}

// C, E, F, N, P and G with a precision, on exact digits.
void AppendStandardNumber(std::string& out, Decimal& d, StandardSpec spec, std::string_view text) {
  int precision = spec.precision;
  switch (Upper(spec.letter)) {
    case 'C': {
      if (precision < 0) precision = 2;
      RoundAt(d, d.scale + precision);
      bool minus = ShowsMinus(d);
      if (minus) out += '(';
      out += kCurrency;
      AppendFixed(out, d, precision, true);
      if (minus) out += ')';
      return;
    }
    case 'F':
    case 'N': {
      if (precision < 0) precision = 2;
      RoundAt(d, d.scale + precision);
      if (ShowsMinus(d)) out += '-';
      AppendFixed(out, d, precision, Upper(spec.letter) == 'N');
      return;
    }
    case 'P': {
      if (precision < 0) precision = 2;
      d.scale += 2;
      RoundAt(d, d.scale + precision);
      if (ShowsMinus(d)) out += '-';
      AppendFixed(out, d, precision, true);
      out += " %";
      return;
    }
    case 'E': {
      if (precision < 0) precision = 6;
      int significant = precision + 1;
      RoundAt(d, significant);
      if (ShowsMinus(d)) out += '-';
      AppendScientific(out, d, significant, spec.letter == 'e' ? 'e' : 'E');
      return;
    }
    case 'G': {
      RoundAt(d, precision);
      if (ShowsMinus(d)) out += '-';
      AppendGeneral(out, d, precision, spec.letter == 'g' ? 'e' : 'E');
      return;
    }
    default:
      ThrowBadSpecifier(text);
  }
}

size_t Utf8Length(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

// Start of the requested section (1 negative, 2 zero) when the format has it and it is not
// empty; otherwise 0, the first section.
size_t FindSection(std::string_view format, int section) {
  if (section == 0) return 0;
  size_t src = 0;
  while (src < format.size()) {
    char ch = format[src++];
    if (ch == '\'' || ch == '"') {
      while (src < format.size() && format[src++] != ch) {
      }
    } else if (ch == '\\') {
      if (src < format.size()) ++src;
    } else if (ch == ';') {
      if (--section != 0) continue;
      if (src < format.size() && format[src] != ';') return src;
      return 0;
    }
  }
  return 0;
}

// What one section of a custom format asks for.
struct SectionLayout {
  int digitCount = 0;      // '0' and '#' placeholders
  int decimalPos = -1;     // placeholders before the first '.'
  int firstZero = INT_MAX; // placeholder index of the first '0'
  int lastZero = 0;        // placeholder index just after the last '0'
  int scaleAdjust = 0;     // powers of ten from '%', '‰' and scaling commas
  bool scientific = false;
  bool grouped = false;
};

bool IsExponentAt(std::string_view f, size_t src) {
  return (src < f.size() && f[src] == '0') ||
         (src + 1 < f.size() && (f[src] == '+' || f[src] == '-') && f[src + 1] == '0');
}

SectionLayout ReadSection(std::string_view f, size_t start) {
  SectionLayout s;
  int thousandPos = -1;
  int thousandCount = 0;
  size_t src = start;
  while (src < f.size() && f[src] != ';') {
    char ch = f[src++];
    switch (ch) {
      case '#':
        ++s.digitCount;
        break;
      case '0':
        if (s.firstZero == INT_MAX) s.firstZero = s.digitCount;
        ++s.digitCount;
        s.lastZero = s.digitCount;
        break;
      case '.':
        if (s.decimalPos < 0) s.decimalPos = s.digitCount;
        break;
      case ',':
        if (s.digitCount > 0 && s.decimalPos < 0) {
          if (thousandPos >= 0) {
            if (thousandPos == s.digitCount) {
              ++thousandCount;
              break;
            }
            s.grouped = true;
          }
          thousandPos = s.digitCount;
          thousandCount = 1;
        }
        break;
      case '%':
        s.scaleAdjust += 2;
        break;
      case '\'':
      case '"':
        while (src < f.size() && f[src++] != ch) {
        }
        break;
      case '\\':
        if (src < f.size()) ++src;
        break;
      case 'E':
      case 'e':
        if (IsExponentAt(f, src)) {
          while (++src < f.size() && f[src] == '0') {
          }
          s.scientific = true;
        }
        break;
      default:
        if (f.substr(src - 1, kPerMille.size()) == kPerMille) {
          s.scaleAdjust += 3;
          src += kPerMille.size() - 1;
        }
        break;
    }
  }
  if (s.decimalPos < 0) s.decimalPos = s.digitCount;
  if (thousandPos >= 0) {
    // Commas right before the point (or the end) divide by 1000 each; others group.
    if (thousandPos == s.decimalPos)
      s.scaleAdjust -= thousandCount * 3;
    else
      s.grouped = true;
  }
  return s;
}

void AppendCustom(std::string& out, Decimal& d, std::string_view f) {
  size_t section = FindSection(f, d.IsZero() ? 2 : d.negative ? 1 : 0);
  SectionLayout s;
  while (true) {
    s = ReadSection(f, section);
    if (d.IsZero()) break;
    d.scale += s.scaleAdjust;
    RoundAt(d, s.scientific ? s.digitCount : d.scale + s.digitCount - s.decimalPos);
    if (!d.IsZero()) break;
    // Rounded to zero: the zero section takes over when there is one.
    size_t zeroSection = FindSection(f, 2);
    if (zeroSection == section) break;
    section = zeroSection;
  }

  const int minInteger = s.firstZero < s.decimalPos ? s.decimalPos - s.firstZero : 0;
  const int minFraction = s.lastZero > s.decimalPos ? s.lastZero - s.decimalPos : 0;
  // In scientific layout the integer placeholders take the leading digits and the exponent
  // absorbs the rest; otherwise digits sit at their decimal positions.
  const int digitScale = s.scientific ? s.decimalPos : d.scale;
  const int integerLength = s.scientific ? s.decimalPos : std::max(std::max(d.scale, 0), minInteger);
  const int fractionLength = std::max(std::max(d.count - digitScale, 0), minFraction);
  const bool fractionPlaceholders = s.decimalPos < s.digitCount;

  if (section == 0 && ShowsMinus(d)) out += '-';

  auto appendIntegerPosition = [&](int position) {
    out += d.At(digitScale - position);
    if (s.grouped && position > 1 && (position - 1) % 3 == 0) out += ',';
  };

  int integerSeen = 0;   // integer placeholders passed
  int fractionSeen = 0;  // fraction placeholders passed
  bool overflowWritten = s.scientific;
  bool pastPoint = false;
  bool exponentPending = s.scientific;
  size_t src = section;
  while (src < f.size() && f[src] != ';') {
    char ch = f[src++];
    if (!overflowWritten && (ch == '#' || ch == '0' || ch == '.')) {
      // Integer digits beyond the placeholders go before the first one.
      for (int position = integerLength; position > s.decimalPos; --position) appendIntegerPosition(position);
      overflowWritten = true;
    }
    switch (ch) {
      case '#':
      case '0':
        if (!pastPoint && integerSeen < s.decimalPos) {
          int position = s.decimalPos - integerSeen++;
          if (position <= integerLength) appendIntegerPosition(position);
        } else {
          int j = ++fractionSeen;
          if (j <= fractionLength) out += d.At(digitScale + j - 1);
        }
        break;
      case '.':
        if (!pastPoint) {
          pastPoint = true;
          if (minFraction > 0 || (fractionPlaceholders && d.count > std::max(digitScale, 0))) {
            out += '.';
          }
        }
        break;
      case '%':
        out += '%';
        break;
      case ',':
        break;
      case '\'':
      case '"':
        while (src < f.size() && f[src] != ch) out += f[src++];
        if (src < f.size()) ++src;
        break;
      case '\\':
        if (src < f.size()) {
          size_t n = std::min(Utf8Length(static_cast<unsigned char>(f[src])), f.size() - src);
          out.append(f.substr(src, n));
          src += n;
        }
        break;
      case 'E':
      case 'e':
        if (exponentPending && IsExponentAt(f, src)) {
          bool positiveSign = f[src] == '+';
          int minDigits = f[src] == '0' ? 1 : 0;
          while (++src < f.size() && f[src] == '0') ++minDigits;
          AppendExponent(out, d.IsZero() ? 0 : d.scale - s.decimalPos, ch, std::min(minDigits, 10), positiveSign);
          exponentPending = false;
        } else {
          out += ch;
          if (src < f.size() && (f[src] == '+' || f[src] == '-')) out += f[src++];
          while (src < f.size() && f[src] == '0') out += f[src++];
        }
        break;
      default:
        out += ch;
        break;
    }
  }
}

void AppendIntegerDigits(std::string& out, bool negative, uint64_t magnitude, int minDigits) {
  if (negative) out += '-';
  char buf[24];
  auto r = std::to_chars(buf, buf + sizeof buf, magnitude);
  int length = static_cast<int>(r.ptr - buf);
  if (length < minDigits) out.append(static_cast<size_t>(minDigits - length), '0');
  out.append(buf, r.ptr);
}

void AppendInteger(std::string& out, bool negative, uint64_t magnitude, int bits, std::string_view spec) {
  if (spec.empty()) {
    AppendIntegerDigits(out, negative, magnitude, 0);
    return;
  }
  std::optional<StandardSpec> standard = ParseStandard(spec);
  if (standard) {
    char letter = Upper(standard->letter);
    if (letter == 'D' || (letter == 'G' && standard->precision < 1)) {
      AppendIntegerDigits(out, negative, magnitude, standard->precision);
      return;
    }
    if (letter == 'X') {
      // Two's complement in the width of the value's own type.
      uint64_t value = negative ? ~magnitude + 1 : magnitude;
      if (bits < 64) value &= (uint64_t{1} << bits) - 1;
      char buf[24];
      auto r = std::to_chars(buf, buf + sizeof buf, value, 16);
      int length = static_cast<int>(r.ptr - buf);
      if (length < standard->precision) out.append(static_cast<size_t>(standard->precision - length), '0');
      for (const char* p = buf; p < r.ptr; ++p) out += standard->letter == 'X' ? Upper(*p) : *p;
      return;
    }
    if (letter == 'R') ThrowBadSpecifier(spec);
    Decimal d;
    FromInteger(d, negative, magnitude);
    AppendStandardNumber(out, d, *standard, spec);
    return;
  }
  Decimal d;
  FromInteger(d, negative, magnitude);
  AppendCustom(out, d, spec);
}

template <class F>
void AppendFloating(std::string& out, F v, std::string_view spec) {
  constexpr bool isFloat = std::is_same_v<F, float>;
  if (std::isnan(v)) {
    out += "NaN";
    return;
  }
  if (std::isinf(v)) {
    out += v < 0 ? "-Infinity" : "Infinity";
    return;
  }
  std::optional<StandardSpec> standard = ParseStandard(spec);
  char letter = standard ? Upper(standard->letter) : '\0';
  if (spec.empty() || letter == 'R' || (letter == 'G' && standard->precision < 1)) {
    Decimal d;
    FromShortest(d, v);
    if (ShowsMinus(d)) out += '-';
    int generalDigits = std::max(d.count, isFloat ? kFloatGeneralDigits : kDoubleGeneralDigits);
    bool lower = standard && (standard->letter == 'r' || standard->letter == 'g');
    AppendGeneral(out, d, generalDigits, lower ? 'e' : 'E');
    return;
  }
  Decimal d;
  FromExact(d, static_cast<double>(v));
  if (standard) {
    if (letter == 'D' || letter == 'X') ThrowBadSpecifier(spec);
    AppendStandardNumber(out, d, *standard, spec);
    return;
  }
  RoundAt(d, isFloat ? kFloatCustomDigits : kDoubleCustomDigits);
  AppendCustom(out, d, spec);
}

size_t CodePoints(std::string_view text) {
  size_t n = 0;
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

[[noreturn]] void ThrowBadFormat(std::string_view format) {
  throw FormatError("Input string was not in a correct format: \"" + std::string(format) + "\"");
}

}  // namespace

void AppendFormatted(std::string& out, const FormatArg& arg, std::string_view spec) {
  const FormatArg::Value& value = arg.value();
  switch (value.index()) {
    case 0:  // bool: a format specifier does not apply
      out += std::get<bool>(value) ? "True" : "False";
      return;
    case 1:
      out += std::get<char>(value);
      return;
    case 2: {
      int64_t v = std::get<int64_t>(value);
      uint64_t magnitude = v < 0 ? ~static_cast<uint64_t>(v) + 1 : static_cast<uint64_t>(v);
      AppendInteger(out, v < 0, magnitude, arg.IntegerBits(), spec);
      return;
    }
    case 3:
      AppendInteger(out, false, std::get<uint64_t>(value), arg.IntegerBits(), spec);
      return;
    case 4:
      AppendFloating(out, std::get<float>(value), spec);
      return;
    case 5:
      AppendFloating(out, std::get<double>(value), spec);
      return;
    default:
      out += std::get<std::string>(value);
      return;
  }
}

std::string ToText(const FormatArg& arg) {
  std::string out;
  AppendFormatted(out, arg, {});
  return out;
}

std::string FormatValue(const FormatArg& arg, std::string_view spec) {
  std::string out;
  AppendFormatted(out, arg, spec);
  return out;
}

void AppendComposite(std::string& out, std::string_view format, std::span<const FormatArg> args) {
  size_t pos = 0;
  const size_t n = format.size();
  auto isDigit = [&](size_t i) { return i < n && format[i] >= '0' && format[i] <= '9'; };
  auto skipSpaces = [&] {
    while (pos < n && format[pos] == ' ') ++pos;
  };
  auto readNumber = [&] {
    int value = 0;
    while (isDigit(pos)) {
      value = value * 10 + (format[pos++] - '0');
      if (value >= kMaxIndexOrWidth) ThrowBadFormat(format);
    }
    return value;
  };

  while (pos < n) {
    char ch = format[pos];
    if (ch == '}') {
      if (pos + 1 < n && format[pos + 1] == '}') {
        out += '}';
        pos += 2;
        continue;
      }
      ThrowBadFormat(format);
    }
    if (ch != '{') {
      size_t next = format.find_first_of("{}", pos);
      if (next == std::string_view::npos) next = n;
      out.append(format.substr(pos, next - pos));
      pos = next;
      continue;
    }
    if (pos + 1 < n && format[pos + 1] == '{') {
      out += '{';
      pos += 2;
      continue;
    }

    // "{index[,alignment][:format]}"
    ++pos;
    if (!isDigit(pos)) ThrowBadFormat(format);
    int index = readNumber();
    skipSpaces();
    int width = 0;
    bool leftAlign = false;
    if (pos < n && format[pos] == ',') {
      ++pos;
      skipSpaces();
      if (pos < n && format[pos] == '-') {
        leftAlign = true;
        ++pos;
      }
      if (!isDigit(pos)) ThrowBadFormat(format);
      width = readNumber();
      skipSpaces();
    }
    std::string_view spec;
    if (pos < n && format[pos] == ':') {
      size_t start = ++pos;
      while (pos < n && format[pos] != '}') {
        if (format[pos] == '{') ThrowBadFormat(format);
        ++pos;
      }
      spec = format.substr(start, pos - start);
    }
    if (pos >= n || format[pos] != '}') ThrowBadFormat(format);
    ++pos;
    if (static_cast<size_t>(index) >= args.size())
      throw FormatError("Index (zero based) must be greater than or equal to zero and less than the size of the argument list: \"" +
                        std::string(format) + "\"");

    size_t start = out.size();
    AppendFormatted(out, args[static_cast<size_t>(index)], spec);
    size_t length = CodePoints(std::string_view(out).substr(start));
    if (length < static_cast<size_t>(width)) {
      size_t padding = static_cast<size_t>(width) - length;
      if (leftAlign)
        out.append(padding, ' ');
      else
        out.insert(start, padding, ' ');
    }
  }
}

std::string FormatComposite(std::string_view format, std::span<const FormatArg> args) {
  std::string out;
  out.reserve(format.size() + 16);
  AppendComposite(out, format, args);
  return out;
}

}  // namespace core
