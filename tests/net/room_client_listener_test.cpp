// The room client over the in-process hub, with scripted players as the other side: connecting,
// the map's room, the hero handshake both ways, what the world hears, the mends against peers that
// hand out or claim heroes that are not theirs, the online switch and the hub's time-to-live.
#include "battle/world/world_test_fixture.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/characters/hero_local_chat.h"
#include "net/network_manager.h"
#include "net/pel_global.h"
#include "net/photon_hero_data.h"
#include "net/room_client_listener.h"
#include "net/room_hero_records.h"
#include "platform/rooms/room_client.h"
#include "platform/rooms/room_hub.h"
#include "room_peer/room_peer.h"

namespace {

using namespace world_core_test;
using platform::LogCapture;
using servers::RoomPeer;

constexpr float kFrame = 1.0f / 30.0f;

// A line of the level that holds the text.
bool Has(const LogCapture& capture, platform::LogLevel level, const std::string& text) {
  for (const platform::LogLine& line : capture.Lines())
    if (line.level == level && line.text.find(text) != std::string::npos) return true;
  return false;
}

// Puts the listener and scripted RoomPeer players on one in-process hub. Actor numbers follow the
// order of joining: in a room that the local player opens it is actor 1 and the first peer is 2,
// while in a room that a peer opens the peer is 1 and also the master.
class RoomListenerTest : public WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    Load(kField);
    mine = world->CurrentHero();
    ASSERT_NE(mine, nullptr);
    hub = std::make_unique<platform::RoomHub>();
    // The listener's client comes from this factory, so it is set before CreateOrConnect. The
    // lambda captures the fixture, which is why TearDown takes it out again.
    RoomClientListener::SetClientFactory([this] { return hub->CreateClient(); });
    RoomClientListener::startKeepAliveThread = false;
    // The user key is made of this id and the name below, so both are set before the listener is
    // created for the hero.
    hero().userId = "uid-local";
    hero().name = "Local";
    listener = RoomClientListener::CreateOrConnect(&hero(), nullptr);
    ASSERT_NE(listener, nullptr);
    Step(2);
    field = world->CurrentMapData();
    ASSERT_NE(field, nullptr);
  }
  void TearDown() override {
    // Peers hold references to their clients, and the clients come from the hub, so they go in
    // that order, then the listener, then the hub. The listener is null if SetUp stopped early.
    // The factory and the keep-alive flag are static and are put back for other tests.
    peers.clear();
    peerClients.clear();
    if (listener != nullptr) platform::DestroyImmediate(listener->node());
    hub.reset();
    RoomClientListener::SetClientFactory(nullptr);
    RoomClientListener::startKeepAliveThread = true;
    WorldTest::TearDown();
  }

  // Frames of the game, the hub and the scripted players.
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      Frames(1, kFrame);
      // As the battle scene's update chain does: spawns register, copies glide.
      manager->OnUpdate(kFrame);
      // Hub time advances with the game's frames, not with the real clock: thirty passes are one
      // second, which the tests of room and slot lifetimes rely on.
      hub->Service(kFrame);
      for (auto& peer : peers) peer->Step();
    }
  }
  // The extra frame makes up for the cut to a whole number: 9 s is 270 frames plus 1.
  void StepSeconds(float seconds) { Step(static_cast<int>(seconds / kFrame) + 1); }

  RoomPeer& AddPeer(const std::string& name, int level = 7) {
    // The client is stored first because the peer keeps a reference to it. Both lists hold
    // pointers, so the returned reference stays good when later peers make the lists grow. The
    // name also forms the user id, so each peer in a test needs its own.
    peerClients.push_back(hub->CreateClient());
    peers.push_back(std::make_unique<RoomPeer>(*peerClients.back(), engine->CreateNode("peers"), "uid-" + name, name, level));
    return *peers.back();
  }
  // The local hero online on the test's field map, handshake done.
  void GoOnline() {
    listener->SetOnlineMode(true, field);
    Step(10);
    ASSERT_TRUE(listener->Client()->InRoom());
    ASSERT_EQ(world->GetHeroDataByActorNumber(listener->Client()->ActorNumber()), &hero()) << "the world shows the hero";
  }
  static uint8_t FieldMax() { return static_cast<uint8_t>(ConstantDataTable::FieldMapMaxPlayerCount()); }
  std::string RoomMap() const {
    // The map property reads type_number: 1_4 is field map 4 and 0_1 is town map 1. A room without
    // the property gives an empty text, so the comparison fails instead of the lookup throwing.
    const platform::RoomProperties props = listener->Client()->RoomCustomProperties();
    const auto found = props.find("m");
    return found != props.end() ? std::get<std::string>(found->second) : std::string();
  }
  void RaiseFrom(platform::RoomClient& client, PunRoomEvent code, const std::string& content,
                 std::vector<int32_t> targets = {}) {
    // Sends through the bare client, past the scripted behaviour of RoomPeer, so a test can raise
    // an event that a normal player would not. All receivers includes the sender itself.
    platform::RoomEventOptions options;
    options.receivers = platform::RoomReceivers::All;
    options.targetActors = std::move(targets);
    client.RaiseEvent(static_cast<uint8_t>(code), content, options);
  }
  Hero* RemoteHero(int32_t actor) const {
    // Goes from actor number to runtime id to object and gives null if either step finds nothing,
    // so a test can ask the same question before and after a player leaves.
    const auto found = world->ActorNumberToRuntimeID().find(actor);
    return found != world->ActorNumberToRuntimeID().end() ? dynamic_cast<Hero*>(manager->Get(found->second)) : nullptr;
  }

  std::unique_ptr<platform::RoomHub> hub;
  RoomClientListener* listener = nullptr;
  Hero* mine = nullptr;
  const MapInfo* field = nullptr;
  // Declared ahead of the peers: members are destroyed in reverse order, so the peers go before
  // the clients they refer to even without TearDown.
  std::vector<std::unique_ptr<platform::HubRoomClient>> peerClients;
  std::vector<std::unique_ptr<RoomPeer>> peers;
};

