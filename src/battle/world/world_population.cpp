// The world's population: the player's hero at each load and at a paid rebirth, its pet, the
// creatures that skills summon with each master's summon record, and the heroes of the other
// players of the room with the actor numbers that name them.
#include <map>
#include <vector>

#include "battle/characters/alter.h"
#include "battle/characters/alter_data.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/creature.h"
#include "battle/characters/creature_data.h"
#include "battle/characters/creature_summon_data.h"
#include "battle/characters/effect_manager.h"
#include "battle/characters/hero.h"
#include "battle/characters/pet.h"
#include "battle/characters/pet_runtime_data.h"
#include "battle/combat/target_point.h"
#include "battle/world/map.h"
#include "battle/world/map_info.h"
#include "battle/world/map_loader.h"
#include "battle/world/party.h"
#include "battle/world/relation_manager.h"
#include "battle/world/world.h"
#include "core/game_event.h"
#include "core/class_pool.h"
#include "core/log_util.h"
#include "model/buffs/buff_info.h"
#include "model/player/hero_data.h"
#include "platform/random.h"
#include "platform/scene_node.h"

namespace {

// A party that does not exist yet gives the empty party id, so callers needn't check for null.
int32_t PartyIdOf(const Party* party) { return party != nullptr ? party->ID : RelationManager::EMPTY_PARTY_ID; }

}  // namespace

// Brings the player's hero into the current map: skill buffs cleared, resources loaded, position
// set, hero spawned or refreshed, then pet, camera and spawn event. A paid rebirth skips the
// loading and the repositioning. Rebirth relies on that path having no co_await, so adding one
// outside the block below would let it go on before the hero is ready.
platform::Routine World::LoadHero(HeroData* heroData, bool isWarp, WarpDirection warpDirection, bool isPaidRebirth) {
  if (heroData == nullptr) co_return;
  heroData->partyId = PartyIdOf(RelationManager::Instance()->MyHeroParty);
  // Skill buffs do not survive a map change; online and running item buffs do.
  const bool skillBuffRemoved = heroData->buffs.HasBuff(BuffType::Skill, false);
  if (skillBuffRemoved) heroData->buffs.Clear(true);

  if (!isPaidRebirth) {
    co_await heroData->LoadHeroSkillResources();
    co_await heroData->LoadHeroAttackResources();
    if (const Map* current = map != nullptr ? map->CurrentMap : nullptr) {
      // Going up means coming back to the earlier map, so the hero enters at PrevStartPosition. A
      // load that isn't a warp ignores the direction and uses StartPosition.
      const bool previous = isWarp && warpDirection == WarpDirection::Up;
      SetHeroSpawnPosition(heroData, previous ? current->PrevStartPosition() : current->StartPosition());
    }
  }

  // A warp between field maps keeps the hero's current stats, HP and MP included.
  const bool refreshRuntimeStat = (currentMapData != nullptr && currentMapData->type == MapType::Town) || !isWarp;
  Hero* hero = CurrentHero();
  // A finished hero can't be reused and is replaced by a new spawn; a live one is refreshed in
  // place.
  if (hero == nullptr || hero->IsFinish) {
    hero = CharacterManager::Instance()->SpawnHero(heroData, unitAttachTransfrom, refreshRuntimeStat);
    SetCurrentHero(hero);
  } else {
    hero->Refresh(heroData, refreshRuntimeStat);
  }
  if (hero == nullptr) co_return;
  // Kept stats still include the skill buffs that were just cleared, so they are recalculated
  // here. When the stats were refreshed above, this isn't needed.
  if (!refreshRuntimeStat && skillBuffRemoved) hero->RefreshStatByBuffStatChange();
  if (isPaidRebirth) hero->AddBuff(INVINCIBILITY_BUFF_ID, 1, hero->RuntimeID(), 0, 0);

  if (targetPoint != nullptr) targetPoint->Initialize(hero);
  // Comes after SetCurrentHero, since RefreshPet takes the master and the pet data from the
  // current hero.
  RefreshPet();
  CharacterManager::SetMyCharacter(hero);
  SetHeroCameraFocusTarget(hero);
  // Sent last, so that listeners find the target point, pet and camera already set up.
  hero->SendSpawnEvent();
}

