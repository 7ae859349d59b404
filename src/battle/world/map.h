#pragma once
// The root component of a map template: where the hero starts, where the gates stand, the walkable
// rectangle, the obstacles that push positions out, the town NPCs and the monster spawn points.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/math_types.h"

namespace platform {
class Collider2D;
class SceneNode;
}  // namespace platform
class MonsterSpawnPosition;
class NpcSpawnPosition;
class Obstacle;

class Map : public platform::Component {
 public:
  // The links a template gives, as paths from the map's root; empty ones stay empty.
  struct LinkPaths {
    std::optional<std::string> camBoundingShpape, startPos, prevStartPos, prevGateRoot, nextGateRoot, areaStart, areaEnd;
  };

  Map() = default;
  Map(const Map& other) : Component(other), links(other.links) {}

  platform::Vector3 StartPosition() const;
  platform::Vector3 PrevGatePosition() const;
  platform::Vector3 NextGatePosition() const;
  // Without prevStartPos: a warning naming the map, and the map root's position.
  platform::Vector3 PrevStartPosition() const;

  // A position in root's local space clamped into the walkable rectangle, then pushed out of each
  // obstacle in list order, and given back in root's local space.
  platform::Vector3 GetContainsPosition(const platform::SceneNode* root, platform::Vector3 localPosition) const;
  // The NPC points with spawn data that is not closed, in template order.
  void GetNpcSpawnPositions(std::vector<NpcSpawnPosition*>& list) const;
  // Their skeleton addresses that are not empty, once each.
  void GetNpcSpineDataAddressList(std::vector<std::string>& list) const;
  const std::vector<MonsterSpawnPosition*>& GetMonsterSpawnPositions() const { return monsterSpawnPositions; }
  platform::Collider2D* GetCameraBoudingShape() const { return camBoundingShpape; }
  const std::vector<Obstacle*>& Obstacles() const { return obstacleList; }

  // Fills the empty links from the paths under mapBase + "_map_base".
  void AutoLink(std::string_view mapBase);

  platform::Collider2D* camBoundingShpape = nullptr;
  platform::SceneNode* startPos = nullptr;
  platform::SceneNode* prevStartPos = nullptr;
  platform::SceneNode* prevGateRoot = nullptr;
  platform::SceneNode* nextGateRoot = nullptr;
  platform::SceneNode* areaStart = nullptr;
  platform::SceneNode* areaEnd = nullptr;
  platform::Vector2 MinPosition;
  platform::Vector2 MaxPosition;
  LinkPaths links;

 protected:
  // Links the template's paths, collects the obstacles, NPC and monster points, numbers the
  // monster points and takes the walkable rectangle.
  void Awake() override;
  void OnEnable() override { TakeArea(); }

 private:
  void TakeArea();

  std::vector<Obstacle*> obstacleList;
  std::vector<NpcSpawnPosition*> npcSpawnList;
  std::vector<MonsterSpawnPosition*> monsterSpawnPositions;
};

// A marker component of equipment objects in templates; it does nothing.
class Equipment : public platform::Component {};
