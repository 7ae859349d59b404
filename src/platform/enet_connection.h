#pragma once
// One client connection over ENet: its host and its peer on the server, the attempt to connect,
// the goodbye, sends and the service loop. What the server sends comes back to the owner as
// packets; the owner speaks the protocol. Sends may come from any thread.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

struct _ENetHost;
struct _ENetPeer;

namespace platform {

// ENet's library state, counted: each client or server holds it while it has a host.
bool AcquireEnet();
void ReleaseEnet();

class EnetConnection {
 public:
  using Packet = std::vector<uint8_t>;
  // What one service brought: the packets in order, and whether the server is gone.
  struct Received {
    std::vector<Packet> packets;
    bool lost = false;
  };

  // `who` names the owner in the log; larger packets than maxPacketBytes are dropped. `now`
  // (seconds) times the keep-alive: a steady clock when none.
  EnetConnection(std::string who, size_t maxPacketBytes, std::function<double()> now = {});
  ~EnetConnection();
  EnetConnection(const EnetConnection&) = delete;
  EnetConnection& operator=(const EnetConnection&) = delete;

  // Starts connecting with that many channels; false when ENet, the host or the address fails.
  bool Open(const std::string& host, uint16_t port, size_t channels);
  // Sends `bye` and gives it a short while to leave when the transport is up, then closes.
  void Close(const Packet& bye);
  // Closes at once, without a word to the server.
  void Drop();
  bool IsOpen() const;
  // The server answered the attempt; sends go out only then.
  bool IsUp() const;

  void Send(const Packet& packet, bool reliable = true, uint8_t channel = 0);
  // Reliable on channel 0, pushed out at once rather than at the next service.
  void SendNow(const std::vector<Packet>& packets);
  // `packet` when nothing went to the server for a second, so that it hears from a live client.
  void KeepAlive(const Packet& packet);
  // Never blocks. When the server answers the attempt, what `hello` makes is sent first.
  Received Service(const std::function<Packet()>& hello);

 private:
  void SendLocked(const Packet& packet, bool reliable, uint8_t channel);
  void DropLocked();

  std::string who_;
  size_t maxPacketBytes_;
  std::function<double()> now_;
  // Guards everything below.
  mutable std::mutex mutex_;
  _ENetHost* host_ = nullptr;
  _ENetPeer* peer_ = nullptr;
  bool up_ = false;
  // When a packet last went to the server.
  double lastSent_ = 0.0;
};

}  // namespace platform
