#pragma once
// The rooms service as a game client sees it: one client per player, numbered in its room by an
// actor number; views with ids, each owned by the client whose actor number the id carries
// (id / MAX_VIEW_IDS); a stream per view written by its owner at each serialisation tick and read
// by every other client of the room; remote calls by name with one text, to the whole room with the
// sender included, each naming its sender. Everything arrives on the main thread, on the frame
// clock. The in-process hub (room_hub.h) is the default implementation.
#include <cstdint>
#include <string>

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

  virtual ~RoomClient() = default;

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
