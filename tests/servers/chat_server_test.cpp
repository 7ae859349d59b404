// The chat over the room server on loopback with real network clients: two players see each
// other's lines and the channel's history, only the same application, version and region meet, the
// server names every sender itself, and what is forged, malformed or oversized is refused while the
// others go on chatting.
#include <enet/enet.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "platform/chat/chat_wire.h"
#include "platform/chat/enet_chat_client.h"
#include "platform/rooms/enet_room_client.h"
#include "platform/rooms/room_wire.h"
#include "room_server/room_server.h"

namespace {

using platform::EnetChatClient;
using platform::RoomWireWriter;
using servers::RoomServer;
using ChatKind = platform::ChatWire::Kind;

// One chat line as a listener received it. The defaulted equality compares channel, sender and
// message together, so a test that expects a whole list of lines also checks who was named as the
// sender.
struct Line {
  std::string channel, sender, message;
  bool operator==(const Line&) const = default;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// Line. Without it a failed comparison would print the raw bytes of the struct instead of readable
// text.
void PrintTo(const Line& line, std::ostream* os) { *os << line.channel << "/" << line.sender << ": " << line.message; }

// Collects what a client reports so that the tests can wait on counts and compare lists. It takes
// no lock, so its callbacks have to arrive on the thread that reads the fields.
class Recorder : public platform::IChatClientListener {
 public:
  void DebugReturn(platform::ChatDebugLevel, const std::string&) override {}
  void OnChatStateChange(platform::ChatState) override {}
  void OnConnected() override { ++connected; }
  void OnDisconnected() override { ++disconnected; }
  // The per-channel results are ignored: a channel named here is recorded whether its flag is true
  // or false.
  void OnSubscribed(const std::vector<std::string>& channels, const std::vector<bool>&) override {
    for (const auto& c : channels) subscribed.push_back(c);
  }
  void OnUnsubscribed(const std::vector<std::string>&) override {}
  // The two lists run in parallel, with senders[i] belonging to messages[i], so senders must be at
  // least as long as messages.
  void OnGetMessages(const std::string& channel, const std::vector<std::string>& senders,
                     const std::vector<std::string>& messages) override {
    for (size_t i = 0; i < messages.size(); ++i) lines.push_back({channel, senders[i], messages[i]});
  }
  void OnPrivateMessage(const std::string&, const std::string&, const std::string&) override {}
  void OnStatusUpdate(const std::string&, int, bool, const std::string&) override {}
  void OnUserSubscribed(const std::string&, const std::string&) override {}
  void OnUserUnsubscribed(const std::string&, const std::string&) override {}

  int connected = 0;
  int disconnected = 0;
  std::vector<std::string> subscribed;
  std::vector<Line> lines;
};

// The client is given a reference to the listener, so the listener is declared first: members are
// destroyed in reverse order, and the client is gone before the listener it reports to.
struct Player {
  Recorder listener;
  std::unique_ptr<EnetChatClient> client;
};

class ChatServerTest : public ::testing::Test {
 protected:
  // The server has to be started before any client is made, because Add asks it for its port. A
  // failed start ends SetUp there and the test body does not run.
  void SetUp() override {
    server = std::make_unique<RoomServer>(RoomServer::Options{});
    ASSERT_TRUE(server->Start());
    server->RunInBackground();
  }
  // Clients go before the server, so they are taken down while there is still a server at the
  // other end.
  void TearDown() override {
    players.clear();
    server.reset();
  }

