/*
 * Turns text into enumeration values and back, working on the type-erased EnumView so one
 * implementation serves all enumerations. ParseEnumText trims the text and, for flag sets, splits
 * it at commas, passing each part to ParseOne, which reads a number or looks up a name.
 * EnumValueText goes the other way, falling back from an exact member to a combination of flags to
 * decimal digits.
 */
#include "platform/enum_names.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace platform {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Lower(a[i]) != Lower(b[i])) return false;
  return true;
}

// from_chars accepts a leading minus but not a plus, so the plus is removed by hand, and "+-5" is
// refused rather than read as -5. Trailing characters also fail, and value is written only on
// success.
bool ParseDecimal(std::string_view text, int64_t min, int64_t max, int64_t& value) {
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && text.front() == '-') return false;
  }
  int64_t parsed = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return false;
  if (parsed < min || parsed > max) return false;
  value = parsed;
  return true;
}

// The text must not be empty, since front() reads its first character.
bool LooksNumeric(std::string_view text) {
  const char c = text.front();
  return (c >= '0' && c <= '9') || c == '-' || c == '+';
}

// One name or number, already trimmed and not empty.
bool ParseOne(const EnumView& view, std::string_view text, int64_t& value) {
  if (LooksNumeric(text)) return ParseDecimal(text, view.min, view.max, value);
  for (const auto& member : view.members) {
    if (EqualsIgnoreCase(member.name, text)) {
      value = member.value;
      return true;
    }
  }
  return false;
}

}  // namespace

bool ParseEnumText(const EnumView& view, std::string_view text, int64_t& value) {
  text = Trim(text);
  if (text.empty()) return false;
  if (view.kind != EnumKind::Flags) return ParseOne(view, text, value);
  uint64_t bits = 0;
  while (true) {
    const size_t comma = text.find(',');
    const std::string_view part = Trim(text.substr(0, comma));
    int64_t one = 0;
    // An empty part fails the whole parse, so "A,,B" and "A," are both refused.
    if (part.empty() || !ParseOne(view, part, one)) return false;
    bits |= static_cast<uint64_t>(one);
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  // Each part lies in the underlying type's range, and so does their union.
  value = static_cast<int64_t>(bits);
  return true;
}

std::string EnumValueText(const EnumView& view, int64_t value) {
  for (const auto& member : view.members)
    if (member.value == value) return std::string(member.name);
  if (view.kind == EnumKind::Flags && value != 0) {
    // Take the largest members first, as long as each one's bits are all set; what is left
    // over, if anything, means the set has no names.
    std::vector<const EnumMemberView*> byValue;
    for (const auto& member : view.members)
      if (member.value != 0) byValue.push_back(&member);
    // Comparing as unsigned puts negative values, whose top bit is set, first. The stable sort
    // keeps declaration order among equal values, so the first declared name is taken.
    std::stable_sort(byValue.begin(), byValue.end(), [](const EnumMemberView* a, const EnumMemberView* b) {
      return static_cast<uint64_t>(a->value) > static_cast<uint64_t>(b->value);
    });
    // With A=1, B=2, AB=3 and C=4, the value 7 takes C (3 left), then AB (0 left); B and A no
    // longer match, and the reversed output is "AB, C".
    uint64_t left = static_cast<uint64_t>(value);
    std::vector<const EnumMemberView*> taken;
    for (const EnumMemberView* member : byValue) {
      const uint64_t bits = static_cast<uint64_t>(member->value);
      if ((left & bits) == bits) {
        left &= ~bits;
        taken.push_back(member);
      }
    }
    if (left == 0) {
      std::string out;
      for (auto it = taken.rbegin(); it != taken.rend(); ++it) {
        if (!out.empty()) out += ", ";
        out += (*it)->name;
      }
      return out;
    }
  }
  return std::to_string(value);
}

}  // namespace platform