TEST_F(RoomListenerTest, StartsOfflineAndTheUserKeyIsTheHerosIdAndName) {
  EXPECT_EQ(listener->UserKey(), hero().userId + "_" + hero().name);
  EXPECT_TRUE(listener->Client()->IsOfflineMode());
  // Offline mode counts as connected to the master, so this flag alone does not tell that a room
  // can be joined; the refused join below shows it.
  EXPECT_TRUE(listener->IsConnectedToMaster());
  EXPECT_FALSE(listener->IsOnlineMode());
  EXPECT_EQ(RoomClientListener::PhotonVerstion(), std::string(PelGlobal::RoomVersionPrefix()) + "1");
  EXPECT_EQ(RoomClientListener::Instance(), listener);
  EXPECT_EQ(RoomClientListener::CreateOrConnect(&hero(), nullptr), listener) << "one per run";
  // Offline, a join stops at once.
  LogCapture capture;
  listener->JoinRoom(MapType::Field, 3);
  EXPECT_TRUE(Has(capture, platform::LogLevel::Info, "오프라인 모드이므로 접속 중단"));
  EXPECT_FALSE(listener->LastJoinRoomRequest().has_value());

  HeroData nameless;
  // With no id and no name the key is empty, not a lone underscore.
  EXPECT_EQ(PhotonUserKey::GetUserKey(nameless), "");
  nameless.userId = hero().userId;
  nameless.name = hero().name;
  EXPECT_TRUE(PhotonUserKey::IsSame(nameless, hero()));
}

TEST_F(RoomListenerTest, GoingOnlineJoinsTheMapsRoomAndSpawnsTheOwnHeroAsMaster) {
  LogCapture capture;
  GoOnline();
  EXPECT_EQ(RoomMap(), core::Format("1_{0}", field->no));
  EXPECT_TRUE(listener->Client()->IsMasterClient());
  EXPECT_EQ(listener->Client()->MaxPlayers(), ConstantDataTable::FieldMapMaxPlayerCount());
  // View ids are the actor number times 1000 plus 1: actor 1 gets 1001, the first peer after it
  // 2001.
  EXPECT_EQ(mine->ViewID(), 1001) << "the master answers its own JoinHero";
  EXPECT_EQ(world->ActorNumberToRuntimeID().at(1), mine->RuntimeID());
  const auto me = listener->Client()->Player(1);
  ASSERT_TRUE(me.has_value());
  EXPECT_EQ(me->properties.count("v_id"), 1u);
  EXPECT_EQ(me->properties.count("h_d"), 1u);
  EXPECT_EQ(me->properties.count("h_p"), 1u);
  for (const char* line : {"Wait connect to master", "OnCreateRoom", "OnJoinedRoom", "CurrentPlayer : 1"})
    EXPECT_TRUE(Has(capture, platform::LogLevel::Info, line)) << line;

  // Online twice: nothing starts.
  listener->SetOnlineMode(true, field);
  EXPECT_FALSE(listener->IsSwitchingMode());
}

