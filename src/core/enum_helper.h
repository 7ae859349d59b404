#pragma once
// Texts to enumeration values and back, by member name or by the members' string keys, with the
// results cached per enumeration. Main thread only: the caches carry no locks.
//
// EnumHelper<T> works on one enumeration; EnumHelper<> takes the enumeration as a runtime
// descriptor (core::EnumType) and dispatches on its simple name.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "platform/enum_names.h"

namespace core {

// The name tables live in the platform floor; the helpers here build on them.
using platform::DescribedEnum;
using platform::EnumToString;
using platform::EnumTypeName;
using platform::EnumView;
using platform::EnumViewOf;
using platform::kEnumTable;
using platform::ParseEnumText;
using platform::TryParseEnumName;

struct TextHash {
  using is_transparent = void;
  size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>{}(text); }
};

// The runtime descriptor of an enumeration: its simple name and its EnumHelper<T>::TryParse.
struct EnumType {
  std::string_view name;
  bool (*tryParse)(std::string_view value, int64_t& result);

  template <DescribedEnum E>
  static const EnumType& Of();
};

// A parsed member together with the enumeration it belongs to.
struct EnumValue {
  const EnumType* type = nullptr;
  int64_t value = 0;

  template <DescribedEnum E>
  E As() const {
    return static_cast<E>(static_cast<std::underlying_type_t<E>>(value));
  }
};

// What EnumHelper<>::TryParse hands out: the member, the int -1 when the text does not parse, or
// an empty text for an enumeration outside the dispatch list.
using EnumParseResult = std::variant<std::string, int32_t, EnumValue>;

}  // namespace core

template <class T = void>
class EnumHelper {
  static_assert(platform::DescribedEnum<T>, "EnumHelper<T> needs an enumeration with a DescribeEnum name table");

 public:
  // A cached text, then a string key (once the string-key table exists), then the name parse
  // (cached under the text exactly as given), and last the string keys, whose table is built on
  // that first miss. On failure result is T's zero value.
  static bool TryParse(std::string_view value, T& result) {
    if (const auto it = valueTable.find(value); it != valueTable.end()) {
      result = it->second;
      return true;
    }
    if (memberValueTable) {
      if (const auto it = memberValueTable->index.find(value); it != memberValueTable->index.end()) {
        result = it->second;
        return true;
      }
    }
    if (platform::TryParseEnumName(value, result)) {
      valueTable.emplace(std::string(value), result);
      return true;
    }
    result = T{};
    if (memberValueTable) return false;
    InitMemberValueTable();
    if (const auto it = memberValueTable->index.find(value); it != memberValueTable->index.end()) {
      result = it->second;
      return true;
    }
    return false;
  }

  // The first string key (in declaration order) of the value, else its name text.
  static std::string GetStringKey(T enumValue) {
    InitMemberValueTable();
    for (const auto& [key, value] : memberValueTable->entries)
      if (value == enumValue) return std::string(key);
    return platform::EnumToString(enumValue);
  }

  // For tests and diagnostics of the caches.
  static bool HasMemberValueTable() { return memberValueTable.has_value(); }
  static bool IsCached(std::string_view text) { return valueTable.find(text) != valueTable.end(); }

 private:
  struct MemberTable {
    std::vector<std::pair<std::string_view, T>> entries;  // insertion (declaration) order
    std::unordered_map<std::string_view, T> index;
  };

  static void InitMemberValueTable() {
    if (memberValueTable) return;
    MemberTable table;
    for (const auto& member : platform::kEnumTable<T>.members) {
      if (member.stringKey.empty()) continue;
      if (table.index.emplace(member.stringKey, member.value).second)  // the first member keeps a key
        table.entries.emplace_back(member.stringKey, member.value);
    }
    memberValueTable = std::move(table);
  }

  static inline std::unordered_map<std::string, T, core::TextHash, std::equal_to<>> valueTable;
  static inline std::optional<MemberTable> memberValueTable;
};

// The dispatch names the game's enumerations: defined with them, in data/enum_helper_dispatch.cpp.
template <>
class EnumHelper<void> {
 public:
  // Dispatches on the simple name of enumType: a listed name is parsed as the listed enumeration
  // of that name, whichever enumeration the descriptor is. Any other name logs
  // "Not defined type : " with the name, leaves an empty text in result and returns false.
  static bool TryParse(const core::EnumType& enumType, std::string_view value, core::EnumParseResult& result);

  // One line of the dispatch list: a simple name and the enumeration parsed for it. type is null
  // while that enumeration is not written yet; the descriptor's own parse serves until then.
  struct Listed {
    std::string_view name;
    const core::EnumType* type;
    platform::EnumView view;  // the listed enumeration's members; empty while type is null
  };

  // The dispatch list, 30 names, in the order they are tried.
  static std::span<const Listed> DispatchList();
};

namespace core {
namespace detail {

template <DescribedEnum E>
bool ParseThunk(std::string_view value, int64_t& result) {
  E parsed{};
  const bool ok = EnumHelper<E>::TryParse(value, parsed);
  result = static_cast<int64_t>(static_cast<std::underlying_type_t<E>>(parsed));
  return ok;
}

template <DescribedEnum E>
inline constexpr EnumType kEnumType{kEnumTable<E>.typeName, &ParseThunk<E>};

}  // namespace detail

template <DescribedEnum E>
const EnumType& EnumType::Of() {
  return detail::kEnumType<E>;
}

}  // namespace core
