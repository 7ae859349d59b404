/*
 * Supplies the drop list of a field monster, the per-kind index of the monster table and the text
 * form of a row. OnLoad groups the rows by sub_type first, then reads the gold and event monsters
 * back through GetSubTypeList to fill the static members.
 */
#include "data/field_monster_info.h"

#include "core/composite_format.h"
#include "data/table/table_types.h"
#include "model/items/monster_drop_info.h"

const Game::Drop::MonsterDropInfo& FieldMonsterInfo::DropInfo() const {
  // Built on the first call and reused, so later changes to the drop columns do not show in the
  // result.
  if (!dropInfo) {
    dropInfo = MakeDropInfo();
    dropInfo->Add(STAT_STONE_INDEX, drop9, drop9_prob);
    dropInfo->Add(EVENT_COIN_INDEX, drop10, drop10_prob);
  }
  return *dropInfo;
}

void FieldMonsterTable::OnLoad() {
  Table<FieldMonsterInfo>::OnLoad();
  // The index holds plain row pointers and the id list is static, so both are cleared before
  // refilling to drop entries of an earlier load.
  subTypeTable.clear();
  EventMonsterIDList.clear();
  GoldID = 0;
  for (const Entry& entry : Entries()) subTypeTable[entry.row->sub_type].push_back(entry.row.get());
  if (const auto* gold = GetSubTypeList(MonsterSubType::GoldAhng)) {
    // Taking front() is valid because GetSubTypeList returns null for an empty list as well as for
    // a missing kind.
    GoldID = gold->front()->no;
    for (const FieldMonsterInfo* row : *gold) EventMonsterIDList.push_back(row->no);
  }
  if (const auto* events = GetSubTypeList(MonsterSubType::Event)) {
    for (const FieldMonsterInfo* row : *events) EventMonsterIDList.push_back(row->no);
  }
}

const std::vector<const FieldMonsterInfo*>* FieldMonsterTable::GetSubTypeList(MonsterSubType subType) const {
  const auto it = subTypeTable.find(subType);
  return it == subTypeTable.end() || it->second.empty() ? nullptr : &it->second;
}

std::string FieldMonsterTableInAsset::GetDataString(FieldMonsterInfo& row) {
  std::string text;
  text.reserve(256);
  bool first = true;
  // Writes the comma before each value except the first, so the text has no trailing comma.
  const auto add = [&](const core::FormatArg& value) {
    if (!first) text += ',';
    first = false;
    text += core::ToText(value);
  };
  add(row.no);
  add(row.name);
  add(row.stage);
  // Cast so that the kind is written as its number.
  add(static_cast<int32_t>(row.sub_type));
  add(row.img);
  add(row.img_color);
  add(row.mob_img);
  add(row.scale);
  add(row.disposition);
  add(row.range);
  add(row.min_range);
  add(row.projectile);
  add(row.projectile);
  add(row.visibility);
  add(row.level);
  add(row.hp);
  add(row.p_dam);
  add(row.s_dam);
  add(row.p_def);
  add(row.s_def);
  add(row.a_spd);
  add(row.m_spd);
  add(row.dam_reduce);
  add(row.exp);
  add(row.sound);
  add(row.skill1);
  add(row.skill2);
  add(row.skill1_prob);
  add(row.skill2_prob);
  // These 18 values follow the 29 added above, which gives 47; drop10 and its probability are not
  // written.
  const int32_t drops[] = {row.drop1, row.drop1_prob, row.drop2, row.drop2_prob, row.drop3, row.drop3_prob,
                           row.drop4, row.drop4_prob, row.drop5, row.drop5_prob, row.drop6, row.drop6_prob,
                           row.drop7, row.drop7_prob, row.drop8, row.drop8_prob, row.drop9, row.drop9_prob};
  for (const int32_t value : drops) add(value);
  return text;
}

FieldMonsterTableInAsset::~FieldMonsterTableInAsset() = default;

template class Table<FieldMonsterInfo>;
template class TableAsset<FieldMonsterInfo, FieldMonsterTable>;
template class KeyedTableAsset<FieldMonsterInfo, FieldMonsterTable, &FieldMonsterInfo::no>;

void RegisterFieldMonsterTableTypes() { TableTypes::Add<FieldMonsterTableInAsset>("FieldMonsterTableInAsset"); }
