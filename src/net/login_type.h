/*
 * Defines two sign-in enums, each with a DescribeEnum overload, chosen by argument type, that
 * builds its table of names and values; a new enumerator needs an entry there too.
 */
#pragma once
// The answers of a sign-in or link and the ways a player signs in.
#include <cstdint>

#include "platform/enum_names.h"

enum class LoginResult : int32_t { None = 0, Success = 1, Fail = 2, Cancel = 3 };

template <class = void>
constexpr auto DescribeEnum(LoginResult) {
  using enum LoginResult;
  return platform::MakeEnumTable<LoginResult>(
      "LoginResult", {{"None", None}, {"Success", Success}, {"Fail", Fail}, {"Cancel", Cancel}});
}

// None is -1, so a zero-initialised value means Guest.
enum class ZELRALoginType : int32_t { None = -1, Guest = 0, Google = 1, GameCenter = 2, Apple = 3 };

template <class = void>
constexpr auto DescribeEnum(ZELRALoginType) {
  using enum ZELRALoginType;
  return platform::MakeEnumTable<ZELRALoginType>(
      "ZELRALoginType",
      {{"None", None}, {"Guest", Guest}, {"Google", Google}, {"GameCenter", GameCenter}, {"Apple", Apple}});
}
