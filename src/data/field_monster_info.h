#pragma once
// The monster row of the town and field maps: a monster with a ninth and a tenth drop slot.
#include <tuple>

#include "data/csv_data.h"
#include "data/monster_info.h"

class FieldMonsterInfo : public MonsterInfo {
 public:
  static constexpr CSVData CSV_DATA{"FieldMonsterTable", "no"};

  int32_t drop9 = 0, drop9_prob = 0;    // stat stone
  int32_t drop10 = 0, drop10_prob = 0;  // event coin

  // The eight slots of every monster, then the stat stone and the event coin.
  const Game::Drop::MonsterDropInfo& DropInfo() const override;

  static constexpr auto AssetFields() {
    using M = FieldMonsterInfo;
    using platform::Field;
    return std::tuple_cat(MonsterInfo::AssetFields(),
                          std::make_tuple(Field("drop9", &M::drop9), Field("drop9_prob", &M::drop9_prob),
                                          Field("drop10", &M::drop10), Field("drop10_prob", &M::drop10_prob)));
  }
};
