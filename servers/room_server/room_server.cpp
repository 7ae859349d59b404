/*
 * Serves rooms and chat to ENet peers by giving each connection its own clients of two in-process
 * hubs. Poll takes the arrived packets, OnReceive reads each one and turns it into a call on the
 * peer's room client, and kinds from 64 up go on to OnChatReceive. The answers come back when Poll
 * services the clients, through PeerCallbacks and PeerChatListener, which write them as packets to
 * the same peer. Remote calls and view streams do not pass through the hub: ForwardToRoom sends
 * them straight to the peers in the room. The peer map has no lock, so one thread at a time may
 * poll; other threads read the atomic counters.
 */
#include "room_server/room_server.h"

#include <enet/enet.h>

#include <chrono>
#include <utility>

#include "platform/chat/chat_hub.h"
#include "platform/chat/chat_wire.h"
#include "platform/log.h"
#include "platform/rooms/enet_room_client.h"
#include "platform/rooms/room_hub.h"
#include "platform/rooms/room_wire.h"

namespace servers {

using platform::RoomWireReader;
using platform::RoomWireWriter;
using Kind = platform::RoomWire::Kind;
using ChatKind = platform::ChatWire::Kind;

namespace {

// ENet takes over the packet only when enet_peer_send returns 0, so on a failure it is destroyed
// here or it would leak. A packet that cannot be created or queued is dropped without word to the
// caller.
void SendTo(_ENetPeer* peer, const std::vector<uint8_t>& bytes, bool reliable = true, uint8_t channel = 0) {
  ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
  if (packet != nullptr && enet_peer_send(peer, channel, packet) != 0) enet_packet_destroy(packet);
}

std::string PeerName(const _ENetPeer* peer) {
  char host[64] = {};
  enet_address_get_host_ip(&peer->address, host, sizeof host);
  return std::string(host) + ":" + std::to_string(peer->address.port);
}

}  // namespace

// The state of one connection, held on the heap because both listeners keep a reference to it: it
// must not move while they live. Members are destroyed in reverse order, so chat goes before the
// chatListener it was given; keep that order when adding fields.
struct RoomServer::Peer {
  _ENetPeer* enet = nullptr;
  std::string name;
  std::unique_ptr<platform::HubRoomClient> client;
  std::unique_ptr<PeerCallbacks> callbacks;
  // A chat peer's client of the chat hub, from its chat hello on.
  std::unique_ptr<PeerChatListener> chatListener;
  std::unique_ptr<platform::HubChatClient> chat;
  // Seconds on the clock of Now(), set at the connect and by packets that could be read. An empty,
  // oversized or malformed packet does not move it, so a peer that sends nothing else still times
  // out.
  double lastHeard = 0.0;
  // Set once a room hello has connected the client; from then on a further room hello or a chat
  // hello is refused.
  bool greeted = false;
};

// What the chat hub tells one peer's chat client, sent on to the peer as it is served.
class RoomServer::PeerChatListener : public platform::IChatClientListener {
 public:
  explicit PeerChatListener(Peer& peer) : peer_(peer) {}

  void DebugReturn(platform::ChatDebugLevel, const std::string&) override {}
  void OnChatStateChange(platform::ChatState) override {}
  void OnConnected() override { SendTo(peer_.enet, RoomWireWriter(static_cast<uint8_t>(ChatKind::Connected)).Bytes()); }
  void OnDisconnected() override {
    SendTo(peer_.enet, RoomWireWriter(static_cast<uint8_t>(ChatKind::Disconnected)).Bytes());
  }
  // For each channel the history goes out first and Subscribed after it. Both are reliable on ENet
  // channel 0, which keeps their order, so a peer that reads Subscribed already has the backlog.
  void OnSubscribed(const std::vector<std::string>& channels, const std::vector<bool>&) override {
    for (const std::string& name : channels) {
      platform::ChatChannel* channel = peer_.chat->FindChannel(name);
      if (channel == nullptr) continue;
      // The history goes one message a packet, so that no packet outgrows the limit.
      for (size_t i = 0; i < channel->messages.size(); ++i) {
        RoomWireWriter w(static_cast<uint8_t>(ChatKind::History));
        w.Text(name).Text(channel->senders[i]).Text(channel->messages[i]);
        SendTo(peer_.enet, w.Bytes());
      }
      // The server's copy need not grow past the hub's own history.
      channel->messageLimit = static_cast<int>(platform::ChatHub::HISTORY_LIMIT);
      // Trimmed only after the loop above, so the history just sent is not cut by it.
      channel->TruncateMessages();
      RoomWireWriter w(static_cast<uint8_t>(ChatKind::Subscribed));
      w.Text(name);
      SendTo(peer_.enet, w.Bytes());
    }
  }
  void OnUnsubscribed(const std::vector<std::string>&) override {}
  void OnGetMessages(const std::string& channelName, const std::vector<std::string>& senders,
                     const std::vector<std::string>& messages) override {
    // Stops at the shorter list, so a message without a sender is not sent.
    for (size_t i = 0; i < messages.size() && i < senders.size(); ++i) {
      RoomWireWriter w(static_cast<uint8_t>(ChatKind::Message));
      w.Text(channelName).Text(senders[i]).Text(messages[i]);
      SendTo(peer_.enet, w.Bytes());
    }
  }
  void OnPrivateMessage(const std::string&, const std::string&, const std::string&) override {}
  void OnStatusUpdate(const std::string&, int, bool, const std::string&) override {}
  void OnUserSubscribed(const std::string&, const std::string&) override {}
  void OnUserUnsubscribed(const std::string&, const std::string&) override {}

