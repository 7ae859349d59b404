/*
 * Keeps one ENet host with a single peer, the server, behind a mutex, and counts the users of the
 * ENet library so that the first initialises it and the last shuts it down. Open only starts the
 * attempt: sends are dropped until Service sees the connect event. Received packets are copied out
 * of ENet's memory and returned to the caller. Methods ending in Locked expect the mutex to be
 * held already.
 */
#include "platform/enet_connection.h"

#include <enet/enet.h>

#include <chrono>
#include <utility>

#include "platform/log.h"

namespace platform {

namespace {

// ENet's library state, kept while any client or server needs it.
std::mutex& EnetUsersMutex() {
  static std::mutex m;
  return m;
}
int& EnetUsers() {
  static int users = 0;
  return users;
}

}  // namespace

bool AcquireEnet() {
  std::lock_guard lock(EnetUsersMutex());
  // A failed start leaves the count at 0, so the next caller tries again.
  if (EnetUsers() == 0 && enet_initialize() != 0) return false;
  ++EnetUsers();
  return true;
}

void ReleaseEnet() {
  std::lock_guard lock(EnetUsersMutex());
  if (EnetUsers() > 0 && --EnetUsers() == 0) enet_deinitialize();
}

EnetConnection::EnetConnection(std::string who, size_t maxPacketBytes, std::function<double()> now)
    : who_(std::move(who)), maxPacketBytes_(maxPacketBytes), now_(std::move(now)) {
  if (!now_)
    now_ = [] {
      return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    };
}

EnetConnection::~EnetConnection() { Drop(); }

bool EnetConnection::Open(const std::string& host, uint16_t port, size_t channels) {
  if (!AcquireEnet()) return false;
  std::lock_guard lock(mutex_);
  host_ = enet_host_create(nullptr, 1, channels, 0, 0);
  ENetAddress address;
  if (host_ != nullptr && enet_address_set_host(&address, host.c_str()) == 0) {
    address.port = port;
    peer_ = enet_host_connect(host_, &address, channels, 0);
  }
  if (peer_ != nullptr) return true;
  // Undoes what was made, so a failed Open keeps neither a host nor a share in the library.
  if (host_ != nullptr) enet_host_destroy(host_);
  host_ = nullptr;
  ReleaseEnet();
  return false;
}

void EnetConnection::Close(const Packet& bye) {
  std::lock_guard lock(mutex_);
  if (host_ == nullptr) return;
  if (peer_ != nullptr && up_) {
    SendLocked(bye, true, 0);
    enet_peer_disconnect_later(peer_, 0);
    // A short wait so that what is queued and the goodbye leave before the host goes.
    ENetEvent event;
    // Only empty waits count: ten of 10 ms each, so about 100 ms of silence ends the loop. Packets
    // still arriving are freed and use up no turn.
    for (int i = 0; i < 10 && enet_host_service(host_, &event, 10) >= 0;) {
      if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
      if (event.type == ENET_EVENT_TYPE_DISCONNECT) break;
      if (event.type == ENET_EVENT_TYPE_NONE) ++i;
    }
  }
  DropLocked();
}

void EnetConnection::Drop() {
  std::lock_guard lock(mutex_);
  DropLocked();
}

void EnetConnection::DropLocked() {
  // A null host marks a closed connection, so dropping twice gives back the library only once.
  if (host_ == nullptr) return;
  if (peer_ != nullptr) enet_peer_reset(peer_);
  enet_host_destroy(host_);
  host_ = nullptr;
  peer_ = nullptr;
  up_ = false;
  ReleaseEnet();
}

bool EnetConnection::IsOpen() const {
  std::lock_guard lock(mutex_);
  return host_ != nullptr;
}

bool EnetConnection::IsUp() const {
  std::lock_guard lock(mutex_);
  return up_;
}

void EnetConnection::Send(const Packet& packet, bool reliable, uint8_t channel) {
  std::lock_guard lock(mutex_);
  SendLocked(packet, reliable, channel);
}

void EnetConnection::SendNow(const std::vector<Packet>& packets) {
  std::lock_guard lock(mutex_);
  for (const Packet& packet : packets) SendLocked(packet, true, 0);
  if (host_ != nullptr) enet_host_flush(host_);
}

void EnetConnection::KeepAlive(const Packet& packet) {
  std::lock_guard lock(mutex_);
  if (!up_) return;
  const double now = now_();
  // With the last packet sent at 12.0, a call at 12.6 does nothing and one at 13.1 sends.
  if (now - lastSent_ < 1.0) return;
  lastSent_ = now;
  SendLocked(packet, true, 0);
}

void EnetConnection::SendLocked(const Packet& packet, bool reliable, uint8_t channel) {
  if (peer_ == nullptr || !up_) return;
  lastSent_ = now_();
  ENetPacket* sent = enet_packet_create(packet.data(), packet.size(), reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
  // ENet owns the packet once the send succeeds; after a failure it is still the caller's to free.
  if (sent != nullptr && enet_peer_send(peer_, channel, sent) != 0) enet_packet_destroy(sent);
}

EnetConnection::Received EnetConnection::Service(const std::function<Packet()>& hello) {
  Received received;
  std::lock_guard lock(mutex_);
  ENetEvent event;
  while (host_ != nullptr && enet_host_service(host_, &event, 0) > 0) {
    if (event.type == ENET_EVENT_TYPE_CONNECT) {
      up_ = true;
      // `hello` runs with the mutex held, and the mutex is not recursive, so it must not call Send
      // or another locking method of this connection.
      SendLocked(hello(), true, 0);
    } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
      if (event.packet->dataLength <= maxPacketBytes_)
        received.packets.emplace_back(event.packet->data, event.packet->data + event.packet->dataLength);
      else
        Log::Warning(who_ + ": an oversized packet from the server is dropped");
      enet_packet_destroy(event.packet);
    } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
      received.lost = true;
      // Host and peer stay in place until the owner calls Close or Drop.
      break;
    }
  }
  return received;
}

}  // namespace platform
