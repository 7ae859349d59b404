#pragma once
// The room server: our stand-in of the hosted rooms service, over ENet. Each connected peer gets a
// client of an in-process hub, so rooms keep the hub's rules (applications, versions, regions,
// actor numbers, the master switch, time-to-live, properties, raised events); the server names the
// sender of every event, call and stream itself. View streams are forwarded to the other players of
// the owner's room, and only from the actor the view id names. A packet that is malformed,
// oversized or of an unknown kind is refused with a logged reason and the server goes on; a peer
// silent past the time-out is dropped.
//
// The server serves the chat too, to peers that greet it with the chat's hello: each gets a client
// of an in-process chat hub, so channels keep the hub's rules (applications, versions, regions, the
// last 100 messages of each channel); the sender of every message is the peer's own user id, never
// what the packet says, and only the server's operator speaks as "<SYSTEM>".
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct _ENetHost;
struct _ENetPeer;

namespace platform {
class ChatHub;
class RoomHub;
class RoomWireReader;
}

namespace servers {

class RoomServer {
 public:
  struct Options {
    // 0: any free port.
    uint16_t port = 0;
    // Loopback only unless told otherwise.
    std::string bindAddress = "127.0.0.1";
    int serializationRate = 10;
    double silenceTimeoutSeconds = 10.0;
    size_t maxPeers = 64;
  };

  explicit RoomServer(Options options);
  ~RoomServer();
  RoomServer(const RoomServer&) = delete;
  RoomServer& operator=(const RoomServer&) = delete;

  // Binds the port; false when it cannot.
  bool Start();
  uint16_t Port() const { return port_; }
  // One pass: what arrived (waiting up to waitMs for it), the hub's clock, the answers, time-outs.
  void Poll(int waitMs);
  // Polls on a thread of its own until Stop (or the destructor).
  void RunInBackground();
  void Stop();

  // Counters for tests and logs (any thread).
  int RefusedPackets() const { return refused_.load(); }
  int DroppedForSilence() const { return silent_.load(); }
  int ConnectedPeers() const { return peers_.load(); }
  // Chat peers connected to the chat (any thread).
  int ChatPeers() const { return chatPeers_.load(); }

  // The operator's notice to a chat channel of one application, version and region, sent by
  // "<SYSTEM>" (any thread).
  void PublishChatAsOperator(const std::string& appId, const std::string& appVersion, const std::string& region,
                             const std::string& channelName, const std::string& message);

 private:
  struct Peer;
  class PeerCallbacks;
  class PeerChatListener;

  void OnReceive(Peer& peer, const uint8_t* data, size_t size);
  // A chat kind (64 and up): true when it was read whole and done.
  bool OnChatReceive(Peer& peer, uint8_t kind, platform::RoomWireReader& reader);
  void Refuse(Peer& peer, const std::string& reason);
  void ForwardToRoom(const Peer& from, const std::vector<uint8_t>& bytes, bool includeSender, uint8_t channel);
  void DropPeer(_ENetPeer* enetPeer);
  double Now() const;

  Options options_;
  uint16_t port_ = 0;
  _ENetHost* host_ = nullptr;
  bool enetHeld_ = false;
  std::unique_ptr<platform::RoomHub> hub_;
  std::unique_ptr<platform::ChatHub> chatHub_;
  std::map<_ENetPeer*, std::unique_ptr<Peer>> clients_;
  double lastPoll_ = -1.0;
  std::thread thread_;
  std::atomic<bool> stop_{false};
  std::atomic<int> refused_{0};
  std::atomic<int> silent_{0};
  std::atomic<int> peers_{0};
  std::atomic<int> chatPeers_{0};
};

}  // namespace servers
