/*
 * Shows a live character through a camera that renders into a texture, and spaces such renderers
 * apart in a pool. A request first checks whether the character on display already has the same
 * skins. If not, it lets that character go and either spawns the new one at once or parks the data
 * until its skeleton has loaded. Spawning works on a copy of the record, so the UI party and
 * endless life never reach the caller's data. Letting go only marks the character finished; the
 * registry takes it away later.
 */
#include "battle/characters/character_for_ui.h"

#include <limits>

#include "resources/resource_manager.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/creature.h"
#include "battle/characters/creature_data.h"
#include "battle/characters/hero.h"
#include "battle/characters/monster.h"
#include "battle/characters/npc.h"
#include "battle/characters/pet.h"
#include "battle/characters/pet_runtime_data.h"
#include "battle/world/monster_data.h"
#include "battle/world/npc_data.h"
#include "battle/world/relation_manager.h"
#include "core/class_pool.h"
#include "data/monster_info.h"
#include "model/player/hero_data.h"
#include "platform/camera_rig.h"
#include "platform/scene_node.h"

namespace {

using Dir = Character::DirectionType;

// The record is made on first use and then reused, so each later CopyTo overwrites what the
// previous character of that kind was given.
template <class T>
T& Private(std::unique_ptr<T>& record) {
  if (record == nullptr) record = std::make_unique<T>();
  return *record;
}

// A summon shown in a window lives for as long as it is shown.
constexpr float kEndlessLife = std::numeric_limits<float>::infinity();

}  // namespace

CharacterForUI::CharacterForUI() = default;

// The camera, root and character stay empty here, so FindParts looks them up under the copy's own
// node instead of pointing into the template.
CharacterForUI::CharacterForUI(const CharacterForUI& other)
    : Component(other), camPath(other.camPath), characterRootPath(other.characterRootPath), textureSize(other.textureSize) {}

CharacterForUI::~CharacterForUI() = default;

void CharacterForUI::Awake() { FindParts(); }

// Fills only what is still null, so Awake and OnCreat may both call it in either order. An empty
// path means the renderer's own node.
void CharacterForUI::FindParts() {
  platform::SceneNode* own = node();
  if (own == nullptr) return;
  if (cam == nullptr) {
    platform::SceneNode* camNode = camPath.empty() ? own : own->Find(camPath);
    cam = camNode != nullptr ? camNode->GetComponent<platform::Camera>() : nullptr;
  }
  if (characterRoot == nullptr) characterRoot = characterRootPath.empty() ? own : own->Find(characterRootPath);
  // The root falls back to the own node, but the camera has no fallback, which is why its users
  // test it for null.
  if (characterRoot == nullptr) characterRoot = own;
}

void CharacterForUI::OnCreat() {
  FindParts();
  // Made once: a later change of textureSize has no effect while this texture exists.
  if (texture == nullptr) {
    texture = std::make_unique<platform::RenderTexture>(textureSize.x, textureSize.y, TEXTURE_DEPTH);
    texture->Create();
  }
  if (cam != nullptr) cam->targetTexture = texture.get();
}

void CharacterForUI::OnPop() {
  if (node() != nullptr) node()->SetActive(true);
}

void CharacterForUI::OnPush() {
  // Clearing the waiting data makes a load callback that arrives later return early, so a renderer
  // back in its pool does not spawn a character.
  loadData = nullptr;
  if (CharacterManager::HasInstance()) ReleaseCharacter();
}

void CharacterForUI::OnPoolDestroy() {}

void CharacterForUI::OnDestroy() {
  loadData = nullptr;
  if (CharacterManager::HasInstance()) ReleaseCharacter();
  // The camera holds a plain pointer to the texture, so it must let go before the texture is
  // destroyed.
  if (cam != nullptr) cam->targetTexture = nullptr;
  if (texture != nullptr) texture->Release();
  texture.reset();
}

