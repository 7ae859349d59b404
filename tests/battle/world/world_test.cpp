// The battle world over the sample content: its load with its percents and masks, the statics that
// read the current map, focus cameras, slow motion, pick-ups, spawns, and the player's hero at
// loads, warps and rebirths.
#include "battle/world/world_test_fixture.h"

namespace {

using namespace world_core_test;

// The fixture hands the load 40 and 50, and the reports climb to 90, which is 40 + 50. The hero
// checks then compare the character, its data record, the cameras and the target marker, which the
// load has to tie to one and the same hero.
TEST_F(WorldTest, LoadReportsItsPercentsAndPlacesTheHero) {
  const std::vector<Report> reports = Load(kField);
  std::vector<int> percents;
  for (const Report& report : reports) percents.push_back(report.percent);
  EXPECT_EQ(percents, (std::vector<int>{65, 77, 82, 87, 90}));
  // The last report is left out, as the status at that moment is not pinned. Writing i + 1 <
  // size() rather than i < size() - 1 also keeps an empty list from wrapping the unsigned count.
  for (size_t i = 0; i + 1 < reports.size(); ++i) EXPECT_EQ(reports[i].status, World::Status::Loading) << i;
  EXPECT_EQ(world->CurrentStatus(), World::Status::Playing);
  EXPECT_TRUE(AIController::Use);

  ASSERT_NE(CurrentMap(), nullptr);
  Hero* hero = world->CurrentHero();
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(CharacterManager::MyCharacter.Get(), hero);
  EXPECT_EQ(hero->Data, &this->hero());
  EXPECT_EQ(hero->Data->partyId, RelationManager::Instance()->MyHeroParty->ID);
  // Character positions are relative to the unit root, which the fixture moves to (30, -20).
  // Comparing with the raw map position would be off by that offset, so it goes through Local
  // first.
  const Vector3 start = Local(CurrentMap()->StartPosition());
  EXPECT_FLOAT_EQ(hero->Data->position.x, start.x);
  EXPECT_FLOAT_EQ(hero->Data->position.y, start.y);
  EXPECT_EQ(world->targetPoint->owner, hero);
  EXPECT_EQ(world->heroCam->Follow, hero->node());
  EXPECT_FLOAT_EQ(world->heroCam->orthographicSize, this->hero().optionInfo.GetHeroCameraLensOthographicSize());
  EXPECT_EQ(world->heroCam->node()->GetComponent<platform::CameraConfiner2D>()->BoundingShape(),
            world->map->GetCameraBoudingShape());
  EXPECT_FLOAT_EQ(world->HeroDropItemCollisionRadius(), ProjectileManager::LocalToWorldScale * 70.0f);
  EXPECT_EQ(ProjectileManager::Instance()->ActiveProjectileRoot(), world->projectileRootTransform);
  EXPECT_EQ(World::CurrentMapType(), MapType::Field);
}

TEST_F(WorldTest, TheFirstLoadRecordsTheCameraMaskAndLaterLoadsRestoreIt) {
  // SetUp zeroes both static masks and gives the camera 0x0F0F, so this load finds nothing
  // recorded yet and takes the camera's value as the default.
  Load(kField);
  EXPECT_EQ(World::DefaultCulingMask, 0x0F0F);
  EXPECT_EQ(World::EndingCullingMask, ~(1 << platform::LayerMask::NameToLayer("Default")));
  // A clear direction left the ending mask on.
  camera->cullingMask = World::EndingCullingMask;
  // The camera enters this load with the ending mask. If the load recorded the mask again,
  // DefaultCulingMask would become the ending mask and the normal view could not be restored.
  Load(kNextField, true, WarpDirection::Down);
  EXPECT_EQ(camera->cullingMask, 0x0F0F);
  EXPECT_EQ(World::DefaultCulingMask, 0x0F0F);
}

TEST_F(WorldTest, TheMapTypeAndDropRulesFollowTheCurrentMap) {
  // The world stays the current one after SetUp, so this covers a world that exists but has no
  // map, unlike the test below that has no world.
  world->Clear();
  EXPECT_EQ(World::CurrentMapType(), MapType::Unknown) << "a world between runs";
  const float field = ConstantDataTable::FieldDropDisapearTime();
  const float dokkebe = ConstantDataTable::DokkebeDropDisapearTime();
  ASSERT_NE(field, dokkebe) << "the sample constants tell the two apart";
  struct Case {
    MapType type;
    float dropTime;
    bool realGet;
    bool bossImmune;
  };
  // Only the field row lets drops really be got, only the Dokkebe row uses its own drop time, and
  // Chaos and Dokkebe make bosses immune to knockback. Each case differs from its neighbour in at
  // least one rule.
  for (const Case& c : {Case{MapType::Town, field, false, false}, Case{MapType::Field, field, true, false},
                        Case{MapType::Chaos, field, false, true}, Case{MapType::Dokkebe, dokkebe, false, true}}) {
    SCOPED_TRACE(platform::EnumToString(c.type));
    // A filled customRow makes the test world's SetCurrentMapData return it instead of asking the
    // field table, so kinds that table does not hold can be tried. It is built anew each round to
    // carry nothing over.
    world->customRow.emplace();
    world->customRow->type = c.type;
    const MapInfo* row = nullptr;
    ASSERT_TRUE(world->TryCurrentMap(c.type, 1, row));
    EXPECT_EQ(World::CurrentMapType(), c.type);
    EXPECT_FLOAT_EQ(World::DropDisapearTime(), c.dropTime);
    EXPECT_EQ(World::DropObjectRealGet(), c.realGet);
    EXPECT_EQ(world->IsBossNockbackImmune(), c.bossImmune);
  }
}

// This uses no fixture, because WorldTest would register a world. The first assertion stops the
// test if another one left a world behind, since the later checks would then say nothing.
TEST(WorldStatics, WithoutAWorldTheMapTypeIsUnknown) {
  ASSERT_EQ(World::CurrentWorld(), nullptr);
  EXPECT_EQ(World::CurrentMapType(), MapType::Unknown);
  EXPECT_FALSE(World::DropObjectRealGet());
  SummonMonsterData summoned;
  EXPECT_FALSE(World::SummonMonster(nullptr, &summoned)) << "no world to summon into";
}

TEST_F(WorldTest, EachTemplateRunsTheMapTypesThatNameIt) {
  EXPECT_FALSE(world->IsAvaliable(MapType::Field)) << "a template without a list";
  EXPECT_EQ(World::TemplateMapTypes("field"), (std::vector<MapType>{MapType::Town, MapType::Field}));
  for (MapType type : {MapType::Town, MapType::Field, MapType::Chaos, MapType::Cow, MapType::Dokkebe,
                       MapType::GoldCave, MapType::Dragon}) {
    // The type is turned into its template name and that name back into a list of types. The two
    // lookups have to agree, or a world built from the template would refuse a map meant for it.
    world->avaliableTypeList = World::TemplateMapTypes(World::TemplateName(type));
    EXPECT_TRUE(world->IsAvaliable(type)) << platform::EnumToString(type);
  }
  world->avaliableTypeList = World::TemplateMapTypes("chaos");
  EXPECT_FALSE(world->IsAvaliable(MapType::Field));
  EXPECT_TRUE(World::TemplateMapTypes("nothing").empty());
}

TEST_F(WorldTest, WarpsPlaceTheHeroByDirectionAndARebirthKeepsItsPlace) {
  struct Case {
    bool isWarp;
    WarpDirection direction;
    bool atPrevious;
  };
  // Only a warp going up lands on the previous start position. The first case also asks for Up but
  // is no warp, which shows that the direction counts only together with isWarp.
  for (const Case& c : {Case{false, WarpDirection::Up, false}, Case{true, WarpDirection::Down, false},
                        Case{true, WarpDirection::Up, true}}) {
    SCOPED_TRACE(testing::Message() << c.isWarp << " " << static_cast<int>(c.direction));
    Load(kNextField, c.isWarp, c.direction);
    ASSERT_NE(CurrentMap(), nullptr);
    const Vector3 expected = Local(c.atPrevious ? CurrentMap()->PrevStartPosition() : CurrentMap()->StartPosition());
    EXPECT_FLOAT_EQ(hero().position.x, expected.x);
    EXPECT_FLOAT_EQ(hero().position.y, expected.y);
  }
  // If the sample map had both start positions at the same x, the three cases above could pass
  // with the wrong choice, so the difference is checked here.
  ASSERT_NE(CurrentMap()->StartPosition().x, CurrentMap()->PrevStartPosition().x);

  Hero* before = world->CurrentHero();
  ASSERT_NE(before, nullptr);
  // This place is neither of the map's start positions, so a rebirth that moved the hero back to a
  // start would show up in the checks below.
  hero().position = {123, 45, 0};
  world->Rebirth(&hero());
  EXPECT_EQ(rebirths, 1);
  EXPECT_EQ(world->CurrentHero(), before) << "a live hero is refreshed, not spawned again";
  EXPECT_FLOAT_EQ(hero().position.x, 123.0f);
  EXPECT_FLOAT_EQ(hero().position.y, 45.0f);
  EXPECT_NE(before->GetBuff(World::INVINCIBILITY_BUFF_ID), nullptr);
  // The hero counts as the giver of its own invincibility buff, so BufferID holds its own runtime
  // id.
  EXPECT_EQ(before->GetBuff(World::INVINCIBILITY_BUFF_ID)->BufferID, before->RuntimeID());

  // A hero whose death has finished it is spawned again.
  before->Finish();
  // A manager step with no elapsed time comes between the finish and the rebirth, so the finished
  // character is dealt with before a new one is asked for. The old pointer is not read from here
  // on.
  manager->OnUpdate(0.0f);
  world->Rebirth(&hero());
  EXPECT_EQ(rebirths, 2);
  ASSERT_NE(world->CurrentHero(), nullptr);
  EXPECT_FALSE(world->CurrentHero()->IsFinish);
  EXPECT_EQ(CharacterManager::MyCharacter.Get(), world->CurrentHero());
  // The position lives in the hero data, not in the character, so it survives even though the
  // character was spawned again.
  EXPECT_FLOAT_EQ(hero().position.x, 123.0f);
}

TEST_F(WorldTest, FieldWarpsKeepTheStatsAndTheTownRecomputesThem) {
  Load(kField);
  const double maxHp = hero().RuntimeStat.Get(StatType::MaxHP);
  // The values below are set to 1. A maximum above 2 makes sure that a full bar and a kept 1 can
  // be told apart.
  ASSERT_GT(maxHp, 2.0);
  // The stats are lowered only after the first load, so that what the next loads do to them is the
  // only thing measured.
  hero().RuntimeStat.Set(StatType::HP, 1);
  hero().RuntimeStat.Set(StatType::MP, 1);
  Load(kNextField, true, WarpDirection::Down);
  EXPECT_EQ(hero().RuntimeStat.Get(StatType::HP), 1.0) << "field to field";
  EXPECT_EQ(hero().RuntimeStat.Get(StatType::MP), 1.0);
  Load(kTown, true, WarpDirection::Up);
  EXPECT_EQ(hero().RuntimeStat.Get(StatType::HP), hero().RuntimeStat.Get(StatType::MaxHP)) << "into the town";
}

TEST_F(WorldTest, WritingTheCameraOrPotionOptionsReachesTheCurrentWorld) {
  // Both this call and the option write below reach a current world that has no hero yet and have
  // to come through without one. The 0.4 is not lost: it stays in the options and the hero takes
  // it up at the load.
  world->RefreshAutoPotionUse();  // nothing happens without a hero
  hero().optionInfo.Set(Config::AutoHpPotion, 0.4f);  // nor through the option
  Load(kField);
  ASSERT_EQ(World::CurrentWorld(), world);
  Hero* character = world->CurrentHero();
  ASSERT_NE(character, nullptr);
  EXPECT_FLOAT_EQ(character->hpPotionUseRate, 0.4f);

  hero().optionInfo.Set(Config::CameraOrthographicSize, 640.0f);
  EXPECT_FLOAT_EQ(world->heroCam->orthographicSize, 640.0f);
  hero().optionInfo.Set(Config::AutoHpPotion, 0.3f);
  EXPECT_FLOAT_EQ(character->hpPotionUseRate, 0.3f);
  hero().optionInfo.Set(Config::AutoMpPotion, 0.7f);
  EXPECT_FLOAT_EQ(character->mpPotionUseRate, 0.7f);
  // Writing the MP rate refreshes the potion use, and the HP rate written before has to come out
  // of that unchanged.
  EXPECT_FLOAT_EQ(character->hpPotionUseRate, 0.3f);
}

TEST_F(WorldTest, AMapLoadStripsSkillBuffsAndKeepsRunningItemBuffs) {
  const int64_t now = BuffController::GetNowTicks();
  // Ticks are 100 ns long: 3,600 s times 10,000,000 ticks a second gives 36,000,000,000.
  const int64_t hour = 36'000'000'000;
  BuffData skill;
  skill.no = World::INVINCIBILITY_BUFF_ID;
  skill.level = 1;
  skill.startTime = now - hour;
  skill.endTime = now - hour / 2;  // ended: end times are not considered
  BuffData item;
  item.no = 43;
  item.level = 1;
  item.startTime = now;
  // Half of the largest value lies far beyond any present time and still leaves room for adding to
  // it without overflow.
  item.endTime = std::numeric_limits<int64_t>::max() / 2;  // running on any clock
  // Buffs that the sample hero brings along are removed first, so the two entries below are the
  // whole input.
  hero().buffs.clear();
  hero().buffs.try_emplace(skill.no, skill);
  hero().buffs.try_emplace(item.no, item);
  // The load decides by the buff type. If the sample rows changed their types, the checks after
  // the load would test something else, so the types are pinned beforehand.
  ASSERT_EQ(skill.Type(), BuffType::Skill);
  ASSERT_EQ(item.Type(), BuffType::Item);
  Load(kField);
  EXPECT_FALSE(hero().buffs.contains(skill.no));
  EXPECT_TRUE(hero().buffs.contains(item.no));
}

TEST_F(WorldTest, FocusCamerasFollowTheOptionAndTheLastFocusTime) {
  Load(kField);
  Hero* target = world->CurrentHero();
  ASSERT_NE(target, nullptr);
  hero().optionInfo.Set(Config::FieldCamAction, 0.0f);
  // The target and the time are valid here, so the empty table can only come from the option being
  // 0.
  world->SetOnFocusTarget(world->monsterSpawnCam, target, 2.0f);
  EXPECT_TRUE(world->FocusCamTable().empty()) << "the option is off";

  hero().optionInfo.Set(Config::FieldCamAction, 1.0f);
  world->SetOnFocusTarget(world->monsterSpawnCam, target, 2.0f);
  world->SetOnFocusTarget(world->monsterSpawnCam, target, 5.0f);
  ASSERT_EQ(world->FocusCamTable().size(), 1u);
  // The reference points into the world's focus table. It is used across the updates below but not
  // after Clear, which empties that table.
  const FocusCamData& focus = *world->FocusCamTable().front().second;
  EXPECT_FLOAT_EQ(focus.remainTime, 5.0f) << "the second call replaces the first";
  EXPECT_EQ(world->monsterSpawnCam->Follow, target->node());
  EXPECT_EQ(world->monsterSpawnCam->node()->GetComponent<platform::CameraConfiner2D>()->BoundingShape(),
            world->map->GetCameraBoudingShape());
  // 240 steps of 1/60 s make 4 s, so 1 s of the 5 s is left. The next 61 steps bring the total to
  // 301, one more than the exact 300, so that rounding in the repeated subtraction cannot leave
  // the camera on.
  for (int i = 0; i < 240; ++i) world->OnUpdate(1.0f / 60.0f);
  EXPECT_TRUE(focus.isOn) << "4 s of 5";
  for (int i = 0; i < 61; ++i) world->OnUpdate(1.0f / 60.0f);
  EXPECT_FALSE(focus.isOn);

  // A camera without a confiner keeps its bounds and is named in a warning.
  platform::VirtualCamera* bare = engine->CreateNode("bare_cam")->AddComponent<platform::VirtualCamera>();
  platform::LogCapture capture;
  world->SetCameraConfiner(bare);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "SetCameraConfiner : no CameraConfiner2D on bare_cam"));

  world->Clear();
  EXPECT_TRUE(world->FocusCamTable().empty());
  EXPECT_EQ(world->CurrentHero(), nullptr);
}

