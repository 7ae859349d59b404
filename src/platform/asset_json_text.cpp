/*
 * Writes JSON text straight into a string and reads JSON values from a byte range, keeping to what
 * the nlohmann library writes and accepts. Writing and reading both use SkipVerbatim to pass over
 * bytes that need no escape, so plain text is copied whole and only the rest is handled byte by
 * byte. The reader moves p_ towards end_ and reports a refusal by returning false; the cursor may
 * then stand inside a value and outputs may be half filled, so reading cannot resume from there.
 */
#include "platform/asset_json_text.h"

#include <atomic>
#include <cmath>
#include <cstring>
#include <system_error>

namespace platform {

namespace {

std::atomic<bool> directAssetJson{true};

// Bytes a string may hold as they are: not a control character, quote or backslash. Bytes from
// 0x80 start or continue a UTF-8 sequence and are checked as such.
constexpr std::array<bool, 256> MakePlainTable() {
  std::array<bool, 256> table{};
  // 0x7F counts as plain, since JSON demands escapes only below 0x20.
  for (int c = 0x20; c < 0x80; ++c) table[static_cast<size_t>(c)] = c != '"' && c != '\\';
  return table;
}
constexpr std::array<bool, 256> kPlainAscii = MakePlainTable();

// Without the cast, bytes from 0x80 would give a negative index where char is signed.
bool IsPlainAscii(char c) { return kPlainAscii[static_cast<unsigned char>(c)]; }

// The length of the well-formed UTF-8 sequence at p (lead byte 0x80 or above), or 0.
size_t Utf8SequenceLength(const char* p, const char* end) {
  const auto b0 = static_cast<unsigned char>(p[0]);
  // Tests the bound before the byte, so a sequence cut off by the end of the text gives length 0.
  const auto in = [&](size_t i, unsigned char lo, unsigned char hi) {
    if (p + i >= end) return false;
    const auto b = static_cast<unsigned char>(p[i]);
    return b >= lo && b <= hi;
  };
  // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII.
  if (b0 >= 0xC2 && b0 <= 0xDF) return in(1, 0x80, 0xBF) ? 2 : 0;
  // A second byte below 0xA0 would be an overlong form of a code point under 0x800.
  if (b0 == 0xE0) return in(1, 0xA0, 0xBF) && in(2, 0x80, 0xBF) ? 3 : 0;
  if ((b0 >= 0xE1 && b0 <= 0xEC) || b0 == 0xEE || b0 == 0xEF) return in(1, 0x80, 0xBF) && in(2, 0x80, 0xBF) ? 3 : 0;
  // Stopping at 0x9F shuts out the surrogates: ED A0 80 would be U+D800.
  if (b0 == 0xED) return in(1, 0x80, 0x9F) && in(2, 0x80, 0xBF) ? 3 : 0;
  // A second byte below 0x90 would be an overlong form of a code point under 0x10000.
  if (b0 == 0xF0) return in(1, 0x90, 0xBF) && in(2, 0x80, 0xBF) && in(3, 0x80, 0xBF) ? 4 : 0;
  if (b0 >= 0xF1 && b0 <= 0xF3) return in(1, 0x80, 0xBF) && in(2, 0x80, 0xBF) && in(3, 0x80, 0xBF) ? 4 : 0;
  // F4 8F BF BF is U+10FFFF, the last code point, so the second byte stops at 0x8F.
  if (b0 == 0xF4) return in(1, 0x80, 0x8F) && in(2, 0x80, 0xBF) && in(3, 0x80, 0xBF) ? 4 : 0;
  return 0;
}

// Whether none of eight bytes needs a second look: no control character, quote, backslash or byte
// from 0x80.
bool EightPlainAscii(const char* p) {
  constexpr uint64_t kOnes = 0x0101010101010101ULL;
  constexpr uint64_t kHighs = 0x8080808080808080ULL;
  uint64_t x;
  // memcpy reads the eight bytes at any alignment. Their order in `x` does not matter, as each
  // byte gets the same test.
  std::memcpy(&x, p, 8);
  // Subtracting one turns a zero byte into 0xFF, which sets its high bit. A borrow may also mark
  // the byte above, but only when a real zero lies below it, so "none at all" stays exact.
  const auto hasZero = [](uint64_t v) { return (v - kOnes) & ~v & kHighs; };
  // XOR turns a matching byte into zero: 0x22 ^ 0x22 is 0. The last term finds bytes under 0x20
  // the same way: 0x1F - 0x20 wraps to 0xFF, while 0x41 - 0x20 is 0x21 and stays unmarked.
  const uint64_t special = (x & kHighs) | hasZero(x ^ (kOnes * '"')) | hasZero(x ^ (kOnes * '\\')) |
                           ((x - kOnes * 0x20) & ~x & kHighs);
  return special == 0;
}

// Past the run of bytes that a string holds as they are (plain ASCII and well-formed UTF-8).
const char* SkipVerbatim(const char* p, const char* end) {
  while (end - p >= 8 && EightPlainAscii(p)) p += 8;
  // Takes the last few bytes, and everything from the first block that was not plain, one
  // character at a time.
  while (p != end) {
    if (IsPlainAscii(*p)) {
      ++p;
    } else if (static_cast<unsigned char>(*p) >= 0x80) {
      const size_t length = Utf8SequenceLength(p, end);
      if (length == 0) return p;
      p += length;
    } else {
      return p;
    }
  }
  return p;
}

}  // namespace

// `cp` has to be a valid code point and no surrogate, as nothing here checks it. U+20AC takes the
// three-byte branch and gives E2 82 AC.
void AppendUtf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}