// Brings the pet in line with the hero's equipped pet and the map. If a pet is equipped and the
// map allows one, the live pet is refreshed or a new one spawned; otherwise the live pet is
// finished and the reference cleared.
void World::RefreshPet() {
  ZELRA::Pet* pet = CurrentPet();
  // A finished pet has gone back to its pool (with no runtime id) or is about to.
  if (pet != nullptr && (pet->IsFinish || !pet->HasValidRuntimeID())) {
    currentPet = nullptr;
    pet = nullptr;
  }
  Hero* hero = CurrentHero();
  HeroData* heroData = hero != nullptr ? hero->GetData<HeroData>() : nullptr;
  ZELRA::PetRuntimeData* petData = heroData != nullptr ? heroData->petInfo.GetEquipedPetData() : nullptr;
  if (currentMapData != nullptr && currentMapData->IsUsablePet() && petData != nullptr) {
    // Master, position and party are written to the data first, because both the refresh and the
    // spawn below are given this data. The pet is placed near the hero, at most 10 units off
    // before GetContainsPosition is applied.
    petData->SetMaster(hero);
    const platform::Vector2 offset = platform::Random::InsideUnitCircle() * 10.0f;
    platform::Vector3 position = heroData->position;
    position.x += offset.x;
    position.y += offset.y;
    petData->position = GetContainsPosition(position);
    petData->partyId = PartyIdOf(RelationManager::Instance()->MyPetParty);
    if (pet != nullptr) {
      pet->Refresh(petData, true);
    } else if (CharacterManager::HasInstance()) {
      currentPet = platform::ObjectRef<ZELRA::Pet>(CharacterManager::Instance()->SpawnPet(petData, unitAttachTransfrom));
    }
    return;
  }
  if (pet != nullptr) pet->Finish();
  currentPet = nullptr;
}

void World::OnPetChanage(const std::string& userId, int) {
  Hero* hero = CurrentHero();
  const HeroData* heroData = hero != nullptr ? hero->GetData<HeroData>() : nullptr;
  // The event names a user, so a pet change of another player is ignored here.
  if (heroData == nullptr || heroData->userId != userId) return;
  RefreshPet();
  hero->RefreshByPetStatChange();
}

// Hero positions are local to unitAttachTransfrom, so the world point is converted first. With
// that transform at x 100, unrotated and unscaled, a world x of 130 is stored as 30. The stored z
// is left unchanged.
void World::SetHeroSpawnPosition(HeroData* heroData, platform::Vector3 worldPosition) {
  const platform::Vector3 local =
      unitAttachTransfrom != nullptr ? unitAttachTransfrom->InverseTransformPoint(worldPosition) : worldPosition;
  heroData->position.x = local.x;
  heroData->position.y = local.y;
}

void World::Rebirth(HeroData* heroData) {
  // Waits for nothing, so it is complete when StartRoutine returns.
  StartRoutine(LoadHero(heroData, false, WarpDirection::Up, true));
  // Read again after the load, which may have put a new hero in place of a finished one.
  if (Hero* hero = CurrentHero())
    PlayEffect(Game::Effect::EffectManager::HERO_REBIRTH_FX_NAME, hero, hero->RuntimeID());
  if (rebirthMyHero != nullptr) rebirthMyHero->Raise();
}

void World::RefreshAutoPotionUse() {
  if (Hero* hero = CurrentHero()) hero->RefreshPotionUseRate();
}

void World::OnSpawnMyHero(int32_t actorNumber, int32_t viewID) {
  LogUtil::LogFormat("OnSpawnMyHero({0}, {1})", actorNumber, viewID);
  Hero* hero = CurrentHero();
  if (hero == nullptr) return;
  // Links the room's actor number to the hero's runtime id, which the lookups by actor number go
  // through. An existing entry for that number is kept.
  actorNumberToRuntimeID.try_emplace(actorNumber, hero->RuntimeID());
  hero->SetViewID(viewID);
}

// Spawns another player's hero and returns it, or null if there is no data or the spawn fails. The
// party id has to be in the data before the spawn, and the hero is marked as not the player's own
// before its spawn event goes out.
Hero* World::OnSpawnHero(HeroData* heroData, int32_t actorNumber, int32_t viewID) {
  LogUtil::LogFormat("OnSpawnHero : {0}", actorNumber);
  if (heroData == nullptr) return nullptr;
  heroData->partyId = PartyIdOf(RelationManager::Instance()->OtherHeroParty);
  Hero* hero = CharacterManager::Instance()->SpawnHero(heroData, unitAttachTransfrom, true);
  if (hero == nullptr) return nullptr;
  hero->SetMyCharacter(false);
  // A second spawn under the same number keeps the first mapping.
  actorNumberToRuntimeID.try_emplace(actorNumber, hero->RuntimeID());
  hero->SendSpawnEvent();
  hero->SetViewID(viewID);
  if (currentMapData != nullptr) heroData->lastMap = currentMapData->no;
  return hero;
}

