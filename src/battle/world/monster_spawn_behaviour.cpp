/*
 * Carries monster records from a pooled object to a queued, then a live monster, and back. Refresh
 * binds the map and lets the variant queue its first batch; after that OnUpdate refills the queue,
 * and the world takes records with PopNewSpawnMonster and answers with OnSpawnMonster or
 * OnSpawnFail, later with OnDeath. The spawn point a record holds is kept in monsterPositions from
 * its preparation until ReleaseRecord, whichever list the record is in meanwhile.
 */
#include "battle/world/monster_spawn_behaviour.h"

#include <algorithm>

#include "battle/world/map.h"
#include "battle/world/map_info.h"
#include "battle/world/monster_data.h"
#include "battle/world/monster_spawn_position.h"
#include "core/class_pool.h"
#include "core/log_util.h"
#include "data/monster_info.h"
#include "platform/enum_names.h"

namespace {
constexpr int kDefaultMaxCount = 20;
}

MonsterSpawnBehaviour::MonsterSpawnBehaviour()
    : monsterRandom(4),
      newMonsterSortList(
          kDefaultMaxCount, [this](const Record& a, const Record& b) { return SpawnMonsterSortCompair(a, b); },
          &MonsterSpawnBehaviour::IsSpawnOrderChanage) {
  // No map is bound yet, so the room is for the default count; a map with a larger maximum simply
  // makes these grow.
  monsters.reserve(kDefaultMaxCount);
  monsterPositions.reserve(kDefaultMaxCount);
}

MonsterSpawnBehaviour::~MonsterSpawnBehaviour() = default;

int32_t MonsterSpawnBehaviour::MonsterMaxCount() const {
  return mapData != nullptr ? mapData->monster_max : kDefaultMaxCount;
}

const MonsterInfo* MonsterSpawnBehaviour::BossSpawnData() const {
  return mapData != nullptr ? mapData->SpawnBoss() : nullptr;
}

const std::vector<const MonsterInfo*>* MonsterSpawnBehaviour::MonsterSpawnData() const {
  return mapData != nullptr ? &mapData->SpawnMonsters() : nullptr;
}

void MonsterSpawnBehaviour::Bind(const MonsterSpawnWorld& newWorld, const platform::SceneNode* unitRoot,
                                 float lockTime) {
  // Has to come first, since it also wipes the world, row and map that are set next.
  Clear();
  world = newWorld;
  mapData = newWorld.mapData;
  map = newWorld.map;
  static const std::vector<MonsterSpawnPosition*> none;
  monsterPositionPool.Refresh(map != nullptr ? map->GetMonsterSpawnPositions() : none, lockTime, unitRoot);
  const auto* spawnList = MonsterSpawnData();
  // Sized to this map's list, because GetRandMonsterSpawn uses the drawn index in that same list.
  monsterRandom.RefreshSameRate(spawnList != nullptr ? static_cast<int>(spawnList->size()) : 0);
}

void MonsterSpawnBehaviour::LogRefresh(int32_t mapNo) const {
  const MapType type = mapData != nullptr ? mapData->type : MapType::Unknown;
  LogUtil::LogFormat("MapType : {0} MapNo: {1} MaxMonster : {2}",
                     platform::EnumValueText(platform::EnumViewOf<MapType>(), static_cast<int64_t>(type)), mapNo,
                     MonsterMaxCount());
}

void MonsterSpawnBehaviour::Refresh(const MonsterSpawnWorld& newWorld, const platform::SceneNode* unitRoot) {
  Bind(newWorld, unitRoot, SpawnCoolTime());
  // Every row of the spawn list must make a record; an empty entry is named and skipped.
  if (const auto* spawnList = MonsterSpawnData()) {
    for (size_t i = 0; i < spawnList->size(); ++i) {
      const MonsterInfo* row = (*spawnList)[i];
      if (row == nullptr) {
        LogUtil::LogError(core::Format("empty spawn monster entry {0} of map {1}", static_cast<int32_t>(i), mapData->no));
        continue;
      }
      // The trial record takes no point and is not queued. Its Refresh looks the row up by map
      // type and number, so a row missing from the monster table is logged here, before the first
      // batch.
      Record check = MonsterSpawnToMonsterData(row, platform::Vector2::zero(), false);
      if (check) ClassPool<MonsterData>::Release(check);
    }
  }
  CreateFirstSpawnMonsters();
  LogRefresh(mapData != nullptr ? mapData->no : 0);
}

