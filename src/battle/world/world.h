#pragma once
// The battle world of one map: the scene component that runs the current map. One world is current
// at a time, and the rest of the game reaches the battle through it. Each kind of map has its own
// world, which decides which map row a type and number stand for.
#include <cstdint>

#include "battle/world/map_type.h"
#include "platform/component.h"
#include "platform/math_types.h"
#include "platform/object.h"

class Hero;
class MapInfo;
class MapLoader;

namespace platform {
class SceneNode;
}

class World : public platform::Component {
 public:
  // The current world; none until a battle scene makes one current, and none once it is gone.
  static World* CurrentWorld() { return currentWorld.Get(); }
  // The current world's map type; Unknown without a current world or without a map in it.
  static MapType CurrentMapType();
  // Seconds a drop stays on the ground: the Dokkebe constant while a Dokkebe map runs, else the
  // field one (the town included).
  static float DropDisapearTime();
  // Pickups are credited at once only while the current map is a Field map.
  static bool DropObjectRealGet();

  // Makes this world the current one.
  void SetCurrentWorld() { currentWorld = platform::ObjectRef<World>(this); }

  // The row of the running map; none outside a run.
  const MapInfo* CurrentMapData() const { return currentMapData; }

  // Asks the world for the row of that map and keeps it as the current map; false when there is
  // none. A world may answer with another map than the one asked for.
  bool TryCurrentMap(MapType mapType, int32_t mapId, const MapInfo*& currentMapInfo);

  // The nearest position inside the running map's walkable area and clear of its obstacles, both in
  // the local space of the unit root; the position itself while no map is placed.
  platform::Vector3 GetContainsPosition(platform::Vector3 position) const;

  // The player's hero in this world; none until the world has placed it, and none once it is gone.
  Hero* CurrentHero() const { return currentHero.Get(); }
  // Bosses take no knockback while the running map is neither a town nor a field map.
  bool IsBossNockbackImmune() const;
  // Whether the hero may use potions by itself in this kind of world.
  virtual bool EnablePotion() const { return true; }

  // The map loader of this world (not owned), and the node the characters are placed under.
  MapLoader* map = nullptr;
  platform::SceneNode* unitAttachTransfrom = nullptr;

 protected:
  // The row this world runs for that map type and number, or none.
  virtual const MapInfo* SetCurrentMapData(MapType mapType, int32_t mapId) = 0;
  // The world's hero is written by the world alone, when it places the hero.
  void SetCurrentHero(Hero* hero);

 private:
  const MapInfo* currentMapData = nullptr;
  platform::ObjectRef<Hero> currentHero;
  static inline platform::ObjectRef<World> currentWorld;
};
