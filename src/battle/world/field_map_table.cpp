/*
 * Groups the loaded map rows by type and chapter, and answers which map comes before or after
 * another and which one sits at a chapter's stage. OnLoad fills typeTable and fieldData, and the
 * lookups only read them, so they find nothing before a load. The asset class beside it writes a
 * row out as one line of text.
 */
#include "battle/world/field_map_table.h"

#include "core/composite_format.h"
#include "data/table/table_types.h"

void FieldMapTable::OnLoad() {
  // The base load comes first, because the loop below reads the finished entries. Clearing
  // typeTable keeps a second load from leaving old row pointers or listing rows twice.
  MapTable<FieldMapInfo>::OnLoad();
  typeTable.clear();
  // These are plain pointers; the entries go on owning the rows, so the index is good only as long
  // as they are.
  for (const Entry& entry : Entries()) typeTable[entry.row->type][entry.row->chapter].push_back(entry.row.get());
  fieldData = ZELRA::Data::FieldData(*this);
}

bool FieldMapTable::IsPrevMap(const FieldMapInfo& currentMap, int32_t prevId) const {
  const FieldMapInfo* other = TryGetValue(prevId);
  if (!other) return false;
  // Difficulty outranks the chain: a lower one is previous and a higher one is not, whatever the
  // links say. Only equal difficulties reach the base check.
  if (other->difficulty > currentMap.difficulty) return false;
  if (other->difficulty < currentMap.difficulty) return true;
  return MapTable<FieldMapInfo>::IsPrevMap(currentMap, prevId);
}

bool FieldMapTable::IsNextMap(const FieldMapInfo& currentMap, int32_t nextId) const {
  const FieldMapInfo* other = TryGetValue(nextId);
  if (!other) return false;
  if (other->difficulty < currentMap.difficulty) return false;
  if (other->difficulty > currentMap.difficulty) return true;
  return MapTable<FieldMapInfo>::IsNextMap(currentMap, nextId);
}

const FieldMapTable::ChapterTable* FieldMapTable::GetChapterTable(MapType type) const {
  const auto it = typeTable.find(type);
  return it == typeTable.end() ? nullptr : &it->second;
}

// The pointer leads into fieldData, which OnLoad assigns anew, so it must not be kept across a
// load.
const ZELRA::Data::FieldDifficultyInfo* FieldMapTable::GetDifficultyInfo(MapDifficulty difficulty) const {
  const auto it = fieldData.dicDifficulty.find(difficulty);
  return it == fieldData.dicDifficulty.end() ? nullptr : &it->second;
}

std::string FieldMapTableInAsset::GetDataString(FieldMapInfo& row) {
  std::string text;
  text.reserve(160);
  // A flag, not the length of the text, decides on the separator, so an empty first value still
  // keeps its place.
  bool first = true;
  const auto add = [&](const core::FormatArg& value) {
    if (!first) text += "||";
    first = false;
    text += core::ToText(value);
  };
  // The order of these calls is the format: a reader can tell the values apart by position alone.
  // Enums go out as their numbers.
  add(row.no);
  add(row.name);
  add(row.chapter_name);
  add(row.chapter_img);
  add(row.img);
  add(static_cast<int32_t>(row.type));
  add(static_cast<int32_t>(row.difficulty));
  add(row.monster_max);
  add(row.boss);
  add(row.bgm);
  add(row.prev_map);
  add(row.next_map);
  add(row.boss_summon);
  add(row.drop_reward);
  add(row.viability);
  add(row.open);
  return text;
}

FieldMapTableInAsset::~FieldMapTableInAsset() = default;

// The header declares these templates extern, so this is where their code is generated; without
// these lines other users would fail to link.
template class Table<FieldMapInfo>;
template class MapTable<FieldMapInfo>;
template class TableAsset<FieldMapInfo, FieldMapTable>;
template class KeyedTableAsset<FieldMapInfo, FieldMapTable, &FieldMapInfo::no>;
template class MapTableInAsset<FieldMapInfo, FieldMapTable>;

void RegisterFieldMapTableTypes() { TableTypes::Add<FieldMapTableInAsset>("FieldMapTableInAsset"); }

MapDifficulty FieldMapTable::GetFieldDifficulty(int32_t chapter) const {
  const ChapterTable* chapters = GetChapterTable(MapType::Field);
  if (chapters == nullptr) return MapDifficulty::Normal;
  const auto found = chapters->find(chapter);
  if (found == chapters->end() || found->second.empty()) return MapDifficulty::Normal;
  // The first row in table order speaks for the whole chapter.
  return found->second.front()->difficulty;
}

const FieldMapInfo* FieldMapTable::GetFieldMap(int32_t chapter, int32_t stage) const {
  const ChapterTable* chapters = GetChapterTable(MapType::Field);
  if (chapters == nullptr) return nullptr;
  const auto found = chapters->find(chapter);
  if (found == chapters->end()) return nullptr;
  // When two rows of a chapter share a stage, the earlier one in table order wins.
  for (const FieldMapInfo* row : found->second)
    if (row->stage == stage) return row;
  return nullptr;
}
