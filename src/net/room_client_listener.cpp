/*
 * Drives one rooms-service client from component callbacks and passes what happens in the room to
 * the current World. Going online runs as a routine: it connects, waits for the master server,
 * then asks for the map's room, and requests made too early wait in joinRoomStack until
 * OnConnectedToMaster. Once in a room, SendJoinHero asks the master client for a view id, and the
 * SpawnHero replies create or refresh heroes on each peer. The flags isConnectedToMaster and
 * isConnectingRoom gate the joins, so every callback that ends a step must reset its flag.
 */
#include "net/room_client_listener.h"

#include <chrono>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/game_context.h"
#include "battle/world/map_info.h"
#include "battle/world/world.h"
#include "core/composite_format.h"
#include "core/log_util.h"
#include "core/toast_channel.h"
#include "data/constant_data.h"
#include "model/player/hero_data.h"
#include "net/network_manager.h"
#include "net/pel_global.h"
#include "net/photon_hero_data.h"
#include "net/server_responses.h"
#include "platform/engine.h"
#include "platform/enum_names.h"
#include "platform/rooms/room_client.h"
#include "platform/rooms/room_hub.h"
#include "platform/rooms/room_keep_alive.h"
#include "platform/scene_node.h"

namespace {

// A function-local static is built on first use, so a factory may be set before this file's other
// state exists. Until one is set it is an empty function, which EnsureClient tests as false.
RoomClientListener::ClientFactory& Factory() {
  static RoomClientListener::ClientFactory factory;
  return factory;
}

// Remote heroes' records: the world's heroes point at them, so they live for the run.
std::vector<std::unique_ptr<HeroData>>& RemoteHeroRecords() {
  // Holding unique_ptr matters: when the vector grows it moves the pointers, not the HeroData, so
  // addresses already given to the world stay valid.
  static std::vector<std::unique_ptr<HeroData>> records;
  return records;
}

// Gives nullptr both for a missing name and for a value that isn't text. The pointer leads into
// properties and must not outlive that map.
const std::string* TextProperty(const platform::RoomProperties& properties, const char* name) {
  const auto found = properties.find(name);
  return found != properties.end() ? std::get_if<std::string>(&found->second) : nullptr;
}

// Properties that carry structures hold them as JSON text, so a number or vector stored directly
// under the name counts as absent here.
template <class T>
std::optional<T> ParseProperty(const platform::RoomProperties& properties, const char* name) {
  const std::string* text = TextProperty(properties, name);
  if (text == nullptr) return std::nullopt;
  return NetworkManager::DeserializeJsonStringForStruct<T>(*text);
}

// For logs only. Values that are not text, int32 or Vector3 are left out; a vector becomes an
// array of three numbers.
std::string PropertiesJson(const platform::RoomProperties& properties) {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  for (const auto& [name, value] : properties) {
    if (const auto* text = std::get_if<std::string>(&value))
      json[name] = *text;
    else if (const auto* number = std::get_if<int32_t>(&value))
      json[name] = *number;
    else if (const auto* v = std::get_if<platform::Vector3>(&value))
      json[name] = {v->x, v->y, v->z};
  }
  return json.dump();
}

}  // namespace

void RoomClientListener::SetClientFactory(ClientFactory factory) { Factory() = std::move(factory); }

std::string RoomClientListener::PhotonVerstion() { return std::string(PelGlobal::RoomVersionPrefix()) + "1"; }

// Safe to call again: a living listener is reused and just reconnected. Returns nullptr when there
// is no engine to create the node in.
RoomClientListener* RoomClientListener::CreateOrConnect(HeroData* heroData, platform::SceneNode* parent) {
  if (!instance.IsAlive()) {
    platform::Engine* engine = platform::Engine::Current();
    if (engine == nullptr) return nullptr;
    platform::SceneNode* node = engine->CreateNode("[RoomClientListener]");
    node->AddComponent<RoomClientListener>();
    if (parent != nullptr) {
      node->SetParent(parent, false);
      // The listener hangs below parent, so the whole tree is kept from its root; keeping the
      // child alone would not save it from its parent's removal.
      platform::DontDestroyOnLoad(parent->root());
    } else {
      platform::DontDestroyOnLoad(node);
    }
  }
  // Read again because instance is filled by Awake of the component added above, not by this
  // method.
  RoomClientListener* listener = instance.Get();
  if (listener != nullptr) listener->Connect(heroData);
  return listener;
}