void SetDirectAssetJson(bool on) { directAssetJson.store(on, std::memory_order_relaxed); }
bool DirectAssetJson() { return directAssetJson.load(std::memory_order_relaxed); }

void AppendJsonString(std::string& out, std::string_view text) {
  const char* p = text.data();
  const char* const end = p + text.size();
  const char* verbatim = SkipVerbatim(p, end);
  if (verbatim == end) {
    // The common case: the text as it is, between quotes, in one step.
    const size_t at = out.size();
    // Two more for the quotes. `text` must not view `out` itself, whose storage may move as it
    // grows.
    out.resize(at + text.size() + 2);
    char* to = out.data() + at;
    to[0] = '"';
    // An empty view may have a null pointer, which memcpy does not allow even for zero bytes.
    if (!text.empty()) std::memcpy(to + 1, text.data(), text.size());
    to[text.size() + 1] = '"';
    return;
  }
  // Invalid UTF-8 anywhere: the library's writer gives its error before writing anything.
  for (const char* q = verbatim; q != end;) {
    if (static_cast<unsigned char>(*q) >= 0x80) {
      const size_t length = Utf8SequenceLength(q, end);
      if (length == 0) {
        out += AssetJson(std::string(text)).dump();
        return;
      }
      q += length;
    } else {
      ++q;
    }
  }
  out += '"';
  // Each round appends a run as it is, then escapes the one byte that stopped it. UTF-8 was
  // checked above, so that byte is a quote, a backslash or a control character.
  while (true) {
    out.append(p, verbatim);
    if (verbatim == end) break;
    static constexpr char kHex[] = "0123456789abcdef";
    const auto c = static_cast<unsigned char>(*verbatim);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\f': out += "\\f"; break;
      case '\r': out += "\\r"; break;
      default: {
        const char escaped[6] = {'\\', 'u', '0', '0', kHex[c >> 4], kHex[c & 0x0F]};
        out.append(escaped, sizeof(escaped));
      }
    }
    p = verbatim + 1;
    verbatim = SkipVerbatim(p, end);
  }
  out += '"';
}

// JSON has no numbers for these values, so they become quoted words that ReadFloat turns back.
// AppendJsonDocument writes null for them instead.
void AppendJsonFloat(std::string& out, double value) {
  if (std::isnan(value)) {
    out += "\"NaN\"";
  } else if (std::isinf(value)) {
    out += value > 0 ? "\"Infinity\"" : "\"-Infinity\"";
  } else {
    // The library's own shortest form, so the text is the one its writer gives.
    char digits[64];
    char* const last = nlohmann::detail::to_chars(digits, digits + sizeof(digits), value);
    // to_chars writes no terminator, so `last` marks the end. Whole values keep a ".0", as in 1.0,
    // and read back as floats.
    out.append(digits, last);
  }
}

void AppendJsonDocument(std::string& out, const AssetJson& json) {
  char digits[64];
  switch (json.type()) {
    case AssetJson::value_t::number_integer: {
      const auto result = std::to_chars(digits, digits + sizeof(digits), json.get<int64_t>());
      out.append(digits, result.ptr);
      break;
    }
    case AssetJson::value_t::number_unsigned: {
      const auto result = std::to_chars(digits, digits + sizeof(digits), json.get<uint64_t>());
      out.append(digits, result.ptr);
      break;
    }
    case AssetJson::value_t::number_float: {
      const double value = json.get<double>();
      if (!std::isfinite(value)) out += "null";
      else out.append(digits, nlohmann::detail::to_chars(digits, digits + sizeof(digits), value));
      break;
    }
    case AssetJson::value_t::string:
      AppendJsonString(out, json.get_ref<const std::string&>());
      break;
    case AssetJson::value_t::boolean:
      out += json.get<bool>() ? "true" : "false";
      break;
    // Objects, arrays and null go to the library whole, nested values included.
    default:
      out += json.dump();
  }
}

