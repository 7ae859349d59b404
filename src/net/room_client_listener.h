#pragma once
// The one client of the rooms service in a run. On town and field maps it joins the map's room
// (join-random-or-create on the room property "m"), publishes the local hero as player properties
// ("h_d", "h_p", "v_id"), hands out view ids through the JoinHero / SpawnHero handshake (the master
// client answers a newcomer) and tells the current world when remote heroes appear, change or
// leave. Off by default: the run starts in the service's offline mode and SetOnlineMode switches.
//
// The service client comes from the client factory (a network client with --room-server); without
// one the listener keeps an in-process hub of its own and serves it each frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stack>
#include <string>

#include "battle/world/map_type.h"
#include "net/room_hero_records.h"
#include "platform/component.h"
#include "platform/routine.h"
#include "platform/rooms/room_callbacks.h"

class HeroData;
class MapInfo;

namespace platform {
class RoomClient;
class RoomHub;
class RoomKeepAlive;
class SceneNode;
}  // namespace platform

class RoomClientListener : public platform::Component, public platform::IRoomCallbacks {
 public:
  struct JoinRoomInfo {
    MapType type = MapType::Town;
    int32_t mapNo = 0;
  };

  static constexpr const char* MAP_KEY = "m";
  static constexpr const char* HERO_DATA = "h_d";
  static constexpr const char* HERO_POSITION = "h_p";
  static constexpr const char* VIEW_ID = "v_id";
  static constexpr int32_t PLAYER_TTL_MS = 10000;
  static constexpr int32_t EMPTY_ROOM_TTL_MS = 1000;
  static constexpr const char* APP_ID = "rpg";

  using ClientFactory = std::function<std::unique_ptr<platform::RoomClient>()>;
  // Where the service clients come from; none: an in-process hub of the listener's own.
  static void SetClientFactory(ClientFactory factory);
  // Whether Connect starts the keep-alive's own thread (tests step it by hand).
  static inline bool startKeepAliveThread = true;

  static RoomClientListener* Instance() { return instance.Get(); }
  // Makes the listener once ("[RoomClientListener]", kept across loads, under parent when given)
  // and connects it for the hero.
  static RoomClientListener* CreateOrConnect(HeroData* heroData, platform::SceneNode* parent);
  // The application version text of the service.
  static std::string PhotonVerstion();

  RoomClientListener();
  ~RoomClientListener() override;

  void Connect(HeroData* heroData);
  void Disconnect();
  void LeaveRoom();
  void RequestJoinRoom(MapType roomType, int32_t mapNo);
  void JoinRoom(MapType roomType, int32_t mapNo);
  // No callers: JoinRoom of the request's type and map.
  void RetryNextChannelJoinRoom(const JoinRoomInfo& info) { JoinRoom(info.type, info.mapNo); }
  void UpdatePlayer(HeroData* heroData, bool notifyOthers);
  void SetOnlineMode(bool isOnlineMode, const MapInfo* mapInfo);
  bool IsOnlineMode() const { return isOnlineMode_; }
  void SendJoinHero();

  platform::RoomClient* Client() const { return client_.get(); }
  // The in-process hub the listener serves, or none when the factory gives the clients.
  platform::RoomHub* Hub() const { return hub_.get(); }
  platform::RoomKeepAlive* KeepAlive() const { return connectHandler_.get(); }
  bool IsConnectedToMaster() const { return isConnectedToMaster; }
  bool IsConnectingRoom() const { return isConnectingRoom; }
  const std::string& UserKey() const { return userKey; }
  const std::optional<JoinRoomInfo>& LastJoinRoomRequest() const { return lastJoinRoomRequest; }
  size_t PendingJoinRequests() const { return joinRoomStack.size(); }
  bool IsSwitchingMode() const { return modeChangeRoutine.IsRunning(); }

  // ---- service callbacks
  void OnConnected() override;
  void OnRegionListReceived(const std::vector<platform::RoomRegion>& regions) override;
  void OnConnectedToMaster() override;
  void OnDisconnected(platform::RoomDisconnectCause cause) override;
  void OnCreatedRoom() override;
  void OnCreateRoomFailed(int16_t code, const std::string& message) override;
  void OnJoinedRoom() override;
  void OnJoinRoomFailed(int16_t code, const std::string& message) override;
  void OnJoinRandomFailed(int16_t code, const std::string& message) override;
  void OnLeftRoom() override;
  void OnEvent(const platform::RoomEventData& event) override;
  void OnPlayerEnteredRoom(const platform::RoomPlayer& player) override;
  void OnPlayerLeftRoom(const platform::RoomPlayer& player) override;
  void OnRoomPropertiesChanged(const platform::RoomProperties& changed) override;
  void OnPlayerPropertiesChanged(const platform::RoomPlayer& player, const platform::RoomProperties& changed) override;
  void OnMasterClientSwitched(const platform::RoomPlayer& newMaster) override;

  // Fills a hero record from a player's nickname and "h_d" / "h_p" properties.
  static void CopyFromPlayer(const platform::RoomPlayer& player, HeroData& heroData);

 protected:
  void Awake() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  bool ConnectToService(const std::string& key, const std::string& nickname, bool offline);
  void EnsureClient();
  void PutProperty(const std::string& name, std::string json);
  void OnJoinHero(const platform::RoomEventData& event);
  void OnSpawnHero(const platform::RoomEventData& event);
  void RaiseSpawnHero(const SpawnHeroData& data, const std::vector<int32_t>& targets);
  void JoinFailed(int16_t code, const std::string& message);
  platform::Routine SetOnlineModeRoutine(bool isOnlineMode, MapType type, int32_t mapNo);

  static inline platform::ObjectRef<RoomClientListener> instance;

  std::unique_ptr<platform::RoomHub> hub_;
  std::unique_ptr<platform::RoomClient> client_;
  std::unique_ptr<platform::RoomKeepAlive> connectHandler_;
  std::string userKey;
  HeroData* userHeroData = nullptr;
  bool isConnectedToMaster = false;
  bool isConnectingRoom = false;
  platform::RoutineHandle modeChangeRoutine;
  bool isOnlineMode_ = false;
  std::stack<JoinRoomInfo> joinRoomStack;
  platform::RoomProperties roomProperties;
  std::optional<JoinRoomInfo> lastJoinRoomRequest;
  platform::RoomProperties updatePropertiesTable;
  PositionData positionData;
};
