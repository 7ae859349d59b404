/*
 * Implements the shared behaviour of map rows on top of SpawnMonsters and SpawnBoss, which each
 * kind of row supplies. The skeleton and sound address lists both start from CollectMonsterRows,
 * so they cover the same monsters in the same order. Drop lookups are cached in mutable members on
 * first use and are not rebuilt afterwards, so the spawn list and drop_reward should be final
 * before the first call.
 */
#include "battle/world/map_info.h"

#include <algorithm>
#include <unordered_set>

#include "sound/sound_manager.h"
#include "core/string_manager.h"
#include "data/field_monster_info.h"
#include "data/monster_info.h"
#include "data/table_manager.h"
#include "model/items/drop_table.h"
#include "model/items/monster_drop_info.h"
#include "model/items/reward_item_data.h"
#include "model/skills/monster_skill_info.h"

MapInfo::MapInfo() = default;
// The defaulted copy takes the drop caches along, including their pointers into monster rows and
// drop groups.
MapInfo::MapInfo(const MapInfo&) = default;
MapInfo& MapInfo::operator=(const MapInfo&) = default;
MapInfo::~MapInfo() = default;

namespace {

void AddOnce(std::vector<std::string>& list, const std::string& value) {
  if (!value.empty() && std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

}  // namespace

// Rows are compared by address and keep their first place: events E1, E2, spawns S1, E1 and boss
// S1 give E1, E2, S1. Null rows are dropped, so callers may dereference every entry.
void MapInfo::CollectMonsterRows(std::vector<const MonsterInfo*>& rows) const {
  rows.clear();
  const auto add = [&rows](const MonsterInfo* row) {
    if (row != nullptr && std::find(rows.begin(), rows.end(), row) == rows.end()) rows.push_back(row);
  };
  if (type == MapType::Field) {
    for (const int32_t id : FieldMonsterTable::EventMonsterIDList) add(TableManager::Instance()->Get<FieldMonsterInfo>(id));
  }
  for (const MonsterInfo* monster : SpawnMonsters()) add(monster);
  add(SpawnBoss());
}

void MapInfo::GetMonsterSpineDataAddressList(std::vector<std::string>& list) const {
  list.clear();
  std::vector<const MonsterInfo*> rows;
  CollectMonsterRows(rows);
  // The condition declares the optional and tests it, so rows without an address are passed over.
  for (const MonsterInfo* row : rows)
    if (const std::optional<std::string>& address = row->SpineDataAddress()) AddOnce(list, *address);
}

void MapInfo::GetMonsterSoundAddressList(std::vector<std::string>& list) const {
  list.clear();
  std::vector<const MonsterInfo*> rows;
  CollectMonsterRows(rows);
  std::unordered_set<int32_t> skillsSeen;
  for (const MonsterInfo* row : rows) {
    if (!row->sound.empty()) AddOnce(list, SoundManager::GetSFXAddress(row->sound));
    for (const MonsterSkillInfo* skill : row->SkillDatas()) {
      // Monsters can share skills; insert reports false for a number already seen, so skill 7 on
      // two monsters is handled once.
      if (skill == nullptr || !skillsSeen.insert(skill->no).second) continue;
      if (!skill->sound.empty()) AddOnce(list, SoundManager::GetSFXAddress(skill->sound));
      if (!skill->attack_sound.empty()) AddOnce(list, SoundManager::GetSFXAddress(skill->attack_sound));
    }
  }
}

bool MapInfo::GetFirClearReward(std::vector<Item::RewardItemData>& list) const {
  list.clear();
  std::vector<const Game::Drop::DropInfo*> rows;
  TableManager::Instance()->GetDropItems(rows, drop_reward);
  for (const Game::Drop::DropInfo* row : rows) {
    Item::RewardItemData& reward = list.emplace_back();
    reward.Refresh(*row, row->GetRealValue(), true);
  }
  return !rows.empty();
}

std::string MapInfo::GetMapName() const { return StringManager::Instance()->GetText(name); }

const std::map<int32_t, const Game::Drop::MonsterDropInfo*>& MapInfo::MonsterDrops() const {
  // The optional separates "not built yet" from "built but empty", so a map without monsters is
  // not worked out on each call.
  if (!monsterDrops) {
    std::map<int32_t, const Game::Drop::MonsterDropInfo*> drops;
    for (const MonsterInfo* monster : SpawnMonsters())
      if (monster != nullptr) drops.emplace(monster->no, &monster->DropInfo());
    monsterDrops = std::move(drops);
  }
  return *monsterDrops;
}

const Game::Drop::MonsterDropInfo& MapInfo::BossDrops() const {
  const MonsterInfo* boss = SpawnBoss();
  return boss != nullptr ? boss->DropInfo() : Game::Drop::MonsterDropInfo::Empty();
}

const Game::Drop::DropGroup& MapInfo::FirstRewardDropGroup() const {
  // Zero is answered before the cache, so a null firstRewardDropGroup only means that no group has
  // been looked up yet.
  if (drop_reward == 0) return Game::Drop::DropGroup::Empty();
  if (firstRewardDropGroup == nullptr) firstRewardDropGroup = &TableManager::Instance()->GetDropGroup(drop_reward);
  return *firstRewardDropGroup;
}

void MapInfo::Vector2Converter::Write(platform::AssetJson& json, platform::Vector2 value) {
  json = platform::AssetJson::object();
  json["x"] = value.x;
  json["y"] = value.y;
}

platform::Vector2 MapInfo::Vector2Converter::Read(const platform::AssetJson& json) {
  // The shape is tested from left to right, so a key is indexed only once it is known to exist.
  // Whole numbers pass too: x 1 and y 2.5 give (1, 2.5); further keys are ignored.
  if (!json.is_object() || !json.contains("x") || !json.contains("y") || !json["x"].is_number() ||
      !json["y"].is_number())
    throw platform::AssetFormatError("a 2D vector is an object with numbers \"x\" and \"y\"");
  return {json["x"].get<float>(), json["y"].get<float>()};
}
