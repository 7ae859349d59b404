// The in-process rooms hub: streams from each view's owner to the other players at the hub's rate
// on the frame clock, and remote calls to the whole room naming their sender.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/engine_fixture.h"
#include "platform/log.h"
#include "platform/rooms/room_hub.h"
#include "platform/rooms/room_stream.h"
#include "platform/rooms/room_view.h"
#include "platform/scene_node.h"

namespace {

using namespace platform;

// Writes its counter when it owns the view; records what it reads and the calls it gets.
class Peer : public Component, public IRoomObserver, public IRoomRpcTarget {
 public:
  void OnRoomSerializeView(RoomStream& stream, const RoomMessageInfo& info) override {
    if (stream.IsWriting()) {
      stream.SendNext(++written);
      stream.SendNext(Vector3{1, 2, 3});
      stream.SendNext(std::string("x"));
      return;
    }
    std::vector<RoomValue> values;
    while (const RoomValue* value = stream.ReceiveNext()) values.push_back(*value);
    reads.push_back(values);
    senders.push_back(info.senderActorNumber);
  }
  bool OnRoomRpc(const std::string& method, const std::string& text, const RoomMessageInfo& info) override {
    if (method != "Say") return false;
    calls.push_back(text + "@" + std::to_string(info.senderActorNumber));
    return true;
  }
  int32_t written = 0;
  std::vector<std::vector<RoomValue>> reads;
  std::vector<int32_t> senders;
  std::vector<std::string> calls;
};

class RoomHubTest : public platform_test::EngineTest {
 protected:
  RoomHubTest() {
    runner = engine->CreateNode("hub")->AddComponent<RoomHubRunner>();
    runner->hub = &hub;
    a = hub.CreateClient();
    b = hub.CreateClient();
    a->Connect();
    b->Connect();
  }
  Peer* PeerOn(HubRoomClient* client, int32_t id) {
    SceneNode* node = engine->CreateNode("peer");
    auto* view = node->AddComponent<RoomView>();
    Peer* peer = node->AddComponent<Peer>();
    view->SetClient(client);
    view->SetViewID(id);
    return peer;
  }

  RoomHub hub;
  RoomHubRunner* runner = nullptr;
  std::unique_ptr<HubRoomClient> a, b;
};

TEST_F(RoomHubTest, TheOwnersStreamReachesTheOtherPlayersTenTimesASecondOfFrameTime) {
  EXPECT_EQ(a->ActorNumber(), 1);
  EXPECT_EQ(b->ActorNumber(), 2);
  EXPECT_EQ(a->AllocateViewID(), 1001);
  Peer* owner = PeerOn(a.get(), 1001);
  Peer* copy = PeerOn(b.get(), 1001);
  Frames(5);
  EXPECT_EQ(hub.TickCount(), 0);
  Frames(1);
  ASSERT_EQ(hub.TickCount(), 1) << "six frames of 1/60 s make one interval of 0.1 s";
  Frames(60);
  EXPECT_EQ(hub.TickCount(), 11);
  EXPECT_TRUE(owner->reads.empty()) << "the owner does not read its own stream";
  ASSERT_EQ(copy->reads.size(), 11u);
  EXPECT_EQ(std::get<int32_t>(copy->reads[0][0]), 1);
  EXPECT_EQ(std::get<Vector3>(copy->reads[0][1]), (Vector3{1, 2, 3}));
  EXPECT_EQ(std::get<std::string>(copy->reads[0][2]), "x");
  EXPECT_EQ(copy->senders[0], 1);

  // A long frame runs one tick, not a backlog; a player offline takes no part.
  Frames(1, 1.0f);
  EXPECT_EQ(hub.TickCount(), 12);
  b->SetOfflineMode(true);
  hub.Tick();
  EXPECT_EQ(copy->reads.size(), 12u);
}

TEST_F(RoomHubTest, CallsGoToEveryPlayersViewOnTheNextFrameNamingTheSender) {
  Peer* owner = PeerOn(a.get(), 1001);
  Peer* copy = PeerOn(b.get(), 1001);
  SceneNode* viewNode = copy->node();
  ASSERT_TRUE(viewNode->GetComponent<RoomView>()->RPC("Say", "hi"));
  EXPECT_TRUE(owner->calls.empty()) << "nothing arrives before the next frame";
  Frames(1);
  EXPECT_EQ(owner->calls, std::vector<std::string>{"hi@2"});
  EXPECT_EQ(copy->calls, std::vector<std::string>{"hi@2"}) << "the sender's own view too";

  LogCapture capture;
  owner->node()->GetComponent<RoomView>()->RPC("Shout", "?");
  Frames(1);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "RoomView 1001: no component answers the call \"Shout\""));

  a->Disconnect();
  EXPECT_FALSE(owner->node()->GetComponent<RoomView>()->RPC("Say", "late")) << "out of the room nothing goes";
  EXPECT_FALSE(owner->node()->GetComponent<RoomView>()->IsMine());
}

TEST_F(RoomHubTest, AViewLeavesItsClientWhenItsIdIsZeroOrItIsDestroyed) {
  Peer* copy = PeerOn(b.get(), 1001);
  EXPECT_EQ(b->FindView(1001), copy->node()->GetComponent<RoomView>());
  copy->node()->GetComponent<RoomView>()->SetViewID(0);
  EXPECT_EQ(b->FindView(1001), nullptr);
  copy->node()->GetComponent<RoomView>()->SetViewID(1001);
  engine->DestroyImmediate(copy->node());
  EXPECT_EQ(b->FindView(1001), nullptr);
  // A client gone first leaves its views without it.
  Peer* other = PeerOn(a.get(), 1002);
  a.reset();
  other->node()->GetComponent<RoomView>()->SetViewID(0);
}

}  // namespace
