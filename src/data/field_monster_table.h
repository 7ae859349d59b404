#pragma once
// The field monsters, indexed by kind after loading, with the gold monster and the event monsters
// picked out for the field maps.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/ordered_dictionary.h"
#include "data/field_monster_info.h"
#include "data/table.h"
#include "data/table_asset.h"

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

class FieldMonsterTableInAsset : public TableAsset<FieldMonsterInfo, FieldMonsterTable> {
 public:
  std::unique_ptr<FieldMonsterTable> CreateTable(int capacity) override {
    return std::make_unique<FieldMonsterTable>(capacity);
  }
  int32_t GetKey(FieldMonsterInfo& row) override { return row.no; }
  // 47 values joined by ",": the data columns in order with projectile twice, ending at drop9_prob.
  std::string GetDataString(FieldMonsterInfo& row) override;
};
