#pragma once
// The scene of every battle map: the town, the field maps and the mode maps. It loads the world of
// the map it was told to load, runs the managers and the world in its fixed step, and is the one
// place where the map changes: every warp, mode entry or exit, give-up and town rebirth stores the
// next load target in the class-wide fields below and reloads the scene. It also answers the
// scene-wide character events, the back key in the modes, sleep mode and the two rebirths.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/framework/game_scene.h"
#include "battle/world/battle_state.h"
#include "battle/world/map_type.h"
#include "battle/world/warp_direction.h"
#include "core/game_event.h"
#include "net/network_request_result.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "platform/vector_int.h"
#include "ui/hud/i_battle_scene.h"

class Character;
class CommonTopWidget;
class GameEventCharacter;
class GameEventPet;
class GameEventProjectile;
class GameEventVector2Int;
class HeroData;
class LogGoodsData;
struct PetEventData;
class World;
struct ProjectileHitData;
namespace Game::Network::Server {
struct RankResponse;
}

class BattleScene : public GameScene, public IBattleScene {
 public:
  // The keys of the scene-wide channels the scene listens to; characters raise them.
  static constexpr const char* DEATH_START_EVENT = "character_death_start";
  static constexpr const char* DEATH_FINISH_EVENT = "character_death_finish";
  static constexpr const char* HIT_HERO_EVENT = "hit_hero";
  static constexpr const char* HIT_MONSTER_EVENT = "hit_monster";
  static constexpr const char* LEVEL_UP_EVENT = "character_level_up";
  static constexpr const char* BUFF_END_EVENT = "character_buff_end";
  static constexpr const char* PET_CHANGE_EVENT = "pet_change";
  // The kill counter's summon channel.
  static constexpr const char* SPAWN_BOSS_EVENT = "spawn_boss";
  // The death window's two rebirth channels.
  static constexpr const char* PAID_REBIRTH_EVENT = "death_paid_rebirth";
  static constexpr const char* TOWN_REBIRTH_EVENT = "death_town_rebirth";

  // Kept across scene loads: what the next load loads and how the hero arrives. The map type and
  // the sleep mode are the battle floor's (BattleState), so that the battle and the HUD read them.
  static inline int32_t loadMapId = -1;
  static inline MapType& loadMapType = BattleState::loadMapType;
  static inline bool isLoadWarp = false;
  static inline WarpDirection warpDirection = WarpDirection::Down;
  static inline bool& IsSleepMode = BattleState::IsSleepMode;
  static inline bool isFirstLoad = true;

  BattleScene();
  BattleScene(const BattleScene& other);
  ~BattleScene() override;

  static MapType CurrentMapType() { return BattleState::CurrentMapType(); }
  static void SetSleepMode(bool isSleepMode) { BattleState::SetSleepMode(isSleepMode); }
  // Back to the statics' starting values, as a fresh run starts (tests).
  static void ResetStatics();

  // The scene-wide channels, one of each for the whole run so that characters made from templates
  // reach whichever battle scene is loaded; each scene listens to them while it lives.
  static GameEventCharacter* DeathStartChannel();
  static GameEventCharacter* DeathFinishChannel();
  static GameEventProjectile* HitHeroChannel();
  static GameEventProjectile* HitMonsterChannel();
  static GameEventCharacter* LevelUpChannel();
  static GameEventVector2Int* BuffEndChannel();
  // Raised by whatever equips or changes a hero's pet: (hero id, pet number).
  static GameEventPet* PetChangeChannel();
  static GameEvent<>* SpawnBossChannel();
  static GameEvent<>* PaidRebirthChannel();
  static GameEvent<>* TownRebirthChannel();

  SceneType Type() const override { return SceneType::Battle; }
  platform::Routine Load(SetLoadingPercent setLoadingPercent) override;
  platform::Routine OnFinish() override;
  // The modes keep the back key for their give-up; the town and the field pass it on.
  bool OnPressEscapeKey();

  // Drops the old world and instantiates the world template of the map type under the scene.
  platform::Routine LoadWorld(MapType mapType);

  // A gate, the automatic walk, a quick move or a mode exit: the field map of that number.
  void OnWarp(int mapNo) override;
  // Refused (false) while loading, while a map change is under way or for a map without a row.
  bool EnterMode(MapType mapType, int mapId) override;
  void ExitMode();
  void OnGiveUpMode(MapType mapType) override;
  void OnClickSpawnBoss();
  bool IsOpenableBagWindowCondition() const override;
  void OnClickPaidRebirth();
  void OnCompleteRebirthSave(NetworkRequestResult result, const std::string& response);
  void OnClickTownRebirth();
  void OnResponseGetRank(NetworkRequestResult result, const Game::Network::Server::RankResponse* response);

  // Scene-wide character events.
  void OnCharacterDeathStart(Character* character);
  void OnCharacterDeathFinish(Character* character);
  void OnHitHero(const ProjectileHitData& hitData);
  void OnHitMonster(const ProjectileHitData& hitData);
  void OnLevelUp(Character* character);
  // x: the target's runtime id, y: the buff number.
  void OnBuffEnd(platform::Vector2Int eventData);
  void OnPetChanage(const PetEventData& eventData);

  World* CurrentSceneWorld() const { return world.Get(); }
  bool IsWarp() const override { return isWarp; }
  CommonTopWidget* CommonTop() const override { return commonTop.Get(); }
  // The spinner of a pending rank request; -1 when none.
  int reqWaitGetRank = -1;

 protected:
  void Awake() override;

 private:
  // Reloads the battle scene with the fade and the loading window.
  static void ReloadScene();
  // The records of the automatic-resurrection setting and of the resurrections used.
  static void AddResurrectionRecords(const HeroData& hero, std::vector<LogGoodsData>& records);
  static std::string MapLogText(const char* format);
  void BindSceneEvents();

  platform::ObjectRef<World> world;
  bool isWarp = false;
  platform::ObjectRef<CommonTopWidget> commonTop;
  bool eventsBound = false;
};
