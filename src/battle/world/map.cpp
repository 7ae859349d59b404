/*
 * Resolves a map template's links into nodes and answers position and spawn queries from them.
 * Awake follows the paths in links and gathers the obstacles and spawn points below the root,
 * while AutoLink fills links from conventional node names. Both end in TakeArea, which caches the
 * walkable rectangle that GetContainsPosition clamps to, so a marker moved later counts only after
 * TakeArea runs again, as it does in OnEnable.
 */
#include "battle/world/map.h"

#include <algorithm>

#include "battle/world/monster_spawn_position.h"
#include "battle/world/npc_spawn_position.h"
#include "battle/world/obstacle.h"
#include "core/component_helper.h"
#include "core/log_util.h"
#include "platform/physics/collider2d.h"
#include "platform/scene_node.h"

namespace {

// A missing node counts as the world origin, so callers need no null check.
platform::Vector3 WorldOf(const platform::SceneNode* node) {
  return node != nullptr ? node->position() : platform::Vector3::zero();
}

// Clamped as the engine's clamp does: below min gives min, else above max gives max.
float Clamp(float value, float min, float max) {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}

}  // namespace

// Copying a Map carries over only links, so a copy starts with null pointers and finds its own
// nodes here instead of pointing into the template.
void Map::Awake() {
  platform::SceneNode* root = node();
  if (root != nullptr) {
    const auto linkNode = [root](platform::SceneNode*& target, const std::optional<std::string>& path) {
      if (target == nullptr && path) target = path->empty() ? root : root->Find(*path);
    };
    // Handled apart from the nodes below because the target is a component on the found node, not
    // the node itself.
    if (camBoundingShpape == nullptr && links.camBoundingShpape)
      if (platform::SceneNode* found = root->Find(*links.camBoundingShpape))
        camBoundingShpape = found->GetComponent<platform::Collider2D>();
    linkNode(startPos, links.startPos);
    linkNode(prevStartPos, links.prevStartPos);
    linkNode(prevGateRoot, links.prevGateRoot);
    linkNode(nextGateRoot, links.nextGateRoot);
    linkNode(areaStart, links.areaStart);
    linkNode(areaEnd, links.areaEnd);
    obstacleList = root->GetComponentsInChildren<Obstacle>(true);
    npcSpawnList = root->GetComponentsInChildren<NpcSpawnPosition>(true);
    monsterSpawnPositions = root->GetComponentsInChildren<MonsterSpawnPosition>(true);
    // Index equals the place in monsterSpawnPositions, so it can be used to look the point up
    // again; three points get 0, 1 and 2.
    for (size_t i = 0; i < monsterSpawnPositions.size(); ++i) monsterSpawnPositions[i]->Index = static_cast<int32_t>(i);
  }
  TakeArea();
}

void Map::TakeArea() {
  MinPosition = WorldOf(areaStart);
  MaxPosition = WorldOf(areaEnd);
}

platform::Vector3 Map::StartPosition() const { return WorldOf(startPos); }
platform::Vector3 Map::PrevGatePosition() const { return WorldOf(prevGateRoot); }
platform::Vector3 Map::NextGatePosition() const { return WorldOf(nextGateRoot); }

platform::Vector3 Map::PrevStartPosition() const {
  if (prevStartPos != nullptr) return prevStartPos->position();
  LogUtil::LogWarning(name() + " 의 prefStartPos가 비어 있습니다. 확인해 주세요.");
  return WorldOf(node());
}

// The rectangle is in world space, so the point is converted first; with a null root it is taken
// as a world position already. Between x limits 0 and 10, a world x of 12 becomes 10, and the
// obstacles then start from that clamped point, each working on the result of the one before. Z is
// not clamped.
platform::Vector3 Map::GetContainsPosition(const platform::SceneNode* root, platform::Vector3 localPosition) const {
  platform::Vector3 p = root != nullptr ? root->TransformPoint(localPosition) : localPosition;
  p.x = Clamp(p.x, MinPosition.x, MaxPosition.x);
  p.y = Clamp(p.y, MinPosition.y, MaxPosition.y);
  for (Obstacle* obstacle : obstacleList) p = obstacle->GetContainsPosition(p);
  return root != nullptr ? root->InverseTransformPoint(p) : p;
}

void Map::GetNpcSpawnPositions(std::vector<NpcSpawnPosition*>& list) const {
  list.clear();
  for (NpcSpawnPosition* spawn : npcSpawnList)
    if (spawn->spawnInfo && !spawn->spawnInfo->close) list.push_back(spawn);
}

// Uses the same filter as GetNpcSpawnPositions; the two must stay in step so that the addresses
// match the NPCs listed. Addresses A, empty, A, B give A, B.
void Map::GetNpcSpineDataAddressList(std::vector<std::string>& list) const {
  list.clear();
  for (NpcSpawnPosition* spawn : npcSpawnList) {
    if (!spawn->spawnInfo || spawn->spawnInfo->close) continue;
    const std::string& address = spawn->spawnInfo->SpineDataAddress();
    if (!address.empty() && std::find(list.begin(), list.end(), address) == list.end()) list.push_back(address);
  }
}

// With mapBase "1_1" the camera shape is looked for at "1_1_map_base/1_1_map_cam_bounding_box".
void Map::AutoLink(std::string_view mapBase) {
  const platform::SceneNode* root = node();
  const std::string base = std::string(mapBase) + "_map_base/";
  ComponentHelper::AutoLink(root, camBoundingShpape, base + std::string(mapBase) + "_map_cam_bounding_box");
  if (startPos == nullptr && root != nullptr) {
    // The start under the previous gate when there is one.
    if (platform::SceneNode* found = root->Find(base + "prev_gate/start_position")) startPos = found;
  }
  ComponentHelper::AutoLink(root, startPos, base + "start_position");
  // Despite its name, this point lies under next_gate, not prev_gate.
  ComponentHelper::AutoLink(root, prevStartPos, base + "next_gate/start_position");
  ComponentHelper::AutoLink(root, areaStart, base + "area_start");
  ComponentHelper::AutoLink(root, areaEnd, base + "area_end");
  ComponentHelper::AutoLink(root, prevGateRoot, base + "prev_gate");
  ComponentHelper::AutoLink(root, nextGateRoot, base + "next_gate");
  // The area markers may have been filled just above, so the rectangle taken in Awake could be out
  // of date.
  TakeArea();
}
