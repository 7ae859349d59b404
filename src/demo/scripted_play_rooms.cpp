// The room synchronisation in the town, with the in-process hub standing in for the rooms service:
// a second player reads the hero's stream for a few ticks while the hero walks out and back, a
// room chat line is sent offline, and three window renderers show the hero, a monster and an NPC,
// standing in for the windows that take them. The room join itself comes with the room client.
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "demo/scripted_play.h"
#include "battle/characters/character_for_ui_manager.h"
#include "battle/characters/hero.h"
#include "battle/characters/hero_local_chat.h"
#include "battle/world/map_info.h"
#include "battle/world/monster_data.h"
#include "battle/world/npc_data.h"
#include "battle/world/relation_manager.h"
#include "battle/world/world.h"
#include "core/composite_format.h"
#include "model/player/hero_data.h"
#include "net/chat_message.h"
#include "platform/enum_names.h"
#include "platform/rooms/room_hub.h"
#include "platform/rooms/room_stream.h"
#include "platform/rooms/room_view.h"
#include "platform/scene_node.h"
#include "ui/framework/ui_alert.h"

namespace app {

namespace {

// Connects to the hub at a fixed region and enters its one room of this application.
void JoinHubRoom(platform::HubRoomClient& client, const std::string& user) {
  // Both players pass through here with the same application, version and region. Only the user
  // name differs, and it doubles as the nickname.
  platform::RoomConnectSettings settings;
  settings.appId = "rpg";
  settings.appVersion = "1";
  settings.fixedRegion = "kr";
  settings.userId = user;
  settings.nickname = user;
  client.Connect(settings);
  client.JoinRandomOrCreateRoom({}, {});
}

// Shows x and y only; z is left out.
std::string Point(platform::Vector3 p) { return core::Format("({0}, {1})", p.x, p.y); }

// The second player's side of the hero's view: one line per tick it reads.
class StreamPrinter : public platform::Component, public platform::IRoomObserver {
 public:
  void OnRoomSerializeView(platform::RoomStream& stream, const platform::RoomMessageInfo& info) override {
    // This side only reads, so a call made for writing adds nothing to the stream and is not
    // counted as a tick.
    if (stream.IsWriting()) return;
    const platform::RoomValue* count = stream.ReceiveNext();
    // The count comes first and decides how the rest is read. A missing value or one of another
    // type becomes -1, and then only the header line is printed.
    const int32_t n = count != nullptr && std::holds_alternative<int32_t>(*count) ? std::get<int32_t>(*count) : -1;
    std::string line = core::Format("room: tick {0}, player 2 reads view {1}: count {2}", ++ticks, info.viewID, n);
    // A count of 1 means a single position follows.
    if (n == 1) {
      if (const platform::RoomValue* at = stream.ReceiveNext(); at != nullptr && std::holds_alternative<platform::Vector3>(*at))
        line += ", position " + Point(std::get<platform::Vector3>(*at));
    }
    // Larger counts are read as groups of three values, so a count of 6 gives two actions. Counts
    // of 0 and 2 read nothing more.
    for (int i = 0; n > 2 && i < n / 3; ++i) {
      // The three reads must keep the order position, type, data, because each ReceiveNext moves
      // the stream on. The line prints them in a different order.
      const platform::RoomValue* at = stream.ReceiveNext();
      const platform::RoomValue* type = stream.ReceiveNext();
      const platform::RoomValue* data = stream.ReceiveNext();
      // Stops when the stream runs out before the announced count. The types are not tested here:
      // std::get throws if a value is not the expected one.
      if (at == nullptr || type == nullptr || data == nullptr) break;
      line += core::Format(", {0} at {1} {2}", platform::EnumToString(static_cast<CharacterActionType>(std::get<int32_t>(*type))),
                           Point(std::get<platform::Vector3>(*at)), std::get<std::string>(*data));
    }
    std::printf("%s\n", line.c_str());
  }
  // Raised before printing, so the first tick read is number 1.
  int ticks = 0;
};

// Each call of step is expected to run one frame of the game, so movement and room ticks advance
// only through it.
void Frames(const std::function<void()>& step, int count) {
  for (int i = 0; i < count; ++i) step();
}

// The hub and both clients live only inside this function. Whatever is pointed at them, namely the
// local client and the two nodes, has to be reset or destroyed before it returns.
void PlayRoomStream(World& world, Hero& hero, const std::function<void()>& step) {
  // Declared before the clients, so it is destroyed after them.
  platform::RoomHub hub;
  std::unique_ptr<platform::HubRoomClient> mine = hub.CreateClient();
  std::unique_ptr<platform::HubRoomClient> other = hub.CreateClient();
  JoinHubRoom(*mine, "mine");
  JoinHubRoom(*other, "other");
  // The run's own room client comes back afterwards.
  platform::RoomClient* runClient = platform::RoomClient::Local();
  // Must be in place before the hero gets its view id, so that the hero's side works through the
  // hub's client and not the run's own.
  platform::RoomClient::SetLocal(mine.get());
  platform::SceneNode* runnerNode = world.node()->CreateChild("room hub");
  // The runner keeps a plain pointer to the local hub, which is why its node is destroyed at the
  // end of this function.
  runnerNode->AddComponent<platform::RoomHubRunner>()->hub = &hub;

  // The same id goes to the reader's view here and to the hero below. That match ties player 2's
  // view to the hero's stream.
  const int32_t viewID = mine->AllocateViewID();
  platform::SceneNode* readerNode = world.node()->CreateChild("player 2");
  auto* readerView = readerNode->AddComponent<platform::RoomView>();
  readerNode->AddComponent<StreamPrinter>();
  // The reader's view is given the other client explicitly, since the local client now belongs to
  // the hero's player.
  readerView->SetClient(other.get());
  readerView->SetViewID(viewID);

  // As the room client will on joining: the world gives the hero its view id.
  world.OnSpawnMyHero(mine->ActorNumber(), viewID);
  std::printf("room: two players in the hub's room; the hero has view %d, %d ticks a second\n", hero.ViewID(),
              hub.SerializationRate());
  // Kept so that the second walk ends exactly where the first began, 60 units back along x.
  const platform::Vector3 start = hero.LocalPosition();
  // The stream is first read with the hero standing still for 12 frames; each way of the walk then
  // gets 36, making 84 in all.
  Frames(step, 12);
  hero.MoveToPosition(start + platform::Vector3{60.0f, 0.0f, 0.0f}, true);
  Frames(step, 36);
  hero.MoveToPosition(start, true);
  Frames(step, 36);

  // Leaving comes before the offline chat, and the next line prints the view id the hero has
  // afterwards.
  world.OnLeftRoom();
  std::printf("room: the room is left; the hero's view id is %d\n", hero.ViewID());
  // Switched on before the chat line is sent, so that line is handled without a room. The pending
  // call count printed below shows what reached the hub.
  mine->SetOfflineMode(true);
  if (hero.localChat != nullptr) {
    UserChatMessage line;
    line.name = hero.Data != nullptr ? hero.Data->name : std::string();
    line.message = "hello, town";
    hero.localChat->ChatLisner(line);
    const UIAlert* alert = UIAlert::Instance();
    // Takes the last active alert line; with none, the printed toast text is empty.
    const AlertText* toast = alert != nullptr && !alert->ActiveLines().empty() ? alert->ActiveLines().back() : nullptr;
    std::printf("room: a chat line sent offline shows the toast \"%s\"; calls sent: %zu\n",
                toast != nullptr && toast->Label() != nullptr ? toast->Label()->text().c_str() : "",
                hub.PendingCalls());
  }
  // Put back while the hub's client still exists, so the local client never points at a destroyed
  // object.
  platform::RoomClient::SetLocal(runClient);
  platform::Destroy(readerNode);
  platform::Destroy(runnerNode);
  // Runs one more frame after the nodes are destroyed, while the hub and clients are still in
  // scope.
  step();
}

// Borrows three renderers, gives each one character, reports what they show and returns them. The
// hero data comes from the caller, while the monster and NPC are local to this function.
void PlayRenderers(HeroData& heroData, const std::function<void()>& step) {
  CharacterForUIManager* manager = CharacterForUIManager::Instance();
  for (int i = 0; i < 300 && manager != nullptr && !manager->IsReady(); ++i) step();
  // Reached with no manager at all, or after 300 frames without the template becoming ready; both
  // end the renderer part here.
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
  // Popped in order, so each index matches the entry of datas on the next line; the printed number
  // is the index plus 1.
  CharacterForUI* renderers[3] = {manager->Pop(), manager->Pop(), manager->Pop()};
  CharacterData* datas[3] = {&heroData, &monster, &npc};
  for (int i = 0; i < 3; ++i)
    if (renderers[i] != nullptr) renderers[i]->Refresh(datas[i], true);
  // The NPC's skeleton loads first.
  for (int i = 0; i < 120 && renderers[2] != nullptr && renderers[2]->ShownCharacter() == nullptr; ++i) step();
  // By now the wait for the NPC has ended, either with its character shown or after 120 frames, so
  // the loop below still has to allow for nothing being shown.
  const Party* uiParty = RelationManager::Instance()->UIParty;
  for (int i = 0; i < 3; ++i) {
    const CharacterForUI* renderer = renderers[i];
    const Character* shown = renderer != nullptr ? renderer->ShownCharacter() : nullptr;
    // Covers both a missing renderer and one whose character has not appeared; the other renderers
    // are still reported.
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
  // Returned before this function ends, because the monster and NPC data they were given are
  // locals that go out of scope with it.
  for (CharacterForUI* renderer : renderers) manager->Push(renderer);
  step();
}

}  // namespace

// Needs a current world with a hero in it; without them both parts are skipped, the renderers too.
// The stream part runs first and restores the run's own room client before the renderers are
// shown.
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

}  // namespace app
