// A hero's room chat: the toast while offline, a line to every player of the room (the sender
// included) as the chat record's JSON, and a line on someone else's hero dropped.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/characters/hero_local_chat.h"
#include "net/chat_message.h"
#include "platform/log.h"
#include "platform/rooms/room_hub.h"
#include "platform/rooms/room_view.h"
#include "ui/framework/popup_fixture.h"

namespace {

// Connects to the hub at a fixed region and enters its one room of this application.
void JoinHubRoom(platform::HubRoomClient& client, const std::string& user) {
  // Apart from the user, both clients connect with identical settings, which is what brings them
  // together in one room.
  platform::RoomConnectSettings settings;
  settings.appId = "rpg";
  settings.appVersion = "1";
  settings.fixedRegion = "kr";
  settings.userId = user;
  settings.nickname = user;
  client.Connect(settings);
  client.JoinRandomOrCreateRoom({}, {});
}

using platform::LogLevel;

UserChatMessage Line(const std::string& name, const std::string& text) {
  UserChatMessage message;
  message.name = name;
  message.message = text;
  // The ID follows from the name. A client joins the room as this ID, an underscore and the name,
  // so Kim's lines match the room user u-Kim_Kim.
  message.userId = "u-" + name;
  message.rank = 3;
  message.sendTime = 1767873600;
  return message;
}

TEST(ChatMessageJson, AUserLineIsItsFiveMembersInOrderAndReadsBackWhatItFinds) {
  // An ordered_json keeps members in the order they were written; the plain json type would sort
  // them by key and the text below would differ.
  nlohmann::ordered_json json = Line("Kim", "hi \"all\"");
  EXPECT_EQ(json.dump(), R"({"name":"Kim","message":"hi \"all\"","userId":"u-Kim","rank":3,"sendTime":1767873600})");
  // The message is absent and the rank is null: both come back as defaults instead of making the
  // conversion throw.
  UserChatMessage back = nlohmann::ordered_json::parse(R"({"name":"Lee","rank":null,"sendTime":5})").get<UserChatMessage>();
  EXPECT_EQ(back.name, "Lee");
  EXPECT_EQ(back.message, "");
  EXPECT_EQ(back.rank, 0);
  EXPECT_EQ(back.sendTime, 5);
  // The conversion is chosen by static type, so the cast to the base writes just the two base
  // members.
  nlohmann::ordered_json plain = static_cast<const ChatMessage&>(Line("Kim", "x"));
  EXPECT_EQ(plain.dump(), R"({"name":"Kim","message":"x"})");
}

class HeroLocalChatTest : public ui_test::PopupTest {
 protected:
  HeroLocalChatTest() {
    InstallTexts({{"ui_chat_disconnect", "Chat is offline."}});
    runner = engine->CreateNode("hub")->AddComponent<platform::RoomHubRunner>();
    runner->hub = &hub;
    mineClient = hub.CreateClient();
    otherClient = hub.CreateClient();
    // The callback is static and shared by the heroes of both clients, so received gathers what
    // every player would see. It captures this fixture, hence the reset in the destructor.
    HeroLocalChat::onLocalMessage = [this](const UserChatMessage& message) {
      received.push_back(message.name + ": " + message.message);
    };
  }
  ~HeroLocalChatTest() override { HeroLocalChat::onLocalMessage = nullptr; }

  // Two nodes with the same view ID under different clients stand for one hero as seen by two
  // players.
  HeroLocalChat* HeroChat(platform::HubRoomClient* client, int32_t viewID) {
    platform::SceneNode* node = engine->CreateNode("hero");
    auto* view = node->AddComponent<platform::RoomView>();
    auto* chat = node->AddComponent<HeroLocalChat>();
    view->SetClient(client);
    view->SetViewID(viewID);
    return chat;
  }
  std::vector<std::string> Shown() {
    std::vector<std::string> out;
    if (UIAlert* alert = UIAlert::Instance())
      for (const AlertText* line : alert->ActiveLines()) out.push_back(Text(line->Label()));
    return out;
  }

