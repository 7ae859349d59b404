// The world's monsters and NPCs: one monster by its sub type with its focus and boss sound, the
// monsters that monsters summon, and the map's NPCs. Each kind comes from the character manager's
// spawn of its kind.
#include "sound/sound_manager.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/effect_manager.h"
#include "battle/characters/gold_monster.h"
#include "battle/characters/monster.h"
#include "battle/characters/silver_monster.h"
#include "battle/world/map.h"
#include "battle/world/map_loader.h"
#include "battle/world/monster_data.h"
#include "battle/world/npc_data.h"
#include "battle/world/npc_spawn_position.h"
#include "battle/world/party.h"
#include "battle/world/relation_manager.h"
#include "battle/world/world.h"
#include "data/monster_sub_type.h"
#include "platform/scene_node.h"

namespace {

// With no party the relation manager's empty id stands in, so a spawn needs no party.
int32_t PartyIdOf(const Party* party) { return party != nullptr ? party->ID : RelationManager::EMPTY_PARTY_ID; }

}  // namespace

// On true, monster holds the spawned character; on false it is null, since it is cleared first.
// The caller's data changes too: its partyId is overwritten before the spawn.
bool World::SpawnMonster(MonsterData* monsterData, Character*& monster, bool playEffect) {
  monster = nullptr;
  if (monsterData == nullptr) return false;
  monsterData->partyId = PartyIdOf(RelationManager::Instance()->MonsterParty);
  CharacterManager* characters = CharacterManager::Instance();
  using Game::Effect::EffectManager;
  // The event (silver) and gold monsters come one at a time, with a short focus on them.
  switch (monsterData->SubType()) {
    case MonsterSubType::Event:
      monster = characters->SpawnSilverMonster(monsterData, unitAttachTransfrom);
      if (monster == nullptr) return false;
      SetOnFocusTarget(monsterSpawnCam, monster, SPECIAL_MONSTER_FOCUS_TIME);
      if (playEffect) PlayEffect(EffectManager::SILVER_SPAWN_FX_NAME, monster, monster->RuntimeID());
      break;
    case MonsterSubType::GoldAhng:
      monster = characters->SpawnGoldMonster(monsterData, unitAttachTransfrom);
      if (monster == nullptr) return false;
      if (playEffect) PlayEffect(EffectManager::GOLD_SPAWN_FX_NAME, monster, monster->RuntimeID());
      SetOnFocusTarget(monsterSpawnCam, monster, SPECIAL_MONSTER_FOCUS_TIME);
      break;
    default:
      monster = characters->SpawnMonster(monsterData, unitAttachTransfrom);
      if (monster == nullptr) return false;
      if (playEffect) PlayEffect(EffectManager::DEFAULT_SPAWN_FX_NAME, monster, monster->RuntimeID());
      break;
  }
  monster->SendSpawnEvent();
  // Tested apart from the sub type: a boss of sub type Event gets the focus twice, first with
  // SPECIAL_MONSTER_FOCUS_TIME, then with BOSS_FOCUS_TIME.
  if (monsterData->IsBoss()) {
    SetOnFocusTarget(monsterSpawnCam, monster, BOSS_FOCUS_TIME);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySFX(SoundManager::SFXType::Boss);
  }
  return true;
}

// Spawns into the current world, with the effect on. False means there is no world or the spawn
// failed; the summoner may be null.
bool World::SummonMonster(Character* summonner, SummonMonsterData* monsterData) {
  World* world = CurrentWorld();
  if (world == nullptr) return false;
  Character* monster = nullptr;
  if (!world->SpawnMonster(monsterData, monster, true)) return false;
  // An AttackTargetID of -1 means no target; then, or without a summoner, the new monster keeps
  // the target state it spawned with.
  if (summonner != nullptr && summonner->AttackTargetID != -1)
    monster->SetAttackTarget(CharacterManager::Instance()->Get(summonner->AttackTargetID));
  return true;
}

void World::LoadNPC() {
  // Cleared first, so without a loaded map the loop spawns nothing instead of repeating an earlier
  // load's positions.
  npcSpawnList.clear();
  if (map != nullptr && map->CurrentMap != nullptr) map->CurrentMap->GetNpcSpawnPositions(npcSpawnList);
  for (NpcSpawnPosition* spawn : npcSpawnList) SpawnNPC(spawn);
}

void World::SpawnNPC(NpcSpawnPosition* spawnData) {
  if (spawnData == nullptr || !spawnData->spawnInfo || spawnData->spawnInfo->close) return;
  // A copy, so the position and party written below leave the map's spawn info as it was. The list
  // owns it; the spawn gets a bare pointer.
  auto& data = npcDataList.emplace_back(std::make_unique<NPCData>(*spawnData->spawnInfo));
  const platform::Vector3 at = spawnData->node()->position();
  // The position becomes relative to the attach transform, and z is flattened after the
  // conversion: with that transform unrotated and unscaled at (10, 0, 0), a spawn at (12, 3, 5)
  // ends as (2, 3, 0).
  platform::Vector3 local = unitAttachTransfrom != nullptr ? unitAttachTransfrom->InverseTransformPoint(at) : at;
  local.z = 0.0f;
  data->position = local;
  // NPCs are friendly to the hero.
  data->partyId = PartyIdOf(RelationManager::Instance()->MyHeroParty);
  CharacterManager* characters = CharacterManager::Instance();
  if (Character* npc = characters->SpawnCharacter<Character>(characters->npcPool, data.get(), unitAttachTransfrom, true))
    npc->SendSpawnEvent();
}
