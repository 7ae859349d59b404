// A hero's room synchronisation through the in-process hub: two clients in one room, the view ids
// handed through the world as the room client will hand them. The own hero's stream as the other
// player reads it, and a copy replaying what it reads and gliding once per frame.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "battle/characters/character_photon_sync.h"
#include "battle/characters/hero_local_chat.h"
#include "battle/combat/hero_action_controller.h"
#include "battle/world/world_test_fixture.h"
#include "model/stats/character_runtime_stat.h"
#include "platform/rooms/room_hub.h"
#include "platform/rooms/room_stream.h"
#include "platform/rooms/room_view.h"

namespace {

// Connects to the hub at a fixed region and enters its one room of this application.
void JoinHubRoom(platform::HubRoomClient& client, const std::string& user) {
  platform::RoomConnectSettings settings;
  settings.appId = "rpg";
  settings.appVersion = "1";
  settings.fixedRegion = "kr";
  settings.userId = user;
  settings.nickname = user;
  client.Connect(settings);
  client.JoinRandomOrCreateRoom({}, {});
}

using namespace world_core_test;
using platform::RoomValue;
using Values = std::vector<RoomValue>;

// What the other player reads of a view, one entry per tick.
class StreamRecorder : public platform::Component, public platform::IRoomObserver {
 public:
  void OnRoomSerializeView(platform::RoomStream& stream, const platform::RoomMessageInfo&) override {
    if (stream.IsWriting()) return;
    Values values;
    while (const RoomValue* value = stream.ReceiveNext()) values.push_back(*value);
    ticks.push_back(values);
  }
  std::vector<Values> ticks;
};

// Another player's hero as its stream: each tick writes the next scripted entries.
class StreamFeeder : public platform::Component, public platform::IRoomObserver {
 public:
  void OnRoomSerializeView(platform::RoomStream& stream, const platform::RoomMessageInfo&) override {
    if (!stream.IsWriting() || next.empty()) return;
    for (RoomValue& value : next.front()) stream.SendNext(std::move(value));
    next.pop_front();
  }
  std::deque<Values> next;
};

std::unique_ptr<platform::SceneNode> SyncHeroTemplate() {
  auto node = platform::SceneNode::CreateTemplate("hero");
  node->AddComponent<HeroActionController>();
  node->AddComponent<platform::RoomView>();
  node->AddComponent<CharacterPhotonSync>();
  node->AddComponent<HeroLocalChat>();
  node->AddComponent<WorldHero>();
  node->CreateChild("model")->CreateChild("look")->AddComponent<TestLook>();
  return node;
}

class RoomSyncTest : public WorldTest {
 protected:
  void SetUp() override {
    // Kept over the fixture's own hero template: the first one registered stays.
    ResourceManager::AddBuiltInPrefab("prefab/hero", SyncHeroTemplate());
    WorldTest::SetUp();
    AIController::SetUse(false);
    mineClient = hub.CreateClient();
    otherClient = hub.CreateClient();
    JoinHubRoom(*mineClient, "mineClient");
    JoinHubRoom(*otherClient, "otherClient");
    platform::RoomClient::SetLocal(mineClient.get());
    Load(kField);
    mine = world->CurrentHero();
    ASSERT_NE(mine, nullptr);
    ASSERT_NE(mine->photonSync, nullptr);
  }
  void TearDown() override {
    WorldTest::TearDown();
    platform::RoomClient::SetLocal(nullptr);
  }
  // A bare view of the other player's with its component.
  template <class T>
  T* OtherPlayersView(int32_t viewID) {
    platform::SceneNode* node = engine->CreateNode("other");
    auto* view = node->AddComponent<platform::RoomView>();
    T* component = node->AddComponent<T>();
    view->SetClient(otherClient.get());
    view->SetViewID(viewID);
    return component;
  }
  Hero* SpawnCopy(Vector3 at) {
    HeroData& data = remotes.emplace_back();
    data.RuntimeStat.Set(StatType::MaxHP, 100);
    data.position = at;
    Hero* copy = world->OnSpawnHero(&data, 2, 2001);
    manager->OnUpdate(0.0f);
    return copy;
  }
  static Vector3 At(const Values& values, size_t i) { return std::get<Vector3>(values.at(i)); }

