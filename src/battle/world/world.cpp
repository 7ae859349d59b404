#include "battle/world/world.h"

#include "battle/characters/hero.h"
#include "battle/world/map.h"
#include "battle/world/map_info.h"
#include "battle/world/map_loader.h"
#include "data/constant_data.h"

MapType World::CurrentMapType() {
  const World* world = CurrentWorld();
  const MapInfo* map = world != nullptr ? world->CurrentMapData() : nullptr;
  return map != nullptr ? map->type : MapType::Unknown;
}

float World::DropDisapearTime() {
  return CurrentMapType() == MapType::Dokkebe ? ConstantDataTable::DokkebeDropDisapearTime()
                                              : ConstantDataTable::FieldDropDisapearTime();
}

bool World::DropObjectRealGet() { return CurrentMapType() == MapType::Field; }

bool World::IsBossNockbackImmune() const {
  return currentMapData != nullptr && currentMapData->type != MapType::Town && currentMapData->type != MapType::Field;
}

bool World::TryCurrentMap(MapType mapType, int32_t mapId, const MapInfo*& currentMapInfo) {
  currentMapData = SetCurrentMapData(mapType, mapId);
  currentMapInfo = currentMapData;
  return currentMapData != nullptr;
}

platform::Vector3 World::GetContainsPosition(platform::Vector3 position) const {
  if (map == nullptr || map->CurrentMap == nullptr) return position;
  return map->CurrentMap->GetContainsPosition(unitAttachTransfrom, position);
}

void World::SetCurrentHero(Hero* hero) { currentHero = platform::ObjectRef<Hero>(hero); }
