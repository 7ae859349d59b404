/*
 * Spawns characters from pools, returns them there and answers the searches for targets, distances
 * and minimap entries over the registered characters. Load must have built the pools before
 * anything can be spawned. Unregist takes a character out of the registry and hands it to Push,
 * which picks the pool it goes back to. The target searches gather party members into one shared
 * list and pick from it, and the Character methods at the end use them to keep a character's own
 * target up to date.
 */
#include "battle/characters/character_manager.h"

#include <algorithm>

#include "resources/resource_manager.h"
#include "battle/characters/alter.h"
#include "battle/characters/alter_data.h"
#include "battle/characters/creature.h"
#include "battle/characters/creature_data.h"
#include "battle/characters/gold_monster.h"
#include "battle/characters/monster.h"
#include "battle/characters/npc.h"
#include "battle/characters/pet.h"
#include "battle/characters/pet_runtime_data.h"
#include "battle/characters/silver_monster.h"
#include "battle/combat/projectile_hit_data.h"
#include "battle/world/npc_data.h"
#include "battle/world/monster_data.h"
#include "battle/combat/cooltime_manager.h"
#include "data/field_monster_info.h"
#include "data/monster_info.h"
#include "model/player/hero_data.h"

platform::ObjectRef<Hero> CharacterManager::MyCharacter;

namespace character_position {

// Takes the position from the character's data and falls back to the node's local position.
// FindAttackTarget and GetHeroTarget measure with this one, GetNearleastTarget with World, so the
// two kinds of search may judge the same pair differently. The character must not be null.
platform::Vector3 Logical(const Character* character) {
  return character->Data != nullptr ? character->Data->position : character->LocalPosition();
}

platform::Vector3 World(const Character* character) {
  const platform::SceneNode* node = character->node();
  return node != nullptr ? node->position() : platform::Vector3::zero();
}

}  // namespace character_position

namespace {

using character_position::Logical;

// Squared to spare the root, so it must be compared with a squared range. It includes z, unlike
// PlanarDistance: from the origin to (3, 4, 12) this gives 169, PlanarDistance gives 5.
float SqrDistance(platform::Vector3 a, platform::Vector3 b) { return (a - b).sqrMagnitude(); }

float PlanarDistance(platform::Vector3 a, platform::Vector3 b) {
  return platform::Vector2::Distance({a.x, a.y}, {b.x, b.y});
}

bool IsLiveMonster(const Character* character) {
  return character != nullptr && !character->IsFinish && character->IsLive() &&
         character->Type() == CharacterType::Monster;
}

// Whether the character is of the very class that the pool's template makes.
bool IsPoolKind(const CharacterPool* pool, const Character* character) {
  if (pool == nullptr || pool->prefab == nullptr) return false;
  const Character* made = pool->prefab->GetComponent<Character>();
  return made != nullptr && typeid(*made) == typeid(*character);
}

}  // namespace

CharacterManager::CharacterManager() {
  rightCharacterList.reserve(DIRECTION_SAVE_MAX_COUNT);
  nearleastTargetList.reserve(NEARLEAST_TARGET_CAPACITY);
}

// ---- pools and spawning

