// The in-process rooms hub: streams from each view's owner to the other players at the hub's rate
// on the frame clock, and remote calls to the whole room naming their sender.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <string>
#include <variant>
#include <vector>

#include "platform/engine_fixture.h"
#include "platform/log.h"
#include "platform/rooms/room_hub.h"
#include "platform/rooms/room_keep_alive.h"
#include "platform/rooms/room_stream.h"
#include "platform/rooms/room_view.h"
#include "platform/scene_node.h"

namespace {

using namespace platform;

// Writes its counter when it owns the view; records what it reads and the calls it gets.
class Peer : public Component, public IRoomObserver, public IRoomRpcTarget {
 public:
  void OnRoomSerializeView(RoomStream& stream, const RoomMessageInfo& info) override {
    // The same method serves both directions, so the stream's mode decides. The counter goes up
    // before it is sent, which makes the first stream carry 1 and lets a reader tell one tick from
    // the next.
    if (stream.IsWriting()) {
      stream.SendNext(++written);
      stream.SendNext(Vector3{1, 2, 3});
      stream.SendNext(std::string("x"));
      return;
    }
    // Drains the stream until ReceiveNext gives null, so one entry in reads is one whole delivery
    // and reads.size() counts the ticks received.
    std::vector<RoomValue> values;
    while (const RoomValue* value = stream.ReceiveNext()) values.push_back(*value);
    reads.push_back(values);
    senders.push_back(info.senderActorNumber);
  }
  bool OnRoomRpc(const std::string& method, const std::string& text, const RoomMessageInfo& info) override {
    // Returning false says the call was not answered. The "Shout" case relies on this: with no
    // other component on the node to take the call, the view logs its warning.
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
    // The runner ticks the hub from the engine's frames, so Frames() drives it. Without the hub
    // pointer set here, advancing frames would deliver nothing to the peers.
    runner = engine->CreateNode("hub")->AddComponent<RoomHubRunner>();
    runner->hub = &hub;
    a = hub.CreateClient();
    b = hub.CreateClient();
    // The order fixes the actor numbers used throughout: a creates the room as actor 1, then b
    // joins it as actor 2.
    Join(*a, "a");
    Join(*b, "b");
  }
  static void Join(HubRoomClient& client, const std::string& user) {
    client.Connect({"rpg", "1", "kr", user, user, false});
    // Empty options ask for no particular map or limit, so the second client lands in the first
    // one's room. Neither call waits for a Service: the actor numbers can be read straight after.
    client.JoinRandomOrCreateRoom({}, {});
  }
  // Builds one player's side of a networked object: a node with a view and a Peer next to it,
  // which receives what the view passes on. Two calls with the same id and different clients give
  // the two ends of one stream.
  Peer* PeerOn(HubRoomClient* client, int32_t id) {
    SceneNode* node = engine->CreateNode("peer");
    auto* view = node->AddComponent<RoomView>();
    Peer* peer = node->AddComponent<Peer>();
    view->SetClient(client);
    view->SetViewID(id);
    return peer;
  }

