#pragma once
// Passive skill rows: up to three item options that grow with the level, up to two prerequisite
// passives, and their point costs; the table's tree queries.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/serialize_dictionary.h"
#include "data/table/csv_data.h"
#include "data/table/table.h"
#include "data/table/table_asset.h"
#include "model/items/item_grade.h"
#include "model/items/item_option.h"
#include "platform/data_asset.h"

class PassiveSkillInfo {
 public:
  struct OptionData {
    ItemOption type = ItemOption::None;
    float baseValue = 0;      // at level 1
    float levelPerValue = 0;  // added per level

    // baseValue + levelPerValue x (level - 1) in single precision; rounded half to even unless the
    // option multiplies or its stat is a percent stat.
    float GetLevelValue(int32_t skillLevel) const;

    template <class Self = OptionData>
    static constexpr auto AssetFields() {
      return std::make_tuple(platform::Field("type", &Self::type),
                             platform::Field("baseValue", &Self::baseValue),
                             platform::Field("levelPerValue", &Self::levelPerValue));
    }
  };

  int32_t id = 0;
  std::string name;  // text key
  ItemGrade grade = ItemGrade::None;
  std::string icon;
  int32_t maxLevel = 0;
  std::vector<int32_t> prevSkills;
  int32_t learnPoint = 0;
  int32_t levelUpPoint = 0;  // for each level above 1
  QD::SerializeDictionary<ItemOption, OptionData> stats;

  template <class Self = PassiveSkillInfo>
  static constexpr auto AssetFields() {
    using P = Self;
    return std::make_tuple(platform::Field("id", &P::id), platform::Field("name", &P::name),
                           platform::Field("grade", &P::grade), platform::Field("icon", &P::icon),
                           platform::Field("maxLevel", &P::maxLevel), platform::Field("prevSkills", &P::prevSkills),
                           platform::Field("learnPoint", &P::learnPoint),
                           platform::Field("levelUpPoint", &P::levelUpPoint), platform::Field("stats", &P::stats));
  }
};

class OriginPassiveSkillInfo : public IOriginTableData<PassiveSkillInfo> {
 public:
  static constexpr CSVData CSV_DATA{"PassiveSkillTable", "skill_id"};

  int32_t skill_id = 0;
  std::string name;
  ItemGrade grade = ItemGrade::None;
  std::string icon;
  int32_t max_level = 0;
  bool open = false;
  int32_t prev_skill1 = 0;
  int32_t prev_skill2 = 0;
  int32_t learn_point = 0;
  int32_t levelup_point = 0;
  ItemOption stat1 = ItemOption::None;
  float stat1_value = 0, stat1_up_value = 0;
  ItemOption stat2 = ItemOption::None;
  float stat2_value = 0, stat2_up_value = 0;
  ItemOption stat3 = ItemOption::None;
  float stat3_value = 0, stat3_up_value = 0;

  // No record for a row that is not open; a stat without a value or an up value is left out.
  std::shared_ptr<PassiveSkillInfo> ToData() override;
  // This row cleared and refilled from the record (open set, options in map order).
  void From(const PassiveSkillInfo& data);
  // From(data), then this row's JSON.
  std::string GetDataCheckString(PassiveSkillInfo& data) override;

  template <class Self = OriginPassiveSkillInfo>
  static constexpr auto AssetFields() {
    using O = Self;
    return std::make_tuple(
        platform::Field("skill_id", &O::skill_id), platform::Field("name", &O::name),
        platform::Field("grade", &O::grade), platform::Field("icon", &O::icon),
        platform::Field("max_level", &O::max_level), platform::Field("open", &O::open),
        platform::Field("prev_skill1", &O::prev_skill1), platform::Field("prev_skill2", &O::prev_skill2),
        platform::Field("learn_point", &O::learn_point), platform::Field("levelup_point", &O::levelup_point),
        platform::Field("stat1", &O::stat1), platform::Field("stat1_value", &O::stat1_value),
        platform::Field("stat1_up_value", &O::stat1_up_value), platform::Field("stat2", &O::stat2),
        platform::Field("stat2_value", &O::stat2_value), platform::Field("stat2_up_value", &O::stat2_up_value),
        platform::Field("stat3", &O::stat3), platform::Field("stat3_value", &O::stat3_value),
        platform::Field("stat3_up_value", &O::stat3_up_value));
  }
};

class PassiveSkillTable : public Table<PassiveSkillInfo> {
 public:
  using Table<PassiveSkillInfo>::Table;

  // The ids of the rows that name skillId as a prerequisite, in table order, in one list that
  // every call refills.
  const std::vector<int32_t>& GetNextSkillList(int32_t skillId);
  // Every option of every row, in one set that every call refills.
  const std::set<ItemOption>& GetAllOptionSet();

 private:
  std::vector<int32_t> _list_skill_id;
  std::set<ItemOption> optionList;
};

class PassiveSkillTableInAsset
    : public KeyedTableAsset<PassiveSkillInfo, PassiveSkillTable, &PassiveSkillInfo::id,
                             TableAssetHasConvertClass<PassiveSkillInfo, PassiveSkillTable, OriginPassiveSkillInfo>> {
 public:
  ~PassiveSkillTableInAsset() override;
};

extern template class Table<PassiveSkillInfo>;
extern template class TableAsset<PassiveSkillInfo, PassiveSkillTable>;
extern template class TableAssetHasConvertClass<PassiveSkillInfo, PassiveSkillTable, OriginPassiveSkillInfo>;
extern template class KeyedTableAsset<PassiveSkillInfo, PassiveSkillTable, &PassiveSkillInfo::id,
                                      TableAssetHasConvertClass<PassiveSkillInfo, PassiveSkillTable,
                                                                OriginPassiveSkillInfo>>;
