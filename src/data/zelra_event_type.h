#pragma once
// The kinds of timed event, and who decides when one runs.
#include <cstdint>

#include "platform/enum_names.h"

namespace ZELRA::Data {

enum class ZELRA_EventType : int32_t {
  None = 0,
  Attendance = 1,
  MobSpawn = 2,
  Pass = 3,
  CoinDrop = 4,
};

template <class = void>
constexpr auto DescribeEnum(ZELRA_EventType) {
  using enum ZELRA_EventType;
  return platform::MakeEnumTable<ZELRA_EventType>("ZELRA_EventType", {
      {"None", None}, {"Attendance", Attendance}, {"MobSpawn", MobSpawn}, {"Pass", Pass}, {"CoinDrop", CoinDrop},
  });
}

enum class ZELRA_EventControl : int32_t {
  Client = 0,  // always runs
  Server = 1,  // runs only within the times the server announces
};

template <class = void>
constexpr auto DescribeEnum(ZELRA_EventControl) {
  using enum ZELRA_EventControl;
  return platform::MakeEnumTable<ZELRA_EventControl>("ZELRA_EventControl", {{"Client", Client}, {"Server", Server}});
}

}  // namespace ZELRA::Data