  platform::RoomHub hub;
  std::unique_ptr<platform::HubRoomClient> mineClient, otherClient;
  Hero* mine = nullptr;
  std::deque<HeroData> remotes;
};

TEST_F(RoomSyncTest, TheOwnHeroSendsItsPositionWhenMovedAndItsActionsInOrder) {
  auto* reader = OtherPlayersView<StreamRecorder>(1001);
  world->OnSpawnMyHero(1, 1001);
  ASSERT_TRUE(mine->photonSync->enabled());
  const Vector3 start = mine->LocalPosition();
  hub.Tick();
  ASSERT_EQ(reader->ticks.size(), 1u);
  EXPECT_EQ(reader->ticks[0], (Values{1, start})) << "the first tick sends the position";

  // A still hero sends a count of 0 after its Idle.
  mine->ActionController()->ExitAction(CharacterActionType::Idle);
  ASSERT_TRUE(mine->ActionController()->StartAction(CharacterActionType::Idle, true));
  hub.Tick();
  hub.Tick();
  ASSERT_EQ(reader->ticks.size(), 3u);
  EXPECT_EQ(reader->ticks[1], (Values{3, start, 1, std::string("{}")}));
  EXPECT_EQ(reader->ticks[2], (Values{0}));

  // A running hero sends its position at every tick, moved or not, once away from the run's start.
  ASSERT_TRUE(mine->StartRun({1, 0, 0}));
  hub.Tick();
  EXPECT_EQ(reader->ticks[3], (Values{3, start, 4, std::string(R"({"dirction":{"x":1.0,"y":0.0,"z":0.0},"isMove":true})")}));
  mine->LocalPosition(start + Vector3{12, 0, 0});
  hub.Tick();
  mine->LocalPosition(start + Vector3{24, 0, 0});
  hub.Tick();
  hub.Tick();
  EXPECT_EQ(reader->ticks[4], (Values{1, start + Vector3{12, 0, 0}}));
  EXPECT_EQ(reader->ticks[5], (Values{1, start + Vector3{24, 0, 0}}));
  EXPECT_EQ(reader->ticks[6], (Values{1, start + Vector3{24, 0, 0}}));

  // Two actions started between ticks arrive together, in order.
  const Vector3 here = mine->LocalPosition();
  ASSERT_TRUE(mine->MoveToPosition(here + Vector3{50, 0, 0}, true));
  ProjectileHitData hit;
  hit.ownerID = 42;
  ASSERT_TRUE(mine->ActionController()->StartHitAction(hit));
  hub.Tick();
  ASSERT_EQ(reader->ticks.size(), 8u);
  const Values& both = reader->ticks[7];
  ASSERT_EQ(both.size(), 7u);
  EXPECT_EQ(std::get<int32_t>(both[0]), 6);
  EXPECT_EQ(std::get<int32_t>(both[2]), 256);
  EXPECT_GT(CharacterPhotonSync::DeserializeActionData<MoveToTargetPositionData>(std::get<std::string>(both[3])).position.x,
            here.x);
  EXPECT_EQ(std::get<int32_t>(both[5]), 64);
  EXPECT_EQ(CharacterPhotonSync::DeserializeActionData<ProjectileHitData>(std::get<std::string>(both[6])).ownerID, 42);

  // Out of the room (view id 0) nothing is queued or written.
  world->OnLeftRoom();
  EXPECT_EQ(mine->ViewID(), 0);
  EXPECT_FALSE(mine->photonSync->enabled());
  mine->ActionController()->StartAction(CharacterActionType::Idle, true);
  EXPECT_TRUE(mine->photonSync->streamBuffer.empty());
  hub.Tick();
  EXPECT_EQ(reader->ticks.size(), 8u);
}

TEST_F(RoomSyncTest, ACopyJumpsOnItsFirstReadThenGlidesOneIntervalBehind) {
  auto* owner = OtherPlayersView<StreamFeeder>(2001);
  Hero* copy = SpawnCopy({5, 5, 0});
  ASSERT_NE(copy, nullptr);
  CharacterPhotonSync* sync = copy->photonSync;
  EXPECT_TRUE(sync->enabled());
  EXPECT_FALSE(sync->view->IsMine());

  // A first read without a position leaves the copy where it was spawned.
  owner->next.push_back({0});
  hub.Tick();
  EXPECT_EQ(copy->LocalPosition(), (Vector3{5, 5, 0}));

  sync->isFirstFrame = true;
  owner->next.push_back({1, Vector3{100, 40, 0}});
  hub.Tick();
  EXPECT_EQ(copy->LocalPosition(), (Vector3{100, 40, 0})) << "the first read jumps";
  EXPECT_EQ(copy->Data->position, (Vector3{100, 40, 0}));

  owner->next.push_back({1, Vector3{160, 40, 0}});
  hub.Tick();
  EXPECT_FLOAT_EQ(sync->distance, 60.0f);
  Frames(1);
  EXPECT_NEAR(copy->LocalPosition().x, 100.0f + 60.0f * (1.0f / 60.0f) * 10.0f, 1e-3f);
  Frames(10);
  EXPECT_EQ(copy->LocalPosition(), (Vector3{160, 40, 0})) << "never past the target";

  // Run glides toward the run's start, closing a share of the gap each frame, and turns the copy.
  copy->SetDirection(Character::DirectionType::Left, true);
  owner->next.push_back({3, Vector3{220, 40, 0}, 4, std::string(R"({"dirction":{"x":1.0,"y":0.0,"z":0.0},"isMove":true})")});
  hub.Tick();
  EXPECT_TRUE(copy->ActionController()->IsActive(CharacterActionType::Run));
  Frames(1);
  EXPECT_NEAR(copy->LocalPosition().x, 160.0f + 60.0f * (1.0f / 6.0f), 1e-3f);
  EXPECT_EQ(copy->Direction, Character::DirectionType::Right);
  EXPECT_GT(copy->Data->RuntimeStat.MoveDirection().x, 0.99f);

  // MoveToPosition jumps to its start first and then walks itself; the glide waits.
  owner->next.push_back({3, Vector3{300, 0, 0}, 256, std::string(R"({"position":{"x":400.0,"y":0.0,"z":0.0}})")});
  hub.Tick();
  EXPECT_EQ(copy->LocalPosition(), (Vector3{300, 0, 0}));
  ASSERT_TRUE(copy->GetMoveToTargetPosition().has_value());
  EXPECT_EQ(*copy->GetMoveToTargetPosition(), (Vector3{400, 0, 0}));
  EXPECT_FALSE(copy->ActionController()->IsActive(CharacterActionType::Run)) << "a forced start ends the others";
  Frames(3);
  EXPECT_EQ(copy->LocalPosition(), (Vector3{300, 0, 0}));
}

TEST_F(RoomSyncTest, ActionsWithoutAReplayOnlyMoveTheTargetAndAHitFillsWhatCame) {
  auto* owner = OtherPlayersView<StreamFeeder>(2001);
  Hero* copy = SpawnCopy({0, 0, 0});
  ASSERT_NE(copy, nullptr);
  CharacterPhotonSync* sync = copy->photonSync;
  owner->next.push_back({1, Vector3{0, 0, 0}});
  hub.Tick();
  CharacterActionController* controller = copy->ActionController();
  controller->StartAction(CharacterActionType::Idle, true);

  struct Case {
    CharacterActionType type;
    const char* json;
  };
  float x = 10;
  for (const Case& c : {Case{CharacterActionType::Skill, R"({"skillNo":3})"},
                        Case{CharacterActionType::Dash, R"({"targetID":1})"},
                        Case{CharacterActionType::Knockback, R"({"power":{"x":1.0,"y":0.0,"z":0.0},"ccLockId":0})"},
                        Case{CharacterActionType::Rotate, R"({"skillNo":2})"}}) {
    SCOPED_TRACE(Name(c.type));
    owner->next.push_back({3, Vector3{x, 0, 0}, static_cast<int32_t>(c.type), std::string(c.json)});
    hub.Tick();
    EXPECT_EQ(sync->lastPosition, (Vector3{x, 0, 0}));
    EXPECT_FALSE(controller->IsActive(c.type));
    EXPECT_TRUE(controller->IsActive(CharacterActionType::Idle));
    EXPECT_EQ(copy->LocalPosition(), (Vector3{0, 0, 0})) << "no frame has passed";
    x += 10;
  }

  // A payload lacking members is replayed with them at their defaults, with no parse error.
  platform::LogCapture capture;
  owner->next.push_back({3, Vector3{0, 0, 0}, 64, std::string(R"({"ownerID":5,"skillNo":9})")});
  hub.Tick();
  EXPECT_TRUE(controller->IsActive(CharacterActionType::Hit));
  EXPECT_EQ(capture.Count(LogLevel::Error), 0u);
  EXPECT_EQ(copy->LocalPosition(), (Vector3{0, 0, 0})) << "a replayed hit only plays the reaction";
}

TEST_F(RoomSyncTest, ACountBeyondWhatArrivedReadsOnlyWholeEntries) {
  auto* owner = OtherPlayersView<StreamFeeder>(2001);
  Hero* copy = SpawnCopy({0, 0, 0});
  ASSERT_NE(copy, nullptr);
  CharacterPhotonSync* sync = copy->photonSync;
  CharacterActionController* controller = copy->ActionController();
  owner->next.push_back({1, Vector3{0, 0, 0}});
  hub.Tick();

  platform::LogCapture capture;
  owner->next.push_back({9, Vector3{7, 0, 0}, 4, std::string(R"({"dirction":{"x":1.0,"y":0.0,"z":0.0}})"), Vector3{9, 0, 0}});
  hub.Tick();
  EXPECT_TRUE(controller->IsActive(CharacterActionType::Run)) << "the whole entry is replayed";
  EXPECT_EQ(sync->lastPosition, (Vector3{7, 0, 0}));
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "CharacterPhotonSync: 9 values announced, 4 came, view 2001"));

  struct Case {
    const char* name;
    Values values;
    const char* warning;  // null: none
  };
  const Case cases[] = {
      {"a position announced and missing", {1}, "CharacterPhotonSync: a position was announced and did not come, view 2001"},
      {"entries of the wrong kinds", {3, 1, Vector3{8, 0, 0}, std::string("{}")},
       "CharacterPhotonSync: an action entry of the wrong kinds is dropped, view 2001"},
      {"two values read nothing", {2, Vector3{8, 0, 0}, Vector3{8, 0, 0}}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    capture.Clear();
    owner->next.push_back(c.values);
    hub.Tick();
    EXPECT_EQ(sync->lastPosition, (Vector3{7, 0, 0}));
    if (c.warning != nullptr) EXPECT_TRUE(capture.Contains(LogLevel::Warning, c.warning));
    else EXPECT_EQ(capture.Count(LogLevel::Warning), 0u);
  }
}

}  // namespace
