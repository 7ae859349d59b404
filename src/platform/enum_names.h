#pragma once
// Name tables of enumerations. C++ has no reflection, so each enumeration of the game declares,
// beside itself, a constexpr function found by argument-dependent lookup:
//
//   enum class ItemGrade : int32_t { None = 0, Normal = 1, ... };
//   template <class = void>
//   constexpr auto DescribeEnum(ItemGrade) {
//     using enum ItemGrade;
//     return platform::MakeEnumTable<ItemGrade>("ItemGrade", {{"None", None}, {"Normal", Normal}, ...});
//   }
//
// Members come in declaration order, each with its name, its value and an optional string key
// (a second, data-facing name: {"SwitchBook", SwitchBook, "equip_switch_book"}). Flag sets use
// MakeFlagsTable. The function is a template so that its table is built only in the units that use
// it, not in every unit that includes the enumeration. This header gives the enumeration's text
// forms: the name parse and the name text.
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace platform {

template <class E>
struct EnumMember {
  std::string_view name;
  E value{};
  std::string_view stringKey{};  // empty when the member has none
};

enum class EnumKind { Plain, Flags };

template <class E, size_t N>
struct EnumTable {
  std::string_view typeName;  // the simple name: no namespace, no enclosing type
  EnumKind kind = EnumKind::Plain;
  std::array<EnumMember<E>, N> members{};
};

template <class E, size_t N>
constexpr EnumTable<E, N> MakeEnumTable(std::string_view typeName, const EnumMember<E> (&members)[N],
                                        EnumKind kind = EnumKind::Plain) {
  static_assert(std::is_enum_v<E>);
  EnumTable<E, N> table{typeName, kind, {}};
  for (size_t i = 0; i < N; ++i) table.members[i] = members[i];
  return table;
}

template <class E, size_t N>
constexpr EnumTable<E, N> MakeFlagsTable(std::string_view typeName, const EnumMember<E> (&members)[N]) {
  return MakeEnumTable<E, N>(typeName, members, EnumKind::Flags);
}

template <class E>
concept DescribedEnum = std::is_enum_v<E> && requires { DescribeEnum(E{}); };

template <DescribedEnum E>
inline constexpr auto kEnumTable = DescribeEnum(E{});

// A member reduced to what the text forms need, the same for every enumeration.
struct EnumMemberView {
  std::string_view name;
  int64_t value;
  std::string_view stringKey;
};

struct EnumView {
  std::string_view typeName;
  EnumKind kind;
  std::span<const EnumMemberView> members;
  int64_t min;  // the range of the underlying type
  int64_t max;
};

namespace detail {

template <DescribedEnum E>
constexpr auto MakeMemberViews() {
  using U = std::underlying_type_t<E>;
  static_assert(!(std::is_unsigned_v<U> && sizeof(U) == 8), "64-bit unsigned enumerations are not supported");
  constexpr auto& table = kEnumTable<E>;
  std::array<EnumMemberView, table.members.size()> views{};
  for (size_t i = 0; i < views.size(); ++i)
    views[i] = {table.members[i].name, static_cast<int64_t>(static_cast<U>(table.members[i].value)),
                table.members[i].stringKey};
  return views;
}

template <DescribedEnum E>
inline constexpr auto kMemberViews = MakeMemberViews<E>();

}  // namespace detail

template <DescribedEnum E>
constexpr EnumView EnumViewOf() {
  using U = std::underlying_type_t<E>;
  return {kEnumTable<E>.typeName, kEnumTable<E>.kind, detail::kMemberViews<E>,
          static_cast<int64_t>(std::numeric_limits<U>::min()), static_cast<int64_t>(std::numeric_limits<U>::max())};
}

// The name parse, ignoring case: a member name; for flag sets several names (or numbers) joined by
// commas; or a decimal integer in the underlying type's range, member or not. Surrounding blanks
// are ignored.
bool ParseEnumText(const EnumView& view, std::string_view text, int64_t& value);

// The name text: the member's name (the first declared, for shared values); for a flag set that
// no member equals, its members' names joined by ", "; otherwise the decimal digits.
std::string EnumValueText(const EnumView& view, int64_t value);

template <DescribedEnum E>
constexpr std::string_view EnumTypeName() {
  return kEnumTable<E>.typeName;
}

template <DescribedEnum E>
bool TryParseEnumName(std::string_view text, E& value) {
  int64_t raw = 0;
  if (!ParseEnumText(EnumViewOf<E>(), text, raw)) return false;
  value = static_cast<E>(static_cast<std::underlying_type_t<E>>(raw));
  return true;
}

template <DescribedEnum E>
std::string EnumToString(E value) {
  return EnumValueText(EnumViewOf<E>(), static_cast<int64_t>(static_cast<std::underlying_type_t<E>>(value)));
}

}  // namespace platform
