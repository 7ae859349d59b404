/*
 * Compares the looks of two characters and works out skill cool-downs from the runtime stats, with
 * one shared formula for both kinds of skill.
 */
#include "model/player/character_data.h"

#include "battle/characters/hero_look_data.h"
#include "model/skills/active_skill_data.h"
#include "model/skills/monster_skill_info.h"

CharacterData::CharacterData() = default;
CharacterData::~CharacterData() = default;

bool CharacterData::EqualsSkins(CharacterData* data) {
  if (data == nullptr) return false;
  const ICharacterSkinData* mine = GetLookData();
  const ICharacterSkinData* theirs = data->GetLookData();
  // Without a look of its own the answer is false; a missing look on the other side is passed on
  // as null.
  return mine != nullptr && mine->EqualsSkins(theirs);
}

namespace {

float ReducedCooltime(const CharacterRuntimeStat& stat, float cooltime) {
  // The stat is a fraction: 0.25 leaves 0.75, so 8 seconds become 6.
  const float rest = 1.0f - static_cast<float>(stat.Get(StatType::ReduceCooltime));
  // Without this test a reduction above 1 would give a negative time.
  if (rest <= 0.0f || cooltime <= 0.0f) return 0.0f;
  return rest * cooltime;
}

}  // namespace

float CharacterData::GetActiveSkillCooltime(const ActiveSkillData* skill) const {
  return skill == nullptr ? 0.0f : ReducedCooltime(RuntimeStat, skill->Cooltime());
}

float CharacterData::GetActiveSkillCooltime(const MonsterSkillInfo* skill) const {
  return skill == nullptr ? 0.0f : ReducedCooltime(RuntimeStat, static_cast<float>(skill->cooltime));
}