RoomClientListener::RoomClientListener() = default;
RoomClientListener::~RoomClientListener() = default;

void RoomClientListener::Awake() {
  // The first living listener claims the slot; a second one leaves it alone, and OnDestroy clears
  // it only for its owner.
  if (!instance.IsAlive()) instance = platform::ObjectRef<RoomClientListener>(this);
}

// The order follows who points at whom. The keep-alive holds a raw client pointer, so it stops and
// goes first; the client then forgets this listener before it is destroyed; the hub that may have
// created the client goes last.
void RoomClientListener::OnDestroy() {
  if (connectHandler_ != nullptr) connectHandler_->Stop();
  if (client_ != nullptr) {
    client_->RemoveCallbacks(this);
    if (platform::RoomClient::Local() == client_.get()) platform::RoomClient::SetLocal(nullptr);
  }
  connectHandler_.reset();
  client_.reset();
  hub_.reset();
  if (instance.Get() == this) instance.Reset();
}

// Creates the client once and keeps it across reconnects. The factory may return null, so callers
// must check client_ afterwards.
void RoomClientListener::EnsureClient() {
  if (client_ != nullptr) return;
  if (Factory()) {
    client_ = Factory()();
  } else {
    hub_ = std::make_unique<platform::RoomHub>();
    client_ = hub_->CreateClient();
  }
  if (client_ == nullptr) return;
  client_->AddCallbacks(this);
  platform::RoomClient::SetLocal(client_.get());
}

void RoomClientListener::Update() {
  if (client_ != nullptr) client_->Service();
}

void RoomClientListener::LateUpdate() {
  // Unscaled time keeps the in-process hub's timing independent of the game's time scale. With a
  // factory there is no hub and nothing to do.
  if (hub_ != nullptr && engine() != nullptr) hub_->Service(engine()->clock().unscaledDeltaTime());
}

// Starts a connection for the hero; success is reported later through the callbacks. A null hero
// or an empty user key returns before any state changes, so the earlier connection's data stays.
void RoomClientListener::Connect(HeroData* heroData) {
  const std::string key = heroData != nullptr ? PhotonUserKey::GetUserKey(*heroData) : std::string();
  if (key.empty()) return;
  userKey = key;
  userHeroData = heroData;
  // Cleared so that SetOnlineModeRoutine and RequestJoinRoom wait for the new OnConnectedToMaster
  // instead of trusting the previous one.
  isConnectedToMaster = false;
  EnsureClient();
  if (client_ == nullptr) return;
  // Filled in before connecting, so the nickname and hero properties are already on the client
  // when it enters a room; false selects the merge path of UpdatePlayer.
  UpdatePlayer(heroData, false);
  if (!ConnectToService(key, heroData->name, !isOnlineMode_)) {
    LogUtil::LogError("Error while connecting");
    return;
  }
  if (connectHandler_ == nullptr) connectHandler_ = std::make_unique<platform::RoomKeepAlive>();
  connectHandler_->SetClient(client_.get());
  if (startKeepAliveThread) connectHandler_->Start(std::chrono::milliseconds(1000));
}

bool RoomClientListener::ConnectToService(const std::string& key, const std::string& nickname, bool offline) {
  platform::RoomConnectSettings settings;
  settings.appId = APP_ID;
  settings.appVersion = PhotonVerstion();
  // Without a network manager or ping data the region keeps its default in settings.
  if (NetworkManager::HasInstance()) {
    if (const auto& ping = NetworkManager::Instance()->LastPingData()) settings.fixedRegion = ping->photonFixedRegion;
  }
  settings.userId = key;
  settings.nickname = nickname;
  settings.startOffline = offline;
  return client_->Connect(settings);
}