void World::OnLeaveHero(int32_t actorNumber, const std::string& nickName) {
  LogUtil::LogFormat("OnLeaveHero {0}, {1}", actorNumber, nickName);
  const auto found = actorNumberToRuntimeID.find(actorNumber);
  if (found == actorNumberToRuntimeID.end()) {
    LogUtil::LogError("not found leaveHero " + nickName);
    return;
  }
  // The mapping goes only when a hero was really finished, so a leave message carrying the
  // player's own number keeps both hero and entry.
  if (RemoveHero(found->second, true)) actorNumberToRuntimeID.erase(found);
}

// Finishes the character with this runtime id. False means nothing was done: the id is the
// protected own hero's, or no character has it.
bool World::RemoveHero(int32_t runtimeID, bool exceptMyHero) {
  const Hero* mine = CurrentHero();
  if (exceptMyHero && mine != nullptr && mine->RuntimeID() == runtimeID) return false;
  Character* character = CharacterManager::HasInstance() ? CharacterManager::Instance()->Get(runtimeID) : nullptr;
  if (character == nullptr) return false;
  character->Finish();
  return true;
}

void World::RemoveOtherHerosAll() {
  // The numbers are collected first, because erasing an entry inside the loop over the same map
  // would invalidate its iterator.
  std::vector<int32_t> removed;
  for (const auto& [actorNumber, runtimeID] : actorNumberToRuntimeID)
    if (RemoveHero(runtimeID, true)) removed.push_back(actorNumber);
  for (int32_t actorNumber : removed) actorNumberToRuntimeID.erase(actorNumber);
}

void World::SetOfflineModeMyHero() {
  Hero* hero = CurrentHero();
  if (hero == nullptr) return;
  // The own actor number isn't at hand here, so the entry is found by its runtime id instead.
  std::erase_if(actorNumberToRuntimeID, [id = hero->RuntimeID()](const auto& entry) { return entry.second == id; });
  hero->SetViewID(0);
}

void World::OnLeftRoom() {
  // This leaves the own hero and its mapping alone; the next call then removes that mapping and
  // resets the view id to 0.
  RemoveOtherHerosAll();
  SetOfflineModeMyHero();
}

void World::OnDisconnected() {
  RemoveOtherHerosAll();
  SetOfflineModeMyHero();
}

// Goes from actor number to runtime id to character, and gives null if either step finds nothing.
Character* World::GetCharacterByActorNumber(int32_t actorNumber) const {
  const auto found = actorNumberToRuntimeID.find(actorNumber);
  if (found == actorNumberToRuntimeID.end() || !CharacterManager::HasInstance()) return nullptr;
  return CharacterManager::Instance()->Get(found->second);
}

HeroData* World::GetHeroDataByActorNumber(int32_t actorNumber) const {
  return GetCharacterDataByActorNumber<Hero, HeroData>(actorNumber);
}

void World::OnRefreshHero(int32_t actorNumber) {
  auto* hero = dynamic_cast<Hero*>(GetCharacterByActorNumber(actorNumber));
  // The player's own hero is left out; for others the stats are refreshed at once, while the
  // attack resources load in a routine of their own.
  if (hero == nullptr || hero == CurrentHero()) return;
  hero->RefreshStatByChangeEquipItem();
  if (auto* heroData = dynamic_cast<HeroData*>(hero->Data)) StartRoutine(heroData->LoadHeroAttackResources());
}

// ---- summons

bool World::SpawnCreature(int skillId, std::shared_ptr<CreatureData> data, platform::Vector3 pivot, int count) {
  World* world = CurrentWorld();
  if (world == nullptr) {
    // The caller has handed the data over, so when no world can take it, it has to go back to its
    // pool here.
    if (data != nullptr) ClassPool<CreatureData>::Release(data);
    return false;
  }
  return world->SpawnCreatureInstance(skillId, std::move(data), pivot, count);
}

