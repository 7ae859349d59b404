// The battle scene through the scene manager's loads over the sample content: the load routine
// with its percents, managers and world, the first load to the last map, warps and their guard and
// sides, mode entry and exit, the back key, the finish held by the wait spinner, and the rebirths.
#include "app/scenes/battle_scene.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/player/zelra_statics.h"
#include "battle/world/battle_scene_fixture.h"
#include "battle/world/gate.h"
#include "battle/world/map.h"
#include "battle/world/map_info.h"
#include "battle/world/map_loader.h"
#include "data/constant_data.h"
#include "data/table_manager.h"
#include "platform/component_types.h"
#include "platform/log.h"
#include "model/player/hero_data.h"
#include "net/log_define.h"
#include "platform/time.h"
#include "platform/ui/screen.h"
#include "ui/hud/user_input_controller.h"
#include "ui/framework/server_wait_window.h"

namespace {

using namespace battle_scene_test;
using platform::LogLevel;
using SceneType = GameScene::SceneType;

// Runs the scene's Load routine directly instead of through GameSceneManager, which lets a test
// see the reported percents and stop partway. The scene is then not taken from Scene() or Field();
// tests use the pointer RunLoad hands back.
class BattleSceneLoadTest : public BattleSceneTest {
 protected:
  // The scene's own load run on a scene object of the test's, with every percent it reports.
  std::vector<int> RunLoad(BattleScene*& scene) {
    scene = engine->CreateNode("BattleScene")->AddComponent<BattleScene>();
    // The scene gets its user before the routine starts. The callback then fills percents while
    // the frames below drive the load.
    scene->OnLoadingStart(user);
    std::vector<int> percents;
    const platform::RoutineHandle load = scene->StartRoutine(scene->Load([&percents](int p) { percents.push_back(p); }));
    for (int i = 0; i < 600 && load.IsRunning(); ++i) Frames(1);
    EXPECT_FALSE(load.IsRunning()) << "the load ends";
    return percents;
  }
  void WaitWarpGuard() { Frames(62); }
};

TEST_F(BattleSceneLoadTest, TheTownLoadsTheFieldWorldWithItsPercentsManagersAndGates) {
  BattleScene::loadMapType = MapType::Town;
  BattleScene::loadMapId = kTown;
  BattleScene* scene = nullptr;
  // The list is compared exactly, repeats included: 90 appears twice because two steps report it.
  // A step that is added, dropped or reordered in the load shows up here.
  const std::vector<int> expected{0, 4, 5, 30, 35, 40, 65, 77, 82, 87, 90, 90, 91, 94, 96, 98, 99, 100};
  EXPECT_EQ(RunLoad(scene), expected);
  EXPECT_EQ(platform::Screen::sleepTimeout(), platform::Screen::NeverSleep);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Load map type:Town id:1"));

  auto* field = dynamic_cast<FieldDungeon*>(scene->CurrentSceneWorld());
  ASSERT_NE(field, nullptr) << "the \"field\" template runs the town";
  EXPECT_EQ(World::CurrentWorld(), field);
  EXPECT_EQ(scene->ManagerCount(), 4u);
  EXPECT_EQ(scene->UpdateChainLength(), 5u) << "the four managers, then the world";
  EXPECT_EQ(BattleScene::loadMapType, MapType::Town);
  EXPECT_EQ(BattleScene::loadMapId, kTown);
  EXPECT_FALSE(BattleScene::isLoadWarp);
  // Set before the map banner's creation, which takes the load's last frame.
  EXPECT_FLOAT_EQ(user->warpTime, platform::Time::time() - platform::Time::deltaTime() + UserData::WARP_COOLTIME);
  ASSERT_NE(field->CurrentHero(), nullptr);
  EXPECT_EQ(MyHero(), field->CurrentHero());
  EXPECT_TRUE(field->IsLoadComplete());
  // The load locks the touch input while the world is built, so a finished load must have released
  // it.
  EXPECT_FALSE(UserInputController::isLock);

  // The town has only its next gate, open towards the first field map.
  ASSERT_NE(field->prevGate, nullptr);
  ASSERT_NE(field->nextGate, nullptr);
  // The town has no map before it, yet the gate object still exists; it is only inactive. Code
  // that uses a gate has to check its active state and not just the pointer.
  EXPECT_FALSE(field->prevGate->IsActive());
  EXPECT_TRUE(field->nextGate->IsActive());
  EXPECT_TRUE(field->nextGate->IsOpen());
  EXPECT_EQ(field->nextGate->WarpNo, 101);

  // A second load reports the same percents although every manager exists by now.
  BattleScene* again = nullptr;
  // The first scene has not been destroyed, so this load runs beside it and finds the managers
  // already made.
  EXPECT_EQ(RunLoad(again), expected);
}

TEST_F(BattleSceneLoadTest, ASceneThatGoesAwayMidLoadGivesTheTouchInputBack) {
  BattleScene::loadMapType = MapType::Field;
  BattleScene::loadMapId = kField;
  // Built by hand because RunLoad would run the routine to its end, and this case needs to stop in
  // the middle.
  auto* scene = engine->CreateNode("BattleScene")->AddComponent<BattleScene>();
  scene->OnLoadingStart(user);
  bool worldLoading = false;
  // The flag latches: once 65 has been reported it stays true, even if later percents arrive in
  // the same frame. The loop below can then not miss the moment.
  scene->StartRoutine(scene->Load([&worldLoading](int p) { worldLoading = worldLoading || p == 65; }));
  for (int i = 0; i < 600 && !worldLoading; ++i) Frames(1);
  ASSERT_TRUE(worldLoading);
  ASSERT_TRUE(UserInputController::isLock) << "locked while the field loads";
  // The routine goes away with its node, so the step that normally unlocks the input at the end of
  // the load is not reached. The release has to come from the scene's own removal.
  platform::Destroy(scene->node());
  Frames(2);
  EXPECT_FALSE(UserInputController::isLock);
}

TEST_F(BattleSceneLoadTest, TheFirstLoadGoesToTheLastFieldMapAndKeepsTheRowsTypeAndNumber) {
  user->CurrentHero()->lastMap = kField;
  // -1 stands for no map chosen yet. The load then falls back to the hero's lastMap and writes the
  // type and number it found into the statics, as checked below.
  ASSERT_EQ(BattleScene::loadMapId, -1);
  BattleScene* scene = nullptr;
  RunLoad(scene);
  EXPECT_EQ(BattleScene::loadMapType, MapType::Field);
  EXPECT_EQ(BattleScene::loadMapId, kField);
  auto* field = dynamic_cast<FieldDungeon*>(scene->CurrentSceneWorld());
  ASSERT_NE(field, nullptr);
  ASSERT_NE(field->CurrentMapData(), nullptr);
  EXPECT_EQ(field->CurrentMapData()->no, kField);
  // A field map not cleared yet: the way back is open, the way on is closed.
  EXPECT_TRUE(field->prevGate->IsActive());
  EXPECT_TRUE(field->prevGate->IsOpen());
  EXPECT_EQ(field->prevGate->WarpNo, kTown);
  EXPECT_TRUE(field->nextGate->IsActive());
  // Closed is not the same as inactive: the gate is shown and already knows its target, 102, but
  // stays shut until this map is cleared.
  EXPECT_FALSE(field->nextGate->IsOpen());
  EXPECT_EQ(field->nextGate->WarpNo, kNextField);
}

TEST_F(BattleSceneLoadTest, AMissingTemplateOrRowEndsTheLoadWithoutAWorld) {
  struct Case {
    MapType type;
    int id;
    const char* error;
    bool quits;
  };
  // The sample content without its Chaos world template; no field row 99999.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("rpg_scene_no_world_" + std::to_string(::getpid()));
  // Clears what an earlier run may have left under the same name. The process id in the name keeps
  // test processes running side by side out of each other's folder.
  std::filesystem::remove_all(folder);
  std::filesystem::copy(table_test::BuiltContentFolder(), folder, std::filesystem::copy_options::recursive);
  // Both the file and its catalog entry go, so the address prefab/world/chaos no longer leads
  // anywhere in this copy.
  std::filesystem::remove(folder / "templates/prefab/world/chaos.json");
  {
    nlohmann::ordered_json catalog = nlohmann::ordered_json::parse(std::ifstream(folder / "catalog_worlds.json"));
    auto& assets = catalog["assets"];
    // The iterator moves in the body: erase returns the element after the removed one, so
    // advancing in the loop header as well would skip an entry.
    for (auto it = assets.begin(); it != assets.end();)
      it = it->value("address", "") == "prefab/world/chaos" ? assets.erase(it) : it + 1;
    // The temporary stream closes at the end of the statement, so the catalog is fully written
    // before a load reads it.
    std::ofstream(folder / "catalog_worlds.json") << catalog.dump();
  }
  const Case cases[] = {{MapType::Chaos, 1, "world loading fail. worldType : Chaos", false},
                        {MapType::Field, 99999, "unknown error!", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    // Clears the quit state so that each case is judged on its own: a world that fails to load
    // only logs an error, while a missing map row also quits the game.
    platform::Application::ResetLifecycle();
    platform::Assets::SetContentFolder(c.type == MapType::Chaos ? folder.string() : table_test::BuiltContentFolder());
    BattleScene::loadMapType = c.type;
    BattleScene::loadMapId = c.id;
    BattleScene* scene = nullptr;
    // Both failures stop after 35, before 40 is reported. No world is made, so the update chain
    // below holds the four managers alone instead of five entries.
    EXPECT_EQ(RunLoad(scene), (std::vector<int>{0, 4, 5, 30, 35}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, c.error));
    EXPECT_EQ(platform::Application::isQuitRequested() || platform::Application::hasQuit(), c.quits);
    EXPECT_EQ(scene->UpdateChainLength(), 4u) << "no world joins the step";
  }
  // The shared content folder is set again before the copy is deleted, so the assets do not point
  // at a folder that is gone.
  platform::Assets::SetContentFolder(table_test::BuiltContentFolder());
  std::filesystem::remove_all(folder);
}

// A mode world that cannot start: it answers with the player's last field map.
class UnstartableModeWorld : public World {
 public:
  // The world claims to serve Chaos only, while SetCurrentMapData below answers with a Field row.
  // This mismatch is what makes the scene turn to the row's own template.
  UnstartableModeWorld() { avaliableTypeList = std::vector<MapType>{MapType::Chaos}; }
  // Delegates to the default constructor, so a copy starts fresh with the Chaos list and takes
  // over nothing from its source.
  UnstartableModeWorld(const UnstartableModeWorld&) : UnstartableModeWorld() {}

 protected:
  const MapInfo* SetCurrentMapData(MapType, int32_t) override {
    return TableManager::Instance()->GetMapInfo(MapType::Field, GameSceneManager::GetCurrentHeroData()->lastMap);
  }
};

TEST_F(BattleSceneLoadTest, AMapRowTheTemplateDoesNotServeLoadsItsOwnTemplateAtOnce) {
  // The sample content with a "chaos" world template of the test's own.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("rpg_scene_mode_" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::copy(table_test::BuiltContentFolder(), folder, std::filesystem::copy_options::recursive);
  std::ofstream(folder / "templates/prefab/world/chaos.json")
      << R"({"name": "chaos", "components": [{"type": "UnstartableModeWorld"}]})";
  std::ofstream(folder / "catalog_test_mode.json")
      << R"({"assets": [{"address": "prefab/world/chaos", "path": "templates/prefab/world/chaos.json",
                        "type": "Template", "labels": []}]})";
  // The template names its component by this string, so the type has to be registered before the
  // load reads the template.
  platform::ComponentTypes::Register<UnstartableModeWorld>("UnstartableModeWorld");
  platform::Assets::SetContentFolder(folder.string());

  user->CurrentHero()->lastMap = kField;
  BattleScene::loadMapType = MapType::Chaos;
  BattleScene::loadMapId = 5;
  BattleScene* scene = nullptr;
  const std::vector<int> percents = RunLoad(scene);
  // Restored before the assertions, because a failing ASSERT leaves the test at once and would
  // skip the clean-up.
  platform::Assets::SetContentFolder(table_test::BuiltContentFolder());
  std::filesystem::remove_all(folder);

  auto* field = dynamic_cast<FieldDungeon*>(scene->CurrentSceneWorld());
  ASSERT_NE(field, nullptr) << "the scene ends with a world";
  EXPECT_EQ(field->CurrentMapData()->no, kField);
  // The request was Chaos 5. The world answered with the row of lastMap, 101, so the statics now
  // say Field 101 and the field template runs in the same load.
  EXPECT_EQ(BattleScene::loadMapType, MapType::Field);
  EXPECT_EQ(BattleScene::loadMapId, kField);
  EXPECT_EQ(scene->node()->GetComponentInChildren<UnstartableModeWorld>(true), nullptr) << "the mode world is gone";
  EXPECT_EQ(percents.back(), 100);
  EXPECT_NE(MyHero(), nullptr);
}

