#pragma once
// The buff rows: what a buff is called and shown as, whether it is hostile, how long it runs by
// level, the hero levels an online buff covers; with the static map of the item buffs.
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "data/table/csv_data.h"
#include "data/table/table.h"
#include "data/table/table_asset.h"
#include "model/buffs/buff_type.h"
#include "platform/data_asset.h"

class BuffConditionInfo;

class BuffInfo {
 public:
  static constexpr CSVData CSV_DATA{"BuffTable", "no"};

  int32_t no = 0;
  BuffType type = BuffType::Item;
  std::string name;
  std::string img;
  std::string explain;
  int16_t hostile = 0;
  std::string fx;
  std::string sound;
  int32_t max_level = 0;
  float time = 0.0f;
  float time_per_level = 0.0f;
  int32_t apply_min_level = 0;
  int32_t apply_max_level = 0;

  // The condition rows of this buff in table order, looked up once.
  const std::vector<const BuffConditionInfo*>& Conditions() const;
  // time + time_per_level x (level - 1).
  float GetTime(int32_t level) const;
  // The override for an item row when above 0, else GetTime(level) truncated.
  int64_t GetDuration(int32_t level, int32_t overrideSecondsTime) const;
  bool IsHostile() const { return hostile == 1; }
  bool ReduceRuntimeOnly() const { return type == BuffType::Item; }
  bool HasSpreadCondition() const;
  // The skill level clamped to 1 .. max_level + 1.
  int32_t ToLevelFromSkillLevel(int32_t skillLevel) const;
  bool IsApplyLevel(int32_t heroLevel) const;

  template <class Self = BuffInfo>
  static constexpr auto AssetFields() {
    using B = Self;
    using platform::Field;
    return std::make_tuple(Field("no", &B::no), Field("type", &B::type), Field("name", &B::name), Field("img", &B::img),
                           Field("explain", &B::explain), Field("hostile", &B::hostile), Field("fx", &B::fx),
                           Field("sound", &B::sound), Field("max_level", &B::max_level), Field("time", &B::time),
                           Field("time_per_level", &B::time_per_level),
                           Field("apply_min_level", &B::apply_min_level),
                           Field("apply_max_level", &B::apply_max_level));
  }

 private:
  mutable std::optional<std::vector<const BuffConditionInfo*>> conditions;
  mutable std::optional<bool> hasSpreadCondition;
};

class BuffTable : public Table<BuffInfo> {
 public:
  using Table<BuffInfo>::Table;

  // Refills the item map after the rows are in.
  void OnLoad() override;
  // The item buff rows by number, as of the last load.
  static const std::unordered_map<int32_t, const BuffInfo*>& GetItemBuffTable();
  // Empties the list and appends the online rows that apply at the level, in table order.
  std::vector<const BuffInfo*>& GetOlineBuffList(int32_t heroLevel, std::vector<const BuffInfo*>& buffList) const;

 private:
  static std::unordered_map<int32_t, const BuffInfo*>& itemBuffTable();
};

class BuffInfoTableInAsset : public KeyedTableAsset<BuffInfo, BuffTable, &BuffInfo::no> {
 public:
  ~BuffInfoTableInAsset() override;
  // The twelve values from no to apply_max_level without img, joined by "||".
  std::string GetDataString(BuffInfo& row) override;
};

extern template class Table<BuffInfo>;
extern template class TableAsset<BuffInfo, BuffTable>;
extern template class KeyedTableAsset<BuffInfo, BuffTable, &BuffInfo::no>;