namespace {

// One summon of count characters of kind TCharacter for the data's master: the record's listed ids
// of that kind finished, the data and its copies placed within 50 of the pivot and spawned until
// one fails, and the spawned ones recorded under the skill. The number spawned.
template <class TCharacter, class TData, class FSpawn>
int SpawnSummons(std::map<int32_t, std::shared_ptr<ZELRA::CreatureSummonData>>& records, int skillId,
                 std::shared_ptr<TData> data, platform::Vector3 pivot, int count, FSpawn spawn) {
  // Callers must make sure that data isn't null and that the character manager exists; neither is
  // checked here.
  CharacterManager* manager = CharacterManager::Instance();
  // Read now, because data is moved away or released before the id is last used.
  const int32_t masterId = data->MasterID;
  auto found = records.find(masterId);
  if (found != records.end()) {
    std::vector<int32_t> removeList;
    // Only this kind goes here: a group of the other kind that is evicted lives out its time.
    if (found->second->TryGetRemoveList(skillId, removeList))
      for (int32_t id : removeList)
        if (auto* each = dynamic_cast<TCharacter*>(manager->Get(id)); each != nullptr && each->IsLive()) each->Finish();
  } else {
    // Guarantees an entry for this master, which the records.at call at the end depends on.
    records.emplace(masterId, ClassPool<ZELRA::CreatureSummonData>::Get(true));
  }

  // The copies are made before any spawn, from the data as the skill filled it.
  std::vector<std::shared_ptr<TData>> datas;
  if (count > 0) {
    datas.reserve(static_cast<size_t>(count));
    // Starts at 1 because the original is one of the summons: a count of 3 makes two copies and
    // puts the original in front.
    for (int i = 1; i < count; ++i) {
      std::shared_ptr<TData> copy = ClassPool<TData>::Get(true);
      data->CopyTo(*copy);
      datas.push_back(std::move(copy));
    }
    // Moved only after the loop, since each CopyTo reads from it.
    datas.insert(datas.begin(), std::move(data));
  } else {
    ClassPool<TData>::Release(data);
  }

  std::vector<TCharacter*> spawned;
  spawned.reserve(datas.size());
  for (std::shared_ptr<TData>& each : datas) {
    const platform::Vector2 offset = platform::Random::InsideUnitCircle() * 50.0f;
    each->position = {pivot.x + offset.x, pivot.y + offset.y, pivot.z};
    // The move empties this slot even if the spawn fails, so the clean-up loop releases only data
    // that was never tried. With a count of 4 and a failure on the third, the fourth goes back to
    // the pool and the result is 2.
    TCharacter* character = spawn(std::move(each));
    if (character == nullptr) break;
    character->SendSpawnEvent();
    spawned.push_back(character);
  }
  // The ones never tried go back to their pool.
  for (std::shared_ptr<TData>& left : datas)
    if (left != nullptr) ClassPool<TData>::Release(left);
  // Recorded even when nothing was spawned, in which case the list added for the skill is empty.
  records.at(masterId)->Add(skillId, spawned);
  return static_cast<int>(spawned.size());
}

}  // namespace

bool World::SpawnCreatureInstance(int skillId, std::shared_ptr<CreatureData> data, platform::Vector3 pivot,
                                  int count) {
  if (data == nullptr || !CharacterManager::HasInstance()) {
    if (data != nullptr) ClassPool<CreatureData>::Release(data);
    return false;
  }
  CharacterManager* manager = CharacterManager::Instance();
  const int spawned = SpawnSummons<ZELRA::Creature>(
      creatureList, skillId, std::move(data), pivot, count,
      [this, manager](std::shared_ptr<CreatureData> each) { return manager->SpawnCreature(std::move(each), unitAttachTransfrom); });
  // True only if the full count was spawned, so stopping part way reports false although the
  // creatures already spawned stay.
  return spawned >= count;
}

void World::SpawnAlter(int skillId, std::shared_ptr<ZELRA::AlterData> data, platform::Vector3 pivot, int count) {
  World* world = CurrentWorld();
  if (world == nullptr) {
    if (data != nullptr) ClassPool<ZELRA::AlterData>::Release(data);
    return;
  }
  world->SpawnAlterInstance(skillId, std::move(data), pivot, count);
}

void World::SpawnAlterInstance(int skillId, std::shared_ptr<ZELRA::AlterData> data, platform::Vector3 pivot,
                               int count) {
  if (data == nullptr || !CharacterManager::HasInstance()) {
    if (data != nullptr) ClassPool<ZELRA::AlterData>::Release(data);
    return;
  }
  CharacterManager* manager = CharacterManager::Instance();
  // Alter egos share creatureList with creatures, so one master has a single record for both, and
  // a kill by either kind can be credited through GetSummonData.
  SpawnSummons<ZELRA::Alter>(creatureList, skillId, std::move(data), pivot, count,
                             [this, manager](std::shared_ptr<ZELRA::AlterData> each) {
                               return manager->SpawnAlter(std::move(each), unitAttachTransfrom);
                             });
}

// Null means that this master has no record yet. The record stays owned by creatureList, so
// callers should use the pointer only briefly.
const ZELRA::CreatureSummonData* World::GetSummonData(int32_t masterId) const {
  auto found = creatureList.find(masterId);
  return found != creatureList.end() ? found->second.get() : nullptr;
}
