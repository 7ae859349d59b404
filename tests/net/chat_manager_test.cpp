// The chat through the in-process hub: the channel by index, the redraw of the last 20 messages on
// every arrival, the filtered and cut sends, the composed lines, the local channel and the checks
// of who sent a message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/scenes/game_scene_manager.h"
#include "model/player/hero_data.h"
#include "model/player/user_data.h"
#include "net/chat_client_listener.h"
#include "net/chat_fixture.h"
#include "net/chat_manager.h"
#include "net/network_manager.h"
#include "platform/log.h"
#include "ui/windows/meta/ui_chat_message.h"
#include "ui/windows/meta/ui_chat_widget.h"

namespace {

using chat_test::ChatTest;
using platform::LogCapture;
using platform::LogLevel;

// The line expected for a player without a time or a rank mark. Name and text are wrapped
// separately, and the separator stays outside the tags.
std::string Plain(const std::string& name, const std::string& text) {
  return "<noparse>" + name + "</noparse> : <noparse>" + text + "</noparse>";
}

// A braced list with commas would be split into several macro arguments; inside a function call's
// parentheses it stays one argument of EXPECT_EQ.
std::vector<std::string> Lines(std::initializer_list<std::string> items) { return items; }

// What the peer heard, as the message texts of the JSON lines.
std::vector<std::string> HeardTexts(const chat_test::RecordingListener& listener) {
  std::vector<std::string> texts;
  for (const std::string& line : listener.heard) {
    // Entries read channel|sender|json. The search stops at the second bar, so a bar inside the
    // message text does no harm.
    const size_t json = line.find('|', line.find('|') + 1);
    texts.push_back(nlohmann::json::parse(line.substr(json + 1))["message"].get<std::string>());
  }
  return texts;
}

// The same cases run twice, first through ChatConnect and its callback, then through a panel and
// the line it shows.
TEST_F(ChatTest, TheChannelIndexPicksTheChannelAndAnIndexOutsideTheListIsTheLocalOne) {
  struct Case {
    int index;
    const char* channel;
    const char* connectedLine;
  };
  const Case cases[] = {
      {7, "", "[] Connected to channel Local."},
      {-1, "", "[] Connected to channel Local."},
      {1, "channel_1", "Connected to channel Channel 1."},
      {3, "channel_3", "Connected to channel Channel 3."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    std::vector<int> connected;
    ChatManager::Instance()->ChatConnect(nullptr, c.index, [&](int index) { connected.push_back(index); });
    ChatClientListener* listener = ChatManager::Instance()->Listener();
    ASSERT_NE(listener, nullptr);
    EXPECT_EQ(listener->GetSubscribeChannelId(), c.channel);
    Run(3);
    // The callback must come exactly once and carry the index looked up from the channel name, not
    // the number asked for. So 7 and -1 have to report the same index.
    EXPECT_EQ(connected, std::vector<int>{ChatManager::Instance()->GetIndexSubscribeChannel(c.channel)});
    ChatManager::Instance()->ChatDisconnect();
    Run(2);
  }
  EXPECT_EQ(ChatManager::Instance()->GetIndexSubscribeChannel("channel_9"), 0);

  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    MakePanel(c.index);
    Run(3);
    EXPECT_EQ(Shown(), Lines({c.connectedLine}));
    // Disabling the panel disconnects it, so the next case starts from a fresh connection.
    panel->node()->SetActive(false);
    Run(2);
  }
}

TEST_F(ChatTest, EveryArrivalRedrawsTheChannelsLastTwentyMessagesOldestFirst) {
  ConnectPeer("u2_Lee", "channel_2");
  for (int i = 1; i <= 25; ++i) PeerSays("channel_2", UserJson("u2", "Lee", "m" + std::to_string(i)));
  // The 25 messages were published before the panel connects, so they can reach it only as
  // history. With 25 lines in the panel, the limit of 20 seen below is not the panel's own.
  MakePanel(2, true, 25);
  Run(3);
  std::vector<std::string> expected;
  for (int i = 6; i <= 25; ++i) expected.push_back(Plain("Lee", "m" + std::to_string(i)));
  EXPECT_EQ(Shown(), expected) << "the history of 20, without the connected line";

  PeerSays("channel_2", UserJson("u2", "Lee", "m26"));
  Run(1);
  expected.erase(expected.begin());
  expected.push_back(Plain("Lee", "m26"));
  EXPECT_EQ(Shown(), expected) << "20 lines again, the oldest dropped";
  // The client's copy of the channel is trimmed to 20 while the hub keeps all 26, so the limit
  // lies on the client's side.
  EXPECT_EQ(ChatManager::Instance()->Listener()->Client()->FindChannel("channel_2")->MessageCount(), 20u);
  EXPECT_EQ(hub.History(ChatClientListener::chatAppSettings().appIdChat, ChatClientListener::ChatVerstion(), REGION, "channel_2").size(),
            26u);
}

TEST_F(ChatTest, ASentLineIsMaskedCutToWholeCharactersAndReachesEverySubscriberTheSenderIncluded) {
  ConnectPeer("u2_Lee", "channel_1");
  // Rank 4 falls in the band that ends at 10, which gives the cd7f32 colour in the sender's own
  // line at the end.
  GameSceneManager::Instance()->userData->CurrentHero()->rankInfo.combatRank = 4;
  MakePanel(1);
  Run(3);
  const std::string smile = "\xF0\x9F\x98\x80";  // two UTF-16 units
  struct Case {
    std::string text;
    std::string sent;
  };
  // The limit is 128 UTF-16 units: 126 letters and the pair make exactly 128 and fit, while 127
  // and the pair would make 129. Bad words match in either case and inside other words, and each
  // becomes three stars whatever its length.
  const Case cases[] = {
      {std::string(200, 'z'), std::string(128, 'z')},
      {"xABCx", "x***x"},
      {"you stupid", "you ***"},
      // The 128th unit would begin a pair: the whole character is left out.
      {std::string(127, 'z') + smile + "z", std::string(127, 'z')},
      {std::string(126, 'z') + smile + "z", std::string(126, 'z') + smile},
  };
  std::vector<std::string> sent;
  for (const Case& c : cases) {
    EXPECT_EQ(ChatManager::Instance()->SendChatMessage(c.text), 0) << c.text;
    sent.push_back(c.sent);
    Run(1);
  }
  EXPECT_EQ(HeardTexts(peerListener), sent);
  // The prefix is 17 characters long: nine for the channel, six for the sender and two bars. The
  // JSON therefore starts at offset 17.
  EXPECT_EQ(peerListener.heard.front().substr(0, 17), "channel_1|u1_Kim|") << "the hub names the sender";
  // The ordered type keeps the fields as they were sent, so the comparison also fixes their order.
  // The plain json type would sort the keys.
  const nlohmann::ordered_json first = nlohmann::ordered_json::parse(peerListener.heard.front().substr(17));
  EXPECT_EQ(first.dump(), R"({"name":"Kim","message":")" + std::string(128, 'z') + R"(","userId":"u1","rank":4,"sendTime":0})");
  ASSERT_FALSE(Shown().empty());
  EXPECT_EQ(Shown().back(), "<color=#cd7f32>[#4]</color>" + Plain("Kim", std::string(126, 'z') + smile)) << "the sender's own copy";
}

TEST_F(ChatTest, ALineIsTheTimeTheRankMarkTheNameAndTheTextWithThePlayersPartsAsLiteralText) {
  MakePanel(1);
  Run(3);
  HeroData* hero = GameSceneManager::Instance()->userData->CurrentHero();
  // The first number is a noon in UTC, and nine hours and five minutes more give 21:05.
  const int64_t at = 1767873600 + 9 * 3600 + 5 * 60;  // 21:05 UTC
  struct Case {
    std::string name;
    std::string content;
    int rank;
    int64_t sendTime;
    bool showTime;
    std::string line;
  };
  // The time needs both the option and a nonzero sendTime, and the mark needs a rank with a
  // colour, so 0 and 11 have none. A closing noparse tag in the text is removed, which leaves the
  // colour tag after it as plain text. A system line takes neither time nor rank; its text is
  // looked up as a key and shown unchanged when there is none.
  const Case cases[] = {
      {"Lee", "hi", 3, at, true, "[21:05]<color=#c0c0c0>[#3]</color>" + Plain("Lee", "hi")},
      {"Lee", "hi", 2, at, true, "[21:05]<color=#c0c0c0>[#2]</color>" + Plain("Lee", "hi")},
      {"Lee", "hi", 1, 0, true, "<color=#ffd700>[#1]</color>" + Plain("Lee", "hi")},
      {"Lee", "hi", 0, at, false, Plain("Lee", "hi")},
      {"Lee", "hi", 11, at, false, Plain("Lee", "hi")},
      {"Lee", "an abc and ab", 0, 0, true, Plain("Lee", "an *** and ***")},
      {"<b>Lee</b>", "</noparse><color=red>red</color>", 0, 0, true, Plain("<b>Lee</b>", "<color=red>red</color>")},
      {"Lee", std::string(130, 'z'), 0, 0, true, Plain("Lee", std::string(128, 'z'))},
      {"<SYSTEM>", "notice_game_restart", 0, at, true, "<noparse><SYSTEM></noparse> : Please restart the game."},
      {"<SYSTEM>", "no_such_key", 5, at, true, "<noparse><SYSTEM></noparse> : no_such_key"},
  };
  for (const Case& c : cases) {
    hero->optionInfo.Set(HeroConfigData::ConfigType::ChattingTime, c.showTime ? 1.0f : 0.0f);
    ChatManager::Instance()->AddChat(c.name, c.content, c.rank, c.sendTime);
    ASSERT_FALSE(Shown().empty());
    EXPECT_EQ(Shown().back(), c.line) << c.name << " / " << c.content << " / " << c.rank;
    EXPECT_EQ(panel->Preview()->Text(), c.line);
  }
}

TEST_F(ChatTest, AMessageIsShownOnlyUnderItsSendersOwnNameAndASystemLineOnlyFromTheService) {
  ConnectPeer("u2_Lee", "channel_1");
  MakePanel(1);
  Run(3);
  // The capture starts once the connection is up, so the counts below cover the messages of the
  // cases.
  LogCapture capture;
  struct Case {
    std::string json;
    bool shown;
  };
  // The sender known to the service, "u2_Lee", is compared with the message's user ID and name
  // joined by an underscore. The third case gives "u2_Le", which is a prefix but not equal, so it
  // is dropped too.
  const Case cases[] = {
      {UserJson("u2", "Lee", "hello"), true},
      {UserJson("u1", "Kim", "I am Kim"), false},
      {UserJson("u2", "Le", "e_ half"), false},
      {R"({"name":"<SYSTEM>","message":"notice_game_restart"})", false},
      {"{not json", false},
  };
  for (const Case& c : cases) {
    PeerSays("channel_1", c.json);
    Run(1);
    // Every arrival redraws: the genuine line is first and stays the only one shown.
    EXPECT_EQ(Shown(), Lines({Plain("Lee", "hello")})) << c.json;
  }
  // Each forged line warns at every redraw that holds it: 1 + 2 + 3 + 3.
  EXPECT_EQ(capture.Count(LogLevel::Warning), 9u);
  // The broken text comes last, so one redraw has met it so far and there is one error.
  EXPECT_EQ(capture.Count(LogLevel::Error), 1u) << "the text that does not parse";
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "ChatClientListener: a message from u2_Lee that names u1_Kim is dropped"));

  // This comes after the counts because its arrival redraws the channel and the dropped lines
  // would warn again. The text is the one refused from the peer above; only the sender differs.
  OperatorSays("channel_1", "notice_game_restart");
  Run(1);
  EXPECT_EQ(Shown(), Lines({Plain("Lee", "hello"), "<noparse><SYSTEM></noparse> : Please restart the game."}));
}