const MonsterInfo* MonsterSpawnBehaviour::GetRandMonsterSpawn(bool) {
  const auto* spawnList = MonsterSpawnData();
  if (spawnList == nullptr || spawnList->empty()) return nullptr;
  const int index = monsterRandom.GetRandomIndex();
  if (index < 0 || index >= static_cast<int>(spawnList->size())) return nullptr;
  return (*spawnList)[static_cast<size_t>(index)];
}

int MonsterSpawnBehaviour::CreateAutoSpawn(int spawnCount) {
  if (spawnCount < 1 || monsterPositionPool.UseableCount() == 0) return 0;
  newMonsterSortList.Clear();
  int made = 0;
  while (monsterPositionPool.UseableCount() > 0) {
    const MonsterInfo* row = GetRandMonsterSpawn(false);
    if (row == nullptr) break;
    MonsterSpawnPosition* position = monsterPositionPool.Pop(false);
    if (position == nullptr) break;
    const platform::Vector2 point = position->GetPosition();
    Record record = MonsterSpawnToMonsterData(row, point, false);
    if (!record) {
      monsterPositionPool.Push(position);
      break;
    }
    // The record must be complete before Add, as the sort compares spawnPosition.
    record->spawnPosition = platform::Vector3(point.x, point.y, 0.0f);
    record->idleRadius = position->randomRadius;
    monsterPositions[record.get()] = position;
    newMonsterSortList.Add(record);
    if (++made >= spawnCount) break;
  }
  // The batch goes behind records already waiting, so nearest-first holds within one batch and not
  // across the whole queue.
  for (const Record& record : newMonsterSortList) newSpawnMonsters.push_back(record);
  newMonsterSortList.Clear();
  return made;
}

// With a maximum of 20, 15 spawned and 3 queued, this asks for 2. Above the maximum the request is
// negative and CreateAutoSpawn makes nothing. Dying monsters stay in the list until OnDeath, so
// they still take up a place.
int MonsterSpawnBehaviour::CheckAutoSpawn(int maxCount) {
  return CreateAutoSpawn(maxCount - static_cast<int>(monsters.size()) - static_cast<int>(newSpawnMonsters.size()));
}

MonsterSpawnBehaviour::Record MonsterSpawnBehaviour::CreateBoss() {
  const MonsterInfo* boss = BossSpawnData();
  if (mapData == nullptr || boss == nullptr) return nullptr;
  // Tells a map without spawn points, which is an error, from one whose points are all in use,
  // where Pop(true) below may still give one.
  if (monsterPositionPool.Count() == 0) {
    LogUtil::LogError("몬스터 보스를 스폰 시킬 위치가 없습니다.");
    return nullptr;
  }
  MonsterSpawnPosition* position = monsterPositionPool.Pop(true);
  if (position == nullptr) return nullptr;
  Record record = MonsterSpawnToMonsterData(boss, position->GetPosition(), true);
  if (!record) {
    monsterPositionPool.Push(position);
    return nullptr;
  }
  monsterPositions[record.get()] = position;
  // No maximum is checked for the boss, but once queued it counts in CheckAutoSpawn and so takes
  // one of the map's places.
  newSpawnMonsters.push_back(record);
  return record;
}

// The popped record is in neither list but still holds its point. The world must report it through
// OnSpawnMonster or OnSpawnFail before the next OnUpdate, or the refill does not count it and its
// point stays held.
MonsterSpawnBehaviour::Record MonsterSpawnBehaviour::PopNewSpawnMonster() {
  if (newSpawnMonsters.empty()) return nullptr;
  Record record = std::move(newSpawnMonsters.front());
  newSpawnMonsters.pop_front();
  return record;
}

void MonsterSpawnBehaviour::OnSpawnMonster(const Record& record) {
  if (record) monsters.push_back(record);
}

