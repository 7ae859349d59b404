#pragma once
// The registry of battle characters by runtime id. It builds one pool per kind of character,
// spawns from them, returns finished characters to them, holds the player's own hero, and answers
// the battle's target searches, distances, facings and minimap lists.
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/characters/character.h"
#include "battle/characters/character_pool.h"
#include "battle/characters/hero.h"
#include "battle/characters/unit_manager.h"
#include "battle/world/relation_manager.h"
#include "battle/world/relation_type.h"
#include "core/log_util.h"
#include "core/type_name.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "platform/scene_node.h"

class GoldMonster;
class HeroData;
class Monster;
class MonsterData;
class NPC;
class NPCData;
class SilverMonster;
struct ProjectileHitData;
class CreatureData;
namespace ZELRA {
class Alter;
class AlterData;
class Creature;
class Pet;
class PetRuntimeData;
}  // namespace ZELRA

class CharacterManager : public UnitManager<Character, CharacterManager> {
 public:
  static constexpr int DIRECTION_SAVE_MAX_COUNT = 10;
  static constexpr size_t NEARLEAST_TARGET_CAPACITY = 60;

  CharacterManager();

  using Manager::Get;
  // The registered character of a runtime id; characters registered during the current pass are
  // not included.
  Character* Get(int runtimeId) const { return Get(runtimeId, false); }

  // Builds the pools from the character templates, in order; a missing hero, monster, gold, silver
  // or NPC template ends it there. Waits one frame at the end.
  platform::Routine Load();

  Hero* SpawnHero(HeroData* heroData, platform::SceneNode* parent, bool refreshRuntimeStat);
  Monster* SpawnMonster(MonsterData* data, platform::SceneNode* parent);
  // None while a gold (or silver) monster is registered, even a dying one; one spawned in this
  // pass is still pending and does not count.
  GoldMonster* SpawnGoldMonster(MonsterData* data, platform::SceneNode* parent);
  SilverMonster* SpawnSilverMonster(MonsterData* data, platform::SceneNode* parent);
  NPC* SpawnNPC(NPCData* data, platform::SceneNode* parent);
  ZELRA::Pet* SpawnPet(ZELRA::PetRuntimeData* data, platform::SceneNode* parent);
  // Takes the pooled data: the creature keeps it, and a failed spawn gives it back to its pool.
  ZELRA::Creature* SpawnCreature(std::shared_ptr<CreatureData> data, platform::SceneNode* parent);
  ZELRA::Alter* SpawnAlter(std::shared_ptr<ZELRA::AlterData> data, platform::SceneNode* parent);

  // The common spawn: a character of the pool under parent, registered (pending until the end of
  // the pass) and shown with the data; none when not ready, when the pool gives nothing or when its
  // character is not a T.
  template <class T>
  T* SpawnCharacter(CharacterPool* pool, CharacterData* data, platform::SceneNode* parent, bool refreshRuntimeStat);
  // The same, but none while a registered T exists (pending ones do not count): one of the kind at
  // a time, as the gold and silver monsters are.
  template <class T>
  T* SpawnSingleCharacter(CharacterPool* pool, CharacterData* data, platform::SceneNode* parent) {
    if (!GetAll<T>(false).empty()) return nullptr;
    return SpawnCharacter<T>(pool, data, parent, true);
  }

  // Makes the hero the player's own; the one before stops taking input.
  static void SetMyCharacter(Hero* hero);

  // Remembers a right-facing character's id, removes it, and returns it to its pool.
  bool Unregist(int id) override;
  // Returns a character to the pool of its kind; false for a kind without a pool.
  bool Push(Character* character);
  // Lets go of the player's hero and returns every character to its pool.
  void Clear() override;

  // The facing of a character id: its own while registered, else Right for a recently removed
  // right-facing id, else Left.
  Character::DirectionType GetCharacterDirection(int id) const;

  // Keeps the current target while it is live and within range; otherwise a new pick by the
  // pivot's kind. currentTargetId comes back as the pick's id, or -1.
  Character* FindAttackTarget(const Character* pivot, int& currentTargetId, float range);
  // A hero's pick: the first gold, silver or boss monster of the related parties within the
  // distance, else the nearest (logical positions).
  Character* GetHeroTarget(const Character* pivot, RelationType relationMask, bool isLive, float maxDistance);
  // The nearest of the related parties by world position, from the pivot or the forced position.
  Character* GetNearleastTarget(const Character* pivot, RelationType relationMask, bool isLive, float maxDistance,
                                std::optional<platform::Vector3> forcePivotPosition = std::nullopt,
                                const std::vector<int>* exceptionList = nullptr);
  // A projectile's new target: the nearest live enemy of its owner within the payload's
  // retargeting range, from the owner.
  Character* FindNewAttackTarget(const ProjectileHitData& hitData);
  // A bouncing projectile's next target: the same from where the projectile is, skipping the ids
  // already hit.
  Character* FindBounceTarget(const ProjectileHitData& hitData, platform::Vector3 projectilePosition,
                              const std::vector<int>& exceptionList);
  // The current target while it is a live boss monster, else the first live boss of the related
  // parties, at any distance.
  Character* GetLiveBossMonster(const Character* pivot, RelationType relationMask, int targetID);

  static bool IsLiveGoldMonster(const Character* character);
  static bool IsLiveSilverMonster(const Character* character);
  static bool IsLiveBossMonster(const Character* character);

