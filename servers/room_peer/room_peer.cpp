/*
 * Plays one scripted player against a room client: it joins a map's room, gets a view id through a
 * handshake, then exchanges positions and chat over views. Joining sends JoinHero to the master,
 * whose SpawnHero answer gives the hero its id and tells the others about it; the peer can play
 * either side of this. Positions flow through RoomPeerView, which writes the peer's own and reads
 * the others into remotes_. The view id doubles as the spawned state, with 0 meaning not spawned.
 * Leaving, losing the connection and destruction all clear the remote heroes.
 */
#include "room_peer/room_peer.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "net/chat_message.h"
#include "net/network_manager.h"
#include "net/pel_global.h"
#include "net/photon_hero_data.h"
#include "net/room_hero_records.h"
#include "platform/component.h"
#include "platform/object.h"
#include "platform/rooms/room_client.h"
#include "platform/rooms/room_stream.h"
#include "platform/rooms/room_view.h"
#include "platform/scene_node.h"
#include "model/stats/stat_type.h"

namespace servers {

namespace {

constexpr uint8_t kJoinHero = static_cast<uint8_t>(PunRoomEvent::JoinHero);
constexpr uint8_t kSpawnHero = static_cast<uint8_t>(PunRoomEvent::SpawnHero);
constexpr const char* kChatRpc = "ChatMessage";

// The record the peer shows: its level and the final stats a hero of that level might have.
Game::Network::Server::PhotonHeroData HeroRecord(const std::string& userId, int32_t level) {
  Game::Network::Server::PhotonHeroData hero;
  hero.userId = userId;
  hero.level = level;
  // Only the maximum HP grows with the level: level 7 gives 700, while the move speed stays 100.
  hero.stat = {{static_cast<int32_t>(StatType::MaxHP), 100.0 * level}, {static_cast<int32_t>(StatType::MoveSpeed), 100.0}};
  return hero;
}

}  // namespace

// The stream side of one hero: the peer's own writes its position (count 1, then the position,
// as the game's character sync does); a remote one reads into the peer's record of that hero.
class RoomPeerView : public platform::Component, public platform::IRoomObserver, public platform::IRoomRpcTarget {
 public:
  RoomPeer* peer = nullptr;
  // Stays 0 on the peer's own view, which looks it up only when reading; a remote view carries the
  // actor whose record it fills.
  int32_t actor = 0;

  void OnRoomSerializeView(platform::RoomStream& stream, const platform::RoomMessageInfo&) override {
    if (peer == nullptr) return;
    if (stream.IsWriting()) {
      // Count first, then position: the reading side below takes them in this order.
      stream.SendNext(int32_t{1});
      stream.SendNext(peer->position_);
      return;
    }
    // A tick for an actor without a record is dropped; only SpawnHero creates records.
    const auto found = peer->remotes_.find(actor);
    if (found == peer->remotes_.end()) return;
    // Counted before the content is looked at, so ticks that carry no position count too.
    ++found->second.reads;
    // A moving hero's tick: count 1 and where it stands (a still one sends count 0, an acting one
    // its actions, which the peer does not play).
    const platform::RoomValue* count = stream.ReceiveNext();
    const auto* n = count != nullptr ? std::get_if<int32_t>(count) : nullptr;
    if (n == nullptr || *n != 1) return;
    const platform::RoomValue* at = stream.ReceiveNext();
    if (const auto* position = at != nullptr ? std::get_if<platform::Vector3>(at) : nullptr)
      found->second.position = *position;
  }

