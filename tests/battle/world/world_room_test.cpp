// The room's heroes in the battle world, and the hero's target marker.
#include "battle/world/world_test_fixture.h"

namespace {

using namespace world_core_test;

class RoomTest : public WorldTest {
 protected:
  // The hero can only be fetched after the map is loaded. A failed assert here makes gtest skip
  // the test body, so the tests use mine without a null check.
  void SetUp() override {
    WorldTest::SetUp();
    Load(kField);
    mine = world->CurrentHero();
    ASSERT_NE(mine, nullptr);
  }
  // The world keeps the address of the data it is given, as the GetHeroDataByActorNumber check
  // shows. Adding at the end of a deque leaves references to earlier elements valid, whereas a
  // growing vector could move them and leave spawned heroes with dangling data.
  HeroData& Remote() {
    HeroData& data = remotes.emplace_back();
    data.RuntimeStat.Set(StatType::MaxHP, 100);
    return data;
  }
  // The cast is unchecked, so it relies on each character passed in having a TestLook.
  static int SkinLoads(const Character* character) {
    return static_cast<const TestLook*>(character->Look())->skinLoads;
  }

  Hero* mine = nullptr;
  std::deque<HeroData> remotes;
};

TEST_F(RoomTest, RemoteHeroesAreMappedByActorNumberAndTheFirstMappingStays) {
  world->OnSpawnMyHero(1, 1001);
  EXPECT_EQ(mine->ViewID(), 1001);
  HeroData& first = Remote();
  HeroData& second = Remote();
  // Both heroes use actor number 2 with different view ids. The map must keep the runtime id of
  // the first, while the second still gets its own view id.
  Hero* a = world->OnSpawnHero(&first, 2, 2001);
  Hero* b = world->OnSpawnHero(&second, 2, 2002);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr) << "the second hero still spawns";
  EXPECT_EQ(world->ActorNumberToRuntimeID().at(1), mine->RuntimeID());
  EXPECT_EQ(world->ActorNumberToRuntimeID().at(2), a->RuntimeID());
  EXPECT_EQ(first.partyId, RelationManager::Instance()->OtherHeroParty->ID);
  EXPECT_EQ(first.lastMap, kField);
  EXPECT_EQ(b->ViewID(), 2002);
  EXPECT_EQ(CharacterManager::MyCharacter.Get(), mine);
  manager->OnUpdate(0.0f);  // the spawns register at the end of the pass
  EXPECT_EQ(world->GetHeroDataByActorNumber(2), &first);
  EXPECT_EQ(world->GetHeroDataByActorNumber(9), nullptr);

  // Own actor number: nothing; a remote one reloads its look.
  const int mineLoads = SkinLoads(mine), remoteLoads = SkinLoads(a);
  // The counts are compared with those taken just before, because spawning may already have loaded
  // skins.
  world->OnRefreshHero(1);
  world->OnRefreshHero(2);
  EXPECT_EQ(SkinLoads(mine), mineLoads);
  EXPECT_EQ(SkinLoads(a), remoteLoads + 1);
}

TEST_F(RoomTest, LeavingPlayersAndALostRoomTakeOnlyTheRemoteHeroes) {
  world->OnSpawnMyHero(1, 1001);
  Hero* a = world->OnSpawnHero(&Remote(), 2, 2001);
  Hero* b = world->OnSpawnHero(&Remote(), 3, 3001);
  manager->OnUpdate(0.0f);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);

  platform::LogCapture capture;
  // Actor 7 was never mapped, so the call only logs the given name and the three mappings for 1, 2
  // and 3 stay.
  world->OnLeaveHero(7, "stranger");
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "not found leaveHero stranger"));
  EXPECT_EQ(world->ActorNumberToRuntimeID().size(), 3u);

  world->OnLeaveHero(2, "second");
  EXPECT_TRUE(a->IsFinish);
  EXPECT_FALSE(world->ActorNumberToRuntimeID().contains(2));

  // Actor 3 is still mapped at this point, so the disconnect has a remote hero left to finish. The
  // player's own hero survives but loses its mapping and its view id.
  world->OnDisconnected();
  EXPECT_TRUE(b->IsFinish);
  EXPECT_FALSE(mine->IsFinish);
  EXPECT_TRUE(world->ActorNumberToRuntimeID().empty()) << "the own mapping goes offline too";
  EXPECT_EQ(mine->ViewID(), 0);
}

