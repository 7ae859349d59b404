/*
 * Keeps rooms, players and their news inside one process. Clients act on the hub's room list at
 * once, while answers and news wait as closures in each client's inbox until that client's Service
 * runs them. Remote calls and view streams bypass the inbox: the hub's Service hands out queued
 * calls, moves its clock, expires silent clients and dropped players, and then runs at most one
 * stream tick. Hub and clients point at each other without owning, so each destructor detaches
 * itself from the other side. A client remembers its room by id and looks it up again for each
 * operation, because a room can close in between.
 */
#include "platform/rooms/room_hub.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/rooms/room_stream.h"
#include "platform/rooms/room_view.h"

namespace platform {

// ---- client

const char* ToString(RoomDisconnectCause cause) {
  switch (cause) {
    case RoomDisconnectCause::None: return "None";
    case RoomDisconnectCause::ClientRequest: return "ClientRequest";
    case RoomDisconnectCause::Timeout: return "Timeout";
    case RoomDisconnectCause::HubGone: return "HubGone";
  }
  // Reached only by a value outside the enumerators.
  return "None";
}

namespace {

// One-sided comparison: a missing name counts as a mismatch, extra properties in have are ignored,
// and an empty expected set matches any room. Expecting {map: 2} accepts {map: 2, mode: 1} but not
// {mode: 1}.
bool Matches(const RoomProperties& have, const RoomProperties& expected) {
  for (const auto& [name, value] : expected) {
    auto it = have.find(name);
    if (it == have.end() || it->second != value) return false;
  }
  return true;
}

// Overwrites values of the same name and keeps the rest, so a merge can add or change a property
// but not remove one.
void Merge(RoomProperties& into, const RoomProperties& from) {
  for (const auto& [name, value] : from) into[name] = value;
}

}  // namespace

// Views are detached first, even when the hub is already gone. The loop walks views_ itself, so
// ClientGone must not lead back into UnregisterView on this client, which would erase the entry
// being visited.
HubRoomClient::~HubRoomClient() {
  for (auto& [id, view] : views_) view->ClientGone(this);
  views_.clear();
  // Null once the hub has been destroyed first; LeaveSlot below dereferences hub_ without a check
  // of its own.
  if (hub_ == nullptr) return;
  if (state_ == State::Joined) LeaveSlot(false);
  std::erase(hub_->clients_, this);
}

// The key that separates matchmaking: only rooms with an equal key are considered. The line breaks
// keep "ab" + "c" apart from "a" + "bc".
std::string HubRoomClient::Lobby() const {
  return settings_.appId + "\n" + settings_.appVersion + "\n" + region_;
}

// Stamps the entry with the room serial of this moment. Service drops a room-scoped entry whose
// serial is no longer current; the others are delivered whatever room the client is in by then.
void HubRoomClient::Post(std::function<void(IRoomCallbacks&)> call, bool roomScoped) {
  inbox_.push_back({std::move(call), roomScoped, roomSerial_});
}

// State changes here at once, but the callbacks run at the next Service, in the order posted. An
// unknown fixed region is refused before any member is touched, so a failed call leaves the client
// as it was.
bool HubRoomClient::Connect(const RoomConnectSettings& settings) {
  if (hub_ == nullptr || state_ != State::Disconnected) return false;
  const bool fixed = !settings.fixedRegion.empty();
  if (!settings.startOffline && fixed &&
      std::none_of(hub_->regions_.begin(), hub_->regions_.end(),
                   [&](const RoomRegion& region) { return region.name == settings.fixedRegion; }))
    return false;
  settings_ = settings;
  nickname_ = settings.nickname;
  offline_ = settings.startOffline;
  region_.clear();
  // Starts the silence count afresh; with an old value, a client that connects after a long idle
  // time would be timed out by the next Expire.
  lastHeard_ = hub_->now_;
  Post([](IRoomCallbacks& c) { c.OnConnected(); });
  // Offline wins over a fixed region: region_ then stays empty and the region is not checked.
  if (offline_ || fixed) {
    if (!offline_) region_ = settings.fixedRegion;
    state_ = State::ConnectedToMaster;
    Post([](IRoomCallbacks& c) { c.OnConnectedToMaster(); });
    return true;
  }
  state_ = State::ConnectedToNameServer;
  Post([regions = hub_->regions_](IRoomCallbacks& c) { c.OnRegionListReceived(regions); });
  return true;
}

std::vector<RoomRegion> HubRoomClient::RegionList() const {
  return hub_ != nullptr ? hub_->regions_ : std::vector<RoomRegion>{};
}

// The strict comparison keeps the first of equal pings. The constructor's regions give best "kr"
// and summary "kr:30;us:150;eu:210"; with no regions both strings stay empty.
RoomRegionPings HubRoomClient::PingRegions() const {
  RoomRegionPings pings;
  int best = 0;
  for (const RoomRegion& region : RegionList()) {
    if (pings.best.empty() || region.pingMs < best) {
      pings.best = region.name;
      best = region.pingMs;
    }
    if (!pings.summary.empty()) pings.summary += ";";
    pings.summary += region.name + ":" + std::to_string(region.pingMs);
  }
  return pings;
}

// Works only between the region list and the master, so a client that connected with a fixed
// region or offline gets false.
bool HubRoomClient::ConnectToRegionMaster(const std::string& region) {
  if (GetState() != State::ConnectedToNameServer) return false;
  const std::vector<RoomRegion> regions = RegionList();
  if (std::none_of(regions.begin(), regions.end(), [&](const RoomRegion& r) { return r.name == region; })) return false;
  region_ = region;
  state_ = State::ConnectedToMaster;
  Post([](IRoomCallbacks& c) { c.OnConnectedToMaster(); });
  return true;
}

// Shared by Disconnect and the hub's timeout. The slot is left while the state is still Joined,
// and OnDisconnected is not room-scoped, so it survives the serial change made by LeaveSlot. A
// second call finds the client disconnected and posts nothing.
void HubRoomClient::Drop(RoomDisconnectCause cause) {
  if (state_ == State::Disconnected) return;
  if (state_ == State::Joined && hub_ != nullptr) LeaveSlot(true);
  state_ = State::Disconnected;
  region_.clear();
  Post([cause](IRoomCallbacks& c) { c.OnDisconnected(cause); });
}

void HubRoomClient::Disconnect() { Drop(RoomDisconnectCause::ClientRequest); }

// While disconnected only the flag changes. Turning offline mode off ends in Disconnected without
// a callback, so Connect has to be called again before a join can work; Connect then sets the flag
// anew from its settings.
void HubRoomClient::SetOfflineMode(bool offline) {
  if (offline == offline_) return;
  offline_ = offline;
  if (state_ == State::Disconnected || hub_ == nullptr) return;
  if (offline) {
    // Out of the hub, playing alone at once.
    if (state_ == State::Joined) LeaveSlot(false);
    region_.clear();
    state_ = State::ConnectedToMaster;
    Post([](IRoomCallbacks& c) { c.OnConnectedToMaster(); });
    return;
  }
  state_ = State::Disconnected;
}

bool HubRoomClient::IsConnectedAndReady() const {
  const State state = GetState();
  return state == State::ConnectedToMaster || state == State::Joined;
}

int HubRoomClient::SerializationRate() const {
  return hub_ != nullptr ? hub_->SerializationRate() : RoomHub::DEFAULT_SERIALIZATION_RATE;
}

// Takes the first fitting room in creation order and otherwise creates one. True means that an
// answer has been posted, which may be a failure; false means nothing happened.
bool HubRoomClient::JoinRandomOrCreateRoom(const RoomJoinRandomOptions& join, const RoomCreateOptions& create) {
  if (hub_ == nullptr || offline_ || state_ != State::ConnectedToMaster) return false;
  const std::string lobby = Lobby();
  // Counts inactive slots too, so a player who dropped out still holds a place. With a limit of 4,
  // three active players and one inactive make the room full.
  auto full = [](const RoomHub::Room& room) {
    return room.options.maxPlayers > 0 && room.slots.size() >= room.options.maxPlayers;
  };
  RoomHub::Room* target = nullptr;
  for (auto& room : hub_->rooms_) {
    if (room->lobby != lobby || !room->options.isOpen || !room->options.isVisible || full(*room)) continue;
    // An exact comparison: expecting 4 passes over a room for 8 and also one without a limit.
    if (join.expectedMaxPlayers != 0 && room->options.maxPlayers != join.expectedMaxPlayers) continue;
    if (!Matches(room->properties, join.expectedProperties)) continue;
    target = room.get();
    break;
  }
  bool created = false;
  if (target == nullptr) {
    // A name is unique within its lobby, and hidden, closed or full rooms still hold theirs. The
    // search above may have skipped such a room, so it is looked for again here, and the code
    // names the first reason that applies: full, closed, then merely existing.
    if (!create.name.empty()) {
      for (auto& room : hub_->rooms_) {
        if (room->lobby != lobby || room->name != create.name) continue;
        const int16_t code = full(*room) ? RoomErrorCode::RoomFull
                             : !room->options.isOpen ? RoomErrorCode::RoomClosed
                                                      : RoomErrorCode::RoomExists;
        const std::string message = code == RoomErrorCode::RoomFull     ? "Room full"
                                    : code == RoomErrorCode::RoomClosed ? "Room closed"
                                                                        : "A room of that name exists";
        // The state stays ConnectedToMaster, so the client can try again straight away.
        Post([code, message](IRoomCallbacks& c) { c.OnJoinRandomFailed(code, message); });
        return true;
      }
    }
    auto room = std::make_unique<RoomHub::Room>();
    room->id = hub_->nextRoomId_++;
    room->name = create.name.empty() ? "room-" + std::to_string(room->id) : create.name;
    room->lobby = lobby;
    room->options = create;
    room->properties = create.properties;
    // The pointer is taken before the move; the room itself stays in place on the heap when rooms_
    // grows.
    target = room.get();
    hub_->rooms_.push_back(std::move(room));
    created = true;
  }

  RoomHub::Slot slot;
  // The counter only goes up, so a later player does not inherit the number of one who left, nor
  // the view ids built from it.
  slot.actor = target->nextActor++;
  slot.client = this;
  slot.userId = settings_.userId;
  slot.nickname = nickname_;
  slot.properties = localProperties_;
  target->slots.push_back(slot);
  // A negative value marks the room as occupied; CloseEmptyRooms skips it.
  target->emptySince = -1.0;
  // Zero means no master: a new room, or one where only inactive players are left. In the second
  // case the newcomer takes over.
  const bool becomesMaster = target->master == 0;
  if (becomesMaster) target->master = slot.actor;
  state_ = State::Joined;
  roomId_ = target->id;
  actor_ = slot.actor;
  // Raised before anyone can post to this client as a member, so news of this stay carries the new
  // serial.
  ++roomSerial_;
  if (created) Post([](IRoomCallbacks& c) { c.OnCreatedRoom(); });
  Post([](IRoomCallbacks& c) { c.OnJoinedRoom(); });
  const RoomPlayer entered = RoomHub::PlayerOf(*target, target->slots.back());
  for (HubRoomClient* other : RoomHub::ActiveClients(*target))
    if (other != this) other->Post([entered](IRoomCallbacks& c) { c.OnPlayerEnteredRoom(entered); }, true);
  return true;
}

// Needs a live hub and leaves state_ to the caller. The others hear of the departure first and of
// a new master second.
void HubRoomClient::LeaveSlot(bool becomeInactive) {
  RoomHub::Room* room = hub_->FindRoom(roomId_);
  roomId_ = 0;
  actor_ = -1;
  // Makes room news still waiting in the inbox stale, so the client hears nothing more from the
  // room it left.
  ++roomSerial_;
  if (room == nullptr) return;
  auto it = std::find_if(room->slots.begin(), room->slots.end(), [this](const RoomHub::Slot& s) { return s.client == this; });
  if (it == room->slots.end()) return;
  // Copied now, because the erase below invalidates the iterator.
  RoomPlayer left = RoomHub::PlayerOf(*room, *it);
  // Without a player time-to-live the slot goes at once, even when the caller asked for inactive.
  if (becomeInactive && room->options.playerTtlMs > 0) {
    // A slot without a client is passed over by ActiveClients, so the absent player gets no news,
    // calls or streams.
    it->client = nullptr;
    it->inactive = true;
    it->inactiveSince = hub_->now_;
    left.isInactive = true;
  } else {
    room->slots.erase(it);
  }
  left.isMasterClient = false;
  for (HubRoomClient* other : RoomHub::ActiveClients(*room))
    other->Post([left](IRoomCallbacks& c) { c.OnPlayerLeftRoom(left); }, true);
  if (room->master == left.actorNumber) hub_->SwitchMaster(*room);
  // An inactive slot still counts as occupation; the empty time then starts in Expire, when the
  // last slot runs out.
  if (room->slots.empty()) room->emptySince = hub_->now_;
  // Must stay last: with an empty-room time of 0 the room is destroyed here and the room pointer
  // dangles.
  hub_->CloseEmptyRooms();
}

// Neither post is room-scoped, so both arrive even when the client joins another room before its
// next Service.
bool HubRoomClient::LeaveRoom(bool becomeInactive) {
  if (!InRoom()) return false;
  LeaveSlot(becomeInactive);
  state_ = State::ConnectedToMaster;
  Post([](IRoomCallbacks& c) { c.OnLeftRoom(); });
  Post([](IRoomCallbacks& c) { c.OnConnectedToMaster(); });
  return true;
}

std::string HubRoomClient::RoomName() const {
  const RoomHub::Room* room = InRoom() ? hub_->FindRoom(roomId_) : nullptr;
  return room != nullptr ? room->name : std::string();
}

RoomProperties HubRoomClient::RoomCustomProperties() const {
  const RoomHub::Room* room = InRoom() ? hub_->FindRoom(roomId_) : nullptr;
  return room != nullptr ? room->properties : RoomProperties{};
}

// Counts active players only, while matchmaking counts slots, so a room can refuse newcomers with
// PlayerCount below MaxPlayers.
int HubRoomClient::PlayerCount() const {
  const RoomHub::Room* room = InRoom() ? hub_->FindRoom(roomId_) : nullptr;
  return room != nullptr ? static_cast<int>(RoomHub::ActiveClients(*room).size()) : 0;
}

int HubRoomClient::MaxPlayers() const {
  const RoomHub::Room* room = InRoom() ? hub_->FindRoom(roomId_) : nullptr;
  return room != nullptr ? room->options.maxPlayers : 0;
}

// Slots are appended with rising actor numbers and erased in place, which gives the order by actor
// number without sorting.
std::vector<RoomPlayer> HubRoomClient::Players() const {
  std::vector<RoomPlayer> players;
  if (const RoomHub::Room* room = InRoom() ? hub_->FindRoom(roomId_) : nullptr)
    for (const RoomHub::Slot& slot : room->slots) players.push_back(RoomHub::PlayerOf(*room, slot));
  return players;
}

std::optional<RoomPlayer> HubRoomClient::Player(int32_t actorNumber) const {
  for (RoomPlayer& player : Players())
    if (player.actorNumber == actorNumber) return player;
  return std::nullopt;
}

// Built from the client's own copies, not from the slot, so it also works outside a room and shows
// properties that were merged only locally.
RoomPlayer HubRoomClient::LocalPlayer() const {
  RoomPlayer player;
  player.actorNumber = ActorNumber();
  player.userId = settings_.userId;
  player.nickname = nickname_;
  player.properties = localProperties_;
  player.isMasterClient = IsMasterClient();
  return player;
}

int32_t HubRoomClient::MasterClientActorNumber() const {
  const RoomHub::Room* room = InRoom() ? hub_->FindRoom(roomId_) : nullptr;
  return room != nullptr ? room->master : 0;
}

bool HubRoomClient::IsMasterClient() const { return InRoom() && MasterClientActorNumber() == actor_; }

// The room changes at once and the callback follows later, so a getter can show the new values
// before the news arrives. Only the properties passed in are reported.
bool HubRoomClient::SetRoomProperties(const RoomProperties& properties) {
  RoomHub::Room* room = InRoom() ? hub_->FindRoom(roomId_) : nullptr;
  if (room == nullptr) return false;
  Merge(room->properties, properties);
  for (HubRoomClient* member : RoomHub::ActiveClients(*room))
    member->Post([properties](IRoomCallbacks& c) { c.OnRoomPropertiesChanged(properties); }, true);
  return true;
}

// Written twice: the local copy goes along into the next room, the slot is what the others see in
// this one. The snapshot is taken after the merge, so listeners get the full new set beside the
// changes.
bool HubRoomClient::SetLocalPlayerProperties(const RoomProperties& properties) {
  RoomHub::Room* room = InRoom() ? hub_->FindRoom(roomId_) : nullptr;
  RoomHub::Slot* slot = room != nullptr ? RoomHub::FindSlot(*room, actor_) : nullptr;
  if (slot == nullptr) return false;
  Merge(localProperties_, properties);
  Merge(slot->properties, properties);
  const RoomPlayer player = RoomHub::PlayerOf(*room, *slot);
  for (HubRoomClient* member : RoomHub::ActiveClients(*room))
    member->Post([player, properties](IRoomCallbacks& c) { c.OnPlayerPropertiesChanged(player, properties); }, true);
  return true;
}

// The slot is not touched, so other players see these values only once a later join copies them
// into a new slot.
void HubRoomClient::MergeLocalPlayerProperties(const RoomProperties& properties) { Merge(localProperties_, properties); }

// Kept for later joins; in a room the slot is updated too, but no callback announces it.
void HubRoomClient::SetNickname(const std::string& nickname) {
  nickname_ = nickname;
  RoomHub::Room* room = InRoom() ? hub_->FindRoom(roomId_) : nullptr;
  if (RoomHub::Slot* slot = room != nullptr ? RoomHub::FindSlot(*room, actor_) : nullptr) slot->nickname = nickname;
}

int32_t HubRoomClient::AllocateViewID() { return AllocateViewID(actor_); }

// The counter lives in the actor's slot, so ids stay distinct whichever client asks. For actor 2 a
// counter at 0 gives 2001 and one at 998 gives 2999. After that the answer is 0, since 3000 would
// name actor 3 as owner. Inactive or unknown actors also get 0.
int32_t HubRoomClient::AllocateViewID(int32_t actorNumber) {
  RoomHub::Room* room = InRoom() ? hub_->FindRoom(roomId_) : nullptr;
  RoomHub::Slot* slot = room != nullptr ? RoomHub::FindSlot(*room, actorNumber) : nullptr;
  if (slot == nullptr || slot->lastViewNumber + 1 >= MAX_VIEW_IDS) return 0;
  return actorNumber * MAX_VIEW_IDS + ++slot->lastViewNumber;
}

// A non-empty target list overrides the receivers setting and may include the sender. The master
// as receiver can be the sender as well.
bool HubRoomClient::RaiseEvent(uint8_t code, const std::string& content, const RoomEventOptions& options) {
  RoomHub::Room* room = InRoom() ? hub_->FindRoom(roomId_) : nullptr;
  if (room == nullptr) return false;
  const RoomEventData event{code, content, actor_};
  for (const RoomHub::Slot& slot : room->slots) {
    if (slot.client == nullptr) continue;
    bool to = false;
    if (!options.targetActors.empty())
      to = std::find(options.targetActors.begin(), options.targetActors.end(), slot.actor) != options.targetActors.end();
    else if (options.receivers == RoomReceivers::All)
      to = true;
    else if (options.receivers == RoomReceivers::Others)
      to = slot.client != this;
    else
      to = slot.actor == room->master;
    if (to) slot.client->Post([event](IRoomCallbacks& c) { c.OnEvent(event); }, true);
  }
  return true;
}

// Null and repeated registrations are ignored, so a listener hears each entry once.
void HubRoomClient::AddCallbacks(IRoomCallbacks* callbacks) {
  if (callbacks != nullptr && std::find(callbacks_.begin(), callbacks_.end(), callbacks) == callbacks_.end())
    callbacks_.push_back(callbacks);
}

void HubRoomClient::RemoveCallbacks(IRoomCallbacks* callbacks) { std::erase(callbacks_, callbacks); }

void HubRoomClient::Service() {
  // Serving the inbox counts as a sign of life, so a client that runs each frame needs no separate
  // acknowledgement.
  if (hub_ != nullptr) lastHeard_ = hub_->now_;
  // Taking the whole inbox first means that whatever a callback posts waits for the next Service
  // instead of growing the list being walked.
  std::vector<Entry> entries = std::move(inbox_);
  inbox_.clear();
  for (const Entry& entry : entries) {
    // Compared at delivery, so when a callback leaves the room, the rest of that room's news in
    // the same batch is dropped too.
    if (entry.roomScoped && entry.roomSerial != roomSerial_) continue;
    // A callback may remove a listener: each entry goes to those still registered.
    const std::vector<IRoomCallbacks*> listeners = callbacks_;
    for (IRoomCallbacks* listener : listeners)
      if (std::find(callbacks_.begin(), callbacks_.end(), listener) != callbacks_.end()) entry.call(*listener);
  }
}

// The table does not own its views. A displaced view is told that the client is gone before its
// place is taken.
void HubRoomClient::RegisterView(RoomView* view) {
  if (view == nullptr || view->ViewID() == 0) return;
  auto [it, added] = views_.try_emplace(view->ViewID(), view);
  if (!added && it->second != view) {
    Log::Warning("RoomHub: view " + std::to_string(view->ViewID()) + " is registered twice; the later one is kept");
    it->second->ClientGone(this);
    it->second = view;
  }
}

// Searches by pointer, not by id: a view that was displaced earlier must not remove its successor,
// and one whose id has changed is still found.
void HubRoomClient::UnregisterView(RoomView* view) {
  for (auto it = views_.begin(); it != views_.end(); ++it)
    if (it->second == view) {
      views_.erase(it);
      return;
    }
}

// Only queued, with the room and sender fixed now, so the call still goes out under that number if
// the sender leaves before the hub's next Service. True does not mean that any client has the
// view.
bool HubRoomClient::Rpc(int32_t viewID, const std::string& method, const std::string& text) {
  if (!InRoom() || viewID == 0) return false;
  hub_->calls_.push_back({roomId_, actor_, viewID, method, text});
  return true;
}

RoomView* HubRoomClient::FindView(int32_t viewID) const {
  auto it = views_.find(viewID);
  return it != views_.end() ? it->second : nullptr;
}

// ---- hub

RoomHub::RoomHub(int serializationRate)
    : rate_(serializationRate > 0 ? serializationRate : DEFAULT_SERIALIZATION_RATE),
      regions_{{"kr", 30}, {"us", 150}, {"eu", 210}} {}

// Clients may outlive the hub. Connected ones get OnDisconnected at their next Service, which runs
// without a hub; offline ones keep their state and hear nothing. LeaveSlot is not used, since the
// rooms go down with the hub anyway.
RoomHub::~RoomHub() {
  for (HubRoomClient* client : clients_) {
    if (client->state_ != HubRoomClient::State::Disconnected && !client->offline_) {
      client->state_ = HubRoomClient::State::Disconnected;
      client->roomId_ = 0;
      client->actor_ = -1;
      ++client->roomSerial_;
      client->Post([](IRoomCallbacks& c) { c.OnDisconnected(RoomDisconnectCause::HubGone); });
    }
    client->hub_ = nullptr;
  }
}

// The caller owns the client; the hub keeps a plain pointer that the client's destructor takes out
// again.
std::unique_ptr<HubRoomClient> RoomHub::CreateClient() {
  auto client = std::unique_ptr<HubRoomClient>(new HubRoomClient(this));
  clients_.push_back(client.get());
  return client;
}

// An unknown name is added at the end as a new region. Region lists already posted are copies and
// do not change.
void RoomHub::SetRegionPing(const std::string& region, int pingMs) {
  for (RoomRegion& known : regions_)
    if (known.name == region) {
      known.pingMs = pingMs;
      return;
    }
  regions_.push_back({region, pingMs});
}

std::vector<std::string> RoomHub::RoomNames() const {
  std::vector<std::string> names;
  for (const auto& room : rooms_) names.push_back(room->name);
  return names;
}

RoomHub::Room* RoomHub::FindRoom(int64_t id) {
  for (auto& room : rooms_)
    if (room->id == id) return room.get();
  return nullptr;
}

const RoomHub::Room* RoomHub::FindRoom(int64_t id) const {
  for (const auto& room : rooms_)
    if (room->id == id) return room.get();
  return nullptr;
}

// Inactive slots are not found, unlike in Player, so a player who dropped out cannot be changed or
// given view ids.
RoomHub::Slot* RoomHub::FindSlot(Room& room, int32_t actor) {
  for (Slot& slot : room.slots)
    if (slot.actor == actor && !slot.inactive) return &slot;
  return nullptr;
}

// The values follow RoomPlayer's field order; user id and nickname are both strings, so swapping
// them would still compile.
RoomPlayer RoomHub::PlayerOf(const Room& room, const Slot& slot) {
  return {slot.actor, slot.userId, slot.nickname, slot.properties, slot.inactive, slot.actor == room.master};
}

// Returns a copy, so a receiver that leaves the room during a delivery does not disturb the
// caller's loop.
std::vector<HubRoomClient*> RoomHub::ActiveClients(const Room& room) {
  std::vector<HubRoomClient*> clients;
  for (const Slot& slot : room.slots)
    if (slot.client != nullptr) clients.push_back(slot.client);
  return clients;
}

// Picks the active player with the lowest actor number. With none, master stays 0 and the next to
// join takes it.
void RoomHub::SwitchMaster(Room& room) {
  room.master = 0;
  for (const Slot& slot : room.slots)
    if (slot.client != nullptr) {
      room.master = slot.actor;
      break;
    }
  if (room.master == 0) return;
  // FindSlot cannot return null here: a slot that has a client is not inactive, as LeaveSlot
  // changes both together.
  const RoomPlayer master = PlayerOf(room, *FindSlot(room, room.master));
  for (HubRoomClient* member : ActiveClients(room))
    member->Post([master](IRoomCallbacks& c) { c.OnMasterClientSwitched(master); }, true);
}

// The small margin absorbs rounding in the summed clock. A room emptied at 12.0 with 5000 ms to
// live goes at 17.0, and one with 0 ms at once.
void RoomHub::CloseEmptyRooms() {
  std::erase_if(rooms_, [this](const std::unique_ptr<Room>& room) {
    return room->slots.empty() && room->emptySince >= 0.0 &&
           now_ + 1e-6 >= room->emptySince + room->options.emptyRoomTtlMs / 1000.0;
  });
}

void RoomHub::Expire() {
  const std::vector<HubRoomClient*> clients = clients_;
  for (HubRoomClient* client : clients) {
    // Read and cleared in one step, so an acknowledgement from another thread at that moment
    // counts now or in the next pass and is not lost.
    if (client->acknowledged_.exchange(false)) client->lastHeard_ = now_;
    if (client->state_ == HubRoomClient::State::Disconnected || client->offline_) continue;
    if (now_ - client->lastHeard_ > timeout_ + 1e-6) {
      Log::Warning("RoomHub: client " + client->settings_.userId + " silent for " + std::to_string(now_ - client->lastHeard_) +
                   " s; disconnected");
      // May close rooms, which is why all clients are handled before the loop over rooms_ starts.
      client->Drop(RoomDisconnectCause::Timeout);
    }
  }
  for (auto& room : rooms_) {
    // Only a room emptied by this pass gets a new empty time; without the check a room already
    // empty would restart its count each frame and not close.
    const size_t before = room->slots.size();
    std::erase_if(room->slots, [&](const Slot& slot) {
      // No callback here: the room heard OnPlayerLeftRoom when the player dropped out.
      return slot.inactive && now_ + 1e-6 >= slot.inactiveSince + room->options.playerTtlMs / 1000.0;
    });
    if (before > 0 && room->slots.empty()) room->emptySince = now_;
  }
  CloseEmptyRooms();
}

// Calls go out first and on each run, even with no time passed; the clock moves before Expire so
// that limits are judged by the current time.
void RoomHub::Service(float unscaledDeltaTime) {
  DeliverCalls();
  if (unscaledDeltaTime > 0.0f) {
    elapsed_ += unscaledDeltaTime;
    now_ += unscaledDeltaTime;
  }
  Expire();
  const double interval = 1.0 / rate_;
  // A frame longer than the interval still runs one tick: ticks never pile up.
  if (elapsed_ + 1e-6 < interval) return;
  // Carries over at most one interval. At rate 10, a frame of 0.35 s from zero ticks once and
  // keeps 0.1, so the next frame ticks too; after a 0.016 s frame, 0.016 is left.
  elapsed_ = std::min(elapsed_ - interval, interval);
  Tick();
}

void RoomHub::DeliverCalls() {
  if (calls_.empty()) return;
  // Calls raised by a receiver land in the emptied queue and wait for the next Service, so calls
  // answering each other cannot loop forever here.
  std::vector<Call> calls = std::move(calls_);
  calls_.clear();
  for (const Call& call : calls) {
    const Room* room = FindRoom(call.roomId);
    if (room == nullptr) continue;
    const RoomMessageInfo info{call.sender, call.viewID};
    // Goes to those in the room at delivery, the sender included; a client without that view is
    // skipped silently.
    for (HubRoomClient* member : ActiveClients(*room))
      if (RoomView* view = member->FindView(call.viewID)) view->ReceiveRpc(call.method, call.text, info);
  }
}

void RoomHub::Tick() {
  ++ticks_;
  // What each owner writes first, then the reads: a read that changes the tables waits for the
  // next tick.
  struct Sent {
    int64_t roomId;
    int32_t sender;
    int32_t viewID;
    std::vector<RoomValue> values;
  };
  std::vector<Sent> sent;
  for (const auto& room : rooms_) {
    for (HubRoomClient* member : ActiveClients(*room)) {
      // Ids are collected first because Serialize may register or unregister views, which would
      // upset a walk over views_; each is then looked up again.
      std::vector<int32_t> ids;
      for (const auto& [id, view] : member->views_)
        if (view->IsMine()) ids.push_back(id);
      for (int32_t id : ids) {
        RoomView* view = member->FindView(id);
        if (view == nullptr) continue;
        RoomStream stream;
        const RoomMessageInfo info{member->actor_, id};
        view->Serialize(stream, info);
        // An owner that wrote nothing causes no read on the other side.
        if (stream.Count() > 0) sent.push_back({room->id, member->actor_, id, stream.TakeValues()});
      }
    }
  }
  for (const Sent& entry : sent) {
    // Looked up again, as the room may have closed since the values were written.
    const Room* room = FindRoom(entry.roomId);
    if (room == nullptr) continue;
    for (HubRoomClient* member : ActiveClients(*room)) {
      if (member->actor_ == entry.sender) continue;
      RoomView* view = member->FindView(entry.viewID);
      if (view == nullptr || view->IsMine()) continue;
      // A fresh stream for each reader, so one reader's progress does not affect the next.
      RoomStream stream(entry.values);
      view->Serialize(stream, {entry.sender, entry.viewID});
    }
  }
}

// Drives the hub only; each client's inbox still needs that client's own Service. Unscaled time
// keeps ticks and timeouts independent of the game's time scale.
void RoomHubRunner::LateUpdate() {
  if (hub != nullptr && engine() != nullptr) hub->Service(engine()->clock().unscaledDeltaTime());
}

}  // namespace platform