TEST_F(BattleSceneTest, WarpsAreGuardedForASecondAndOnlyTheFirstOfTwoGoes) {
  user->CurrentHero()->progress.CopyFrom("104,1,104");  // every map here is open
  BattleScene* scene = LoadMap(MapType::Field, kField);
  ASSERT_NE(scene, nullptr);
  // Within the first second after the load: refused, nothing stored.
  scene->OnWarp(kNextField);
  EXPECT_FALSE(scene->IsWarp());
  EXPECT_EQ(BattleScene::loadMapId, kField);

  // Takes the clock past user->warpTime, which the load set to its own time plus WARP_COOLTIME.
  // The same call that was just refused now goes through.
  Frames(62);
  scene->OnWarp(kNextField);
  // The warp is marked and its target stored at once, while the old scene is still current. That
  // mark is why the next call leaves 102 in place instead of changing it to 1.
  EXPECT_TRUE(scene->IsWarp());
  EXPECT_EQ(BattleScene::loadMapId, kNextField);
  EXPECT_TRUE(BattleScene::isLoadWarp);
  // A second gate right after: ignored.
  scene->OnWarp(kTown);
  EXPECT_EQ(BattleScene::loadMapId, kNextField);

  // Waits for a scene other than the one left behind. The old pointer only serves for that
  // comparison and is not used afterwards.
  ASSERT_TRUE(RunUntilLoaded(scene));
  EXPECT_EQ(Field()->CurrentMapData()->no, kNextField);
  EXPECT_FALSE(BattleScene::isLoadWarp) << "cleared at the end of the load";
}