void RoomClientListener::OnConnected() {}

void RoomClientListener::OnRegionListReceived(const std::vector<platform::RoomRegion>&) {
  LogUtil::Log("RoomClientListener.OnRegionListReceived");
  // The pings choose the region, and the next step of the connection continues from there:
  // OnConnectedToMaster follows once that region's master is reached.
  const platform::RoomRegionPings pings = client_->PingRegions();
  LogUtil::Log("RoomClientListener.OnRegionPingCompleted " + pings.best);
  LogUtil::Log("RoomClientListener.RegionPingSummary: " + pings.summary);
  client_->ConnectToRegionMaster(pings.best);
}

void RoomClientListener::OnConnectedToMaster() {
  const size_t rooms = hub_ != nullptr ? hub_->RoomNames().size() : 0;
  LogUtil::LogFormat("RoomClientListener.OnConnectedToMaster() RoomCount : {0} offlineMode : {1}", rooms,
                     client_->IsOfflineMode() ? "True" : "False");
  isConnectedToMaster = true;
  if (!joinRoomStack.empty()) {
    // Only the newest request counts; older ones are dropped. With Town 1 and then Field 3 queued,
    // only Field 3 is joined. The stack is emptied before joining so that a later reconnect
    // doesn't replay it.
    const JoinRoomInfo info = joinRoomStack.top();
    joinRoomStack = {};
    JoinRoom(info.type, info.mapNo);
  }
}

// Joins at once when on the master and outside a room; otherwise the request is queued. Offline
// mode discards it.
void RoomClientListener::RequestJoinRoom(MapType roomType, int32_t mapNo) {
  if (!isOnlineMode_ || client_ == nullptr) return;
  if (isConnectedToMaster && !client_->InRoom()) {
    JoinRoom(roomType, mapNo);
  } else if (isConnectedToMaster) {
    LogUtil::Log("다른방에 있어서 먼저 나간 이후 진행합니다.");
    joinRoomStack.push({roomType, mapNo});
    // The join can't follow directly: the queued request is taken up by the next
    // OnConnectedToMaster, and OnLeftRoom doesn't read the stack.
    client_->LeaveRoom(false);
  } else {
    LogUtil::Log("아직 마스터에 접속하지 못하여 stack에 요청을 저장합니다...");
    joinRoomStack.push({roomType, mapNo});
  }
}

// Joins a random room of this map or creates one with the same settings. The outcome arrives in
// OnJoinedRoom, OnCreatedRoom or one of the failure callbacks.
void RoomClientListener::JoinRoom(MapType roomType, int32_t mapNo) {
  LogUtil::LogFormat("JoinRoom({0}, {1})", platform::EnumToString(roomType), mapNo);
  if (client_ == nullptr || client_->IsOfflineMode()) {
    lastJoinRoomRequest.reset();
    LogUtil::Log("오프라인 모드이므로 접속 중단");
    return;
  }
  // Allows one join at a time. The success, failure, leave and disconnect paths all clear the
  // flag; a path that forgot to would block later joins.
  if (isConnectingRoom) {
    LogUtil::Log("이미 접속중이므로 중단");
    return;
  }
  int32_t maxPlayers = 0;
  switch (roomType) {
    case MapType::Town: maxPlayers = ConstantDataTable::TownMapMaxPlayerCount(); break;
    case MapType::Chaos:
    case MapType::Cow: maxPlayers = 0; break;
    default: maxPlayers = ConstantDataTable::FieldMapMaxPlayerCount(); break;
  }
  // The limit travels as one byte, so the table values must stay within 0 to 255; 300 would turn
  // into 44.
  const auto count = static_cast<uint8_t>(maxPlayers);
  // The key joins the type's number and the map number: type number 2 on map 15 gives "2_15". The
  // same table serves as search filter and as properties of a new room, so players of one map find
  // each other.
  roomProperties[MAP_KEY] = core::Format("{0}_{1}", static_cast<int32_t>(roomType), mapNo);

  platform::RoomJoinRandomOptions join;
  join.expectedProperties = roomProperties;
  join.expectedMaxPlayers = count;
  platform::RoomCreateOptions create;
  // The map key is also listed for the lobby, because matchmaking can filter only on properties
  // published there.
  create.propertiesForLobby = {MAP_KEY};
  create.properties = roomProperties;
  create.maxPlayers = count;
  create.isVisible = true;
  create.isOpen = true;
  create.playerTtlMs = PLAYER_TTL_MS;
  create.emptyRoomTtlMs = EMPTY_ROOM_TTL_MS;
  create.cleanupCacheOnLeave = true;

  // Recorded before the call, so a callback that runs during it already finds the request and the
  // flag. If the call is refused, only the flag is undone.
  lastJoinRoomRequest = JoinRoomInfo{roomType, mapNo};
  isConnectingRoom = true;
  if (!client_->JoinRandomOrCreateRoom(join, create)) {
    isConnectingRoom = false;
    LogUtil::LogError("Room join fail");
  }
}