// Leaves p_ where it is. `runEnd` is set on failure too, and the callers copy the run up to it
// before DecodeRest takes over.
bool AssetJsonReader::ScanPlain(const char*& runEnd) {
  runEnd = SkipVerbatim(p_, end_);
  return runEnd != end_ && *runEnd == '"';
}

bool AssetJsonReader::ReadString(std::string& out) {
  SkipSpace();
  if (p_ == end_ || *p_ != '"') return false;
  ++p_;
  const char* runEnd = nullptr;
  if (ScanPlain(runEnd)) {
    out.assign(p_, runEnd);
    p_ = runEnd + 1;
    return true;
  }
  out.assign(p_, runEnd);
  p_ = runEnd;
  return DecodeRest(out);
}

bool AssetJsonReader::ReadKey(std::string_view& key) {
  SkipSpace();
  if (p_ == end_ || *p_ != '"') return false;
  ++p_;
  const char* runEnd = nullptr;
  if (ScanPlain(runEnd)) {
    // The view points into the source text when the key has no escapes, otherwise into
    // keyScratch_. The next escaped key or skipped string overwrites the scratch, so copy a key
    // that must last longer.
    key = std::string_view(p_, static_cast<size_t>(runEnd - p_));
    p_ = runEnd + 1;
    return true;
  }
  keyScratch_.assign(p_, runEnd);
  p_ = runEnd;
  if (!DecodeRest(keyScratch_)) return false;
  key = keyScratch_;
  return true;
}