 private:
  Peer& peer_;
};

// What the hub tells one peer's client, sent on to the peer as it is served.
class RoomServer::PeerCallbacks : public platform::IRoomCallbacks {
 public:
  PeerCallbacks(RoomServer& server, Peer& peer) : server_(server), peer_(peer) {}

  void OnConnected() override {
    RoomWireWriter w(Kind::Connected);
    w.U16(static_cast<uint16_t>(server_.options_.serializationRate));
    Send(w);
  }
  void OnRegionListReceived(const std::vector<platform::RoomRegion>& regions) override {
    RoomWireWriter w(Kind::RegionList);
    w.U16(static_cast<uint16_t>(regions.size()));
    for (const auto& region : regions) w.Text(region.name).I32(region.pingMs);
    Send(w);
  }
  void OnConnectedToMaster() override {
    RoomWireWriter w(Kind::ConnectedToMaster);
    w.Text(peer_.client->Region());
    Send(w);
  }
  void OnDisconnected(platform::RoomDisconnectCause cause) override {
    RoomWireWriter w(Kind::Disconnected);
    w.U8(static_cast<uint8_t>(cause));
    Send(w);
  }
  // Sends nothing by itself: the flag travels as the first field of the next Joined packet, so
  // this call has to come before OnJoinedRoom.
  void OnCreatedRoom() override { created_ = true; }
  void OnCreateRoomFailed(int16_t code, const std::string& message) override { Failed(false, code, message); }
  void OnJoinRoomFailed(int16_t code, const std::string& message) override { Failed(false, code, message); }
  void OnJoinRandomFailed(int16_t code, const std::string& message) override { Failed(true, code, message); }
  // Sends the room as a whole: its name, properties, size, this actor, the master and the players.
  // The order of the fields is the wire layout, and the player count must equal the number of
  // player records after it.
  void OnJoinedRoom() override {
    const platform::HubRoomClient& c = *peer_.client;
    // Taken once, so that the count and the records written below come from the same list.
    const std::vector<platform::RoomPlayer> players = c.Players();
    RoomWireWriter w(Kind::Joined);
    w.Bool(created_)
        .Text(c.RoomName())
        .Properties(c.RoomCustomProperties())
        .U8(static_cast<uint8_t>(c.MaxPlayers()))
        .I32(c.ActorNumber())
        .I32(c.MasterClientActorNumber())
        .U16(static_cast<uint16_t>(players.size()));
    for (const auto& player : players) w.Player(player);
    // Cleared after use, or a later join of an existing room would also be told as a creation.
    created_ = false;
    Send(w);
  }
  void OnLeftRoom() override { Send(RoomWireWriter(Kind::LeftRoom)); }
  void OnEvent(const platform::RoomEventData& event) override {
    RoomWireWriter w(Kind::Event);
    w.U8(event.code).Text(event.content).I32(event.senderActorNumber);
    Send(w);
  }
  void OnPlayerEnteredRoom(const platform::RoomPlayer& player) override { SendPlayer(Kind::PlayerEntered, player); }
  void OnPlayerLeftRoom(const platform::RoomPlayer& player) override { SendPlayer(Kind::PlayerLeft, player); }
  void OnRoomPropertiesChanged(const platform::RoomProperties& changed) override {
    RoomWireWriter w(Kind::RoomProperties);
    w.Properties(changed);
    Send(w);
  }
  void OnPlayerPropertiesChanged(const platform::RoomPlayer& player, const platform::RoomProperties& changed) override {
    RoomWireWriter w(Kind::PlayerProperties);
    w.Player(player).Properties(changed);
    Send(w);
  }
  void OnMasterClientSwitched(const platform::RoomPlayer& newMaster) override {
    SendPlayer(Kind::MasterSwitched, newMaster);
  }