TEST_F(RoomListenerTest, OnlyTheNewestRequestMadeBeforeTheMasterIsJoined) {
  GoOnline();
  listener->Disconnect();
  Step();
  listener->Connect(&hero());
  LogCapture capture;
  // Connect has been called but no frame stepped, so the master is not reached yet and requests
  // queue up. On arrival only the newest, map 4, is joined, and the queue is emptied.
  listener->RequestJoinRoom(MapType::Field, 3);
  listener->RequestJoinRoom(MapType::Field, 4);
  EXPECT_EQ(listener->PendingJoinRequests(), 2u);
  EXPECT_TRUE(Has(capture, platform::LogLevel::Info, "아직 마스터에 접속하지 못하여"));
  Step(3);
  EXPECT_EQ(RoomMap(), "1_4");
  EXPECT_EQ(listener->PendingJoinRequests(), 0u);

  // The town while in a field room: out first, in after the return to the master.
  listener->RequestJoinRoom(MapType::Town, 1);
  EXPECT_TRUE(Has(capture, platform::LogLevel::Info, "다른방에 있어서 먼저 나간 이후 진행합니다."));
  Step(3);
  EXPECT_EQ(RoomMap(), "0_1");
  EXPECT_EQ(listener->Client()->MaxPlayers(), ConstantDataTable::TownMapMaxPlayerCount());
}

TEST_F(RoomListenerTest, ASecondJoinUnderWayAndFullRoomsByMapType) {
  GoOnline();
  listener->LeaveRoom();
  Step(3);
  LogCapture capture;
  listener->JoinRoom(MapType::Field, 5);
  // Unlike with queued requests, the earlier call wins here: the join to room 5 is already running
  // and the one to 6 is dropped.
  listener->JoinRoom(MapType::Field, 6);
  EXPECT_TRUE(Has(capture, platform::LogLevel::Info, "이미 접속중이므로 중단"));
  Step(3);
  EXPECT_EQ(RoomMap(), "1_5");

  struct Case {
    MapType type;
    bool retries;
  };
  for (const Case& c : {Case{MapType::Field, true}, Case{MapType::Town, true}, Case{MapType::Chaos, false}}) {
    listener->LeaveRoom();
    Step(3);
    capture.Clear();
    listener->JoinRoom(c.type, 9);
    // The service answers "full" before the join lands.
    listener->OnJoinRandomFailed(platform::RoomErrorCode::RoomFull, "Room full");
    EXPECT_TRUE(Has(capture, platform::LogLevel::Warning, "방이 꽉찼습니다."));
    EXPECT_EQ(Has(capture, platform::LogLevel::Info, "방이 꽉차서 다음채널로 다시 방 만들기 시도합니다."), c.retries)
        << static_cast<int>(c.type);
    EXPECT_TRUE(Has(capture, platform::LogLevel::Error, "OnJoinRoomFailed(32765, Room full"));
    Step(3);
  }
  // Another code is only logged.
  capture.Clear();
  listener->OnJoinRandomFailed(platform::RoomErrorCode::RoomClosed, "closed");
  EXPECT_FALSE(Has(capture, platform::LogLevel::Warning, "방이 꽉찼습니다."));
}

