#include "battle/world/modes/dokkebe/dokkebe_monster_info.h"

#include "data/table/table_types.h"

namespace ZELRA::Dokkebe {

DokkebeMonsterTableAsset::~DokkebeMonsterTableAsset() = default;

}  // namespace ZELRA::Dokkebe

using ZELRA::Dokkebe::DokkebeMonsterInfo;
using ZELRA::Dokkebe::DokkebeMonsterTable;
template class Table<DokkebeMonsterInfo>;
template class ModeMonsterTable<DokkebeMonsterInfo>;
template class TableAsset<DokkebeMonsterInfo, DokkebeMonsterTable>;
template class KeyedTableAsset<DokkebeMonsterInfo, DokkebeMonsterTable, &DokkebeMonsterInfo::no>;

void RegisterDokkebeMonsterTableTypes() {
  TableTypes::Add<ZELRA::Dokkebe::DokkebeMonsterTableAsset>("DokkebeMonsterTableAsset");
}