// With nothing shown this only clears the handles, so callers need no check of their own.
void CharacterForUI::ReleaseCharacter() {
  if (Character* shown = character.Get()) {
    shown->SetIsUI(false);
    shown->IsFinish = true;
  }
  character.Reset();
  // The summon gives its pooled record back when the registry takes it away.
  creatureTmpData.reset();
}

// Heroes and pets fall to the default and give an empty address, so Refresh spawns them without
// waiting.
std::string CharacterForUI::AddressToLoad(CharacterData* data) {
  if (data == nullptr) return {};
  switch (data->Type()) {
    case CharacterType::Npc:
      if (auto* npc = dynamic_cast<NPCData*>(data)) return npc->spineDataAddress;
      return {};
    case CharacterType::Creature:
      if (auto* creature = dynamic_cast<CreatureData*>(data)) return creature->SpineDataAddress();
      return {};
    case CharacterType::Monster:
      if (auto* monster = dynamic_cast<MonsterData*>(data))
        if (const MonsterInfo* row = monster->Info()) return row->SpineDataAddress().value_or(std::string());
      return {};
    default:
      return {};
  }
}

void CharacterForUI::Refresh(CharacterData* characterData, bool checkResource, std::optional<Dir> direction) {
  if (Character* shown = character.Get()) {
    // Only the skins are compared: when they match, the shown character keeps its earlier copy
    // even if other values of the new data differ.
    if (shown->Data != nullptr && shown->Data->EqualsSkins(characterData)) {
      if (direction) shown->SetDirection(*direction, false);
      return;
    }
    ReleaseCharacter();
  }
  // Kept in the field because the load callback reads the facing from there.
  forceDirection = direction;
  // The newest request wins over one still waiting for its skeleton.
  loadData = nullptr;
  const std::string address = checkResource ? AddressToLoad(characterData) : std::string();
  if (!address.empty() && ResourceManager::HasInstance()) {
    loadData = characterData;
    // The load may finish after this renderer is gone; the reference then yields null where a
    // captured plain pointer would dangle.
    platform::ObjectRef<CharacterForUI> self(this);
    ResourceManager::Instance()->LoadNPCSpineData(address, [self](bool success, platform::SkeletonDataAsset*) {
      CharacterForUI* renderer = self.Get();
      if (!success || renderer == nullptr || renderer->loadData == nullptr) return;
      CharacterData* data = renderer->loadData;
      // Emptied before the spawn, so another callback still to come finds nothing and does not
      // spawn the same data twice.
      renderer->loadData = nullptr;
      renderer->MakeModel(data, renderer->forceDirection);
    });
    return;
  }
  MakeModel(characterData, direction);
}