TEST_F(RoomListenerTest, TwoPlayersSeeEachOtherMoveChatAndLeaveAndALaterThirdGetsBoth) {
  GoOnline();
  RoomPeer& second = AddPeer("second", 12);
  // Type, number and player limit match the listener's room, so this join lands there instead of
  // opening another room.
  ASSERT_TRUE(second.Join(1, field->no, FieldMax()));
  Step(4);
  // The master spawned the newcomer on both sides and showed it its own hero.
  EXPECT_EQ(second.ViewID(), 2001);
  ASSERT_TRUE(second.Remotes().contains(1));
  EXPECT_EQ(second.Remotes().at(1).viewID, 1001);
  HeroData* copy = world->GetHeroDataByActorNumber(2);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->name, "second");
  EXPECT_EQ(copy->level, 12);
  Hero* copyHero = RemoteHero(2);
  ASSERT_NE(copyHero, nullptr);
  EXPECT_EQ(copyHero->ViewID(), 2001);

  // It walks; its copy follows through the stream.
  const platform::Vector3 start = copyHero->LocalPosition();
  second.MoveTo(start + platform::Vector3{80.0f, 0.0f, 0.0f});
  StepSeconds(3.0f);
  // The copy glides after the streamed positions, so the test asks for only half of the 80 units
  // and does not depend on exact timing.
  EXPECT_GT(copyHero->LocalPosition().x, start.x + 40.0f);
  // And it reads the hero's stream.
  EXPECT_GT(second.Remotes().at(1).reads, 0);

  std::vector<std::string> heard;
  // The hook is static and writes to a local variable, so it is taken out again before that
  // variable goes.
  HeroLocalChat::onLocalMessage = [&heard](const UserChatMessage& line) { heard.push_back(line.message); };
  EXPECT_TRUE(second.Chat("hello, field"));
  Step(2);
  HeroLocalChat::onLocalMessage = nullptr;
  EXPECT_EQ(heard, std::vector<std::string>{"hello, field"});

  RoomPeer& third = AddPeer("third");
  ASSERT_TRUE(third.Join(1, field->no, FieldMax()));
  Step(4);
  ASSERT_TRUE(third.Remotes().contains(1));
  ASSERT_TRUE(third.Remotes().contains(2));
  // The third player also learns of a hero that was spawned before it joined, under the same view
  // id that the others use.
  EXPECT_EQ(third.Remotes().at(2).viewID, 2001);
  EXPECT_NE(RemoteHero(3), nullptr);

  second.Leave();
  Step(3);
  EXPECT_EQ(RemoteHero(2), nullptr);
  EXPECT_FALSE(world->ActorNumberToRuntimeID().contains(2));
  EXPECT_FALSE(third.Remotes().contains(2));
}

TEST_F(RoomListenerTest, ANewcomerIsSpawnedByThePeerMasterAndTheMasterSwitchesWhenItLeaves) {
  RoomPeer& first = AddPeer("first");
  ASSERT_TRUE(first.Join(1, 0, FieldMax()));
  Step(3);
  ASSERT_TRUE(first.Spawned());
  // The field test map's number differs: join the peer's room by its map.
  listener->SetOnlineMode(true, nullptr);
  Step(2);
  LogCapture capture;
  listener->LeaveRoom();
  Step(2);
  // Field map 0 gives 1_0, the room that the peer opened above, so the listener enters it second
  // and is not the master.
  listener->JoinRoom(MapType::Field, 0);
  Step(4);
  EXPECT_FALSE(listener->Client()->IsMasterClient());
  const int32_t me = listener->Client()->ActorNumber();
  // Here the peer hands out the id, by the same rule and from this player's actor number. The
  // peer's own record of the hero must agree with it, as checked below.
  EXPECT_EQ(mine->ViewID(), me * platform::RoomClient::MAX_VIEW_IDS + 1);
  ASSERT_NE(RemoteHero(1), nullptr) << "the master's hero";
  EXPECT_EQ(RemoteHero(1)->ViewID(), 1001);
  EXPECT_EQ(first.Remotes().at(me).viewID, mine->ViewID());

  first.Leave();
  Step(3);
  EXPECT_TRUE(listener->Client()->IsMasterClient());
  EXPECT_TRUE(Has(capture, platform::LogLevel::Info, core::Format("OnMasterClientSwitched({0}, ", me)));
  EXPECT_EQ(RemoteHero(1), nullptr);
}

