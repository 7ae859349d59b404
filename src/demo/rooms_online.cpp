// The rooms and the chat: the room and chat services of the run (a room server, or the in-process
// hubs); the hero's room stream and three window renderers in the town; the chat panel on a service
// channel and on a room's local channel in the field; and the online switch on a field map with a
// second player (a scripted one on the hub, another game process over a room server). The
// executable links it alone: it plays a scripted room player of servers/.
#include "demo/flows.h"

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>
#include <nlohmann/json.hpp>

#include "app/scenes/game_scene_manager.h"
#include "battle/characters/character_for_ui_manager.h"
#include "battle/characters/hero.h"
#include "battle/characters/hero_local_chat.h"
#include "battle/world/map_info.h"
#include "battle/world/monster_data.h"
#include "battle/world/npc_data.h"
#include "battle/world/relation_manager.h"
#include "battle/world/world.h"
#include "core/composite_format.h"
#include "data/constant_data.h"
#include "demo/play_steps.h"
#include "model/player/hero_data.h"
#include "net/chat_client_listener.h"
#include "net/chat_manager.h"
#include "net/chat_message.h"
#include "net/network_manager.h"
#include "net/room_client_listener.h"
#include "platform/chat/chat_hub.h"
#include "platform/chat/enet_chat_client.h"
#include "platform/engine.h"
#include "platform/enum_names.h"
#include "platform/rooms/enet_room_client.h"
#include "platform/rooms/room_client.h"
#include "platform/rooms/room_hub.h"
#include "platform/rooms/room_stream.h"
#include "platform/rooms/room_view.h"
#include "platform/scene_node.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/toggle.h"
#include "room_peer/room_peer.h"
#include "ui/framework/game_scene.h"
#include "ui/framework/ui_drop_down.h"
#include "ui/framework/ui_manager.h"
#include "ui/hud/ui_minimap.h"
#include "ui/windows/meta/ui_chat_widget.h"

namespace demo {

namespace {

// Connects to the hub at a fixed region and enters its one room of this application.
void JoinHubRoom(platform::HubRoomClient& client, const std::string& user) {
  platform::RoomConnectSettings settings;
  settings.appId = "rpg";
  settings.appVersion = "1";
  settings.fixedRegion = "kr";
  settings.userId = user;
  settings.nickname = user;
  client.Connect(settings);
  client.JoinRandomOrCreateRoom({}, {});
}

// A room of an in-process hub of the flow's own, which the hero's client and a second player's have
// joined; the hero's is the local client meanwhile (the flow puts back the one to keep) and the hub
// runs with the world.
struct TwoPlayerHubRoom {
  TwoPlayerHubRoom(World& world, const std::string& mineName, const std::string& otherName)
      : mine(hub.CreateClient()), other(hub.CreateClient()) {
    JoinHubRoom(*mine, mineName);
    JoinHubRoom(*other, otherName);
    previousLocal = platform::RoomClient::Local();
    platform::RoomClient::SetLocal(mine.get());
    runnerNode = world.node()->CreateChild("room hub");
    runnerNode->AddComponent<platform::RoomHubRunner>()->hub = &hub;
  }

