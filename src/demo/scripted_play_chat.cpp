// The chat in the field, standing in for the players around the hero: the chat panel is opened
// and put on channel 1 of the embedded chat hub, where a second player says two lines, the hub's
// operator a system notice and the player one line with a bad word; then the panel goes to the
// local channel of a room shared with that player, who says a line there, and the player answers.
// The panel's lines are printed as it shows them.
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/scenes/game_scene.h"
#include "demo/scripted_play.h"
#include "battle/characters/hero.h"
#include "battle/characters/hero_local_chat.h"
#include "battle/world/world.h"
#include "data/constant_data.h"
#include "model/player/hero_data.h"
#include "net/chat_client_listener.h"
#include "net/chat_manager.h"
#include "net/chat_message.h"
#include "net/network_manager.h"
#include "net/room_client_listener.h"
#include "platform/chat/chat_hub.h"
#include "platform/rooms/room_hub.h"
#include "platform/rooms/room_view.h"
#include "platform/scene_node.h"
#include "ui/framework/ui_manager.h"
#include "ui/windows/meta/ui_chat_widget.h"

namespace app {

namespace {

constexpr const char* PEER_ID = "peer-7";
constexpr const char* PEER_NAME = "Aria";

// The second player's chat client hears nothing the demo reads.
class QuietListener : public platform::IChatClientListener {
 public:
  void DebugReturn(platform::ChatDebugLevel, const std::string&) override {}
  void OnChatStateChange(platform::ChatState) override {}
  void OnConnected() override {}
  void OnDisconnected() override {}
  void OnSubscribed(const std::vector<std::string>&, const std::vector<bool>&) override {}
  void OnUnsubscribed(const std::vector<std::string>&) override {}
  void OnGetMessages(const std::string&, const std::vector<std::string>&, const std::vector<std::string>&) override {}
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

void Frames(const std::function<void()>& step, int count) {
  for (int i = 0; i < count; ++i) step();
}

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

void JoinRoom(platform::HubRoomClient& client, const std::string& user) {
  const platform::RoomConnectSettings settings{"rpg", "1", "kr", user, user, false};
  client.Connect(settings);
  client.JoinRandomOrCreateRoom({}, {});
}

void PlayServiceChannel(UIChatWidget& panel, platform::ChatHub& hub, const std::function<void()>& step) {
  QuietListener quiet;
  std::unique_ptr<platform::HubChatClient> peer = hub.CreateHubClient(quiet);
  const std::string region = ConstantDataTable::PhotonChatRegion();
  const std::string appId = ChatClientListener::chatAppSettings().appIdChat;
  const std::string version = ChatClientListener::ChatVerstion();
  peer->SetChatRegion(region);
  peer->Connect(appId, version, std::string(PEER_ID) + "_" + PEER_NAME);
  peer->Service();
  peer->Subscribe({"channel_1"}, 0);
  peer->Service();

  panel.OnDropdownChannel(1);
  Frames(step, 4);
  PrintLines(panel, "channel 1 chosen");
  for (const char* text : {"anyone for the boss?", "<b>bold</b> is shown as typed"}) {
    peer->PublishMessage("channel_1", nlohmann::ordered_json(PeerLine(text)).dump());
    peer->Service();
  }
  hub.PublishAsOperator(appId, version, region, "channel_1", R"({"name":"<SYSTEM>","message":"notice_game_restart"})");
  const int32_t sent = ChatManager::Instance()->SendChatMessage("what an idiot move");
  std::printf("chat: the player's line sent, answer %d\n", sent);
  Frames(step, 3);
  PrintLines(panel, "two lines, a notice and the player's line later");
  peer->Disconnect();
  peer->Service();
}

void PlayLocalChannel(UIChatWidget& panel, World& world, Hero& hero, const std::function<void()>& step) {
  const HeroData* data = dynamic_cast<const HeroData*>(hero.Data);
  if (data == nullptr || hero.localChat == nullptr) {
    std::printf("chat: the hero has no room chat; the local channel is skipped\n");
    return;
  }
  platform::RoomHub hub;
  std::unique_ptr<platform::HubRoomClient> mine = hub.CreateClient();
  std::unique_ptr<platform::HubRoomClient> other = hub.CreateClient();
  JoinRoom(*mine, data->userId + "_" + data->name);
  JoinRoom(*other, std::string(PEER_ID) + "_" + PEER_NAME);
  // The game's own room client stays the process's once the play is over: the views made after it
  // (the heroes of a room joined later) take the local client.
  platform::RoomClient* gameClient = platform::RoomClient::Local();
  platform::RoomClient::SetLocal(mine.get());
  platform::SceneNode* runnerNode = world.node()->CreateChild("room hub");
  runnerNode->AddComponent<platform::RoomHubRunner>()->hub = &hub;
  world.OnSpawnMyHero(mine->ActorNumber(), mine->AllocateViewID());

  // The second player's hero as both clients hold it: its own, and the copy in the player's room.
  const int32_t peerView = other->AllocateViewID();
  platform::SceneNode* peerHero = world.node()->CreateChild("player 2");
  auto* peerOwnView = peerHero->AddComponent<platform::RoomView>();
  peerHero->AddComponent<PeerScreen>();
  peerOwnView->SetClient(other.get());
  peerOwnView->SetViewID(peerView);
  platform::SceneNode* peerCopy = world.node()->CreateChild("player 2 copy");
  auto* copyView = peerCopy->AddComponent<platform::RoomView>();
  peerCopy->AddComponent<HeroLocalChat>();
  copyView->SetClient(mine.get());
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
  platform::Destroy(runnerNode);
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
  UIChatWidget* panel = nullptr;
  bool answered = false;
  ui->CreateWidgetAsync<UIChatWidget>(
      [&](UIChatWidget* widget) {
        panel = widget;
        answered = true;
      },
      nullptr);
  for (int i = 0; i < 300 && !answered; ++i) step();
  if (panel == nullptr) {
    std::printf("chat: the chat panel did not open\n");
    return;
  }
  Frames(step, 2);
  PlayServiceChannel(*panel, *hub, step);
  PlayLocalChannel(*panel, *world, *hero, step);
  panel->Close();
  Frames(step, 2);
  std::printf("chat: the panel closed; chat clients on the hub: %zu\n", hub->ClientCount());
}

}  // namespace app