platform::Routine CharacterManager::Load() {
  // Lowered first and raised only after the loop, so a load that stops at a missing prefab leaves
  // it false. Pools made before that point stay in place.
  IsReady = false;
  ResourceManager* resources = ResourceManager::Instance();
  struct Spec {
    CharacterPool* CharacterManager::*pool;
    const char* nodeName;
    platform::SceneNode* (ResourceManager::*prefab)();
    int size;
    bool preloading;
    bool grows;
    const char* missingError;  // none: built without the check
  };
  // The three values after the prefab getter are the initial size, whether to preload and whether
  // the pool may grow. Order matters: a missing prefab in an entry with an error text ends the
  // load, so without the NPC prefab the pet, creature and alter pools are not built either.
  static constexpr Spec specs[] = {
      {&CharacterManager::heroPool, "[HeroPool]", &ResourceManager::GetHeroPrefab, 10, true, false,
       "플레이어 프리팹 로딩 실패로 중단"},
      {&CharacterManager::monsterPool, "[MonsterPool]", &ResourceManager::GetMonsterPrefab, 30, true, true,
       "몬스터 프리팹 로딩 실패로 중단"},
      {&CharacterManager::goldMonsterPool, "[GoldMonsterPool]", &ResourceManager::GetGoldMonsterPrefab, 30, false,
       true, "골드 몬스터 프리팹 로딩 실패로 중단"},
      {&CharacterManager::silverMonsterPool, "[SilverMonsterPool]", &ResourceManager::GetSliverMonsterPrefab, 1,
       false, false, "실버 몬스터 프리팹 로딩 실패로 중단"},
      {&CharacterManager::npcPool, "[NPCPool]", &ResourceManager::GetNPCPrefab, 10, false, false,
       "NPC 프래팹 로딩 실패로 중단"},
      {&CharacterManager::petPool, "[PetPool]", &ResourceManager::GetPetPrefab, 4, false, true, nullptr},
      {&CharacterManager::creaturePool, "[CreaturePool]", &ResourceManager::GetCreaturePrefab, 3, false, true, nullptr},
      {&CharacterManager::alterPool, "[AlterPool]", &ResourceManager::GetAlterPrefab, 2, false, true, nullptr},
  };
  for (const Spec& spec : specs) {
    platform::SceneNode* prefab = resources != nullptr ? (resources->*spec.prefab)() : nullptr;
    if (prefab == nullptr && spec.missingError != nullptr) {
      LogUtil::LogError(spec.missingError);
      co_return;
    }
    CharacterPool* pool = CharacterPool::CreateCharacterPool(node(), prefab, spec.nodeName);
    if (pool != nullptr) pool->Initialize(spec.size, spec.preloading, spec.grows);
    this->*spec.pool = pool;
  }
  // The flag speaks for the hero, monster, pet and creature pools only; it says nothing about the
  // gold, silver, NPC and alter pools.
  IsReady = heroPool != nullptr && monsterPool != nullptr && petPool != nullptr && creaturePool != nullptr;
  LogUtil::LogFormat("CharacterManager.Loading complete. IsRead : {0}", IsReady ? "True" : "False");
  co_await platform::NextFrame{};
}

Hero* CharacterManager::SpawnHero(HeroData* heroData, platform::SceneNode* parent, bool refreshRuntimeStat) {
  return SpawnCharacter<Hero>(heroPool, heroData, parent, refreshRuntimeStat);
}

Monster* CharacterManager::SpawnMonster(MonsterData* data, platform::SceneNode* parent) {
  return SpawnCharacter<Monster>(monsterPool, data, parent, true);
}

GoldMonster* CharacterManager::SpawnGoldMonster(MonsterData* data, platform::SceneNode* parent) {
  return SpawnSingleCharacter<GoldMonster>(goldMonsterPool, data, parent);
}

SilverMonster* CharacterManager::SpawnSilverMonster(MonsterData* data, platform::SceneNode* parent) {
  return SpawnSingleCharacter<SilverMonster>(silverMonsterPool, data, parent);
}

NPC* CharacterManager::SpawnNPC(NPCData* data, platform::SceneNode* parent) {
  return SpawnCharacter<NPC>(npcPool, data, parent, true);
}

// The spawn works on a raw pointer while the data parameter keeps the object alive, and HoldData
// then passes the ownership to the creature. The move has to come after the spawn, since
// data.get() would be null otherwise. If no creature could be made, the data goes back to its
// class pool.
ZELRA::Creature* CharacterManager::SpawnCreature(std::shared_ptr<CreatureData> data, platform::SceneNode* parent) {
  if (data == nullptr) return nullptr;
  ZELRA::Creature* creature = SpawnCharacter<ZELRA::Creature>(creaturePool, data.get(), parent, true);
  if (creature == nullptr) {
    ClassPool<CreatureData>::Release(data);
    return nullptr;
  }
  creature->HoldData(std::move(data));
  return creature;
}

// Follows the same ownership handover as SpawnCreature: the alter holds the data on success, the
// class pool gets it back on failure.
ZELRA::Alter* CharacterManager::SpawnAlter(std::shared_ptr<ZELRA::AlterData> data, platform::SceneNode* parent) {
  if (data == nullptr) return nullptr;
  ZELRA::Alter* alter = SpawnCharacter<ZELRA::Alter>(alterPool, data.get(), parent, true);
  if (alter == nullptr) {
    ClassPool<ZELRA::AlterData>::Release(data);
    return nullptr;
  }
  alter->HoldData(std::move(data));
  return alter;
}

