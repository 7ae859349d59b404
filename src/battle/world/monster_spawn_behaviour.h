#pragma once
// A world's monster spawner: it prepares monster records at free spawn points of the map and queues
// them; the world spawns at most one per fixed step and reports it back, and tells the spawner when
// a monster's death has finished, which sends its point cooling. The variants decide how many
// monsters come and when.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "battle/world/monster_spawn_position_pool.h"
#include "core/random_index_generator.h"
#include "core/sorted_list.h"
#include "platform/math_types.h"

namespace platform {
class SceneNode;
}
class Map;
class MapInfo;
class MonsterData;
class MonsterInfo;
class MonsterSpawnPosition;

// What a spawner reads of its world: the current map row, the loaded map template, and where the
// player's hero stands in the unit root's space (none without a hero).
struct MonsterSpawnWorld {
  const MapInfo* mapData = nullptr;
  const Map* map = nullptr;
  std::function<std::optional<platform::Vector3>()> heroPosition;
};

class MonsterSpawnBehaviour {
 public:
  using Record = std::shared_ptr<MonsterData>;

  MonsterSpawnBehaviour();
  virtual ~MonsterSpawnBehaviour();
  // The sort order refers to the spawner itself.
  MonsterSpawnBehaviour(const MonsterSpawnBehaviour&) = delete;
  MonsterSpawnBehaviour& operator=(const MonsterSpawnBehaviour&) = delete;

  // Seconds a point stays locked after a monster was placed on it.
  virtual float SpawnCoolTime() const { return 30.0f; }
  // OnUpdate keeps refilling to the map's maximum.
  virtual bool IsInfinitySpawn() const { return true; }
  // Binds the spawner to the world's current map and places the first batch.
  virtual void Refresh(const MonsterSpawnWorld& world, const platform::SceneNode* unitRoot);
  // The monster row of the next record; an equal pick over the spawn list in the base.
  virtual const MonsterInfo* GetRandMonsterSpawn(bool isFirstSpawn);
  virtual void CreateFirstSpawnMonsters() = 0;
  // A monster's death finished: its point cools down, its record goes back to the pool.
  virtual void OnDeath(const Record& record);
  // The world could not spawn a queued record: its point cools down as after a death and the
  // record goes back to the pool, so the map refills in full.
  virtual void OnSpawnFail(const Record& record);
  // One fixed step; true when records wait in the queue.
  virtual bool OnUpdate(float deltaTime);

  int32_t MonsterMaxCount() const;
  const MonsterInfo* BossSpawnData() const;
  // The row's spawn monsters, none without a row.
  const std::vector<const MonsterInfo*>* MonsterSpawnData() const;

  // Gives the record's point back to the pool and forgets it; the record goes back to its pool
  // unless it is a summon's.
  void ReleaseRecord(Record record);
  // Prepares up to spawnCount records on free points, queued nearest the hero first; how many.
  int CreateAutoSpawn(int spawnCount);
  int CheckAutoSpawn(int maxCount);
  // The boss on a free point, or on any point when none is free; queued last.
  Record CreateBoss();
  Record PopNewSpawnMonster();
  void OnSpawnMonster(const Record& record);
  // Spawned monsters whose HP is above 0.
  int GetLiveMonsterCount() const;
  // Forgets the world and the map and drops every record without returning it.
  void Clear();

  // A pooled record of the row at the position; none (and the record back) without a row.
  Record MonsterSpawnToMonsterData(const MonsterInfo* row, platform::Vector2 position, bool isBoss);
  static bool TryMonsterSpawnToMonsterData(MonsterData& record, const MapInfo& mapInfo, const MonsterInfo* row,
                                           platform::Vector2 position, bool isBoss);
  // Nearer the hero (or, without one, the map's start) first; equal distances are equal.
  int32_t SpawnMonsterSortCompair(const Record& a, const Record& b) const;
  static bool IsSpawnOrderChanage(const Record&) { return false; }

  const std::deque<Record>& NewSpawnMonsters() const { return newSpawnMonsters; }
  const std::vector<Record>& Monsters() const { return monsters; }
  const MonsterSpawnPositionPool& PositionPool() const { return monsterPositionPool; }
  // The point a prepared or live record holds, or none.
  MonsterSpawnPosition* PositionOf(const Record& record) const;

 protected:
  // Clear, then take the world's row and map and refresh the points with that lock time.
  void Bind(const MonsterSpawnWorld& world, const platform::SceneNode* unitRoot, float lockTime);
  // "MapType : {0} MapNo: {1} MaxMonster : {2}".
  void LogRefresh(int32_t mapNo) const;

  const MapInfo* mapData = nullptr;
  const Map* map = nullptr;
  RandomIndexGenerator monsterRandom;
  std::vector<Record> monsters;
  std::unordered_map<const MonsterData*, MonsterSpawnPosition*> monsterPositions;
  std::deque<Record> newSpawnMonsters;
  SortedList<Record> newMonsterSortList;
  MonsterSpawnWorld world;
  MonsterSpawnPositionPool monsterPositionPool;
};

// A spawner for a world that is to have no monsters.
class EmptyMonsterSpawnBehaviour : public MonsterSpawnBehaviour {
 public:
  void CreateFirstSpawnMonsters() override {}
  bool OnUpdate(float) override { return false; }
};
