#include "core/string_helper.h"

#include <charconv>
#include <stdexcept>

#include "core/unicode_text.h"

namespace core {
namespace {

constexpr char numChars[] = "0123456789";

// Scratch space for digits, shared by every helper (main thread only).
std::vector<char>& NumStack() {
  static std::vector<char> stack = [] {
    std::vector<char> s;
    s.reserve(20);
    return s;
  }();
  return stack;
}

bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

size_t CountCharacters(std::string_view text) {
  size_t n = 0;
  for (char c : text)
    if (!IsContinuation(c)) ++n;
  return n;
}

// Byte offset of the character at index (index == character count gives the end); npos when
// the text has fewer characters.
size_t OffsetOfCharacter(std::string_view text, size_t index) {
  size_t seen = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (IsContinuation(text[i])) continue;
    if (seen == index) return i;
    ++seen;
  }
  return seen == index ? text.size() : std::string_view::npos;
}

// Decodes the character starting at pos: its lead byte and the continuation bytes after it
// (the same grouping CountCharacters uses). A malformed sequence gives U+FFFD.
char32_t DecodeAt(std::string_view text, size_t& pos) {
  unsigned char lead = static_cast<unsigned char>(text[pos++]);
  int extra = lead >= 0xF8 ? -1 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : lead >= 0x80 ? -1 : 0;
  char32_t c = extra == 1 ? (lead & 0x1F) : extra == 2 ? (lead & 0x0F) : extra == 3 ? (lead & 0x07) : lead;
  int seen = 0;
  while (pos < text.size() && IsContinuation(text[pos])) {
    c = (c << 6) | (static_cast<unsigned char>(text[pos++]) & 0x3F);
    ++seen;
  }
  return seen == extra ? c : char32_t{0xFFFD};
}

void CheckRange(int startIndex, int count, size_t length) {
  if (startIndex < 0 || count < 0 || static_cast<size_t>(startIndex) + static_cast<size_t>(count) > length)
    throw std::out_of_range("StringHelper: index and count must refer to a location within the text");
}

template <class I>
void AppendDecimal(std::string& out, I value) {
  char buf[24];
  auto r = std::to_chars(buf, buf + sizeof buf, value);
  out.append(buf, r.ptr);
}

}  // namespace

StringHelper::StringHelper() : builder_(StringBuilderPool::Pop()) {}

StringHelper::~StringHelper() { Dispose(); }

void StringHelper::Dispose() {
  if (builder_ == nullptr) return;
  StringBuilderPool::Push(builder_);
  builder_ = nullptr;
}

StringBuilder& StringHelper::Out() const {
  if (builder_ == nullptr) throw std::logic_error("StringHelper used after Dispose");
  return *builder_;
}

int StringHelper::Length() const { return static_cast<int>(CountCharacters(Out())); }

StringHelper& StringHelper::Append(char value, int repeatCount) {
  if (repeatCount < 0) throw std::out_of_range("StringHelper: repeatCount must not be negative");
  Out().append(static_cast<size_t>(repeatCount), value);
  return *this;
}

StringHelper& StringHelper::Append(char32_t value, int repeatCount) {
  if (repeatCount < 0) throw std::out_of_range("StringHelper: repeatCount must not be negative");
  StringBuilder& out = Out();
  for (int i = 0; i < repeatCount; ++i) AppendUtf8(out, value);
  return *this;
}

StringHelper& StringHelper::Append(bool value) {
  Out() += value ? "True" : "False";
  return *this;
}

StringHelper& StringHelper::Append(char value) {
  Out() += value;
  return *this;
}

StringHelper& StringHelper::Append(char32_t value) {
  AppendUtf8(Out(), value);
  return *this;
}

StringHelper& StringHelper::Append(signed char value) { return Append(static_cast<int>(value)); }
StringHelper& StringHelper::Append(unsigned char value) { return Append(static_cast<int>(value)); }
StringHelper& StringHelper::Append(short value) { return Append(static_cast<int>(value)); }
StringHelper& StringHelper::Append(unsigned short value) { return Append(static_cast<int>(value)); }

StringHelper& StringHelper::Append(int value) {
  StringBuilder& out = Out();
  std::vector<char>& stack = NumStack();
  stack.clear();
  // The magnitude in unsigned arithmetic, so the lowest int needs no special case.
  uint32_t magnitude = value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
  if (value < 0) out += '-';
  do {
    stack.push_back(numChars[magnitude % 10]);
    magnitude /= 10;
  } while (magnitude != 0);
  while (!stack.empty()) {
    out += stack.back();
    stack.pop_back();
  }
  return *this;
}

StringHelper& StringHelper::Append(unsigned int value) {
  AppendDecimal(Out(), value);
  return *this;
}

StringHelper& StringHelper::Append(long value) {
  AppendDecimal(Out(), value);
  return *this;
}

StringHelper& StringHelper::Append(unsigned long value) {
  AppendDecimal(Out(), value);
  return *this;
}

StringHelper& StringHelper::Append(long long value) {
  AppendDecimal(Out(), value);
  return *this;
}

StringHelper& StringHelper::Append(unsigned long long value) {
  AppendDecimal(Out(), value);
  return *this;
}

StringHelper& StringHelper::Append(float value) {
  AppendFormatted(Out(), FormatArg(value), {});
  return *this;
}

StringHelper& StringHelper::Append(double value) {
  AppendFormatted(Out(), FormatArg(value), {});
  return *this;
}

StringHelper& StringHelper::Append(const FormatArg& value) {
  AppendFormatted(Out(), value, {});
  return *this;
}

