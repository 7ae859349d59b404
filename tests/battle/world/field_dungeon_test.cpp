// The field world as the battle scene loads it over the sample maps: the map choice and progress,
// kills and their counters, the gold monster's drops, the boss with and without the first clear,
// the gates, and the walk to the next map.
#include "battle/world/field_dungeon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/characters/drop_object_manager.h"
#include "battle/world/battle_scene_fixture.h"
#include "battle/world/gate.h"
#include "battle/world/map_info.h"
#include "battle/world/monster_data.h"
#include "battle/world/monster_spawn_behaviour.h"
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

}  // namespace
