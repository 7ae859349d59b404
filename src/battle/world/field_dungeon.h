#pragma once
// The world of the town and the chained field maps: it chooses the field row and moves the hero's
// progress onto it, keeps the map populated through the field spawner, credits the hero's kills
// (book, missions, pass, guide quest, experience, drops), pays the gold monster per hit, runs the
// first clear of each map, opens and watches the two gates and walks the hero to the next map when
// asked. The battle scene listens to its warp channel and reloads itself for the map it names.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/world/world.h"
#include "platform/object.h"
#include "platform/routine.h"

class FieldItemDropBehaviour;
class Gate;
class GameEventInt;

namespace platform {
class VirtualCamera;
}

class FieldDungeon : public World {
 public:
  static constexpr const char* ClassName = "FieldDungeon";
  static constexpr float AUTO_MOVE_TO_NEXT_DELAY_SEC = 5.0f;
  // The walk gives up after this many seconds and warps anyway.
  static constexpr float MOVE_TO_NEXT_LIMIT_SEC = 10.0f;
  // How long the gate camera looks at the opened next gate.
  static constexpr float GATE_OPEN_FOCUS_SEC = 5.0f;
  // The hero stands at the walk's target within this distance (local units).
  static constexpr float ARRIVE_DISTANCE = 1.0f;

  // The template's links, as paths below the world's node; resolved when the world wakes.
  struct Links : World::Links {
    std::optional<std::string> gateOpenCam, prevGate, nextGate;
  };

  FieldDungeon();
  // A copy (of the template) takes the links only.
  FieldDungeon(const FieldDungeon& other);
  ~FieldDungeon() override;

  platform::Routine Load(GameScene* parentScene, const MapInfo* mapData, HeroData* heroData, bool isWarp,
                         WarpDirection warpDirection, LoadingPercent setLoadingPercent, int loadingStart,
                         int loadingDelta) override;
  void OnFinishScene() override;
  void OnUpdate(float deltaTime) override;

  // Raises the warp channel with the map when the hero may warp now.
  void Warp(int mapNo);
  // The HUD's next-map button.
  void OnClickGotoNextMap();
  void GotoNextMapProcess(bool isAutoMove);
  void TrunOffAutoMoveToNextMap();
  platform::Routine MoveToNextMap(bool isAutoMove);
  platform::Routine FirstBossKillDirection();

  void OnDeathStartMyHero(Character* hero) override;
  void OnDeathFinishMyHero(Character* hero) override;
  void OnDeathFinishMonster(Character* monster, MonsterData* data) override;
  void OnHitMonster(const ProjectileHitData& hitData) override;

  bool IsLoadComplete() const { return isLoadComplete; }
  bool IsMovingToNextMap() const { return moveToNextMapRoutine.IsRunning(); }

  Gate* prevGate = nullptr;
  Gate* nextGate = nullptr;
  // Raised with the target map when the hero takes a gate; the battle scene binds it.
  std::unique_ptr<GameEventInt> warpEvent;
  // Raised with 1 on a first clear of the map's boss and 0 on a later one; the HUD's next-map
  // button listens. The world's stage-clear channel unless the world was given another.
  std::unique_ptr<GameEventInt> stageClearChannel;
  platform::VirtualCamera* gateOpenCam = nullptr;
  FieldItemDropBehaviour* fieldItemDropHelper = nullptr;
  Links links;

 protected:
  void Awake() override;
  const MapInfo* SetCurrentMapData(MapType mapType, int32_t mapId) override;
  std::unique_ptr<MonsterSpawnBehaviour> CreateMonsterSpawner() override;
  // The field drop rule, also kept with its full type.
  std::unique_ptr<IItemDropBehaviour> CreateItemDropHelper() override;
  void OnDeathStartMonsterProcess(HeroData* heroData, Character* monster, MonsterData* monsterData) override;
  void OnBossDeath(HeroData* heroData, MonsterData* monsterData) override;
  void DropItem(MonsterData* deathMonster) override;

 private:
  // Places and refreshes the gates by the map's type.
  void PlaceGates();
  // A goods-only reward list of a special monster, laid at the monster.
  void DropGoodsOnly(MonsterData* monster, const char* wrongTypeLog);

  bool isLoadComplete = false;
  platform::RoutineHandle moveToNextMapRoutine;
};