TEST_F(BattleSceneTest, AWarpPlacesTheHeroAtTheSideItComesFrom) {
  struct Case {
    int from, to;
    WarpDirection side;
  };
  // next_map arrives from below (Down), prev_map from above (Up), a quick move as Down.
  const Case cases[] = {{kField, kNextField, WarpDirection::Down},
                        {kNextField, kField, WarpDirection::Up},
                        {kField, 103, WarpDirection::Down}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
    user->CurrentHero()->progress.CopyFrom("104,1,104");  // every map here is open
    BattleScene* scene = LoadMap(MapType::Field, c.from);
    ASSERT_NE(scene, nullptr);
    Frames(62);
    scene->OnWarp(c.to);
    // The side is chosen when the warp is requested and kept in a static, since the scene that
    // places the hero is a new one.
    EXPECT_EQ(BattleScene::warpDirection, c.side);
    ASSERT_TRUE(RunUntilLoaded(scene));
    FieldDungeon* field = Field();
    ASSERT_NE(field, nullptr);
    ASSERT_EQ(field->CurrentMapData()->no, c.to);
    const Map* map = field->map->CurrentMap;
    // Coming back from 102 to 101 gives Up, so the hero starts at the map's PrevStartPosition.
    // Going on to 102, or jumping to 103, gives Down and the normal start.
    const platform::Vector3 start = c.side == WarpDirection::Up ? map->PrevStartPosition() : map->StartPosition();
    // Start positions are in world space while the hero's stored position is relative to the unit
    // parent, so the expected point is converted before comparing.
    const platform::Vector3 expected = field->unitAttachTransfrom->InverseTransformPoint(start);
    EXPECT_NEAR(MyHero()->Data->position.x, expected.x, 1.0f);
    EXPECT_NEAR(MyHero()->Data->position.y, expected.y, 1.0f);
  }
}

