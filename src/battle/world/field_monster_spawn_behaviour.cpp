/*
 * Decides which monster comes next on a map, now and then putting an event or gold monster in
 * place of the ordinary pick. Each of the two has a lock, a game time before which it is not
 * tried, and a live flag that stops a second one while the first is about. GetRandMonsterSpawn
 * raises the flag as soon as it picks, before the monster stands on the map. OnDeath, OnSpawnFail
 * or Refresh must therefore lower it again, or that kind would not come back.
 */
#include "battle/world/field_monster_spawn_behaviour.h"

#include "core/game_context.h"
#include "battle/world/monster_data.h"
#include "core/log_util.h"
#include "data/constant_data.h"
#include "data/event_group_data.h"
#include "data/field_monster_info.h"
#include "data/monster_sub_type.h"
#include "data/table_manager.h"
#include "net/network_manager.h"
#include "platform/random.h"

namespace {

std::map<int, int32_t> RunningMobSpawnEvents() {
  std::map<int, int32_t> found;
  TableManager* tables = TableManager::Instance();
  for (const auto& [eventId, info] : NetworkManager::GetAvailableEvent(ZELRA::Data::ZELRA_EventType::MobSpawn)) {
    const auto* group = tables != nullptr ? tables->Get<ZELRA::Data::EventGroupData>(eventId) : nullptr;
    // An event without a group row stays in the map with monster number 0, so it still counts in
    // the draw between events.
    found.emplace(eventId, group != nullptr ? group->eventInfo : 0);
  }
  return found;
}

float Now() { return GameContext::GameTime(); }

}  // namespace

FieldMonsterSpawnBehaviour::FieldMonsterSpawnBehaviour() : FieldMonsterSpawnBehaviour(&RunningMobSpawnEvents) {}

FieldMonsterSpawnBehaviour::FieldMonsterSpawnBehaviour(EventSource eventSource)
    : eventRandom(2), events(std::move(eventSource)) {
  // The gold row is sought only here; if it is not found, goldSpawnData stays null and this
  // spawner never picks a gold monster.
  if (TableManager* tables = TableManager::Instance())
    goldSpawnData = tables->Get<FieldMonsterInfo>(FieldMonsterTable::GoldID);
}

float FieldMonsterSpawnBehaviour::SpawnCoolTime() const { return ConstantDataTable::FieldMapMonsterSpawnCooltime(); }

void FieldMonsterSpawnBehaviour::Refresh(const MonsterSpawnWorld& newWorld, const platform::SceneNode* unitRoot) {
  // Locks and flags are set before the base Refresh, so whatever that does already sees the state
  // of the new map.
  goldLockTime = Now() + GOLD_SPAWN_COOL_TIME;
  silverLockTime = Now() + SILVER_SPAWN_COOL_TIME;
  isLiveGold = false;
  isLiveSilver = false;
  MonsterSpawnBehaviour::Refresh(newWorld, unitRoot);
}

void FieldMonsterSpawnBehaviour::CreateFirstSpawnMonsters() { CreateAutoSpawn(MonsterMaxCount()); }

bool FieldMonsterSpawnBehaviour::IsSpawn(float& lock, float cooltime, float rate) {
  // The lock moves on even when the draw fails, so a miss costs a full cooltime. With a cooltime
  // of 60, a try at 100 sets the lock to 160; a call at exactly 160 is still refused.
  if (lock >= Now()) return false;
  const bool spawn = rate >= 1.0f || platform::Random::Value() < rate;
  lock = Now() + cooltime;
  return spawn;
}

const MonsterInfo* FieldMonsterSpawnBehaviour::GetRandMonsterSpawn(bool isFirstSpawn) {
  if (!isFirstSpawn) {
    // The lock re-arms whenever it has run out, even while an event monster lives.
    if (IsSpawn(silverLockTime, SILVER_SPAWN_COOL_TIME, 1.0f) && !isLiveSilver) {
      // Without an event monster the pick falls through to gold; the lock has already moved, so
      // events are asked for again only after another 60 s.
      if (const MonsterInfo* eventMonster = GetEventMonster()) {
        isLiveSilver = true;
        return eventMonster;
      }
    }
    // Without a gold row the base pick goes on, so the gold flag never sticks on a monster that
    // cannot come.
    if (!isLiveGold && goldSpawnData != nullptr && IsSpawn(goldLockTime, GOLD_SPAWN_COOL_TIME, 1.0f)) {
      // IsSpawn stands last in the test because it moves the lock: while a gold monster lives, the
      // gold lock is left alone.
      isLiveGold = true;
      return goldSpawnData;
    }
  }
  return MonsterSpawnBehaviour::GetRandMonsterSpawn(isFirstSpawn);
}

const MonsterInfo* FieldMonsterSpawnBehaviour::GetEventMonster() {
  // Fetched afresh on each try, so events that have started or ended since the last one are taken
  // into account.
  mobSpawnEvent = events ? events() : std::map<int, int32_t>{};
  if (mobSpawnEvent.empty()) return nullptr;
  int32_t monsterId = 0;
  if (mobSpawnEvent.size() == 1) {
    monsterId = mobSpawnEvent.begin()->second;
  } else {
    // The generator is set to the current number of events before the draw, since that number can
    // differ from the last try.
    eventRandom.RefreshSameRate(static_cast<int>(mobSpawnEvent.size()));
    const auto picked = MonsterSpawnPositionPool::GetAt(&mobSpawnEvent, eventRandom.GetRandomIndex());
    if (!picked) {
      LogUtil::LogError("random method has bug. check it");
      return nullptr;
    }
    monsterId = picked->second;
  }
  // A null result is cached as well, so a number without a monster row is looked up only once.
  auto cached = eventSpawnData.find(monsterId);
  if (cached == eventSpawnData.end()) {
    TableManager* tables = TableManager::Instance();
    cached = eventSpawnData.emplace(monsterId, tables != nullptr ? tables->Get<FieldMonsterInfo>(monsterId) : nullptr).first;
  }
  return cached->second;
}

void FieldMonsterSpawnBehaviour::OnDeath(const Record& record) {
  if (record) {
    if (isLiveGold && record->no == FieldMonsterTable::GoldID) {
      isLiveGold = false;
      // The wait counts from the death, not from the spawn: a gold monster killed at 1000 keeps
      // the next away until after 1900. The event monster's death leaves its lock as it is.
      goldLockTime = Now() + GOLD_SPAWN_COOL_TIME;
    } else if (isLiveSilver && record->SubType() == MonsterSubType::Event) {
      isLiveSilver = false;
    }
  }
  MonsterSpawnBehaviour::OnDeath(record);
}

void FieldMonsterSpawnBehaviour::OnSpawnFail(const Record& record) {
  if (record) {
    // The gold lock was re-armed when the gold monster was picked; only the flag stays behind.
    if (isLiveGold && record->no == FieldMonsterTable::GoldID)
      isLiveGold = false;
    else if (isLiveSilver && record->SubType() == MonsterSubType::Event)
      isLiveSilver = false;
  }
  MonsterSpawnBehaviour::OnSpawnFail(record);
}