  // The distance over x and y between the two local positions, when the character is given and the
  // registered target is alive and not finished; otherwise -1 and false.
  bool TryGetDistance(const Character* character, int targetID, float& distance) const;
  // The x/y distance to the character's registered attack target, whether live or not; 0 without.
  float GetAttackTargetDistance(const Character* character, bool& hasAttackTarget, Character*& attackTarget) const;

  // The minimap's entries around the player's hero: live characters other than it, as records with
  // `character` and `position` (the offset from the hero). Empties the list first; without the
  // player's hero it does nothing.
  template <class TMinimapData>
  void GetMinimapCharacters(std::vector<TMinimapData>& dataList, float maxDistance_x, float maxDistance_y) const;
  // Live monsters and their offsets, appended.
  void GetMinimapMonsters(std::vector<Character*>& monsterList, std::vector<platform::Vector3>& positionList,
                          float maxDistance_x, float maxDistance_y) const;
  // Live heroes other than the player's own and their offsets, appended.
  void GetMinimapOtherHeros(std::vector<Character*>& characterList, std::vector<platform::Vector3>& positionList,
                            float maxDistance_x, float maxDistance_y) const;

  // The player's own hero; none before the first hero is set, after Clear, and once it is destroyed.
  static platform::ObjectRef<Hero> MyCharacter;
  // True once Load has built the pools that spawning needs.
  bool IsReady = false;

  CharacterPool* heroPool = nullptr;
  CharacterPool* monsterPool = nullptr;
  CharacterPool* goldMonsterPool = nullptr;
  CharacterPool* silverMonsterPool = nullptr;
  CharacterPool* npcPool = nullptr;
  CharacterPool* petPool = nullptr;
  CharacterPool* creaturePool = nullptr;
  CharacterPool* alterPool = nullptr;

  // Ids of the most recently removed right-facing characters, oldest first.
  std::vector<int> rightCharacterList;

 private:
  // The minimap walk: each registered character with data, outside the UI party, within the box
  // around the player's hero, with its offset.
  template <class F>
  void ForEachAroundMyCharacter(float maxDistance_x, float maxDistance_y, F&& visit) const;
  // The members of the parties related to the pivot's by the mask, into nearleastTargetList.
  bool FillRelatedMembers(const Character* pivot, RelationType relationMask);

  // Scratch space of the hero-target and nearest-target searches; the next search overwrites it.
  std::vector<Character*> nearleastTargetList;
};

// Which position a query uses: the data's logical position (the unit's own without data) or the
// node's world position.
namespace character_position {
platform::Vector3 Logical(const Character* character);
platform::Vector3 World(const Character* character);
}  // namespace character_position

template <class T>
T* CharacterManager::SpawnCharacter(CharacterPool* pool, CharacterData* data, platform::SceneNode* parent,
                                    bool refreshRuntimeStat) {
  if (!IsReady) {
    LogUtil::LogError("CharacterManager 가 아직 준비되지 않았습니다.");
    return nullptr;
  }
  if (pool == nullptr) {
    LogUtil::LogError("CharacterManager: no pool for " + core::TypeName<T>());
    return nullptr;
  }
  Character* popped = pool->Pop(parent);
  if (popped == nullptr) {
    // A pool without its template makes nothing.
    LogUtil::LogError("CharacterManager: " + pool->name() + " gave no character; is its template loaded?");
    return nullptr;
  }
  T* character = dynamic_cast<T*>(popped);
  if (character == nullptr) {
    LogUtil::LogWarning("플레이어 프리팹을 확인해주세요. Character[" + core::TypeName<T>() +
                        "] 스크립트가 붙어 있지 않습니다.");
    pool->Push(popped);
    return nullptr;
  }
  platform::SceneNode* node = character->node();
  node->SetLocalScale(platform::Vector3::one());
  node->SetLocalEulerAngles(platform::Vector3::zero());
  if (!Regist(idGenerator.GenerateNewID(), character)) {
    pool->Push(character);
    return nullptr;
  }
  character->Refresh(data, refreshRuntimeStat);
  return character;
}

template <class F>
void CharacterManager::ForEachAroundMyCharacter(float maxDistance_x, float maxDistance_y, F&& visit) const {
  const Hero* mine = MyCharacter.Get();
  if (mine == nullptr) return;
  const platform::Vector3 center = character_position::Logical(mine);
  const Party* uiParty = RelationManager::Instance()->UIParty;
  ForEachLive<Character>([&](Character* character) {
    if (character->Data == nullptr) return;
    if (uiParty != nullptr && character->Data->partyId == uiParty->ID) return;
    const platform::Vector3 offset = character->Data->position - center;
    if (std::fabs(offset.x) > maxDistance_x || std::fabs(offset.y) > maxDistance_y) return;
    visit(character, offset);
  });
}

template <class TMinimapData>
void CharacterManager::GetMinimapCharacters(std::vector<TMinimapData>& dataList, float maxDistance_x,
                                            float maxDistance_y) const {
  if (MyCharacter.Get() == nullptr) return;
  dataList.clear();
  const int mine = MyCharacter.Get()->RuntimeID();
  ForEachAroundMyCharacter(maxDistance_x, maxDistance_y, [&](Character* character, platform::Vector3 offset) {
    if (character->IsFinish || character->RuntimeID() == mine) return;
    // Listed before the tests that call out, so the offset is not kept across the calls; taken back
    // when one fails (the tests only read).
    TMinimapData& entry = dataList.emplace_back();
    entry.character = character;
    entry.position = offset;
    if (!character->IsLive() || character->Type() == CharacterType::None) dataList.pop_back();
  });
}

// Compiled once, in character_manager.cpp.
extern template class MonoSingleton<CharacterManager>;
extern template class Manager<Character, CharacterManager>;
