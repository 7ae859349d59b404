#pragma once
// The spawn points of a map as free, occupied and cooling sets, handed out by a weighted pick: a free
// point is far likelier than a cooling one, an occupied one almost never chosen. Every point is in
// exactly one of the three sets. The sets are ordered by index, so points of equal weight are tried
// in ascending index order and the pick's index and its key come from the same enumeration.
#include <cstdint>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "core/random_index_generator.h"

namespace platform {
class SceneNode;
}
class MonsterSpawnPosition;

class MonsterSpawnPositionPool {
 public:
  MonsterSpawnPositionPool() : random(2) {}

  // Empties everything, then refreshes every point against unitRoot and makes each new index free.
  void Refresh(const std::vector<MonsterSpawnPosition*>& positions, float spawnCooltime,
               const platform::SceneNode* unitRoot);
  // A free point; with force, when none is free, any point; otherwise none. The point is taken:
  // it becomes occupied, locked for the spawn cool time, its count one more.
  MonsterSpawnPosition* Pop(bool force);
  // A monster of the point is gone; an empty point starts cooling.
  void Push(MonsterSpawnPosition* position);
  // Occupied points count their lock down; cooling points that come free join the free set.
  void OnUpdate(float dt);
  // Forgets the points, the occupied, cooling and scratch sets; the free set stays until the next
  // Refresh.
  void Clear();

  int UseableCount() const { return static_cast<int>(usableList.size()); }
  int Count() const { return static_cast<int>(totals.size()); }
  // The point's weight, 0 for an index no point has.
  int32_t GetRandomRate(int32_t index) const;

  const std::set<int32_t>& UsableIndexes() const { return usableList; }
  const std::set<int32_t>& ActiveIndexes() const { return activeList; }
  const std::set<int32_t>& LockIndexes() const { return lockList; }

  // The element at place index of the collection's enumeration; none for a missing collection, a
  // negative index or one not below its count.
  template <class Collection>
  static auto GetAt(const Collection* collection, int index)
      -> std::optional<std::decay_t<decltype(*std::begin(*collection))>> {
    if (collection == nullptr || index < 0) return std::nullopt;
    int at = 0;
    for (const auto& element : *collection) {
      if (at == index) return element;
      ++at;
    }
    return std::nullopt;
  }

 private:
  MonsterSpawnPosition* PopFrom(const std::set<int32_t>& indexes);
  enum class PointSet : uint8_t { Usable, Active, Lock };
  struct Point {
    int32_t index;
    MonsterSpawnPosition* position;
    PointSet set;
  };
  // The set a point's index is in now, as the sets hold it.
  void Move(int32_t index, PointSet set);

  std::map<int32_t, MonsterSpawnPosition*> totals;
  // The points by ascending index with the set each is in, so the step reads no tree.
  std::vector<Point> points;
  std::set<int32_t> usableList;
  std::set<int32_t> activeList;
  std::set<int32_t> lockList;
  std::set<int32_t> tmpList;
  float spawnCooltime = 3.0f;
  RandomIndexGenerator random;
};
