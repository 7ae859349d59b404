/*
 * Chooses the sound and tint of a hit by the kind of character struck. Refresh works both out from
 * the owner's data and caches them; the entry and tint steps then go by the cache, so a change of
 * owner data shows only after another Refresh. Entry runs the shared reaction first and then plays
 * the sound.
 */
#include "battle/combat/monster_hit.h"

#include "sound/sound_manager.h"
#include "battle/characters/character.h"
#include "battle/characters/creature_data.h"
#include "battle/world/monster_data.h"
#include "core/composite_format.h"
#include "core/log_util.h"
#include "data/monster_info.h"
#include "model/skills/creature_info.h"
#include "platform/enum_names.h"

void MonsterHit::Refresh() {
  soundName = GetHitSoundName();
  const Character* owner = Owner();
  const MonsterData* data = owner != nullptr ? owner->GetData<MonsterData>() : nullptr;
  // Rank and sub type must both match: a Dragon that is not a boss is still tinted.
  ignoreHitColor = owner != nullptr && owner->Type() == CharacterType::Monster && data != nullptr &&
                   data->IsBoss() &&
                   (data->SubType() == MonsterSubType::GoldAhng || data->SubType() == MonsterSubType::Dragon);
}

std::string MonsterHit::GetHitSoundName() {
  const Character* owner = Owner();
  if (owner == nullptr || owner->Data == nullptr) return {};
  switch (owner->Type()) {
    case CharacterType::Npc:
      return {};
    case CharacterType::Monster: {
      const MonsterData* data = owner->GetData<MonsterData>();
      const MonsterInfo* info = data != nullptr ? data->Info() : nullptr;
      return info != nullptr ? info->sound : std::string();
    }
    case CharacterType::Creature: {
      const CreatureData* data = owner->GetData<CreatureData>();
      const CreatureInfo* info = data != nullptr ? data->Info() : nullptr;
      return info != nullptr ? info->sound : std::string();
    }
    default:
      // Any other kind gets a warning and stays silent on normal hits.
      LogUtil::LogWarning(core::Format("not define hitSound. type : {0}", platform::EnumToString(owner->Type())));
      return {};
  }
}

void MonsterHit::OnEnter(const ProjectileHitData& data) {
  CharacterHit::OnEnter(data);
  PlayHitSound(data.IsCriticalHit());
}

void MonsterHit::ApplyHitColor() {
  if (!ignoreHitColor) CharacterHit::ApplyHitColor();
}

void MonsterHit::PlayHitSound(bool isCritical) {
  if (!SoundManager::HasInstance()) return;
  // A critical hit replaces the kind's sound and needs no name, so an NPC is heard on critical
  // hits only.
  if (isCritical)
    SoundManager::Instance()->PlaySFX(SoundManager::SFXType::CriticalHit);
  else if (!soundName.empty())
    SoundManager::Instance()->PlayBySFXName(soundName);
}
