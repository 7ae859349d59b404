#pragma once
// What a rooms client says and hears beyond views: connecting (application, version, region, user),
// matchmaking by room properties, players with their properties, raised events, and the callbacks
// that carry every answer. Callbacks run only inside the client's per-frame service, on the main
// thread.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/rooms/room_stream.h"

namespace platform {

// Custom properties of a room or a player: name to value.
using RoomProperties = std::map<std::string, RoomValue>;

struct RoomConnectSettings {
  std::string appId;
  std::string appVersion;
  // Empty: the hub offers its region list and the client connects to the region it picks.
  std::string fixedRegion;
  std::string userId;
  std::string nickname;
  // Connected and at the master at once, without the hub.
  bool startOffline = false;
};

struct RoomRegion {
  std::string name;
  int pingMs = 0;
};

// The answer of a region ping: the region with the lowest ping (the first of equals) and every
// region's ping as "name:ms" joined by ";".
struct RoomRegionPings {
  std::string best;
  std::string summary;
};

struct RoomCreateOptions {
  // A name for the room a join creates; empty: the hub names it.
  std::string name;
  RoomProperties properties;
  // Names of the properties that matchmaking compares.
  std::vector<std::string> propertiesForLobby;
  // 0: no limit.
  uint8_t maxPlayers = 0;
  bool isVisible = true;
  bool isOpen = true;
  // How long a player who dropped out keeps its slot, and an empty room lives, in milliseconds.
  int32_t playerTtlMs = 0;
  int32_t emptyRoomTtlMs = 0;
  bool cleanupCacheOnLeave = true;
};

struct RoomJoinRandomOptions {
  // Every one of these must equal the room's property of that name.
  RoomProperties expectedProperties;
  // 0: any room's limit.
  uint8_t expectedMaxPlayers = 0;
};

enum class RoomReceivers { Others, All, MasterClient };

struct RoomEventOptions {
  RoomReceivers receivers = RoomReceivers::Others;
  // When not empty, only these actors (the receivers setting is then unused).
  std::vector<int32_t> targetActors;
  // The hub loses nothing either way; a network client may drop an unreliable event.
  bool reliable = true;
};

struct RoomEventData {
  uint8_t code = 0;
  std::string content;
  // Named by the hub, never by the sender.
  int32_t senderActorNumber = -1;
};

struct RoomPlayer {
  int32_t actorNumber = -1;
  std::string userId;
  std::string nickname;
  RoomProperties properties;
  // Dropped out, its slot kept for the room's player time-to-live.
  bool isInactive = false;
  bool isMasterClient = false;
};

enum class RoomDisconnectCause { None, ClientRequest, Timeout, HubGone };
const char* ToString(RoomDisconnectCause cause);

// Answer codes of failed room operations.
namespace RoomErrorCode {
inline constexpr int16_t NotReady = -1;
inline constexpr int16_t RoomClosed = 32764;
inline constexpr int16_t RoomFull = 32765;
inline constexpr int16_t RoomExists = 32766;
}  // namespace RoomErrorCode

class IRoomCallbacks {
 public:
  virtual ~IRoomCallbacks() = default;
  virtual void OnConnected() {}
  virtual void OnRegionListReceived(const std::vector<RoomRegion>& /*regions*/) {}
  virtual void OnConnectedToMaster() {}
  virtual void OnDisconnected(RoomDisconnectCause /*cause*/) {}
  virtual void OnCreatedRoom() {}
  virtual void OnCreateRoomFailed(int16_t /*code*/, const std::string& /*message*/) {}
  virtual void OnJoinedRoom() {}
  virtual void OnJoinRoomFailed(int16_t /*code*/, const std::string& /*message*/) {}
  virtual void OnJoinRandomFailed(int16_t /*code*/, const std::string& /*message*/) {}
  virtual void OnLeftRoom() {}
  virtual void OnEvent(const RoomEventData& /*event*/) {}
  virtual void OnPlayerEnteredRoom(const RoomPlayer& /*player*/) {}
  virtual void OnPlayerLeftRoom(const RoomPlayer& /*player*/) {}
  virtual void OnRoomPropertiesChanged(const RoomProperties& /*changed*/) {}
  virtual void OnPlayerPropertiesChanged(const RoomPlayer& /*player*/, const RoomProperties& /*changed*/) {}
  virtual void OnMasterClientSwitched(const RoomPlayer& /*newMaster*/) {}
};

}  // namespace platform
