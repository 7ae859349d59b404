/*
 * Gives each request outcome a fixed number and pairs it with its spelled name in a table found
 * through the enum's type.
 */
#pragma once
// The result of every network callback.
#include "platform/enum_names.h"

enum class NetworkRequestResult : int {
  None = 0,
  Wait = 1,
  Fail = 2,
  Success = 3,
  Cancel = 4,
  RankingServerMaintenance = 5,
  Fail_before_request = 6,
  Quit = 7,
};

// The unnamed argument only selects the overload; the rows are written by hand, so a new
// enumerator needs its own.
template <class = void>
constexpr auto DescribeEnum(NetworkRequestResult) {
  using enum NetworkRequestResult;
  return platform::MakeEnumTable<NetworkRequestResult>("NetworkRequestResult", {
      {"None", None}, {"Wait", Wait}, {"Fail", Fail}, {"Success", Success}, {"Cancel", Cancel},
      {"RankingServerMaintenance", RankingServerMaintenance}, {"Fail_before_request", Fail_before_request},
      {"Quit", Quit},
  });
}
