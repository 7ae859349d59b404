/*
 * Ties the component names used in map templates to C++ types, each with an optional reader that
 * copies JSON properties into a new component. The readers only store link paths; Map and Gate
 * turn them into pointers later, in their Awake. Malformed NPC data raises AssetFormatError
 * instead of being skipped.
 */
#include "battle/world/map_component_types.h"

#include <optional>
#include <string>

#include "battle/world/gate.h"
#include "battle/world/map.h"
#include "battle/world/map_spine_animator.h"
#include "battle/world/monster_spawn_position.h"
#include "battle/world/npc_spawn_position.h"
#include "battle/world/obstacle.h"
#include "platform/animation/animator.h"
#include "platform/animation/skeleton_graphic.h"
#include "platform/camera_rig.h"
#include "platform/component_types.h"
#include "platform/enum_names.h"
#include "platform/physics/collider2d.h"
#include "platform/ui/sprite_renderer.h"

namespace {

// The optional keeps "not given" apart from "given but empty": an absent key leaves path unset,
// while an empty text sets it, which Gate's links and Map's node links read as the component's own
// node.
void ReadPath(const platform::AssetJson& p, const char* key, std::optional<std::string>& path) {
  std::string value;
  if (platform::ReadProperty(p, key, value)) path = value;
}

}  // namespace

void RegisterMapComponentTypes() {
  platform::RegisterPhysicsComponentTypes();
  platform::RegisterAnimationComponentTypes();
  platform::RegisterAnimatorComponentType();
  platform::RegisterCameraComponentTypes();
  // The ground, props and decorations name their pictures.
  platform::RegisterSpriteRendererComponentType();
  using platform::AssetJson;
  using platform::ReadProperty;
  platform::ComponentTypes::Register<Map>("Map", [](Map& map, const AssetJson& p) {
    Map::LinkPaths& links = map.links;
    ReadPath(p, "camBoundingShpape", links.camBoundingShpape);
    ReadPath(p, "startPos", links.startPos);
    ReadPath(p, "prevStartPos", links.prevStartPos);
    ReadPath(p, "prevGateRoot", links.prevGateRoot);
    ReadPath(p, "nextGateRoot", links.nextGateRoot);
    ReadPath(p, "areaStart", links.areaStart);
    ReadPath(p, "areaEnd", links.areaEnd);
  });
  // Registered without a reader, so no template property is copied into an obstacle here.
  platform::ComponentTypes::Register<Obstacle>("Obstacle");
  platform::ComponentTypes::Register<NpcSpawnPosition>("NpcSpawnPosition", [](NpcSpawnPosition& spawn, const AssetJson& p) {
    const auto it = p.find("spawnInfo");
    // Without spawnInfo the point stays without data, and Map leaves it out of both its NPC lists.
    if (it == p.end()) return;
    if (!it->is_object()) throw platform::AssetFormatError("spawnInfo must be an object");
    // Filled as a local and moved into the point only at the end, so a throw on a bad dir leaves
    // the point's spawnInfo unchanged.
    NpcSpawnPosition::NpcSpawn info;
    ReadProperty(*it, "type", info.type);
    ReadProperty(*it, "img", info.img);
    ReadProperty(*it, "jobName", info.jobName);
    ReadProperty(*it, "name", info.name);
    std::string dir;
    // A missing dir keeps the default direction, but a text that names no CharacterDirectionType
    // value stops the load with an error.
    if (ReadProperty(*it, "dir", dir)) {
      int64_t value = 0;
      if (!platform::ParseEnumText(platform::EnumViewOf<CharacterDirectionType>(), dir, value))
        throw platform::AssetFormatError("unknown dir \"" + dir + "\"");
      info.dir = static_cast<CharacterDirectionType>(value);
    }
    ReadProperty(*it, "close", info.close);
    std::string address;
    // Set only when the template gives the key, so an unset address can be told from an empty one.
    if (ReadProperty(*it, "spineDataAddress", address)) info.spineDataAddress = address;
    spawn.spawnInfo = std::move(info);
  });
  platform::ComponentTypes::Register<MonsterSpawnPosition>(
      "MonsterSpawnPosition", [](MonsterSpawnPosition& position, const AssetJson& p) {
        ReadProperty(p, "randomRadius", position.randomRadius);
        ReadProperty(p, "ignoreHasMonster", position.ignoreHasMonster);
      });
  platform::ComponentTypes::Register<Gate>("Gate", [](Gate& gate, const AssetJson& p) {
    // This is just a starting value: Gate::Refresh overwrites it, and the gate stays closed until
    // Refresh or Open opens it.
    ReadProperty(p, "WarpNo", gate.WarpNo);
    ReadPath(p, "animator", gate.animatorPath);
    ReadPath(p, "gateOnAnimator", gate.gateOnAnimatorPath);
    ReadPath(p, "gateCollider", gate.gateColliderPath);
  });
  platform::ComponentTypes::Register<Equipment>("Equipment");
  RegisterMapSpineAnimatorTypes();
}