void RoomClientListener::OnCreatedRoom() {
  LogUtil::Log("OnCreateRoom");
  lastJoinRoomRequest.reset();
  isConnectingRoom = false;
}

void RoomClientListener::OnCreateRoomFailed(int16_t code, const std::string& message) {
  isConnectingRoom = false;
  LogUtil::LogError(core::Format("OnCreateRoomFailed({0}, {1}", code, message));
}

void RoomClientListener::OnJoinRoomFailed(int16_t code, const std::string& message) { JoinFailed(code, message); }
void RoomClientListener::OnJoinRandomFailed(int16_t code, const std::string& message) { JoinFailed(code, message); }

// Shared by both join failures. A full room is tried again for Field and Town maps only; other
// types and codes just end the attempt.
void RoomClientListener::JoinFailed(int16_t code, const std::string& message) {
  // Must come before the retry below, since JoinRoom returns early while the flag is set.
  isConnectingRoom = false;
  if (code == platform::RoomErrorCode::RoomFull) {
    LogUtil::LogWarning("방이 꽉찼습니다.");
    if (lastJoinRoomRequest && (lastJoinRoomRequest->type == MapType::Field || lastJoinRoomRequest->type == MapType::Town)) {
      LogUtil::Log("방이 꽉차서 다음채널로 다시 방 만들기 시도합니다.");
      // A copy, because JoinRoom resets or overwrites lastJoinRoomRequest while it runs.
      const JoinRoomInfo retry = *lastJoinRoomRequest;
      JoinRoom(retry.type, retry.mapNo);
    }
  }
  LogUtil::LogError(core::Format("OnJoinRoomFailed({0}, {1}", code, message));
}

void RoomClientListener::OnJoinedRoom() {
  isConnectingRoom = false;
  LogUtil::Log("OnJoinedRoom " + client_->RoomName());
  const platform::RoomProperties properties = client_->RoomCustomProperties();
  if (!properties.empty()) LogUtil::Log("Room customProperties " + PropertiesJson(properties));
  LogUtil::LogFormat("CurrentPlayer : {0}", client_->PlayerCount());
  lastJoinRoomRequest.reset();
  // Opens the spawn handshake: until the master client answers, the local hero has no view id and
  // is not announced to the others.
  SendJoinHero();
}

void RoomClientListener::OnLeftRoom() {
  LogUtil::Log("OnLeftRoom");
  if (World* world = World::CurrentWorld()) world->OnLeftRoom();
}

void RoomClientListener::OnDisconnected(platform::RoomDisconnectCause cause) {
  LogUtil::LogFormat("RoomClientListener.OnDisconnected({0})", platform::ToString(cause));
  // Both flags fall, but queued requests stay for the next OnConnectedToMaster. Disconnect, the
  // deliberate way out, drops them as well.
  isConnectedToMaster = false;
  isConnectingRoom = false;
  if (World* world = World::CurrentWorld()) world->OnDisconnected();
}