ZELRA::Pet* CharacterManager::SpawnPet(ZELRA::PetRuntimeData* data, platform::SceneNode* parent) {
  return SpawnCharacter<ZELRA::Pet>(petPool, data, parent, true);
}

// The previous hero loses the mark before the new one receives it, so setting the same hero again
// ends with the mark on. A null hero just clears the current one.
void CharacterManager::SetMyCharacter(Hero* hero) {
  if (Hero* previous = MyCharacter.Get()) previous->SetMyCharacter(false);
  MyCharacter = platform::ObjectRef<Hero>(hero);
  if (hero != nullptr) hero->SetMyCharacter(true);
}

bool CharacterManager::Unregist(int id) {
  Character* character = Get(id, true);
  if (character == nullptr) return false;
  // GetCharacterDirection may still be asked about this id after the character is gone, so a
  // right-facing one is remembered. Left needs no entry, being the answer for ids that are not in
  // the list.
  if (character->Direction == Character::DirectionType::Right) {
    // Drops the oldest ids to make room, which keeps the list within DIRECTION_SAVE_MAX_COUNT
    // after the push.
    while (rightCharacterList.size() >= static_cast<size_t>(DIRECTION_SAVE_MAX_COUNT))
      rightCharacterList.erase(rightCharacterList.begin());
    rightCharacterList.push_back(id);
  }
  // The registry lets go of the character before the pool takes it, so that a pooled character is
  // not found by its old id.
  if (!Manager::Unregist(id)) return false;
  return Push(character);
}

bool CharacterManager::Push(Character* character) {
  if (character == nullptr) return false;
  CharacterPool* pool = nullptr;
  bool clearCooltime = false;
  switch (character->Type()) {
    case CharacterType::Npc:
      pool = npcPool;
      break;
    case CharacterType::Monster:
      // Gold and silver monsters share the Monster type, so the class made by each pool's template
      // tells them apart. The plain monster pool takes the rest, including a gold or silver
      // monster whose own pool does not exist.
      pool = IsPoolKind(goldMonsterPool, character)     ? goldMonsterPool
             : IsPoolKind(silverMonsterPool, character) ? silverMonsterPool
                                                        : monsterPool;
      clearCooltime = true;
      break;
    case CharacterType::Hero:
      pool = heroPool;
      break;
    case CharacterType::Pet:
      pool = petPool;
      break;
    case CharacterType::Creature:
    case CharacterType::Alter:
      pool = character->Type() == CharacterType::Creature ? creaturePool : alterPool;
      clearCooltime = true;
      break;
    default:
      LogUtil::LogError(core::Format("정의되지 않은 타입 입니다. type : [{0}]", platform::EnumToString(character->Type())));
      return false;
  }
  // Runs before the pool test, so a monster, creature or alter loses its cooldowns even if no pool
  // takes it. Heroes, NPCs and pets keep theirs.
  if (clearCooltime && CooltimeManager::HasInstance()) CooltimeManager::Instance()->Clear(character);
  if (pool == nullptr) {
    // Only a character that no pool made can get here: it stays where it is.
    LogUtil::LogError("CharacterManager: no pool for " + character->name());
    return false;
  }
  pool->Push(character);
  return true;
}

void CharacterManager::Clear() {
  // The mark is removed while the reference still leads to the hero, before the registry is
  // emptied. The remembered directions go as well, so ids from before the clear fall back to Left.
  if (Hero* mine = MyCharacter.Get()) mine->SetMyCharacter(false);
  MyCharacter.Reset();
  rightCharacterList.clear();
  Manager::Clear();
}

Character::DirectionType CharacterManager::GetCharacterDirection(int id) const {
  if (id == Character::INVALID_ID) {
    LogUtil::LogWarning("유효하지 않은 아이디 입니다. 기본 방향을 사용합니다. left");
    return Character::DirectionType::Left;
  }
  // A registered character answers for itself; the remembered list is consulted only for ids that
  // are no longer registered.
  if (const Character* character = Get(id)) return character->Direction;
  return std::find(rightCharacterList.begin(), rightCharacterList.end(), id) != rightCharacterList.end()
             ? Character::DirectionType::Right
             : Character::DirectionType::Left;
}

