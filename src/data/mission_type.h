#pragma once
// The three kinds of mission, and the tabs of the mission window that list repeat missions.
#include <cstdint>

#include "platform/enum_names.h"

namespace ZELRA::Data {

enum class MissionType : int32_t {
  None = 0,
  Daily = 1,
  Repeat = 2,
  Achievement = 3,
};

template <class = void>
constexpr auto DescribeEnum(MissionType) {
  using enum MissionType;
  return platform::MakeEnumTable<MissionType>("MissionType",
                                          {{"None", None}, {"Daily", Daily}, {"Repeat", Repeat}, {"Achievement", Achievement}});
}

enum class MissionRepeatTabType : int32_t {
  None = 0,
  Rep = 1,  // repeat missions
  Sum = 2,  // summon repeat missions
};

template <class = void>
constexpr auto DescribeEnum(MissionRepeatTabType) {
  using enum MissionRepeatTabType;
  return platform::MakeEnumTable<MissionRepeatTabType>("MissionRepeatTabType", {{"None", None}, {"Rep", Rep}, {"Sum", Sum}});
}

}  // namespace ZELRA::Data