  bool OnRoomRpc(const std::string& method, const std::string& text, const platform::RoomMessageInfo& info) override {
    // False leaves other RPC names unhandled. A chat line that does not parse still answers true:
    // it is dropped, but the method was this one.
    if (method != kChatRpc || peer == nullptr) return false;
    try {
      UserChatMessage line;
      from_json(nlohmann::ordered_json::parse(text), line);
      // Actor 3 saying "hi" is kept as "3: hi".
      peer->chatHeard_.push_back(std::to_string(info.senderActorNumber) + ": " + line.message);
    } catch (const nlohmann::json::exception&) {
    }
    return true;
  }
};

RoomPeer::RoomPeer(platform::RoomClient& client, platform::SceneNode* parent, std::string userId, std::string name,
                   int32_t level)
    : client_(client), userId_(std::move(userId)), name_(std::move(name)), level_(level) {
  // The key serves as the connection's user id and again inside JoinHero, where the master
  // compares the two.
  userKey_ = PhotonUserKey::GetUserKey(userId_, name_);
  // Without a parent there is no node and no view: ViewID() stays 0 and Chat() answers false,
  // though the handshake still fills remotes_.
  if (parent != nullptr) node_ = parent->CreateChild("room peer " + name_);
  if (node_) {
    auto* view = node_->AddComponent<platform::RoomView>();
    view->SetClient(&client_);
    own_ = node_->AddComponent<RoomPeerView>();
    own_->peer = this;
  }
  client_.AddCallbacks(this);
}

RoomPeer::~RoomPeer() {
  // Callbacks stop first, so none reaches a peer that is being taken apart. The views hold a plain
  // pointer to the peer, so their nodes must go with it, the remote ones before the node they are
  // children of.
  client_.RemoveCallbacks(this);
  ClearRemotes();
  if (platform::SceneNode* node = node_.Get()) platform::DestroyImmediate(node);
}

bool RoomPeer::Join(int32_t mapType, int32_t mapNo, uint8_t maxPlayers, const std::string& region) {
  platform::RoomConnectSettings settings;
  settings.appId = "rpg";
  settings.appVersion = std::string(PelGlobal::RoomVersionPrefix()) + "1";
  settings.fixedRegion = region;
  settings.userId = userKey_;
  settings.nickname = name_;
  // An existing connection is reused, and the settings above then have no effect.
  if (!client_.IsConnected() && !client_.Connect(settings)) return false;
  const Game::Network::Server::PhotonHeroData hero = HeroRecord(userId_, level_);
  PositionData at{position_};
  // Hero and position are set before the room is asked for; "v_id" follows only once the master
  // has assigned one.
  client_.MergeLocalPlayerProperties({{"h_d", NetworkManager::SerializeObject(hero)},
                                      {"h_p", NetworkManager::SerializeObject(at)}});
  // Map type 2, number 5 gives "2_5". The same value filters the random join and labels a room
  // created instead, so both paths end in a room of this map.
  platform::RoomProperties room{{"m", std::to_string(mapType) + "_" + std::to_string(mapNo)}};
  platform::RoomJoinRandomOptions join;
  join.expectedProperties = room;
  join.expectedMaxPlayers = maxPlayers;
  platform::RoomCreateOptions create;
  create.maxPlayers = maxPlayers;
  create.properties = room;
  create.propertiesForLobby = {"m"};
  create.playerTtlMs = 10000;
  create.emptyRoomTtlMs = 1000;
  return client_.JoinRandomOrCreateRoom(join, create);
}

void RoomPeer::Step() { client_.Service(); }

// Sends nothing itself; the next stream write, JoinHero or property update picks the value up.
void RoomPeer::MoveTo(platform::Vector3 position) { position_ = position; }

bool RoomPeer::Chat(const std::string& message) {
  // The RPC is addressed by view id, so an unspawned hero has nothing to send it on.
  if (!Spawned()) return false;
  UserChatMessage line;
  line.name = name_;
  line.userId = userId_;
  line.message = message;
  nlohmann::ordered_json json = line;
  return client_.Rpc(ViewID(), kChatRpc, json.dump());
}

void RoomPeer::Leave() {
  client_.LeaveRoom(false);
  // Cleared here without waiting for OnLeftRoom, which may repeat both steps harmlessly.
  Publish(0);
  ClearRemotes();
}

int32_t RoomPeer::ViewID() const {
  const auto* view = node_ ? node_->GetComponent<platform::RoomView>() : nullptr;
  return view != nullptr ? view->ViewID() : 0;
}

int32_t RoomPeer::ActorNumber() const { return client_.ActorNumber(); }
bool RoomPeer::InRoom() const { return client_.InRoom(); }

// Passing 0 withdraws the hero, and Spawned() turns false with it.
void RoomPeer::Publish(int32_t viewID) {
  if (auto* view = node_ ? node_->GetComponent<platform::RoomView>() : nullptr) view->SetViewID(viewID);
}

void RoomPeer::OnJoinedRoom() {
  JoinHeroData join{userKey_, position_};
  platform::RoomEventOptions options;
  options.receivers = platform::RoomReceivers::MasterClient;
  client_.RaiseEvent(kJoinHero, NetworkManager::SerializeObject(join), options);
}

// An empty "to" is used to announce a hero to the whole room, a single actor to introduce an
// existing hero to a newcomer.
void RoomPeer::SpawnTo(int32_t actor, int32_t viewID, const std::string& key, platform::Vector3 at,
                       std::vector<int32_t> to) {
  SpawnHeroData spawn{key, actor, viewID, at};
  platform::RoomEventOptions options;
  options.receivers = platform::RoomReceivers::All;
  options.targetActors = std::move(to);
  client_.RaiseEvent(kSpawnHero, NetworkManager::SerializeObject(spawn), options);
}

void RoomPeer::OnEvent(const platform::RoomEventData& event) {
  if (event.code == kJoinHero) {
    if (!client_.IsMasterClient()) return;
    const auto join = NetworkManager::DeserializeJsonStringForStruct<JoinHeroData>(event.content);
    const auto sender = client_.Player(event.senderActorNumber);
    // The claimed key must be the sender's own user id, so no player can spawn a hero under
    // another's key. Unreadable content and unknown senders are refused as well.
    if (!join || !sender || sender->userId != join->userKey) {
      ++refused_;
      return;
    }
    SpawnTo(event.senderActorNumber, client_.AllocateViewID(event.senderActorNumber), join->userKey, join->position, {});
    // The newcomer hears of every hero this master shows, its own included.
    if (Spawned()) SpawnTo(ActorNumber(), ViewID(), userKey_, position_, {event.senderActorNumber});
    // With master 1, known hero 2 and newcomer 3: hero 3 is announced to all, then heroes 1 and 2
    // to actor 3 alone. The newcomer is skipped because the first announcement covered it.
    for (const auto& [actor, remote] : remotes_)
      if (actor != event.senderActorNumber)
        SpawnTo(actor, remote.viewID, remote.userKey, remote.position, {event.senderActorNumber});
    return;
  }
  if (event.code != kSpawnHero) return;
  if (event.senderActorNumber != client_.MasterClientActorNumber()) {
    ++refused_;
    return;
  }
  const auto spawn = NetworkManager::DeserializeJsonStringForStruct<SpawnHeroData>(event.content);
  // A spawn for an actor the client does not list is ignored without counting as refused; its
  // record would have no departure to remove it.
  if (!spawn || !client_.Player(spawn->actorNumber)) return;
  if (spawn->actorNumber == ActorNumber()) {
    const Game::Network::Server::PhotonHeroData hero = HeroRecord(userId_, level_);
    PositionData at{position_};
    // The properties are rebuilt here so that they carry the present position along with the new
    // view id.
    client_.SetLocalPlayerProperties({{"v_id", NetworkManager::SerializeObject(spawn->viewID)},
                                      {"h_d", NetworkManager::SerializeObject(hero)},
                                      {"h_p", NetworkManager::SerializeObject(at)}});
    Publish(spawn->viewID);
    return;
  }
  // A repeated spawn updates the existing record and keeps its read count.
  Remote& remote = remotes_[spawn->actorNumber];
  remote.actorNumber = spawn->actorNumber;
  remote.viewID = spawn->viewID;
  remote.userKey = spawn->userKey;
  remote.position = spawn->position;
  // One node per actor. Without a node of its own the peer keeps the record but reads no stream
  // for it.
  if (!node_ || remoteNodes_.contains(spawn->actorNumber)) return;
  platform::SceneNode* node = node_->CreateChild("remote " + std::to_string(spawn->actorNumber));
  auto* view = node->AddComponent<platform::RoomView>();
  view->SetClient(&client_);
  auto* reader = node->AddComponent<RoomPeerView>();
  // Peer and actor are filled in before the view gets its id, so the reader is complete once the
  // view can be addressed.
  reader->peer = this;
  reader->actor = spawn->actorNumber;
  view->SetViewID(spawn->viewID);
  remoteNodes_[spawn->actorNumber] = node;
}

void RoomPeer::OnPlayerLeftRoom(const platform::RoomPlayer& player) {
  remotes_.erase(player.actorNumber);
  if (const auto found = remoteNodes_.find(player.actorNumber); found != remoteNodes_.end()) {
    // The reference is empty when the scene took the node down first; then only the map entry is
    // left to erase.
    if (platform::SceneNode* node = found->second.Get()) platform::DestroyImmediate(node);
    remoteNodes_.erase(found);
  }
}

void RoomPeer::OnLeftRoom() {
  Publish(0);
  ClearRemotes();
}

void RoomPeer::OnDisconnected(platform::RoomDisconnectCause) {
  Publish(0);
  ClearRemotes();
}

// Position, refusal count and heard chat are kept; only what belongs to the room's other heroes
// goes.
void RoomPeer::ClearRemotes() {
  for (auto& [actor, ref] : remoteNodes_)
    if (platform::SceneNode* node = ref.Get()) platform::DestroyImmediate(node);
  remoteNodes_.clear();
  remotes_.clear();
}

}  // namespace servers
