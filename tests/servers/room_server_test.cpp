// The room server on loopback with real network clients: two scripted players play the same hero
// handshake as on the hub and see each other move; the server names senders itself, refuses what
// is malformed or oversized and goes on serving, and drops a client that falls silent.
#include <enet/enet.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine_fixture.h"
#include "platform/log.h"
#include "platform/rooms/enet_room_client.h"
#include "platform/rooms/room_view.h"
#include "platform/rooms/room_wire.h"
#include "net/pel_global.h"
#include "room_peer/room_peer.h"
#include "room_server/room_server.h"

namespace {

using platform::EnetRoomClient;
using servers::RoomPeer;
using servers::RoomServer;

class RoomServerTest : public platform_test::EngineTest {
 protected:
  void SetUp() override {
    RoomServer::Options options;
    options.silenceTimeoutSeconds = 1.5;
    server = std::make_unique<RoomServer>(options);
    ASSERT_TRUE(server->Start());
    server->RunInBackground();
  }
  void TearDown() override {
    peers.clear();
    clients.clear();
    server.reset();
  }

  EnetRoomClient& AddClient() {
    clients.push_back(std::make_unique<EnetRoomClient>("127.0.0.1", server->Port()));
    return *clients.back();
  }
  RoomPeer& AddPeer(const std::string& name) {
    peers.push_back(std::make_unique<RoomPeer>(AddClient(), engine->CreateNode("peers"), "uid-" + name, name, 3));
    return *peers.back();
  }
  // Frames until done (real time passes: the server is another thread), at most a few seconds.
  bool Until(const std::function<bool()>& done, double seconds = 5.0) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      Frames(1);
      for (auto& peer : peers) peer->Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }

  std::unique_ptr<RoomServer> server;
  std::vector<std::unique_ptr<EnetRoomClient>> clients;
  std::vector<std::unique_ptr<RoomPeer>> peers;
};

TEST_F(RoomServerTest, TwoPlayersPlayTheSpawnHandshakeAndSeeEachOtherMove) {
  RoomPeer& first = AddPeer("first");
  ASSERT_TRUE(Until([&] { return first.Join(1, 7, 8); }));
  ASSERT_TRUE(Until([&] { return first.Spawned(); })) << "the master answers its own JoinHero";
  EXPECT_EQ(first.ActorNumber(), 1);
  EXPECT_EQ(first.ViewID(), 1001);

  RoomPeer& second = AddPeer("second");
  ASSERT_TRUE(Until([&] { return second.Join(1, 7, 8); }));
  ASSERT_TRUE(Until([&] { return second.Spawned() && second.Remotes().contains(1) && first.Remotes().contains(2); }));
  EXPECT_EQ(second.ActorNumber(), 2);
  EXPECT_EQ(second.ViewID(), 2001);
  EXPECT_EQ(second.Remotes().at(1).viewID, 1001);
  EXPECT_EQ(first.Remotes().at(2).viewID, 2001);
  EXPECT_EQ(first.Remotes().at(2).userKey, "uid-second_second");
  EXPECT_FALSE(clients[1]->IsMasterClient());
  const auto seen = clients[1]->Player(1);
  ASSERT_TRUE(seen.has_value());
  EXPECT_EQ(seen->nickname, "first");
  EXPECT_EQ(seen->properties.count("v_id"), 1u);

  second.MoveTo({40.0f, 5.0f, 0.0f});
  ASSERT_TRUE(Until([&] { return first.Remotes().at(2).position.x == 40.0f; }));
  first.MoveTo({-10.0f, 0.0f, 0.0f});
  ASSERT_TRUE(Until([&] { return second.Remotes().at(1).position.x == -10.0f; }));

  EXPECT_TRUE(second.Chat("over the wire"));
  ASSERT_TRUE(Until([&] { return !first.ChatHeard().empty(); }));
  EXPECT_EQ(first.ChatHeard().front(), "2: over the wire");

  // A client that is served but says nothing at the master is still heard past the time-out.
  EnetRoomClient& idle = AddClient();
  ASSERT_TRUE(idle.Connect({"rpg", "1", "kr", "idle_one", "idle", false}));
  ASSERT_TRUE(Until([&] {
    idle.Service();
    return idle.IsConnectedAndReady();
  }));
  const auto quiet = std::chrono::steady_clock::now() + std::chrono::milliseconds(2500);
  Until([&] {
    idle.Service();
    return std::chrono::steady_clock::now() > quiet;
  }, 3.0);
  EXPECT_TRUE(idle.IsConnectedAndReady());
  EXPECT_EQ(server->DroppedForSilence(), 0);

  // The master goes: the second player takes over and hears it left.
  first.Leave();
  ASSERT_TRUE(Until([&] { return clients[1]->IsMasterClient() && !second.Remotes().contains(1); }));
  EXPECT_EQ(second.Refused(), 0);
}

