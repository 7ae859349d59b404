// The field world as the battle scene loads it over the sample maps: the map choice and progress,
// kills and their counters, the gold monster's drops, the boss with and without the first clear,
// the gates, and the walk to the next map.
#include "battle/world/field_dungeon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/scenes/game_scene_manager.h"
#include "battle/characters/drop_object_manager.h"
#include "battle/characters/gold_monster.h"
#include "battle/combat/target_point.h"
#include "battle/world/field_monster_spawn_behaviour.h"
#include "battle/world/battle_scene_fixture.h"
#include "battle/world/gate.h"
#include "battle/world/map_info.h"
#include "battle/world/monster_data.h"
#include "battle/world/monster_spawn_behaviour.h"
#include "data/constant_data.h"
#include "data/field_monster_info.h"
#include "model/items/inventory_data.h"
#include "model/player/hero_config_data.h"
#include "model/player/hero_data.h"
#include "net/save_type.h"

namespace {

using namespace battle_scene_test;
using platform::LogLevel;
using Config = HeroConfigData::ConfigType;

class FieldDungeonTest : public BattleSceneTest {
 protected:
  // The monsters of the map, in id order; those spawned in the last pass included.
  static std::vector<Character*> Monsters() {
    std::vector<Character*> found;
    for (Character* c : CharacterManager::Instance()->GetAll<Character>(true))
      if (c->Type() == CharacterType::Monster && !c->IsFinish) found.push_back(c);
    return found;
  }
  // The hero strikes last and the monster starts dying.
  void Kill(Character* monster) {
    monster->FinalAttackerID = MyHero()->RuntimeID();
    monster->OnStartDeathAction();
  }
  MapClearData* Clear() const { return user->CurrentHero()->progress.Current(); }
  // Spawns the map's boss through the boss button and returns it once it stands.
  Character* SpawnBoss(BattleScene* scene) {
    scene->OnClickSpawnBoss();
    for (int i = 0; i < 120; ++i) {
      for (Character* c : Monsters())
        if (auto* data = dynamic_cast<MonsterData*>(c->Data); data != nullptr && data->IsBoss()) return c;
      Frames(1);
    }
    return nullptr;
  }
  // The map's ordinary monsters, without the gold one.
  static std::vector<Character*> OrdinaryMonsters() {
    std::vector<Character*> found;
    for (Character* c : Monsters())
      if (dynamic_cast<GoldMonster*>(c) == nullptr) found.push_back(c);
    return found;
  }
  static GoldMonster* StandingGold() {
    for (Character* c : Monsters())
      if (auto* gold = dynamic_cast<GoldMonster*>(c)) return gold;
    return nullptr;
  }
  FieldMonsterSpawnBehaviour* Spawner() const {
    return dynamic_cast<FieldMonsterSpawnBehaviour*>(Field()->MonsterSpawner());
  }
  // Past the gold lock, a kill that makes room lets the spawner pick the gold monster; frames until
  // the spawner took it, and the gold monster that then stands, if any.
  GoldMonster* LetTheGoldMonsterCome() {
    FieldMonsterSpawnBehaviour* spawner = Spawner();
    GameSceneManager::AdvanceGameTime(FieldMonsterSpawnBehaviour::GOLD_SPAWN_COOL_TIME + 1.0f);
    Character* victim = OrdinaryMonsters().front();
    Kill(victim);
    victim->OnFinishDeathAction(true);
    for (int i = 0; i < 300 && spawner->GoldLockTime() < GameSceneManager::GameTime(); ++i) Frames(1);
    EXPECT_GT(spawner->GoldLockTime(), GameSceneManager::GameTime()) << "the gold monster was picked";
    Frames(2);
    return StandingGold();
  }
  // Frames until the map holds count monsters again; false after the limit.
  bool RefillsTo(size_t count, int limit = 600) {
    for (int i = 0; i < limit; ++i, Frames(1))
      if (OrdinaryMonsters().size() + (StandingGold() != nullptr ? 1 : 0) >= count) return true;
    return false;
  }
  int DropsOfType(DropObject::DropObjectType type) const {
    int count = 0;
    for (DropObject* drop : DropObjectManager::Instance()->GetAll<DropObject>(true))
      if (drop->Type() == type) ++count;
    return count;
  }
};

TEST_F(FieldDungeonTest, ChoosingAMapMovesTheProgressAndTheLastMap) {
  HeroData* hero = user->CurrentHero();
  hero->lastMap = kField;
  // A map the progress has not opened yet gives the record map instead: a new hero's is the town,
  // and the statics take the row's own type.
  BattleScene* scene = LoadMap(MapType::Field, 104);
  ASSERT_NE(scene, nullptr);
  EXPECT_EQ(Field()->CurrentMapData()->no, kTown);
  EXPECT_EQ(BattleScene::loadMapType, MapType::Town);
  EXPECT_EQ(BattleScene::loadMapId, kTown);
  EXPECT_EQ(hero->lastMap, kTown);
  EXPECT_TRUE(net->SaveUserSheetTypeList().Contains(UserSheetType::lastMap));
  ASSERT_NE(Clear(), nullptr);
  EXPECT_EQ(Clear()->KillCount(), 0);
}

TEST_F(FieldDungeonTest, AKillByTheHeroCountsForTheMapTheBookAndTheHero) {
  BattleScene* scene = LoadMap(MapType::Field, kField);
  ASSERT_NE(scene, nullptr);
  std::vector<Character*> monsters = Monsters();
  ASSERT_GE(monsters.size(), 2u);
  ASSERT_EQ(static_cast<int>(monsters.size()), Field()->CurrentMapData()->monster_max) << "the first wave at once";
  auto* data = dynamic_cast<MonsterData*>(monsters[0]->Data);
  ASSERT_NE(data, nullptr);
  HeroData* hero = user->CurrentHero();
  const uint64_t expBefore = hero->exp;
  const int levelBefore = hero->level;

  Kill(monsters[0]);
  EXPECT_EQ(Clear()->KillCount(), 1);
  EXPECT_TRUE(net->SaveTypeList().Contains(SaveType::mobKill));
  EXPECT_TRUE(hero->exp != expBefore || hero->level != levelBefore) << "the row's experience went to the hero";

  // A monster that another character struck last counts for nothing.
  monsters[1]->FinalAttackerID = monsters[0]->RuntimeID();
  monsters[1]->OnStartDeathAction();
  EXPECT_EQ(Clear()->KillCount(), 1);
}

TEST_F(FieldDungeonTest, TheGoldMonsterDropsOnlyItsTwentyPiles) {
  BattleScene* scene = LoadMap(MapType::Field, kField);
  ASSERT_NE(scene, nullptr);
  MonsterData data;
  data.Refresh(MapType::Field, 10004, {0, 0, 0}, false);
  data.partyId = RelationManager::Instance()->MonsterParty->ID;
  CharacterManager* characters = CharacterManager::Instance();
  Character* gold = characters->SpawnCharacter<Character>(characters->goldMonsterPool, &data,
                                                          Field()->unitAttachTransfrom, true);
  ASSERT_NE(gold, nullptr);
  Frames(1);
  const int goldBefore = DropsOfType(DropObject::DropObjectType::Gold);
  const int goodsBefore = DropsOfType(DropObject::DropObjectType::Goods);
  Kill(gold);
  EXPECT_EQ(DropsOfType(DropObject::DropObjectType::Gold) - goldBefore, 20);
  EXPECT_EQ(DropsOfType(DropObject::DropObjectType::Goods), goodsBefore);
}

TEST_F(FieldDungeonTest, TheFirstBossKillClearsTheMapSavesAtOnceAndOpensTheNextGate) {
  BattleScene* scene = LoadMap(MapType::Field, kField);
  ASSERT_NE(scene, nullptr);
  FieldDungeon* field = Field();
  ASSERT_FALSE(field->nextGate->IsOpen());
  Character* boss = SpawnBoss(scene);
  ASSERT_NE(boss, nullptr);
  const size_t savesBefore = saved.size();
  // The sample first-clear reward of the map: one large HP potion.
  constexpr int kReward = 20002;
  const int potions = user->CurrentHero()->inventory.GetItemCount(kReward);
  Kill(boss);
  EXPECT_EQ(user->CurrentHero()->inventory.GetItemCount(kReward), potions + 1);
  EXPECT_TRUE(user->CurrentHero()->progress.IsClear(kField));
  EXPECT_EQ(Clear()->KillCount(), 0);
  Frames(2);
  EXPECT_EQ(saved.size(), savesBefore + 1) << "saved at once, whatever the cool time";
  EXPECT_FLOAT_EQ(user->gameOption->GameSpeed, 0.5f) << "the slow motion of the presentation";
  // After 3.5 s of real time the gate opens.
  Frames(4 * 60);
  EXPECT_FLOAT_EQ(user->gameOption->GameSpeed, 1.0f);
  EXPECT_TRUE(field->nextGate->IsOpen());

  const auto logs = Logs(1);
  ASSERT_GE(logs.size(), 1u);
  const auto& body = logs.back().body;
  EXPECT_EQ(body.value("content", ""), "필드 보스 킬");
  std::vector<std::string> codes;
  for (const auto& record : body["record"]) codes.push_back(record.value("code", ""));
  EXPECT_EQ(codes, (std::vector<std::string>{std::to_string(kReward), "Field(101) Clear"}));
  EXPECT_EQ(body["record"].back().value("nowQty", ""), "1");
}

TEST_F(FieldDungeonTest, ABossOfAClearedMapGivesNoClearNoSaveAndResetsTheCount) {
  user->CurrentHero()->progress.CopyFrom("102,0,101");
  BattleScene* scene = LoadMap(MapType::Field, kField);
  ASSERT_NE(scene, nullptr);
  ASSERT_TRUE(user->CurrentHero()->progress.IsClear(kField));
  EXPECT_TRUE(Field()->nextGate->IsOpen()) << "a cleared map's next gate is open on every visit";
  Kill(Monsters().front());
  ASSERT_EQ(Clear()->KillCount(), 1);
  Character* boss = SpawnBoss(scene);
  ASSERT_NE(boss, nullptr);
  const size_t savesBefore = saved.size();
  Kill(boss);
  Frames(2);
  EXPECT_EQ(saved.size(), savesBefore);
  EXPECT_FLOAT_EQ(user->gameOption->GameSpeed, 1.0f);
  EXPECT_EQ(Clear()->KillCount(), 0);
}

TEST_F(FieldDungeonTest, WithoutANextMapTheAutomaticWalkSwitchesItselfOff) {
  HeroData* hero = user->CurrentHero();
  hero->progress.CopyFrom("302,1,302");
  hero->optionInfo.Set(Config::AutoMoveToNextMap, 1.0f);
  BattleScene* scene = LoadMap(MapType::Field, kLastField);
  ASSERT_NE(scene, nullptr);
  Field()->GotoNextMapProcess(true);
  EXPECT_FALSE(Field()->IsMovingToNextMap());
  EXPECT_FALSE(hero->optionInfo.EnableAutoMoveToNextMap());
}

TEST_F(FieldDungeonTest, TheWalkWarpsAfterItsLimitUnlessTheHeroDiedOnTheWay) {
  for (const bool dies : {false, true}) {
    SCOPED_TRACE(dies ? "dies on the way" : "walks");
    HeroData* hero = user->CurrentHero();
    hero->progress.CopyFrom("102,0,101");
    hero->optionInfo.Set(Config::AutoMoveToNextMap, 1.0f);
    BattleScene* scene = LoadMap(MapType::Field, kField);
    ASSERT_NE(scene, nullptr);
    Frames(62);
    Field()->OnClickGotoNextMap();
    ASSERT_TRUE(Field()->IsMovingToNextMap());
    if (dies) {
      MyHero()->Data->RuntimeStat.Set(StatType::HP, 0);
      MyHero()->OnStartDeathAction();
      EXPECT_FALSE(hero->optionInfo.EnableAutoMoveToNextMap());
    }
    // The test hero has no walk of its own, so the walk runs to its 10 s limit; a warp reloads the
    // scene.
    const platform::ObjectRef<BattleScene> first(scene);
    Frames(11 * 60);
    if (dies) {
      ASSERT_TRUE(first.IsAlive());
      EXPECT_FALSE(Field()->IsMovingToNextMap());
      EXPECT_FALSE(scene->IsWarp());
    } else {
      ASSERT_TRUE(RunUntilLoaded());
      EXPECT_FALSE(first.IsAlive());
      EXPECT_EQ(Field()->CurrentMapData()->no, kNextField);
    }
  }
}

TEST_F(FieldDungeonTest, AGateTakesTheHeroOnlyOnAFreshEntryWhileItMayWarp) {
  BattleScene* scene = LoadMap(MapType::Town, kTown);
  ASSERT_NE(scene, nullptr);
  FieldDungeon* field = Field();
  Frames(62);
  Hero* hero = MyHero();
  const platform::Vector3 outside = hero->Data->position;
  const platform::Vector3 inside = field->unitAttachTransfrom->InverseTransformPoint(field->nextGate->node()->position());
  // In auto battle the hero may warp only on an input frame: entering now does nothing.
  hero->SetAutoBattle(AIBattleType::AutoBattle);
  hero->Data->position = inside;
  hero->PositionDataSync();
  Frames(3);
  EXPECT_FALSE(scene->IsWarp());
  // Allowed again, but still standing in the gate: no new entry.
  hero->SetAutoBattle(AIBattleType::None);
  Frames(3);
  EXPECT_FALSE(scene->IsWarp());
  // Out and in again.
  hero->Data->position = outside;
  hero->PositionDataSync();
  Frames(3);
  hero->Data->position = inside;
  hero->PositionDataSync();
  Frames(3);
  EXPECT_TRUE(scene->IsWarp());
  EXPECT_EQ(BattleScene::loadMapId, kField);
}

TEST_F(FieldDungeonTest, AGoldMonsterThatVanishesGivesItsPlaceBackAndAnotherMayCome) {
  BattleScene* scene = LoadMap(MapType::Field, kField);
  ASSERT_NE(scene, nullptr);
  FieldMonsterSpawnBehaviour* spawner = Spawner();
  ASSERT_NE(spawner, nullptr);
  const size_t max = static_cast<size_t>(Field()->CurrentMapData()->monster_max);
  ASSERT_EQ(Monsters().size(), max);

  GoldMonster* gold = LetTheGoldMonsterCome();
  ASSERT_NE(gold, nullptr);
  EXPECT_TRUE(spawner->IsLiveGold());
  auto* record = gold->GetData<MonsterData>();
  ASSERT_NE(record, nullptr);
  ASSERT_TRUE(RefillsTo(max));

  // Hit once, it is about to vanish: it goes without dying and the spawner takes it back.
  gold->isHit = true;
  gold->remainTime = 0.05f;
  const int killsBefore = Clear()->KillCount();
  Frames(6);
  EXPECT_EQ(StandingGold(), nullptr) << "the gold monster vanished";
  EXPECT_EQ(Clear()->KillCount(), killsBefore) << "a vanish is no kill";
  EXPECT_FALSE(spawner->IsLiveGold());
  EXPECT_NEAR(spawner->GoldLockTime(), GameSceneManager::GameTime() + FieldMonsterSpawnBehaviour::GOLD_SPAWN_COOL_TIME,
              1.0f);
  for (const MonsterSpawnBehaviour::Record& held : spawner->Monsters())
    EXPECT_NE(held->no, FieldMonsterTable::GoldID) << "its record is dropped";
  EXPECT_TRUE(RefillsTo(max)) << "its point comes free and the map refills in full";

  // The next gold monster comes once the lock has passed again.
  EXPECT_NE(LetTheGoldMonsterCome(), nullptr);
  EXPECT_TRUE(spawner->IsLiveGold());
}

TEST_F(FieldDungeonTest, AGoldMonsterThatCannotComeGivesItsPointAndItsFlagBack) {
  BattleScene* scene = LoadMap(MapType::Field, kField);
  ASSERT_NE(scene, nullptr);
  FieldMonsterSpawnBehaviour* spawner = Spawner();
  ASSERT_NE(spawner, nullptr);
  const size_t max = static_cast<size_t>(Field()->CurrentMapData()->monster_max);

  // A gold monster that the spawner does not know stands already, so its own pick cannot spawn.
  MonsterData data;
  data.Refresh(MapType::Field, FieldMonsterTable::GoldID, {0, 0, 0}, false);
  data.partyId = RelationManager::Instance()->MonsterParty->ID;
  ASSERT_NE(CharacterManager::Instance()->SpawnGoldMonster(&data, Field()->unitAttachTransfrom), nullptr);
  Frames(1);
  LetTheGoldMonsterCome();
  int golds = 0;
  for (Character* c : Monsters()) golds += dynamic_cast<GoldMonster*>(c) != nullptr ? 1 : 0;
  EXPECT_EQ(golds, 1) << "only the first gold monster stands";
  EXPECT_FALSE(spawner->IsLiveGold()) << "the failed spawn clears the flag";
  for (const MonsterSpawnBehaviour::Record& held : spawner->Monsters()) EXPECT_NE(held->no, FieldMonsterTable::GoldID);
  // The failed spawn's point cools down and comes free: the ordinary monsters fill the map again.
  for (int i = 0; i < 600 && OrdinaryMonsters().size() < max; ++i) Frames(1);
  EXPECT_EQ(OrdinaryMonsters().size(), max);
}

TEST_F(FieldDungeonTest, TheFieldTemplatesMarkerFollowsTheHerosTarget) {
  BattleScene* scene = LoadMap(MapType::Field, kField);
  ASSERT_NE(scene, nullptr);
  TargetPoint* marker = Field()->targetPoint;
  ASSERT_NE(marker, nullptr) << "the field template holds the marker";
  ASSERT_NE(marker->rootObj, nullptr);
  ASSERT_NE(marker->scaleRoot, nullptr);
  ASSERT_NE(marker->distanceLabel, nullptr);
  ASSERT_NE(marker->fixTargetObj, nullptr);
  for (const platform::SceneNode* part : {marker->rootObj, marker->scaleRoot, marker->distanceLabel->node(),
                                          marker->fixTargetObj}) {
    bool below = false;
    for (const platform::SceneNode* at = part; at != nullptr; at = at->parent()) below = below || at == marker->node();
    EXPECT_TRUE(below) << "the marker's own parts, not the template's";
  }
  EXPECT_EQ(marker->owner, MyHero());
  EXPECT_FALSE(marker->rootObj->activeSelf());

  Character* target = Monsters().front();
  MyHero()->SetFixAttackTarget(target);
  Frames(1);
  EXPECT_TRUE(marker->rootObj->activeSelf());
  EXPECT_EQ(marker->lastTargetID, target->RuntimeID());
  EXPECT_TRUE(marker->fixTargetObj->activeSelf()) << "a tapped target shows the fixed-target mark";
  EXPECT_TRUE(marker->distanceLabel->text().ends_with(" M"));
  EXPECT_EQ(marker->node()->position().x, target->node()->position().x);
}

// The game's own hero, monsters and AI on the field road.
class FieldRebirthTest : public FieldDungeonTest {
 protected:
  bool UsesTestCharacters() const override { return false; }
  // Frames until the map's kill count is above `from`; false after the limit.
  bool KillsWithin(int from, int frames) {
    for (int i = 0; i < frames; ++i, Frames(1))
      if (Clear() != nullptr && Clear()->KillCount() > from) return true;
    return false;
  }
};

TEST_F(FieldRebirthTest, AHeroRebornAfterItsDeathKillsAgainWithinAMinute) {
  HeroData* hero = user->CurrentHero();
  hero->optionInfo.Set(Config::AutoBattleType, static_cast<float>(AIBattleType::AutoBattle));
  BattleScene* scene = LoadMap(MapType::Field, kField);
  ASSERT_NE(scene, nullptr);
  Hero* me = MyHero();
  ASSERT_NE(me, nullptr);
  ASSERT_NE(me->GetAIController(), nullptr) << "the game's own hero AI";
  ASSERT_TRUE(KillsWithin(0, 60 * 60)) << "the hero fights from the start";

  // It dies where it fights; the death window's paid rebirth brings it back there.
  me->Data->RuntimeStat.Set(StatType::HP, 0);
  me->RefreshByStatChange();
  ASSERT_FALSE(me->IsLive());
  Frames(3 * 60);
  hero->wealth.Set(GoodsType::Gem, ConstantDataTable::RebirthGemPrice());
  scene->OnClickPaidRebirth();
  Frames(2);
  ASSERT_TRUE(me->IsLive());
  ASSERT_EQ(MyHero(), me);
  EXPECT_TRUE(KillsWithin(Clear()->KillCount(), 60 * 60)) << "the reborn hero kills again within a minute";
}

}  // namespace
