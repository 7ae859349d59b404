/*
 * Gives the check results fixed numbers and a hand-kept table of their names.
 */
#pragma once
// The answer of the transfer, convert and switch checks.
#include <cstdint>

#include "platform/enum_names.h"

// Success is 0, so a code cast to a number is nonzero for each of the other answers.
enum class AvailableCode : int32_t {
  Available = 0,
  Unavailable = 1,
  UnavailableWithLevel = 2,
  GoTrans = 3,
  UnavailableWithBoot = 4,
};

template <class = void>
constexpr auto DescribeEnum(AvailableCode) {
  using enum AvailableCode;
  return platform::MakeEnumTable<AvailableCode>("AvailableCode", {
      {"Available", Available}, {"Unavailable", Unavailable}, {"UnavailableWithLevel", UnavailableWithLevel},
      {"GoTrans", GoTrans}, {"UnavailableWithBoot", UnavailableWithBoot},
  });
}