StringHelper& StringHelper::Append(const char* value) {
  StringBuilder& out = Out();
  if (value != nullptr) out += value;
  return *this;
}

StringHelper& StringHelper::Append(const std::string& value) { return Append(std::string_view(value)); }

StringHelper& StringHelper::Append(std::string_view value) {
  Out() += value;
  return *this;
}

StringHelper& StringHelper::Append(std::string_view value, int startIndex, int count) {
  StringBuilder& out = Out();
  CheckRange(startIndex, count, CountCharacters(value));
  size_t begin = OffsetOfCharacter(value, static_cast<size_t>(startIndex));
  size_t end = OffsetOfCharacter(value, static_cast<size_t>(startIndex) + static_cast<size_t>(count));
  out.append(value.substr(begin, end - begin));
  return *this;
}

StringHelper& StringHelper::Append(std::span<const char32_t> value) {
  StringBuilder& out = Out();
  for (char32_t c : value) AppendUtf8(out, c);
  return *this;
}

StringHelper& StringHelper::Append(std::span<const char32_t> value, int startIndex, int count) {
  Out();
  CheckRange(startIndex, count, value.size());
  return Append(value.subspan(static_cast<size_t>(startIndex), static_cast<size_t>(count)));
}

StringHelper& StringHelper::AppendWithZero(int value, int stringLength) {
  StringBuilder& out = Out();
  std::vector<char>& stack = NumStack();
  stack.clear();
  uint32_t magnitude = value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
  if (value < 0) out += '-';
  while (magnitude > 0) {
    stack.push_back(numChars[magnitude % 10]);
    magnitude /= 10;
  }
  while (static_cast<int>(stack.size()) < stringLength) stack.push_back('0');
  while (!stack.empty()) {
    out += stack.back();
    stack.pop_back();
  }
  return *this;
}

StringHelper& StringHelper::AppendFormat(std::string_view format, const FormatArg& arg0) {
  return AppendFormat(format, std::span<const FormatArg>(&arg0, 1));
}

StringHelper& StringHelper::AppendFormat(std::string_view format, const FormatArg& arg0, const FormatArg& arg1) {
  const FormatArg args[] = {arg0, arg1};
  return AppendFormat(format, std::span<const FormatArg>(args));
}

StringHelper& StringHelper::AppendFormat(std::string_view format, const FormatArg& arg0, const FormatArg& arg1,
                                         const FormatArg& arg2) {
  const FormatArg args[] = {arg0, arg1, arg2};
  return AppendFormat(format, std::span<const FormatArg>(args));
}

StringHelper& StringHelper::AppendFormat(std::string_view format, std::span<const FormatArg> args) {
  StringBuilder& out = Out();
  size_t before = out.size();
  try {
    AppendComposite(out, format, args);
  } catch (...) {
    out.resize(before);
    throw;
  }
  return *this;
}

// Every provider is the invariant culture, so the provider only selects the overload.
StringHelper& StringHelper::AppendFormat(const FormatProvider&, std::string_view format, const FormatArg& arg0) {
  return AppendFormat(format, arg0);
}

StringHelper& StringHelper::AppendFormat(const FormatProvider&, std::string_view format, const FormatArg& arg0,
                                         const FormatArg& arg1) {
  return AppendFormat(format, arg0, arg1);
}

StringHelper& StringHelper::AppendFormat(const FormatProvider&, std::string_view format, const FormatArg& arg0,
                                         const FormatArg& arg1, const FormatArg& arg2) {
  return AppendFormat(format, arg0, arg1, arg2);
}

StringHelper& StringHelper::AppendFormat(const FormatProvider&, std::string_view format,
                                         std::span<const FormatArg> args) {
  return AppendFormat(format, args);
}

StringHelper& StringHelper::AppendJoin(std::string_view separator, std::span<const std::string> values) {
  StringBuilder& out = Out();
  for (size_t i = 0; i < values.size(); ++i) {
    if (i > 0) out += separator;
    out += values[i];
  }
  return *this;
}

StringHelper& StringHelper::AppendJoin(std::string_view separator, std::span<const FormatArg> values) {
  StringBuilder& out = Out();
  for (size_t i = 0; i < values.size(); ++i) {
    if (i > 0) out += separator;
    AppendFormatted(out, values[i], {});
  }
  return *this;
}

StringHelper& StringHelper::AppendJoin(char separator, std::span<const std::string> values) {
  return AppendJoin(std::string_view(&separator, 1), values);
}

StringHelper& StringHelper::AppendJoin(char separator, std::span<const FormatArg> values) {
  return AppendJoin(std::string_view(&separator, 1), values);
}

StringHelper& StringHelper::AppendLine() {
  Out() += '\n';
  return *this;
}

StringHelper& StringHelper::AppendLine(std::string_view value) {
  StringBuilder& out = Out();
  out += value;
  out += '\n';
  return *this;
}

void StringHelper::CopyTo(int sourceIndex, std::span<char32_t> destination, int destinationIndex, int count) const {
  const StringBuilder& text = Out();
  CheckRange(sourceIndex, count, CountCharacters(text));
  CheckRange(destinationIndex, count, destination.size());
  size_t pos = OffsetOfCharacter(text, static_cast<size_t>(sourceIndex));
  for (int i = 0; i < count; ++i) destination[static_cast<size_t>(destinationIndex + i)] = DecodeAt(text, pos);
}

StringHelper& StringHelper::Clear() {
  Out().clear();
  return *this;
}

std::string StringHelper::ToString() const { return Out(); }

}  // namespace core
