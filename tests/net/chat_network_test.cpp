// The game's chat over the room server on loopback, as `rpg --room-server` runs it: the panel's
// client and a peer's are network clients of a real server; they see each other's lines and the
// channel's history, and a line whose JSON names another player is not shown.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "net/chat_client_listener.h"
#include "net/chat_fixture.h"
#include "net/chat_manager.h"
#include "platform/chat/enet_chat_client.h"
#include "room_server/room_server.h"

namespace {

std::string Plain(const std::string& name, const std::string& text) {
  return "<noparse>" + name + "</noparse> : <noparse>" + text + "</noparse>";
}

class ChatNetworkTest : public chat_test::ChatTest {
 protected:
  ChatNetworkTest() : server(servers::RoomServer::Options{}) {
    EXPECT_TRUE(server.Start());
    server.RunInBackground();
    service = std::make_unique<platform::EnetChatService>("127.0.0.1", server.Port());
    platform::ChatService::SetCurrent(service.get());
    remote = std::make_unique<platform::EnetChatClient>("127.0.0.1", server.Port(), remoteListener);
    remote->SetChatRegion(REGION);
  }
  ~ChatNetworkTest() override {
    // The panel's client goes while its server and service are still here.
    ChatManager::Instance()->ChatDisconnect();
    engine.reset();
    remote.reset();
    platform::ChatService::SetCurrent(&hub);
  }

  // Frames with real time between them (the server is another thread), at most a few seconds.
  bool Until(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      Frames(1);
      remote->Service();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }
  void RemoteJoins(const std::string& userId, const std::string& channel) {
    ASSERT_TRUE(remote->Connect(ChatClientListener::chatAppSettings().appIdChat, ChatClientListener::ChatVerstion(), userId));
    ASSERT_TRUE(Until([&] { return remote->CanChat(); }));
    ASSERT_TRUE(remote->Subscribe({channel}, 0));
    ASSERT_TRUE(Until([&] { return remote->FindChannel(channel) != nullptr; }));
  }

  servers::RoomServer server;
  std::unique_ptr<platform::EnetChatService> service;
  chat_test::RecordingListener remoteListener;
  std::unique_ptr<platform::EnetChatClient> remote;
};

TEST_F(ChatNetworkTest, ThePanelAndAPeerChatThroughTheServerAndAForgedNameIsNotShown) {
  RemoteJoins("u2_Lee", "channel_1");
  ASSERT_TRUE(remote->PublishMessage("channel_1", UserJson("u2", "Lee", "first")));
  ASSERT_TRUE(remote->PublishMessage("channel_1", UserJson("u2", "Lee", "second")));
  ASSERT_TRUE(Until([&] { return remoteListener.heard.size() == 2; }));

  // The panel connects over the network and shows the channel's history.
  MakePanel(1);
  ASSERT_TRUE(Until([&] { return Shown().size() == 2; }));
  EXPECT_EQ(Shown(), (std::vector<std::string>{Plain("Lee", "first"), Plain("Lee", "second")}));
  EXPECT_EQ(server.ChatPeers(), 2);

  // The player's line, masked, reaches the peer under the sender the server names.
  EXPECT_EQ(ChatManager::Instance()->SendChatMessage("you stupid"), 0);
  ASSERT_TRUE(Until([&] { return remoteListener.heard.size() == 3; }));
  EXPECT_EQ(remoteListener.heard.back().substr(0, 17), "channel_1|u1_Kim|");
  EXPECT_NE(remoteListener.heard.back().find(R"("message":"you ***")"), std::string::npos);
  ASSERT_TRUE(Until([&] { return Shown().size() == 3; }));

  // The peer claims to be the player: the server still names the peer, and the panel drops it.
  ASSERT_TRUE(remote->PublishMessage("channel_1", UserJson("u1", "Kim", "I am Kim")));
  ASSERT_TRUE(Until([&] { return remoteListener.heard.size() == 4; }));
  EXPECT_EQ(remoteListener.heard.back().substr(0, 17), "channel_1|u2_Lee|");
  ASSERT_TRUE(Until([&] {
    return ChatManager::Instance()->Listener()->Client()->FindChannel("channel_1")->MessageCount() == 4;
  }));
  Frames(2);
  ASSERT_EQ(Shown().size(), 3u);
  EXPECT_EQ(Shown().front(), Plain("Lee", "first"));

  // The operator's notice shows as the system's.
  server.PublishChatAsOperator(ChatClientListener::chatAppSettings().appIdChat, ChatClientListener::ChatVerstion(), REGION,
                               "channel_1", R"({"name":"<SYSTEM>","message":"notice_game_restart"})");
  ASSERT_TRUE(Until([&] { return Shown().size() == 4; }));
  EXPECT_EQ(Shown().back(), "<noparse><SYSTEM></noparse> : Please restart the game.");
  EXPECT_EQ(server.RefusedPackets(), 0);
}

}  // namespace