  // Declared before the clients, so it is destroyed after them.
  RoomHub hub;
  RoomHubRunner* runner = nullptr;
  std::unique_ptr<HubRoomClient> a, b;
};

TEST_F(RoomHubTest, TheOwnersStreamReachesTheOtherPlayersTenTimesASecondOfFrameTime) {
  EXPECT_EQ(a->ActorNumber(), 1);
  EXPECT_EQ(b->ActorNumber(), 2);
  EXPECT_EQ(a->AllocateViewID(), 1001);
  // Id 1001 belongs to actor 1, so a's view writes and b's view with the same id reads.
  Peer* owner = PeerOn(a.get(), 1001);
  Peer* copy = PeerOn(b.get(), 1001);
  Frames(5);
  EXPECT_EQ(hub.TickCount(), 0);
  Frames(1);
  ASSERT_EQ(hub.TickCount(), 1) << "six frames of 1/60 s make one interval of 0.1 s";
  // 66 frames have now passed, which is 1.1 s or eleven intervals of 0.1 s.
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
  // Ticks by hand, without a frame. The count of 12 is the eleven earlier reads plus the one from
  // the long frame, so this tick added nothing for the offline player.
  hub.Tick();
  EXPECT_EQ(copy->reads.size(), 12u);
}

TEST_F(RoomHubTest, CallsGoToEveryPlayersViewOnTheNextFrameNamingTheSender) {
  Peer* owner = PeerOn(a.get(), 1001);
  Peer* copy = PeerOn(b.get(), 1001);
  SceneNode* viewNode = copy->node();
  // Sent through b's view although actor 1 owns the id: a call needs no ownership, and the
  // receivers see actor 2 as its sender.
  ASSERT_TRUE(viewNode->GetComponent<RoomView>()->RPC("Say", "hi"));
  EXPECT_TRUE(owner->calls.empty()) << "nothing arrives before the next frame";
  Frames(1);
  EXPECT_EQ(owner->calls, std::vector<std::string>{"hi@2"});
  EXPECT_EQ(copy->calls, std::vector<std::string>{"hi@2"}) << "the sender's own view too";

  LogCapture capture;
  // Peer answers "Say" alone, so this call finds no taker on the node and must end in a warning
  // that names the view and the method.
  owner->node()->GetComponent<RoomView>()->RPC("Shout", "?");
  Frames(1);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "RoomView 1001: no component answers the call \"Shout\""));

  a->Disconnect();
  EXPECT_FALSE(owner->node()->GetComponent<RoomView>()->RPC("Say", "late")) << "out of the room nothing goes";
  // The id is still 1001, but without a room the client has no actor number to match it, so even
  // the former owner's view is not its own.
  EXPECT_FALSE(owner->node()->GetComponent<RoomView>()->IsMine());
}

TEST_F(RoomHubTest, AViewLeavesItsClientWhenItsIdIsZeroOrItIsDestroyed) {
  Peer* copy = PeerOn(b.get(), 1001);
  EXPECT_EQ(b->FindView(1001), copy->node()->GetComponent<RoomView>());
  // Id 0 means no id: the view is taken off the client's lookup, and giving it 1001 again puts it
  // back, ready for the destruction below.
  copy->node()->GetComponent<RoomView>()->SetViewID(0);
  EXPECT_EQ(b->FindView(1001), nullptr);
  copy->node()->GetComponent<RoomView>()->SetViewID(1001);
  engine->DestroyImmediate(copy->node());
  EXPECT_EQ(b->FindView(1001), nullptr);
  // A client gone first leaves its views without it.
  Peer* other = PeerOn(a.get(), 1002);
  // The view still exists when its client is freed. If it kept the pointer, the SetViewID(0) that
  // follows would reach into freed memory, so the test passes by getting through that call.
  a.reset();
  other->node()->GetComponent<RoomView>()->SetViewID(0);
}

// ---- the rooms service: connecting, matchmaking, players, properties, events, time

std::string Text(const RoomValue& value) {
  // Covers the two kinds of value the property tests use; another kind, such as a Vector3, becomes
  // "?" and would show up in a failed comparison.
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  if (const auto* number = std::get_if<int32_t>(&value)) return std::to_string(*number);
  return "?";
}

std::string Names(const RoomProperties& properties) {
  std::string names;
  // Follows the container's own order, not the order of setting: properties given as v_id, h_p are
  // expected as "h_p={pos},v_id=2001". An empty set gives an empty string.
  for (const auto& [name, value] : properties) names += (names.empty() ? "" : ",") + name + "=" + Text(value);
  return names;
}

