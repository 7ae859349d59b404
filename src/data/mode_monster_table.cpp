// The monster helper of TableManager.
#include "data/mode_monster_table.h"

#include "data/field_monster_info.h"

const MonsterInfo* TableManager::GetModeMonsterInfo(const MapInfo& mapInfo, int32_t mobId) {
  switch (mapInfo.type) {
    case MapType::Town:
    case MapType::Field:
      break;
    case MapType::Chaos:
    case MapType::Cow:
    case MapType::Dokkebe:
    case MapType::GoldCave:
    case MapType::Dragon:
      // The monster tables of the five modes come with their modes; until then none is loaded.
      return nullptr;
    default:
      LogUtil::LogWarning("not defined mode!!");
      break;
  }
  // Town and field monsters are rows of the field monster table.
  return Get<FieldMonsterInfo>(mobId);
}