// Can be lower than the size of the list: of 5 spawned monsters with 2 at zero HP, it gives 3.
int MonsterSpawnBehaviour::GetLiveMonsterCount() const {
  return static_cast<int>(
      std::count_if(monsters.begin(), monsters.end(), [](const Record& m) { return m && m->RuntimeStat.IsLive(); }));
}

// Held points are not pushed back either; Bind refreshes the point pool right after calling this.
void MonsterSpawnBehaviour::Clear() {
  world = {};
  map = nullptr;
  mapData = nullptr;
  monsters.clear();
  newSpawnMonsters.clear();
  monsterPositions.clear();
}

void MonsterSpawnBehaviour::OnDeath(const Record& record) {
  const auto it = std::find(monsters.begin(), monsters.end(), record);
  // A record that is not in the live list is ignored, so a second report of the same death cannot
  // release it twice.
  if (!record || it == monsters.end()) return;
  // The argument may refer to the very element erased next, so a copy keeps the record alive for
  // the release.
  const Record held = record;
  monsters.erase(it);
  ReleaseRecord(held);
}

void MonsterSpawnBehaviour::OnSpawnFail(const Record& record) {
  // The world took it from the queue, so it is neither queued nor live.
  if (record) ReleaseRecord(record);
}

void MonsterSpawnBehaviour::ReleaseRecord(Record record) {
  // The map is keyed by address, and a pooled record comes back at the same address, so the entry
  // must go before the record is released.
  if (const auto position = monsterPositions.find(record.get()); position != monsterPositions.end()) {
    monsterPositionPool.Push(position->second);
    monsterPositions.erase(position);
  }
  // A summon is a SummonMonsterData, which does not belong in the pool of plain MonsterData
  // objects.
  if (!record->IsSummoned()) ClassPool<MonsterData>::Release(record);
}

bool MonsterSpawnBehaviour::OnUpdate(float deltaTime) {
  // Cooling advances before the refill, so a point whose lock ends in this step can be used at
  // once.
  monsterPositionPool.OnUpdate(deltaTime);
  if (IsInfinitySpawn()) CheckAutoSpawn(MonsterMaxCount());
  return !newSpawnMonsters.empty();
}

MonsterSpawnPosition* MonsterSpawnBehaviour::PositionOf(const Record& record) const {
  const auto it = monsterPositions.find(record.get());
  return it == monsterPositions.end() ? nullptr : it->second;
}

MonsterSpawnBehaviour::Record MonsterSpawnBehaviour::MonsterSpawnToMonsterData(const MonsterInfo* row,
                                                                               platform::Vector2 position,
                                                                               bool isBoss) {
  Record record = ClassPool<MonsterData>::Get(false);
  // Without a map row there is no map type to choose the monster table by, so even a valid monster
  // row fails.
  if (mapData != nullptr && TryMonsterSpawnToMonsterData(*record, *mapData, row, position, isBoss)) return record;
  ClassPool<MonsterData>::Release(record);
  return nullptr;
}

bool MonsterSpawnBehaviour::TryMonsterSpawnToMonsterData(MonsterData& record, const MapInfo& mapInfo,
                                                         const MonsterInfo* row, platform::Vector2 position,
                                                         bool isBoss) {
  if (row == nullptr) return false;
  // Only the row's number is handed on and MonsterData looks it up again, so the row must come
  // from the table of this map's type.
  record.Refresh(mapInfo.type, row->no, platform::Vector3(position), isBoss);
  return true;
}

int32_t MonsterSpawnBehaviour::SpawnMonsterSortCompair(const Record& a, const Record& b) const {
  // Calling an empty std::function throws, hence the test before the call.
  std::optional<platform::Vector3> from = world.heroPosition ? world.heroPosition() : std::nullopt;
  const platform::Vector2 pivot = from ? platform::Vector2(*from)
                                       : (map != nullptr ? platform::Vector2(map->StartPosition()) : platform::Vector2());
  // Squared distances order the same as real ones. From a pivot at (0, 0), a point at (3, 4) gives
  // 25 and one at (6, 0) gives 36, so the first sorts ahead with -1.
  const float da = (platform::Vector2(a->spawnPosition) - pivot).sqrMagnitude();
  const float db = (platform::Vector2(b->spawnPosition) - pivot).sqrMagnitude();
  return da < db ? -1 : (da > db ? 1 : 0);
}
