#pragma once
// The battle world of one map: the scene component that runs the current map. One world is current
// at a time, and the rest of the game reaches the battle through it. Each kind of map has its own
// world, which decides which map row a type and number stand for, which spawner serves it and what
// its outcomes mean; the base loads the map, steps it, spawns its monsters, places the heroes and
// NPCs and drives the cameras.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/world/map_type.h"
#include "battle/world/warp_direction.h"
#include "model/items/reward_item_data.h"
#include "platform/component.h"
#include "platform/enum_names.h"
#include "platform/math_types.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "platform/vector_int.h"

class Character;
class CharacterData;
class CreatureData;
class FocusCamData;
class GameScene;
class Hero;
class HeroData;
class IItemDropBehaviour;
class MapInfo;
class MapLoader;
class MonsterData;
class MonsterSpawnBehaviour;
class NPCData;
class NpcSpawnPosition;
struct ProjectileHitData;
class SummonMonsterData;
class TargetPoint;
class Unit;
template <class T>
class GameEvent;

namespace platform {
class SceneNode;
class VirtualCamera;
}  // namespace platform
namespace ZELRA {
class AlterData;
class CreatureSummonData;
class Pet;
}  // namespace ZELRA

// Where a template's world finds the parts every world has: paths below its node (the node itself
// for ""), resolved when it wakes. A world kind with parts of its own keeps their paths beside these.
struct WorldLinks {
  std::optional<std::string> map, unitAttachTransfrom, projectileRootTransform, dropObjectRootTransform,
      effectAttachTransfrom, heroCam, monsterSpawnCam, targetPoint;
  std::vector<std::string> avaliableTypes;
  // The key of the channel raised after a paid rebirth of the hero (the HUD panels listen on it).
  std::string rebirthMyHero;
};

class World : public platform::Component {
 public:
  // The status of the run.
  enum class Status : int32_t { None = 0, Loading = 1, Countdown = 2, Playing = 3, Clear = 4, GameOver = 5, Finish = 6 };

  static constexpr float HERO_DROP_OBJECT_COLLISION_CHECK_RADUS = 70.0f;
  static constexpr int INVINCIBILITY_BUFF_ID = 20007;
  // What the slow motion of a clear direction does: half speed for that many seconds of real time.
  static constexpr float SLOW_MOTION_SPEED = 0.5f;
  static constexpr float SLOW_MOTION_SECONDS = 3.5f;
  // How long the monster camera stays on a special monster and on a boss.
  static constexpr float SPECIAL_MONSTER_FOCUS_TIME = 2.0f;
  static constexpr float BOSS_FOCUS_TIME = 5.0f;

  using LoadingPercent = std::function<void(int)>;

  World();
  ~World() override;

  // The current world; none until a battle scene makes one current, and none once it is gone.
  static World* CurrentWorld() { return currentWorld.Get(); }
  // The current world's map type; Unknown without a current world or without a map in it.
  static MapType CurrentMapType();
  // Seconds a drop stays on the ground: the Dokkebe constant while a Dokkebe map runs, else the
  // field one (the town included).
  static float DropDisapearTime();
  // Pickups are credited at once only while the current map is a Field map.
  static bool DropObjectRealGet();

  // The world template that runs a map type, and the map types a template of that name runs. One
  // template per name; the "field" template runs both the town and the field maps.
  static const char* TemplateName(MapType mapType);
  static std::vector<MapType> TemplateMapTypes(std::string_view templateName);

  // The main camera's mask as the first world load found it (0 until then), and the mask of every
  // layer but those named in endingExceptLayers, shown during clear directions.
  static inline int32_t DefaultCulingMask = 0;
  static inline int32_t EndingCullingMask = 0;
  static const std::vector<std::string> endingExceptLayers;

  // Makes this world the current one.
  void SetCurrentWorld() { currentWorld = platform::ObjectRef<World>(this); }

  // The row of the running map; none outside a run.
  const MapInfo* CurrentMapData() const { return currentMapData; }
  Status CurrentStatus() const { return currentStatus; }

  // Asks the world for the row of that map and keeps it as the current map; false when there is
  // none. A world may answer with another map than the one asked for.
  bool TryCurrentMap(MapType mapType, int32_t mapId, const MapInfo*& currentMapInfo);

  // The nearest position inside the running map's walkable area and clear of its obstacles, both in
  // the local space of the unit root; the position itself while no map is placed.
  platform::Vector3 GetContainsPosition(platform::Vector3 position) const;

  // The player's hero in this world; none until the world has placed it, and none once it is gone.
  Hero* CurrentHero() const { return currentHero.Get(); }

  // The hero's pet on this map; none without one, and none once it is gone.
  ZELRA::Pet* CurrentPet() const { return currentPet.Get(); }

