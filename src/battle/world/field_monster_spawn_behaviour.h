#pragma once
// The spawner of the town and the field maps: it keeps the map full, and now and then places the
// gold monster (at most every 900 s of game time, never in a map's first 900 s) and, while a
// mob-spawn event runs, the event monster (tried every 60 s). Each counts against the maximum.
#include <cstdint>
#include <functional>
#include <map>

#include "battle/world/monster_spawn_behaviour.h"

class FieldMonsterInfo;

class FieldMonsterSpawnBehaviour : public MonsterSpawnBehaviour {
 public:
  static constexpr float GOLD_SPAWN_COOL_TIME = 900.0f;
  static constexpr float SILVER_SPAWN_COOL_TIME = 60.0f;

  // Event id to the field monster it spawns, for the mob-spawn events running now.
  using EventSource = std::function<std::map<int, int32_t>()>;

  // Looks the gold monster up once; events come from the network manager's running events.
  FieldMonsterSpawnBehaviour();
  explicit FieldMonsterSpawnBehaviour(EventSource events);

  // The constant "field_monster_spawn_cooltime", read on each use.
  float SpawnCoolTime() const override;
  void Refresh(const MonsterSpawnWorld& world, const platform::SceneNode* unitRoot) override;
  void CreateFirstSpawnMonsters() override;
  // The event monster, else the gold monster, else the base pick.
  const MonsterInfo* GetRandMonsterSpawn(bool isFirstSpawn) override;
  void OnDeath(const Record& record) override;
  // A gold or event monster that could not come is no longer live: its flag is cleared.
  void OnSpawnFail(const Record& record) override;

  // False while lock is at or after now; otherwise the lock becomes now + cooltime and the answer is
  // true for a rate of 1 or more, else a draw below rate.
  static bool IsSpawn(float& lock, float cooltime, float rate);

  bool IsLiveGold() const { return isLiveGold; }
  bool IsLiveSilver() const { return isLiveSilver; }
  float GoldLockTime() const { return goldLockTime; }
  float SilverLockTime() const { return silverLockTime; }

 private:
  const MonsterInfo* GetEventMonster();

  float goldLockTime = 0.0f;
  float silverLockTime = 0.0f;
  const FieldMonsterInfo* goldSpawnData = nullptr;
  std::map<int, int32_t> mobSpawnEvent;
  std::map<int32_t, const FieldMonsterInfo*> eventSpawnData;
  RandomIndexGenerator eventRandom;
  bool isLiveGold = false;
  bool isLiveSilver = false;
  EventSource events;
};