// Writes down every callback as one line.
class Recorder : public IRoomCallbacks {
 public:
  // All callbacks append to the same list, so a test can check the order between different kinds
  // of callback, such as "player left 1 inactive" before "new master 2", and not just that each
  // one came.
  void OnConnected() override { lines.push_back("connected"); }
  void OnRegionListReceived(const std::vector<RoomRegion>& regions) override {
    std::string line = "regions";
    for (const RoomRegion& region : regions) line += " " + region.name;
    lines.push_back(line);
  }
  void OnConnectedToMaster() override { lines.push_back("master"); }
  void OnDisconnected(RoomDisconnectCause cause) override { lines.push_back(std::string("disconnected ") + ToString(cause)); }
  void OnCreatedRoom() override { lines.push_back("created"); }
  void OnCreateRoomFailed(int16_t code, const std::string&) override { lines.push_back("create failed " + std::to_string(code)); }
  void OnJoinedRoom() override { lines.push_back("joined"); }
  void OnJoinRandomFailed(int16_t code, const std::string&) override { lines.push_back("join failed " + std::to_string(code)); }
  void OnLeftRoom() override { lines.push_back("left room"); }
  void OnEvent(const RoomEventData& event) override {
    lines.push_back("event " + std::to_string(event.code) + " " + event.content + " from " + std::to_string(event.senderActorNumber));
  }
  void OnPlayerEnteredRoom(const RoomPlayer& player) override { lines.push_back("entered " + std::to_string(player.actorNumber)); }
  void OnPlayerLeftRoom(const RoomPlayer& player) override {
    lines.push_back("player left " + std::to_string(player.actorNumber) + (player.isInactive ? " inactive" : ""));
  }
  void OnRoomPropertiesChanged(const RoomProperties& changed) override { lines.push_back("room " + Names(changed)); }
  void OnPlayerPropertiesChanged(const RoomPlayer& player, const RoomProperties& changed) override {
    lines.push_back("player " + std::to_string(player.actorNumber) + " " + Names(changed));
  }
  void OnMasterClientSwitched(const RoomPlayer& master) override { lines.push_back("new master " + std::to_string(master.actorNumber)); }
  // Hands over the lines and leaves the list empty, so each expectation covers just what was heard
  // since the last Take.
  std::vector<std::string> Take() { return std::exchange(lines, {}); }
  std::vector<std::string> lines;
};

struct Player {
  std::unique_ptr<HubRoomClient> client;
  Recorder heard;
};

class RoomServiceTest : public platform_test::EngineTest {
 protected:
  RoomServiceTest() { engine->CreateNode("hub")->AddComponent<RoomHubRunner>()->hub = &hub; }

  // Makes a client that is not connected yet, with its recorder attached and default settings
  // stored. Tests that need other settings change them through SettingsOf before they call Connect
  // themselves.
  Player& Add(const std::string& user) {
    players.push_back(std::make_unique<Player>());
    Player& player = *players.back();
    player.client = hub.CreateClient();
    player.client->AddCallbacks(&player.heard);
    settings[&player] = {"rpg", "1", "kr", user, "nick " + user, false};
    return player;
  }
  RoomConnectSettings& SettingsOf(Player& player) { return settings[&player]; }
  // Connected at its region's master and in the room of a map, its callbacks served.
  Player& InRoom(const std::string& user, const std::string& map = "1_3", uint8_t maxPlayers = 8) {
    Player& player = Add(user);
    // EXPECT and not ASSERT, because a gtest ASSERT returns without a value and this method has to
    // return a reference.
    EXPECT_TRUE(player.client->Connect(settings[&player]));
    EXPECT_TRUE(player.client->JoinRandomOrCreateRoom(Join(map, maxPlayers), Create(map, maxPlayers)));
    // Serves the earlier players too, so they have heard "entered" for the newcomer when this
    // returns. Tests that look at later callbacks alone call Clear first.
    ServeAll();
    return player;
  }
  // What a room must have to be joined: the map under "m" and the same player limit. Create below
  // builds a room with the same two values, so a later Join for that map can find it.
  static RoomJoinRandomOptions Join(const std::string& map, uint8_t maxPlayers) { return {{{"m", map}}, maxPlayers}; }
  static RoomCreateOptions Create(const std::string& map, uint8_t maxPlayers) {
    RoomCreateOptions options;
    options.properties = {{"m", map}};
    options.propertiesForLobby = {"m"};
    options.maxPlayers = maxPlayers;
    // Both times are measured on the hub's clock and are short enough to step through in frames:
    // 10 s is 600 frames of 1/60 s for an inactive player, 1 s is 60 frames for an empty room.
    options.playerTtlMs = 10000;
    options.emptyRoomTtlMs = 1000;
    return options;
  }
  // One frame of the game: every client's service, then the hub's.
  void Frame(float dt = 1.0f / 60.0f) {
    // Serving also shows the hub that the client is alive. Tests that run for 10 s or more through
    // here would otherwise see their players time out.
    for (auto& player : players) player->client->Service();
    Frames(1, dt);
  }
  void ServeAll() {
    // Delivers waiting callbacks without moving the clock, so no time to live or time-out runs
    // down. It dereferences each client, so it cannot be used after a test has reset one.
    for (auto& player : players) player->client->Service();
  }
  void Clear() {
    for (auto& player : players) player->heard.Take();
  }