  // Whether this template runs the map type; false without a list.
  bool IsAvaliable(MapType mapType) const;
  // Bosses ignore knockback on the mode maps.
  bool IsBossNockbackImmune() const;
  // The spawner's spawned monsters that are still alive; 0 without a spawner.
  int GetLiveMonsterCount() const;
  MonsterSpawnBehaviour* MonsterSpawner() const { return monsterSpawner.get(); }
  IItemDropBehaviour* ItemDropHelper() const { return itemDropHelper.get(); }
  // The focus cameras made so far, in the order they were first used.
  const std::vector<std::pair<platform::VirtualCamera*, std::unique_ptr<FocusCamData>>>& FocusCamTable() const {
    return focusCamTable;
  }
  // Room actor numbers and the runtime ids of their heroes.
  const std::map<int32_t, int32_t>& ActorNumberToRuntimeID() const { return actorNumberToRuntimeID; }
  float HeroDropItemCollisionRadius() const { return heroDropItemCollisionRadius; }

  // Virtual operations, in their slot order.
  // Whether the hero may use potions by itself in this kind of world.
  virtual bool EnablePotion() const { return true; }
  // The load routine: masks, clear, map, spawner and first wave, sounds, NPCs, drop helper, hero,
  // cameras; it reports its progress as loadingStart + loadingDelta × the step's share.
  virtual platform::Routine Load(GameScene* parentScene, const MapInfo* mapData, HeroData* heroData, bool isWarp,
                                 WarpDirection warpDirection, LoadingPercent setLoadingPercent, int loadingStart,
                                 int loadingDelta);
  // The battle scene is ending: the slow motion stops and the run is cleared.
  virtual void OnFinishScene();

 protected:
  // The row this world runs for that map type and number, or none.
  virtual const MapInfo* SetCurrentMapData(MapType mapType, int32_t mapId) = 0;
  // Every kind of map gives its own spawner; a world that gives none has no monsters (an empty
  // spawner), so that small worlds need not name one.
  virtual std::unique_ptr<MonsterSpawnBehaviour> CreateMonsterSpawner();

 public:
  // Makes the drop helper on first use and binds it to the running map.
  virtual void LoadItemDropHelper();

 protected:
  // Every kind of map gives its own drop rule; a world that gives none drops nothing.
  virtual std::unique_ptr<IItemDropBehaviour> CreateItemDropHelper();

 public:
  // One fixed step: the hero camera, drop pick-ups around a live hero, one spawn at most, the focus
  // cameras, the map.
  virtual void OnUpdate(float deltaTime);

  // Resets the per-run state: room mappings, characters, focus cameras, map and hero, spawner.
  void Clear();
  // A monster summoned by a monster, in the current world, with its spawn effect; it takes over the
  // summoner's target. False without a current world or when the spawn gives nothing.
  static bool SummonMonster(Character* summonner, SummonMonsterData* monsterData);
  // Asks the spawner for the map's boss, which comes through the spawner's queue.
  void OnSpawnBoss();

  // The hero camera follows the target; then the lens follows the option.
  void SetHeroCameraFocusTarget(Unit* target);
  // The lens size from the hero's option, and a given lens size.
  void UpdateHeroCameraLensOrthographicSize();
  void UpdateHeroCameraLensOrthographicSize(float value);
  // Binds the camera's 2D confiner to the running map's camera bounds.
  void SetCameraConfiner(platform::VirtualCamera* virtualCamera);

  // The hero's pet: placed beside the hero on maps that allow pets while the hero has one equipped,
  // finished otherwise.
  void RefreshPet();
  // A pet change of the player's own hero (others' are ignored): the pet, then the hero's stats.
  void OnPetChanage(const std::string& userId, int petNo);

  // Creatures of a summon skill in the current world, the master's earlier creatures of the skill
  // (or of the oldest of eight skills) finished first; the world takes the pooled data. True when
  // every one of count was spawned; false without a current world.
  static bool SpawnCreature(int skillId, std::shared_ptr<CreatureData> data, platform::Vector3 pivot, int count);
  bool SpawnCreatureInstance(int skillId, std::shared_ptr<CreatureData> data, platform::Vector3 pivot, int count);
  // The same for alter egos, which finish only the master's earlier alter egos of the listed ids.
  static void SpawnAlter(int skillId, std::shared_ptr<ZELRA::AlterData> data, platform::Vector3 pivot, int count);
  void SpawnAlterInstance(int skillId, std::shared_ptr<ZELRA::AlterData> data, platform::Vector3 pivot, int count);
  // The summon record of a master; none before his first summon in this world.
  const ZELRA::CreatureSummonData* GetSummonData(int32_t masterId) const;

