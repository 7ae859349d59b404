#pragma once
// The condition rows of the buffs: the kind of work, what it works on and its value by level; the
// table groups them by buff.
#include <cstdint>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "data/table/csv_data.h"
#include "data/table/table.h"
#include "data/table/table_asset.h"
#include "model/buffs/buff_type.h"
#include "platform/data_asset.h"

class BuffConditionInfo {
 public:
  static constexpr CSVData CSV_DATA{"BuffConditionTable", "no"};

  int32_t no = 0;
  int32_t buff_no = 0;
  BuffConditionType type = BuffConditionType::None;
  BuffConditionSubType subType = BuffConditionSubType::None;
  float value = 0.0f;
  float value_per_level = 0.0f;

  // value + value_per_level x (level - 1).
  float GetValue(int32_t level) const { return value + value_per_level * static_cast<float>(level - 1); }
  bool IsTickType() const { return type == BuffConditionType::DOT || type == BuffConditionType::HOT; }
  float GetTickTime() const { return IsTickType() ? 1.0f : 0.0f; }

  template <class Self = BuffConditionInfo>
  static constexpr auto AssetFields() {
    using C = Self;
    using platform::Field;
    return std::make_tuple(Field("no", &C::no), Field("buff_no", &C::buff_no), Field("type", &C::type),
                           Field("subType", &C::subType), Field("value", &C::value),
                           Field("value_per_level", &C::value_per_level));
  }
};

class BuffConditionTable : public Table<BuffConditionInfo> {
 public:
  using Table<BuffConditionInfo>::Table;

  void OnLoad() override;
  // The buff's rows in table order; the shared empty list for a buff without any.
  const std::vector<const BuffConditionInfo*>& GetConditions(int32_t buffNo) const;

  std::unordered_map<int32_t, std::vector<const BuffConditionInfo*>> groupTable;

 private:
  static const std::vector<const BuffConditionInfo*>& Empty();
};

class BuffConditionTableInAsset
    : public KeyedTableAsset<BuffConditionInfo, BuffConditionTable, &BuffConditionInfo::no> {
 public:
  ~BuffConditionTableInAsset() override;
};

extern template class Table<BuffConditionInfo>;
extern template class TableAsset<BuffConditionInfo, BuffConditionTable>;
extern template class KeyedTableAsset<BuffConditionInfo, BuffConditionTable, &BuffConditionInfo::no>;
