/*
 * Carries one battle map from loading through play to teardown. Load wipes the previous run,
 * stores the map row and then fills the world in stages, where later stages read the row and the
 * placed map left by earlier ones. Monsters pass through a queue in the spawner: a record is taken
 * out, turned into a character and reported back as spawned or failed, both in the first wave and
 * in OnUpdate. Clear serves the start of a load and the end of a scene alike; it empties the
 * spawner but keeps the object, so the next load only refreshes it.
 */
#include "battle/world/world.h"

#include <algorithm>

#include "resources/resource_manager.h"
#include "core/game_context.h"
#include "model/player/user_data.h"
#include "sound/sound_manager.h"
#include "battle/characters/character_manager.h"
#include "battle/characters/creature_summon_data.h"
#include "battle/characters/drop_object.h"
#include "battle/characters/effect_manager.h"
#include "battle/characters/hero.h"
#include "core/keyed_channel.h"
#include "battle/combat/ai_controller.h"
#include "battle/combat/projectile_manager.h"
#include "battle/combat/target_point.h"
#include "battle/world/battle_state.h"
#include "battle/world/empty_item_drop_behaviour.h"
#include "battle/world/focus_cam_data.h"
#include "battle/world/map.h"
#include "battle/world/map_info.h"
#include "battle/world/map_loader.h"
#include "battle/world/monster_spawn_behaviour.h"
#include "battle/world/npc_data.h"
#include "battle/world/party.h"
#include "battle/world/relation_manager.h"
#include "core/game_event.h"
#include "core/log_util.h"
#include "data/constant_data.h"
#include "data/table_manager.h"
#include "model/buffs/buff_info.h"
#include "model/player/game_option.h"
#include "model/player/hero_config_data.h"
#include "model/player/hero_data.h"
#include "platform/camera_rig.h"
#include "platform/physics/collider2d.h"
#include "platform/scene_node.h"

const std::vector<std::string> World::endingExceptLayers{"Default"};
platform::ObjectRef<World> World::currentWorld;

