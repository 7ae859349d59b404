#include "model/skills/monster_skill_info.h"

#include "data/table/table_types.h"

MonsterSkillTableInAsset::~MonsterSkillTableInAsset() = default;

template class Table<MonsterSkillInfo>;
template class TableAsset<MonsterSkillInfo, Table<MonsterSkillInfo>>;
template class KeyedTableAsset<MonsterSkillInfo, Table<MonsterSkillInfo>, &MonsterSkillInfo::no>;

void RegisterMonsterSkillTableTypes() { TableTypes::Add<MonsterSkillTableInAsset>("MonsterSkillTableInAsset"); }
