/*
 * Instantiates the Cow monster table's templates, which the header declares extern, and registers
 * the asset type under its name for the table loader.
 */
#include "battle/world/cow_monster_info.h"

#include "data/table/table_types.h"

CowMonsterTableAsset::~CowMonsterTableAsset() = default;

template class Table<CowMonsterInfo>;
template class ModeMonsterTable<CowMonsterInfo>;
template class TableAsset<CowMonsterInfo, CowMonsterTable>;
template class KeyedTableAsset<CowMonsterInfo, CowMonsterTable, &CowMonsterInfo::no>;

void RegisterCowMonsterTableTypes() { TableTypes::Add<CowMonsterTableAsset>("CowMonsterTableAsset"); }