// A map load tears the scene down under a peer that outlives it: the peer still hears the room and
// goes without touching the freed nodes.
TEST_F(RoomServerTest, APeerOutlivesTheSceneItsNodesHungIn) {
  RoomPeer& first = AddPeer("first");
  ASSERT_TRUE(Until([&] { return first.Join(1, 7, 8); }));
  ASSERT_TRUE(Until([&] { return first.Spawned(); }));
  platform::SceneNode* scene = engine->CreateNode("scene");
  peers.push_back(std::make_unique<RoomPeer>(AddClient(), scene, "uid-second", "second", 3));
  RoomPeer& second = *peers.back();
  ASSERT_TRUE(Until([&] { return second.Join(1, 7, 8); }));
  ASSERT_TRUE(Until([&] { return second.Spawned() && second.Remotes().contains(1); }));
  platform::DestroyImmediate(scene);
  EXPECT_EQ(second.ViewID(), 0);
  first.Leave();
  ASSERT_TRUE(Until([&] { return !second.Remotes().contains(1); }));
  peers.pop_back();
}

TEST_F(RoomServerTest, TheServerNamesSendersRefusesBadPacketsAndDropsTheSilent) {
  RoomPeer& first = AddPeer("first");
  ASSERT_TRUE(Until([&] { return first.Join(1, 2, 8); }));
  ASSERT_TRUE(Until([&] { return first.Spawned(); }));

  // A raw ENet peer speaking garbage and then a stream for a view it does not own.
  ASSERT_TRUE(platform::AcquireEnet());
  ENetHost* host = enet_host_create(nullptr, 1, 2, 0, 0);
  ASSERT_NE(host, nullptr);
  ENetAddress address;
  enet_address_set_host_ip(&address, "127.0.0.1");
  address.port = server->Port();
  ENetPeer* raw = enet_host_connect(host, &address, 2, 0);
  ENetEvent event;
  bool connected = false;
  for (int i = 0; i < 100 && !connected; ++i)
    if (enet_host_service(host, &event, 20) > 0 && event.type == ENET_EVENT_TYPE_CONNECT) connected = true;
  ASSERT_TRUE(connected);
  auto send = [&](const std::vector<uint8_t>& bytes) {
    enet_peer_send(raw, 0, enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
    enet_host_flush(host);
  };
  const int before = server->RefusedPackets();
  send({200, 1, 2, 3});                                         // unknown kind
  send({static_cast<uint8_t>(platform::RoomWire::Kind::Hello), 1});  // cut short
  send(std::vector<uint8_t>(platform::RoomWire::MAX_PACKET_BYTES + 1, 8));  // oversized
  // A text that claims more bytes than the packet has.
  platform::RoomWireWriter lying(platform::RoomWire::Kind::SetNickname);
  lying.I32(1 << 20);
  send(lying.Bytes());
  auto serviceRaw = [&] {
    while (enet_host_service(host, &event, 0) > 0)
      if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
  };
  const bool refusedAll = Until([&] {
    serviceRaw();
    return server->RefusedPackets() >= before + 4;
  });
  EXPECT_TRUE(refusedAll) << server->RefusedPackets() - before << " refused";

  // The server still serves: a second player joins and is spawned.
  RoomPeer& second = AddPeer("second");
  ASSERT_TRUE(Until([&] { return second.Join(1, 2, 8); }));
  ASSERT_TRUE(Until([&] { return second.Spawned() && second.Remotes().contains(1); }));

  // The raw peer goes silent: dropped past the time-out.
  const int silentBefore = server->DroppedForSilence();
  // Silent: its host is no longer serviced, so not even ENet's own pings answer.
  EXPECT_TRUE(Until([&] { return server->DroppedForSilence() > silentBefore; }, 6.0));
  enet_host_destroy(host);
  platform::ReleaseEnet();
}

TEST_F(RoomServerTest, AJoinedClientCannotStreamAnotherActorsView) {
  RoomPeer& first = AddPeer("first");
  ASSERT_TRUE(Until([&] { return first.Join(1, 3, 8); }));
  ASSERT_TRUE(Until([&] { return first.Spawned(); }));
  RoomPeer& second = AddPeer("second");
  ASSERT_TRUE(Until([&] { return second.Join(1, 3, 8); }));
  ASSERT_TRUE(Until([&] { return second.Remotes().contains(1); }));
  first.MoveTo({5.0f, 0.0f, 0.0f});
  ASSERT_TRUE(Until([&] { return second.Remotes().at(1).position.x == 5.0f; }));

  // A third client, speaking the protocol by hand, joins the room and forges the first's view.
  ASSERT_TRUE(platform::AcquireEnet());
  ENetHost* host = enet_host_create(nullptr, 1, 2, 0, 0);
  ENetAddress address;
  enet_address_set_host_ip(&address, "127.0.0.1");
  address.port = server->Port();
  ENetPeer* raw = enet_host_connect(host, &address, 2, 0);
  ENetEvent event;
  auto pump = [&](int ms) {
    while (enet_host_service(host, &event, static_cast<enet_uint32>(ms)) > 0)
      if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
  };
  pump(200);
  auto send = [&](const platform::RoomWireWriter& w) {
    enet_peer_send(raw, 0, enet_packet_create(w.Bytes().data(), w.Bytes().size(), ENET_PACKET_FLAG_RELIABLE));
    enet_host_flush(host);
  };
  platform::RoomWireWriter hello(platform::RoomWire::Kind::Hello);
  hello.U16(platform::RoomWire::VERSION).Text("rpg").Text(std::string(PelGlobal::RoomVersionPrefix()) + "1").Text("kr")
      .Text("forger_x").Text("x");
  send(hello);
  pump(100);
  platform::RoomWireWriter join(platform::RoomWire::Kind::JoinRandomOrCreate);
  join.Properties({{"m", std::string("1_3")}}).U8(8).Text("").Properties({}).Texts({}).U8(8).Bool(true).Bool(true)
      .I32(0).I32(0).Bool(true).Properties({}).Text("x");
  send(join);
  ASSERT_TRUE(Until([&] { pump(0); return clients[0]->PlayerCount() == 3; }));
  const int before = server->RefusedPackets();
  platform::RoomWireWriter forged(platform::RoomWire::Kind::ViewData);
  forged.I32(1001).Values({int32_t{1}, platform::Vector3{999.0f, 0.0f, 0.0f}});
  send(forged);
  ASSERT_TRUE(Until([&] { pump(0); return server->RefusedPackets() > before; }));
  Until([&] { pump(0); return false; }, 0.3);
  EXPECT_EQ(second.Remotes().at(1).position.x, 5.0f) << "the forged stream never reaches the room";
  enet_peer_disconnect_now(raw, 0);
  enet_host_destroy(host);
  platform::ReleaseEnet();
}

}  // namespace
