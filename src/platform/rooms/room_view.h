#pragma once
// The rooms service's object on a node: a view id (0: in no room), the client it belongs to, and
// the way in for the service: the stream of each tick goes to the node's IRoomObserver components
// and remote calls to its IRoomRpcTarget components. A copy (a template instantiated) has no id.
#include <cstdint>
#include <string>

#include "platform/component.h"
#include "platform/rooms/room_client.h"

namespace platform {

class RoomView : public Component {
 public:
  RoomView() = default;
  RoomView(const RoomView& other) : Component(other) {}
  ~RoomView() override;

  int32_t ViewID() const { return viewID_; }
  // 0 leaves the client's table; another id joins it (the client of the moment).
  void SetViewID(int32_t id);
  // The client given, or else the process's own one; none without either.
  RoomClient* Client() const { return client_ != nullptr ? client_ : RoomClient::Local(); }
  // Another client for this view (tests put two players in one process); the view moves to it.
  void SetClient(RoomClient* client);
  // The id is non-zero and names the client's own actor.
  bool IsMine() const;
  // A remote call of this view to the whole room, the sender included; false when nothing went.
  bool RPC(const std::string& method, const std::string& text);

  // From the client: the tick's stream to the observers, and a remote call to the targets (a
  // call no component knows is dropped with a warning).
  void Serialize(RoomStream& stream, const RoomMessageInfo& info);
  void ReceiveRpc(const std::string& method, const std::string& text, const RoomMessageInfo& info);
  // The client is going away: the view forgets it.
  void ClientGone(const RoomClient* client);

 protected:
  void OnDestroy() override;

 private:
  void Leave();

  int32_t viewID_ = 0;
  RoomClient* client_ = nullptr;
  RoomClient* registeredWith_ = nullptr;
};

}  // namespace platform