 private:
  void Send(const RoomWireWriter& w) { SendTo(peer_.enet, w.Bytes()); }
  void SendPlayer(Kind kind, const platform::RoomPlayer& player) {
    RoomWireWriter w(kind);
    w.Player(player);
    Send(w);
  }
  // One packet kind carries all three failures; the leading flag is true only for a random join.
  // OnReceive writes the same layout by hand when a join cannot start, so the two must change
  // together.
  void Failed(bool random, int16_t code, const std::string& message) {
    RoomWireWriter w(Kind::JoinFailed);
    w.Bool(random).I16(code).Text(message);
    Send(w);
  }

  RoomServer& server_;
  Peer& peer_;
  // True from OnCreatedRoom until the next Joined packet is written.
  bool created_ = false;
};

// Builds the hubs only; no socket is opened before Start.
RoomServer::RoomServer(Options options) : options_(std::move(options)) {
  hub_ = std::make_unique<platform::RoomHub>(options_.serializationRate);
  // The server watches silence itself (packets heard); the hub's own clock never drops a peer.
  hub_->SetTimeout(1e12);
  chatHub_ = std::make_unique<platform::ChatHub>();
}

// The order matters. The polling thread uses everything below, so it is joined first; the clients
// go before the hubs that made them; the ENet host goes before the hold on the library is given
// back.
RoomServer::~RoomServer() {
  Stop();
  clients_.clear();
  hub_.reset();
  chatHub_.reset();
  if (host_ != nullptr) enet_host_destroy(host_);
  if (enetHeld_) platform::ReleaseEnet();
}

// The steady clock does not jump when the system time is set, so such a change cannot time peers
// out or stretch the hub's step.
double RoomServer::Now() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Calling it again once the port is bound changes nothing and returns true. Until it succeeds,
// Poll and RunInBackground return at once.
bool RoomServer::Start() {
  if (host_ != nullptr) return true;
  if (!platform::AcquireEnet()) return false;
  // Noted before the steps that can fail, so the destructor gives ENet back even when the bind
  // does not succeed.
  enetHeld_ = true;
  ENetAddress address;
  // Takes a numeric address and looks up no names, so a host name here makes Start return false.
  if (enet_address_set_host_ip(&address, options_.bindAddress.c_str()) != 0) return false;
  address.port = options_.port;
  // Two channels: 1 carries the view streams and 0 all the rest. The two zeros set no bandwidth
  // limit.
  host_ = enet_host_create(&address, options_.maxPeers, 2, 0, 0);
  if (host_ == nullptr) {
    platform::Log::Error("room server: cannot bind " + options_.bindAddress + ":" + std::to_string(options_.port));
    return false;
  }
  // Read back from the host, since with port 0 in the options the system picks the number.
  port_ = host_->address.port;
  return true;
}

// Does nothing when a thread already runs or no port is bound. The flag is cleared first, so the
// server can be run again after Stop. While the thread runs, no other thread may call Poll.
void RoomServer::RunInBackground() {
  if (thread_.joinable() || host_ == nullptr) return;
  stop_ = false;
  thread_ = std::thread([this] {
    while (!stop_.load()) Poll(5);
  });
}

// Returns once the Poll in progress has ended, and does no harm when no thread was started. It
// joins the thread, so it must not be called from within Poll.
void RoomServer::Stop() {
  stop_ = true;
  if (thread_.joinable()) thread_.join();
}

// Counts, logs and answers the refusal but leaves the connection open, so the peer may go on with
// a better packet. Whether the packet still counts as a sign of life is up to the caller.
void RoomServer::Refuse(Peer& peer, const std::string& reason) {
  ++refused_;
  platform::Log::Warning("room server: a packet from " + peer.name + " is refused: " + reason);
  RoomWireWriter w(Kind::Refused);
  w.Text(reason);
  SendTo(peer.enet, w.Bytes());
}

// Used for both a disconnect seen by ENet and a silent peer. A silent peer is erased at once and
// its disconnect event may follow later; that one finds no entry and returns.
void RoomServer::DropPeer(_ENetPeer* enetPeer) {
  const auto found = clients_.find(enetPeer);
  if (found == clients_.end()) return;
  Peer& peer = *found->second;
  // Taken off before Disconnect, so that leaving sends no packets to a peer that is going away.
  peer.client->RemoveCallbacks(peer.callbacks.get());
  // The player drops out as inactive, its slot kept for the room's time-to-live.
  peer.client->Disconnect();
  // Matches the increment at the chat hello. A chat Bye leaves chat set, so each counted peer is
  // taken off once, when its connection goes.
  if (peer.chat) --chatPeers_;
  clients_.erase(found);
  // An atomic copy of the map's size, so that other threads can ask for it without touching the
  // map.
  peers_ = static_cast<int>(clients_.size());
}

void RoomServer::PublishChatAsOperator(const std::string& appId, const std::string& appVersion, const std::string& region,
                                       const std::string& channelName, const std::string& message) {
  chatHub_->PublishAsOperator(appId, appVersion, region, channelName, message);
}

// False means only that the fields did not read whole, and the caller then refuses the packet as
// malformed. A packet that reads well but is not allowed is refused in here and returns true, so
// it still counts as heard.
bool RoomServer::OnChatReceive(Peer& peer, uint8_t kind, RoomWireReader& reader) {
  switch (static_cast<ChatKind>(kind)) {
    case ChatKind::Hello: {
      uint16_t version = 0;
      std::string appId, appVersion, region, userId;
      // The order of the reads is the wire layout. The chain stops at the first bad field, and
      // AtEnd turns down a packet with bytes left over; the other kinds are read in the same way.
      if (!(reader.U16(version) && reader.Text(appId) && reader.Text(appVersion) && reader.Text(region) &&
            reader.Text(userId) && reader.AtEnd()))
        return false;
      if (version != platform::RoomWire::VERSION) {
        Refuse(peer, "chat protocol version " + std::to_string(version));
        return true;
      }
      // One connection gets one chat client, and a peer that has greeted the rooms cannot open the
      // chat on the same connection.
      if (peer.chat || peer.greeted) {
        Refuse(peer, "a second hello");
        return true;
      }
      // Made before the client, which is handed a reference to it.
      peer.chatListener = std::make_unique<PeerChatListener>(peer);
      peer.chat = chatHub_->CreateHubClient(*peer.chatListener);
      peer.chat->SetChatRegion(region);
      // The hub refuses the reserved sender and empty settings.
      if (!peer.chat->Connect(appId, appVersion, userId)) {
        // Both are cleared, the client first because it refers to the listener. With chat empty
        // again the peer may send another hello with other settings.
        peer.chat.reset();
        peer.chatListener.reset();
        Refuse(peer, "the chat connection settings");
        return true;
      }
      ++chatPeers_;
      return true;
    }
    case ChatKind::Subscribe: {
      std::vector<std::string> channels;
      int32_t history = 0;
      if (!(reader.Texts(channels) && reader.I32(history) && reader.AtEnd())) return false;
      // The client is tested first, so the two tests on the channel list matter only after a
      // hello. An empty list is refused as well as one over the limit.
      if (!peer.chat || channels.empty() || channels.size() > platform::ChatWire::MAX_SUBSCRIBE_CHANNELS) {
        Refuse(peer, !peer.chat ? "a chat subscribe before the chat hello" : "a subscribe to " +
                                                                               std::to_string(channels.size()) + " channels");
        return true;
      }
      if (!peer.chat->Subscribe(channels, history)) Refuse(peer, "a chat subscribe before the chat is connected");
      return true;
    }
    case ChatKind::Publish: {
      std::string channel, message;
      if (!(reader.Text(channel) && reader.Text(message) && reader.AtEnd())) return false;
      if (message.size() > platform::ChatWire::MAX_MESSAGE_BYTES) {
        Refuse(peer, "an oversized chat message of " + std::to_string(message.size()) + " bytes");
        return true;
      }
      // The hub names the sender: this peer's user id, whatever the message says.
      if (!peer.chat || !peer.chat->PublishMessage(channel, message))
        Refuse(peer, "a chat message to a channel this peer is not subscribed to");
      return true;
    }
    case ChatKind::Status: {
      int32_t status = 0;
      if (!(reader.I32(status) && reader.AtEnd())) return false;
      // A status sent before the chat hello is passed over without a refusal.
      if (peer.chat) peer.chat->SetOnlineStatus(status);
      return true;
    }
    // Ends the chat alone: the connection and its Peer remain until ENet reports a disconnect or
    // the peer falls silent.
    case ChatKind::Bye:
      if (!reader.AtEnd()) return false;
      if (peer.chat) peer.chat->Disconnect();
      return true;
    default:
      Refuse(peer, "a packet of unknown kind " + std::to_string(kind));
      return true;
  }
}

// The order within a pass is packets, hub clock, clients, time-outs, flush. Servicing the clients
// after the packets lets answers that are ready leave in the same pass, and a packet that has just
// arrived saves its peer from the time-out.
void RoomServer::Poll(int waitMs) {
  if (host_ == nullptr) return;
  ENetEvent event;
  int wait = waitMs;
  while (enet_host_service(host_, &event, static_cast<enet_uint32>(wait)) > 0) {
    // Only the first call may wait. Once something has arrived, the rest of the queue is drained
    // without waiting, so that the hub's clock is not held up.
    wait = 0;
    if (event.type == ENET_EVENT_TYPE_CONNECT) {
      auto peer = std::make_unique<Peer>();
      peer->enet = event.peer;
      peer->name = PeerName(event.peer);
      peer->client = hub_->CreateClient();
      // The reference is to the heap object, so it stays good when the pointer moves into the map
      // below.
      peer->callbacks = std::make_unique<PeerCallbacks>(*this, *peer);
      peer->client->AddCallbacks(peer->callbacks.get());
      peer->lastHeard = Now();
      clients_[event.peer] = std::move(peer);
      peers_ = static_cast<int>(clients_.size());
    } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
      // A late packet from a peer already dropped finds no entry and is only freed.
      const auto found = clients_.find(event.peer);
      if (found != clients_.end()) {
        Peer& peer = *found->second;
        if (event.packet->dataLength > platform::RoomWire::MAX_PACKET_BYTES)
          Refuse(peer, "oversized packet of " + std::to_string(event.packet->dataLength) + " bytes");
        else
          OnReceive(peer, event.packet->data, event.packet->dataLength);
      }
      // A received packet belongs to the caller, so it is freed on every path. OnReceive gets a
      // bare pointer into it and must copy what it keeps.
      enet_packet_destroy(event.packet);
    } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
      DropPeer(event.peer);
    }
  }

  const double now = Now();
  // The first pass has no earlier time, marked by -1, and steps the hub by 0. After that, passes
  // at 100.00 and 100.02 give a step of 0.02 seconds.
  const float delta = lastPoll_ < 0.0 ? 0.0f : static_cast<float>(now - lastPoll_);
  lastPoll_ = now;
  hub_->Service(delta);
  // Gathered first and dropped afterwards, because DropPeer erases from the map that the loop is
  // walking.
  std::vector<_ENetPeer*> silent;
  for (auto& [enetPeer, peer] : clients_) {
    peer->client->Service();
    if (peer->chat) peer->chat->Service();
    // The limit itself is still allowed: with a time-out of 10 and the last packet at 100.0, the
    // peer stays at 110.0 and goes at 110.1.
    if (now - peer->lastHeard > options_.silenceTimeoutSeconds) silent.push_back(enetPeer);
  }
  for (_ENetPeer* enetPeer : silent) {
    ++silent_;
    Peer& peer = *clients_.at(enetPeer);
    platform::Log::Warning("room server: " + peer.name + " was silent past the time-out and is dropped");
    // Written here by hand, since DropPeer takes the callbacks off before it disconnects the
    // client.
    RoomWireWriter w(Kind::Disconnected);
    w.U8(static_cast<uint8_t>(platform::RoomDisconnectCause::Timeout));
    SendTo(enetPeer, w.Bytes());
    // The later form of the disconnect lets the queued time-out notice go out first; a plain
    // disconnect would throw it away.
    enet_peer_disconnect_later(enetPeer, 0);
    // Must come last, as it destroys the Peer that the reference above names.
    DropPeer(enetPeer);
  }
  // Sends what this pass has queued now, not at the next call of Poll.
  enet_host_flush(host_);
}

