/*
 * Converts passive skills between the flat source row with numbered columns and the record with
 * lists, works out option values by level, and answers queries over the whole table. ToData packs
 * the used columns together and From spreads them out again, so a round trip can move values to
 * lower-numbered columns.
 */
#include "model/skills/passive_skill_info.h"

#include <cmath>

#include "data/table/table_types.h"
#include "model/items/item_option_extension.h"

float PassiveSkillInfo::OptionData::GetLevelValue(int32_t skillLevel) const {
  // With a base of 10 and 2.5 per level, a flat stat at level 2 is 12.5 and rounds to 12; at level
  // 4 it is 17.5 and rounds to 18. This relies on the default rounding mode.
  const float v = baseValue + levelPerValue * static_cast<float>(skillLevel - 1);
  bool isMultiply = false;
  const StatType stat = ItemOptionExtension::GetApplyStat(type, isMultiply);
  // Rounding would wipe out small fractions here: 0.25 would become 0.
  if (isMultiply || ItemOptionExtension::IsPercentOption(stat)) return v;
  // Flat stats are whole numbers; halves go to the even neighbour.
  return std::nearbyint(v);
}

std::shared_ptr<PassiveSkillInfo> OriginPassiveSkillInfo::ToData() {
  if (!open) return nullptr;
  auto row = std::make_shared<PassiveSkillInfo>();
  row->id = skill_id;
  row->name = name;
  row->grade = grade;
  row->icon = icon;
  row->maxLevel = max_level;
  row->learnPoint = learn_point;
  row->levelUpPoint = levelup_point;
  // Unused slots close up: 0 and 7 give the list {7}, which From writes back to prev_skill1.
  if (prev_skill1 > 0) row->prevSkills.push_back(prev_skill1);
  if (prev_skill2 > 0) row->prevSkills.push_back(prev_skill2);
  const auto add = [&row](ItemOption option, float value, float upValue) {
    // An up value alone is enough to keep a stat: it is 0 at level 1 and grows from there.
    if (option == ItemOption::None || (value == 0 && upValue == 0)) return;
    // If two columns name the same option, the first one stays and the later one is dropped, not
    // added.
    row->stats.try_emplace(option, PassiveSkillInfo::OptionData{option, value, upValue});
  };
  add(stat1, stat1_value, stat1_up_value);
  add(stat2, stat2_value, stat2_up_value);
  add(stat3, stat3_value, stat3_up_value);
  return row;
}

void OriginPassiveSkillInfo::From(const PassiveSkillInfo& data) {
  *this = OriginPassiveSkillInfo();
  // After the reset, slots that the record doesn't fill stay at None or 0, so nothing carries over
  // from an earlier record.
  skill_id = data.id;
  name = data.name;
  grade = data.grade;
  icon = data.icon;
  max_level = data.maxLevel;
  // ToData makes records from open rows only, so the flag can be restored without being stored.
  open = true;
  if (!data.prevSkills.empty()) prev_skill1 = data.prevSkills[0];
  if (data.prevSkills.size() > 1) prev_skill2 = data.prevSkills[1];
  learn_point = data.learnPoint;
  levelup_point = data.levelUpPoint;
  ItemOption* const options[] = {&stat1, &stat2, &stat3};
  float* const values[] = {&stat1_value, &stat2_value, &stat3_value};
  float* const upValues[] = {&stat1_up_value, &stat2_up_value, &stat3_up_value};
  size_t i = 0;
  for (const auto& [option, info] : data.stats) {
    // The row has columns for three options; further ones are left out.
    if (i == 3) break;
    *options[i] = option;
    *values[i] = info.baseValue;
    *upValues[i] = info.levelPerValue;
    ++i;
  }
}

std::string OriginPassiveSkillInfo::GetDataCheckString(PassiveSkillInfo& data) {
  From(data);
  return platform::AssetJsonText(*this);
}

const std::vector<int32_t>& PassiveSkillTable::GetNextSkillList(int32_t skillId) {
  // The caller gets a reference to this member, so a result needed beyond the next call must be
  // copied.
  _list_skill_id.clear();
  for (const auto& entry : Entries()) {
    for (const int32_t prev : entry.row->prevSkills) {
      if (prev != skillId) continue;
      _list_skill_id.push_back(entry.row->id);
      // Keeps a row from being listed twice when both its prerequisites are skillId.
      break;
    }
  }
  return _list_skill_id;
}

const std::set<ItemOption>& PassiveSkillTable::GetAllOptionSet() {
  optionList.clear();
  for (const auto& entry : Entries())
    for (const auto& [option, info] : entry.row->stats) optionList.insert(option);
  return optionList;
}

PassiveSkillTableInAsset::~PassiveSkillTableInAsset() = default;

template class Table<PassiveSkillInfo>;
template class TableAsset<PassiveSkillInfo, PassiveSkillTable>;
template class TableAssetHasConvertClass<PassiveSkillInfo, PassiveSkillTable, OriginPassiveSkillInfo>;
template class KeyedTableAsset<PassiveSkillInfo, PassiveSkillTable, &PassiveSkillInfo::id,
                               TableAssetHasConvertClass<PassiveSkillInfo, PassiveSkillTable, OriginPassiveSkillInfo>>;

void RegisterPassiveSkillTableTypes() { TableTypes::Add<PassiveSkillTableInAsset>("PassiveSkillTableInAsset"); }