void RoomClientListener::LeaveRoom() {
  if (client_ == nullptr || !isConnectedToMaster || !client_->InRoom()) return;
  lastJoinRoomRequest.reset();
  isConnectingRoom = false;
  client_->LeaveRoom(true);
}

void RoomClientListener::Disconnect() {
  isConnectedToMaster = false;
  isConnectingRoom = false;
  lastJoinRoomRequest.reset();
  // Emptied so that a later connection doesn't enter a map asked for before the disconnect.
  joinRoomStack = {};
  if (client_ != nullptr) client_->Disconnect();
}

void RoomClientListener::PutProperty(const std::string& name, std::string json) {
  LogUtil::LogFormat("key:{0} length: {1} json : {2}", name, json.size(), json);
  updatePropertiesTable[name] = std::move(json);
}

// Publishes nickname, hero data and position. The position is also kept in positionData, which
// SendJoinHero falls back on and OnSpawnHero publishes again.
void RoomClientListener::UpdatePlayer(HeroData* heroData, bool notifyOthers) {
  if (heroData == nullptr || client_ == nullptr) return;
  client_->SetNickname(heroData->name);
  positionData.position = heroData->position;
  // The table is shared with OnSpawnHero; clearing it keeps a view id written there from being
  // sent again by this update.
  updatePropertiesTable.clear();
  PutProperty(HERO_DATA, NetworkManager::SerializeObject(heroData->ToPhotonHeroData()));
  PutProperty(HERO_POSITION, NetworkManager::SerializeObject(positionData));
  if (notifyOthers)
    client_->SetLocalPlayerProperties(updatePropertiesTable);
  else
    client_->MergeLocalPlayerProperties(updatePropertiesTable);
}

void RoomClientListener::SendJoinHero() {
  if (client_ == nullptr) return;
  JoinHeroData data;
  data.userKey = userKey;
  // The live hero's position wins; the last published one serves only when Connect has not stored
  // a hero.
  data.position = userHeroData != nullptr ? userHeroData->position : positionData.position;
  platform::RoomEventOptions options;
  options.receivers = platform::RoomReceivers::MasterClient;
  options.reliable = true;
  client_->RaiseEvent(static_cast<uint8_t>(PunRoomEvent::JoinHero), NetworkManager::SerializeObject(data), options);
}

void RoomClientListener::OnEvent(const platform::RoomEventData& event) {
  switch (static_cast<PunRoomEvent>(event.code)) {
    case PunRoomEvent::JoinHero: OnJoinHero(event); break;
    case PunRoomEvent::SpawnHero: OnSpawnHero(event); break;
    default: break;
  }
}

// An empty target list announces the hero to the whole room, the sender included; a filled list
// limits the event to those actors.
void RoomClientListener::RaiseSpawnHero(const SpawnHeroData& data, const std::vector<int32_t>& targets) {
  platform::RoomEventOptions options;
  options.receivers = platform::RoomReceivers::All;
  options.targetActors = targets;
  options.reliable = true;
  client_->RaiseEvent(static_cast<uint8_t>(PunRoomEvent::SpawnHero), NetworkManager::SerializeObject(data), options);
}