  // A paid rebirth of the hero where it stands.
  void Rebirth(HeroData* heroData);
  // The hero re-reads its automatic potion rates.
  void RefreshAutoPotionUse();

  // The room's view of the heroes: the local player spawned, a remote hero spawned, a player left,
  // the room was left or lost, a remote player's properties changed.
  void OnSpawnMyHero(int32_t actorNumber, int32_t viewID);
  Hero* OnSpawnHero(HeroData* heroData, int32_t actorNumber, int32_t viewID);
  void OnLeaveHero(int32_t actorNumber, const std::string& nickName);
  void OnLeftRoom();
  void OnDisconnected();
  void OnRefreshHero(int32_t actorNumber);
  HeroData* GetHeroDataByActorNumber(int32_t actorNumber) const;
  // The data of the T mapped to the actor number; none when unmapped or no such character exists.
  template <class T, class TData>
  TData* GetCharacterDataByActorNumber(int32_t actorNumber) const;

  // ---- Outcomes of what happens to the characters (world_outcomes.cpp); the virtual steps in
  // their slot order.
  // A monster started dying: the kill is credited when the hero (or its summons) struck last.
  void OnDeathStartMonster(Character* monster, MonsterData* data);

 protected:
  // The kind of world's kill handling, then its boss handling; nothing in the base.
  virtual void OnDeathStartMonsterProcess(HeroData* heroData, Character* monster, MonsterData* monsterData);
  virtual void OnBossDeath(HeroData* heroData, MonsterData* monsterData);

 public:
  // The controlled hero started dying; the kinds of worlds decide what that means.
  virtual void OnDeathStartMyHero(Character* hero);
  virtual void OnDeathFinishMyHero(Character* hero);

 protected:
  // Rolls the dead monster's drops and lays one drop object per item or goods reward.
  virtual void DropItem(MonsterData* deathMonster);
  // True for a world that pays the item rewards of its drops from a list of its own: an item that
  // cannot lie on the ground is still paid there, so it is skipped without the lost-drop warning.
  virtual bool GathersItemRewards() const { return false; }

 public:
  // A monster's death finished: the spawner forgets it and frees its point.
  virtual void OnDeathFinishMonster(Character* monster, MonsterData* data);
  // A monster went without dying (a gold monster's vanish timer): the spawner takes it back as
  // after a death, with no kill, drop or death handling.
  void OnVanishMonster(Character* monster, MonsterData* data);
  // The hit's effect on its target.
  virtual void OnHitMonster(const ProjectileHitData& hitData);
  void OnHitHero(const ProjectileHitData& hitData);
  // A character gained a level: the effect on any hero, the guide quest for the controlled one.
  void OnLevelUp(Character* character);
  // A buff ended: (target runtime id, buff number).
  void OnBuffEnd(platform::Vector2Int eventData);
  // The skill window closed after changes: the passive half, then the active half.
  void OnChangeSkill(bool changeActive, bool changePassive);
  void OnActiveSkillChange();
  // The named pooled effect on the target; nothing with effects off or for an unknown name.
  void PlayEffect(const std::string& effectName, Unit* target, int attackerId);

 protected:
  // The monster row's experience to the hero, with its bonus; marks exp, and level when gained.
  void AddExp(MonsterData* monsterData);
  // The spawner's own record of that data, handed back as a finished monster.
  void ReturnToSpawner(MonsterData* data);
  // One goods reward as a drop object at the spawner, by its goods type.
  void DropGoods(const Item::RewardItemData& goodsData, CharacterData* spawner);

 private:
  void OnPassiveSkillChange();

 public:
  // ---- End of outcomes.

  using Links = WorldLinks;

  // Template values.
  MapLoader* map = nullptr;
  // The map types this template runs; none when the template gives no list.
  std::optional<std::vector<MapType>> avaliableTypeList;
  GameEvent<int>* stageClearEvent = nullptr;
  GameEvent<void>* rebirthMyHero = nullptr;
  // Parents of the characters, projectiles, drops and effects.
  platform::SceneNode* unitAttachTransfrom = nullptr;
  platform::SceneNode* projectileRootTransform = nullptr;
  platform::SceneNode* dropObjectRootTransform = nullptr;
  platform::SceneNode* effectAttachTransfrom = nullptr;
  platform::VirtualCamera* heroCam = nullptr;
  platform::VirtualCamera* monsterSpawnCam = nullptr;
  TargetPoint* targetPoint = nullptr;

  // Scratch lists of drop rolls and of the modes' rewards.
  std::vector<Item::RewardItemData> dropItems;
  std::vector<Item::RewardItemData> firstClearRewards;
  // Animation-data addresses loaded for the map's monsters and NPCs.
  std::vector<std::string> monsterAssetAddressList;
  std::vector<NpcSpawnPosition*> npcSpawnList;