TEST_F(RoomListenerTest, SpawnsFromANonMasterAndJoinsUnderAnotherKeyAreIgnored) {
  GoOnline();
  RoomPeer& honest = AddPeer("honest");
  ASSERT_TRUE(honest.Join(1, field->no, FieldMax()));
  Step(4);
  ASSERT_TRUE(honest.Spawned());
  // This is the honest peer's own connection, so the made-up events arrive as sent by player 2,
  // who is not the master.
  platform::HubRoomClient& rogue = *peerClients.back();
  const size_t mapped = world->ActorNumberToRuntimeID().size();

  LogCapture capture;
  // A peer that is not the master hands out a view id for the local hero and one for itself.
  RaiseFrom(rogue, PunRoomEvent::SpawnHero, NetworkManager::SerializeObject(SpawnHeroData{listener->UserKey(), 1, 2500, {}}));
  RaiseFrom(rogue, PunRoomEvent::SpawnHero, NetworkManager::SerializeObject(SpawnHeroData{honest.UserKey(), 2, 2600, {}}));
  Step(2);
  EXPECT_EQ(capture.Count(platform::LogLevel::Warning), 2u);
  EXPECT_TRUE(Has(capture, platform::LogLevel::Warning, "SpawnHero from player 2, who is not the master client"));
  // The id 2500 was refused although it came with the right user key and actor number, because
  // what counts is who sent the spawn.
  EXPECT_EQ(mine->ViewID(), 1001);
  EXPECT_EQ(world->ActorNumberToRuntimeID().size(), mapped);

  // A JoinHero naming the local player's key: the master hands out nothing.
  capture.Clear();
  platform::RoomEventOptions toMaster;
  toMaster.receivers = platform::RoomReceivers::MasterClient;
  // The key is the local player's while the sender is player 2. The master compares the two before
  // it hands out an id, so no spawn follows.
  rogue.RaiseEvent(static_cast<uint8_t>(PunRoomEvent::JoinHero),
                   NetworkManager::SerializeObject(JoinHeroData{listener->UserKey(), {}}), toMaster);
  Step(3);
  EXPECT_TRUE(Has(capture, platform::LogLevel::Warning, "JoinHero from player 2 names another user key"));
  EXPECT_FALSE(Has(capture, platform::LogLevel::Info, "OnSpawnMyHero"));
  EXPECT_EQ(mine->ViewID(), 1001);
  // The honest peer, hearing the rogue's spawns too, refused them as well.
  EXPECT_EQ(honest.Refused(), 2);
}

TEST_F(RoomListenerTest, SpawnsForPlayersGoneAndChangesBeforeASpawnAreOnlyLogged) {
  RoomPeer& master = AddPeer("master");
  ASSERT_TRUE(master.Join(1, 0, FieldMax()));
  Step(3);
  listener->SetOnlineMode(true, nullptr);
  Step(2);
  listener->LeaveRoom();
  Step(2);
  listener->JoinRoom(MapType::Field, 0);
  Step(4);
  ASSERT_TRUE(listener->Client()->InRoom());

  LogCapture capture;
  // This sender is the master, so the spawn is not refused for its origin; it fails because no
  // player 9 is in the room.
  RaiseFrom(*peerClients.back(), PunRoomEvent::SpawnHero, NetworkManager::SerializeObject(SpawnHeroData{"x_y", 9, 9001, {}}));
  RaiseFrom(*peerClients.back(), PunRoomEvent::SpawnHero, "not json");
  Step(2);
  EXPECT_TRUE(Has(capture, platform::LogLevel::Error, "not found player"));

  // A player in the room whose hero was never spawned changes its properties.
  peerClients.push_back(hub->CreateClient());
  platform::HubRoomClient& silent = *peerClients.back();
  platform::RoomConnectSettings settings{RoomClientListener::APP_ID, RoomClientListener::PhotonVerstion(), "kr", "quiet_one", "quiet", false};
  ASSERT_TRUE(silent.Connect(settings));
  // No RoomPeer steps this client, so its connection is served by hand. Without a RoomPeer it
  // sends no JoinHero either, and so its player stays in the room without a hero.
  silent.Service();
  platform::RoomJoinRandomOptions join;
  join.expectedProperties = {{"m", std::string("1_0")}};
  join.expectedMaxPlayers = FieldMax();
  ASSERT_TRUE(silent.JoinRandomOrCreateRoom(join, {}));
  silent.SetLocalPlayerProperties({{"h_p", NetworkManager::SerializeObject(PositionData{{1, 2, 0}})}});
  Step(2);
  EXPECT_TRUE(Has(capture, platform::LogLevel::Warning, "스폰 되지 않았거나 이미 떠난 플레이어 입니다. nickname : quiet"));
}