// Runs on the master client only. With actors 1 and 2 present and 3 joining, everyone is told
// about 3, then 3 alone is told about 1 and 2.
void RoomClientListener::OnJoinHero(const platform::RoomEventData& event) {
  if (client_ == nullptr || !client_->IsMasterClient()) return;
  const std::optional<JoinHeroData> join = NetworkManager::DeserializeJsonStringForStruct<JoinHeroData>(event.content);
  if (!join) return;
  // Gives nothing when the sender has already left; the announcement is then dropped too.
  const std::optional<platform::RoomPlayer> sender = client_->Player(event.senderActorNumber);
  // A peer may only announce its own hero: the key must be the user id it signed in with.
  if (!sender || sender->userId != join->userKey) {
    LogUtil::LogWarning(core::Format("JoinHero from player {0} names another user key; ignored", event.senderActorNumber));
    return;
  }
  SpawnHeroData spawn;
  spawn.userKey = join->userKey;
  spawn.actorNumber = event.senderActorNumber;
  spawn.viewID = client_->AllocateViewID(event.senderActorNumber);
  spawn.position = join->position;
  RaiseSpawnHero(spawn, {});

  World* world = World::CurrentWorld();
  if (world == nullptr) return;
  // Tells the newcomer who is already here. Players without a hero in this world, or without a
  // published view id, are passed over, as there is nothing complete to show yet.
  for (const platform::RoomPlayer& player : client_->Players()) {
    if (player.actorNumber == event.senderActorNumber) continue;
    const HeroData* hero = world->GetHeroDataByActorNumber(player.actorNumber);
    if (hero == nullptr) continue;
    // Each client publishes this property itself in OnSpawnHero, so it is missing until that
    // client has handled its own spawn.
    const std::optional<int32_t> viewID = ParseProperty<int32_t>(player.properties, VIEW_ID);
    if (!viewID) continue;
    SpawnHeroData shown;
    shown.userKey = player.userId;
    shown.actorNumber = player.actorNumber;
    shown.viewID = *viewID;
    shown.position = hero->position;
    RaiseSpawnHero(shown, {event.senderActorNumber});
  }
}

// Handles both the reply for the local hero and the news of others. A spawn is dropped when the
// player has left or no world is loaded.
void RoomClientListener::OnSpawnHero(const platform::RoomEventData& event) {
  if (client_ == nullptr) return;
  // Only the master hands out view ids.
  if (event.senderActorNumber != client_->MasterClientActorNumber()) {
    LogUtil::LogWarning(core::Format("SpawnHero from player {0}, who is not the master client; ignored",
                                     event.senderActorNumber));
    return;
  }
  const std::optional<SpawnHeroData> spawn = NetworkManager::DeserializeJsonStringForStruct<SpawnHeroData>(event.content);
  if (!spawn) return;
  const std::optional<platform::RoomPlayer> player = client_->Player(spawn->actorNumber);
  World* world = World::CurrentWorld();
  if (!player) {
    LogUtil::LogError("not found player");
    return;
  }
  if (world == nullptr) {
    LogUtil::LogError("not found world");
    return;
  }
  // The own spawn ends the handshake. Publishing the view id here is what later lets the master
  // describe this player to newcomers.
  if (spawn->actorNumber == client_->ActorNumber()) {
    updatePropertiesTable.clear();
    PutProperty(VIEW_ID, NetworkManager::SerializeObject(spawn->viewID));
    if (HeroData* current = GameContext::GetCurrentHeroData())
      PutProperty(HERO_DATA, NetworkManager::SerializeObject(current->ToPhotonHeroData()));
    PutProperty(HERO_POSITION, NetworkManager::SerializeObject(positionData));
    client_->SetLocalPlayerProperties(updatePropertiesTable);
    world->OnSpawnMyHero(spawn->actorNumber, spawn->viewID);
    return;
  }
  // An actor already in the world keeps its record, so a repeated spawn refreshes it; only an
  // unknown actor gets a new one.
  HeroData* heroData = world->GetHeroDataByActorNumber(spawn->actorNumber);
  if (heroData == nullptr) {
    heroData = RemoteHeroRecords().emplace_back(std::make_unique<HeroData>()).get();
  } else if (heroData == GameContext::GetCurrentHeroData()) {
    LogUtil::LogError("!!!!!");
    return;
  }
  CopyFromPlayer(*player, *heroData);
  // Set after the copy on purpose: the position in the spawn event wins over the one in the
  // player's properties.
  heroData->position = spawn->position;
  world->OnSpawnHero(heroData, spawn->actorNumber, spawn->viewID);
}

// The nickname is copied every time. A property that is missing or can't be parsed leaves the
// matching fields as they were.
void RoomClientListener::CopyFromPlayer(const platform::RoomPlayer& player, HeroData& heroData) {
  heroData.name = player.nickname;
  if (const auto hero = ParseProperty<Game::Network::Server::PhotonHeroData>(player.properties, HERO_DATA))
    heroData.CopyFrom(&*hero);
  if (const auto position = ParseProperty<PositionData>(player.properties, HERO_POSITION))
    heroData.position = position->position;
}

