// The map helpers of TableManager.
#include "data/map_table.h"

#include "battle/world/cow_map_info.h"
#include "battle/world/field_map_table.h"
#include "battle/world/modes/chaos/chaos_map_info.h"
#include "battle/world/modes/dokkebe/dokkebe_map_info.h"
#include "battle/world/modes/dragon/dragon_map_info.h"
#include "battle/world/modes/goldcave/gold_cave_map_info.h"
#include "data/table_manager.h"

// The map type chooses the row type and mapId is looked up among those rows, so the same id under
// Chaos and Cow asks for different rows. A type without a case gives null with no log. A new map
// type needs a case both here and in GetMapInfoByLevel.
const MapInfo* TableManager::GetMapInfo(MapType mapType, int32_t mapId) {
  switch (mapType) {
    // Town and field maps share one row type, so the id alone tells them apart.
    case MapType::Town:
    case MapType::Field:
      return Get<FieldMapInfo>(mapId);
    case MapType::Chaos:
      return Get<ChaosMapInfo>(mapId);
    case MapType::Cow:
      return Get<CowMapInfo>(mapId);
    case MapType::GoldCave:
      return Get<ZELRA::GoldCave::GoldCaveMapInfo>(mapId);
    case MapType::Dragon:
      return Get<ZELRA::Dragon::DragonMapInfo>(mapId);
    case MapType::Dokkebe:
      // Dokkebe rows are keyed by floor.
      return Get<ZELRA::Dokkebe::DokkebeMapInfo>(mapId);
    default:
      // The map rows of the other modes come with their modes; until then those maps do not exist.
      return nullptr;
  }
}

// Chooses the row and table types from the map type, then leaves the search by level and
// difficulty to the template of the same name.
const MapInfo* TableManager::GetMapInfoByLevel(MapType mapType, int32_t mapLevel, MapDifficulty difficulty) {
  switch (mapType) {
    case MapType::Town:
    case MapType::Field:
      // The explicit template arguments select the template overload, so this does not call
      // itself.
      return GetMapInfoByLevel<FieldMapInfo, FieldMapTable>(mapLevel, difficulty);
    case MapType::Chaos:
      return GetMapInfoByLevel<ChaosMapInfo, ChaosMapTable>(mapLevel, difficulty);
    case MapType::Cow:
      return GetMapInfoByLevel<CowMapInfo, CowMapTable>(mapLevel, difficulty);
    case MapType::GoldCave:
      return GetMapInfoByLevel<ZELRA::GoldCave::GoldCaveMapInfo, ZELRA::GoldCave::GoldCaveMapTable>(mapLevel, difficulty);
    case MapType::Dragon:
      return GetMapInfoByLevel<ZELRA::Dragon::DragonMapInfo, ZELRA::Dragon::DragonMapTable>(mapLevel, difficulty);
    case MapType::Dokkebe:
      return GetMapInfoByLevel<ZELRA::Dokkebe::DokkebeMapInfo, ZELRA::Dokkebe::DokkebeMapTable>(mapLevel, difficulty);
    default:
      // The other mode map tables come with their modes.
      if (IsModeMap(mapType)) return nullptr;
      // Reached only by a type that has no case and is not a mode map. The caller gets null either
      // way; the log is the only difference between the two.
      LogUtil::LogError(core::Format("not defined maptype : {0}", platform::EnumToString(mapType)));
      return nullptr;
  }
}