TEST_F(WorldTest, SlowMotionRunsOnRealTimeAndTheSceneEndStopsIt) {
  GameOption& option = *user->gameOption;
  world->StartRoutine(world->SlowMotionRoutine());
  // No frame has run since StartRoutine, so the routine has to lower the speed before its first
  // wait.
  EXPECT_FLOAT_EQ(option.GameSpeed, 0.5f);
  // A time scale of 0 freezes scaled time. The routine can then finish only if its wait counts
  // real time.
  platform::Time::SetTimeScale(0.0f);
  Frames(200);  // 3.33 s of real time
  EXPECT_FLOAT_EQ(option.GameSpeed, 0.5f);
  // 212 frames are about 3.53 s, so the end of the slow motion is held between 3.33 s and 3.53 s
  // of real time.
  Frames(12);
  EXPECT_FLOAT_EQ(option.GameSpeed, 1.0f);
  platform::Time::SetTimeScale(1.0f);

  Load(kField);
  // The handle is stored in the world's own field, which is what the check after the scene end
  // looks at. No frame passes before OnFinishScene, so the restored speed cannot come from the
  // routine running out.
  world->slowMotionRoutine = world->StartRoutine(world->SlowMotionRoutine());
  world->OnFinishScene();
  EXPECT_FLOAT_EQ(option.GameSpeed, 1.0f);
  EXPECT_FALSE(world->slowMotionRoutine.IsRunning());
  EXPECT_EQ(world->CurrentMapData(), nullptr);
  EXPECT_EQ(world->CurrentHero(), nullptr);
}

