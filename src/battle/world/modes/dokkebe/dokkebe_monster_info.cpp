/*
 * Registers the Dokkebe monster asset's type under its name and provides the table template
 * instances that the header declares extern.
 */
#include "battle/world/modes/dokkebe/dokkebe_monster_info.h"

#include "data/table/table_types.h"

namespace ZELRA::Dokkebe {

DokkebeMonsterTableAsset::~DokkebeMonsterTableAsset() = default;

}  // namespace ZELRA::Dokkebe

RPG_MODE_MONSTER_TABLE_INSTANCES(, ZELRA::Dokkebe::DokkebeMonsterInfo, ZELRA::Dokkebe::DokkebeMonsterTable)

void RegisterDokkebeMonsterTableTypes() {
  TableTypes::Add<ZELRA::Dokkebe::DokkebeMonsterTableAsset>("DokkebeMonsterTableAsset");
}
