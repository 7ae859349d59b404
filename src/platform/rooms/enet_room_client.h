#pragma once
// The rooms service over the network: a client of the room server (servers/room_server/) over
// ENet, with the same answers as the in-process hub. The server keeps the rooms; this client keeps
// a copy of its room (players, properties, master) from what the server says, in order, and runs
// the callbacks inside Service. Views tick here at the server's rate: the client sends the streams
// of its own views and reads those the server forwards. View ids of an actor are handed out by the
// client that asks (actor * MAX_VIEW_IDS + n, counted here).
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/enet_connection.h"
#include "platform/rooms/room_client.h"

namespace platform {

class RoomWireReader;
class RoomWireWriter;

class EnetRoomClient : public RoomClient {
 public:
  EnetRoomClient(std::string host, uint16_t port);
  ~EnetRoomClient() override;
  EnetRoomClient(const EnetRoomClient&) = delete;
  EnetRoomClient& operator=(const EnetRoomClient&) = delete;

  // "HOST:PORT" into its two parts; false when it is not that.
  static bool ParseAddress(const std::string& text, std::string& host, uint16_t& port);

  bool Connect(const RoomConnectSettings& settings) override;
  std::vector<RoomRegion> RegionList() const override { return regions_; }
  RoomRegionPings PingRegions() const override;
  bool ConnectToRegionMaster(const std::string& region) override;
  void Disconnect() override;
  void SetOfflineMode(bool offline) override;
  State GetState() const override { return state_; }
  bool IsConnectedAndReady() const override { return state_ == State::ConnectedToMaster || state_ == State::Joined; }
  const std::string& Region() const override { return region_; }

  bool JoinRandomOrCreateRoom(const RoomJoinRandomOptions& join, const RoomCreateOptions& create) override;
  bool LeaveRoom(bool becomeInactive) override;
  std::string RoomName() const override { return InRoom() ? roomName_ : std::string(); }
  RoomProperties RoomCustomProperties() const override { return InRoom() ? roomProperties_ : RoomProperties{}; }
  int PlayerCount() const override;
  int MaxPlayers() const override { return InRoom() ? maxPlayers_ : 0; }
  std::vector<RoomPlayer> Players() const override;
  std::optional<RoomPlayer> Player(int32_t actorNumber) const override;
  RoomPlayer LocalPlayer() const override;
  bool IsMasterClient() const override { return InRoom() && master_ == actor_; }
  int32_t MasterClientActorNumber() const override { return InRoom() ? master_ : 0; }
  bool SetRoomProperties(const RoomProperties& properties) override;
  bool SetLocalPlayerProperties(const RoomProperties& properties) override;
  void MergeLocalPlayerProperties(const RoomProperties& properties) override;
  void SetNickname(const std::string& nickname) override;
  int32_t AllocateViewID() override { return AllocateViewID(actor_); }
  int32_t AllocateViewID(int32_t actorNumber) override;
  bool RaiseEvent(uint8_t code, const std::string& content, const RoomEventOptions& options) override;

  void AddCallbacks(IRoomCallbacks* callbacks) override;
  void RemoveCallbacks(IRoomCallbacks* callbacks) override;
  // Once a frame: what the server sent, the local answers, then a view tick when one is due.
  void Service() override;

  int32_t ActorNumber() const override { return InRoom() ? actor_ : -1; }
  bool IsOfflineMode() const override { return offline_; }
  bool IsConnected() const override { return state_ != State::Disconnected; }
  bool InRoom() const override { return state_ == State::Joined && !offline_; }
  int SerializationRate() const override { return rate_; }
  void RegisterView(RoomView* view) override;
  void UnregisterView(RoomView* view) override;
  bool Rpc(int32_t viewID, const std::string& method, const std::string& text) override;
  // Sends a keep-alive at once; safe from the keep-alive handler's thread.
  void AcknowledgeKeepAlive() override;

  // Where the view ticks take their time from (seconds); a steady clock by default.
  void SetClock(std::function<double()> now) { now_ = std::move(now); }

 private:
  void Post(std::function<void(IRoomCallbacks&)> call);
  void Run(const std::function<void(IRoomCallbacks&)>& call);
  void Send(const RoomWireWriter& writer, bool reliable = true, uint8_t channel = 0);
  void Handle(const uint8_t* data, size_t size);
  void HandleRoom(uint8_t kind, RoomWireReader& reader);
  void Lost(RoomDisconnectCause cause);
  void ClearRoom();
  void Tick();

  std::string host_;
  uint16_t port_;
  // The keep-alive handler's thread sends too.
  EnetConnection connection_;

  State state_ = State::Disconnected;
  bool offline_ = false;
  RoomConnectSettings settings_;
  std::string nickname_;
  std::string region_;
  std::vector<RoomRegion> regions_;
  int rate_ = 10;
  RoomProperties localProperties_;

  std::string roomName_;
  RoomProperties roomProperties_;
  int maxPlayers_ = 0;
  int32_t actor_ = -1;
  int32_t master_ = 0;
  std::map<int32_t, RoomPlayer> players_;
  std::map<int32_t, int32_t> lastViewNumber_;

  std::vector<std::function<void(IRoomCallbacks&)>> inbox_;
  std::vector<IRoomCallbacks*> callbacks_;
  std::map<int32_t, RoomView*> views_;
  std::function<double()> now_;
  double lastTick_ = -1.0;
};

}  // namespace platform