// ---- target searches

Character* CharacterManager::FindAttackTarget(const Character* pivot, int& currentTargetId, float range) {
  if (pivot == nullptr) {
    currentTargetId = Character::INVALID_ID;
    return nullptr;
  }
  // The current target is kept while it is alive, unfinished and within range, even if another
  // enemy has come closer, so the character does not switch from step to step. currentTargetId is
  // both input and output: ids below 1 skip this test, and a new search overwrites it.
  if (currentTargetId >= 1) {
    Character* current = Get(currentTargetId);
    if (current != nullptr && current->IsLive() && !current->IsFinish &&
        (Logical(pivot) - Logical(current)).magnitude() <= range)
      return current;
  }
  Character* candidate = nullptr;
  // This fallback does not look at the range, so a character hit from far away can still get its
  // attacker as the target.
  const auto lastAttacker = [this, pivot]() { return pivot->LastAttackerID > 0 ? Get(pivot->LastAttackerID) : nullptr; };
  switch (pivot->Type()) {
    case CharacterType::Hero:
    case CharacterType::Creature:
    case CharacterType::Alter:
      candidate = GetHeroTarget(pivot, RelationType::Hostile, true, range);
      if (candidate == nullptr) candidate = lastAttacker();
      break;
    case CharacterType::Monster: {
      const MonsterData* data = pivot->GetData<MonsterData>();
      const MonsterInfo* row = data != nullptr ? data->Info() : nullptr;
      // A monster with a non-zero disposition seeks the nearest hostile itself. One with zero, or
      // without a table row, only turns on whoever attacked it last.
      if (row != nullptr && row->disposition != 0)
        candidate = GetNearleastTarget(pivot, RelationType::Hostile, true, range);
      else
        candidate = lastAttacker();
      break;
    }
    default:
      break;
  }
  // The last attacker comes straight from the registry and may be dead or finished by now, so the
  // candidate is tested once more. If it fails, the id is written as INVALID_ID and the caller
  // learns that it has no target.
  if (candidate != nullptr && (!candidate->IsLive() || candidate->IsFinish)) candidate = nullptr;
  currentTargetId = candidate != nullptr ? candidate->RuntimeID() : Character::INVALID_ID;
  return candidate;
}

// Refills the member list shared by GetHeroTarget and GetNearleastTarget. Each call discards the
// previous contents, so a search must be done with the list before another one starts. False means
// there is no pivot or nobody matches the relation.
bool CharacterManager::FillRelatedMembers(const Character* pivot, RelationType relationMask) {
  nearleastTargetList.clear();
  if (pivot == nullptr) return false;
  RelationManager::Instance()->GetPartyMembers(nearleastTargetList, pivot->CurrentParty, relationMask);
  return !nearleastTargetList.empty();
}

Character* CharacterManager::GetHeroTarget(const Character* pivot, RelationType relationMask, bool isLive,
                                           float maxDistance) {
  if (!FillRelatedMembers(pivot, relationMask)) return nullptr;
  const platform::Vector3 from = Logical(pivot);
  const float limit = maxDistance * maxDistance;
  // Only the first of each special kind is looked at.
  for (bool (*accepts)(const Character*) : {&IsLiveGoldMonster, &IsLiveSilverMonster, &IsLiveBossMonster}) {
    // Special monsters beat nearer plain ones: with a range of 10, a gold monster at 9 wins over a
    // plain one at 2. If the first gold one stands at 12, the search moves on to silver and boss,
    // and a second gold one at 5 can then win only by being the nearest in the loop below.
    const auto first = std::find_if(nearleastTargetList.begin(), nearleastTargetList.end(), accepts);
    if (first != nearleastTargetList.end() && SqrDistance(from, Logical(*first)) <= limit) return *first;
  }
  Character* nearest = nullptr;
  float best = limit;
  for (Character* member : nearleastTargetList) {
    if (member == pivot || member->IsFinish || member->IsLive() != isLive) continue;
    const float distance = SqrDistance(from, Logical(member));
    // Strictly less, so a member at exactly the maximum distance is not taken here, though the
    // special kinds above accept it. Of two at equal distance, the earlier in the list stays.
    if (distance < best) {
      best = distance;
      nearest = member;
    }
  }
  return nearest;
}