  RoomHub hub;
  // Held by pointer because the client keeps the address of the recorder inside Player and tests
  // keep references from Add; growing the vector must not move the objects.
  std::vector<std::unique_ptr<Player>> players;
  std::map<Player*, RoomConnectSettings> settings;
};

TEST_F(RoomServiceTest, ConnectingAnswersInTheClientsServiceAtAFixedRegionOrTheBestByPing) {
  struct Case {
    const char* fixed;
    int usPing;
    bool starts;
    std::vector<std::string> heard;
    // The region after the first Service. It stays empty when no fixed region is given, since the
    // client then waits at the name server for a choice.
    const char* region;
  };
  const std::vector<Case> cases = {
      {"eu", 150, true, {"connected", "master"}, "eu"},
      {"", 150, true, {"connected", "regions kr us eu"}, ""},
      {"", 5, true, {"connected", "regions kr us eu"}, ""},
      {"mars", 150, false, {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("fixed region ") + c.fixed + ", us ping " + std::to_string(c.usPing));
    // The hub is shared by all cases, so each one sets the ping again. With us at 150 the best is
    // kr at 30; with us at 5 it is us.
    hub.SetRegionPing("us", c.usPing);
    Player& player = Add("u");
    SettingsOf(player).fixedRegion = c.fixed;
    EXPECT_EQ(player.client->Connect(SettingsOf(player)), c.starts);
    EXPECT_TRUE(player.heard.lines.empty()) << "nothing is heard outside the service";
    player.client->Service();
    EXPECT_EQ(player.heard.Take(), c.heard);
    EXPECT_EQ(player.client->Region(), c.region);
    if (std::string(c.fixed).empty()) {
      // At the name server: the client pings and goes on to the best region.
      EXPECT_FALSE(player.client->IsConnectedAndReady());
      const RoomRegionPings pings = player.client->PingRegions();
      EXPECT_EQ(pings.best, c.usPing < 30 ? "us" : "kr");
      EXPECT_EQ(pings.summary, "kr:30;us:" + std::to_string(c.usPing) + ";eu:210");
      // A refused region must leave the client at the name server, or the connect to the best
      // region on the next line could not start.
      EXPECT_FALSE(player.client->ConnectToRegionMaster("mars"));
      ASSERT_TRUE(player.client->ConnectToRegionMaster(pings.best));
      player.client->Service();
      EXPECT_EQ(player.heard.Take(), std::vector<std::string>{"master"});
      EXPECT_EQ(player.client->Region(), pings.best);
    }
    // Holds for both paths: a fixed region is ready after the first Service, a chosen one after
    // the second, and the unknown region never gets there.
    EXPECT_EQ(player.client->IsConnectedAndReady(), c.starts);
    EXPECT_FALSE(player.client->Connect(SettingsOf(player))) << "a second connect does not start";
    player.client->Disconnect();
    player.client->Service();
  }
}

TEST_F(RoomServiceTest, PlayersMeetOnlyUnderTheSameApplicationVersionAndRegion) {
  struct Case {
    const char* what;
    // Points at the one setting that differs from the first player's; null leaves them all equal.
    std::string RoomConnectSettings::*field;
    const char* value;
    int32_t actor;
  };
  const std::vector<Case> cases = {
      {"same", nullptr, "", 2},
      {"another application", &RoomConnectSettings::appId, "other", 1},
      {"another version", &RoomConnectSettings::appVersion, "2", 1},
      {"another region", &RoomConnectSettings::fixedRegion, "us", 1},
  };
  Player& first = InRoom("first");
  ASSERT_EQ(first.client->ActorNumber(), 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Player& other = Add(c.what);
    if (c.field != nullptr) SettingsOf(other).*c.field = c.value;
    ASSERT_TRUE(other.client->Connect(SettingsOf(other)));
    ASSERT_TRUE(other.client->JoinRandomOrCreateRoom(Join("1_3", 8), Create("1_3", 8)));
    other.client->Service();
    // The actor number tells where the player went: 2 is the second player in the first one's
    // room, 1 is the creator of a new room.
    EXPECT_EQ(other.client->ActorNumber(), c.actor);
    const std::vector<std::string> created = {"connected", "master", "created", "joined"};
    const std::vector<std::string> joined = {"connected", "master", "joined"};
    EXPECT_EQ(other.heard.Take(), c.actor == 1 ? created : joined);
    EXPECT_EQ(other.client->RoomName() == first.client->RoomName(), c.actor == 2);
    // Leaves without staying inactive, so each case starts with the first player alone in its
    // room.
    other.client->LeaveRoom(false);
    ServeAll();
  }
}

TEST_F(RoomServiceTest, OfflineAConnectAnswersAtOnceWithoutTheHubAndLeavingOfflineEndsIt) {
  Player& alone = Add("alone");
  SettingsOf(alone).startOffline = true;
  SettingsOf(alone).fixedRegion = "mars";  // no region is asked for offline
  ASSERT_TRUE(alone.client->Connect(SettingsOf(alone)));
  alone.client->Service();
  EXPECT_EQ(alone.heard.Take(), (std::vector<std::string>{"connected", "master"}));
  EXPECT_TRUE(alone.client->IsConnected());
  EXPECT_TRUE(alone.client->IsOfflineMode());
  EXPECT_FALSE(alone.client->JoinRandomOrCreateRoom(Join("1_3", 8), Create("1_3", 8))) << "no room offline";
  EXPECT_TRUE(hub.RoomNames().empty());
  // The offline connection has no hub behind it to fall back on, so ending offline mode leaves the
  // client not connected at all.
  alone.client->SetOfflineMode(false);
  EXPECT_FALSE(alone.client->IsConnected());

  // A player in a room who goes offline leaves the hub; the others hear it at once.
  Player& a = InRoom("a");
  Player& b = InRoom("b");
  Clear();
  b.client->SetOfflineMode(true);
  // The client's own state changes at once, before any Service; the callbacks wait for ServeAll.
  EXPECT_FALSE(b.client->InRoom());
  EXPECT_EQ(b.client->ActorNumber(), -1);
  ServeAll();
  // No "inactive" here: going offline gives the slot up. The player itself hears "master" for its
  // offline connection and no "left room".
  EXPECT_EQ(a.heard.Take(), std::vector<std::string>{"player left 2"});
  EXPECT_EQ(b.heard.Take(), std::vector<std::string>{"master"});
  EXPECT_EQ(a.client->PlayerCount(), 1);
}

TEST_F(RoomServiceTest, JoinRandomOrCreateMatchesTheExpectedPropertiesAndLimitAndAFullNamedRoomAnswers32765) {
  Player& field3 = InRoom("a", "1_3", 2);
  struct Case {
    const char* map;
    uint8_t maxPlayers;
    bool sameRoom;
  };
  const std::vector<Case> cases = {
      {"1_3", 2, true},   // joins: second of two
      {"1_3", 2, false},  // full now: a new room of the same map
      {"1_4", 2, false},  // another map
      {"1_3", 8, false},  // another limit
  };
  // The cases build on each other. The first takes the last slot of the first room, which is what
  // makes the identical second case open a new one.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.map) + " max " + std::to_string(c.maxPlayers));
    Player& p = InRoom("p", c.map, c.maxPlayers);
    EXPECT_EQ(p.client->RoomName() == field3.client->RoomName(), c.sameRoom);
    EXPECT_EQ(Text(p.client->RoomCustomProperties().at("m")), c.map);
    EXPECT_EQ(p.client->MaxPlayers(), c.maxPlayers);
  }
  EXPECT_EQ(field3.client->PlayerCount(), 2);

  // A join that would create a room whose name is taken by a full room fails as room full.
  Player& late = Add("late");
  ASSERT_TRUE(late.client->Connect(SettingsOf(late)));
  // Map "1_9" matches no room, so the call goes on to create one. The name it asks for belongs to
  // the first room, which holds two of two players, and the answer comes as a failed join, not a
  // failed create.
  RoomCreateOptions named = Create("1_9", 2);
  named.name = field3.client->RoomName();
  ASSERT_TRUE(late.client->JoinRandomOrCreateRoom(Join("1_9", 2), named));
  late.client->Service();
  EXPECT_EQ(late.heard.Take(), (std::vector<std::string>{"connected", "master", "join failed 32765"}));
  EXPECT_FALSE(late.client->InRoom());
  EXPECT_EQ(RoomErrorCode::RoomFull, 32765);
  EXPECT_FALSE(field3.client->JoinRandomOrCreateRoom(Join("1_3", 2), Create("1_3", 2))) << "already in a room";
}

