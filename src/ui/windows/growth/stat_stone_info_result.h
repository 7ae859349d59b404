/*
 * Defines the outcome codes a stone popup can report and a table pairing each code with its name;
 * a new outcome needs an entry in both.
 */
#pragma once
// What the stone detail popup tells its caller.
#include "platform/enum_names.h"

enum class StatStoneInfoResult : int { None = 0, Wear = 1, Release = 2, Lock = 3, Unlock = 4, Close = 5 };

template <class = void>
constexpr auto DescribeEnum(StatStoneInfoResult) {
  using enum StatStoneInfoResult;
  return platform::MakeEnumTable<StatStoneInfoResult>("StatStoneInfoResult", {
      {"None", None}, {"Wear", Wear}, {"Release", Release}, {"Lock", Lock}, {"Unlock", Unlock}, {"Close", Close},
  });
}