TEST_F(WorldTest, TheDropHelperIsMadeOnceAndBoundToEachMap) {
  Load(kField);
  const IItemDropBehaviour* helper = world->ItemDropHelper();
  ASSERT_NE(helper, nullptr);
  const MapInfo* field = world->CurrentMapData();
  Load(kNextField, true, WarpDirection::Down);
  EXPECT_EQ(world->dropHelpersMade, 1);
  EXPECT_EQ(world->ItemDropHelper(), helper) << "later loads reuse it";
  // The cast holds because the test world's CreateItemDropHelper makes nothing but a
  // RecordingDropHelper.
  const auto& maps = static_cast<const RecordingDropHelper*>(helper)->maps;
  ASSERT_EQ(maps.size(), 2u);
  EXPECT_EQ(maps[0], field);
  EXPECT_EQ(maps[1], world->CurrentMapData());
  EXPECT_NE(maps[0], maps[1]);
}

// Gold lying on the ground around the hero, from the sample template.
class PickUpTest : public WorldTest {
 protected:
  // The base SetUp has to run first, since it creates the world whose nodes are used below. The
  // three templates are registered before the drop manager's load is started.
  void SetUp() override {
    WorldTest::SetUp();
    for (const char* name : {"gold", "goods", "drop_item_use"}) {
      std::string error;
      auto prefab = platform::ReadTemplateFile(
          test_paths::SourceDir() + "/content/templates/prefab/" + std::string(name) + ".json", error);
      ASSERT_NE(prefab, nullptr) << error;
      ResourceManager::AddBuiltInPrefab(std::string("prefab/") + name, std::move(prefab));
    }
    drops = DropObjectManager::Instance();
    drops->Play();
    const platform::RoutineHandle load = drops->StartRoutine(drops->Load());
    for (int i = 0; i < 10 && load.IsRunning(); ++i) Frames(1);
    ASSERT_NE(drops->goldPool, nullptr);
    // The drop root hangs beside the unit root under the same parent and gets the same offset of
    // (30, -20). Local positions of the hero and of the drops can therefore be compared and copied
    // directly, as RestingGold does.
    world->dropObjectRootTransform = world->unitAttachTransfrom->parent()->CreateChild("drops");
    world->dropObjectRootTransform->SetLocalPosition({30, -20, 0});
  }
  // The drops go before the base clears the characters and templates. LocalToWorldScale is static
  // and would carry a scale of 2 from one test into the next, so it is put back to 1.
  void TearDown() override {
    drops->Clear();
    world->projectileRootTransform->SetLocalScale(platform::Vector3::one());
    ProjectileManager::LocalToWorldScale = 1.0f;
    WorldTest::TearDown();
  }
  // A gold drop come to rest, then moved this far right of the hero.
  DropObject* RestingGold(float distance) {
    Hero* hero = world->CurrentHero();
    DropObject* drop = drops->SpawnGold(5, hero->Data, world->dropObjectRootTransform);
    // A fatal assertion cannot be used in a function that returns a value, so the failure is
    // recorded, null is returned and the caller asserts on it.
    EXPECT_NE(drop, nullptr);
    if (drop == nullptr) return nullptr;
    // The loop ends as soon as the drop leaves its falling state; 1000 steps, about 16.7 s, are
    // only the upper bound. Placing it before it rests would let the rest of the fall move it
    // again.
    for (int i = 0; i < 1000 && drop->state == DropObject::State::Drop; ++i) drops->OnUpdate(1.0f / 60.0f);
    EXPECT_EQ(drop->state, DropObject::State::Idle);
    drop->LocalPosition(hero->LocalPosition() + Vector3{distance, 0, 0});
    return drop;
  }

