/*
 * Binds a spawned monster to a row of the table its map type selects, and answers questions about
 * its look, experience, size and skills from that row. Refresh sets the map type and number that
 * pick the row, then stamps level and name from it; the getters read the row through Info(), which
 * falls back to LookUpInfo here when the cached pointer does not fit. That pointer is mutable, so
 * const getters fill it too. Where no row is found, the getters that need one return neutral
 * values.
 */
#include "battle/world/monster_data.h"

#include <stdexcept>

#include "battle/world/cow_monster_info.h"
#include "battle/world/modes/dokkebe/dokkebe_monster_info.h"
#include "battle/world/modes/dragon/dragon_monster_info.h"
#include "battle/world/modes/chaos/chaos_monster_info.h"
#include "battle/world/modes/goldcave/gold_cave_monster_info.h"
#include "core/log_util.h"
#include "data/field_monster_info.h"
#include "data/monster_info.h"
#include "data/table_manager.h"
#include "model/skills/monster_skill_info.h"
#include "platform/enum_names.h"

MonsterData::MonsterData() { level = 1; }
MonsterData::~MonsterData() = default;

// The result points at this record's own lookData, refilled on each call, so it lasts only as long
// as the record and changes with the next call.
const ICharacterSkinData* MonsterData::GetLookData() {
  const MonsterInfo* row = Info();
  const std::optional<std::string>* address = row != nullptr ? &row->SpineDataAddress() : nullptr;
  lookData.spineAddreess = address != nullptr && address->has_value() ? **address : std::string();
  return &lookData;
}

::SubType MonsterData::GetEquipItemSubType(int slot) const {
  (void)slot;
  throw std::logic_error("MonsterData::GetEquipItemSubType is not implemented: monsters wear nothing");
}

void MonsterData::Reset() {
  mapType = MapType::Field;
  no = 0;
  level = 1;
  isBoss = false;
  position = {};
  name.clear();
  info = nullptr;
  buffs.clear();
}

// A miss leaves info null, so nothing is remembered: each later Info() call searches and logs
// again. A number below 1 returns early without a log, which keeps a freshly Reset record quiet.
const MonsterInfo* MonsterData::LookUpInfo() const {
  if (no < 1) {
    info = nullptr;
    return nullptr;
  }
  switch (mapType) {
    case MapType::Town:
    case MapType::Field:
      info = TableManager::Instance()->Get<FieldMonsterInfo>(no);
      break;
    case MapType::Chaos:
      info = TableManager::Instance()->Get<ChaosMonsterInfo>(no);
      break;
    case MapType::Cow:
      info = TableManager::Instance()->Get<CowMonsterInfo>(no);
      break;
    case MapType::GoldCave:
      info = TableManager::Instance()->Get<ZELRA::GoldCave::GoldCaveMonsterInfo>(no);
      break;
    case MapType::Dokkebe:
      info = TableManager::Instance()->Get<ZELRA::Dokkebe::DokkebeMonsterInfo>(no);
      break;
    case MapType::Dragon:
      info = TableManager::Instance()->Get<ZELRA::Dragon::DragonMonsterInfo>(no);
      break;
    default:
      // An unlisted map type is still served from the field table, so a mode with its own monsters
      // needs a case above, or its numbers resolve to field rows.
      LogUtil::LogFormat("not defined monsterTable!! mapType: {0}", platform::EnumToString(mapType));
      info = TableManager::Instance()->Get<FieldMonsterInfo>(no);
      break;
  }
  if (info == nullptr) LogUtil::LogFormat("not find monster info. maptype : {0} no: {1}", platform::EnumToString(mapType), no);
  return info;
}

uint64_t MonsterData::Exp() const {
  const MonsterInfo* row = Info();
  return row != nullptr ? row->exp : 0;
}

float MonsterData::Scale() const {
  const MonsterInfo* row = Info();
  return row != nullptr ? row->scale : 0.0f;
}

float MonsterData::Visibility() const {
  const MonsterInfo* row = Info();
  return row != nullptr ? static_cast<float>(row->visibility) : 0.0f;
}

void MonsterData::Refresh(MapType type, int32_t tableNo, platform::Vector3 spawnAt, bool boss) {
  // Info() compares only the number, so going from Field 7 to Cow 7 would keep the field row if
  // the cache were not dropped here.
  if (type != mapType || tableNo != no) info = nullptr;
  mapType = type;
  no = tableNo;
  position = spawnAt;
  spawnPosition = spawnAt;
  const MonsterInfo* row = Info();
  // Without a row the old level stays, which is 1 on a record that has just been Reset.
  level = row != nullptr ? row->level : level;
  isBoss = boss;
  stat.Reset();
  name = row != nullptr ? row->name : std::string();
}

void MonsterData::CopyTo(MonsterData& target) const {
  // A self-copy would otherwise clear this record's own basic stats below.
  if (&target == this) return;
  target.name = name;
  target.mapType = mapType;
  target.no = no;
  target.position = position;
  target.spawnPosition = spawnPosition;
  target.level = level;
  target.isBoss = isBoss;
  target.stat.Reset();
  RuntimeStat.CopyTo(target.RuntimeStat);
}

void MonsterData::RefreshSummonMonster(const MonsterData& owner, int32_t tableNo, platform::Vector3 spawnAt) {
  Refresh(owner.mapType, tableNo, spawnAt, false);
}

void MonsterData::RefreshSummonMonster(const CharacterData& owner, int32_t tableNo, platform::Vector3 spawnAt) {
  switch (owner.Type()) {
    case CharacterType::Monster:
      if (const auto* monster = dynamic_cast<const MonsterData*>(&owner)) {
        // The cast result selects the MonsterData overload; passing owner itself would call this
        // function again without end.
        RefreshSummonMonster(*monster, tableNo, spawnAt);
        return;
      }
      break;
    case CharacterType::Creature:
      Refresh(MapType::Field, tableNo, spawnAt, false);
      return;
    default:
      break;
  }
  LogUtil::LogError(core::Format("not define summon monster data. character type: {0}", platform::EnumToString(owner.Type())));
}

bool MonsterData::IsEnableUIBossStatus() const { return isBoss && SubType() != MonsterSubType::Dragon; }

int MonsterData::GetSkillIndex(int skillno) const {
  const MonsterInfo* row = Info();
  if (row == nullptr) return -1;
  const std::vector<const MonsterSkillInfo*>& skills = row->SkillDatas();
  // Empty entries keep their place: in a list of {null, 12, 15}, skill 15 gives 2.
  for (size_t i = 0; i < skills.size(); ++i)
    if (skills[i] != nullptr && skills[i]->no == skillno) return static_cast<int>(i);
  return -1;
}

std::string MonsterData::GetCustomSkillClipName(int skillIndex) const {
  const MonsterInfo* row = Info();
  if (row == nullptr) {
    LogUtil::Log(core::Format("!!! Monster Info is null!! no : {0}", no));
    return "attack";
  }
  const std::vector<std::string>& clips = row->SkillClipNames();
  if (clips.empty()) return "attack";
  // Also catches the -1 that GetSkillIndex gives for an unknown skill.
  if (skillIndex < 0 || static_cast<size_t>(skillIndex) >= clips.size()) {
    LogUtil::Log(core::Format("SkillINdex error ! skillIndex[{0}]", skillIndex));
    return "attack";
  }
  return clips[static_cast<size_t>(skillIndex)];
}
