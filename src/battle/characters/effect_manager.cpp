/*
 * Plays pooled effects by name and takes them back when they end. Setup builds the pools from a
 * template that init requests, and until it arrives each play call returns -1. A named play checks
 * the player's option and sleep mode, finds a table row or makes a weapon row, pops an effect of
 * that row's kind, starts it and registers it under a new id. Unregist is the way back: it drops
 * the id and pushes the effect to the pool its own kind names. Skeletons are pooled apart from the
 * effects, one pool per skeleton set, and are popped and pushed by set name.
 */
#include "battle/characters/effect_manager.h"

#include "resources/resource_manager.h"
#include "core/game_context.h"
#include "battle/characters/character.h"
#include "battle/characters/hero_equip_parts.h"
#include "battle/world/battle_state.h"
#include "core/log_util.h"
#include "data/table_manager.h"
#include "model/items/item_info.h"
#include "model/items/item_table.h"
#include "model/player/hero_data.h"
#include "platform/component_types.h"
#include "platform/scene_node.h"
#include "platform/sorting_group.h"
#include "platform/ui/sprite_renderer.h"

namespace Game::Effect {

EffectManager::EffectManager() {
  weaponFxTable.reserve(WEAPON_FX_CAPACITY);
  spineSkeletonPools.reserve(SKELETON_POOL_CAPACITY);
}

EffectManager::~EffectManager() = default;

// Looks up the layer ids and asks for the template; the pools themselves come later, in Setup.
// Without a resource manager nothing is requested, so a caller then has to run Setup itself.
void EffectManager::init() {
  WorldLayerID = platform::SortingLayer::NameToID("World");
  BackgroundLayerID = platform::SortingLayer::NameToID("BG_FX");
  // A root given through SetEffectRoot before this point is kept.
  if (effectRoot == nullptr) effectRoot = node();
  if (!ResourceManager::HasInstance()) return;
  // The answer may come after this manager is gone, so the callback holds a reference it can test,
  // not a bare this pointer.
  platform::ObjectRef<EffectManager> self(this);
  ResourceManager::Instance()->LoadPrefab(SETTING_ADDRESS, [self](bool success, platform::SceneNode* setting) {
    if (EffectManager* manager = self.Get(); manager != nullptr && success) manager->Setup(setting);
  });
}

// Builds the skeleton pools first, then the three effect pools. IsReady looks at spinePool alone,
// so a true result does not promise the other two pools; their users test them for null.
bool EffectManager::Setup(const platform::SceneNode* setting) {
  // A second call must not build a second set of pools beside those in use.
  if (IsReady()) return true;
  const EffectManagerSetting* config = setting != nullptr ? setting->GetComponent<EffectManagerSetting>() : nullptr;
  if (config == nullptr) {
    LogUtil::LogError("EffectManager setting is null");
    return false;
  }
  // Needed when Setup runs before init: popped effects are placed under effectRoot.
  if (effectRoot == nullptr) effectRoot = node();
  ResourceManager* resources = ResourceManager::HasInstance() ? ResourceManager::Instance() : nullptr;

  const platform::SceneNode* skeletonTemplate = setting->Find(config->spineSkeleton);
  spineSkeletonPoolArr.clear();
  for (const EffectManagerSetting::SkeletonPool& entry : config->spineSkeletonPools) {
    auto* pool = SpineEffectSkeletonPool::CreateComponentPool<SpineEffectSkeletonPool>(
        node(), skeletonTemplate, "[SpineEffectSkeletonPool] " + entry.spineName);
    // A set whose pool could not be made is left out, and PopSpineSkeleton then reports its name
    // as undefined.
    if (pool == nullptr) continue;
    pool->spineName = entry.spineName;
    pool->poolSize = entry.poolSize;
    spineSkeletonPoolArr.push_back(pool);
    // The set's skeleton data comes before its first skeleton is made.
    const std::string& address = EffectTable::GetSpineAddressByName(entry.spineName);
    // An address already being loaded is not asked for twice. Without a resource manager the pools
    // are still built, just with no request for their data.
    if (resources != nullptr && !resources->IsAddressLoading(address)) resources->LoadNPCSpineData(address, nullptr);
  }
  spineSkeletonPools.clear();
  for (SpineEffectSkeletonPool* pool : spineSkeletonPoolArr) {
    // The map is what pops and pushes search. try_emplace keeps the first pool when the setting
    // lists a name twice.
    spineSkeletonPools.try_emplace(pool->spineName, pool);
    pool->Initialize(pool->poolSize, false, true);
  }

  spinePool = GameEffectPool::CreateComponentPool<GameEffectPool>(node(), setting->Find(config->spineEffect), "[SpinePool]");
  weaponThrowPool = GameEffectPool::CreateComponentPool<GameEffectPool>(node(), setting->Find(config->weaponThrowEffect),
                                                                        "[WeaponThrowPool]");
  weaponSwingPool = WeaponSwingEffectPool::CreateComponentPool<WeaponSwingEffectPool>(
      node(), setting->Find(config->weaponSwingEffect), "[WeaponSwingPool]");
  if (spinePool != nullptr) spinePool->Initialize(SPINE_POOL_SIZE, true, true);
  if (weaponThrowPool != nullptr) weaponThrowPool->Initialize(WEAPON_THROW_POOL_SIZE, true, true);
  if (weaponSwingPool != nullptr) weaponSwingPool->Initialize(WEAPON_SWING_POOL_SIZE, false, true);
  return IsReady();
}

// Thrown weapons on a projectile and weapon trails pass true; effects on a unit or at a point pass
// false.
bool EffectManager::IsOptionOn(bool projectile) {
  const HeroData* hero = GameContext::GetCurrentHeroData();
  if (hero == nullptr) return true;
  return projectile ? hero->optionInfo.EnableProjectileEffect() : hero->optionInfo.EnableSkillEffect();
}

// The row decides the pool here, while PushToPool goes by the effect's SubType. The two must
// agree, or an effect would return to a pool it did not come from.
GameEffect* EffectManager::PopEffect(const EffectInfo* data) {
  GameEffectPool* pool = data->IsWeaponFx() ? weaponThrowPool : spinePool;
  return pool != nullptr ? pool->Pop(effectRoot) : nullptr;
}

// Takes over an effect that has already been started. On failure the effect is back in its pool
// when this returns, so the caller must not use the pointer after -1.
int EffectManager::Register(GameEffect* effect) {
  const int id = idGenerator.GenerateNewID();
  if (id < 0 || !Regist(id, effect)) {
    PushToPool(effect);
    return -1;
  }
  return id;
}

// The cast to WeaponSwingEffect is unchecked: it relies on SubType giving WeaponSwing for objects
// of that class only.
void EffectManager::PushToPool(GameEffect* effect) {
  switch (effect->SubType()) {
    case GameEffect::EffectType::WeaponSwing:
      if (weaponSwingPool != nullptr) weaponSwingPool->Push(static_cast<WeaponSwingEffect*>(effect));
      break;
    case GameEffect::EffectType::WeaponThrow:
      if (weaponThrowPool != nullptr) weaponThrowPool->Push(effect);
      break;
    case GameEffect::EffectType::Spine:
      if (spinePool != nullptr) spinePool->Push(effect);
      break;
  }
}

// The option is tested before the name, so a player with effects off causes no lookup and no
// warning for unknown names. The effect is started before it is registered, so the registry
// receives it with its row already set. The out parameter is cleared first and filled only after
// registration, so with -1 the caller holds null and not an effect that went back to its pool.
template <class StartFn>
int EffectManager::PlayAs(const std::string& effectName, bool projectileOption, GameEffect*& effect, StartFn start) {
  effect = nullptr;
  const EffectInfo* data = nullptr;
  if (!IsOptionOn(projectileOption) || !IsPlayableCondition(effectName, data)) return -1;
  GameEffect* popped = PopEffect(data);
  if (popped == nullptr) return -1;
  start(*popped, data);
  const int id = Register(popped);
  if (id >= 0) effect = popped;
  return id;
}

int EffectManager::Play(const std::string& effectName, Unit* target, GameEffect*& effect, int attackerId) {
  return PlayAs(effectName, false, effect,
                [&](GameEffect& popped, const EffectInfo* data) { popped.Refresh(data, target, attackerId); });
}

int EffectManager::Play(const std::string& effectName, platform::Vector3 position, GameEffect*& effect) {
  return PlayAs(effectName, false, effect,
                [&](GameEffect& popped, const EffectInfo* data) { popped.Refresh(data, position); });
}

int EffectManager::Play(const std::string& effectName, Unit* projectile, int registId, GameEffect*& effect,
                        int attackerId) {
  // The true selects the projectile option; the other two named forms pass false for the skill
  // option.
  return PlayAs(effectName, true, effect, [&](GameEffect& popped, const EffectInfo* data) {
    popped.Refresh(data, projectile, registId, attackerId);
  });
}

// A trail has no row and no name, so it bypasses PlayAs and repeats the option and sleep checks
// itself. They all come before the pop, so a refused call has nothing to give back.
int EffectManager::PlaySwingEffect(platform::SpriteRenderer* weaponSprite, float animationSpeed, Character* owner,
                                   bool isFront, bool isWorld, std::optional<platform::Vector2> offset) {
  if (!IsOptionOn(true) || BattleState::IsSleepMode || weaponSprite == nullptr || weaponSprite->sprite() == nullptr)
    return -1;
  WeaponSwingEffect* swing = weaponSwingPool != nullptr ? weaponSwingPool->Pop(effectRoot) : nullptr;
  if (swing == nullptr) return -1;
  swing->Refresh(weaponSprite, animationSpeed, owner, isFront, isWorld, offset);
  return Register(swing);
}

// Only marks the effect: it keeps its id and stays out of the pool until Unregist.
bool EffectManager::Finish(int runtimeID) {
  GameEffect* effect = Get(runtimeID, false);
  if (effect == nullptr) return false;
  effect->Finish();
  return true;
}

// Sleep mode refuses without a warning, since the name may be perfectly valid. A table row wins
// over a weapon row of the same name. On false, effectData is null.
bool EffectManager::IsPlayableCondition(const std::string& effectName, const EffectInfo*& effectData) {
  effectData = nullptr;
  if (BattleState::IsSleepMode) return false;
  if (TableManager::HasInstance()) effectData = TableManager::Instance()->Get<EffectInfo>(effectName);
  if (effectData == nullptr) effectData = GetWeaponFx(effectName);
  if (effectData != nullptr) return true;
  LogUtil::LogWarning("not find effect : [" + effectName + "]");
  return false;
}

// Only successes are stored, so a name that failed is tried again on the next call, for example
// once its sprite can be found. The map owns each row through a pointer, so a row's address stays
// the same when the map grows and a playing effect can go on using it.
const EffectInfo* EffectManager::GetWeaponFx(const std::string& effectName) {
  if (const auto it = weaponFxTable.find(effectName); it != weaponFxTable.end()) return it->second.get();
  std::unique_ptr<EffectInfo> made = CreateWeaponEffect(effectName);
  if (made == nullptr) return nullptr;
  return weaponFxTable.emplace(effectName, std::move(made)).first->second.get();
}

// Each missing piece (item, resource manager, sprite) ends in null, which IsPlayableCondition
// turns into its warning. The row is returned unstored; GetWeaponFx is what keeps it.
std::unique_ptr<EffectInfo> EffectManager::CreateWeaponEffect(const std::string& effectName) {
  ItemTable* items = TableManager::HasInstance() ? TableManager::Instance()->GetTable<ItemTable>() : nullptr;
  const Item::ItemInfo* item = items != nullptr ? items->GetFromWeaponFx(effectName) : nullptr;
  if (item == nullptr) return nullptr;
  const float attachScale = HeroEquipAttachPoint::GetAttachScale(item->sub_type);
  ResourceManager* resources = ResourceManager::HasInstance() ? ResourceManager::Instance() : nullptr;
  if (resources == nullptr) return nullptr;
  // The sprite cache stands a fallback image in for a missing name: only the named sprite counts.
  const platform::Sprite* sprite = resources->GetHeroSkinSprite(effectName);
  if (sprite == nullptr || sprite->name != effectName) return nullptr;
  auto row = std::make_unique<WeaponEffectInfo>();
  row->name = effectName;
  // With endFrame 0 this gives a single sprite: the name "axe" yields the list {"axe"}. A prefix
  // ending in "_" would be numbered instead, see SpriteNames.
  row->preStr = effectName;
  row->isLoop = true;
  row->isWorld = false;
  row->scale = attachScale;
  row->lifeTime = 0.0f;
  row->endFrame = 0;
  return row;
}

// Returns null for a set without a pool, so callers must test the result.
SpineEffectSkeleton* EffectManager::PopSpineSkeleton(const std::string& spineName) {
  const auto it = spineSkeletonPools.find(spineName);
  if (it == spineSkeletonPools.end()) {
    LogUtil::LogError("not define spine skeleton pool. spineName : " + spineName);
    return nullptr;
  }
  SpineEffectSkeleton* skeleton = it->second->Pop(effectRoot);
  it->second->RetryData(skeleton);
  return skeleton;
}

void EffectManager::PushSpineSkeleton(SpineEffectSkeleton* skeleton) {
  if (skeleton == nullptr) return;
  // The skeleton's own spineName leads it home, so the name must not change while the skeleton is
  // out of its pool.
  const auto it = spineSkeletonPools.find(skeleton->spineName);
  if (it == spineSkeletonPools.end()) {
    LogUtil::LogError("not define spine skeleton pool. spineName : " + skeleton->spineName);
    if (platform::SceneNode* skeletonNode = skeleton->node()) {
      // No pool can take this skeleton, so it is hidden and destroyed instead of being left in the
      // scene.
      skeletonNode->SetActive(false);
      platform::Destroy(skeletonNode);
    }
    return;
  }
  it->second->Push(skeleton);
}

// The effect is fetched first because its id no longer leads to it once the base class has removed
// it. It is pushed only after that removal succeeded; otherwise the pool could hand out an effect
// that is still registered. Unlike Finish, this also reaches an effect whose registration is
// pending.
bool EffectManager::Unregist(int id) {
  GameEffect* effect = Get(id, true);
  if (effect == nullptr || !UnitManager::Unregist(id)) return false;
  PushToPool(effect);
  return true;
}

// Ties the type names used in templates to their classes and readers, so it has to run before the
// effect set template is read.
void RegisterEffectComponentTypes() {
  using platform::AssetJson;
  using platform::ReadProperty;
  platform::RegisterSortingComponentTypes();
  platform::ComponentTypes::Register<SpineEffect>("SpineEffect", [](SpineEffect& effect, const AssetJson& p) {
    ReadProperty(p, "spineDefaultScale", effect.spineDefaultScale);
  });
  platform::ComponentTypes::Register<SpineEffectSkeleton>("SpineEffectSkeleton");
  platform::ComponentTypes::Register<WeaponThrowEffect>("WeaponThrowEffect");
  platform::ComponentTypes::Register<WeaponSwingEffect>("WeaponSwingEffect", [](WeaponSwingEffect& effect,
                                                                                const AssetJson& p) {
    ReadProperty(p, "isWorld", effect.isWorld);
  });
  platform::ComponentTypes::Register<EffectManagerSetting>(
      "EffectManagerSetting", [](EffectManagerSetting& setting, const AssetJson& p) {
        ReadProperty(p, "spineEffect", setting.spineEffect);
        ReadProperty(p, "weaponThrowEffect", setting.weaponThrowEffect);
        ReadProperty(p, "weaponSwingEffect", setting.weaponSwingEffect);
        ReadProperty(p, "spineSkeleton", setting.spineSkeleton);
        const auto pools = p.find("spineSkeletonPools");
        // A setting without the array adds no skeleton pools; a value of another type is a format
        // error and throws.
        if (pools == p.end()) return;
        if (!pools->is_array()) throw platform::AssetFormatError("spineSkeletonPools: expected an array");
        for (const AssetJson& entry : *pools) {
          EffectManagerSetting::SkeletonPool pool;
          ReadProperty(entry, "spineName", pool.spineName);
          ReadProperty(entry, "poolSize", pool.poolSize);
          setting.spineSkeletonPools.push_back(std::move(pool));
        }
      });
}

}  // namespace Game::Effect

// The header declares these instantiations extern, so this is where their code is generated;
// without them the program would not link.
template class MonoSingleton<Game::Effect::EffectManager>;
template class Manager<Game::Effect::GameEffect, Game::Effect::EffectManager>;