  DropObjectManager* drops = nullptr;
};

TEST_F(PickUpTest, AStepPicksUpTheRestingDropsWithinReachOfALiveHero) {
  // The gold's sensor has a radius of 12; the reach is 70 times the projectile root's scale.
  struct Case {
    float scale;
    float distance;
    bool heroAlive;
    bool picked;
  };
  // At scale 1 the two circles touch up to 70 + 12 = 82, so 50 is picked up and 90 is not. At
  // scale 2 the limit is 140 + 12 = 152, so 90 is now within reach and 160 is not. The last case
  // repeats the near distance with a hero at 0 HP.
  for (const Case& c : {Case{1, 50, true, true}, Case{1, 90, true, false}, Case{2, 90, true, true},
                        Case{2, 160, true, false}, Case{1, 50, false, false}}) {
    SCOPED_TRACE(testing::Message() << c.scale << " " << c.distance << " " << c.heroAlive);
    // The scale has to be set before the load, because the load derives the pick-up radius from
    // it.
    world->projectileRootTransform->SetLocalScale({c.scale, c.scale, 1});
    Load(kField);
    ASSERT_FLOAT_EQ(world->HeroDropItemCollisionRadius(), 70.0f * c.scale);
    DropObject* drop = RestingGold(c.distance);
    ASSERT_NE(drop, nullptr);
    hero().RuntimeStat.Set(StatType::HP, c.heroAlive ? hero().RuntimeStat.Get(StatType::MaxHP) : 0);
    world->OnUpdate(1.0f / 60.0f);
    EXPECT_EQ(drop->IsGet, c.picked);
    EXPECT_EQ(drop->state == DropObject::State::Get, c.picked);
    // The next case spawns its own gold, so a drop left lying here must not take part in it.
    drops->Clear();
  }
}