TEST_F(RoomListenerTest, OffWhileConnectedDisconnectsFirstAndTheHubKeepsAndClosesRooms) {
  GoOnline();
  RoomPeer& other = AddPeer("other");
  ASSERT_TRUE(other.Join(1, field->no, FieldMax()));
  Step(4);
  ASSERT_NE(RemoteHero(2), nullptr);

  // The local player drops out inactive: its slot stays 10 s, the other hears it left at once.
  listener->LeaveRoom();
  Step(2);
  EXPECT_FALSE(other.Remotes().contains(1));
  // Seen from the other player's client, the hub still lists the slot, although that player has
  // already dropped the hero.
  auto slot = peerClients.back()->Player(1);
  ASSERT_TRUE(slot.has_value());
  EXPECT_TRUE(slot->isInactive);
  // With the two frames before it this makes about 9.1 s, inside the 10 s; the 1.5 s below bring
  // it to about 10.6 s, past the limit.
  StepSeconds(9.0f);
  EXPECT_TRUE(peerClients.back()->Player(1).has_value());
  StepSeconds(1.5f);
  EXPECT_FALSE(peerClients.back()->Player(1).has_value());

  // Empty, the room closes after 1 s.
  other.Leave();
  Step(1);
  EXPECT_EQ(hub->RoomNames().size(), 1u);
  StepSeconds(1.2f);
  EXPECT_TRUE(hub->RoomNames().empty());

  listener->JoinRoom(field->type, field->no);
  Step(3);
  ASSERT_TRUE(listener->Client()->InRoom());
  LogCapture capture;
  listener->SetOnlineMode(false, field);
  Step(4);
  EXPECT_FALSE(listener->IsOnlineMode());
  EXPECT_TRUE(listener->Client()->IsOfflineMode());
  EXPECT_FALSE(listener->Client()->InRoom());
  EXPECT_EQ(mine->ViewID(), 0);
  const auto& lines = capture.Lines();
  // The ClientRequest cause shows that the listener ended the connection itself before it went
  // offline, and did not lose it.
  const auto disconnected = std::find_if(lines.begin(), lines.end(), [](const platform::LogLine& l) {
    return l.text.find("RoomClientListener.OnDisconnected(ClientRequest)") != std::string::npos;
  });
  EXPECT_NE(disconnected, lines.end());
}

}  // namespace

namespace {

TEST_F(RoomListenerTest, TheNetworkManagersRoomCommandsReachTheOneRoomClient) {
  NetworkManager* network = NetworkManager::Instance();
  network->setUserData(user);
  network->StartPhotonNetwork();
  // The manager takes over the listener made in SetUp instead of making a second one, so the
  // test's hub stays in use.
  EXPECT_EQ(network->RoomListener(), listener) << "one room client for the run";
  EXPECT_FALSE(network->GetRoomOlineMode());
  network->SetRooomOnlineMode(true, field);
  Step(10);
  EXPECT_TRUE(network->GetRoomOlineMode());
  ASSERT_TRUE(listener->Client()->InRoom());

  RoomPeer& other = AddPeer("other");
  ASSERT_TRUE(other.Join(1, field->no, FieldMax()));
  Step(4);
  // A look change goes to the room with the others told.
  hero().level += 1;
  network->RequestHeroDataChange(&hero());
  Step(2);
  // Read from the other player's client, so the new level has crossed the hub and is not just the
  // local copy.
  const auto seen = peerClients.back()->Player(1);
  ASSERT_TRUE(seen.has_value());
  const auto record = NetworkManager::DeserializeJsonStringForStruct<Game::Network::Server::PhotonHeroData>(
      std::get<std::string>(seen->properties.at("h_d")));
  ASSERT_TRUE(record.has_value());
  EXPECT_EQ(record->level, hero().level);

  // The battle load of the town moves the hero's room; a mode's load leaves it.
  network->RequestJoinRoom(static_cast<int32_t>(MapType::Town), 1);
  Step(4);
  EXPECT_EQ(RoomMap(), "0_1");
  network->DisconnectPhoton();
  Step(2);
  EXPECT_FALSE(listener->Client()->InRoom());
  EXPECT_EQ(mine->ViewID(), 0);
}

}  // namespace
