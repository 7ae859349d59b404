/*
 * Derives a creature's look address, skill rows and stat rates from its table row, and writes the
 * row as text. The address and the skill rows are built on the first read and kept in mutable
 * members, so they don't follow a later change of img, skill_1 or skill_2.
 */
#include "model/skills/creature_info.h"

#include "core/composite_format.h"
#include "core/log_util.h"
#include "data/table/table_types.h"
#include "data/table_manager.h"
#include "model/skills/monster_skill_info.h"

const std::string& CreatureInfo::SpineDataAddress() const {
  // The optional tells "not built yet" from "built and empty".
  if (!spineDataAddress) spineDataAddress = img.empty() ? std::string() : SPINE_ADDRESS_PREFIX + img;
  return *spineDataAddress;
}

const std::vector<const MonsterSkillInfo*>& CreatureInfo::SkillDatas() const {
  if (skillDatas) return *skillDatas;
  // Set before the lookups, so a missing row is logged on the first call and not looked for again.
  skillDatas.emplace();
  for (const int32_t skill : {skill_1, skill_2}) {
    if (skill <= 0) continue;
    if (const MonsterSkillInfo* row = TableManager::Instance()->Get<MonsterSkillInfo>(skill))
      skillDatas->push_back(row);
    else
      LogUtil::LogError(core::Format("not find monster skill info. no: {0}", skill));
  }
  return *skillDatas;
}

// Only the base depends on the stat. With stat_rate 0.5 and stat_rate_level 0.1, an ordinary stat
// at skill level 3 gets 0.5 + 0.1 x 2 = 0.7.
float CreatureInfo::GetApplyStatRate(int32_t skillLevel, StatType statType) const {
  float base = stat_rate;
  if (statType == StatType::PhysicalDefence || statType == StatType::SpellDefence) base = def_rate;
  else if (statType == StatType::MaxHP) base = max_hp_rate;
  return base + GetApplyStatBaseRate(skillLevel);
}

CreatureTableInAsset::~CreatureTableInAsset() = default;

std::string CreatureTableInAsset::GetDataString(CreatureInfo& row) {
  const auto number = [](float value) { return core::ToText(core::FormatArg(value)); };
  std::string text;
  text.reserve(160);
  for (const std::string& field :
       {std::to_string(row.no), row.name, row.img, row.mob_img, number(row.range), number(row.recog),
        number(row.visibility), number(row.stat_rate), number(row.max_hp_rate), number(row.def_rate),
        number(row.stat_rate_level), number(row.moveSpeed), row.explain, row.sound, std::to_string(row.skill_1),
        std::to_string(row.skill_2), number(row.scale)}) {
    // Testing the text works because the first field is a number and so never empty; later empty
    // fields still get their comma.
    if (!text.empty()) text += ',';
    text += field;
  }
  return text;
}

template class Table<CreatureInfo>;
template class TableAsset<CreatureInfo, CreatureTable>;
template class KeyedTableAsset<CreatureInfo, CreatureTable, &CreatureInfo::no>;

void RegisterCreatureTableTypes() { TableTypes::Add<CreatureTableInAsset>("CreatureTableInAsset"); }