// Sample monster rows: an ordinary monster, the gold monster, an event monster and a boss.
constexpr int kMonster = 10001, kGold = 10004, kEvent = 10005, kBoss = 10101;

TEST_F(WorldTest, TheFirstWaveComesWithTheLoadAndThenOneMonsterAStep) {
  // The list is copied into the spawner when the load creates it, so filling it after the load
  // would have no effect.
  world->firstWave = {kMonster, kMonster};
  Load(kField);
  QueueSpawner* spawner = world->Spawner();
  ASSERT_NE(spawner, nullptr);
  EXPECT_EQ(spawner->Monsters().size(), 2u) << "the first wave at once";
  EXPECT_TRUE(spawner->NewSpawnMonsters().empty());
  for (const auto& record : spawner->Monsters())
    EXPECT_EQ(record->partyId, RelationManager::Instance()->MonsterParty->ID);

  spawner->Queue(kMonster, false);
  spawner->Queue(kGold, false);
  spawner->Queue(kMonster, false);
  // Three records wait in the queue but each step takes one, so the count goes 3, 4, 5 and not to
  // 5 at once.
  for (size_t step = 1; step <= 3; ++step) {
    world->OnUpdate(1.0f / 60.0f);
    EXPECT_EQ(spawner->Monsters().size(), 2u + step) << "step " << step;
  }
  manager->OnUpdate(0.0f);
  EXPECT_EQ(manager->GetAll<Character>(false).size(), 6u) << "the hero and five monsters";
  EXPECT_EQ(world->GetLiveMonsterCount(), 5);
  // The fixture switches the focus option on. The ordinary monsters around the gold one add no
  // entry of their own, so the table holds just one.
  EXPECT_TRUE(world->FocusCamTable().size() == 1u && world->FocusCamTable().front().first == world->monsterSpawnCam)
      << "the gold monster is focused";
}

