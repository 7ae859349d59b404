#pragma once
// The in-process rooms service: several clients in one process (players in tests, or the demo's
// second player) connect to one hub and meet in its rooms. A client connects with an application
// id, a version and a region (fixed, or picked by the hub's pings) and meets only clients of the
// same three; it joins a room by join-random-or-create, matched on the room's properties. Inside a
// room players have actor numbers from 1, one of them is the master client, and they share room
// and player properties, raised events, view streams and remote calls.
//
// Everything runs on the frame clock. Operations act on the hub at once; their answers and what
// the other players hear wait in each client's queue until that client's Service (once a frame, on
// the main thread), which runs the callbacks. RoomHub::Service, once a frame (by a RoomHubRunner),
// hands over the remote calls made since the last frame, moves the hub's clock on (time-outs,
// player and empty-room time-to-live) and, once 1 / rate seconds of unscaled frame time have
// gathered, runs one serialisation tick: every view's owner writes its stream, which every other
// client of its room with a view of that id reads at once.
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/rooms/room_callbacks.h"
#include "platform/rooms/room_client.h"

namespace platform {

class RoomHub;

class HubRoomClient : public RoomClient {
 public:
  ~HubRoomClient() override;

  // ---- connection
  // False when the attempt does not start (already connected, no hub, an unknown fixed region).
  // Offline: connected and at the master at once. A fixed region: connected, then at its master.
  // Otherwise connected to the hub, which offers its region list; ConnectToRegionMaster goes on.
  bool Connect(const RoomConnectSettings& settings) override;
  std::vector<RoomRegion> RegionList() const override;
  RoomRegionPings PingRegions() const override;
  bool ConnectToRegionMaster(const std::string& region) override;
  // Ends the connection; a player in a room drops out as inactive. Answers OnDisconnected.
  void Disconnect() override;
  // On while connected to the hub: the client leaves the hub and is at the master offline. Off
  // while connected offline: that connection ends.
  void SetOfflineMode(bool offline) override;
  State GetState() const override { return hub_ != nullptr ? state_ : State::Disconnected; }
  // At the master or in a room.
  bool IsConnectedAndReady() const override;
  const std::string& Region() const override { return region_; }

  // ---- rooms
  // Joins the first open, visible room of the same application, version and region that has
  // space and matches the expected properties and limit, else creates one with the options (a
  // named room that exists already fails: 32765 when full). False when nothing was sent (not at
  // the master, offline, already in a room).
  bool JoinRandomOrCreateRoom(const RoomJoinRandomOptions& join, const RoomCreateOptions& create) override;
  // Back to the master (OnLeftRoom, then OnConnectedToMaster); inactive keeps the slot for the
  // room's player time-to-live. False when in no room.
  bool LeaveRoom(bool becomeInactive) override;
  std::string RoomName() const override;
  RoomProperties RoomCustomProperties() const override;
  // Active players of the room; 0 in none.
  int PlayerCount() const override;
  int MaxPlayers() const override;
  // Every player of the room by actor number, inactive ones included.
  std::vector<RoomPlayer> Players() const override;
  std::optional<RoomPlayer> Player(int32_t actorNumber) const override;
  // The local player: its actor number (-1 in no room), user id, nickname and local properties.
  RoomPlayer LocalPlayer() const override;
  bool IsMasterClient() const override;
  int32_t MasterClientActorNumber() const override;
  bool SetRoomProperties(const RoomProperties& properties) override;
  // Sent to the room (every player, the sender included, hears the change); false and nothing
  // changed in no room.
  bool SetLocalPlayerProperties(const RoomProperties& properties) override;
  // Merged into the local player only (before connecting they go with the join).
  void MergeLocalPlayerProperties(const RoomProperties& properties) override;
  void SetNickname(const std::string& nickname) override;
  // The next free view id of this actor, or of another actor of the room; 0 in no room, for an
  // actor not in the room or when the actor's ids are used up.
  int32_t AllocateViewID() override;
  int32_t AllocateViewID(int32_t actorNumber) override;
  // An event to the chosen players of the room, in order, naming this client's actor as sender;
  // false in no room.
  bool RaiseEvent(uint8_t code, const std::string& content, const RoomEventOptions& options) override;

  // ---- callbacks
  void AddCallbacks(IRoomCallbacks* callbacks) override;
  void RemoveCallbacks(IRoomCallbacks* callbacks) override;
  // Once a frame on the main thread: the queued callbacks (queued while they run wait for the
  // next frame); the hub hears from the client.
  void Service() override;
  size_t PendingCallbacks() const { return inbox_.size(); }

  // ---- RoomClient
  int32_t ActorNumber() const override { return InRoom() ? actor_ : -1; }
  bool IsOfflineMode() const override { return offline_; }
  bool IsConnected() const override { return GetState() != State::Disconnected; }
  bool InRoom() const override { return GetState() == State::Joined && !offline_; }
  int SerializationRate() const override;
  void RegisterView(RoomView* view) override;
  void UnregisterView(RoomView* view) override;
  bool Rpc(int32_t viewID, const std::string& method, const std::string& text) override;
  void AcknowledgeKeepAlive() override { acknowledged_.store(true); }

