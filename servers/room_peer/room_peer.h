#pragma once
// A scripted player of the rooms service, for tests and the demo: under its own user key it
// connects with the game's application and version, joins a map's room ("m" = type_number), plays
// the hero handshake as master or as newcomer, publishes its hero ("h_d", "h_p", "v_id"), writes
// its position through its view's stream, reads the streams of the heroes it was told about, sends
// a room chat line and leaves. It speaks only the rooms client interface and the JSON forms.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/math_types.h"
#include "platform/object.h"
#include "platform/rooms/room_callbacks.h"

namespace platform {
class RoomClient;
class SceneNode;
}  // namespace platform

namespace servers {

class RoomPeerView;

class RoomPeer : public platform::IRoomCallbacks {
 public:
  // A hero another player showed this peer.
  struct Remote {
    int32_t actorNumber = 0;
    int32_t viewID = 0;
    std::string userKey;
    platform::Vector3 position{};
    // Ticks of its stream read so far.
    int reads = 0;
  };

  // The client is not owned; the peer's views live under parent.
  RoomPeer(platform::RoomClient& client, platform::SceneNode* parent, std::string userId, std::string name,
           int32_t level);
  ~RoomPeer() override;
  RoomPeer(const RoomPeer&) = delete;
  RoomPeer& operator=(const RoomPeer&) = delete;

  // Connects (region fixed) and asks for the room of the map with the game's player limit of that
  // map type; false when nothing was sent.
  bool Join(int32_t mapType, int32_t mapNo, uint8_t maxPlayers, const std::string& region = "kr");
  // Once a frame: the client's callbacks.
  void Step();
  // Where the hero stands; the stream carries it at the next tick.
  void MoveTo(platform::Vector3 position);
  // A room chat line on the hero's view, as the game's local chat sends it; false when not sent.
  bool Chat(const std::string& message);
  void Leave();

  const std::string& UserKey() const { return userKey_; }
  const std::string& Name() const { return name_; }
  platform::Vector3 Position() const { return position_; }
  int32_t ViewID() const;
  bool Spawned() const { return ViewID() != 0; }
  int32_t ActorNumber() const;
  bool InRoom() const;
  const std::map<int32_t, Remote>& Remotes() const { return remotes_; }
  // SpawnHero and JoinHero events the peer refused (not from the master / another's key).
  int Refused() const { return refused_; }
  // Chat lines heard: "actor: text".
  const std::vector<std::string>& ChatHeard() const { return chatHeard_; }

  // ---- callbacks
  void OnJoinedRoom() override;
  void OnEvent(const platform::RoomEventData& event) override;
  void OnPlayerLeftRoom(const platform::RoomPlayer& player) override;
  void OnLeftRoom() override;
  void OnDisconnected(platform::RoomDisconnectCause cause) override;

 private:
  friend class RoomPeerView;
  void Publish(int32_t viewID);
  void SpawnTo(int32_t actor, int32_t viewID, const std::string& key, platform::Vector3 at, std::vector<int32_t> to);
  void ClearRemotes();

  platform::RoomClient& client_;
  // The scene the peer's nodes hang in may be torn down first (a map load): held by reference.
  platform::ObjectRef<platform::SceneNode> node_;
  RoomPeerView* own_ = nullptr;
  std::string userId_;
  std::string name_;
  std::string userKey_;
  int32_t level_ = 1;
  platform::Vector3 position_{};
  std::map<int32_t, Remote> remotes_;
  std::map<int32_t, platform::ObjectRef<platform::SceneNode>> remoteNodes_;
  int refused_ = 0;
  std::vector<std::string> chatHeard_;
};

}  // namespace servers
