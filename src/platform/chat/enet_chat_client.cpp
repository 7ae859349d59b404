#include "platform/chat/enet_chat_client.h"

#include <enet/enet.h>

#include <chrono>
#include <utility>

#include "platform/chat/chat_wire.h"
#include "platform/log.h"
#include "platform/rooms/enet_room_client.h"
#include "platform/rooms/room_wire.h"

namespace platform {

namespace {
using Kind = ChatWire::Kind;
}  // namespace

EnetChatClient::EnetChatClient(std::string host, uint16_t port, IChatClientListener& listener)
    : host_(std::move(host)), port_(port), listener_(listener) {}

EnetChatClient::~EnetChatClient() {
  StopWorker();
  CloseConnection(true);
}

double EnetChatClient::Now() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void EnetChatClient::SetUseBackgroundWorkerForSending(bool on) {
  useWorker_ = on;
  if (on && CanChat()) StartWorker();
  if (!on) StopWorker();
}

bool EnetChatClient::Connect(const std::string& appId, const std::string& appVersion, const std::string& userId) {
  if (state_ != ChatState::Disconnected) return false;
  if (appId.empty() || region_.empty() || userId.empty() || userId == SYSTEM_SENDER) return false;
  CloseConnection(false);
  if (!AcquireEnet()) return false;
  {
    std::lock_guard lock(enetMutex_);
    enetHost_ = enet_host_create(nullptr, 1, 1, 0, 0);
    ENetAddress address;
    if (enetHost_ != nullptr && enet_address_set_host(&address, host_.c_str()) == 0) {
      address.port = port_;
      peer_ = enet_host_connect(enetHost_, &address, 1, 0);
    }
    if (peer_ == nullptr) {
      if (enetHost_ != nullptr) enet_host_destroy(enetHost_);
      enetHost_ = nullptr;
      ReleaseEnet();
      return false;
    }
  }
  appId_ = appId;
  appVersion_ = appVersion;
  userId_ = userId;
  state_ = ChatState::Connecting;
  return true;
}

void EnetChatClient::CloseConnection(bool sayBye) {
  std::lock_guard lock(enetMutex_);
  if (enetHost_ == nullptr) return;
  if (sayBye && peer_ != nullptr && transportUp_) {
    SendLocked(RoomWireWriter(static_cast<uint8_t>(Kind::Bye)));
    enet_peer_disconnect_later(peer_, 0);
    // A short wait so that what is queued and the goodbye leave before the host goes.
    ENetEvent event;
    for (int i = 0; i < 10 && enet_host_service(enetHost_, &event, 10) >= 0;) {
      if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
      if (event.type == ENET_EVENT_TYPE_DISCONNECT) break;
      if (event.type == ENET_EVENT_TYPE_NONE) ++i;
    }
  }
  if (peer_ != nullptr) enet_peer_reset(peer_);
  enet_host_destroy(enetHost_);
  enetHost_ = nullptr;
  peer_ = nullptr;
  transportUp_ = false;
  ReleaseEnet();
}

void EnetChatClient::Disconnect() {
  if (state_ == ChatState::Disconnected || state_ == ChatState::Disconnecting) return;
  // What was published while connected still goes out.
  Flush();
  StopWorker();
  CloseConnection(true);
  state_ = ChatState::Disconnecting;
  subscribed_.clear();
  channels_.clear();
  status_ = ChatUserStatus::Offline;
  // Nothing said before the disconnection reaches the listener after it.
  inbox_.clear();
  inbox_.push_back([this] {
    if (state_ != ChatState::Disconnecting) return;
    state_ = ChatState::Disconnected;
    listener_.OnChatStateChange(state_);
    listener_.OnDisconnected();
  });
}

bool EnetChatClient::Subscribe(const std::vector<std::string>& channels, int historyLength) {
  if (!CanChat() || channels.empty() || channels.size() > ChatWire::MAX_SUBSCRIBE_CHANNELS) return false;
  RoomWireWriter w(static_cast<uint8_t>(Kind::Subscribe));
  w.Texts(channels).I32(historyLength);
  Send(w);
  for (const std::string& name : channels) subscribed_.insert(name);
  return true;
}

bool EnetChatClient::SetOnlineStatus(int status) {
  if (!CanChat()) return false;
  status_ = status;
  RoomWireWriter w(static_cast<uint8_t>(Kind::Status));
  w.I32(status);
  Send(w);
  return true;
}

ChatChannel* EnetChatClient::FindChannel(const std::string& channelName) {
  auto it = channels_.find(channelName);
  return it != channels_.end() ? &it->second : nullptr;
}

bool EnetChatClient::PublishMessage(const std::string& channelName, const std::string& message) {
  if (!CanChat() || subscribed_.count(channelName) == 0) return false;
  // The server would refuse it.
  if (message.size() > ChatWire::MAX_MESSAGE_BYTES) return false;
  {
    std::lock_guard lock(sendMutex_);
    outgoing_.push_back({channelName, message});
  }
  sendWake_.notify_all();
  return true;
}

size_t EnetChatClient::PendingSends() const {
  std::lock_guard lock(sendMutex_);
  return outgoing_.size();
}

void EnetChatClient::Send(const RoomWireWriter& writer) {
  std::lock_guard lock(enetMutex_);
  SendLocked(writer);
}

void EnetChatClient::SendLocked(const RoomWireWriter& writer) {
  if (peer_ == nullptr || !transportUp_) return;
  lastSent_ = Now();
  const auto& bytes = writer.Bytes();
  ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), ENET_PACKET_FLAG_RELIABLE);
  if (packet != nullptr && enet_peer_send(peer_, 0, packet) != 0) enet_packet_destroy(packet);
}