  // Declared before the clients, so it is destroyed after them.
  platform::RoomHub hub;
  platform::RoomHubRunner* runner = nullptr;
  std::unique_ptr<platform::HubRoomClient> mineClient, otherClient;
  std::vector<std::string> received;
};

TEST_F(HeroLocalChatTest, OfflineOrNotConnectedTheLineShowsTheToastAndGoesNowhere) {
  HeroLocalChat* mine = HeroChat(mineClient.get(), 1001);
  mine->ChatLisner(Line("Kim", "anyone?"));
  EXPECT_EQ(Shown(), std::vector<std::string>{"Chat is offline."}) << "not connected";
  JoinHubRoom(*mineClient, "mineClient");
  // The client has joined a room by now, so offline mode alone must be what stops the line.
  mineClient->SetOfflineMode(true);
  mine->ChatLisner(Line("Kim", "anyone?"));
  EXPECT_EQ(Shown().size(), 2u) << "offline";
  // Checked before the frame runs, while a queued call would still be pending.
  EXPECT_EQ(hub.PendingCalls(), 0u);
  Frames(1);
  EXPECT_TRUE(received.empty());
}

TEST_F(HeroLocalChatTest, ALineReachesEveryPlayerAndOneOnSomeoneElsesHeroIsDropped) {
  // The order of joining matters: Kim enters first and is player 1, the owner of view 1001, and
  // Lee becomes player 2.
  JoinHubRoom(*mineClient, "u-Kim_Kim");
  JoinHubRoom(*otherClient, "u-Lee_Lee");
  HeroLocalChat* mine = HeroChat(mineClient.get(), 1001);
  HeroLocalChat* copyOfMine = HeroChat(otherClient.get(), 1001);
  mine->ChatLisner(Line("Kim", "hello"));
  // No frame has run since joining, so the connection must already count as usable here.
  EXPECT_TRUE(Shown().empty());
  Frames(1);
  EXPECT_EQ(received, (std::vector<std::string>{"Kim: hello", "Kim: hello"})) << "the sender's own copy too";

  // The other player calls on the view of player 1's hero: it would show under Kim's name.
  received.clear();
  platform::LogCapture capture;
  nlohmann::ordered_json forged = Line("Kim", "give me your gold");
  // This calls the RPC directly, bypassing ChatLisner. The room accepts the call, so the refusal
  // has to come from the receiving side.
  ASSERT_TRUE(copyOfMine->photonView->RPC(HeroLocalChat::CHAT_MESSAGE_RPC, forged.dump()));
  Frames(1);
  EXPECT_TRUE(received.empty());
  // One warning for each of the two clients that received the call.
  EXPECT_EQ(capture.Count(LogLevel::Warning), 2u);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning,
                               "HeroLocalChat: a chat line on view 1001 from player 2, who does not own it, is dropped"));

  // A text that does not parse is logged and shows nothing.
  capture.Clear();
  // The braces give the sending player and the view. Player 1 owns view 1001, so the ownership
  // rule passes and the text itself is what gets tested.
  EXPECT_FALSE(mine->ChatMessage("{broken", {1, 1001}).has_value());
  EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
  // Rank and send time are missing here, which does not stop a line from being accepted.
  const std::optional<UserChatMessage> parsed = mine->ChatMessage(R"({"name":"Kim","message":"ok","userId":"u-Kim"})", {1, 1001});
  ASSERT_TRUE(parsed.has_value());
  EXPECT_EQ(parsed->message, "ok");

  // The owner of the hero speaking under another player's name: the room knows who sent it.
  capture.Clear();
  received.clear();
  // The sender passes as owner of the view, but u-Lee with the name Lee makes u-Lee_Lee, while
  // player 1 joined as u-Kim_Kim.
  EXPECT_FALSE(mine->ChatMessage(R"({"name":"Lee","message":"I quit","userId":"u-Lee"})", {1, 1001}).has_value());
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "HeroLocalChat: a chat line from player 1 that names u-Lee_Lee is dropped"));
  EXPECT_TRUE(received.empty());
}

}  // namespace