// Sends the same bytes to each peer whose room name and region match the sender's. The sender's
// own state is not checked here, so callers must first make sure that it is in a room.
void RoomServer::ForwardToRoom(const Peer& from, const std::vector<uint8_t>& bytes, bool includeSender, uint8_t channel) {
  const std::string room = from.client->RoomName();
  for (const auto& [enetPeer, peer] : clients_) {
    if (!includeSender && peer.get() == &from) continue;
    if (!peer->client->InRoom() || peer->client->RoomName() != room || peer->client->Region() != from.client->Region())
      continue;
    SendTo(enetPeer, bytes, true, channel);
  }
}

// Each case sets ok to whether its fields read whole, then acts. Leaving the switch with ok false
// ends in a refusal as malformed, and with ok true in a new lastHeard. Cases that return early
// have to set lastHeard themselves if the packet should count as heard.
void RoomServer::OnReceive(Peer& peer, const uint8_t* data, size_t size) {
  RoomWireReader reader(data, size);
  uint8_t kind = 0;
  if (!reader.Kind(kind)) {
    Refuse(peer, "an empty packet");
    return;
  }
  // The kind byte is split by range: 64 and above belong to the chat and never reach the switch on
  // the room kinds.
  if (kind >= 64) {
    const bool done = OnChatReceive(peer, kind, reader);
    if (!done) {
      Refuse(peer, "a malformed packet of kind " + std::to_string(kind) +
                       (reader.Error().empty() ? std::string(": bytes left over or a bad field") : ": " + reader.Error()));
      return;
    }
    peer.lastHeard = Now();
    return;
  }
  platform::HubRoomClient& client = *peer.client;
  bool ok = false;
  switch (static_cast<Kind>(kind)) {
    case Kind::Hello: {
      uint16_t version = 0;
      platform::RoomConnectSettings settings;
      ok = reader.U16(version) && reader.Text(settings.appId) && reader.Text(settings.appVersion) &&
           reader.Text(settings.fixedRegion) && reader.Text(settings.userId) && reader.Text(settings.nickname) &&
           reader.AtEnd();
      if (!ok) break;
      // Compared only after the whole hello has been read. A peer with another version is told so
      // and stays connected, but not greeted.
      if (version != platform::RoomWire::VERSION) {
        Refuse(peer, "protocol version " + std::to_string(version));
        peer.lastHeard = Now();
        return;
      }
      // The test for greeted comes first, so a second hello never reaches Connect and the running
      // session is left as it is. After refused settings greeted is still false, and the peer may
      // try again.
      if (peer.greeted || !client.Connect(settings)) {
        Refuse(peer, peer.greeted ? "a second hello" : "the connection settings");
        peer.lastHeard = Now();
        return;
      }
      peer.greeted = true;
      break;
    }
    case Kind::ConnectToRegion: {
      std::string region;
      ok = reader.Text(region) && reader.AtEnd();
      if (ok) client.ConnectToRegionMaster(region);
      break;
    }
    case Kind::JoinRandomOrCreate: {
      platform::RoomJoinRandomOptions join;
      platform::RoomCreateOptions create;
      platform::RoomProperties local;
      std::string nickname;
      ok = reader.Properties(join.expectedProperties) && reader.U8(join.expectedMaxPlayers) && reader.Text(create.name) &&
           reader.Properties(create.properties) && reader.Texts(create.propertiesForLobby) &&
           reader.U8(create.maxPlayers) && reader.Bool(create.isVisible) && reader.Bool(create.isOpen) &&
           reader.I32(create.playerTtlMs) && reader.I32(create.emptyRoomTtlMs) && reader.Bool(create.cleanupCacheOnLeave) &&
           reader.Properties(local) && reader.Text(nickname) && reader.AtEnd();
      if (!ok) break;
      // The player's properties and nickname are set before the join, so that the player enters
      // the room with them.
      client.MergeLocalPlayerProperties(local);
      client.SetNickname(nickname);
      // A join that cannot start is answered as a failed random join and not as a refusal, so it
      // does not add to the refused count.
      if (!client.JoinRandomOrCreateRoom(join, create)) {
        RoomWireWriter w(Kind::JoinFailed);
        w.Bool(true).I16(platform::RoomErrorCode::NotReady).Text("not at the master");
        SendTo(peer.enet, w.Bytes());
      }
      break;
    }
    case Kind::LeaveRoom: {
      bool inactive = false;
      ok = reader.Bool(inactive) && reader.AtEnd();
      if (ok) client.LeaveRoom(inactive);
      break;
    }
    case Kind::SetRoomProperties: {
      platform::RoomProperties properties;
      ok = reader.Properties(properties) && reader.AtEnd();
      if (ok) client.SetRoomProperties(properties);
      break;
    }
    case Kind::SetPlayerProperties: {
      platform::RoomProperties properties;
      ok = reader.Properties(properties) && reader.AtEnd();
      if (ok) client.SetLocalPlayerProperties(properties);
      break;
    }
    case Kind::SetNickname: {
      std::string nickname;
      ok = reader.Text(nickname) && reader.AtEnd();
      if (ok) client.SetNickname(nickname);
      break;
    }
    case Kind::RaiseEvent: {
      uint8_t code = 0, receivers = 0;
      std::string content;
      platform::RoomEventOptions options;
      // The raw receivers byte is checked against MasterClient as part of the read, before the
      // cast below; a higher value is refused as malformed.
      ok = reader.U8(code) && reader.Text(content) && reader.U8(receivers) && reader.Actors(options.targetActors) &&
           reader.Bool(options.reliable) && reader.AtEnd() &&
           receivers <= static_cast<uint8_t>(platform::RoomReceivers::MasterClient);
      if (!ok) break;
      options.receivers = static_cast<platform::RoomReceivers>(receivers);
      // The hub names the sender: this peer's actor, whatever the content says.
      client.RaiseEvent(code, content, options);
      break;
    }
    case Kind::Rpc: {
      int32_t viewID = 0;
      std::string method, text;
      ok = reader.I32(viewID) && reader.Text(method) && reader.Text(text) && reader.AtEnd();
      // A call sent outside a room is dropped without an answer. ok stays true, so it still counts
      // as heard.
      if (!ok || !client.InRoom()) break;
      RoomWireWriter w(Kind::RpcCall);
      // The actor number comes from the hub's client and is put ahead of the fields the peer sent.
      w.I32(client.ActorNumber()).I32(viewID).Text(method).Text(text);
      // The caller is included, so it receives its own call back through the server like the
      // others in the room.
      ForwardToRoom(peer, w.Bytes(), true, 0);
      break;
    }
    case Kind::ViewData: {
      int32_t viewID = 0;
      std::vector<platform::RoomValue> values;
      ok = reader.I32(viewID) && reader.Values(values) && reader.AtEnd();
      if (!ok || !client.InRoom()) break;
      // The view id itself names its owner. If the sender is actor 2 and the id belongs to actor
      // 3, the stream is refused and nothing is forwarded.
      if (platform::RoomClient::OwnerActorNumber(viewID) != client.ActorNumber()) {
        Refuse(peer, "a stream for view " + std::to_string(viewID) + ", which actor " +
                         std::to_string(client.ActorNumber()) + " does not own");
        peer.lastHeard = Now();
        return;
      }
      RoomWireWriter w(Kind::ViewStream);
      w.I32(client.ActorNumber()).I32(viewID).Values(values);
      // The sender does not get its own stream back. ENet keeps order per channel, so on channel 1
      // a stream that must be sent again does not hold up events and calls on channel 0.
      ForwardToRoom(peer, w.Bytes(), false, 1);
      break;
    }
    case Kind::KeepAlive:
      ok = reader.AtEnd();
      if (ok) client.AcknowledgeKeepAlive();
      break;
    // Disconnects the room client but keeps the Peer and its callbacks, which DropPeer removes
    // when the connection itself ends.
    case Kind::Bye:
      ok = reader.AtEnd();
      if (ok) {
        peer.lastHeard = Now();
        client.Disconnect();
        return;
      }
      break;
    default:
      // Returns without moving lastHeard, so a peer that sends only unknown room kinds is dropped
      // in time.
      Refuse(peer, "a packet of unknown kind " + std::to_string(kind));
      return;
  }
  // The reader has no error text when the fields were fine but bytes were left over or a value was
  // out of bounds; the general wording covers that.
  if (!ok) {
    Refuse(peer, "a malformed packet of kind " + std::to_string(kind) +
                     (reader.Error().empty() ? std::string(": bytes left over or a bad field") : ": " + reader.Error()));
    return;
  }
  peer.lastHeard = Now();
}

}  // namespace servers