  platform::RoomHub hub;
  std::unique_ptr<platform::HubRoomClient> mine;
  std::unique_ptr<platform::HubRoomClient> other;
  // The local client before.
  platform::RoomClient* previousLocal = nullptr;
  platform::SceneNode* runnerNode = nullptr;
};

std::string Point(platform::Vector3 p) { return core::Format("({0}, {1})", p.x, p.y); }

void Frames(const std::function<void()>& step, int count) {
  for (int i = 0; i < count; ++i) step();
}

}  // namespace

// The room synchronisation in the town, with the in-process hub standing in for the rooms service:
// a second player reads the hero's stream for a few ticks while the hero walks out and back, a
// room chat line is sent offline, and three window renderers show the hero, a monster and an NPC,
// standing in for the windows that take them. The room join itself comes with the room client.
namespace {

// The second player's side of the hero's view: one line per tick it reads.
class StreamPrinter : public platform::Component, public platform::IRoomObserver {
 public:
  void OnRoomSerializeView(platform::RoomStream& stream, const platform::RoomMessageInfo& info) override {
    if (stream.IsWriting()) return;
    const platform::RoomValue* count = stream.ReceiveNext();
    const int32_t n = count != nullptr && std::holds_alternative<int32_t>(*count) ? std::get<int32_t>(*count) : -1;
    std::string line = core::Format("room: tick {0}, player 2 reads view {1}: count {2}", ++ticks, info.viewID, n);
    if (n == 1) {
      if (const platform::RoomValue* at = stream.ReceiveNext(); at != nullptr && std::holds_alternative<platform::Vector3>(*at))
        line += ", position " + Point(std::get<platform::Vector3>(*at));
    }
    for (int i = 0; n > 2 && i < n / 3; ++i) {
      const platform::RoomValue* at = stream.ReceiveNext();
      const platform::RoomValue* type = stream.ReceiveNext();
      const platform::RoomValue* data = stream.ReceiveNext();
      if (at == nullptr || type == nullptr || data == nullptr) break;
      line += core::Format(", {0} at {1} {2}", platform::EnumToString(static_cast<CharacterActionType>(std::get<int32_t>(*type))),
                           Point(std::get<platform::Vector3>(*at)), std::get<std::string>(*data));
    }
    std::printf("%s\n", line.c_str());
  }
  int ticks = 0;
};

void PlayRoomStream(World& world, Hero& hero, const std::function<void()>& step) {
  TwoPlayerHubRoom room(world, "mine", "other");
  platform::RoomHub& hub = room.hub;
  platform::HubRoomClient* mine = room.mine.get();
  const int32_t viewID = mine->AllocateViewID();
  platform::SceneNode* readerNode = world.node()->CreateChild("player 2");
  auto* readerView = readerNode->AddComponent<platform::RoomView>();
  readerNode->AddComponent<StreamPrinter>();
  readerView->SetClient(room.other.get());
  readerView->SetViewID(viewID);

  // As the room client will on joining: the world gives the hero its view id.
  world.OnSpawnMyHero(mine->ActorNumber(), viewID);
  std::printf("room: two players in the hub's room; the hero has view %d, %d ticks a second\n", hero.ViewID(),
              hub.SerializationRate());
  const platform::Vector3 start = hero.LocalPosition();
  Frames(step, 12);
  hero.MoveToPosition(start + platform::Vector3{60.0f, 0.0f, 0.0f}, true);
  Frames(step, 36);
  hero.MoveToPosition(start, true);
  Frames(step, 36);

  world.OnLeftRoom();
  std::printf("room: the room is left; the hero's view id is %d\n", hero.ViewID());
  mine->SetOfflineMode(true);
  if (hero.localChat != nullptr) {
    UserChatMessage line;
    line.name = hero.Data != nullptr ? hero.Data->name : std::string();
    line.message = "hello, town";
    hero.localChat->ChatLisner(line);
    std::printf("room: a chat line sent offline shows the toast \"%s\"; calls sent: %zu\n", LastToast().c_str(),
                hub.PendingCalls());
  }
  // The run's own room client comes back.
  platform::RoomClient::SetLocal(room.previousLocal);
  platform::Destroy(readerNode);
  platform::Destroy(room.runnerNode);
  step();
}

void PlayRenderers(HeroData& heroData, const std::function<void()>& step) {
  CharacterForUIManager* manager = CharacterForUIManager::Instance();
  for (int i = 0; i < 300 && manager != nullptr && !manager->IsReady(); ++i) step();
  if (manager == nullptr || !manager->IsReady()) {
    std::printf("ui renderers: the renderer template did not arrive\n");
    return;
  }
  MonsterData monster;
  monster.Refresh(MapType::Field, 10001, {}, false);
  NPCData npc;
  // The town's merchant.
  npc.name = "npc_name_shop";
  npc.jobName = "npc_job_shop";
  npc.img = "npc_merchant";
  npc.spineDataAddress = "spine/npc/npc_merchant";
  CharacterForUI* renderers[3] = {manager->Pop(), manager->Pop(), manager->Pop()};
  CharacterData* datas[3] = {&heroData, &monster, &npc};
  for (int i = 0; i < 3; ++i)
    if (renderers[i] != nullptr) renderers[i]->Refresh(datas[i], true);
  // The NPC's skeleton loads first.
  for (int i = 0; i < 120 && renderers[2] != nullptr && renderers[2]->ShownCharacter() == nullptr; ++i) step();
  const Party* uiParty = RelationManager::Instance()->UIParty;
  for (int i = 0; i < 3; ++i) {
    const CharacterForUI* renderer = renderers[i];
    const Character* shown = renderer != nullptr ? renderer->ShownCharacter() : nullptr;
    if (shown == nullptr) {
      std::printf("ui renderer %d: nothing shown\n", i + 1);
      continue;
    }
    const platform::Vector3 at = renderer->node()->localPosition();
    std::printf("ui renderer %d: %s at (%g, %g), facing %s, party %s, texture %dx%d\n", i + 1,
                platform::EnumToString(shown->Type()).c_str(), at.x, at.y,
                shown->Direction == Character::DirectionType::Left ? "Left" : "Right",
                uiParty != nullptr && shown->Data != nullptr && shown->Data->partyId == uiParty->ID ? "UIOnly" : "other",
                renderer->Texture() != nullptr ? renderer->Texture()->width() : 0,
                renderer->Texture() != nullptr ? renderer->Texture()->height() : 0);
  }
  for (CharacterForUI* renderer : renderers) manager->Push(renderer);
  step();
}

}  // namespace

void RunRoomSyncPlay(HeroData& heroData, const std::function<void()>& step) {
  World* world = World::CurrentWorld();
  Hero* hero = world != nullptr ? world->CurrentHero() : nullptr;
  if (world == nullptr || hero == nullptr) {
    std::printf("room: no world with the hero; the room play is skipped\n");
    return;
  }
  PlayRoomStream(*world, *hero, step);
  PlayRenderers(heroData, step);
}

// The chat in the field, standing in for the players around the hero: the battle screen's chat
// panel is opened by its show button and put on channel 1 of the embedded chat hub, where a second
// player says two lines, the hub's operator a system notice and the player types one line with a
// bad word (a second one within the delay is refused), which the second player receives; then the
// panel goes to the
// local channel of a room shared with that player, who says a line there, and the player answers.
// The panel's lines are printed as it shows them.
namespace {

constexpr const char* PEER_ID = "peer-7";
constexpr const char* PEER_NAME = "Aria";

// The second player's chat client: the lines it receives on its channels, as they came (its
// screen is not shown; the demo prints what it got).
class PeerListener : public platform::IChatClientListener {
 public:
  std::vector<std::string> received;