Character* CharacterManager::GetNearleastTarget(const Character* pivot, RelationType relationMask, bool isLive,
                                                float maxDistance, std::optional<platform::Vector3> forcePivotPosition,
                                                const std::vector<int>* exceptionList) {
  if (pivot == nullptr) return nullptr;
  // A forced position moves only the centre of the search. The pivot still decides whose relations
  // count and is itself left out of the result.
  const platform::Vector3 from = forcePivotPosition ? *forcePivotPosition : character_position::World(pivot);
  if (!FillRelatedMembers(pivot, relationMask)) return nullptr;
  Character* nearest = nullptr;
  float best = maxDistance * maxDistance;
  for (Character* member : nearleastTargetList) {
    if (member == pivot || member->IsFinish || member->IsLive() != isLive) continue;
    // The exceptions are runtime ids, not pointers, and are searched linearly for each member,
    // which suits short lists.
    if (exceptionList != nullptr &&
        std::find(exceptionList->begin(), exceptionList->end(), member->RuntimeID()) != exceptionList->end())
      continue;
    const float distance = SqrDistance(from, character_position::World(member));
    if (distance < best) {
      best = distance;
      nearest = member;
    }
  }
  return nearest;
}

// Looks for a replacement around the owner, not around the projectile, within the hit's
// retargeting range. An owner that is no longer registered gives no target.
Character* CharacterManager::FindNewAttackTarget(const ProjectileHitData& hitData) {
  Character* owner = Get(hitData.ownerID);
  if (owner == nullptr) return nullptr;
  return GetNearleastTarget(owner, RelationType::Hostile, true, hitData.retargetingRange,
                            character_position::World(owner));
}

// Differs from FindNewAttackTarget in measuring from the projectile and skipping the ids in
// exceptionList, while the owner still decides who is hostile.
Character* CharacterManager::FindBounceTarget(const ProjectileHitData& hitData, platform::Vector3 projectilePosition,
                                              const std::vector<int>& exceptionList) {
  Character* owner = Get(hitData.ownerID);
  if (owner == nullptr) return nullptr;
  return GetNearleastTarget(owner, RelationType::Hostile, true, hitData.retargetingRange, projectilePosition,
                            &exceptionList);
}

Character* CharacterManager::GetLiveBossMonster(const Character* pivot, RelationType relationMask, int targetID) {
  if (targetID != Character::INVALID_ID) {
    Character* current = Get(targetID);
    // The given target is returned as soon as it proves to be a live boss, without asking about
    // its relation or distance, and even when there is no pivot.
    if (IsLiveBossMonster(current)) return current;
  }
  if (pivot == nullptr) return nullptr;
  return RelationManager::Instance()->FindPartyMember<Character>(
      pivot->CurrentParty, relationMask, [](const Character* member) {
        // Most members are plain monsters and no boss: their data answers before the virtual kind.
        const CharacterData* data = member->Data;
        // The comparison is for the exact class, which is what makes the static_cast valid. Data
        // of a class derived from MonsterData does not match and goes through the full test below.
        if (data != nullptr && typeid(*data) == typeid(MonsterData) && !static_cast<const MonsterData*>(data)->IsBoss())
          return false;
        return IsLiveBossMonster(member);
      });
}

bool CharacterManager::IsLiveGoldMonster(const Character* character) {
  if (!IsLiveMonster(character)) return false;
  const MonsterData* data = character->GetData<MonsterData>();
  // Gold monsters are recognised by their table number, silver ones by the Event subtype, so
  // neither test depends on the pool or class a character came from.
  return data != nullptr && data->no == FieldMonsterTable::GoldID;
}

bool CharacterManager::IsLiveSilverMonster(const Character* character) {
  if (!IsLiveMonster(character)) return false;
  const MonsterData* data = character->GetData<MonsterData>();
  return data != nullptr && data->SubType() == MonsterSubType::Event;
}