TEST_F(RoomServiceTest, ActorsFromOneTheMasterSwitchesAndAnInactivePlayerKeepsItsSlotForItsTimeToLive) {
  Player& a = InRoom("a");
  Player& b = InRoom("b");
  Player& c = InRoom("c");
  EXPECT_EQ(c.client->ActorNumber(), 3);
  EXPECT_TRUE(a.client->IsMasterClient()) << "the creator";
  EXPECT_EQ(b.client->MasterClientActorNumber(), 1);
  EXPECT_EQ(a.heard.Take(), (std::vector<std::string>{"connected", "master", "created", "joined", "entered 2", "entered 3"}));
  Clear();

  // The master drops out as inactive: the others hear it at once and the lowest actor leads.
  ASSERT_TRUE(a.client->LeaveRoom(true));
  ServeAll();
  EXPECT_EQ(a.heard.Take(), (std::vector<std::string>{"left room", "master"}));
  EXPECT_EQ(b.heard.Take(), (std::vector<std::string>{"player left 1 inactive", "new master 2"}));
  EXPECT_EQ(c.heard.Take(), (std::vector<std::string>{"player left 1 inactive", "new master 2"}));
  EXPECT_TRUE(b.client->IsMasterClient());
  // The count leaves the inactive player out, while Player(1) still finds it until its time to
  // live ends.
  EXPECT_EQ(b.client->PlayerCount(), 2);
  ASSERT_TRUE(b.client->Player(1).has_value());
  EXPECT_TRUE(b.client->Player(1)->isInactive);

  // Kept for 10 s of the hub's clock, then gone; the slot counts against the limit meanwhile.
  for (int i = 0; i < 599; ++i) Frame();
  EXPECT_TRUE(b.client->Player(1).has_value()) << hub.Now();
  Frame();
  Frame();
  EXPECT_FALSE(b.client->Player(1).has_value()) << hub.Now();
  Player& d = InRoom("d");
  EXPECT_EQ(d.client->ActorNumber(), 4) << "actor numbers are never given twice in a room";
  Clear();

  // The room empties: it lives 1 s longer, then closes.
  for (Player* p : {&b, &c, &d}) p->client->LeaveRoom(false);
  ServeAll();
  EXPECT_EQ(hub.RoomNames().size(), 1u);
  // The same margin for the empty room: 59 frames are about 0.98 s and 61 are about 1.02 s, on
  // either side of its 1 s.
  for (int i = 0; i < 59; ++i) Frame();
  EXPECT_EQ(hub.RoomNames().size(), 1u);
  Frame();
  Frame();
  EXPECT_TRUE(hub.RoomNames().empty());
  // A new join starts a fresh room with actor 1 again.
  EXPECT_EQ(InRoom("e").client->ActorNumber(), 1);
}