  // Only begins the connection: a true answer from Connect does not yet mean that the player can
  // chat, which is why Join waits further. Players are held by pointer, so the returned reference
  // stays valid when later calls grow the vector.
  Player& Add(const std::string& userId, const std::string& version = "1.0", const std::string& region = "kr") {
    players.push_back(std::make_unique<Player>());
    Player& p = *players.back();
    p.client = std::make_unique<EnetChatClient>("127.0.0.1", server->Port(), p.listener);
    p.client->SetChatRegion(region);
    EXPECT_TRUE(p.client->Connect("rpg", version, userId));
    return p;
  }
  // Connected and subscribed to the channel with that history.
  Player& Join(const std::string& userId, const std::string& channel, int history, const std::string& version = "1.0",
               const std::string& region = "kr") {
    // The checks in this function are EXPECT and not ASSERT because a fatal assertion needs a
    // function that returns void. After a failure the function therefore carries on and still
    // returns the player.
    Player& p = Add(userId, version, region);
    EXPECT_TRUE(Until([&] { return p.client->CanChat(); }));
    EXPECT_TRUE(p.client->Subscribe({channel}, history));
    // The channel can be found once the subscription has been answered, and by then the requested
    // history is in it, so callers read the messages straight after Join.
    EXPECT_TRUE(Until([&] { return p.client->FindChannel(channel) != nullptr; }));
    return p;
  }
  // Serves every client until done (the server is another thread), at most a few seconds.
  bool Until(const std::function<bool()>& done, double seconds = 5.0) {
    // The condition is tested before the deadline, so one that already holds returns true without
    // serving anyone. One that never holds costs the full time and gives false.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      // All players are served and not just the one being waited for, so those who joined earlier
      // keep receiving while a new one joins. A RawPeer is not in this list and has to be pumped
      // inside the condition.
      for (auto& p : players) p->client->Service();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }
  // Serves for a while, for what must not arrive.
  void Settle(double seconds = 0.3) {
    // The condition is never met, so this runs for the whole time, and the false it ends with is
    // expected and ignored.
    Until([] { return false; }, seconds);
  }

  std::unique_ptr<RoomServer> server;
  std::vector<std::unique_ptr<Player>> players;
};

// A connection that speaks the framing by hand.
class RawPeer {
 public:
  // Opens an ENet host with no bound address, one outgoing peer, one channel and no bandwidth
  // limits. ENet has to be acquired before any of its calls, and the destructor releases it last,
  // after the host is gone.
  explicit RawPeer(uint16_t port) {
    platform::AcquireEnet();
    host_ = enet_host_create(nullptr, 1, 1, 0, 0);
    ENetAddress address;
    enet_address_set_host_ip(&address, "127.0.0.1");
    address.port = port;
    // This only queues the connection request; the handshake goes on inside enet_host_service, and
    // the peer can send once the connect event has come.
    peer_ = enet_host_connect(host_, &address, 1, 0);
    ENetEvent event;
    // Up to 100 waits of 20 ms each, so about two seconds at most. If no connect event comes, up_
    // stays false and the test finds out through Up.
    for (int i = 0; i < 100 && !up_; ++i)
      if (enet_host_service(host_, &event, 20) > 0 && event.type == ENET_EVENT_TYPE_CONNECT) up_ = true;
  }
  ~RawPeer() {
    // Notifies the other side at once and resets the peer without waiting for an answer, so no
    // further service call is needed before the host is destroyed.
    enet_peer_disconnect_now(peer_, 0);
    enet_host_destroy(host_);
    platform::ReleaseEnet();
  }
  bool Up() const { return up_; }
  void Send(const std::vector<uint8_t>& bytes) {
    // ENet copies the bytes into the packet and takes over the packet once it is queued, so the
    // caller's vector may go away. The flush then sends it without waiting for the next service
    // call.
    enet_peer_send(peer_, 0, enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE));
    enet_host_flush(host_);
  }
  // Reads what arrived; answers whether a packet of that kind came since the last ask.
  bool Pump(ChatKind wanted = ChatKind::Hello) {
    ENetEvent event;
    // A timeout of zero takes only what is already there. These calls also keep the connection
    // itself going, acknowledgements included, so waits pump the peer even when they ignore the
    // answer.
    while (enet_host_service(host_, &event, 0) > 0) {
      if (event.type != ENET_EVENT_TYPE_RECEIVE) continue;
      // Only the first byte, which holds the kind, is kept, and an empty packet has none to read.
      // The packet belongs to the receiver and must be destroyed after that.
      if (event.packet->dataLength > 0) kinds_.push_back(event.packet->data[0]);
      enet_packet_destroy(event.packet);
    }
    // When the kind is missing, the others stay noted for a later ask. When it is found the whole
    // list is cleared: with Connected and Subscribed both noted, asking for Connected forgets
    // Subscribed too.
    const auto found = std::find(kinds_.begin(), kinds_.end(), static_cast<uint8_t>(wanted));
    if (found == kinds_.end()) return false;
    kinds_.clear();
    return true;
  }