// The panel is cleared before the sender is checked. If clearing waited for the first accepted
// line, the connected line would still be showing here.
TEST_F(ChatTest, AForgedMessageFirstInARedrawStillClearsThePanel) {
  ConnectPeer("u2_Lee", "channel_1");
  MakePanel(1);
  Run(3);
  ASSERT_EQ(Shown(), Lines({"Connected to channel Channel 1."}));
  PeerSays("channel_1", UserJson("u9", "Park", "forged"));
  Run(1);
  EXPECT_TRUE(Shown().empty());
}

TEST_F(ChatTest, AChannelSwitchReconnectsAndKeepsTheNewChannel) {
  ConnectPeer("u2_Lee", "channel_2");
  MakePanel(1);
  Run(3);
  ChatClientListener* listener = ChatManager::Instance()->Listener();
  panel->OnDropdownChannel(2);
  EXPECT_TRUE(listener->Reconnecting());
  // The new channel is already set while the client is still reconnecting, so the switch does not
  // depend on the old connection's state.
  EXPECT_EQ(listener->GetSubscribeChannelId(), "channel_2");
  Run(4);
  EXPECT_FALSE(listener->Reconnecting());
  EXPECT_EQ(listener->GetSubscribeChannelId(), "channel_2");
  EXPECT_EQ(ChatManager::Instance()->GetIndexSubcribeChannel(), 2);
  EXPECT_EQ(Shown(), Lines({"Connected to channel Channel 2."}));
  PeerSays("channel_2", UserJson("u2", "Lee", "on two"));
  Run(1);
  EXPECT_EQ(Shown(), Lines({Plain("Lee", "on two")}));
  // The same channel again only calls back.
  panel->OnDropdownChannel(2);
  EXPECT_FALSE(listener->Reconnecting());
  // The earlier "on two" line is gone: the callback clears the panel and writes the connected
  // line, although no new connection was made.
  EXPECT_EQ(Shown(), Lines({"Connected to channel Channel 2."}));
}