TEST_F(WorldTest, AnEventBossIsFocusedTwiceAndTheOptionOffFocusesNothing) {
  Load(kField);
  QueueSpawner* spawner = world->Spawner();
  hero().optionInfo.Set(Config::FieldCamAction, 0.0f);
  // A boss spawned with the option off proves that the spawn itself goes on and only the focus is
  // left out.
  spawner->Queue(kBoss, true);
  world->OnUpdate(1.0f / 60.0f);
  ASSERT_EQ(spawner->Monsters().size(), 1u);
  EXPECT_TRUE(world->FocusCamTable().empty()) << "the option is off";

  hero().optionInfo.Set(Config::FieldCamAction, 1.0f);
  spawner->Queue(kEvent, true);
  world->OnUpdate(1.0f / 60.0f);
  ASSERT_EQ(spawner->Monsters().size(), 2u);
  // Two focus calls on the same camera share one entry; the later time replaces the earlier one
  // instead of adding a second entry.
  ASSERT_EQ(world->FocusCamTable().size(), 1u);
  const FocusCamData& focus = *world->FocusCamTable().front().second;
  EXPECT_TRUE(focus.isOn);
  // Focused for 2 s, then for 5 s, then stepped once in the same step.
  EXPECT_FLOAT_EQ(focus.remainTime, 5.0f - 1.0f / 60.0f);
}

