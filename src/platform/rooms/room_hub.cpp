#include "platform/rooms/room_hub.h"

#include <algorithm>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/rooms/room_stream.h"
#include "platform/rooms/room_view.h"

namespace platform {

// ---- client

HubRoomClient::~HubRoomClient() {
  for (auto& [id, view] : views_) view->ClientGone(this);
  views_.clear();
  if (hub_ != nullptr) std::erase(hub_->clients_, this);
}

void HubRoomClient::Connect() {
  if (hub_ == nullptr || connected_) return;
  actor_ = hub_->nextActor_++;
  connected_ = true;
  lastViewNumber_ = 0;
  // Members keep the order they entered in.
  std::erase(hub_->clients_, this);
  hub_->clients_.push_back(this);
}

void HubRoomClient::Disconnect() {
  connected_ = false;
  actor_ = -1;
}

int32_t HubRoomClient::AllocateViewID() {
  if (!connected_ || lastViewNumber_ + 1 >= MAX_VIEW_IDS) return 0;
  return actor_ * MAX_VIEW_IDS + ++lastViewNumber_;
}

int HubRoomClient::SerializationRate() const {
  return hub_ != nullptr ? hub_->SerializationRate() : RoomHub::DEFAULT_SERIALIZATION_RATE;
}

void HubRoomClient::RegisterView(RoomView* view) {
  if (view == nullptr || view->ViewID() == 0) return;
  auto [it, added] = views_.try_emplace(view->ViewID(), view);
  if (!added && it->second != view) {
    Log::Warning("RoomHub: view " + std::to_string(view->ViewID()) + " is registered twice; the later one is kept");
    it->second->ClientGone(this);
    it->second = view;
  }
}

void HubRoomClient::UnregisterView(RoomView* view) {
  for (auto it = views_.begin(); it != views_.end(); ++it)
    if (it->second == view) {
      views_.erase(it);
      return;
    }
}

bool HubRoomClient::Rpc(int32_t viewID, const std::string& method, const std::string& text) {
  if (!InRoom() || viewID == 0) return false;
  hub_->calls_.push_back({actor_, viewID, method, text});
  return true;
}

RoomView* HubRoomClient::FindView(int32_t viewID) const {
  auto it = views_.find(viewID);
  return it != views_.end() ? it->second : nullptr;
}

// ---- hub

RoomHub::RoomHub(int serializationRate) : rate_(serializationRate > 0 ? serializationRate : DEFAULT_SERIALIZATION_RATE) {}

RoomHub::~RoomHub() {
  for (HubRoomClient* client : clients_) client->hub_ = nullptr;
}

std::unique_ptr<HubRoomClient> RoomHub::CreateClient() {
  auto client = std::unique_ptr<HubRoomClient>(new HubRoomClient(this));
  clients_.push_back(client.get());
  return client;
}

std::vector<HubRoomClient*> RoomHub::Members() const {
  std::vector<HubRoomClient*> members;
  for (HubRoomClient* client : clients_)
    if (client->InRoom()) members.push_back(client);
  return members;
}

void RoomHub::Service(float unscaledDeltaTime) {
  DeliverCalls();
  if (unscaledDeltaTime > 0.0f) elapsed_ += unscaledDeltaTime;
  const double interval = 1.0 / rate_;
  // A frame longer than the interval still runs one tick: ticks never pile up.
  if (elapsed_ + 1e-6 < interval) return;
  elapsed_ = std::min(elapsed_ - interval, interval);
  Tick();
}

void RoomHub::DeliverCalls() {
  if (calls_.empty()) return;
  std::vector<Call> calls = std::move(calls_);
  calls_.clear();
  for (const Call& call : calls) {
    const RoomMessageInfo info{call.sender, call.viewID};
    for (HubRoomClient* member : Members())
      if (RoomView* view = member->FindView(call.viewID)) view->ReceiveRpc(call.method, call.text, info);
  }
}

void RoomHub::Tick() {
  ++ticks_;
  // What each owner writes first, then the reads: a read that changes the tables waits for the
  // next tick.
  struct Sent {
    int32_t sender;
    int32_t viewID;
    std::vector<RoomValue> values;
  };
  std::vector<Sent> sent;
  for (HubRoomClient* member : Members()) {
    std::vector<int32_t> ids;
    for (const auto& [id, view] : member->views_)
      if (view->IsMine()) ids.push_back(id);
    for (int32_t id : ids) {
      RoomView* view = member->FindView(id);
      if (view == nullptr) continue;
      RoomStream stream;
      const RoomMessageInfo info{member->actor_, id};
      view->Serialize(stream, info);
      if (stream.Count() > 0) sent.push_back({member->actor_, id, stream.TakeValues()});
    }
  }
  for (const Sent& entry : sent) {
    for (HubRoomClient* member : Members()) {
      if (member->actor_ == entry.sender) continue;
      RoomView* view = member->FindView(entry.viewID);
      if (view == nullptr || view->IsMine()) continue;
      RoomStream stream(entry.values);
      view->Serialize(stream, {entry.sender, entry.viewID});
    }
  }
}

void RoomHubRunner::LateUpdate() {
  if (hub != nullptr && engine() != nullptr) hub->Service(engine()->clock().unscaledDeltaTime());
}

}  // namespace platform