TEST_F(BattleSceneTest, ModeEntryIsRefusedForAMissingRowAndExitIsAFieldWarp) {
  BattleScene* scene = LoadMap(MapType::Field, kField);
  ASSERT_NE(scene, nullptr);
  // Waits out the warp guard first, so that the refusal below comes from the missing row and not
  // from the guard.
  Frames(62);
  EXPECT_FALSE(scene->EnterMode(MapType::Chaos, 999999));
  EXPECT_FALSE(scene->IsWarp());
  EXPECT_EQ(BattleScene::loadMapType, MapType::Field);
  EXPECT_EQ(BattleScene::loadMapId, kField);

  // On a field map the exit does nothing.
  scene->ExitMode();
  EXPECT_FALSE(scene->IsWarp());

  // Anywhere else it heals the hero fully and warps to the last field map.
  HeroData* hero = user->CurrentHero();
  CharacterRuntimeStat& stat = hero->RuntimeStat;
  stat.Set(StatType::HP, 1);
  stat.Set(StatType::MP, 0);
  // Only the static changes; the field world stays loaded. ExitMode goes by loadMapType, so this
  // is enough to make it act as if in a mode.
  BattleScene::loadMapType = MapType::Cow;
  scene->ExitMode();
  EXPECT_EQ(stat.Get(StatType::HP), stat.Get(StatType::MaxHP));
  EXPECT_EQ(stat.Get(StatType::MP), stat.Get(StatType::MaxMP));
  EXPECT_TRUE(scene->IsWarp());
  EXPECT_EQ(BattleScene::loadMapType, MapType::Field);
  EXPECT_EQ(BattleScene::loadMapId, hero->lastMap);
  // Lets the warp finish, so the case does not end in the middle of a load.
  ASSERT_TRUE(RunUntilLoaded(scene));
}

