#pragma once
// The monster rows of the town and field maps (a monster with a ninth and a tenth drop slot), their
// table, indexed by kind after loading with the gold monster and the event monsters picked out for
// the field maps, and its asset.
#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "core/ordered_dictionary.h"
#include "data/monster_info.h"
#include "data/table/csv_data.h"
#include "data/table/table.h"
#include "data/table/table_asset.h"

class FieldMonsterInfo : public MonsterInfo {
 public:
  static constexpr CSVData CSV_DATA{"FieldMonsterTable", "no"};

  int32_t drop9 = 0, drop9_prob = 0;    // stat stone
  int32_t drop10 = 0, drop10_prob = 0;  // event coin

  // The eight slots of every monster, then the stat stone and the event coin.
  const Game::Drop::MonsterDropInfo& DropInfo() const override;

  template <class Self = FieldMonsterInfo>
  static constexpr auto AssetFields() {
    using M = Self;
    using platform::Field;
    return std::tuple_cat(MonsterInfo::AssetFields<Self>(),
                          std::make_tuple(Field("drop9", &M::drop9), Field("drop9_prob", &M::drop9_prob),
                                          Field("drop10", &M::drop10), Field("drop10_prob", &M::drop10_prob)));
  }
};

class FieldMonsterTable : public Table<FieldMonsterInfo> {
 public:
  using Table<FieldMonsterInfo>::Table;

  static constexpr int32_t DEFAULT_GOLD_ID = 10004;

  // The gold monster: DEFAULT_GOLD_ID until the first load, then the first GoldAhng row (0 when
  // there is none). Shared by the whole process and rebuilt by every load.
  static inline int32_t GoldID = DEFAULT_GOLD_ID;
  // The gold monsters, then the event monsters; the field maps load their looks and sounds too.
  static inline std::vector<int32_t> EventMonsterIDList;

  void OnLoad() override;

  // The rows of one kind in table order, or null when there are none.
  const std::vector<const FieldMonsterInfo*>* GetSubTypeList(MonsterSubType subType) const;

 private:
  core::OrderedDictionary<MonsterSubType, std::vector<const FieldMonsterInfo*>> subTypeTable;
};

class FieldMonsterTableInAsset
    : public KeyedTableAsset<FieldMonsterInfo, FieldMonsterTable, &FieldMonsterInfo::no> {
 public:
  ~FieldMonsterTableInAsset() override;
  // 47 values joined by ",": the data columns in order with projectile twice, ending at drop9_prob.
  std::string GetDataString(FieldMonsterInfo& row) override;
};

extern template class Table<FieldMonsterInfo>;
extern template class TableAsset<FieldMonsterInfo, FieldMonsterTable>;
extern template class KeyedTableAsset<FieldMonsterInfo, FieldMonsterTable, &FieldMonsterInfo::no>;
