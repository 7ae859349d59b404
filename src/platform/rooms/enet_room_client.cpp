/*
 * Keeps a local copy of a room in step with a server over connection_ and tells the registered
 * callbacks what changed. Requests are encoded and sent at once, and true means only that the
 * request was passed on. Answers arrive in Service, which must be called regularly: it hands
 * packets to Handle, and those that concern the current room go on to HandleRoom. Results produced
 * locally, such as those of offline mode, wait in inbox_ so that they too reach the callbacks from
 * Service. Registered views send their state from Tick and receive it from HandleRoom.
 */
#include "platform/rooms/enet_room_client.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "platform/log.h"
#include "platform/rooms/room_stream.h"
#include "platform/rooms/room_view.h"
#include "platform/rooms/room_wire.h"

namespace platform {

namespace {

using Kind = RoomWire::Kind;

// The farewell given to connection_ on each deliberate close; Lost drops the connection without
// one.
EnetConnection::Packet Bye() { return RoomWireWriter(Kind::Bye).Bytes(); }

// Adds or overwrites names; a name missing from the second set keeps its old value.
void Merge(RoomProperties& into, const RoomProperties& from) {
  for (const auto& [name, value] : from) into[name] = value;
}

}  // namespace

// The clock given to connection_ looks up now_ at each call, so both sides follow the same clock
// even though now_ is set in the body. A steady clock keeps changes of the system time out of the
// tick intervals.
EnetRoomClient::EnetRoomClient(std::string host, uint16_t port)
    : host_(std::move(host)), port_(port), connection_("room client", RoomWire::MAX_PACKET_BYTES, [this] { return now_(); }) {
  now_ = [] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  };
}

// Views hear that the client is going while its members still exist; no room callbacks run here.
EnetRoomClient::~EnetRoomClient() {
  for (auto& [id, view] : views_) view->ClientGone(this);
  views_.clear();
  connection_.Close(Bye());
}