TEST_F(BattleSceneTest, TheBackKeyStaysInTheModesAndGoesToTheWindowsElsewhere) {
  BattleScene* scene = LoadMap(MapType::Field, kField);
  ASSERT_NE(scene, nullptr);
  EXPECT_FALSE(scene->OnPressEscapeKey());
  EXPECT_TRUE(scene->IsOpenableBagWindowCondition());
  // True means the scene keeps the key for itself, false that the windows get it. No mode is
  // loaded for this, since the answer follows loadMapType.
  for (MapType mode : {MapType::Chaos, MapType::Cow, MapType::Dokkebe, MapType::GoldCave, MapType::Dragon}) {
    BattleScene::loadMapType = mode;
    EXPECT_TRUE(scene->OnPressEscapeKey()) << platform::EnumToString(mode);
  }
  BattleScene::loadMapType = MapType::Town;
  EXPECT_FALSE(scene->OnPressEscapeKey());
}

TEST_F(BattleSceneTest, LeavingWaitsWhileTheWaitSpinnerShows) {
  BattleScene* scene = LoadMap(MapType::Town, kTown);
  ASSERT_NE(scene, nullptr);
  // The reference can tell whether the scene still exists, which a raw pointer to a destroyed
  // object cannot.
  const platform::ObjectRef<BattleScene> first(scene);
  const int spinner = UI::ServerWaitWindow::Pop();
  ASSERT_TRUE(UI::ServerWaitWindow::IsShow());
  manager->LoadScene(SceneType::Battle, true, false, false);
  // The load has been requested, but the old scene must outlast these frames because the spinner
  // is open. Closing it with the number Pop returned lets the same request go on without another
  // LoadScene.
  Frames(30);
  EXPECT_TRUE(first.IsAlive()) << "the scene does not end while a request is in flight";
  EXPECT_TRUE(log.Contains(LogLevel::Info, "wait game server response"));
  UI::ServerWaitWindow::Close(spinner);
  ASSERT_TRUE(RunUntilLoaded(scene));
  EXPECT_FALSE(first.IsAlive());
}

TEST_F(BattleSceneTest, APaidRebirthSpendsGemsOnlyAfterASuccessfulSave) {
  HeroData* hero = user->CurrentHero();
  const int64_t price = ConstantDataTable::RebirthGemPrice();
  // The cases below rely on a positive price: only then is price - 1 too little and price * 2
  // enough with one price left over.
  ASSERT_GT(price, 0);
  BattleScene* scene = LoadMap(MapType::Field, kField);
  ASSERT_NE(scene, nullptr);

  // Without enough gems: the toast and nothing else.
  hero->wealth.Set(GoodsType::Gem, price - 1);
  const size_t savesBefore = saved.size();
  scene->OnClickPaidRebirth();
  EXPECT_EQ(hero->wealth.Get(GoodsType::Gem), price - 1);
  EXPECT_EQ(saved.size(), savesBefore);

  // A failed save: the hero is not brought back, and the gems taken for it come back.
  hero->wealth.Set(GoodsType::Gem, price * 2);
  // The save now answers with an error. With a price of 50 the purse goes from 100 to 50 for the
  // attempt and returns to 100 when the save fails, while the hero stays at 0 HP.
  saveError = "down";
  Hero* before = MyHero();
  before->Data->RuntimeStat.Set(StatType::HP, 0);
  scene->OnClickPaidRebirth();
  Frames(2);
  EXPECT_EQ(saved.size(), savesBefore + 1);
  EXPECT_EQ(before->Data->RuntimeStat.Get(StatType::HP), 0);
  EXPECT_EQ(hero->wealth.Get(GoodsType::Gem), price * 2);

  // A successful save: the hero is loaded again with full HP, for one price.
  saveError.reset();
  scene->OnClickPaidRebirth();
  Frames(2);
  EXPECT_EQ(hero->wealth.Get(GoodsType::Gem), price);
  // Asks for MyHero() again because the rebirth loads the hero anew; the pointer in before belongs
  // to the earlier one.
  EXPECT_EQ(MyHero()->Data->RuntimeStat.Get(StatType::HP), MyHero()->Data->RuntimeStat.Get(StatType::MaxHP));

  // Two game logs, each with the gem record first and the resurrection setting after it.
  const auto logs = Logs(2);
  ASSERT_GE(logs.size(), 2u);
  const int32_t setting = hero->optionInfo.GetAutoResurrectionCount();
  std::vector<std::string> codes{LogDefine::Log_Goods(GoodsType::Gem), "자동부활 설정값"};
  // The third record is expected only with an automatic resurrection count above 0, so the list of
  // codes has two or three entries depending on the option.
  if (setting > 0) codes.push_back("자동부활 횟수");
  // Both logs start from 100, since the refund after the failed save filled the purse again before
  // the second attempt. The quantities are compared as text.
  const std::vector<std::vector<std::string>> gems{{"100", "-50", "50"}, {"100", "-50", "50"}};
  for (size_t i = 0; i < 2; ++i) {
    const auto& body = logs[i].body;
    EXPECT_EQ(body.value("content", ""), "캐릭터");
    EXPECT_EQ(body.value("subcontent", ""), "부활(Field-101)");
    std::vector<std::string> got;
    for (const auto& record : body["record"]) got.push_back(record.value("code", ""));
    EXPECT_EQ(got, codes);
    const auto& gem = body["record"][0];
    EXPECT_EQ((std::vector<std::string>{gem.value("prevQty", ""), gem.value("incDecQty", ""), gem.value("nowQty", "")}),
              gems[i]);
  }
}

