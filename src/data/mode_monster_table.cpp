// The monster helper of TableManager.
#include "data/mode_monster_table.h"

#include "battle/world/cow_monster_info.h"
#include "battle/world/modes/chaos/chaos_monster_info.h"
#include "battle/world/modes/dokkebe/dokkebe_monster_info.h"
#include "battle/world/modes/dragon/dragon_monster_info.h"
#include "battle/world/modes/goldcave/gold_cave_monster_info.h"
#include "data/field_monster_info.h"

const MonsterInfo* TableManager::GetModeMonsterInfo(const MapInfo& mapInfo, int32_t mobId) {
  switch (mapInfo.type) {
    case MapType::Town:
    case MapType::Field:
      break;
    case MapType::Chaos:
      return GetModeMonsterInfo<ChaosMonsterTable>(mapInfo, mobId);
    case MapType::Cow:
      return GetModeMonsterInfo<CowMonsterTable>(mapInfo, mobId);
    case MapType::GoldCave:
      return GetModeMonsterInfo<ZELRA::GoldCave::GoldCaveMonsterTable>(mapInfo, mobId);
    case MapType::Dragon:
      return GetModeMonsterInfo<ZELRA::Dragon::DragonMonsterTable>(mapInfo, mobId);
    case MapType::Dokkebe:
      return GetModeMonsterInfo<ZELRA::Dokkebe::DokkebeMonsterTable>(mapInfo, mobId);
    default:
      // The monster tables of the other modes come with their modes; until then none is loaded.
      if (IsModeMap(mapInfo.type)) return nullptr;
      LogUtil::LogWarning("not defined mode!!");
      break;
  }
  // Town and field monsters are rows of the field monster table.
  return Get<FieldMonsterInfo>(mobId);
}