// At the first byte of a string that is not verbatim: escapes and verbatim runs up to the closing
// quote. Raw control characters, invalid UTF-8 and unpaired surrogates are refused, as the library
// refuses them.
bool AssetJsonReader::DecodeRest(std::string& out) {
  while (p_ != end_) {
    const char c = *p_;
    if (c == '"') {
      ++p_;
      return true;
    }
    if (c != '\\') {
      const char* runEnd = SkipVerbatim(p_, end_);
      // Neither quote nor backslash, and no run starts here: the byte is a raw control character
      // or invalid UTF-8.
      if (runEnd == p_) return false;
      out.append(p_, runEnd);
      p_ = runEnd;
      continue;
    }
    if (end_ - p_ < 2) return false;
    const char e = p_[1];
    p_ += 2;
    switch (e) {
      case '"': out += '"'; break;
      case '\\': out += '\\'; break;
      case '/': out += '/'; break;
      case 'b': out += '\b'; break;
      case 'f': out += '\f'; break;
      case 'n': out += '\n'; break;
      case 'r': out += '\r'; break;
      case 't': out += '\t'; break;
      case 'u': {
        // Moves the cursor only once all four digits have proved to be hexadecimal.
        const auto hex4 = [&](uint32_t& unit) {
          if (end_ - p_ < 4) return false;
          unit = 0;
          for (int i = 0; i < 4; ++i) {
            const int h = HexValue(p_[i]);
            if (h < 0) return false;
            unit = (unit << 4) | static_cast<uint32_t>(h);
          }
          p_ += 4;
          return true;
        };
        uint32_t unit = 0;
        if (!hex4(unit)) return false;
        // A low surrogate cannot come first; a high one must be followed at once by an escaped low
        // one.
        if (unit >= 0xDC00 && unit <= 0xDFFF) return false;
        if (unit >= 0xD800 && unit <= 0xDBFF) {
          if (end_ - p_ < 2 || p_[0] != '\\' || p_[1] != 'u') return false;
          p_ += 2;
          uint32_t low = 0;
          if (!hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
          unit = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
        }
        AppendUtf8(out, unit);
        break;
      }
      default:
        return false;
    }
  }
  // The text ended before the closing quote.
  return false;
}

// What follows the word is not checked: "truex" leaves the cursor at the x, for the caller to
// refuse.
bool AssetJsonReader::TakeWord(std::string_view word) {
  if (static_cast<size_t>(end_ - p_) < word.size() || std::memcmp(p_, word.data(), word.size()) != 0) return false;
  p_ += word.size();
  return true;
}

bool AssetJsonReader::ReadBool(bool& out) {
  SkipSpace();
  if (TakeWord("true")) {
    out = true;
    return true;
  }
  if (TakeWord("false")) {
    out = false;
    return true;
  }
  return false;
}

bool AssetJsonReader::ReadNumber(Number& out) {
  SkipSpace();
  // A local cursor: stores through p_ would be kept in memory on every digit.
  const char* p = p_;
  const char* const start = p;
  const bool negative = p != end_ && *p == '-';
  if (negative) ++p;
  if (p == end_) return false;
  // Characters below '0' wrap to large unsigned values, so one comparison tests both ends.
  const auto digit = [&] { return p != end_ && static_cast<unsigned char>(*p - '0') <= 9; };
  uint64_t magnitude = 0;
  bool overflow = false;
  // A leading zero ends the integer part, so "012" reads as 0 and leaves "12" at the cursor.
  if (*p == '0') {
    ++p;
  } else if (digit()) {
    while (digit()) {
      const auto d = static_cast<uint64_t>(*p - '0');
      // The flag stays set once raised. `magnitude` is then meaningless, and the digits are read
      // again as a double below.
      overflow |= __builtin_mul_overflow(magnitude, 10, &magnitude);
      overflow |= __builtin_add_overflow(magnitude, d, &magnitude);
      ++p;
    }
  } else {
    return false;
  }
  bool isFloat = overflow;
  if (p != end_ && *p == '.') {
    ++p;
    if (!digit()) return false;
    while (digit()) ++p;
    isFloat = true;
  }
  if (p != end_ && (*p == 'e' || *p == 'E')) {
    ++p;
    if (p != end_ && (*p == '+' || *p == '-')) ++p;
    if (!digit()) return false;
    while (digit()) ++p;
    isFloat = true;
  }
  p_ = p;
  if (!isFloat) {
    if (!negative) {
      out.kind = Number::Unsigned;
      out.u = magnitude;
      return true;
    }
    // The lowest int64 has magnitude 9223372036854775808, one above the maximum, so negation is
    // done in unsigned arithmetic. Anything beyond it falls through to the double.
    if (magnitude <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) + 1) {
      out.kind = Number::Signed;
      out.i = magnitude == 0 ? 0 : static_cast<int64_t>(0 - magnitude);
      return true;
    }
  }
  // Correctly rounded, as the library's strtod; a value beyond double's range is left to it.
  const auto result = std::from_chars(start, p, out.d);
  // The pointer check makes sure from_chars took exactly the characters scanned above.
  if (result.ec != std::errc() || result.ptr != p) return false;
  out.kind = Number::Float;
  return true;
}

bool AssetJsonReader::ReadFloat(double& out) {
  SkipSpace();
  if (p_ != end_ && *p_ == '"') {
    std::string text;
    if (!ReadString(text)) return false;
    if (text == "NaN") out = std::numeric_limits<double>::quiet_NaN();
    else if (text == "Infinity") out = std::numeric_limits<double>::infinity();
    else if (text == "-Infinity") out = -std::numeric_limits<double>::infinity();
    else return false;
    return true;
  }
  Number number;
  if (!ReadNumber(number)) return false;
  switch (number.kind) {
    case Number::Unsigned: out = static_cast<double>(number.u); break;
    case Number::Signed: out = static_cast<double>(number.i); break;
    case Number::Float: out = number.d; break;
  }
  return true;
}

// Checks a value as strictly as reading it would, but keeps nothing. Each object or array adds one
// to `depth`.
bool AssetJsonReader::SkipValue(int depth) {
  // Deeper texts are left to the library, which has no depth limit.
  if (depth > 256) return false;
  SkipSpace();
  if (p_ == end_) return false;
  switch (*p_) {
    case '{':
      return ReadObject([&](std::string_view) { return SkipValue(depth + 1); });
    case '[':
      return ReadArray([&] { return SkipValue(depth + 1); });
    case '"': {
      ++p_;
      const char* runEnd = nullptr;
      if (ScanPlain(runEnd)) {
        p_ = runEnd + 1;
        return true;
      }
      p_ = runEnd;
      // The scratch only receives the decoded text; decoding still has to run to find the closing
      // quote and refuse bad escapes.
      keyScratch_.clear();
      return DecodeRest(keyScratch_);
    }
    case 't':
      return TakeWord("true");
    case 'f':
      return TakeWord("false");
    case 'n':
      return TakeWord("null");
    default: {
      Number number;
      return ReadNumber(number);
    }
  }
}

}  // namespace platform
