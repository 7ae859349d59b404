#pragma once
// The templates of a mode's map or monster table family are compiled once, in the family's own
// .cpp (KEYWORD empty), and declared extern beside its rows for every other unit (KEYWORD extern).
// The rows, the table and the asset are the family's own; this spells out only what every family
// instantiates.

#define RPG_MODE_MONSTER_TABLE_INSTANCES(KEYWORD, INFO, TABLE) \
  KEYWORD template class Table<INFO>;                           \
  KEYWORD template class ModeMonsterTable<INFO>;                \
  KEYWORD template class TableAsset<INFO, TABLE>;               \
  KEYWORD template class KeyedTableAsset<INFO, TABLE, &INFO::no>;

#define RPG_MODE_MAP_TABLE_INSTANCES(KEYWORD, INFO, TABLE)   \
  KEYWORD template class Table<INFO>;                        \
  KEYWORD template class MapTable<INFO>;                     \
  KEYWORD template class TableAsset<INFO, TABLE>;            \
  KEYWORD template class KeyedTableAsset<INFO, TABLE, &INFO::no>; \
  KEYWORD template class MapTableInAsset<INFO, TABLE>;