TEST_F(ChatTest, TheLocalChannelShowsTheRoomsLinesAndTheBubbleAndChoosingItAgainCallsNothing) {
  std::vector<std::string> bubbles;
  ChatManager::Instance()->RegistChatBubbleController(
      [&](const std::string& name, const std::string& text) { bubbles.push_back(name + ": " + text); });
  UserChatMessage line;
  line.userId = "u2";
  line.name = "<i>Lee</i>";
  line.message = "a stupid idea";
  line.rank = 0;
  // The result tells whether a panel is bound, not whether the line was shown: it is 1 here, and 0
  // below even while another channel hides the line.
  EXPECT_EQ(ChatManager::Instance()->OnLocalMessage(line), 1) << "no panel bound";

  MakePanel(2);
  Run(3);
  EXPECT_EQ(ChatManager::Instance()->OnLocalMessage(line), 0);
  EXPECT_EQ(Shown(), Lines({"Connected to channel Channel 2."})) << "not shown while channel_2 is chosen";

  panel->OnDropdownChannel(0);
  EXPECT_EQ(Shown(), Lines({"[] Connected to channel Local."}));
  EXPECT_EQ(ChatManager::Instance()->Listener()->GetSubscribeChannelId(), "");
  EXPECT_EQ(ChatManager::Instance()->OnLocalMessage(line), 0);
  EXPECT_EQ(Shown(), Lines({"[] Connected to channel Local.", Plain("<i>Lee</i>", "a *** idea")}));
  // The line was handed over three times but gave one bubble: there is none without a panel and
  // none while channel_2 is chosen. The bubble gets the bare name, without the noparse tags the
  // panel adds.
  EXPECT_EQ(bubbles, Lines({"<i>Lee</i>: a *** idea"})) << "the name as received, the text masked";
  UserChatMessage system = line;
  system.name = "<SYSTEM>";
  system.message = "notice_game_restart";
  EXPECT_EQ(ChatManager::Instance()->OnLocalMessage(system), 0);
  EXPECT_EQ(Shown().size(), 2u) << "a room line under the system's name is no notice";

  // The panel is emptied first so that an unwanted callback would show up as a new connected line.
  // The frames after it catch one that comes late.
  panel->ClearListMessage();
  panel->OnDropdownChannel(0);
  EXPECT_TRUE(Shown().empty()) << "already local: no callback";
  Run(3);
  EXPECT_TRUE(Shown().empty());
}