bool CharacterManager::IsLiveBossMonster(const Character* character) {
  // The same tests as IsLiveMonster and the boss flag, the flag before the life: the hero's AI asks
  // this of every hostile member each step, and most are no boss.
  if (character == nullptr || character->IsFinish || character->Type() != CharacterType::Monster) return false;
  const MonsterData* data = character->GetData<MonsterData>();
  return data != nullptr && data->IsBoss() && character->IsLive();
}

// ---- distances and minimap

bool CharacterManager::TryGetDistance(const Character* character, int targetID, float& distance) const {
  const Character* target = character != nullptr && targetID != Character::INVALID_ID ? Get(targetID) : nullptr;
  // A dead or finished target counts as none. The distance is then -1, which would pass any
  // "within range" comparison, so callers must test the result first.
  if (target == nullptr || !target->IsLive() || target->IsFinish) {
    distance = -1.0f;
    return false;
  }
  distance = PlanarDistance(character->LocalPosition(), target->LocalPosition());
  return true;
}

float CharacterManager::GetAttackTargetDistance(const Character* character, bool& hasAttackTarget,
                                                Character*& attackTarget) const {
  hasAttackTarget = false;
  attackTarget = nullptr;
  // Returns 0 for a missing target, so hasAttackTarget must be read before the distance. Unlike
  // TryGetDistance, this accepts any registered target, dead or finished ones too.
  if (character == nullptr || character->AttackTargetID == Character::INVALID_ID) return 0.0f;
  Character* target = Get(character->AttackTargetID);
  if (target == nullptr) return 0.0f;
  hasAttackTarget = true;
  attackTarget = target;
  return PlanarDistance(character->LocalPosition(), target->LocalPosition());
}

void CharacterManager::GetMinimapMonsters(std::vector<Character*>& monsterList,
                                          std::vector<platform::Vector3>& positionList, float maxDistance_x,
                                          float maxDistance_y) const {
  // Appends to both lists without clearing them. Entry i of one belongs to entry i of the other,
  // provided the caller passes them in with equal sizes.
  ForEachAroundMyCharacter(maxDistance_x, maxDistance_y, [&](Character* character, platform::Vector3 offset) {
    if (character->Type() != CharacterType::Monster || !character->IsLive()) return;
    monsterList.push_back(character);
    positionList.push_back(offset);
  });
}

void CharacterManager::GetMinimapOtherHeros(std::vector<Character*>& characterList,
                                            std::vector<platform::Vector3>& positionList, float maxDistance_x,
                                            float maxDistance_y) const {
  const Hero* mine = MyCharacter.Get();
  ForEachAroundMyCharacter(maxDistance_x, maxDistance_y, [&](Character* character, platform::Vector3 offset) {
    // The player's own hero is left out by comparing pointers; when none is set, mine is null and
    // excludes nobody.
    if (character->Type() != CharacterType::Hero || !character->IsLive() || character == mine) return;
    characterList.push_back(character);
    positionList.push_back(offset);
  });
}

// ---- the character's own targeting over the registry

Character* Character::FindAttackTarget(float targetMaxDistance) {
  if (!CharacterManager::HasInstance()) return nullptr;
  // The search works on a copy of the id, so the comparison afterwards can tell whether the target
  // changed. If 7 stays 7, SetAttackTarget is not called; if 7 becomes INVALID_ID, it is called
  // with nullptr.
  int id = AttackTargetID;
  Character* found = CharacterManager::Instance()->FindAttackTarget(this, id, targetMaxDistance);
  if (id != AttackTargetID) SetAttackTarget(found);
  return found;
}

void Character::CheckAttackTargetDistance(bool setNewTarget) {
  if (AttackTargetID == INVALID_ID || !CharacterManager::HasInstance()) return;
  float distance = 0.0f;
  // The result is tested before the distance, so the -1 of a lost target is not mistaken for being
  // in range. A target that is gone, dead or too far is then replaced or dropped, depending on
  // setNewTarget.
  if (CharacterManager::Instance()->TryGetDistance(this, AttackTargetID, distance) && distance <= Range()) return;
  if (setNewTarget)
    FindAttackTarget(Range());
  else
    SetAttackTarget(nullptr);
}

// These explicit instantiations emit the member functions of both base templates in this
// translation unit.
template class MonoSingleton<CharacterManager>;
template class Manager<Character, CharacterManager>;
