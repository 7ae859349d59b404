/*
 * Pairs each state value with its name in a table, so a state added to the enum needs its own row
 * in DescribeEnum as well.
 */
#pragma once
// The state of one reward cell of a pass list.
#include <cstdint>

#include "platform/enum_names.h"

enum class UiStatus : int32_t {
  None = 0,
  NotEnough = 1,
  Previous = 2,
  EnableAd = 3,
  RewardAbleTo = 4,
  Rewarded = 5,
};

// The defaulted parameter makes this a template, so the body is instantiated where the table is
// used.
template <class = void>
constexpr auto DescribeEnum(UiStatus) {
  using enum UiStatus;
  return platform::MakeEnumTable<UiStatus>("UiStatus", {{"None", None},
                                                        {"NotEnough", NotEnough},
                                                        {"Previous", Previous},
                                                        {"EnableAd", EnableAd},
                                                        {"RewardAbleTo", RewardAbleTo},
                                                        {"Rewarded", Rewarded}});
}