namespace {

// The player's options: those of the world's hero, else those of the signed-in player.
const HeroConfigData* HeroOptions(const Hero* hero) {
  // A hero whose data is not a HeroData is treated like no hero at all: the signed-in player's
  // options answer instead. The result is null only when there is no such player either.
  if (hero != nullptr)
    if (const auto* data = dynamic_cast<const HeroData*>(hero->Data)) return &data->optionInfo;
  const HeroData* current = GameContext::GetCurrentHeroData();
  return current != nullptr ? &current->optionInfo : nullptr;
}

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares the
// spawner, drop helper and focus camera types, and unique_ptr needs the complete types to destroy
// them.
World::World() = default;
World::~World() = default;

MapType World::CurrentMapType() {
  const World* world = CurrentWorld();
  const MapInfo* map = world != nullptr ? world->CurrentMapData() : nullptr;
  return map != nullptr ? map->type : MapType::Unknown;
}

float World::DropDisapearTime() {
  return CurrentMapType() == MapType::Dokkebe ? ConstantDataTable::DokkebeDropDisapearTime()
                                              : ConstantDataTable::FieldDropDisapearTime();
}

// The town gives false here, although it shares the "field" template with the field maps.
bool World::DropObjectRealGet() { return CurrentMapType() == MapType::Field; }

// Several types can share a name: whatever has no case of its own, such as Town or Unknown, ends
// up as "field".
const char* World::TemplateName(MapType mapType) {
  switch (mapType) {
    case MapType::Chaos:
      return "chaos";
    case MapType::Cow:
      return "cow";
    case MapType::Dokkebe:
      return "dokkebe";
    case MapType::GoldCave:
      return "goldcave";
    case MapType::Dragon:
      return "dragon";
    default:
      return "field";
  }
}

// Inverts TemplateName. "field" is answered first because it stands for two types; the other names
// map back to one. "cow" fails against Chaos, matches Cow and gives {Cow}, while an unknown name
// gives an empty list.
std::vector<MapType> World::TemplateMapTypes(std::string_view templateName) {
  if (templateName == "field") return {MapType::Town, MapType::Field};
  for (MapType type : {MapType::Chaos, MapType::Cow, MapType::Dokkebe, MapType::GoldCave, MapType::Dragon})
    if (templateName == TemplateName(type)) return {type};
  return {};
}

// The member is overwritten even when the lookup fails, so after a false result the world has no
// current map and its map type reads as Unknown.
bool World::TryCurrentMap(MapType mapType, int32_t mapId, const MapInfo*& currentMapInfo) {
  currentMapData = SetCurrentMapData(mapType, mapId);
  currentMapInfo = currentMapData;
  return currentMapData != nullptr;
}

platform::Vector3 World::GetContainsPosition(platform::Vector3 position) const {
  if (map == nullptr || map->CurrentMap == nullptr) return position;
  return map->CurrentMap->GetContainsPosition(unitAttachTransfrom, position);
}

void World::SetCurrentHero(Hero* hero) { currentHero = platform::ObjectRef<Hero>(hero); }

platform::SceneNode* World::FindLinked(const std::optional<std::string>& path, std::string_view kind) {
  platform::SceneNode* root = node();
  // A link without a path is a part the template does not name, so it passes silently. Only a path
  // that leads to no node is warned about.
  if (root == nullptr || !path) return nullptr;
  platform::SceneNode* found = path->empty() ? root : root->Find(*path);
  if (found == nullptr) LogUtil::LogWarning(std::string(kind) + " : no node at " + *path);
  return found;
}

// Parts that are already set win, so a value assigned beforehand is kept and a second call fills
// only what is still empty.
void World::ResolveLinks(const Links& links, std::string_view kind) {
  // The component type is deduced from the member passed in: map looks for a MapLoader on the
  // found node, heroCam for a VirtualCamera.
  const auto component = [&]<class T>(T*& part, const std::optional<std::string>& path) {
    if (part != nullptr) return;
    if (platform::SceneNode* found = FindLinked(path, kind)) part = found->GetComponent<T>();
  };
  const auto child = [&](platform::SceneNode*& part, const std::optional<std::string>& path) {
    if (part == nullptr) part = FindLinked(path, kind);
  };
  component(map, links.map);
  child(unitAttachTransfrom, links.unitAttachTransfrom);
  child(projectileRootTransform, links.projectileRootTransform);
  child(dropObjectRootTransform, links.dropObjectRootTransform);
  child(effectAttachTransfrom, links.effectAttachTransfrom);
  component(heroCam, links.heroCam);
  component(monsterSpawnCam, links.monsterSpawnCam);
  component(targetPoint, links.targetPoint);
  if (rebirthMyHero == nullptr && !links.rebirthMyHero.empty()) rebirthMyHero = KeptChannelOf<GameEvent<>>(links.rebirthMyHero);
  // With no names the list stays unset rather than empty. Unknown names are skipped with a
  // warning, so a list of only unknown names is set but empty; IsAvaliable answers false in both
  // cases.
  if (!avaliableTypeList && !links.avaliableTypes.empty()) {
    std::vector<MapType> types;
    for (const std::string& name : links.avaliableTypes) {
      int64_t value = 0;
      if (platform::ParseEnumText(platform::EnumViewOf<MapType>(), name, value))
        types.push_back(static_cast<MapType>(value));
      else
        LogUtil::LogWarning(std::string(kind) + " : unknown map type " + name);
    }
    avaliableTypeList = std::move(types);
  }
}

HeroData* World::CurrentHeroData() const {
  if (const Hero* hero = CurrentHero())
    if (auto* data = dynamic_cast<HeroData*>(hero->Data)) return data;
  return GameContext::GetCurrentHeroData();
}

// The input lock is one flag shared by the whole battle, so the world also notes whether it holds
// the lock itself.
void World::LockInput(bool locked) {
  BattleState::isInputLock = locked;
  holdsInputLock = locked;
}

void World::OnDestroy() {
  // Releases the lock only if this world still holds it; otherwise a world going away would undo a
  // lock that someone else had set.
  if (holdsInputLock) BattleState::isInputLock = false;
  holdsInputLock = false;
  Component::OnDestroy();
}

bool World::IsAvaliable(MapType mapType) const {
  return avaliableTypeList.has_value() &&
         std::find(avaliableTypeList->begin(), avaliableTypeList->end(), mapType) != avaliableTypeList->end();
}

// Compares the enum's numbers: each type numbered above Field counts as a mode map. Reordering
// MapType, or adding a type to it, can change which bosses are immune.
bool World::IsBossNockbackImmune() const {
  return currentMapData != nullptr && static_cast<int32_t>(currentMapData->type) > static_cast<int32_t>(MapType::Field);
}

std::unique_ptr<MonsterSpawnBehaviour> World::CreateMonsterSpawner() {
  return std::make_unique<EmptyMonsterSpawnBehaviour>();
}

// The helper is made once and kept, but it is bound to the current row on each call, so the row
// must be set before this runs.
void World::LoadItemDropHelper() {
  if (itemDropHelper == nullptr) itemDropHelper = CreateItemDropHelper();
  if (itemDropHelper != nullptr) itemDropHelper->Refresh(currentMapData);
}

std::unique_ptr<IItemDropBehaviour> World::CreateItemDropHelper() {
  return std::make_unique<EmptyItemDropBehaviour>();
}

int World::GetLiveMonsterCount() const { return monsterSpawner != nullptr ? monsterSpawner->GetLiveMonsterCount() : 0; }

platform::Routine World::Load(GameScene* parentScene, const MapInfo* mapData, HeroData* heroData, bool isWarp,
                              WarpDirection warpDirection, LoadingPercent setLoadingPercent, int loadingStart,
                              int loadingDelta) {
  // The share is taken in single precision and cut toward zero.
  auto report = [&setLoadingPercent, loadingStart, loadingDelta](float share) {
    // With a start of 0 and a delta of 50, a share of 0.75 gives 37.5 and reports 37.
    if (setLoadingPercent)
      setLoadingPercent(static_cast<int>(static_cast<float>(loadingStart) + static_cast<float>(loadingDelta) * share));
  };

  // 1. The first load of the process records the camera's mask; later loads restore it.
  if (DefaultCulingMask != 0) {
    SetCullingMask(DefaultCulingMask);
  } else {
    // Zero doubles as "not recorded yet". Without a main camera the reading is 0 as well, so the
    // next load tries again.
    DefaultCulingMask = GetCullingMask();
    int32_t mask = -1;
    // Starts from all bits set and clears one bit per named layer: layer 0 turns -1 into -2. The
    // range check skips names without a layer and keeps the shift within 32 bits, beyond which it
    // is undefined.
    for (const std::string& name : endingExceptLayers) {
      const int layer = platform::LayerMask::NameToLayer(name);
      if (layer >= 0 && layer < 32) mask &= ~static_cast<int32_t>(1u << layer);
    }
    EndingCullingMask = mask;
  }

  // 2.
  scene = parentScene;
  currentStatus = Status::Loading;
  // AI stays off until the last stage, so the first wave does not act while the hero and cameras
  // are still being set up.
  AIController::SetUse(false);
  // Must come before the row is stored below, because Clear sets currentMapData to null.
  Clear();
  report(0.5f);

  // 3.
  currentMapData = mapData;
  if (ProjectileManager* projectiles = ProjectileManager::Instance())
    projectiles->UpdateProjectileRoot(projectileRootTransform);
  // The constant is in local units, while pick-ups are tested at the hero's world position. A
  // scale of 0.01, for example, would turn 70 into 0.7.
  heroDropItemCollisionRadius = ProjectileManager::LocalToWorldScale * HERO_DROP_OBJECT_COLLISION_CHECK_RADUS;
  if (Game::Effect::EffectManager::HasInstance())
    Game::Effect::EffectManager::Instance()->SetEffectRoot(effectAttachTransfrom);
  // Waited for here because the spawner, the NPC addresses and the camera bounds all read the map
  // this places.
  if (map != nullptr && mapData != nullptr) co_await map->LoadMap(*mapData);

  // 4.
  report(0.75f);
  SetOffFocusTarget(monsterSpawnCam);
  co_await LoadMonsterSpawner();

  // 5.
  co_await LoadSounds();

  // 6.
  report(0.85f);
  LoadNPC();
  LoadItemDropHelper();
  co_await LoadHero(heroData, isWarp, warpDirection, false);

  // 7.
  report(0.95f);
  // Done after the map load, since the bounds come from the map.
  SetCameraConfiner(heroCam);
  AIController::SetUse(true);
  currentStatus = Status::Playing;
  // The end value is reported as an integer sum, so float rounding cannot leave the bar one short.
  if (setLoadingPercent) setLoadingPercent(loadingStart + loadingDelta);
}

platform::Routine World::LoadMonsterSpawner() {
  if (monsterSpawner == nullptr) monsterSpawner = CreateMonsterSpawner();
  if (monsterSpawner != nullptr) {
    MonsterSpawnWorld spawnWorld;
    spawnWorld.mapData = currentMapData;
    spawnWorld.map = map != nullptr ? map->CurrentMap : nullptr;
    // The position is looked up at each call, not captured now: the hero is placed later in the
    // load, so until then the spawner gets no position. Capturing this is fine because the world
    // owns the spawner.
    spawnWorld.heroPosition = [this]() -> std::optional<platform::Vector3> {
      const Hero* hero = CurrentHero();
      if (hero == nullptr || hero->Data == nullptr) return std::nullopt;
      return hero->Data->position;
    };
    monsterSpawner->Refresh(spawnWorld, unitAttachTransfrom);
  }
  // Emptied first, or the previous map's addresses would be loaded again.
  monsterAssetAddressList.clear();
  if (currentMapData != nullptr) currentMapData->GetMonsterSpineDataAddressList(monsterAssetAddressList);
  co_await ResourceManager::Instance()->LoadNPCSpineDatas(monsterAssetAddressList);
  if (map != nullptr && map->CurrentMap != nullptr) map->CurrentMap->GetNpcSpineDataAddressList(monsterAssetAddressList);
  co_await ResourceManager::Instance()->LoadNPCSpineDatas(monsterAssetAddressList);
  // The first wave comes at once, without spawn effects.
  while (monsterSpawner != nullptr && !monsterSpawner->NewSpawnMonsters().empty()) {
    // Taking the record out of the queue is what ends the loop. The waits above come first so that
    // the animation data is loaded before the characters are made.
    MonsterSpawnBehaviour::Record record = monsterSpawner->PopNewSpawnMonster();
    SpawnQueuedMonster(record, false);
  }
}

platform::Routine World::LoadSounds() {
  if (currentMapData != nullptr) co_await SoundManager::Instance()->LoadNPlayBGM(currentMapData->bgm);
  co_await ResourceManager::Instance()->LoadSFXSoundCommon();

  // Buffs can share a sound, so each address is gathered once. Three rows, two with the same sound
  // and one with none, give a single address.
  std::vector<std::string> addresses;
  if (TableManager::HasInstance())
    if (const BuffTable* buffs = TableManager::Instance()->GetTable<BuffTable>())
      for (const auto& [no, row] : buffs->Entries()) {
        if (row->sound.empty()) continue;
        std::string address = SoundManager::GetSFXAddress(row->sound);
        if (std::find(addresses.begin(), addresses.end(), address) == addresses.end())
          addresses.push_back(std::move(address));
      }
  co_await ResourceManager::Instance()->LoadSounds(std::move(addresses));

  std::vector<std::string> monsterSounds;
  if (currentMapData != nullptr) currentMapData->GetMonsterSoundAddressList(monsterSounds);
  co_await ResourceManager::Instance()->LoadSounds(std::move(monsterSounds));
}

void World::OnUpdate(float deltaTime) {
  // The rig's virtual cameras follow their node without a state of their own, so the hero camera
  // needs no stepping here.
  // Drops lying idle within reach of a live hero are picked up; falling or taken ones ignore it.
  if (const Hero* hero = CurrentHero(); hero != nullptr && hero->IsLive() && hero->node() != nullptr)
    for (DropObject* drop : DropObject::GetDropObjectFromCollider(hero->node()->position(), heroDropItemCollisionRadius))
      drop->OnCollisionByHero();
  if (monsterSpawner != nullptr && monsterSpawner->OnUpdate(deltaTime)) {
    // At most one a step; a failed spawn is not retried.
    SpawnQueuedMonster(monsterSpawner->PopNewSpawnMonster(), true);
  }
  for (auto& [cam, data] : focusCamTable) data->OnUpdate(deltaTime);
  if (map != nullptr) map->OnUpdate(deltaTime);
}

void World::SpawnQueuedMonster(const std::shared_ptr<MonsterData>& record, bool playEffect) {
  // An empty record ends here, so callers can pass on whatever the queue gave them. A real record
  // gets exactly one report to the spawner, success or failure.
  if (record == nullptr || monsterSpawner == nullptr) return;
  Character* monster = nullptr;
  if (SpawnMonster(record.get(), monster, playEffect))
    monsterSpawner->OnSpawnMonster(record);
  else
    // Its point and, for a gold or event monster, its place go back to the spawner.
    monsterSpawner->OnSpawnFail(record);
}

void World::OnFinishScene() {
  // A routine stopped midway never reaches its own last step, so full speed is restored here. When
  // no direction is running, the player's speed option is left alone.
  if (slowMotionRoutine.IsRunning()) {
    StopRoutine(slowMotionRoutine);
    slowMotionRoutine = {};
    SetGameSpeedOption(1.0f);
  }
  Clear();
}

void World::Clear() {
  actorNumberToRuntimeID.clear();
  if (CharacterManager::HasInstance()) CharacterManager::Instance()->Clear();
  // Each focus is switched off before its entry is destroyed; clearing the table alone would skip
  // that step.
  for (auto& [cam, data] : focusCamTable) data->Off();
  focusCamTable.clear();
  currentMapData = nullptr;
  currentHero = nullptr;
  // The character registry took the pet back with the others.
  currentPet = nullptr;
  if (monsterSpawner != nullptr) monsterSpawner->Clear();
  // Freed only after the character registry was cleared above, because the NPCs' records must last
  // as long as their NPCs.
  npcDataList.clear();
  // Summon records are pooled, so they are handed back before the map drops its references.
  for (auto& [masterId, record] : creatureList) ClassPool<ZELRA::CreatureSummonData>::Release(record);
  creatureList.clear();
}

void World::OnSpawnBoss() {
  if (monsterSpawner != nullptr) monsterSpawner->CreateBoss();
}

FocusCamData* World::FindFocusCam(const platform::VirtualCamera* virtualCamera) const {
  for (const auto& [cam, data] : focusCamTable)
    if (cam == virtualCamera) return data.get();
  return nullptr;
}

// A camera gets its entry, and its confiner binding, on first use; later requests only pass a new
// target and time to that entry. Clear empties the table, so on the next map the first use binds
// the new bounds.
void World::SetOnFocusTarget(platform::VirtualCamera* virtualCamera, Unit* target, float focusTime) {
  const HeroConfigData* options = HeroOptions(CurrentHero());
  if (options == nullptr || !options->EnableFieldActionCam() || virtualCamera == nullptr) return;
  FocusCamData* data = FindFocusCam(virtualCamera);
  if (data == nullptr) {
    // Entries are held by pointer, so a FocusCamData stays at its address when the vector grows.
    focusCamTable.emplace_back(virtualCamera, std::make_unique<FocusCamData>(virtualCamera));
    data = focusCamTable.back().second.get();
    SetCameraConfiner(virtualCamera);
  }
  data->On(target, focusTime);
}

// The entry stays in the table for reuse; a camera that was never focused is ignored.
void World::SetOffFocusTarget(platform::VirtualCamera* virtualCamera) {
  if (FocusCamData* data = FindFocusCam(virtualCamera)) data->Off();
}

void World::SetCameraConfiner(platform::VirtualCamera* virtualCamera) {
  platform::CameraConfiner2D* confiner =
      virtualCamera != nullptr && virtualCamera->node() != nullptr
          ? virtualCamera->node()->GetComponent<platform::CameraConfiner2D>()
          : nullptr;
  if (confiner == nullptr) {
    const std::string name =
        virtualCamera != nullptr && virtualCamera->node() != nullptr ? virtualCamera->node()->name() : "null";
    LogUtil::LogWarning("SetCameraConfiner : no CameraConfiner2D on " + name);
    return;
  }
  confiner->SetBoundingShape(map != nullptr ? map->GetCameraBoudingShape() : nullptr);
  // The shape has just changed, so what the confiner cached for the old one has to be dropped.
  confiner->InvalidateCache();
}

void World::SetHeroCameraFocusTarget(Unit* target) {
  if (heroCam != nullptr) heroCam->Follow = target != nullptr ? target->node() : nullptr;
  UpdateHeroCameraLensOrthographicSize();
}

// Without any options to read, the lens keeps its present size.
void World::UpdateHeroCameraLensOrthographicSize() {
  if (const HeroConfigData* options = HeroOptions(CurrentHero()))
    UpdateHeroCameraLensOrthographicSize(options->GetHeroCameraLensOthographicSize());
}

void World::UpdateHeroCameraLensOrthographicSize(float value) {
  LogUtil::LogFormat("UpdateHeroCameraLensOrthographicSize : {0}", value);
  if (heroCam != nullptr) heroCam->orthographicSize = value;
}

void World::SetCullingMask(int32_t mask) {
  if (platform::Camera* cam = GameContext::MainCam()) cam->cullingMask = mask;
}

int32_t World::GetCullingMask() const {
  const platform::Camera* cam = GameContext::MainCam();
  return cam != nullptr ? cam->cullingMask : 0;
}

// Writes the user's stored option, not a value of this world, so a changed speed outlasts the
// world unless it is set back.
void World::SetGameSpeedOption(float speed) {
  UserData* user = GameContext::GetCurrentUserData();
  if (user != nullptr) user->gameOption->GameSpeed = speed;
}

platform::Routine World::SlowMotionRoutine() {
  SetGameSpeedOption(SLOW_MOTION_SPEED);
  // Waits in real time, so the slowdown does not stretch its own length: at half speed, 3.5
  // seconds of game time would take 7.
  co_await platform::WaitForSecondsRealtime{SLOW_MOTION_SECONDS};
  SetGameSpeedOption(1.0f);
}