TEST_F(WorldTest, ASummonedMonsterTakesOverItsSummonersTarget) {
  Load(kField);
  Hero* target = world->CurrentHero();
  world->Spawner()->Queue(kMonster, false);
  world->OnUpdate(1.0f / 60.0f);
  manager->OnUpdate(0.0f);
  Character* summoner = nullptr;
  // The manager holds just the hero and the one monster spawned above, so whichever is not the
  // hero is the summoner.
  for (Character* c : manager->GetAll<Character>(false))
    if (c != target) summoner = c;
  ASSERT_NE(summoner, nullptr);
  const MonsterData& owner = *world->Spawner()->Monsters().front();

  // Without a target the summoned monster has none; with one it takes it over.
  struct Case {
    bool summonerHasTarget;
    int expectedTarget;
  };
  // A target id of -1 means no target. That case runs first, so the second has to show a real
  // change in what the new monster receives.
  for (const Case& c : {Case{false, -1}, Case{true, target->RuntimeID()}}) {
    SCOPED_TRACE(c.summonerHasTarget);
    summoner->AttackTargetID = c.summonerHasTarget ? target->RuntimeID() : -1;
    // The spawned character points at this record, as the Data check below shows. The deque leaves
    // earlier elements in place when one is appended, so the first monster's data stays valid in
    // the second round; a vector could move it.
    auto& summoned = summons.emplace_back();
    summoned.RefreshSummonMonster(owner, kMonster, {20, 0, 0});
    ASSERT_TRUE(World::SummonMonster(summoner, &summoned));
    manager->OnUpdate(0.0f);
    const std::vector<Character*> all = manager->GetAll<Character>(false);
    // The newest character is expected at the end of the list, and this check confirms it before
    // its target is read.
    ASSERT_EQ(all.back()->Data, &summoned);
    EXPECT_EQ(all.back()->AttackTargetID, c.expectedTarget);
    EXPECT_EQ(summoned.partyId, RelationManager::Instance()->MonsterParty->ID);
  }
  EXPECT_FALSE(World::SummonMonster(summoner, nullptr)) << "nothing to spawn";
}

TEST_F(WorldTest, TheTownPlacesItsOpenNpcsAsFriends) {
  Load(kTown);
  ASSERT_NE(CurrentMap(), nullptr);
  manager->OnUpdate(0.0f);
  std::vector<Character*> npcs;
  for (Character* c : manager->GetAll<Character>(false))
    if (c != world->CurrentHero()) npcs.push_back(c);
  ASSERT_EQ(npcs.size(), world->npcSpawnList.size());
  ASSERT_EQ(npcs.size(), 5u) << "six points, one closed";
  // The characters are expected in the order of the spawn points, so the same index pairs an NPC
  // with its point. The closed point is missing from both lists.
  for (size_t i = 0; i < npcs.size(); ++i) {
    const Vector3 expected = Local(world->npcSpawnList[i]->node()->position());
    EXPECT_FLOAT_EQ(npcs[i]->Data->position.x, expected.x);
    EXPECT_FLOAT_EQ(npcs[i]->Data->position.z, 0.0f);
    EXPECT_EQ(npcs[i]->Data->partyId, RelationManager::Instance()->MyHeroParty->ID);
  }
}

}  // namespace