TEST_F(RoomServiceTest, AClientDestroyedLeavesItsRoomAndAHubGoneDisconnectsItsClients) {
  Player& a = InRoom("a");
  Player& b = InRoom("b");
  Clear();
  b.client.reset();
  // Serves a alone: b's client is null now, and ServeAll or Frame would dereference it.
  a.client->Service();
  EXPECT_EQ(a.heard.Take(), std::vector<std::string>{"player left 2"});
  EXPECT_EQ(a.client->PlayerCount(), 1);

  // A second hub with no runner. Connecting and joining need no frame, so the client can be in a
  // room when this hub is destroyed under it.
  auto other = std::make_unique<RoomHub>();
  std::unique_ptr<HubRoomClient> client = other->CreateClient();
  Recorder heard;
  client->AddCallbacks(&heard);
  ASSERT_TRUE(client->Connect({"rpg", "1", "kr", "x", "x", false}));
  ASSERT_TRUE(client->JoinRandomOrCreateRoom({}, {}));
  other.reset();
  EXPECT_FALSE(client->IsConnected());
  EXPECT_FALSE(client->InRoom());
  client->Service();
  // Answers already waiting are still delivered after the hub is gone, in order, with the
  // disconnect last. The client holds them itself, so Service needs no hub.
  EXPECT_EQ(heard.Take(), (std::vector<std::string>{"connected", "master", "created", "joined", "disconnected HubGone"}));
  // The recorder is declared after the client and so is destroyed first; removing it keeps the
  // client from holding a pointer to a dead object.
  client->RemoveCallbacks(&heard);
  EXPECT_FALSE(client->Connect({"rpg", "1", "kr", "x", "x", false}));
}

