#pragma once
// A character's final stats; the inherited store holds them. The refresh that recomputes them
// from the character's data comes with the stat pipeline.
#include <cstdint>

#include "model/items/equip_item_stat_info.h"
#include "model/stats/runtime_stat_value.h"
#include "model/stats/stat_type.h"
#include "platform/math_types.h"

class CharacterRuntimeStat : public RuntimeStatValue {
 public:
  static constexpr float BASE_RANGE = 50.0f;
  static constexpr float BASE_ATTACK_SPEED = 1.0f;
  // StatType members less None.
  static constexpr int STAT_TYPE_COUNT = 54;

  // Always stored normalised.
  platform::Vector2 moveDirection = platform::Vector2::zero();
  // Flat bonuses.
  RuntimeStatValue add;
  // Multiplier bonuses: m scales its stat by (1 + m).
  RuntimeStatValue mul;
  // The active slot-option preset's multipliers.
  core::OrderedDictionary<StatType, double, core::EnumComparerHash<StatTypeComparer>,
                          core::EnumComparerEqual<StatTypeComparer>>
      slot{STAT_TYPE_COUNT};
  // The options of the worn stat stones.
  core::OrderedDictionary<ItemOption, double, core::EnumComparerHash<ItemOptionComparer>,
                          core::EnumComparerEqual<ItemOptionComparer>>
      stones{STAT_TYPE_COUNT * 2};
  // For each capped stat, how far it went past its cap.
  core::OrderedDictionary<StatType, double, core::EnumComparerHash<StatTypeComparer>,
                          core::EnumComparerEqual<StatTypeComparer>>
      overStats{STAT_TYPE_COUNT};
  int64_t Combat = 0;
  int64_t Viability = 0;
  StatType MainDamageType = StatType::PhysicalDamage;
};
