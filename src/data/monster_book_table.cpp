/*
 * Loads the monster book and groups its open rows into chapters by walking the field maps and
 * matching each spawned monster's number to a row. The field monster and field map tables must be
 * available from TableManager when OnLoad runs; otherwise an error is logged and the book has no
 * chapters. Chapters point at the table's own rows, and the chapter getters search that grouping.
 * The CSV class turns one raw line into a row, which finds its field monster and drop slots on
 * demand.
 */
#include "data/monster_book_table.h"

#include <unordered_set>

#include "battle/world/field_map_table.h"
#include "core/string_manager.h"
#include "data/field_monster_info.h"
#include "data/table/table_types.h"
#include "data/table_manager.h"
#include "model/items/monster_drop_info.h"

const FieldMonsterInfo* MonsterBookInfo::MobInfo() const {
  // Only a found row is remembered: after a miss the pointer is still null, so the next call
  // searches again.
  if (!mobInfo) mobInfo = TableManager::Instance()->Get<FieldMonsterInfo>(no);
  return mobInfo;
}

const Game::Drop::MonsterDropInfo* MonsterBookInfo::DropInfo() const {
  const FieldMonsterInfo* monster = MobInfo();
  return monster ? &monster->DropInfo() : nullptr;
}

std::string MonsterBookChapterInfo::GetChapterName() const {
  return StringManager::Instance()->GetText("chapter_index", false, {std::to_string(chpater)});
}

void MonsterBookTable::OnLoad() {
  Table<MonsterBookInfo>::OnLoad();
  // Keys are gathered first and removed afterwards, because removing during the walk would change
  // the entries being iterated.
  std::vector<int32_t> closed;
  for (const Entry& entry : Entries())
    if (!entry.row->open) closed.push_back(entry.key);
  for (const int32_t key : closed) Remove(key);
  chapterTable.clear();
  // This must follow the removal: chapters store row pointers, and a closed row must no longer be
  // found by TryGetValue.
  MakeChapterTable();
}

void MonsterBookTable::MakeChapterTable() {
  chapterTable.clear();
  TableManager* tables = TableManager::Instance();
  const FieldMonsterTable* monsters = tables->GetTable<FieldMonsterTable>();
  if (!monsters) {
    LogUtil::LogError("MonsterTable 이 로드되어 있지 않습니다. MonsterIndexTable의 그룹 테이블을 생성할 수 없습니다.");
    return;
  }
  const FieldMapTable* maps = tables->GetTable<FieldMapTable>();
  if (!maps) {
    LogUtil::LogError("MapTable 이 로드되어 있지 않습니다. MonsterIndexTable의 그룹 테이블을 생성할 수 없습니다.");
    return;
  }
  // One set serves every map and difficulty, so a monster spawned by a Normal map and later by a
  // Hard map is listed just once, under the map that comes first in the table.
  std::unordered_set<int32_t> seen;
  for (const auto& mapEntry : *maps) {
    const FieldMapInfo& map = *mapEntry.row;
    if (map.type != MapType::Field) continue;
    for (const MonsterInfo* monster : map.SpawnMonsters()) {
      if (!seen.insert(monster->no).second) continue;
      const MonsterBookInfo* entry = TryGetValue(monster->no);
      if (!monsters->ContainsKey(monster->no) || !entry) continue;
      // The chapter number comes from the map, not from the row's own chapter field. The chapter
      // is created only after an entry has qualified, so no chapter has an empty list.
      const auto [chapter, added] = chapterTable[map.difficulty].try_emplace(map.chapter);
      if (added) {
        chapter->second.difficulty = map.difficulty;
        chapter->second.chpater = map.chapter;
      }
      chapter->second.list.push_back(entry);
    }
  }
}

const MonsterBookTable::ChapterTable& MonsterBookTable::GetChapterTable(MapDifficulty difficulty) const {
  // A static object, so that the returned reference stays valid when the difficulty has no
  // chapters.
  static const ChapterTable empty;
  const auto it = chapterTable.find(difficulty);
  return it == chapterTable.end() ? empty : it->second;
}

const MonsterBookChapterInfo* MonsterBookTable::GetChapterInfo(MapDifficulty difficulty, int32_t chapter) const {
  const ChapterTable& chapters = GetChapterTable(difficulty);
  const auto it = chapters.find(chapter);
  return it == chapters.end() ? nullptr : &it->second;
}

const MonsterBookChapterInfo* MonsterBookTable::GetChapterInfo(int32_t chapter) const {
  for (const MapDifficulty difficulty : {MapDifficulty::Normal, MapDifficulty::Hard, MapDifficulty::Nightmare})
    if (const MonsterBookChapterInfo* info = GetChapterInfo(difficulty, chapter)) return info;
  return nullptr;
}

std::shared_ptr<MonsterBookInfo> OriginMonsterBookInfo::ToData() {
  auto row = std::make_shared<MonsterBookInfo>();
  row->no = no;
  // A raw stage of 1203 gives chapter 12 and stage 3.
  row->chapter = stage / 100;
  row->stage = stage % 100;
  row->checkValue = check_value;
  row->haveEffects.try_emplace(have_effect, have_effect_value);
  row->quickMove = quick_move;
  row->open = open;
  return row;
}

std::string OriginMonsterBookInfo::GetDataCheckString(MonsterBookInfo& data) {
  platform::AssetJson effects = platform::AssetJson::array();
  // Effects are flattened into one array of option number followed by value, so two effects give
  // four elements.
  for (auto& [option, value] : data.haveEffects) {
    effects.push_back(static_cast<int32_t>(option));
    effects.push_back(platform::ToAssetJson(value));
  }
  return IOriginTableDataExtension::GetJsonStringCommmon(
      &data, {{"no", platform::AssetJson(data.no)},
              {"checkValue", platform::AssetJson(data.checkValue)},
              {"quickMove", platform::AssetJson(data.quickMove)},
              {"open", platform::AssetJson(data.open)},
              {"haveEffects", std::move(effects)}});
}

MonsterBookTableInAsset::~MonsterBookTableInAsset() = default;

// These definitions match the extern template declarations in the header, so the table code is
// instantiated here and not in each file that includes it.
template class Table<MonsterBookInfo>;
template class TableAsset<MonsterBookInfo, MonsterBookTable>;
template class TableAssetHasConvertClass<MonsterBookInfo, MonsterBookTable, OriginMonsterBookInfo>;
template class KeyedTableAsset<MonsterBookInfo, MonsterBookTable, &MonsterBookInfo::no,
                               TableAssetHasConvertClass<MonsterBookInfo, MonsterBookTable, OriginMonsterBookInfo>>;

void RegisterMonsterBookTableTypes() { TableTypes::Add<MonsterBookTableInAsset>("MonsterBookTableInAsset"); }
