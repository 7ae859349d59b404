#pragma once
// Cooldowns of items and skills per character, the alert throttle (one showing of an alert text per
// 10 s) and the UI throttle (a control acts once per given number of seconds), all on the game clock.
// Nothing here is saved.
#include <string>
#include <unordered_map>

#include "core/cooltime_data.h"
#include "core/mono_singleton.h"
#include "core/type_name.h"

class ActiveSkillData;
class Character;
class MonsterSkillInfo;
namespace Item {
class ItemData;
}  // namespace Item

class CooltimeManager : public MonoSingleton<CooltimeManager> {
 public:
  static constexpr float ALERT_COOLTIME = 10.0f;
  static constexpr const char* SEPERATOR = "_";

  template <class T>
  using Table = std::unordered_map<std::string, CooltimeData<T>>;

  // Per character key: item number -> lock time.
  Table<int> itemLockTable;
  // Per character key: active or monster skill number -> lock time.
  Table<int> activeSkillTable;
  // Per character key: active skill number -> game-clock time it was last started.
  std::unordered_map<std::string, std::unordered_map<int, float>> activeSkillUsetimeTable;
  // Per character key: alert text key -> lock time.
  Table<std::string> alertLockTable;
  // LookupID's buffer.
  mutable std::string lookupID;
  // UI use id -> lock time, shared by all characters.
  CooltimeData<std::string> uiLockData;

  static float Now() { return CooltimeClock::Now(); }

  // The character's key: "<runtime id>_<object name>" for monsters, creatures and alter egos, the
  // user id for the hero, empty (no key) for anyone else or no character.
  static std::string GetID(const Character* character);
  // GetID written over out, whose room is reused.
  static void WriteID(const Character* character, std::string& out);
  // GetID for a look-up: the cool-down questions come every step, so the key is built into one
  // buffer kept between calls; the answer holds until the next call.
  const std::string& LookupID(const Character* character) const;

  // Operations over one per-character table.
  template <class T>
  bool IsUseableTime(const Character* character, const Table<T>& table, const T& key) const;
  template <class T>
  float GetLockTime(const Character* character, const Table<T>& table, const T& key) const;
  template <class T>
  float GetRemainCooltime(const Character* character, const Table<T>& table, const T& key) const;
  // Locks the key until Now + cooltime, replacing any earlier lock; a cooltime of 0 or less starts
  // nothing.
  template <class T>
  void OnUse(const Character* character, Table<T>& table, const T& key, float cooltime);
  // Empties the character's store in the table and its skill use times; both stay registered.
  template <class T>
  void ClearCooltimeAll(const Character* character, Table<T>& table);

  // "<type name>_<key>".
  template <class T>
  static std::string GetUIUseID(int key) {
    return core::TypeName<T>() + SEPERATOR + std::to_string(key);
  }
  // True and locked for cooltime seconds unless the id is still locked (a lock time equal to the
  // clock counts as free).
  template <class T>
  bool TryUIUse(int key, float cooltime);

  bool IsUseableItemTime(const Character* character, int itemNo) const {
    return IsUseableTime(character, itemLockTable, itemNo);
  }
  // Whether the item's cool time for that character has passed; true for no item.
  bool IsUseableItemTime(const Character* character, const Item::ItemData* item) const;
  // Starts the item's cool time for that character when it has one.
  void OnUseItem(const Character* character, const Item::ItemData* item);
  float GetItemLockTime(const Character* character, int itemNo) const {
    return GetLockTime(character, itemLockTable, itemNo);
  }
  float GetRemainItemCooltime(const Character* character, int itemNo) const {
    return GetRemainCooltime(character, itemLockTable, itemNo);
  }

  // Starts the skill's cool-down (after the character's ReduceCooltime) and, for an active skill,
  // records the use time even when no cool-down started.
  void OnUseSkill(const Character* character, const ActiveSkillData* skill);
  void OnUseSkill(const Character* character, const MonsterSkillInfo* skill);
  bool IsUseableSkillTime(const Character* character, const ActiveSkillData* skill) const;
  float GetRemainSkillCooltime(const Character* character, const ActiveSkillData* skill) const;
  float GetRemainSkillCooltime(const Character* character, const MonsterSkillInfo* skill) const;
  // The game-clock time of the skill's last use; 0 when none is recorded.
  float GetLastSkillUseTime(const Character* character, const ActiveSkillData* skill) const;

  void ClearSkillCooltimeAll(const Character* character) { ClearCooltimeAll(character, activeSkillTable); }
  // Drops the character's skill store and use times; item cooldowns and alert locks stay.
  void Clear(const Character* character);

  // The repeat check of alert toasts, for the player's hero; with no hero nothing is throttled.
  bool IsShowAlert(const std::string& stringKey) const;
  void OnShowAlert(const std::string& stringKey);
};

template <class T>
bool CooltimeManager::IsUseableTime(const Character* character, const Table<T>& table, const T& key) const {
  const std::string& id = LookupID(character);
  if (id.empty()) return true;
  const auto store = table.find(id);
  return store == table.end() || store->second.IsUseableTime(key);
}

template <class T>
float CooltimeManager::GetLockTime(const Character* character, const Table<T>& table, const T& key) const {
  const std::string& id = LookupID(character);
  if (id.empty()) return 0.0f;
  const auto store = table.find(id);
  return store == table.end() ? 0.0f : store->second.GetLockTime(key);
}

template <class T>
float CooltimeManager::GetRemainCooltime(const Character* character, const Table<T>& table, const T& key) const {
  const std::string& id = LookupID(character);
  if (id.empty()) return 0.0f;
  const auto store = table.find(id);
  return store == table.end() ? 0.0f : store->second.GetRmainTime(key);
}

template <class T>
void CooltimeManager::OnUse(const Character* character, Table<T>& table, const T& key, float cooltime) {
  if (cooltime <= 0.0f) return;
  const std::string id = GetID(character);
  if (id.empty()) return;
  table[id].SetLockTime(key, Now() + cooltime);
}

template <class T>
void CooltimeManager::ClearCooltimeAll(const Character* character, Table<T>& table) {
  const std::string id = GetID(character);
  if (id.empty()) return;
  if (const auto store = table.find(id); store != table.end()) store->second.Clear();
  if (const auto uses = activeSkillUsetimeTable.find(id); uses != activeSkillUsetimeTable.end())
    uses->second.clear();
}

template <class T>
bool CooltimeManager::TryUIUse(int key, float cooltime) {
  const std::string id = GetUIUseID<T>(key);
  const float lockTime = uiLockData.GetLockTime(id);
  const float now = Now();
  if (lockTime > now) return false;
  uiLockData.SetLockTime(id, now + cooltime);
  return true;
}

// Compiled once, in cooltime_manager.cpp.
extern template class MonoSingleton<CooltimeManager>;