  // The view of an id on this client, or none.
  RoomView* FindView(int32_t viewID) const;

 private:
  friend class RoomHub;
  struct Entry {
    std::function<void(IRoomCallbacks&)> call;
    // Set for what the room says: dropped once the client is no longer in that room.
    bool roomScoped = false;
    uint64_t roomSerial = 0;
  };

  explicit HubRoomClient(RoomHub* hub) : hub_(hub) {}
  void Post(std::function<void(IRoomCallbacks&)> call, bool roomScoped = false);
  // Out of the room: the slot kept inactive or freed, the others told.
  void LeaveSlot(bool becomeInactive);
  void Drop(RoomDisconnectCause cause);
  std::string Lobby() const;

  RoomHub* hub_;
  State state_ = State::Disconnected;
  bool offline_ = false;
  RoomConnectSettings settings_;
  std::string region_;
  std::string nickname_;
  RoomProperties localProperties_;
  int64_t roomId_ = 0;
  int32_t actor_ = -1;
  uint64_t roomSerial_ = 0;
  double lastHeard_ = 0.0;
  std::atomic<bool> acknowledged_{false};
  std::vector<Entry> inbox_;
  std::vector<IRoomCallbacks*> callbacks_;
  std::map<int32_t, RoomView*> views_;
};

class RoomHub {
 public:
  static constexpr int DEFAULT_SERIALIZATION_RATE = 10;
  static constexpr double DEFAULT_TIMEOUT_SECONDS = 10.0;

  explicit RoomHub(int serializationRate = DEFAULT_SERIALIZATION_RATE);
  ~RoomHub();
  RoomHub(const RoomHub&) = delete;
  RoomHub& operator=(const RoomHub&) = delete;

  // A new client, not yet connected; the caller owns it.
  std::unique_ptr<HubRoomClient> CreateClient();
  int SerializationRate() const { return rate_; }

  // Regions with the pings a client measures to them; "kr", "us" and "eu" to begin with.
  const std::vector<RoomRegion>& Regions() const { return regions_; }
  void SetRegionPing(const std::string& region, int pingMs);
  // A client connected to the hub and heard from neither by its service nor by its keep-alive for
  // longer than this is disconnected (Timeout); its player drops out as inactive.
  void SetTimeout(double seconds) { timeout_ = seconds; }
  double Timeout() const { return timeout_; }

  // One frame: the calls made since the last frame, the clock, then a tick when one is due.
  void Service(float unscaledDeltaTime);
  // One serialisation tick now.
  void Tick();
  // Calls made and not yet handed over.
  size_t PendingCalls() const { return calls_.size(); }
  // Ticks run so far.
  int64_t TickCount() const { return ticks_; }
  // The hub's clock: unscaled frame time served so far, in seconds.
  double Now() const { return now_; }
  // Open rooms (kept ones included), in the order they were created.
  std::vector<std::string> RoomNames() const;

 private:
  friend class HubRoomClient;
  struct Slot {
    int32_t actor = 0;
    HubRoomClient* client = nullptr;  // none while inactive
    std::string userId;
    std::string nickname;
    RoomProperties properties;
    bool inactive = false;
    double inactiveSince = 0.0;
    int32_t lastViewNumber = 0;
  };
  struct Room {
    int64_t id = 0;
    std::string name;
    std::string lobby;
    RoomCreateOptions options;
    RoomProperties properties;
    std::vector<Slot> slots;  // by actor number
    int32_t nextActor = 1;
    int32_t master = 0;  // 0: no active player
    double emptySince = -1.0;
  };
  struct Call {
    int64_t roomId = 0;
    int32_t sender = -1;
    int32_t viewID = 0;
    std::string method;
    std::string text;
  };

  Room* FindRoom(int64_t id);
  const Room* FindRoom(int64_t id) const;
  static Slot* FindSlot(Room& room, int32_t actor);
  static RoomPlayer PlayerOf(const Room& room, const Slot& slot);
  static std::vector<HubRoomClient*> ActiveClients(const Room& room);
  // The master left: the lowest active actor, told to the room.
  void SwitchMaster(Room& room);
  void CloseEmptyRooms();
  void Expire();
  void DeliverCalls();

  int rate_;
  double elapsed_ = 0.0;
  double now_ = 0.0;
  double timeout_ = DEFAULT_TIMEOUT_SECONDS;
  int64_t ticks_ = 0;
  int64_t nextRoomId_ = 1;
  std::vector<RoomRegion> regions_;
  std::vector<HubRoomClient*> clients_;
  std::vector<std::unique_ptr<Room>> rooms_;
  std::vector<Call> calls_;
};

// Services a hub once per frame, late in the frame, after the game's own updates.
class RoomHubRunner : public Component {
 public:
  RoomHub* hub = nullptr;

 private:
  void LateUpdate() override;
};

}  // namespace platform