void EnetChatClient::Flush() {
  std::deque<Outgoing> items;
  {
    std::lock_guard lock(sendMutex_);
    items.swap(outgoing_);
  }
  if (items.empty()) return;
  std::lock_guard lock(enetMutex_);
  for (const Outgoing& item : items) {
    RoomWireWriter w(static_cast<uint8_t>(Kind::Publish));
    w.Text(item.channel).Text(item.message);
    SendLocked(w);
  }
  if (enetHost_ != nullptr) enet_host_flush(enetHost_);
}

void EnetChatClient::StartWorker() {
  if (worker_.joinable()) return;
  {
    std::lock_guard lock(sendMutex_);
    stopWorker_ = false;
  }
  worker_ = std::thread([this] { RunWorker(); });
}

void EnetChatClient::StopWorker() {
  if (!worker_.joinable()) return;
  {
    std::lock_guard lock(sendMutex_);
    stopWorker_ = true;
  }
  sendWake_.notify_all();
  worker_.join();
}

void EnetChatClient::RunWorker() {
  for (;;) {
    {
      std::unique_lock lock(sendMutex_);
      sendWake_.wait(lock, [this] { return stopWorker_ || !outgoing_.empty(); });
      if (stopWorker_) return;
    }
    Flush();
  }
}

void EnetChatClient::Lost() {
  StopWorker();
  CloseConnection(false);
  if (state_ == ChatState::Disconnected) return;
  subscribed_.clear();
  channels_.clear();
  status_ = ChatUserStatus::Offline;
  inbox_.clear();
  state_ = ChatState::Disconnected;
  listener_.OnChatStateChange(state_);
  listener_.OnDisconnected();
}

void EnetChatClient::Service() {
  std::vector<std::function<void()>> local;
  local.swap(inbox_);
  for (const auto& call : local) call();

  if (!worker_.joinable()) Flush();
  std::vector<std::vector<uint8_t>> received;
  bool lost = false;
  {
    std::lock_guard lock(enetMutex_);
    ENetEvent event;
    while (enetHost_ != nullptr && enet_host_service(enetHost_, &event, 0) > 0) {
      if (event.type == ENET_EVENT_TYPE_CONNECT) {
        transportUp_ = true;
        RoomWireWriter hello(static_cast<uint8_t>(Kind::Hello));
        hello.U16(RoomWire::VERSION).Text(appId_).Text(appVersion_).Text(region_).Text(userId_);
        SendLocked(hello);
      } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
        if (event.packet->dataLength <= RoomWire::MAX_PACKET_BYTES)
          received.emplace_back(event.packet->data, event.packet->data + event.packet->dataLength);
        else
          Log::Warning("chat client: an oversized packet from the server is dropped");
        enet_packet_destroy(event.packet);
      } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
        lost = true;
        break;
      }
    }
  }
  for (const auto& packet : received) {
    if (state_ == ChatState::Disconnected || state_ == ChatState::Disconnecting) break;
    Handle(packet.data(), packet.size());
  }
  if (lost) Lost();
  // The server hears from a live client at least every second.
  if (transportUp_ && Now() - lastSent_ >= 1.0) Send(RoomWireWriter(RoomWire::Kind::KeepAlive));
}

void EnetChatClient::Handle(const uint8_t* data, size_t size) {
  RoomWireReader reader(data, size);
  uint8_t kind = 0;
  if (!reader.Kind(kind)) return;
  switch (static_cast<Kind>(kind)) {
    case Kind::Connected:
      if (!reader.AtEnd()) break;
      if (state_ != ChatState::Connecting) return;
      state_ = ChatState::ConnectedToFrontEnd;
      if (useWorker_) StartWorker();
      listener_.OnChatStateChange(state_);
      listener_.OnConnected();
      return;
    case Kind::History: {
      std::string channel, sender, message;
      if (!reader.Text(channel) || !reader.Text(sender) || !reader.Text(message) || !reader.AtEnd()) break;
      if (subscribed_.count(channel) == 0) return;
      // Held until the channel's Subscribed, which comes after its history.
      pendingHistory_[channel].emplace_back(std::move(sender), std::move(message));
      return;
    }
    case Kind::Subscribed: {
      std::string channel;
      if (!reader.Text(channel) || !reader.AtEnd()) break;
      auto history = std::move(pendingHistory_[channel]);
      pendingHistory_.erase(channel);
      if (subscribed_.count(channel) == 0) return;
      auto [it, added] = channels_.try_emplace(channel, channel);
      if (added)
        for (const auto& [sender, message] : history) it->second.Add(sender, message);
      listener_.OnSubscribed({channel}, {true});
      return;
    }
    case Kind::Message: {
      std::string channel, sender, message;
      if (!reader.Text(channel) || !reader.Text(sender) || !reader.Text(message) || !reader.AtEnd()) break;
      ChatChannel* held = FindChannel(channel);
      if (held == nullptr) return;
      held->Add(sender, message);
      listener_.OnGetMessages(channel, {sender}, {message});
      return;
    }
    case Kind::Disconnected:
      if (!reader.AtEnd()) break;
      Lost();
      return;
    default:
      if (kind == static_cast<uint8_t>(RoomWire::Kind::Refused)) {
        std::string reason;
        reader.Text(reason);
        Log::Warning("chat client: the server refused: " + reason);
        return;
      }
      Log::Warning("chat client: a packet of unknown kind " + std::to_string(kind) + " is dropped");
      return;
  }
  Log::Warning("chat client: a malformed packet from the server is dropped: " + reader.Error());
}

}  // namespace platform