void RoomClientListener::OnPlayerEnteredRoom(const platform::RoomPlayer&) {}

void RoomClientListener::OnPlayerLeftRoom(const platform::RoomPlayer& player) {
  if (World* world = World::CurrentWorld()) world->OnLeaveHero(player.actorNumber, player.nickname);
}

void RoomClientListener::OnRoomPropertiesChanged(const platform::RoomProperties&) {}

void RoomClientListener::OnPlayerPropertiesChanged(const platform::RoomPlayer& player, const platform::RoomProperties&) {
  // The local hero is the source of its own properties, so their echo is not copied back.
  if (client_ == nullptr || player.actorNumber == client_->ActorNumber()) return;
  World* world = World::CurrentWorld();
  if (world == nullptr || !client_->Player(player.actorNumber)) return;
  HeroData* heroData = world->GetHeroDataByActorNumber(player.actorNumber);
  // Skipping is harmless for a hero not yet spawned, since OnSpawnHero reads the player's
  // properties itself.
  if (heroData == nullptr) {
    LogUtil::LogWarning("스폰 되지 않았거나 이미 떠난 플레이어 입니다. nickname : " + player.nickname);
    return;
  }
  // Reads the player's full properties, not just the changed ones, so the record is refreshed as a
  // whole.
  CopyFromPlayer(player, *heroData);
  world->OnRefreshHero(player.actorNumber);
}

void RoomClientListener::OnMasterClientSwitched(const platform::RoomPlayer& newMaster) {
  LogUtil::LogFormat("OnMasterClientSwitched({0}, {1}", newMaster.actorNumber, newMaster.nickname);
}

// Asking for the current mode does nothing. A switch still in progress is stopped first, so two
// routines never wait on the same client.
void RoomClientListener::SetOnlineMode(bool isOnlineMode, const MapInfo* mapInfo) {
  if (isOnlineMode_ == isOnlineMode) return;
  if (modeChangeRoutine.IsRunning()) StopRoutine(modeChangeRoutine);
  // Type and number are copied out because the routine runs over several frames and must not
  // depend on mapInfo staying alive. Without a map they are Unknown and 0.
  const MapType type = mapInfo != nullptr ? mapInfo->type : MapType::Unknown;
  const int32_t no = mapInfo != nullptr ? mapInfo->no : 0;
  modeChangeRoutine = StartRoutine(SetOnlineModeRoutine(isOnlineMode, type, no));
}

platform::Routine RoomClientListener::SetOnlineModeRoutine(bool isOnlineMode, MapType type, int32_t mapNo) {
  // Set before anything else: Connect derives its offline setting from this flag, and
  // RequestJoinRoom refuses while it is false.
  isOnlineMode_ = isOnlineMode;
  if (!isOnlineMode && client_ != nullptr && client_->IsConnected() && !client_->IsOfflineMode()) {
    Disconnect();
    // The client is checked again on each pass, as it may be gone after a suspended frame. Offline
    // mode is set only once the disconnect has finished.
    while (client_ != nullptr && client_->IsConnected()) {
      LogUtil::Log("Wait disconnect");
      co_await platform::EndOfFrame{};
    }
  }
  if (client_ != nullptr) client_->SetOfflineMode(!isOnlineMode);
  if (!isOnlineMode) {
    ToastChannel::Pop("enter_single_channel");
    co_return;
  }
  Connect(GameContext::GetCurrentHeroData());
  while (client_ != nullptr && !client_->IsConnected()) {
    LogUtil::Log("Wait connect");
    co_await platform::EndOfFrame{};
  }
  // Being connected is not enough: before the master is reached, RequestJoinRoom would only queue
  // the request instead of joining.
  while (client_ != nullptr && !isConnectedToMaster) {
    LogUtil::Log("Wait connect to master");
    co_await platform::EndOfFrame{};
  }
  RequestJoinRoom(type, mapNo);
  ToastChannel::Pop("enter_multi_channel");
}
