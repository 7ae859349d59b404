#pragma once
// The kinds of pass: the mission pass uses Level, ChaosNormal, Season and Daily; the event pass
// GoldCave, Summon, Dragon_dungeon and SummonArtefact.
#include <cstdint>

#include "platform/enum_names.h"

namespace ZELRA::Data {

enum class MissionPassType : int32_t {
  None = 0,
  Level = 1,
  ChaosNormal = 2,
  Season = 5,
  Daily = 10,
  GoldCave = 20,
  Summon = 21,
  Dragon_dungeon = 22,
  SummonArtefact = 23,
};

template <class = void>
constexpr auto DescribeEnum(MissionPassType) {
  using enum MissionPassType;
  return platform::MakeEnumTable<MissionPassType>("MissionPassType", {
      {"None", None}, {"Level", Level}, {"ChaosNormal", ChaosNormal}, {"Season", Season}, {"Daily", Daily},
      {"GoldCave", GoldCave}, {"Summon", Summon}, {"Dragon_dungeon", Dragon_dungeon},
      {"SummonArtefact", SummonArtefact},
  });
}

}  // namespace ZELRA::Data