TEST_F(RoomServiceTest, PropertiesGoWithTheJoinOrToTheRoomWithChangedCallbacks) {
  Player& a = Add("a");
  // Merging changes the local copy and works without a connection; the values reach the others
  // with the next join. Setting, on the next line, sends at once and so needs a room.
  a.client->MergeLocalPlayerProperties({{"h_d", std::string("{hero}")}});
  EXPECT_FALSE(a.client->SetLocalPlayerProperties({{"x", 1}})) << "nothing is sent out of a room";
  ASSERT_TRUE(a.client->Connect(SettingsOf(a)));
  ASSERT_TRUE(a.client->JoinRandomOrCreateRoom(Join("1_3", 8), Create("1_3", 8)));
  Player& b = InRoom("b");
  EXPECT_EQ(Names(b.client->Player(1)->properties), "h_d={hero}") << "merged before the join, they went with it";
  EXPECT_EQ(b.client->Player(1)->nickname, "nick a");
  Clear();

  ASSERT_TRUE(b.client->SetLocalPlayerProperties({{"v_id", 2001}, {"h_p", std::string("{pos}")}}));
  ASSERT_TRUE(a.client->SetRoomProperties({{"m", std::string("1_3")}, {"open", 0}}));
  b.client->MergeLocalPlayerProperties({{"local", 1}});
  ServeAll();
  // The changes arrive in the order they were made, across two senders, and the one who made a
  // change hears it as well.
  EXPECT_EQ(a.heard.Take(), (std::vector<std::string>{"player 2 h_p={pos},v_id=2001", "room m=1_3,open=0"}));
  EXPECT_EQ(b.heard.Take(), (std::vector<std::string>{"player 2 h_p={pos},v_id=2001", "room m=1_3,open=0"}));
  EXPECT_EQ(Names(a.client->Player(2)->properties), "h_p={pos},v_id=2001") << "a local merge is not sent";
  EXPECT_EQ(Names(b.client->LocalPlayer().properties), "h_p={pos},local=1,v_id=2001");
}

TEST_F(RoomServiceTest, ViewIdsAreAllocatedPerActor) {
  Player& a = InRoom("a");
  Player& b = InRoom("b");
  struct Case {
    Player* by;
    int32_t actor;
    int32_t id;
  };
  // An id is the actor number times 1000 plus a counter from 1. The counter belongs to the room
  // and not to the client: after a takes 2001, b gets 2002, and b asking for actor 1 gets 1003.
  // Actor 9 is not in the room and gets 0.
  const std::vector<Case> cases = {{&a, 1, 1001}, {&a, 1, 1002}, {&a, 2, 2001}, {&b, 2, 2002}, {&b, 1, 1003}, {&a, 9, 0}};
  for (const Case& c : cases) EXPECT_EQ(c.by->client->AllocateViewID(c.actor), c.id) << c.actor;
  EXPECT_EQ(b.client->AllocateViewID(), 2003);
  // Three of actor 1's ids are taken, so the loop uses up the remaining 996 and its later calls
  // get 0. Going past 1999 would run into the range of actor 2.
  for (int i = 0; i < 2000; ++i) a.client->AllocateViewID();
  EXPECT_EQ(a.client->AllocateViewID(), 0) << "an actor has 999 ids";
  b.client->LeaveRoom(false);
  EXPECT_EQ(b.client->AllocateViewID(), 0) << "out of a room";
}

