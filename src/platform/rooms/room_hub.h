#pragma once
// The in-process rooms service: several clients in one process (players in tests, or the demo's
// second player) share the hub's one room. It runs on the frame clock only: Service, called once
// per frame on the main thread (by a RoomHubRunner), first hands over the remote calls made since
// the last frame, then, once 1 / rate seconds of unscaled frame time have gathered, runs one
// serialisation tick: every view's owner writes its stream, which every other client of the room
// with a view of that id reads at once. Rooms by name, properties and events are not kept yet.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/rooms/room_client.h"

namespace platform {

class RoomHub;

class HubRoomClient : public RoomClient {
 public:
  ~HubRoomClient() override;

  // Enters the hub's room with the next actor number (from 1); nothing when already in it.
  void Connect();
  // Leaves the room; the actor number is forgotten.
  void Disconnect();
  void SetOfflineMode(bool offline) { offline_ = offline; }
  // The next free view id of this actor; 0 while in no room.
  int32_t AllocateViewID();

  int32_t ActorNumber() const override { return connected_ ? actor_ : -1; }
  bool IsOfflineMode() const override { return offline_; }
  bool IsConnected() const override { return connected_ && hub_ != nullptr; }
  bool InRoom() const override { return IsConnected() && !offline_; }
  int SerializationRate() const override;
  void RegisterView(RoomView* view) override;
  void UnregisterView(RoomView* view) override;
  bool Rpc(int32_t viewID, const std::string& method, const std::string& text) override;

  // The view of an id on this client, or none.
  RoomView* FindView(int32_t viewID) const;

 private:
  friend class RoomHub;
  explicit HubRoomClient(RoomHub* hub) : hub_(hub) {}

  RoomHub* hub_;
  int32_t actor_ = -1;
  bool connected_ = false;
  bool offline_ = false;
  int32_t lastViewNumber_ = 0;
  std::map<int32_t, RoomView*> views_;
};

class RoomHub {
 public:
  static constexpr int DEFAULT_SERIALIZATION_RATE = 10;

  explicit RoomHub(int serializationRate = DEFAULT_SERIALIZATION_RATE);
  ~RoomHub();
  RoomHub(const RoomHub&) = delete;
  RoomHub& operator=(const RoomHub&) = delete;

  // A new client, not yet connected; the caller owns it.
  std::unique_ptr<HubRoomClient> CreateClient();
  int SerializationRate() const { return rate_; }

  // One frame: the calls made since the last frame, then a tick when one is due.
  void Service(float unscaledDeltaTime);
  // One serialisation tick now.
  void Tick();
  // Calls made and not yet handed over.
  size_t PendingCalls() const { return calls_.size(); }
  // Ticks run so far.
  int64_t TickCount() const { return ticks_; }

 private:
  friend class HubRoomClient;
  struct Call {
    int32_t sender = -1;
    int32_t viewID = 0;
    std::string method;
    std::string text;
  };

  void DeliverCalls();
  // Clients in the room, in the order they entered.
  std::vector<HubRoomClient*> Members() const;

  int rate_;
  double elapsed_ = 0.0;
  int64_t ticks_ = 0;
  int32_t nextActor_ = 1;
  std::vector<HubRoomClient*> clients_;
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