 protected:
  // The world's hero is written by the world alone, when it places the hero.
  void SetCurrentHero(Hero* hero);
  // The parts the links name that are not set yet; `kind` names the world in the warnings.
  void ResolveLinks(const Links& links, std::string_view kind);
  // The node a link names, with a warning when it names none; null without a path.
  platform::SceneNode* FindLinked(const std::optional<std::string>& path, std::string_view kind);
  // The placed hero's record, else the current player's.
  HeroData* CurrentHeroData() const;
  // Player input is held while a world loads or counts down; a world going away gives it back.
  void LockInput(bool locked);
  void OnDestroy() override;
  void SetCurrentStatus(Status status) { currentStatus = status; }

  // One monster by its sub type, with its spawn effect when asked, focus times and the boss sound;
  // false when the spawn gives nothing.
  bool SpawnMonster(MonsterData* monsterData, Character*& monster, bool playEffect);
  // A record taken from the spawner's queue: spawned and reported back, or, when the spawn gives
  // nothing, handed back to the spawner as a failed spawn.
  void SpawnQueuedMonster(const std::shared_ptr<MonsterData>& record, bool playEffect);
  // The map's NPCs, each of its open spawn points once.
  void LoadNPC();
  void SpawnNPC(NpcSpawnPosition* spawnData);

  // A focus camera on the target for focusTime seconds, under the field camera-action option.
  void SetOnFocusTarget(platform::VirtualCamera* virtualCamera, Unit* target, float focusTime);
  void SetOffFocusTarget(platform::VirtualCamera* virtualCamera);
  void SetCullingMask(int32_t mask);
  int32_t GetCullingMask() const;
  // Half game speed for 3.5 s of real time, then full speed; the caller starts it.
  platform::Routine SlowMotionRoutine();
  // The game-speed option of the current player (the one the scene manager gave the scene).
  void SetGameSpeedOption(float speed);

  // The hero load: party, buffs, resources and position, stats, spawn or refresh, marker, camera.
  platform::Routine LoadHero(HeroData* heroData, bool isWarp, WarpDirection warpDirection, bool isPaidRebirth);
  void SetHeroSpawnPosition(HeroData* heroData, platform::Vector3 worldPosition);
  bool RemoveHero(int32_t runtimeID, bool exceptMyHero);
  void RemoveOtherHerosAll();
  void SetOfflineModeMyHero();

  // The battle scene that loaded the world (none in bare tests); the HUD pieces the world opens
  // are made on it.
  GameScene* scene = nullptr;
  std::unique_ptr<MonsterSpawnBehaviour> monsterSpawner;
  std::unique_ptr<IItemDropBehaviour> itemDropHelper;
  std::vector<std::pair<platform::VirtualCamera*, std::unique_ptr<FocusCamData>>> focusCamTable;
  std::map<int32_t, int32_t> actorNumberToRuntimeID;
  // The summon record of each master, by his runtime id; pooled.
  std::map<int32_t, std::shared_ptr<ZELRA::CreatureSummonData>> creatureList;
  float heroDropItemCollisionRadius = HERO_DROP_OBJECT_COLLISION_CHECK_RADUS;
  // The running slow-motion or clear direction, set by the subclasses.
  platform::RoutineHandle slowMotionRoutine;

 private:
  // Load steps that wait.
  platform::Routine LoadMonsterSpawner();
  platform::Routine LoadSounds();
  FocusCamData* FindFocusCam(const platform::VirtualCamera* virtualCamera) const;
  Character* GetCharacterByActorNumber(int32_t actorNumber) const;

  // The NPCs' records, kept while their NPCs stand on the map.
  std::vector<std::unique_ptr<NPCData>> npcDataList;
  const MapInfo* currentMapData = nullptr;
  Status currentStatus = Status::None;
  platform::ObjectRef<Hero> currentHero;
  platform::ObjectRef<ZELRA::Pet> currentPet;
  static platform::ObjectRef<World> currentWorld;
  bool holdsInputLock = false;
};

template <class = void>
constexpr auto DescribeEnum(World::Status) {
  using enum World::Status;
  return platform::MakeEnumTable<World::Status>("Status", {{"None", None}, {"Loading", Loading},
                                                           {"Countdown", Countdown}, {"Playing", Playing},
                                                           {"Clear", Clear}, {"GameOver", GameOver},
                                                           {"Finish", Finish}});
}

template <class T, class TData>
TData* World::GetCharacterDataByActorNumber(int32_t actorNumber) const {
  auto* character = dynamic_cast<T*>(GetCharacterByActorNumber(actorNumber));
  return character != nullptr ? dynamic_cast<TData*>(character->Data) : nullptr;
}
