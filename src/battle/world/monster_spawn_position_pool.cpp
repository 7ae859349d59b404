/*
 * Moves point indexes between the free, occupied and cooling sets, and mirrors each index's set in
 * a sorted vector that the per-frame step walks. Refresh fills both; Pop moves an index to the
 * occupied set, Push to the cooling set once its count is 0, and OnUpdate back to the free set. A
 * change to one of the sets must be made in the vector too, or the step treats the point by its
 * old state.
 */
#include "battle/world/monster_spawn_position_pool.h"

#include <algorithm>

#include "battle/world/monster_spawn_position.h"
#include "core/log_util.h"
#include "platform/scene_node.h"

void MonsterSpawnPositionPool::Refresh(const std::vector<MonsterSpawnPosition*>& positions, float cooltime,
                                       const platform::SceneNode* unitRoot) {
  totals.clear();
  usableList.clear();
  activeList.clear();
  lockList.clear();
  for (MonsterSpawnPosition* position : positions) {
    if (position == nullptr) continue;
    position->Refresh(unitRoot);
    // For a duplicate index emplace keeps the first point; the later one is refreshed but Pop does
    // not hand it out.
    if (totals.emplace(position->Index, position).second) usableList.insert(position->Index);
  }
  points.clear();
  // totals enumerates by ascending index, the order the binary search in Move needs.
  for (const auto& [index, position] : totals) points.push_back({index, position, PointSet::Usable});
  spawnCooltime = cooltime;
}

MonsterSpawnPosition* MonsterSpawnPositionPool::Pop(bool force) {
  if (totals.empty()) return nullptr;
  if (!usableList.empty()) return PopFrom(usableList);
  if (!force) return nullptr;
  tmpList.clear();
  for (const auto& entry : totals) tmpList.insert(entry.first);
  return PopFrom(tmpList);
}

MonsterSpawnPosition* MonsterSpawnPositionPool::PopFrom(const std::set<int32_t>& indexes) {
  random.Refresh(indexes, [this](int32_t index) { return GetRandomRate(index); });
  // The generator's result is a place in the enumeration, not a point's index: place 1 of {2, 5,
  // 9} is 5. A place out of range ends the pick before a set changes.
  const std::optional<int32_t> picked = GetAt(&indexes, random.GetRandomIndex());
  if (!picked) return nullptr;
  // indexes may be usableList itself, so the picked value is held apart from the set before the
  // erase below.
  const int32_t index = *picked;
  lockList.erase(index);
  usableList.erase(index);
  activeList.insert(index);
  Move(index, PointSet::Active);
  if (usableList.size() + activeList.size() + lockList.size() != totals.size()) LogUtil::LogError("somthing wrong!!");
  MonsterSpawnPosition* position = totals.at(index);
  // The lock is overwritten, not added to, so a cooling point taken by force starts its full cool
  // time again.
  position->Use(spawnCooltime);
  return position;
}

void MonsterSpawnPositionPool::Push(MonsterSpawnPosition* position) {
  if (position == nullptr) return;
  const bool wasActive = activeList.contains(position->Index);
  if (!wasActive) LogUtil::LogError(core::Format("not contains activeList ! {0}", position->name()));
  position->Unuse();
  // A point taken twice by force has a count of 2 and stays occupied after the first return; the
  // second one starts the cooling.
  if (position->spawnMonsterCount < 1 && wasActive) {
    activeList.erase(position->Index);
    lockList.insert(position->Index);
    Move(position->Index, PointSet::Lock);
  }
}

void MonsterSpawnPositionPool::Move(int32_t index, PointSet set) {
  const auto it = std::lower_bound(points.begin(), points.end(), index,
                                   [](const Point& point, int32_t wanted) { return point.index < wanted; });
  if (it != points.end() && it->index == index) it->set = set;
}

void MonsterSpawnPositionPool::OnUpdate(float dt) {
  if (activeList.empty() && lockList.empty()) return;
  // Each point changes only itself, so one pass in index order does what a pass over the occupied
  // set and then the cooling set would.
  for (Point& point : points) {
    MonsterSpawnPosition* position = point.position;
    if (point.set == PointSet::Active) {
      // The lock runs while the monster lives. With a lock of 3 and a monster that dies after 5
      // seconds, nothing is left to wait for and the next step frees the point.
      if (position->LockTime > 0.0f) position->LockTime = position->LockTime > dt ? position->LockTime - dt : 0.0f;
    } else if (point.set == PointSet::Lock && position->LockUpdate(dt)) {
      lockList.erase(point.index);
      usableList.insert(point.index);
      point.set = PointSet::Usable;
    }
  }
}

void MonsterSpawnPositionPool::Clear() {
  totals.clear();
  points.clear();
  activeList.clear();
  lockList.clear();
  tmpList.clear();
}

int32_t MonsterSpawnPositionPool::GetRandomRate(int32_t index) const {
  const auto it = totals.find(index);
  return it == totals.end() ? 0 : it->second->GetRateValue();
}
