/*
 * Appends a JSON document, or a single string, to the caller's buffer as compact text. AppendJson
 * walks the document recursively, writing punctuation, literals and integers itself and passing
 * keys and string values to AppendJsonString. That function copies stretches needing no escape in
 * one piece and has SequenceLength check the bytes from 0x80 up. Floats and malformed strings go
 * to nlohmann.
 */
#include "core/json_text.h"

#include <charconv>

namespace core {

namespace {

// The length of the well-formed UTF-8 sequence at p (lead byte 0x80 or above), or 0.
size_t SequenceLength(const unsigned char* p, size_t left) {
  const unsigned char c = p[0];
  // The length test comes first, so a sequence cut off by the end of the text fails without
  // reading past it.
  const auto tail = [&](size_t i, unsigned char lo = 0x80, unsigned char hi = 0xBF) {
    return i < left && p[i] >= lo && p[i] <= hi;
  };
  if (c >= 0xC2 && c <= 0xDF) return tail(1) ? 2 : 0;
  // Some lead bytes narrow the second byte's range: 0xE0 and 0xF0 to shut out overlong forms, 0xED
  // to shut out surrogates, and 0xF4 to stop at U+10FFFF.
  if (c == 0xE0) return tail(1, 0xA0) && tail(2) ? 3 : 0;
  if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF) return tail(1) && tail(2) ? 3 : 0;
  if (c == 0xED) return tail(1, 0x80, 0x9F) && tail(2) ? 3 : 0;
  if (c == 0xF0) return tail(1, 0x90) && tail(2) && tail(3) ? 4 : 0;
  if (c >= 0xF1 && c <= 0xF3) return tail(1) && tail(2) && tail(3) ? 4 : 0;
  if (c == 0xF4) return tail(1, 0x80, 0x8F) && tail(2) && tail(3) ? 4 : 0;
  return 0;
}

}  // namespace

void AppendJsonString(std::string& out, std::string_view text) {
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const size_t n = text.size();
  const size_t mark = out.size();
  out += '"';
  // Marks the first byte not yet copied. For a"b the quote flushes a, writes the escape and moves
  // start to 2; the final append adds b.
  size_t start = 0;
  for (size_t i = 0; i < n;) {
    const unsigned char c = p[i];
    if (c >= 0x20 && c != '"' && c != '\\' && c < 0x80) {
      ++i;
      continue;
    }
    if (c >= 0x80) {
      const size_t length = SequenceLength(p + i, n - i);
      if (length == 0) {
        // nlohmann refuses it with its own error, as dump() would.
        out.resize(mark);
        // dump() throws on invalid UTF-8, and the resize has already removed this string's partial
        // output. Text appended before this string stays in out.
        out += nlohmann::ordered_json(std::string(text)).dump();
        return;
      }
      i += length;
      continue;
    }
    out.append(text.data() + start, i - start);
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default: {
        static constexpr char kHex[] = "0123456789abcdef";
        out += "\\u00";
        out += kHex[c >> 4];
        out += kHex[c & 0x0F];
      }
    }
    start = ++i;
  }
  out.append(text.data() + start, n - start);
  out += '"';
}

void AppendJson(std::string& out, const nlohmann::ordered_json& value) {
  using Type = nlohmann::ordered_json::value_t;
  switch (value.type()) {
    case Type::null: out += "null"; return;
    case Type::boolean: out += value.get<bool>() ? "true" : "false"; return;
    case Type::string: AppendJsonString(out, value.get_ref<const std::string&>()); return;
    case Type::number_integer:
    case Type::number_unsigned: {
      // Both the lowest int64_t and the highest uint64_t take 20 characters.
      char digits[24];
      const auto written = value.type() == Type::number_integer
                               ? std::to_chars(digits, digits + sizeof digits, value.get<int64_t>())
                               : std::to_chars(digits, digits + sizeof digits, value.get<uint64_t>());
      out.append(digits, written.ptr);
      return;
    }
    case Type::object: {
      out += '{';
      bool first = true;
      for (const auto& [key, member] : value.items()) {
        if (!first) out += ',';
        first = false;
        AppendJsonString(out, key);
        out += ':';
        AppendJson(out, member);
      }
      out += '}';
      return;
    }
    case Type::array: {
      out += '[';
      bool first = true;
      for (const auto& element : value) {
        if (!first) out += ',';
        first = false;
        AppendJson(out, element);
      }
      out += ']';
      return;
    }
    default:
      // Floats and the rare kinds: nlohmann's own writing.
      out += value.dump();
  }
}

}  // namespace core