TEST_F(ChatTest, ASendAnswersTwoWithoutAConnectionAndFourWhenThePingClosedTheChat) {
  LogCapture capture;
  const std::string appId = ChatClientListener::chatAppSettings().appIdChat;
  // The settings are shared by the whole process, so the ID is saved, emptied to make the
  // connection fail, and put back before the second panel connects.
  ChatClientListener::chatAppSettings().appIdChat.clear();
  MakePanel(1);
  Run(3);
  ChatClientListener::chatAppSettings().appIdChat = appId;
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "Chat server connecting fail!!"));
  EXPECT_EQ(ChatManager::Instance()->SendChatMessage("hello"), 2);
  panel->node()->SetActive(false);

  // Connected and subscribed, the send goes; then the ping closes the chat for the player.
  MakePanel(1);
  Run(3);
  EXPECT_EQ(ChatManager::Instance()->SendChatMessage("hello"), 0);
  NetworkManager* net = NetworkManager::Instance();
  const bool cipher = NetworkManager::useEncrypt;
  // The ping body below is plain JSON, so encryption is switched off for this one call. The flag
  // is restored before the next ASSERT, which could otherwise leave the test with it changed.
  NetworkManager::useEncrypt = false;
  net->OnPing(NetworkRequestResult::Success, R"({"success":true,"status":{"code":0,"message":""},"data":{"closeChat":true}})");
  NetworkManager::useEncrypt = cipher;
  ASSERT_TRUE(net->LastPingData().has_value());
  // The same connection accepted this text a moment ago, so the 4 comes from the closeChat flag in
  // the ping and not from a lost connection.
  EXPECT_EQ(ChatManager::Instance()->SendChatMessage("hello"), 4);
}

TEST_F(ChatTest, ThePanelConnectsWhenEnabledAndDisconnectsWhenDisabled) {
  MakePanel(1, true, 5);
  Run(3);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"Connected to channel Channel 1."}));
  // The fixture's peer exists but never connects in this test, so the panel's client is the one
  // counted.
  EXPECT_EQ(hub.ClientCount(), 1u);
  panel->node()->SetActive(false);
  Run(1);
  EXPECT_EQ(hub.ClientCount(), 0u);
  panel->node()->SetActive(true);
  Run(3);
  EXPECT_EQ(hub.ClientCount(), 1u);
  // One line and not two: what the panel showed before it was disabled does not remain after the
  // second connection.
  EXPECT_EQ(Shown(), (std::vector<std::string>{"Connected to channel Channel 1."}));
}

}  // namespace