TEST_F(BattleSceneTest, ARebirthPriceThePurseRefusesBringsNoRebirth) {
  HeroData* hero = user->CurrentHero();
  BattleScene* scene = LoadMap(MapType::Field, kField);
  ASSERT_NE(scene, nullptr);
  // Downloaded constants with a price below 0: it passes the not-enough check, but the purse takes
  // nothing for it.
  auto* row = const_cast<ConstantData*>(ConstantDataTable::Table()->GetValue("rebirth_gem_price"));
  ASSERT_NE(row, nullptr);
  // Kept before init overwrites the row, because the table is shared and needs its own value back.
  const std::string kept = row->value_string();
  row->init("rebirth_gem_price", "int", "-50");
  // With a price of -50, 10 gems are not less than the price, so the not-enough check lets it pass
  // and the refusal must come from the purse itself.
  hero->wealth.Set(GoodsType::Gem, 10);
  Hero* before = MyHero();
  before->Data->RuntimeStat.Set(StatType::HP, 0);
  const size_t savesBefore = saved.size();
  platform::LogCapture capture;
  scene->OnClickPaidRebirth();
  Frames(2);
  // The real price returns before the expectations, so their outcome cannot leave the changed row
  // to a later case.
  row->init("rebirth_gem_price", "int", kept);
  EXPECT_EQ(hero->wealth.Get(GoodsType::Gem), 10);
  // No save was even attempted: a refused payment ends the rebirth before the cloud save.
  EXPECT_EQ(saved.size(), savesBefore);
  EXPECT_EQ(before->Data->RuntimeStat.Get(StatType::HP), 0) << "not brought back";
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "the purse refused the rebirth price : -50"));
}

TEST_F(BattleSceneTest, TheTownRebirthSpendsNothingAndLoadsTheTown) {
  HeroData* hero = user->CurrentHero();
  hero->wealth.Set(GoodsType::Gem, 7);
  BattleScene* scene = LoadMap(MapType::Field, kField);
  ASSERT_NE(scene, nullptr);
  scene->OnClickTownRebirth();
  // Unlike a gate warp, this works right after the load without waiting for the guard, and the
  // target is stored at once.
  EXPECT_EQ(BattleScene::loadMapType, MapType::Town);
  EXPECT_EQ(BattleScene::loadMapId, kTown);
  ASSERT_TRUE(RunUntilLoaded(scene));
  EXPECT_EQ(Field()->CurrentMapData()->type, MapType::Town);
  EXPECT_EQ(hero->wealth.Get(GoodsType::Gem), 7);
  const auto logs = Logs(1);
  ASSERT_GE(logs.size(), 1u);
  // The log names the map where the hero fell, Field 101, although the town has been loaded by the
  // time it is read.
  EXPECT_EQ(logs.back().body.value("subcontent", ""), "마을로 부활(Field-101)");
}

}  // namespace
