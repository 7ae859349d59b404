/*
 * Fills and serves the pooled record of one summoned creature. Refresh stamps it for a new summon,
 * and the look, scale and stat getters read the table row through Info, with a fallback when there
 * is none. Reset blanks the record for its next use.
 */
#include "battle/characters/creature_data.h"

#include <stdexcept>

#include "data/table_manager.h"
#include "model/skills/creature_info.h"

const ICharacterSkinData* CreatureData::GetLookData() {
  // The address is written anew on each call, so it follows a changed No; the returned pointer
  // lives only as long as this object.
  lookData.spineAddreess = SpineDataAddress();
  return &lookData;
}

SubType CreatureData::GetEquipItemSubType(int slot) const {
  (void)slot;
  throw std::logic_error("CreatureData::GetEquipItemSubType is not implemented: creatures wear nothing");
}

void CreatureData::Reset() {
  No = 0;
  level = 1;
  MasterID = -1;
  partyId = 0;
  name.clear();
  lifeTime = 0.0f;
  info = nullptr;
  stat.Reset();
  RuntimeStat.Reset();
  buffs.clear();
}

const CreatureInfo* CreatureData::Info() const {
  // Comparing numbers makes a change of No enough to replace the row. A missing row is not
  // remembered and is looked up again on the next call.
  if (info != nullptr && info->no == No) return info;
  info = TableManager::Instance()->Get<CreatureInfo>(No);
  return info;
}

const std::string& CreatureData::SpineDataAddress() const {
  // Static, because the function returns a reference that must outlive the call.
  static const std::string none;
  const CreatureInfo* row = Info();
  return row != nullptr ? row->SpineDataAddress() : none;
}

float CreatureData::Scale() const {
  const CreatureInfo* row = Info();
  return row != nullptr ? row->scale : 1.0f;
}

float CreatureData::GetStatRate(StatType statType) const {
  const CreatureInfo* row = Info();
  return row != nullptr ? row->GetApplyStatRate(level, statType) : 0.0f;
}

CreatureData& CreatureData::Refresh(int32_t no, int skillLevel, int32_t masterId, int party, float life) {
  No = no;
  level = skillLevel;
  MasterID = masterId;
  partyId = party;
  // Must follow the assignment of No, which Info searches by.
  const CreatureInfo* row = Info();
  name = row != nullptr ? row->name : std::string();
  lifeTime = life;
  return *this;
}

// The cached row is not copied; the target's Info notices a differing number and finds its own.
void CreatureData::CopyTo(CreatureData& target) const {
  target.No = No;
  target.level = level;
  target.MasterID = MasterID;
  target.partyId = partyId;
  target.name = name;
  target.lifeTime = lifeTime;
  RuntimeStat.CopyTo(target.RuntimeStat);
}
