/*
 * Keeps one view's entry in a room client's table in step with its id, and hands what the client
 * delivers to the components of the view's node. registeredWith_ remembers the client that took
 * the entry, because Client() may give another one by the time the view leaves.
 */
#include "platform/rooms/room_view.h"

#include "platform/log.h"
#include "platform/rooms/room_stream.h"
#include "platform/scene_node.h"

namespace platform {

RoomView::~RoomView() { Leave(); }

void RoomView::OnDestroy() { Leave(); }

void RoomView::Leave() {
  if (registeredWith_ != nullptr) registeredWith_->UnregisterView(this);
  registeredWith_ = nullptr;
}

void RoomView::SetViewID(int32_t id) {
  // Leaves while viewID_ still holds the old id.
  Leave();
  viewID_ = id;
  if (id == 0) return;
  if (RoomClient* client = Client()) {
    client->RegisterView(this);
    registeredWith_ = client;
  }
}

void RoomView::SetClient(RoomClient* client) {
  client_ = client;
  // Setting the same id again moves the entry: out of the old client, into the one Client() now
  // returns.
  SetViewID(viewID_);
}

bool RoomView::IsMine() const {
  const RoomClient* client = Client();
  return client != nullptr && client->IsMine(viewID_);
}

bool RoomView::RPC(const std::string& method, const std::string& text) {
  RoomClient* client = Client();
  return viewID_ != 0 && client != nullptr && client->Rpc(viewID_, method, text);
}

void RoomView::Serialize(RoomStream& stream, const RoomMessageInfo& info) {
  if (SceneNode* own = node()) {
    for (size_t i = 0; i < own->componentCount(); ++i)
      if (auto* observer = dynamic_cast<IRoomObserver*>(own->GetComponentAt(i))) observer->OnRoomSerializeView(stream, info);
  }
}

void RoomView::ReceiveRpc(const std::string& method, const std::string& text, const RoomMessageInfo& info) {
  if (SceneNode* own = node()) {
    // The first target to return true ends the search, so component order decides.
    for (size_t i = 0; i < own->componentCount(); ++i)
      if (auto* target = dynamic_cast<IRoomRpcTarget*>(own->GetComponentAt(i)))
        if (target->OnRoomRpc(method, text, info)) return;
  }
  Log::Warning("RoomView " + std::to_string(viewID_) + ": no component answers the call \"" + method + "\"");
}

void RoomView::ClientGone(const RoomClient* client) {
  // A notice from a client other than the registered one changes nothing.
  if (registeredWith_ == client) registeredWith_ = nullptr;
}

}  // namespace platform
