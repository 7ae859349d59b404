#pragma once
// The rooms service as a game client sees it: one client per player, numbered in its room by an
// actor number; views with ids, each owned by the client whose actor number the id carries
// (id / MAX_VIEW_IDS); a stream per view written by its owner at each serialisation tick and read
// by every other client of the room; remote calls by name with one text, to the whole room with the
// sender included, each naming its sender. Everything arrives on the main thread, on the frame
// clock. Beyond views: connecting, matchmaking, players, properties and raised events, whose
// answers and news come as callbacks (room_callbacks.h) inside the client's per-frame Service. The
// in-process hub (room_hub.h) is the default implementation.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/rooms/room_callbacks.h"

namespace platform {

class RoomStream;
class RoomView;

// Who sent what a view receives.
struct RoomMessageInfo {
  int32_t senderActorNumber = -1;
  int32_t viewID = 0;
};

// A component on a view's node that writes (owner) or reads (others) the view's stream.
class IRoomObserver {
 public:
  virtual ~IRoomObserver() = default;
  virtual void OnRoomSerializeView(RoomStream& stream, const RoomMessageInfo& info) = 0;
};

// A component on a view's node that answers remote calls; true when it knows the method.
class IRoomRpcTarget {
 public:
  virtual ~IRoomRpcTarget() = default;
  virtual bool OnRoomRpc(const std::string& method, const std::string& text, const RoomMessageInfo& info) = 0;
};

class RoomClient {
 public:
  // View ids of one actor: actorNumber * MAX_VIEW_IDS + 1 and up.
  static constexpr int32_t MAX_VIEW_IDS = 1000;

  enum class State { Disconnected, ConnectedToNameServer, ConnectedToMaster, Joined };

  virtual ~RoomClient() = default;

  // ---- connection
  // False when the attempt does not start. Offline: connected and at the master at once, without
  // the service. A fixed region: connected, then at its master. None: connected, then the region
  // list; ConnectToRegionMaster (with the best of PingRegions) goes on.
  virtual bool Connect(const RoomConnectSettings& settings) = 0;
  virtual std::vector<RoomRegion> RegionList() const = 0;
  virtual RoomRegionPings PingRegions() const = 0;
  virtual bool ConnectToRegionMaster(const std::string& region) = 0;
  // A player in a room drops out as inactive; answers OnDisconnected.
  virtual void Disconnect() = 0;
  virtual void SetOfflineMode(bool offline) = 0;
  virtual State GetState() const = 0;
  // At the master or in a room.
  virtual bool IsConnectedAndReady() const = 0;
  virtual const std::string& Region() const = 0;

  // ---- rooms
  // False when nothing was sent (not at the master, offline, already in a room).
  virtual bool JoinRandomOrCreateRoom(const RoomJoinRandomOptions& join, const RoomCreateOptions& create) = 0;
  // Back to the master: OnLeftRoom, then OnConnectedToMaster. False in no room.
  virtual bool LeaveRoom(bool becomeInactive) = 0;
  virtual std::string RoomName() const = 0;
  virtual RoomProperties RoomCustomProperties() const = 0;
  // Active players; 0 in no room.
  virtual int PlayerCount() const = 0;
  virtual int MaxPlayers() const = 0;
  // By actor number, inactive players included.
  virtual std::vector<RoomPlayer> Players() const = 0;
  virtual std::optional<RoomPlayer> Player(int32_t actorNumber) const = 0;
  virtual RoomPlayer LocalPlayer() const = 0;
  virtual bool IsMasterClient() const = 0;
  virtual int32_t MasterClientActorNumber() const = 0;
  virtual bool SetRoomProperties(const RoomProperties& properties) = 0;
  // Set on the service (the room hears it, the sender too); false in no room.
  virtual bool SetLocalPlayerProperties(const RoomProperties& properties) = 0;
  // Merged into the local player only.
  virtual void MergeLocalPlayerProperties(const RoomProperties& properties) = 0;
  virtual void SetNickname(const std::string& nickname) = 0;
  // The next view id of the own actor, or of another actor of the room; 0 when none is free.
  virtual int32_t AllocateViewID() = 0;
  virtual int32_t AllocateViewID(int32_t actorNumber) = 0;
  // To the chosen players of the room, in order, the service naming the sender; false in no room.
  virtual bool RaiseEvent(uint8_t code, const std::string& content, const RoomEventOptions& options) = 0;

  // ---- callbacks: only inside Service, once a frame on the main thread
  virtual void AddCallbacks(IRoomCallbacks* callbacks) = 0;
  virtual void RemoveCallbacks(IRoomCallbacks* callbacks) = 0;
  virtual void Service() = 0;

  // ---- views

  // The client's number in its room; -1 while in none.
  virtual int32_t ActorNumber() const = 0;
  // Playing alone, without the service.
  virtual bool IsOfflineMode() const = 0;
  virtual bool IsConnected() const = 0;
  // Connected, not offline and in a room: streams and calls go out and come in.
  virtual bool InRoom() const = 0;
  // Serialisation ticks per second.
  virtual int SerializationRate() const = 0;

  // A view with a non-zero id joins the client's table of views (a second view of one id takes the
  // place of the first); its owner is the actor its id names.
  virtual void RegisterView(RoomView* view) = 0;
  virtual void UnregisterView(RoomView* view) = 0;
  // A remote call on a view to every client of the room, the sender included; false (nothing sent)
  // while not in a room.
  virtual bool Rpc(int32_t viewID, const std::string& method, const std::string& text) = 0;
  // Tells the service the client is alive; safe from any thread (the keep-alive handler's own).
  virtual void AcknowledgeKeepAlive() = 0;

  static int32_t OwnerActorNumber(int32_t viewID) { return viewID / MAX_VIEW_IDS; }
  bool IsMine(int32_t viewID) const { return viewID != 0 && ActorNumber() > 0 && OwnerActorNumber(viewID) == ActorNumber(); }

  // The process's own client, which views use unless given another; none until one is set (not
  // owned).
  static RoomClient* Local() { return local_; }
  static void SetLocal(RoomClient* client) { local_ = client; }

 private:
  static inline RoomClient* local_ = nullptr;
};

}  // namespace platform
