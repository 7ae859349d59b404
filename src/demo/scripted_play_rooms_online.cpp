// The online switch on a field map, through the minimap's toggle: the hero joins the map's
// room and, with the in-process hub, a scripted second player joins it too; the handshake spawns
// each hero on the other side, the second player walks (its copy glides), chats in the room and
// leaves, and the switch goes off again. With a room server the second player is whoever else is
// in that room (another game process): the run waits a while for one and shows it.
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "app/scenes/game_scene_manager.h"
#include "demo/scripted_play.h"
#include "demo/scripted_play_steps.h"
#include "battle/characters/hero.h"
#include "battle/characters/hero_local_chat.h"
#include "battle/world/map_info.h"
#include "battle/world/world.h"
#include "core/composite_format.h"
#include "data/constant_data.h"
#include "model/player/hero_data.h"
#include "net/chat_message.h"
#include "net/network_manager.h"
#include "net/room_client_listener.h"
#include "platform/chat/enet_chat_client.h"
#include "platform/engine.h"
#include "platform/enum_names.h"
#include "platform/rooms/enet_room_client.h"
#include "platform/rooms/room_client.h"
#include "platform/rooms/room_hub.h"
#include "platform/scene_node.h"
#include "platform/ui/toggle.h"
#include "room_peer/room_peer.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_manager.h"
#include "ui/hud/alert_text.h"
#include "ui/hud/ui_minimap.h"

namespace app {

namespace {

std::string Point(platform::Vector3 p) { return core::Format("({0}, {1})", p.x, p.y); }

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

bool StepUntil(const std::function<void()>& frame, const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; i < maxFrames && !done(); ++i) frame();
  return done();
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

}  // namespace app
