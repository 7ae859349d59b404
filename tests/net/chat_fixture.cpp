/*
 * Runs the chat against a hub inside the test process, with the game's own chat client on one side
 * and a scripted peer on the other. The constructor makes the hub the current chat service, loads
 * the tables and signs in the hero; the destructor undoes this in a fixed order. Tests build a
 * panel, which connects when its node is enabled, and speak through the peer or as the operator.
 * The peer receives nothing until it is serviced, so the helpers service it after each request and
 * Run does so after each frame.
 */
#include "net/chat_fixture.h"

#include <nlohmann/json.hpp>

#include "app/scenes/game_scene_manager.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "net/chat_client_listener.h"
#include "net/chat_manager.h"
#include "platform/scene_node.h"
#include "platform/ui/label.h"
#include "ui/windows/meta/ui_chat_message.h"
#include "ui/windows/meta/ui_chat_widget.h"

namespace chat_test {

ChatTest::ChatTest() {
  previousService = platform::ChatService::SetCurrent(&hub);
  // Headless: the chat client hands its messages over on the main thread.
  engine->dispatcher().SetLockstep(true);
  InstallLocalization({{"ko", {}},
                       {"en",
                        {{"nrank", "#{0}"},
                         {"ui_chat_channel_connected", "Connected to channel {0}."},
                         {"ui_chat_channel_local", "Local"},
                         {"ui_chat_channel_1", "Channel 1"},
                         {"ui_chat_channel_2", "Channel 2"},
                         {"ui_chat_channel_3", "Channel 3"},
                         {"notice_game_restart", "Please restart the game."}}}});
  SelectLocale("en");
  // Each rank in the colour table is the upper end of a band: rank 2 takes the colour of 3, rank 4
  // that of 10, and rank 11 has none. Tables must be added before LoadToEnd.
  content.AddTable("ConstantDataTable", "ConstantDataTableInAsset",
                   std::string("id,value_type,value\nphoton_chat_region,string,") + REGION +
                       "\nchatting_rank_color_code,Dic_Int_String,\"{1,ffd700,3,c0c0c0,10,cd7f32}\"\n");
  content.AddTable("BadwordChatTable", "BadwordChatTableInAsset", "id,word\n1,abc\n2,ab\n3,stupid\n");
  LoadToEnd();
  HeroData* hero = GameSceneManager::Instance()->userData->CurrentHero();
  hero->userId = "u1";
  hero->name = "Kim";
  peer = hub.CreateHubClient(peerListener);
  peer->SetChatRegion(REGION);
}

// The engine belongs to the base class and would outlive the hub, a member of this class. It is
// therefore destroyed here, while the hub still exists and is still the current service.
ChatTest::~ChatTest() {
  ChatManager::Instance()->ChatDisconnect();
  ChatManager::Instance()->RegistChatBubbleController(nullptr);
  peer.reset();
  engine.reset();
  platform::ChatService::SetCurrent(previousService);
}

UIChatWidget* ChatTest::MakePanel(int channelIndex, bool enable, int lineCount) {
  platform::SceneNode* root = engine->CreateNode("UIChatWidget");
  // The root stays inactive while it is built, since enabling the panel connects it. The lines and
  // the channel index must be in place first.
  root->SetActive(false);
  platform::SceneNode* preview = engine->CreateNode("Preview", engine->CreateNode("FrameHide", root));
  preview->AddComponent<platform::Label>();
  preview->AddComponent<UIChatMessage>();
  platform::SceneNode* lines = engine->CreateNode("Lines", engine->CreateNode("Board", root));
  for (int i = 0; i < lineCount; ++i) {
    platform::SceneNode* line = engine->CreateNode("Line" + std::to_string(i), lines);
    line->AddComponent<platform::Label>();
    line->AddComponent<UIChatMessage>();
  }
  panel = root->AddComponent<UIChatWidget>();
  panel->SetChannelIndex(channelIndex);
  if (enable) root->SetActive(true);
  return panel;
}

// Subscribing needs a finished connection, so the first Service call comes between the two
// requests. The same application ID and version as the game's client put both on the same
// channels.
void ChatTest::ConnectPeer(const std::string& userId, const std::string& channel) {
  ASSERT_TRUE(peer->Connect(ChatClientListener::chatAppSettings().appIdChat, ChatClientListener::ChatVerstion(), userId));
  peer->Service();
  ASSERT_TRUE(peer->Subscribe({channel}, 0));
  peer->Service();
}

std::string ChatTest::UserJson(const std::string& userId, const std::string& name, const std::string& text, int rank,
                               int64_t sendTime) {
  UserChatMessage message;
  message.userId = userId;
  message.name = name;
  message.message = text;
  message.rank = rank;
  message.sendTime = sendTime;
  return nlohmann::ordered_json(message).dump();
}

void ChatTest::PeerSays(const std::string& channel, const std::string& json) {
  ASSERT_TRUE(peer->PublishMessage(channel, json));
  peer->Service();
}

// The key is pasted into the JSON as it is, so it must not hold quotes or backslashes.
void ChatTest::OperatorSays(const std::string& channel, const std::string& key) {
  hub.PublishAsOperator(ChatClientListener::chatAppSettings().appIdChat, ChatClientListener::ChatVerstion(), REGION, channel,
                        R"({"name":"<SYSTEM>","message":")" + key + "\"}");
}

void ChatTest::Run(int frames) {
  for (int i = 0; i < frames; ++i) {
    Frames(1);
    peer->Service();
  }
}

std::vector<std::string> ChatTest::Shown() const { return panel != nullptr ? panel->ShownLines() : std::vector<std::string>{}; }

}  // namespace chat_test
