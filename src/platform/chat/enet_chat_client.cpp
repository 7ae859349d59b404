/*
 * Speaks the chat protocol with a room server for one client. Connect only opens the connection;
 * Service then supplies the Hello and gives received packets to Handle, which moves the state on
 * and fills channels_. Subscribe and status requests are passed straight to connection_, while
 * published messages wait for Flush, run by Service, Disconnect or the worker. The listener is
 * called only inside Service, and it may call back into the client, so the loops there allow for
 * the state and inbox changing under them.
 */
#include "platform/chat/enet_chat_client.h"

#include <deque>
#include <utility>

#include "platform/chat/chat_wire.h"
#include "platform/log.h"
#include "platform/rooms/room_wire.h"

namespace platform {

namespace {

using Kind = ChatWire::Kind;

EnetConnection::Packet Bye() { return RoomWireWriter(static_cast<uint8_t>(Kind::Bye)).Bytes(); }

}  // namespace

EnetChatClient::EnetChatClient(std::string host, uint16_t port, IChatClientListener& listener)
    : QueuedChatClient(listener), host_(std::move(host)), port_(port), connection_("chat client", RoomWire::MAX_PACKET_BYTES) {}

EnetChatClient::~EnetChatClient() {
  // The worker goes first, since it calls this class's Flush and uses connection_. The listener is
  // not told.
  StopWorker();
  connection_.Close(Bye());
}

bool EnetChatClient::Connect(const std::string& appId, const std::string& appVersion, const std::string& userId) {
  if (state_ != ChatState::Disconnected) return false;
  if (appId.empty() || region_.empty() || userId.empty() || userId == SYSTEM_SENDER) return false;
  connection_.Drop();
  // The ids and the state change only once Open succeeds, so after a failure the client is still
  // Disconnected and Connect can be tried again.
  if (!connection_.Open(host_, port_, 1)) return false;
  appId_ = appId;
  appVersion_ = appVersion;
  userId_ = userId;
  state_ = ChatState::Connecting;
  return true;
}

void EnetChatClient::Disconnect() {
  if (state_ == ChatState::Disconnected || state_ == ChatState::Disconnecting) return;
  // What was published while connected still goes out.
  Flush();
  StopWorker();
  // Closed after the worker is joined, so a batch it had already taken off the queue is handed
  // over before the Bye.
  connection_.Close(Bye());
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

bool EnetChatClient::PublishMessage(const std::string& channelName, const std::string& message) {
  if (!CanChat() || subscribed_.count(channelName) == 0) return false;
  // The server would refuse it.
  if (message.size() > ChatWire::MAX_MESSAGE_BYTES) return false;
  Queue(channelName, message);
  return true;
}

void EnetChatClient::Send(const RoomWireWriter& writer) { connection_.Send(writer.Bytes()); }

void EnetChatClient::Flush() {
  std::deque<Outgoing> items;
  {
    std::lock_guard lock(sendMutex_);
    // The lock covers only the swap, so PublishMessage isn't held up while the packets are built
    // and sent.
    items.swap(outgoing_);
  }
  if (items.empty()) return;
  std::vector<EnetConnection::Packet> packets;
  for (const Outgoing& item : items) {
    RoomWireWriter w(static_cast<uint8_t>(Kind::Publish));
    w.Text(item.channel).Text(item.message);
    packets.push_back(w.Bytes());
  }
  connection_.SendNow(packets);
}

void EnetChatClient::Lost() {
  StopWorker();
  connection_.Drop();
  // A client already disconnected reports nothing again. From Disconnecting, clearing inbox_
  // removes the queued report and the one below takes its place, so OnDisconnected is still called
  // once.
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
  // Taken out before running because a listener's Disconnect clears and refills inbox_; what it
  // adds waits for the next Service.
  local.swap(inbox_);
  for (const auto& call : local) call();

  if (!WorkerRunning()) Flush();
  const EnetConnection::Received received = connection_.Service([this] {
    RoomWireWriter hello(static_cast<uint8_t>(Kind::Hello));
    hello.U16(RoomWire::VERSION).Text(appId_).Text(appVersion_).Text(region_).Text(userId_);
    return hello.Bytes();
  });
  for (const auto& packet : received.packets) {
    // A listener may disconnect while a packet is handled; the rest of the batch is then left
    // unread.
    if (state_ == ChatState::Disconnected || state_ == ChatState::Disconnecting) break;
    Handle(packet.data(), packet.size());
  }
  if (received.lost) Lost();
  // The server hears from a live client at least every second.
  connection_.KeepAlive(RoomWireWriter(RoomWire::Kind::KeepAlive).Bytes());
}

void EnetChatClient::Handle(const uint8_t* data, size_t size) {
  RoomWireReader reader(data, size);
  uint8_t kind = 0;
  if (!reader.Kind(kind)) return;
  // Within the cases, break means a malformed packet and leads to the warning at the end; return
  // means it was dealt with or is no longer wanted.
  switch (static_cast<Kind>(kind)) {
    case Kind::Connected:
      if (!reader.AtEnd()) break;
      if (state_ != ChatState::Connecting) return;
      state_ = ChatState::ConnectedToFrontEnd;
      // Started before the listener is told, so a Disconnect made from these calls finds the
      // worker and stops it.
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
      // If no history came, [] makes an empty entry and the erase removes it again, so the channel
      // starts empty.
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
      // This kind belongs to the room protocol, not to ChatWire, so it is compared by number. A
      // refusal is only logged; the state stays as it is.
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
