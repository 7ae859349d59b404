#pragma once
// The parts of a character's look; an atlas of skins may be registered for some of them.
#include <cstdint>

#include "core/enum_equility_comparer.h"
#include "platform/enum_names.h"

enum class LookType : int32_t {
  Body = 0,
  Head = 1,
  HandLeft = 2,
  HandRight = 3,
  Hair = 4,
  FacialHair = 5,
  Hat = 6,
  Cloth = 7,
  WeaponMain = 8,
  WeaponSub = 9,
};

template <class = void>
constexpr auto DescribeEnum(LookType) {
  using enum LookType;
  return platform::MakeEnumTable<LookType>("LookType", {
      {"Body", Body}, {"Head", Head}, {"HandLeft", HandLeft}, {"HandRight", HandRight}, {"Hair", Hair},
      {"FacialHair", FacialHair}, {"Hat", Hat}, {"Cloth", Cloth}, {"WeaponMain", WeaponMain}, {"WeaponSub", WeaponSub},
  });
}

class LookTypeComparer final : public EnumEquilityComparer<LookType, LookTypeComparer> {
 public:
  int32_t ToInt(LookType x) const override { return static_cast<int32_t>(x); }
};

enum class RaceType : int32_t { Human = 0, Elf = 1, Goblin = 2, Orc = 3 };

template <class = void>
constexpr auto DescribeEnum(RaceType) {
  using enum RaceType;
  // The string keys are the texts of the race names.
  return platform::MakeEnumTable<RaceType>(
      "RaceType", {{"Human", Human, "human"}, {"Elf", Elf, "elf"}, {"Goblin", Goblin, "goblin"}, {"Orc", Orc, "orc"}});
}

class RaceTypeComparer final : public EnumEquilityComparer<RaceType, RaceTypeComparer> {
 public:
  int32_t ToInt(RaceType x) const override { return static_cast<int32_t>(x); }
};
