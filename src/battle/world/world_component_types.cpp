/*
 * Connects world templates to the component registry. RegisterWorldComponentTypes enters the map
 * loader, target point and field world, then calls the registration function of each special
 * world. The read callbacks copy template JSON into a world's links; ReadWorldLinks does the part
 * that all world kinds share.
 */
#include "battle/world/world_component_types.h"

#include <string>

#include "battle/combat/target_point.h"
#include "battle/world/field_dungeon.h"
#include "battle/world/map_loader.h"
#include "platform/component_types.h"

namespace {

// The optional is assigned on a successful read alone, so a missing key leaves the link as it was
// instead of turning it into an empty path.
void ReadPath(const platform::AssetJson& p, const char* key, std::optional<std::string>& path) {
  std::string value;
  if (platform::ReadProperty(p, key, value)) path = value;
}

}  // namespace

void ReadWorldLinks(const platform::AssetJson& p, WorldLinks& links) {
  ReadPath(p, "map", links.map);
  ReadPath(p, "unitAttachTransfrom", links.unitAttachTransfrom);
  ReadPath(p, "projectileRootTransform", links.projectileRootTransform);
  ReadPath(p, "dropObjectRootTransform", links.dropObjectRootTransform);
  ReadPath(p, "effectAttachTransfrom", links.effectAttachTransfrom);
  ReadPath(p, "heroCam", links.heroCam);
  ReadPath(p, "monsterSpawnCam", links.monsterSpawnCam);
  ReadPath(p, "targetPoint", links.targetPoint);
  platform::ReadProperty(p, "avaliableTypeList", links.avaliableTypes);
  platform::ReadProperty(p, "rebirthMyHero", links.rebirthMyHero);
}

void RegisterGoldCaveComponentTypes();
void RegisterDragonComponentTypes();
void RegisterDokkebeComponentTypes();
void RegisterChaosComponentTypes();
void RegisterCowComponentTypes();

void RegisterWorldComponentTypes() {
  using platform::AssetJson;
  // The name is checked first, so a MapLoader type that is already registered is left in place.
  if (!platform::ComponentTypes::Has("MapLoader")) platform::ComponentTypes::Register<MapLoader>("MapLoader");
  RegisterTargetPointComponentType();
  platform::ComponentTypes::Register<FieldDungeon>(FieldDungeon::ClassName, [](FieldDungeon& world, const AssetJson& p) {
    FieldDungeon::Links& links = world.links;
    // The shared links are read first, then the camera and two gates that this callback adds.
    ReadWorldLinks(p, links);
    ReadPath(p, "gateOpenCam", links.gateOpenCam);
    ReadPath(p, "prevGate", links.prevGate);
    ReadPath(p, "nextGate", links.nextGate);
  });
  RegisterGoldCaveComponentTypes();
  RegisterDragonComponentTypes();
  RegisterDokkebeComponentTypes();
  RegisterChaosComponentTypes();
  RegisterCowComponentTypes();
}