TEST_F(RoomTest, LeavingOrLosingTheRoomPutsTheHeroOffline) {
  struct Case {
    const char* name;
    void (World::*call)();
  };
  // Member pointers let both ways out of a room go through the same checks.
  for (const Case& c : {Case{"left", &World::OnLeftRoom}, Case{"disconnected", &World::OnDisconnected}}) {
    SCOPED_TRACE(c.name);
    // The own hero is mapped again in each round, because the round before emptied the map and set
    // the view id to 0.
    world->OnSpawnMyHero(1, 1001);
    Hero* remote = world->OnSpawnHero(&Remote(), 2, 2001);
    ASSERT_NE(remote, nullptr);
    manager->OnUpdate(0.0f);
    World* const shown = world;
    (shown->*c.call)();
    EXPECT_TRUE(remote->IsFinish);
    EXPECT_FALSE(mine->IsFinish);
    EXPECT_TRUE(world->ActorNumberToRuntimeID().empty());
    EXPECT_EQ(mine->ViewID(), 0);
    // Runs a manager pass over the finished hero before the next round spawns another one under
    // the same actor number.
    manager->OnUpdate(0.0f);
  }
}

// The marker's label and its shown state.
TEST(TargetPointText, DistancesAreCutToTwoDecimalsOfFiftyUnits) {
  struct Case {
    float distance;
    const char* text;
  };
  // 172.99 / 50 is 3.4598, which is cut to 3.45 where rounding would give 3.46. Likewise 49.99 /
  // 50 is 0.9998 and shows 0.99, not 1. Trailing zeros are dropped, so 150 gives "3" and 175 gives
  // "3.5".
  for (const Case& c : {Case{150.0f, "3 M"}, Case{175.0f, "3.5 M"}, Case{172.5f, "3.45 M"}, Case{172.99f, "3.45 M"},
                        Case{0.0f, "0 M"}, Case{49.99f, "0.99 M"}}) {
    EXPECT_EQ(TargetPoint::FormatMeters(TargetPoint::ToMeters(c.distance)), c.text) << c.distance;
  }
}

TEST_F(RoomTest, TheMarkerFollowsTheHerosTargetUntilSleepMode) {
  TargetPoint* marker = world->targetPoint;
  platform::SceneNode* root = marker->node()->CreateChild("root");
  marker->rootObj = root;
  marker->distanceLabel = root->CreateChild("label")->AddComponent<platform::Label>();
  marker->fixTargetObj = root->CreateChild("fix");
  // The root starts hidden, so finding it active later proves that Refresh switched it on.
  root->SetActive(false);
  marker->Initialize(mine);
  EXPECT_FALSE(marker->isActive);

  HeroData& other = Remote();
  Hero* target = world->OnSpawnHero(&other, 2, 2001);
  ASSERT_NE(target, nullptr);
  // The spawned hero registers during this pass, and the marker needs that to find its target by
  // runtime id.
  manager->OnUpdate(0.0f);
  // An offset of 175 units along x gives 175 / 50, the 3.5 M expected on the label.
  target->LocalPosition(mine->LocalPosition() + Vector3{175, 0, 0});
  mine->AttackTargetID = target->RuntimeID();
  // The fixed target equals the attack target, which is what makes the marker show its fix object.
  mine->FixAttackTargetID = target->RuntimeID();
  marker->Refresh();
  EXPECT_TRUE(marker->isActive);
  EXPECT_TRUE(root->activeSelf());
  EXPECT_EQ(marker->distanceLabel->text(), "3.5 M");
  EXPECT_EQ(marker->lastTargetID, target->RuntimeID());
  EXPECT_TRUE(marker->isFixTarget);
  EXPECT_TRUE(marker->fixTargetObj->activeSelf());

  // The flag is static and shared by all tests, so it is reset right after the one Refresh that
  // needs it. The hero still has its target, so sleep mode alone hides the marker and returns
  // lastTargetID to -1.
  BattleScene::IsSleepMode = true;
  marker->Refresh();
  BattleScene::IsSleepMode = false;
  EXPECT_FALSE(marker->isActive);
  EXPECT_FALSE(root->activeSelf());
  EXPECT_EQ(marker->lastTargetID, -1);
}

}  // namespace