TEST_F(RoomServiceTest, RaisedEventsNameTheirSenderAndArriveInOrderAtTheChosenPlayers) {
  Player& a = InRoom("a");
  Player& b = InRoom("b");
  Player& c = InRoom("c");
  Clear();
  struct Case {
    Player* from;
    RoomEventOptions options;
    std::vector<bool> heardBy;  // a, b, c
  };
  // A list of actors overrides the receiver group. All with {2} reaches b alone, and Others with
  // {3, 1} sent by c reaches a and also c itself, though Others would leave the sender out.
  const std::vector<Case> cases = {
      {&b, {RoomReceivers::MasterClient, {}, true}, {true, false, false}},
      {&b, {RoomReceivers::All, {}, true}, {true, true, true}},
      {&b, {RoomReceivers::Others, {}, true}, {true, false, true}},
      {&a, {RoomReceivers::All, {2}, true}, {false, true, false}},
      {&c, {RoomReceivers::Others, {3, 1}, false}, {true, false, true}},
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    const Case& t = cases[i];
    ASSERT_TRUE(t.from->client->RaiseEvent(1, "first", t.options));
    ASSERT_TRUE(t.from->client->RaiseEvent(2, "second", t.options));
    const std::string sender = std::to_string(t.from->client->ActorNumber());
    Player* all[] = {&a, &b, &c};
    for (int p = 0; p < 3; ++p) {
      // Checked just before each player's own Service, so it also shows that serving one player
      // does not deliver to the next.
      EXPECT_TRUE(all[p]->heard.lines.empty());
      all[p]->client->Service();
      const std::vector<std::string> both = {"event 1 first from " + sender, "event 2 second from " + sender};
      EXPECT_EQ(all[p]->heard.Take(), t.heardBy[p] ? both : std::vector<std::string>{}) << "player " << p + 1;
    }
  }
  // What was on its way to a player who then left its room is not heard.
  a.client->RaiseEvent(1, "late", {RoomReceivers::Others, {}, true});
  // Leaves before b's Service has run, so the event is still waiting when the room goes away and
  // must be dropped.
  b.client->LeaveRoom(false);
  b.client->Service();
  EXPECT_EQ(b.heard.Take(), (std::vector<std::string>{"left room", "master"}));
  b.client->Disconnect();
  EXPECT_FALSE(b.client->RaiseEvent(1, "x", {})) << "out of a room";
}

TEST_F(RoomServiceTest, ASilentClientIsDisconnectedPastTheTimeOutUnlessItsKeepAliveAcknowledges) {
  Player& a = InRoom("a");
  Player& silent = InRoom("silent");
  Player& kept = InRoom("kept");
  Clear();
  RoomKeepAlive keepAlive;
  keepAlive.SetClient(kept.client.get());
  // Only a serves its frames; the keep-alive speaks for kept once a second.
  for (int second = 0; second < 11; ++second) {
    // Step is called directly instead of starting the thread, which keeps the test exact: one
    // acknowledgement for every 60 frames of hub time.
    keepAlive.Step();
    for (int i = 0; i < 60; ++i) {
      a.client->Service();
      Frames(1);
    }
  }
  EXPECT_FALSE(silent.client->IsConnected());
  EXPECT_TRUE(kept.client->IsConnected());
  EXPECT_TRUE(a.client->IsConnected());
  // The two clients not served in the loop hear what happened now. A time-out drops the player as
  // inactive, so the others get "player left 2 inactive".
  ServeAll();
  EXPECT_EQ(silent.heard.Take(), std::vector<std::string>{"disconnected Timeout"});
  EXPECT_EQ(a.heard.Take(), std::vector<std::string>{"player left 2 inactive"});
  EXPECT_EQ(kept.heard.Take(), std::vector<std::string>{"player left 2 inactive"});
}

TEST_F(RoomServiceTest, TheKeepAliveThreadAcknowledgesWhileTheMainLoopStalls) {
  Player& a = InRoom("a");
  RoomKeepAlive keepAlive;
  keepAlive.SetClient(a.client.get());
  keepAlive.Start(std::chrono::milliseconds(1));
  EXPECT_TRUE(keepAlive.IsRunning());
  // The loop below passes 10 s of hub time, ten times this limit, so the client can stay connected
  // only through the thread's acknowledgements.
  hub.SetTimeout(1.0);
  // A stalled game: frames of 0.5 s with no service of the client, each after the handler had
  // time to acknowledge.
  for (int i = 0; i < 20; ++i) {
    // The thread runs in real time and the hub in frame time. 20 ms gives a 1 ms interval plenty
    // of chances to acknowledge before each 0.5 s jump.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    Frames(1, 0.5f);
  }
  EXPECT_TRUE(a.client->IsConnected());
  keepAlive.Stop();
  EXPECT_FALSE(keepAlive.IsRunning());
  // Four frames make 2 s without a sign of life, past the 1 s limit.
  for (int i = 0; i < 4; ++i) Frames(1, 0.5f);
  EXPECT_FALSE(a.client->IsConnected()) << "without acknowledgements it times out";
  a.client->Service();
  // Looks at the last line alone because the lines from joining were never taken and still come
  // before it.
  EXPECT_EQ(a.heard.Take().back(), "disconnected Timeout");
}

}  // namespace