 private:
  ENetHost* host_ = nullptr;
  ENetPeer* peer_ = nullptr;
  bool up_ = false;
  std::vector<uint8_t> kinds_;
};

// Application, version and region match the defaults of Join, so a hand-made peer with this hello
// lands among the same players. The order of the fields is part of the protocol: wire version,
// application, version, region, user id.
RoomWireWriter ChatHello(const std::string& userId) {
  RoomWireWriter w(static_cast<uint8_t>(ChatKind::Hello));
  w.U16(platform::RoomWire::VERSION).Text("rpg").Text("1.0").Text("kr").Text(userId);
  return w;
}

TEST_F(ChatServerTest, TwoPlayersSeeEachOthersLinesAndTheHistory) {
  Player& alice = Join("uid-a_alice", "channel_1", 20);
  ASSERT_TRUE(alice.client->CanChat());
  EXPECT_EQ(alice.listener.connected, 1);
  for (const char* text : {"one", "two", "three"}) EXPECT_TRUE(alice.client->PublishMessage("channel_1", text));
  // Waiting for the third echo makes sure that the server holds all three lines before bob
  // subscribes; otherwise his history could come up short.
  ASSERT_TRUE(Until([&] { return alice.listener.lines.size() == 3; })) << "the sender hears its own lines";

  // A late subscriber gets the last lines it asked for, oldest first, named by the server.
  Player& bob = Join("uid-b_bob", "channel_1", 2);
  const platform::ChatChannel* held = bob.client->FindChannel("channel_1");
  // Three lines were published and bob asked for two, so "one" is left out and the rest keep their
  // order.
  EXPECT_EQ(held->messages, (std::vector<std::string>{"two", "three"}));
  EXPECT_EQ(held->senders, (std::vector<std::string>{"uid-a_alice", "uid-a_alice"}));
  EXPECT_EQ(bob.listener.subscribed, std::vector<std::string>{"channel_1"});

  EXPECT_TRUE(bob.client->PublishMessage("channel_1", "hello alice"));
  ASSERT_TRUE(Until([&] { return alice.listener.lines.size() == 4; }));
  EXPECT_TRUE(alice.client->PublishMessage("channel_1", "hello bob"));
  // Alice has her three lines, bob's greeting and her own reply, which makes 5. Bob has only the
  // two live lines, because the history he asked for fills the channel and does not pass through
  // OnGetMessages.
  ASSERT_TRUE(Until([&] { return alice.listener.lines.size() == 5 && bob.listener.lines.size() == 2; }));
  const Line fromBob{"channel_1", "uid-b_bob", "hello alice"};
  const Line fromAlice{"channel_1", "uid-a_alice", "hello bob"};
  EXPECT_EQ(bob.listener.lines, (std::vector<Line>{fromBob, fromAlice}));
  EXPECT_EQ(alice.listener.lines[3], fromBob);
  EXPECT_EQ(alice.listener.lines[4], fromAlice);

  // Not subscribed: refused at once.
  EXPECT_FALSE(bob.client->PublishMessage("channel_2", "nobody hears"));

  // The operator's notice arrives under the reserved sender.
  server->PublishChatAsOperator("rpg", "1.0", "kr", "channel_1", "maintenance soon");
  ASSERT_TRUE(Until([&] { return bob.listener.lines.size() == 3; }));
  EXPECT_EQ(bob.listener.lines.back(), (Line{"channel_1", platform::ChatClient::SYSTEM_SENDER, "maintenance soon"}));
  // The publish to channel_2 was refused inside the client and never became a packet, so the
  // server has nothing to count.
  EXPECT_EQ(server->RefusedPackets(), 0);
}

TEST_F(ChatServerTest, TheChannelKeepsTheLastHundredAndTheWorkerSends) {
  Player& alice = Join("uid-a", "channel_1", 0);
  // From here on sending is left to the client's worker, so PublishMessage returning true says
  // only that the line was accepted. The echoes show that the lines went out, after which nothing
  // may be pending.
  alice.client->SetUseBackgroundWorkerForSending(true);
  for (int i = 0; i < 105; ++i) ASSERT_TRUE(alice.client->PublishMessage("channel_1", "line " + std::to_string(i)));
  ASSERT_TRUE(Until([&] { return alice.listener.lines.size() == 105; }));
  EXPECT_EQ(alice.client->PendingSends(), 0u);

  Player& bob = Join("uid-b", "channel_1", 500);
  const platform::ChatChannel* held = bob.client->FindChannel("channel_1");
  ASSERT_EQ(held->MessageCount(), 100u);
  EXPECT_EQ(held->messages.front(), "line 5");
  EXPECT_EQ(held->messages.back(), "line 104");
}

TEST_F(ChatServerTest, OnlyTheSameApplicationVersionAndRegionMeet) {
  Player& alice = Join("uid-a", "channel_1", 20);
  // (version, region) of the other player, and whether it hears alice.
  const std::vector<std::tuple<std::string, std::string, bool>> cases = {
      {"1.0", "kr", true}, {"2.0", "kr", false}, {"1.0", "us", false}};
  std::vector<Player*> others;
  for (size_t i = 0; i < cases.size(); ++i)
    others.push_back(&Join("uid-o" + std::to_string(i), "channel_1", 20, std::get<0>(cases[i]), std::get<1>(cases[i])));
  EXPECT_TRUE(alice.client->PublishMessage("channel_1", "who hears me"));
  // The first case is the control: once that player has heard the line, it has gone through the
  // server. The settling time then gives a line delivered to the wrong group the chance to show
  // up.
  ASSERT_TRUE(Until([&] { return others[0]->listener.lines.size() == 1; }));
  Settle();
  for (size_t i = 0; i < cases.size(); ++i)
    EXPECT_EQ(others[i]->listener.lines.size(), std::get<2>(cases[i]) ? 1u : 0u) << "case " << i;
}

TEST_F(ChatServerTest, ForgedMalformedAndOversizedPacketsAreRefusedAndTheOthersGoOn) {
  Player& alice = Join("uid-a", "channel_1", 20);
  RawPeer raw(server->Port());
  ASSERT_TRUE(raw.Up());
  // Sends the bytes and waits until the server's count of refusals has grown by the given number.
  // The count is read before sending, so earlier refusals do not satisfy the wait.
  const auto refusedAfter = [&](const std::vector<uint8_t>& bytes, int more) {
    const int before = server->RefusedPackets();
    raw.Send(bytes);
    return Until([&] {
      raw.Pump();
      return server->RefusedPackets() >= before + more;
    });
  };
  // No one signs in as the system.
  EXPECT_TRUE(refusedAfter(ChatHello(platform::ChatClient::SYSTEM_SENDER).Bytes(), 1));
  // Before any hello, a publish goes nowhere.
  RoomWireWriter early(static_cast<uint8_t>(ChatKind::Publish));
  early.Text("channel_1").Text("sneaking in");
  EXPECT_TRUE(refusedAfter(early.Bytes(), 1));

  raw.Pump();
  // This hello goes over the same connection as the two refused packets, so it also shows that a
  // refusal leaves the connection open and able to sign in.
  raw.Send(ChatHello("uid-m").Bytes());
  ASSERT_TRUE(Until([&] { return raw.Pump(ChatKind::Connected); }));
  RoomWireWriter subscribe(static_cast<uint8_t>(ChatKind::Subscribe));
  subscribe.Texts({"channel_1"}).I32(0);
  raw.Send(subscribe.Bytes());
  // The peer has to be signed in and subscribed before the next packets. Otherwise they could be
  // refused for that reason, and the test would say nothing about their contents.
  ASSERT_TRUE(Until([&] { return raw.Pump(ChatKind::Subscribed); }));

  // A sender the packet names itself: bytes the protocol has no place for.
  RoomWireWriter forged(static_cast<uint8_t>(ChatKind::Publish));
  // A publish carries a channel and a message. The third text tries to pass as alice's user id,
  // and the packet is refused instead of being delivered with that text ignored.
  forged.Text("channel_1").Text("I am alice").Text("uid-a");
  EXPECT_TRUE(refusedAfter(forged.Bytes(), 1));
  // Cut short, oversized, a second hello and an unknown kind.
  EXPECT_TRUE(refusedAfter(std::vector<uint8_t>{static_cast<uint8_t>(ChatKind::Publish), 9, 0, 0, 0, 'c'}, 1));
  RoomWireWriter big(static_cast<uint8_t>(ChatKind::Publish));
  // One byte over the limit, the smallest size that has to be refused.
  big.Text("channel_1").Text(std::string(platform::ChatWire::MAX_MESSAGE_BYTES + 1, 'x'));
  EXPECT_TRUE(refusedAfter(big.Bytes(), 1));
  // The connection is already signed in as uid-m, and a second hello may not change that identity.
  EXPECT_TRUE(refusedAfter(ChatHello("uid-m2").Bytes(), 1));
  EXPECT_TRUE(refusedAfter(std::vector<uint8_t>{99}, 1));
  Settle();
  EXPECT_TRUE(alice.listener.lines.empty()) << "nothing refused reached the channel";

  // What the hand-made peer publishes properly carries its own user id, and alice chats on.
  RoomWireWriter honest(static_cast<uint8_t>(ChatKind::Publish));
  honest.Text("channel_1").Text("hi");
  raw.Send(honest.Bytes());
  ASSERT_TRUE(Until([&] {
    raw.Pump();
    return alice.listener.lines.size() == 1;
  }));
  EXPECT_TRUE(alice.client->PublishMessage("channel_1", "still here"));
  ASSERT_TRUE(Until([&] {
    raw.Pump();
    return alice.listener.lines.size() == 2;
  }));
  // The packet held only the channel and the text; the server added uid-m from the hello this
  // connection signed in with.
  EXPECT_EQ(alice.listener.lines[0], (Line{"channel_1", "uid-m", "hi"}));
  EXPECT_EQ(alice.listener.lines[1], (Line{"channel_1", "uid-a", "still here"}));
}

TEST_F(ChatServerTest, DisconnectingByClientLogicEndsTheChatAndAReconnectSeesTheHistory) {
  Player& alice = Join("uid-a", "channel_1", 20);
  Player& system = Add("uid-s");
  // Add has returned without waiting for the connection, so this second call meets a client that
  // is still busy with the first and is turned down.
  EXPECT_FALSE(system.client->Connect("rpg", "1.0", "uid-s")) << "already connecting";
  // This client stands outside the players list and is never served. The reserved name is
  // therefore turned down by the Connect call itself, without an answer from the server.
  EnetChatClient reserved("127.0.0.1", server->Port(), system.listener);
  reserved.SetChatRegion("kr");
  EXPECT_FALSE(reserved.Connect("rpg", "1.0", platform::ChatClient::SYSTEM_SENDER));
  EXPECT_TRUE(alice.client->SetOnlineStatus(platform::ChatUserStatus::Online));
  // No client is served between this publish and the disconnect, so the line is on its way out
  // when the connection is closed. The history read at the end shows that it still arrived.
  EXPECT_TRUE(alice.client->PublishMessage("channel_1", "before"));
  alice.client->Disconnect();
  // Disconnecting takes effect locally at once: chatting stops and the channels are forgotten
  // before the server has reacted.
  EXPECT_FALSE(alice.client->CanChat());
  EXPECT_FALSE(alice.client->PublishMessage("channel_1", "after"));
  EXPECT_EQ(alice.client->FindChannel("channel_1"), nullptr);
  // The one peer left is uid-s. Waiting for both sides makes sure that the listener was told and
  // that the server has let go of the old connection before alice signs in again.
  ASSERT_TRUE(Until([&] { return alice.listener.disconnected == 1 && server->ChatPeers() == 1; }));
  EXPECT_EQ(alice.client->State(), platform::ChatState::Disconnected);

  // What was published before the disconnection still reached the channel.
  ASSERT_TRUE(alice.client->Connect("rpg", "1.0", "uid-a"));
  ASSERT_TRUE(Until([&] { return alice.client->CanChat(); }));
  ASSERT_TRUE(alice.client->Subscribe({"channel_1"}, 20));
  ASSERT_TRUE(Until([&] { return alice.client->FindChannel("channel_1") != nullptr; }));
  // Alice was the only subscriber, so the channel kept its history while nobody was in it. The
  // refused "after" is not part of it.
  EXPECT_EQ(alice.client->FindChannel("channel_1")->messages, std::vector<std::string>{"before"});
}

}  // namespace