  void DebugReturn(platform::ChatDebugLevel, const std::string&) override {}
  void OnChatStateChange(platform::ChatState) override {}
  void OnConnected() override {}
  void OnDisconnected() override {}
  void OnSubscribed(const std::vector<std::string>&, const std::vector<bool>&) override {}
  void OnUnsubscribed(const std::vector<std::string>&) override {}
  void OnGetMessages(const std::string& channel, const std::vector<std::string>&,
                     const std::vector<std::string>& messages) override {
    for (const std::string& message : messages) received.push_back(channel + " " + message);
  }
  void OnPrivateMessage(const std::string&, const std::string&, const std::string&) override {}
  void OnStatusUpdate(const std::string&, int, bool, const std::string&) override {}
  void OnUserSubscribed(const std::string&, const std::string&) override {}
  void OnUserUnsubscribed(const std::string&, const std::string&) override {}
};

// The second player's own screen, which the demo does not show: it takes its room chat calls.
class PeerScreen : public platform::Component, public platform::IRoomRpcTarget {
 public:
  bool OnRoomRpc(const std::string& method, const std::string&, const platform::RoomMessageInfo&) override {
    return method == HeroLocalChat::CHAT_MESSAGE_RPC;
  }
};

UserChatMessage PeerLine(const std::string& text) {
  UserChatMessage line;
  line.userId = PEER_ID;
  line.name = PEER_NAME;
  line.message = text;
  line.rank = 3;
  line.sendTime = NetworkManager::ServerTime();
  return line;
}

void PrintLines(const UIChatWidget& panel, const char* when) {
  std::printf("chat: %s, the panel shows:\n", when);
  for (const std::string& line : panel.ShownLines()) std::printf("chat:   | %s\n", line.c_str());
}

// The player's typing: the text in the panel's field and the send button tapped.
void TypeAndSend(UIChatWidget& panel, const std::string& text) {
  if (panel.InputMessage() == nullptr || panel.BtnSend() == nullptr) {
    std::printf("chat: the board shows no field or send button\n");
    return;
  }
  panel.InputMessage()->SetText(text);
  panel.BtnSend()->Click();
}

void PlayServiceChannel(UIChatWidget& panel, platform::ChatHub& hub, const std::function<void()>& step) {
  PeerListener heard;
  std::unique_ptr<platform::HubChatClient> peer = hub.CreateHubClient(heard);
  const std::string region = ConstantDataTable::PhotonChatRegion();
  const std::string appId = ChatClientListener::chatAppSettings().appIdChat;
  const std::string version = ChatClientListener::ChatVerstion();
  peer->SetChatRegion(region);
  peer->Connect(appId, version, std::string(PEER_ID) + "_" + PEER_NAME);
  peer->Service();
  peer->Subscribe({"channel_1"}, 0);
  peer->Service();

  // The player's pick in the channel list.
  if (panel.DropdownChannel() != nullptr)
    panel.DropdownChannel()->onValueChanged.Invoke(1);
  else
    panel.OnDropdownChannel(1);
  Frames(step, 4);
  PrintLines(panel, "channel 1 chosen");
  for (const char* text : {"anyone for the boss?", "<b>bold</b> is shown as typed"}) {
    peer->PublishMessage("channel_1", nlohmann::ordered_json(PeerLine(text)).dump());
    peer->Service();
  }
  hub.PublishAsOperator(appId, version, region, "channel_1", R"({"name":"<SYSTEM>","message":"notice_game_restart"})");
  TypeAndSend(panel, "what an idiot move");
  std::printf("chat: the player's line sent from the field, which is empty again: %s\n",
              panel.InputMessage() != nullptr && panel.InputMessage()->text().empty() ? "yes" : "no");
  // Again at once, within the sending delay.
  TypeAndSend(panel, "and again");
  std::printf("chat: a second line within the delay: refused, toast \"%s\"\n", LastToast().c_str());
  Frames(step, 3);
  PrintLines(panel, "two lines, a notice and the player's line later");
  peer->Service();
  std::printf("chat: the second player's client received:\n");
  for (const std::string& line : heard.received) std::printf("chat:   > %s\n", line.c_str());
  peer->Disconnect();
  peer->Service();
}

void PlayLocalChannel(UIChatWidget& panel, World& world, Hero& hero, const std::function<void()>& step) {
  const HeroData* data = dynamic_cast<const HeroData*>(hero.Data);
  if (data == nullptr || hero.localChat == nullptr) {
    std::printf("chat: the hero has no room chat; the local channel is skipped\n");
    return;
  }
  TwoPlayerHubRoom room(world, data->userId + "_" + data->name, std::string(PEER_ID) + "_" + PEER_NAME);
  platform::HubRoomClient* mine = room.mine.get();
  platform::HubRoomClient* other = room.other.get();
  // The game's own room client stays the process's once the play is over: the views made after it
  // (the heroes of a room joined later) take the local client.
  platform::RoomClient* gameClient = room.previousLocal;
  world.OnSpawnMyHero(mine->ActorNumber(), mine->AllocateViewID());

  // The second player's hero as both clients hold it: its own, and the copy in the player's room.
  const int32_t peerView = other->AllocateViewID();
  platform::SceneNode* peerHero = world.node()->CreateChild("player 2");
  auto* peerOwnView = peerHero->AddComponent<platform::RoomView>();
  peerHero->AddComponent<PeerScreen>();
  peerOwnView->SetClient(other);
  peerOwnView->SetViewID(peerView);
  platform::SceneNode* peerCopy = world.node()->CreateChild("player 2 copy");
  auto* copyView = peerCopy->AddComponent<platform::RoomView>();
  peerCopy->AddComponent<HeroLocalChat>();
  copyView->SetClient(mine);
  copyView->SetViewID(peerView);

  panel.OnDropdownChannel(0);
  Frames(step, 2);
  PrintLines(panel, "the local channel chosen");
  // What the second player's room chat sends; its own copy of the line is its own process's.
  peerOwnView->RPC(HeroLocalChat::CHAT_MESSAGE_RPC, nlohmann::ordered_json(PeerLine("hi from across the map")).dump());
  Frames(step, 2);
  const int32_t sent = ChatManager::Instance()->SendChatMessage("hello, room");
  std::printf("chat: the player's room line sent, answer %d\n", sent);
  Frames(step, 2);
  PrintLines(panel, "a room line each");

  world.OnLeftRoom();
  // A client the game's listener made or replaced meanwhile is the one to keep.
  if (const RoomClientListener* listener = RoomClientListener::Instance()) gameClient = listener->Client();
  platform::RoomClient::SetLocal(gameClient);
  platform::Destroy(peerHero);
  platform::Destroy(peerCopy);
  platform::Destroy(room.runnerNode);
  step();
}

}  // namespace

void RunChatPlay(const std::function<void()>& step) {
  World* world = World::CurrentWorld();
  Hero* hero = world != nullptr ? world->CurrentHero() : nullptr;
  auto* hub = dynamic_cast<platform::ChatHub*>(&platform::ChatService::Current());
  UI::UIManager* ui = UI::UIManager::HasInstance() ? UI::UIManager::Instance() : nullptr;
  if (world == nullptr || hero == nullptr || hub == nullptr || ui == nullptr) {
    std::printf("chat: no world with the hero, or no embedded chat hub; the chat play is skipped\n");
    return;
  }
  // The battle screen's own panel, its board opened by the show button as the player taps it.
  UIChatWidget* panel = OpenWidget<UIChatWidget>();
  if (panel == nullptr) {
    std::printf("chat: the battle screen shows no chat panel\n");
    return;
  }
  if (!Press(panel->node(), "OnCompleteShow")) {
    std::printf("chat: the chat panel shows no show button\n");
    return;
  }
  Frames(step, 30);
  std::printf("chat: the panel's show button opens the board: %s\n", panel->IsShow() ? "open" : "closed");
  PlayServiceChannel(*panel, *hub, step);
  PlayLocalChannel(*panel, *world, *hero, step);
  // The panel stays on the battle screen, collapsed.
  Press(panel->node(), "HideBoard");
  Frames(step, 30);
  std::printf("chat: the board hidden (%s); chat clients on the hub: %zu\n", panel->IsShow() ? "open" : "closed",
              hub->ClientCount());
}

// The online switch on a field map, through the minimap's toggle: the hero joins the map's
// room and, with the in-process hub, a scripted second player joins it too; the handshake spawns
// each hero on the other side, the second player walks (its copy glides), chats in the room and
// leaves, and the switch goes off again. With a room server the second player is whoever else is
// in that room (another game process): the run waits a while for one and shows it.
namespace {

// The minimap's online toggle tapped to the wanted state; without a minimap the room mode is set
// directly.
void SwitchOnline(bool online, const MapInfo* map) {
  UIMinimap* minimap = UI::UIManager::HasInstance() ? UI::UIManager::Instance()->GetActiveWidget<UIMinimap>() : nullptr;
  if (minimap == nullptr || minimap->onlineToggle == nullptr) {
    std::printf("rooms: no minimap; the room mode is set directly\n");
    NetworkManager::Instance()->SetRooomOnlineMode(online, map);
    return;
  }
  if (minimap->onlineToggle->isOn() != online) minimap->onlineToggle->Click();
}

Hero* HeroOfActor(World& world, int32_t actor) {
  HeroData* data = world.GetHeroDataByActorNumber(actor);
  if (data == nullptr) return nullptr;
  for (Hero* hero : platform::FindObjectsOfType<Hero>())
    if (hero->Data == data) return hero;
  return nullptr;
}

// With the hub: a scripted second player in the same room.
void PlayWithPeer(World& world, RoomClientListener& listener, const MapInfo& map, const std::function<void()>& step) {
  platform::RoomHub* hub = listener.Hub();
  std::unique_ptr<platform::HubRoomClient> client = hub->CreateClient();
  auto peer = std::make_unique<servers::RoomPeer>(*client, world.node(), "peer-0002", "Wanderer", 15);
  const auto frame = [&] {
    step();
    peer->Step();
  };
  const auto limit = static_cast<uint8_t>(map.type == MapType::Town ? ConstantDataTable::TownMapMaxPlayerCount()
                                                                     : ConstantDataTable::FieldMapMaxPlayerCount());
  // It turns up beside the hero.
  if (Hero* hero = world.CurrentHero()) peer->MoveTo(hero->LocalPosition() + platform::Vector3{-40.0f, 0.0f, 0.0f});
  peer->Join(static_cast<int32_t>(map.type), map.no, limit);
  const int32_t peerActor = 2;
  StepUntil(frame, [&] { return peer->Spawned() && world.GetHeroDataByActorNumber(peer->ActorNumber()) != nullptr; }, 60);
  HeroData* copy = world.GetHeroDataByActorNumber(peer->ActorNumber());
  Hero* copyHero = HeroOfActor(world, peer->ActorNumber());
  if (copy == nullptr || copyHero == nullptr) {
    std::printf("rooms: the second player's hero did not appear\n");
    return;
  }
  std::printf("rooms: %s joined as actor %d with view %d; its copy here: %s, level %d, view %d\n",
              peer->Name().c_str(), peer->ActorNumber(), peer->ViewID(), copy->name.c_str(), copy->level,
              copyHero->ViewID());
  const auto shown = peer->Remotes().find(1);
  std::printf("rooms: %s sees the hero as actor 1 with view %d\n", peer->Name().c_str(),
              shown != peer->Remotes().end() ? shown->second.viewID : 0);

  const platform::Vector3 start = copyHero->LocalPosition();
  peer->MoveTo(start + platform::Vector3{90.0f, 0.0f, 0.0f});
  std::printf("rooms: %s walks from %s to %s\n", peer->Name().c_str(), Point(start).c_str(),
              Point(peer->Position()).c_str());
  // A tick carries the new place; the copy glides there over the next tick's time.
  for (int i = 0; i < 6; ++i) {
    for (int f = 0; f < 2; ++f) frame();
    std::printf("rooms: its copy at %s\n", Point(copyHero->LocalPosition()).c_str());
  }

  std::string heard;
  HeroLocalChat::onLocalMessage = [&heard](const UserChatMessage& line) { heard = line.name + ": " + line.message; };
  peer->Chat("hello from the field");
  frame();
  frame();
  HeroLocalChat::onLocalMessage = nullptr;
  std::printf("rooms: the room chat line heard here: \"%s\"\n", heard.c_str());

  peer->Leave();
  StepUntil(frame, [&] { return world.GetHeroDataByActorNumber(peerActor) == nullptr; }, 30);
  std::printf("rooms: %s left; its copy is %s\n", peer->Name().c_str(),
              world.GetHeroDataByActorNumber(peerActor) == nullptr ? "removed" : "still here");
  peer.reset();
  client.reset();
}

// With a room server: whoever else joins the room within a minute of real time. The game plays on
// meanwhile, so the world of the moment is asked each time (a load replaces it).
void PlayOverServer(const std::function<void()>& step) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  platform::RoomClient* client = RoomClientListener::Instance()->Client();
  int32_t other = 0;
  const HeroData* data = nullptr;
  while (std::chrono::steady_clock::now() < deadline && data == nullptr) {
    step();
    World* world = World::CurrentWorld();
    if (world == nullptr || client == nullptr) continue;
    for (const platform::RoomPlayer& player : client->Players()) {
      if (player.actorNumber == client->ActorNumber()) continue;
      if ((data = world->GetHeroDataByActorNumber(player.actorNumber)) != nullptr) {
        other = player.actorNumber;
        break;
      }
    }
  }
  if (data == nullptr) {
    std::printf("rooms: no other player's hero came within a minute\n");
    return;
  }
  std::printf("rooms: another player's hero is here: %s, level %d, actor %d\n", data->name.c_str(), data->level, other);
  // A few seconds more in the room, so that the other side sees this hero too.
  const auto linger = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (std::chrono::steady_clock::now() < linger) step();
}

}  // namespace