void CharacterForUI::MakeModel(CharacterData* data, std::optional<Dir> direction) {
  // A character still shown (a model made while a load waited) goes back first, not left behind.
  ReleaseCharacter();
  forceDirection = direction;
  if (data == nullptr || !CharacterManager::HasInstance()) return;
  CharacterManager* manager = CharacterManager::Instance();
  // Without a forced facing a monster looks right and every other kind looks left.
  const Dir facing = direction ? *direction : (data->Type() == CharacterType::Monster ? Dir::Right : Dir::Left);
  const Party* uiParty = RelationManager::Instance()->UIParty;
  const int uiPartyId = uiParty != nullptr ? uiParty->ID : 0;

  Character* spawned = nullptr;
  switch (data->Type()) {
    case CharacterType::Npc:
      if (auto* npc = dynamic_cast<NPCData*>(data)) {
        NPCData& copy = Private(npcTmpData);
        npc->CopyTo(copy);
        // The party is set on the copy before the spawn, so the character starts in the UI party
        // and the caller's record keeps its own.
        copy.partyId = uiPartyId;
        spawned = manager->SpawnNPC(&copy, characterRoot);
      }
      break;
    case CharacterType::Monster:
      if (auto* monster = dynamic_cast<MonsterData*>(data)) {
        MonsterData& copy = Private(monsterTmpData);
        monster->CopyTo(copy);
        copy.partyId = uiPartyId;
        spawned = manager->SpawnMonster(&copy, characterRoot);
      }
      break;
    case CharacterType::Hero:
      if (auto* hero = dynamic_cast<HeroData*>(data)) {
        HeroData& copy = Private(heroTmpData);
        hero->CopyTo(copy);
        copy.partyId = uiPartyId;
        if (Hero* shown = manager->SpawnHero(&copy, characterRoot, true)) {
          shown->SetMyCharacter(false);
          spawned = shown;
        }
      }
      break;
    case CharacterType::Pet:
      if (auto* pet = dynamic_cast<ZELRA::PetRuntimeData*>(data)) {
        ZELRA::PetRuntimeData& copy = Private(petTmpData);
        pet->CopyTo(copy);
        copy.partyId = uiPartyId;
        if (ZELRA::Pet* shown = manager->SpawnPet(&copy, characterRoot)) {
          // The renderer may stand over a map: its pet pulls none of the map's drops.
          shown->dropItemCollisionRadius = 0.0f;
          spawned = shown;
        }
      }
      break;
    case CharacterType::Creature:
      if (auto* creature = dynamic_cast<CreatureData*>(data)) {
        creatureTmpData = ClassPool<CreatureData>::Get(true);
        creature->CopyTo(*creatureTmpData);
        creatureTmpData->partyId = uiPartyId;
        // Infinity less any finite time is still infinity, so a countdown cannot use it up.
        creatureTmpData->lifeTime = kEndlessLife;
        spawned = manager->SpawnCreature(creatureTmpData, characterRoot);
        // A failed spawn gave the record back already.
        if (spawned == nullptr) creatureTmpData.reset();
      }
      break;
    default:
      break;
  }
  // A null record cast, a kind without a case or a failed spawn ends here, with the window left
  // empty.
  if (spawned == nullptr) return;
  character = platform::ObjectRef<Character>(spawned);
  // A pet's or creature's refresh sends it into battle; in a window they play only what it asks.
  const CharacterType kind = spawned->Type();
  if (kind == CharacterType::Pet || kind == CharacterType::Creature)
    spawned->SetAutoBattle(AIBattleType::None);
  spawned->SetIsUI(true);
  spawned->SetDirection(facing, false);
  spawned->LocalPosition(platform::Vector3::zero());
}

void CharacterForUI::PlayAttack() {
  if (Character* shown = character.Get()) shown->Attack(nullptr);
}

void CharacterForUI::PlaySkill() {
  Character* shown = character.Get();
  if (shown == nullptr) return;
  // Drops any target left from before, so the weapon attack starts without one.
  shown->SetAttackTarget(nullptr);
  shown->StartAction(CharacterActionType::AttackWeapon, false);
}

void CharacterForUI::SetDirection(Dir direction) {
  if (Character* shown = character.Get()) shown->SetDirection(direction, false);
}

// ---- pool

CharacterForUI* CharacterForUIPool::Pop(platform::SceneNode* parent) {
  CharacterForUI* item = ComponentPool<CharacterForUI>::Pop(parent);
  Reposition();
  return item;
}

void CharacterForUIPool::Push(CharacterForUI* item) {
  ComponentPool<CharacterForUI>::Push(item);
  Reposition();
}

// The index advances only for renderers that still exist, so places have no gaps: with three
// entries and the second gone, the first stands at y 0 and the third at 800.
void CharacterForUIPool::Reposition() {
  int index = 0;
  for (const platform::ObjectRef<CharacterForUI>& active : ActiveItems()) {
    CharacterForUI* renderer = active.Get();
    if (renderer == nullptr || renderer->node() == nullptr) continue;
    renderer->node()->SetLocalPosition(GetHeroForUIPosition(index++));
  }
}