// Splits at the last colon, so "myhost:5055" gives "myhost" and 5055. Host and port are written
// only on success.
bool EnetRoomClient::ParseAddress(const std::string& text, std::string& host, uint16_t& port) {
  const size_t colon = text.rfind(':');
  if (colon == std::string::npos || colon == 0 || colon + 1 >= text.size()) return false;
  const std::string digits = text.substr(colon + 1);
  // Five digits at most keep stoi within int; a value such as 99999 gets past this test and fails
  // the range test below.
  if (digits.size() > 5 || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return false;
  const int value = std::stoi(digits);
  if (value < 1 || value > 65535) return false;
  host = text.substr(0, colon);
  port = static_cast<uint16_t>(value);
  return true;
}

// Works only from Disconnected. Online, success means that the opening has begun: the state is set
// before the server has answered, which is why later requests also check IsUp. Offline, the client
// counts as connected to the master at once and the callbacks follow in the next Service.
bool EnetRoomClient::Connect(const RoomConnectSettings& settings) {
  if (state_ != State::Disconnected) return false;
  settings_ = settings;
  nickname_ = settings.nickname;
  offline_ = settings.startOffline;
  region_.clear();
  if (offline_) {
    state_ = State::ConnectedToMaster;
    Post([](IRoomCallbacks& c) { c.OnConnected(); });
    Post([](IRoomCallbacks& c) { c.OnConnectedToMaster(); });
    return true;
  }
  connection_.Close(Bye());
  if (!connection_.Open(host_, port_, 2)) return false;
  state_ = State::ConnectedToNameServer;
  return true;
}

// Measures nothing: it reports the pings of the last region list, for example "a:40;b:90" with
// best "a". On equal pings the earlier region wins, and without a list both texts stay empty.
RoomRegionPings EnetRoomClient::PingRegions() const {
  RoomRegionPings pings;
  int best = 0;
  for (const RoomRegion& region : regions_) {
    if (!pings.summary.empty()) pings.summary += ";";
    pings.summary += region.name + ":" + std::to_string(region.pingMs);
    if (pings.best.empty() || region.pingMs < best) {
      pings.best = region.name;
      best = region.pingMs;
    }
  }
  return pings;
}

// Accepts only a region named in the list the server sent, so it cannot succeed before that list
// has arrived.
bool EnetRoomClient::ConnectToRegionMaster(const std::string& region) {
  if (state_ != State::ConnectedToNameServer || offline_ || !connection_.IsUp()) return false;
  if (std::none_of(regions_.begin(), regions_.end(), [&](const RoomRegion& r) { return r.name == region; })) return false;
  RoomWireWriter w(Kind::ConnectToRegion);
  w.Text(region);
  Send(w);
  return true;
}

// The state changes immediately, but OnDisconnected is queued and runs in the next Service.
void EnetRoomClient::Disconnect() {
  if (state_ == State::Disconnected) return;
  connection_.Close(Bye());
  ClearRoom();
  state_ = State::Disconnected;
  Post([](IRoomCallbacks& c) { c.OnDisconnected(RoomDisconnectCause::ClientRequest); });
}

// Turning offline mode off only puts the client into Disconnected, without a callback; the caller
// has to use Connect, which sets offline_ anew from its settings.
void EnetRoomClient::SetOfflineMode(bool offline) {
  if (offline == offline_) return;
  offline_ = offline;
  if (state_ == State::Disconnected) return;
  if (offline) {
    // Out of the server, playing alone at once.
    connection_.Close(Bye());
    ClearRoom();
    region_.clear();
    state_ = State::ConnectedToMaster;
    Post([](IRoomCallbacks& c) { c.OnConnectedToMaster(); });
    return;
  }
  state_ = State::Disconnected;
}

// The order of the fields is the wire format, so a change here must be matched by the reader on
// the server. The outcome comes later as Joined or JoinFailed. Local properties and the nickname
// travel along, so values set before the join reach the room.
bool EnetRoomClient::JoinRandomOrCreateRoom(const RoomJoinRandomOptions& join, const RoomCreateOptions& create) {
  if (offline_ || state_ != State::ConnectedToMaster || !connection_.IsUp()) return false;
  RoomWireWriter w(Kind::JoinRandomOrCreate);
  w.Properties(join.expectedProperties)
      .U8(join.expectedMaxPlayers)
      .Text(create.name)
      .Properties(create.properties)
      .Texts(create.propertiesForLobby)
      .U8(create.maxPlayers)
      .Bool(create.isVisible)
      .Bool(create.isOpen)
      .I32(create.playerTtlMs)
      .I32(create.emptyRoomTtlMs)
      .Bool(create.cleanupCacheOnLeave)
      .Properties(localProperties_)
      .Text(nickname_);
  Send(w);
  return true;
}

// Because the room is cleared right away, room packets still on their way are ignored by Handle.
bool EnetRoomClient::LeaveRoom(bool becomeInactive) {
  if (!InRoom()) return false;
  RoomWireWriter w(Kind::LeaveRoom);
  w.Bool(becomeInactive);
  Send(w);
  // As on the hub: out of the room at once; the server's answer brings the callbacks.
  ClearRoom();
  state_ = State::ConnectedToMaster;
  return true;
}

// Inactive players are left out here, although Players still lists them.
int EnetRoomClient::PlayerCount() const {
  if (!InRoom()) return 0;
  return static_cast<int>(std::count_if(players_.begin(), players_.end(), [](const auto& p) { return !p.second.isInactive; }));
}

// The master flag is worked out on the copies from master_, so a master switch needs no change to
// the stored players.
std::vector<RoomPlayer> EnetRoomClient::Players() const {
  std::vector<RoomPlayer> list;
  if (!InRoom()) return list;
  for (const auto& [actor, player] : players_) {
    RoomPlayer copy = player;
    copy.isMasterClient = actor == master_;
    list.push_back(std::move(copy));
  }
  return list;
}

std::optional<RoomPlayer> EnetRoomClient::Player(int32_t actorNumber) const {
  if (!InRoom()) return std::nullopt;
  const auto found = players_.find(actorNumber);
  if (found == players_.end()) return std::nullopt;
  RoomPlayer copy = found->second;
  copy.isMasterClient = actorNumber == master_;
  return copy;
}

// Built from the client's own fields instead of players_, so it also answers outside a room.
RoomPlayer EnetRoomClient::LocalPlayer() const {
  RoomPlayer player;
  player.actorNumber = ActorNumber();
  player.userId = settings_.userId;
  player.nickname = nickname_;
  player.properties = localProperties_;
  player.isMasterClient = IsMasterClient();
  return player;
}

// The local copy stays as it is until the server's RoomProperties packet is merged, so a read
// straight after this call still gives the old values.
bool EnetRoomClient::SetRoomProperties(const RoomProperties& properties) {
  if (!InRoom()) return false;
  RoomWireWriter w(Kind::SetRoomProperties);
  w.Properties(properties);
  Send(w);
  return true;
}

// Unlike room properties, these are merged locally at once. The entry in players_ changes only
// with the server's packet, so Player can lag behind LocalPlayer for a while.
bool EnetRoomClient::SetLocalPlayerProperties(const RoomProperties& properties) {
  if (!InRoom()) return false;
  Merge(localProperties_, properties);
  RoomWireWriter w(Kind::SetPlayerProperties);
  w.Properties(properties);
  Send(w);
  return true;
}

// Sends nothing and needs no room; the values go out with the next join request.
void EnetRoomClient::MergeLocalPlayerProperties(const RoomProperties& properties) { Merge(localProperties_, properties); }

// Without a connection the name is only stored; the next Hello or join request carries it.
void EnetRoomClient::SetNickname(const std::string& nickname) {
  nickname_ = nickname;
  if (!connection_.IsUp() || offline_) return;
  RoomWireWriter w(Kind::SetNickname);
  w.Text(nickname);
  Send(w);
}

// Each actor has its own block of numbers: the first view of actor 2 is 2 * MAX_VIEW_IDS + 1.
// Stopping below MAX_VIEW_IDS keeps the blocks from overlapping. Returns 0 when no ID can be
// given, and a number is not handed out twice until ClearRoom resets the counters.
int32_t EnetRoomClient::AllocateViewID(int32_t actorNumber) {
  if (!InRoom() || !players_.contains(actorNumber)) return 0;
  int32_t& last = lastViewNumber_[actorNumber];
  if (last + 1 >= MAX_VIEW_IDS) return 0;
  return actorNumber * MAX_VIEW_IDS + ++last;
}

bool EnetRoomClient::RaiseEvent(uint8_t code, const std::string& content, const RoomEventOptions& options) {
  if (!InRoom()) return false;
  RoomWireWriter w(Kind::RaiseEvent);
  // The reliable flag is written into the packet as well as governing how this packet itself is
  // sent.
  w.U8(code).Text(content).U8(static_cast<uint8_t>(options.receivers)).Actors(options.targetActors).Bool(options.reliable);
  Send(w, options.reliable);
  return true;
}

// Null and repeated registrations are ignored, so a listener hears each call once. The pointer is
// not owned: a listener must be removed before it is destroyed.
void EnetRoomClient::AddCallbacks(IRoomCallbacks* callbacks) {
  if (callbacks != nullptr && std::find(callbacks_.begin(), callbacks_.end(), callbacks) == callbacks_.end())
    callbacks_.push_back(callbacks);
}

void EnetRoomClient::RemoveCallbacks(IRoomCallbacks* callbacks) { std::erase(callbacks_, callbacks); }

void EnetRoomClient::Post(std::function<void(IRoomCallbacks&)> call) { inbox_.push_back(std::move(call)); }

void EnetRoomClient::Run(const std::function<void(IRoomCallbacks&)>& call) {
  // A callback may remove itself (or another) while the list runs.
  const std::vector<IRoomCallbacks*> list = callbacks_;
  // A listener removed earlier in this pass is skipped without being touched, since it may already
  // be gone. One added during the pass waits for the next call.
  for (IRoomCallbacks* c : list)
    if (std::find(callbacks_.begin(), callbacks_.end(), c) != callbacks_.end()) call(*c);
}

void EnetRoomClient::Send(const RoomWireWriter& writer, bool reliable, uint8_t channel) {
  connection_.Send(writer.Bytes(), reliable, channel);
}

void EnetRoomClient::AcknowledgeKeepAlive() {
  if (!connection_.IsUp()) return;
  connection_.SendNow({RoomWireWriter(Kind::KeepAlive).Bytes()});
}

// Views, local properties and the nickname outlive the room. The state is left to the caller, and
// the negative lastTick_ lets the first Tick in the next room send at once.
void EnetRoomClient::ClearRoom() {
  roomName_.clear();
  roomProperties_.clear();
  maxPlayers_ = 0;
  actor_ = -1;
  master_ = 0;
  players_.clear();
  lastViewNumber_.clear();
  lastTick_ = -1.0;
}

// When already disconnected it only drops the connection, so listeners are not told twice. The
// room is cleared before the callbacks run, and they see a client that is already out.
void EnetRoomClient::Lost(RoomDisconnectCause cause) {
  connection_.Drop();
  if (state_ == State::Disconnected) return;
  ClearRoom();
  state_ = State::Disconnected;
  Run([cause](IRoomCallbacks& c) { c.OnDisconnected(cause); });
}

// The order matters: queued answers, then packets, then a loss, so that what arrived before the
// connection broke is still handled.
void EnetRoomClient::Service() {
  // Answers made locally since the last frame come first, as the hub's queue does.
  std::vector<std::function<void(IRoomCallbacks&)>> local;
  // Swapped out first because a callback may post again; such an answer waits for the next Service
  // and does not disturb this loop.
  local.swap(inbox_);
  for (const auto& call : local) Run(call);

  const EnetConnection::Received received = connection_.Service([this] {
    RoomWireWriter hello(Kind::Hello);
    hello.U16(RoomWire::VERSION)
        .Text(settings_.appId)
        .Text(settings_.appVersion)
        .Text(settings_.fixedRegion)
        .Text(settings_.userId)
        .Text(nickname_);
    return hello.Bytes();
  });
  for (const auto& packet : received.packets) {
    // A packet or its callback may have ended the session; the rest of the batch is then ignored.
    if (state_ == State::Disconnected) break;
    Handle(packet.data(), packet.size());
  }
  // IsUp is read before Lost drops the connection: still up means the other side went away,
  // otherwise it counts as a timeout.
  if (received.lost) Lost(connection_.IsUp() ? RoomDisconnectCause::HubGone : RoomDisconnectCause::Timeout);
  if (InRoom()) Tick();
  // A served client is a live one, as on the hub: the server hears from it at least every second.
  connection_.KeepAlive(RoomWireWriter(Kind::KeepAlive).Bytes());
}

void EnetRoomClient::Tick() {
  const double now = now_();
  // A rate of 20 sends at most every 0.05 seconds. Missed intervals are not made up, since
  // lastTick_ is set to the present time.
  if (lastTick_ >= 0.0 && now - lastTick_ < 1.0 / std::max(1, rate_)) return;
  lastTick_ = now;
  for (auto& [id, view] : views_) {
    if (!IsMine(id)) continue;
    // The view fills an empty stream; if it writes nothing, no packet is sent for it.
    RoomStream stream;
    view->Serialize(stream, RoomMessageInfo{actor_, id});
    if (stream.Count() == 0) continue;
    RoomWireWriter w(Kind::ViewData);
    w.I32(id).Values(stream.Values());
    // ENet keeps reliable packets in order within a channel, so a view's updates arrive in the
    // order they were sent.
    Send(w, true, 1);
  }
}

// Entries are removed by pointer first, because the view may have been registered under another
// ID. A different view already holding this ID is replaced. Views are not owned and must be
// unregistered before they are destroyed.
void EnetRoomClient::RegisterView(RoomView* view) {
  if (view == nullptr || view->ViewID() == 0) return;
  for (auto it = views_.begin(); it != views_.end();)
    it = it->second == view ? views_.erase(it) : std::next(it);
  views_[view->ViewID()] = view;
}

// Searches by pointer, so it works after the view's ID has changed and leaves alone another view
// that took over the ID.
void EnetRoomClient::UnregisterView(RoomView* view) {
  for (auto it = views_.begin(); it != views_.end();)
    it = it->second == view ? views_.erase(it) : std::next(it);
}

// Does not run the method locally; a registered view runs it only when an RpcCall packet arrives.
bool EnetRoomClient::Rpc(int32_t viewID, const std::string& method, const std::string& text) {
  if (!InRoom()) return false;
  RoomWireWriter w(Kind::Rpc);
  w.I32(viewID).Text(method).Text(text);
  Send(w);
  return true;
}

// In the cases that change state, the whole packet is read into locals and AtEnd is checked before
// a member is touched, so a malformed packet leaves no half-applied change. Within the switch,
// return means handled and break leads to the warning at the end.
void EnetRoomClient::Handle(const uint8_t* data, size_t size) {
  RoomWireReader reader(data, size);
  uint8_t kind = 0;
  if (!reader.Kind(kind)) return;
  switch (static_cast<Kind>(kind)) {
    case Kind::Connected: {
      uint16_t rate = 0;
      if (!reader.U16(rate) || !reader.AtEnd()) break;
      rate_ = std::max<int>(1, rate);
      Run([](IRoomCallbacks& c) { c.OnConnected(); });
      return;
    }
    case Kind::RegionList: {
      uint16_t n = 0;
      if (!reader.U16(n)) break;
      std::vector<RoomRegion> regions;
      for (uint16_t i = 0; i < n; ++i) {
        RoomRegion region;
        // This break leaves only the loop; the AtEnd test after it decides whether the list is
        // accepted.
        if (!reader.Text(region.name) || !reader.I32(region.pingMs)) break;
        regions.push_back(std::move(region));
      }
      if (!reader.AtEnd()) break;
      regions_ = regions;
      state_ = State::ConnectedToNameServer;
      Run([regions](IRoomCallbacks& c) { c.OnRegionListReceived(regions); });
      return;
    }
    case Kind::ConnectedToMaster: {
      std::string region;
      if (!reader.Text(region) || !reader.AtEnd()) break;
      region_ = region;
      // A client already in a room stays Joined; only the region and the callback follow from this
      // packet.
      if (state_ != State::Joined) state_ = State::ConnectedToMaster;
      Run([](IRoomCallbacks& c) { c.OnConnectedToMaster(); });
      return;
    }
    case Kind::Disconnected: {
      uint8_t cause = 0;
      if (!reader.U8(cause) || !reader.AtEnd()) break;
      // Causes above HubGone are read as HubGone, so the cast never yields a larger value than
      // that.
      Lost(static_cast<RoomDisconnectCause>(std::min<uint8_t>(cause, static_cast<uint8_t>(RoomDisconnectCause::HubGone))));
      return;
    }
    case Kind::Refused: {
      std::string reason;
      reader.Text(reason);
      Log::Warning("room client: the server refused: " + reason);
      return;
    }
    case Kind::Joined: {
      bool created = false;
      std::string name;
      RoomProperties properties;
      uint8_t maxPlayers = 0;
      int32_t actor = 0, master = 0;
      uint16_t n = 0;
      if (!reader.Bool(created) || !reader.Text(name) || !reader.Properties(properties) || !reader.U8(maxPlayers) ||
          !reader.I32(actor) || !reader.I32(master) || !reader.U16(n))
        break;
      std::map<int32_t, RoomPlayer> players;
      for (uint16_t i = 0; i < n; ++i) {
        RoomPlayer player;
        if (!reader.Player(player)) break;
        players[player.actorNumber] = std::move(player);
      }
      if (!reader.AtEnd()) break;
      // Clearing first keeps players and view counters of an earlier room out of this one. The
      // state is Joined before the callbacks run, so they can use the room at once, and
      // OnCreatedRoom comes before OnJoinedRoom.
      ClearRoom();
      roomName_ = name;
      roomProperties_ = std::move(properties);
      maxPlayers_ = maxPlayers;
      actor_ = actor;
      master_ = master;
      players_ = std::move(players);
      state_ = State::Joined;
      if (created) Run([](IRoomCallbacks& c) { c.OnCreatedRoom(); });
      Run([](IRoomCallbacks& c) { c.OnJoinedRoom(); });
      return;
    }
    case Kind::JoinFailed: {
      bool random = false;
      int16_t code = 0;
      std::string message;
      if (!reader.Bool(random) || !reader.I16(code) || !reader.Text(message) || !reader.AtEnd()) break;
      if (random)
        Run([code, message](IRoomCallbacks& c) { c.OnJoinRandomFailed(code, message); });
      else
        Run([code, message](IRoomCallbacks& c) { c.OnJoinRoomFailed(code, message); });
      return;
    }
    case Kind::LeftRoom:
      // LeaveRoom has already cleared the room and changed the state, so only the callback is left
      // to do.
      Run([](IRoomCallbacks& c) { c.OnLeftRoom(); });
      return;
    default:
      if (!InRoom()) return;  // what a room said after we left it
      HandleRoom(kind, reader);
      return;
  }
  Log::Warning("room client: a malformed packet from the server is dropped: " + reader.Error());
}

// The reader already stands behind the kind byte. As in Handle, each case reads its packet to the
// end before it changes the room.
void EnetRoomClient::HandleRoom(uint8_t kind, RoomWireReader& reader) {
  switch (static_cast<Kind>(kind)) {
    case Kind::PlayerEntered: {
      RoomPlayer player;
      if (!reader.Player(player) || !reader.AtEnd()) break;
      // Replaces an existing entry, so a player who was marked inactive and returns is stored with
      // the new data.
      players_[player.actorNumber] = player;
      Run([player](IRoomCallbacks& c) { c.OnPlayerEnteredRoom(player); });
      return;
    }
    case Kind::PlayerLeft: {
      RoomPlayer player;
      if (!reader.Player(player) || !reader.AtEnd()) break;
      // An inactive player keeps an entry and can still be looked up, while one who left for good
      // is erased. The view counter stays in both cases, so the numbers are not reused.
      if (player.isInactive) {
        if (auto found = players_.find(player.actorNumber); found != players_.end()) found->second.isInactive = true;
      } else {
        players_.erase(player.actorNumber);
      }
      Run([player](IRoomCallbacks& c) { c.OnPlayerLeftRoom(player); });
      return;
    }
    case Kind::PlayerProperties: {
      RoomPlayer player;
      RoomProperties changed;
      if (!reader.Player(player) || !reader.Properties(changed) || !reader.AtEnd()) break;
      // An unknown actor changes nothing here, yet the listeners are still told.
      if (auto found = players_.find(player.actorNumber); found != players_.end()) found->second.properties = player.properties;
      Run([player, changed](IRoomCallbacks& c) { c.OnPlayerPropertiesChanged(player, changed); });
      return;
    }
    case Kind::RoomProperties: {
      RoomProperties changed;
      if (!reader.Properties(changed) || !reader.AtEnd()) break;
      Merge(roomProperties_, changed);
      Run([changed](IRoomCallbacks& c) { c.OnRoomPropertiesChanged(changed); });
      return;
    }
    case Kind::MasterSwitched: {
      RoomPlayer player;
      if (!reader.Player(player) || !reader.AtEnd()) break;
      master_ = player.actorNumber;
      Run([player](IRoomCallbacks& c) { c.OnMasterClientSwitched(player); });
      return;
    }
    case Kind::Event: {
      RoomEventData event;
      if (!reader.U8(event.code) || !reader.Text(event.content) || !reader.I32(event.senderActorNumber) || !reader.AtEnd())
        break;
      Run([event](IRoomCallbacks& c) { c.OnEvent(event); });
      return;
    }
    case Kind::RpcCall: {
      int32_t sender = 0, viewID = 0;
      std::string method, text;
      if (!reader.I32(sender) || !reader.I32(viewID) || !reader.Text(method) || !reader.Text(text) || !reader.AtEnd()) break;
      // A call for a view that is not registered is dropped without a message and is not kept for
      // later.
      if (const auto found = views_.find(viewID); found != views_.end())
        found->second->ReceiveRpc(method, text, RoomMessageInfo{sender, viewID});
      return;
    }
    case Kind::ViewStream: {
      int32_t sender = 0, viewID = 0;
      std::vector<RoomValue> values;
      if (!reader.I32(sender) || !reader.I32(viewID) || !reader.Values(values) || !reader.AtEnd()) break;
      // The client's own stream is ignored if it comes back, so older values do not overwrite the
      // state it is driving.
      if (sender == actor_) return;
      if (const auto found = views_.find(viewID); found != views_.end()) {
        // The same Serialize serves both directions: Tick passes an empty stream to be filled, and
        // here it gets one that holds the received values.
        RoomStream stream(std::move(values));
        found->second->Serialize(stream, RoomMessageInfo{sender, viewID});
      }
      return;
    }
    default:
      Log::Warning("room client: a packet of unknown kind " + std::to_string(kind) + " is dropped");
      return;
  }
  Log::Warning("room client: a malformed packet from the server is dropped: " + reader.Error());
}

}  // namespace platform