void UseRoomServer(const std::string& address) {
  std::string host;
  uint16_t port = 0;
  if (!platform::EnetRoomClient::ParseAddress(address, host, port)) return;
  RoomClientListener::SetClientFactory([host, port] { return std::make_unique<platform::EnetRoomClient>(host, port); });
  // The chat goes to the same server; the service lives as long as the process.
  static platform::EnetChatService* chat = nullptr;
  if (chat == nullptr) {
    chat = new platform::EnetChatService(host, port);
    platform::ChatService::SetCurrent(chat);
  }
}

void RunRoomsOnlinePlay(const std::function<void()>& step) {
  World* world = World::CurrentWorld();
  RoomClientListener* listener = RoomClientListener::Instance();
  const MapInfo* map = world != nullptr ? world->CurrentMapData() : nullptr;
  Hero* hero = world != nullptr ? world->CurrentHero() : nullptr;
  if (listener == nullptr || map == nullptr || hero == nullptr || !map->IsEnableOnline() || !NetworkManager::HasInstance()) {
    std::printf("rooms: not on a town or field map; the online play is skipped\n");
    return;
  }
  // The road before left the scenes paused; the room's heroes need the world to run.
  GameSceneManager* scenes = GameSceneManager::Instance();
  const bool wasPaused = scenes->IsPause;
  scenes->Resume();
  std::printf("rooms: online on through the minimap's toggle, on %s map %d\n",
              platform::EnumToString(map->type).c_str(), map->no);
  SwitchOnline(true, map);
  const auto joined = [&] {
    const Hero* current = World::CurrentWorld() != nullptr ? World::CurrentWorld()->CurrentHero() : nullptr;
    return current != nullptr && current->ViewID() != 0 && !listener->IsSwitchingMode();
  };
  bool ready = false;
  if (listener->Hub() != nullptr) {
    ready = StepUntil(step, joined, 120);
  } else {
    // Over the network the answers take real time.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (!(ready = joined()) && std::chrono::steady_clock::now() < deadline) step();
  }
  platform::RoomClient* client = listener->Client();
  if (!ready || client == nullptr || !client->InRoom()) {
    std::printf("rooms: the room was not joined\n");
  } else {
    const auto props = client->RoomCustomProperties();
    const auto m = props.find(RoomClientListener::MAP_KEY);
    std::printf("rooms: in room \"%s\" as actor %d%s; the hero has view %d; toast \"%s\"\n",
                m != props.end() ? std::get<std::string>(m->second).c_str() : "", client->ActorNumber(),
                client->IsMasterClient() ? " (master)" : "", World::CurrentWorld()->CurrentHero()->ViewID(),
                LastToast().c_str());
    if (listener->Hub() != nullptr)
      PlayWithPeer(*World::CurrentWorld(), *listener, *map, step);
    else
      PlayOverServer(step);
  }
  SwitchOnline(false, map);
  StepUntil(step, [&] { return !listener->IsSwitchingMode(); }, 120);
  // The disconnection reaches the world at the next service.
  for (int i = 0; i < 3; ++i) step();
  if (wasPaused) scenes->Pause();
  const Hero* now = World::CurrentWorld() != nullptr ? World::CurrentWorld()->CurrentHero() : nullptr;
  std::printf("rooms: online off; toast \"%s\"; the hero's view %d\n", LastToast().c_str(), now != nullptr ? now->ViewID() : 0);
}

}  // namespace demo
