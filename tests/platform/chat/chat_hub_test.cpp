// The in-process chat hub: who meets whom, the channel history of 100, publishing to every
// subscriber (the sender included) at their next service, the reserved system sender, the
// disconnection, and the send worker.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/chat/chat_hub.h"

namespace {

using namespace platform;

// Flattens the callbacks into strings in the order they arrive, so a test can compare the last
// call or the number of calls. State changes go to a list of their own, and the callbacks with
// empty bodies leave no trace in either.
class Listener : public IChatClientListener {
 public:
  void DebugReturn(ChatDebugLevel, const std::string&) override {}
  void OnChatStateChange(ChatState state) override { states.push_back(state); }
  void OnConnected() override { calls.push_back("connected"); }
  void OnDisconnected() override { calls.push_back("disconnected"); }
  void OnSubscribed(const std::vector<std::string>& channels, const std::vector<bool>&) override {
    for (const std::string& c : channels) calls.push_back("subscribed " + c);
  }
  void OnUnsubscribed(const std::vector<std::string>&) override {}
  void OnGetMessages(const std::string& channel, const std::vector<std::string>& senders,
                     const std::vector<std::string>& messages) override {
    // Senders and messages are parallel lists: entry i of one belongs to entry i of the other. A
    // batch of three messages becomes three calls.
    for (size_t i = 0; i < messages.size(); ++i) calls.push_back(channel + " " + senders[i] + ": " + messages[i]);
  }
  void OnPrivateMessage(const std::string&, const std::string&, const std::string&) override {}
  void OnStatusUpdate(const std::string&, int, bool, const std::string&) override {}
  void OnUserSubscribed(const std::string&, const std::string&) override {}
  void OnUserUnsubscribed(const std::string&, const std::string&) override {}

  std::vector<ChatState> states;
  std::vector<std::string> calls;
};

// The listener is declared before the client, so it is destroyed after it and outlives the client
// that reports to it.
struct Player {
  Listener listener;
  std::unique_ptr<HubChatClient> client;
};

class ChatHubTest : public ::testing::Test {
 protected:
  // Returns a player that is already connected: the region is set before Connect, which refuses to
  // start without one, and one Service brings the answer. The first recorded call is therefore
  // "connected". Players live on the heap, so the returned reference and the listener's address
  // hold when the vector grows.
  Player& Add(const std::string& user, const std::string& region = "asia", const std::string& version = "v1") {
    players.push_back(std::make_unique<Player>());
    Player& p = *players.back();
    p.client = hub.CreateHubClient(p.listener);
    p.client->SetChatRegion(region);
    EXPECT_TRUE(p.client->Connect("app", version, user)) << user;
    p.client->Service();
    return p;
  }
  // Serves in the order of joining, so what an earlier player sends in this round can reach a
  // later one in the same round.
  void ServeAll() {
    for (auto& p : players) p->client->Service();
  }

  // The hub is declared before the players so that their clients are destroyed while it still
  // exists.
  ChatHub hub;
  std::vector<std::unique_ptr<Player>> players;
};

TEST_F(ChatHubTest, AConnectionStartsOnlyWithItsSettingsAndAnswersAtTheNextService) {
  Listener listener;
  std::unique_ptr<HubChatClient> client = hub.CreateHubClient(listener);
  EXPECT_FALSE(client->Connect("app", "v1", "u1")) << "no region";
  client->SetChatRegion("asia");
  EXPECT_FALSE(client->Connect("", "v1", "u1"));
  EXPECT_FALSE(client->Connect("app", "v1", ""));
  EXPECT_FALSE(client->Connect("app", "v1", ChatClient::SYSTEM_SENDER)) << "the reserved sender";
  ASSERT_TRUE(client->Connect("app", "v1", "u1"));
  EXPECT_FALSE(client->Connect("app", "v1", "u1")) << "already connecting";
  EXPECT_FALSE(client->CanChat());
  // Connect has been accepted but not answered, so the client cannot subscribe yet.
  EXPECT_FALSE(client->Subscribe({"c"}, 5));
  client->Service();
  EXPECT_TRUE(client->CanChat());
  EXPECT_EQ(listener.calls, std::vector<std::string>{"connected"});
  // The single entry shows that the wait between Connect and the answer is not reported as a state
  // change.
  EXPECT_EQ(listener.states, std::vector<ChatState>{ChatState::ConnectedToFrontEnd});
  EXPECT_TRUE(client->SetOnlineStatus(ChatUserStatus::Online));
  EXPECT_EQ(client->Status(), ChatUserStatus::Online);
  EXPECT_FALSE(client->PublishMessage("c", "x")) << "not subscribed";
}

TEST_F(ChatHubTest, APublishedMessageReachesEverySubscriberOfTheSameAppVersionAndRegionAtTheirNextService) {
  Player& a = Add("a");
  Player& b = Add("b");
  Player& otherRegion = Add("c", "eu");
  Player& otherVersion = Add("d", "asia", "v2");
  for (auto& p : players) ASSERT_TRUE(p->client->Subscribe({"ch"}, 10));
  ServeAll();
  ASSERT_TRUE(a.client->PublishMessage("ch", "hi"));
  // Publishing puts the message in a's own queue. It takes a's service to hand it to the hub and
  // b's service to deliver it, which the next steps check one at a time.
  EXPECT_TRUE(b.listener.calls.back() == "subscribed ch") << "nothing before the sender's service";
  a.client->Service();
  EXPECT_EQ(a.listener.calls.back(), "ch a: hi") << "the sender hears its own";
  EXPECT_EQ(b.listener.calls.back(), "subscribed ch") << "the others at their next service";
  ServeAll();
  EXPECT_EQ(b.listener.calls.back(), "ch a: hi");
  // Both joined a channel of the same name, but region and version are part of what identifies a
  // channel, so their last call is still the subscription.
  EXPECT_EQ(otherRegion.listener.calls.back(), "subscribed ch");
  EXPECT_EQ(otherVersion.listener.calls.back(), "subscribed ch");
  EXPECT_EQ(b.client->FindChannel("ch")->senders, std::vector<std::string>{"a"});
}

TEST_F(ChatHubTest, TheHubKeepsAHundredMessagesAndASubscriberGetsTheHistoryItAsksFor) {
  Player& a = Add("a");
  ASSERT_TRUE(a.client->Subscribe({"ch"}, 0));
  a.client->Service();
  for (int i = 1; i <= 105; ++i) ASSERT_TRUE(a.client->PublishMessage("ch", std::to_string(i)));
  // One service sends all 105 queued messages. The hub drops the oldest beyond 100, which leaves 6
  // to 105.
  a.client->Service();
  const auto history = hub.History("app", "v1", "asia", "ch");
  ASSERT_EQ(history.size(), ChatHub::HISTORY_LIMIT);
  EXPECT_EQ(history.front().second, "6");
  EXPECT_EQ(history.back(), (std::pair<std::string, std::string>{"a", "105"}));

  struct Case {
    int history;
    size_t count;
    const char* first;
  };
  // Asking for 20 gives 86 to 105, asking for 0 gives nothing, and asking for 500 gives the 100
  // that are kept, starting at 6. The text of the empty case is not compared.
  for (const Case& c : {Case{20, 20, "86"}, Case{0, 0, ""}, Case{500, 100, "6"}}) {
    Player& late = Add("late" + std::to_string(c.history));
    ASSERT_TRUE(late.client->Subscribe({"ch"}, c.history));
    EXPECT_EQ(late.client->FindChannel("ch"), nullptr) << "held from the answer on";
    late.client->Service();
    ChatChannel* channel = late.client->FindChannel("ch");
    ASSERT_NE(channel, nullptr);
    EXPECT_EQ(channel->MessageCount(), c.count);
    if (c.count > 0) {
      EXPECT_EQ(channel->messages.front(), c.first);
    }
    // Lowering the limit is followed by an explicit truncation. The three cases then hold 10, 0
    // and 10 messages.
    channel->messageLimit = 10;
    channel->TruncateMessages();
    EXPECT_EQ(channel->MessageCount(), std::min<size_t>(c.count, 10));
  }
}

TEST_F(ChatHubTest, TheOperatorSpeaksAsTheReservedSender) {
  Player& a = Add("a");
  ASSERT_TRUE(a.client->Subscribe({"ch"}, 0));
  a.client->Service();
  hub.PublishAsOperator("app", "v1", "asia", "ch", "notice");
  hub.PublishAsOperator("app", "v1", "eu", "ch", "elsewhere");
  a.client->Service();
  EXPECT_EQ(a.listener.calls.back(), "ch <SYSTEM>: notice");
  // The three calls are the connection, the subscription and the notice. The message to the "eu"
  // channel of the same name added none.
  EXPECT_EQ(a.listener.calls.size(), 3u);
}

TEST_F(ChatHubTest, ADisconnectionLeavesTheChannelsAtOnceAndIsAnsweredAtTheNextService) {
  Player& a = Add("a");
  Player& b = Add("b");
  ASSERT_TRUE(a.client->Subscribe({"ch"}, 0));
  ASSERT_TRUE(b.client->Subscribe({"ch"}, 0));
  ServeAll();
  ASSERT_TRUE(a.client->PublishMessage("ch", "last words"));
  // Called with a message still queued and no service in between: the client's own state changes
  // here, while the listener hears of it at the next service.
  a.client->Disconnect();
  EXPECT_FALSE(a.client->CanChat());
  EXPECT_TRUE(a.client->PublicChannels().empty());
  EXPECT_FALSE(a.client->PublishMessage("ch", "too late"));
  ServeAll();
  EXPECT_EQ(a.listener.calls.back(), "disconnected");
  EXPECT_EQ(a.client->State(), ChatState::Disconnected);
  EXPECT_EQ(b.listener.calls.back(), "ch a: last words") << "what was queued still went out";
  // The hub no longer counts a, though its client object still exists and can connect again.
  EXPECT_EQ(hub.ClientCount(), 1u);
  // Connecting again works with the same client.
  ASSERT_TRUE(a.client->Connect("app", "v1", "a"));
  a.client->Service();
  EXPECT_TRUE(a.client->CanChat());
}

TEST_F(ChatHubTest, TheSendWorkerHandsMessagesOverWithoutTheSendersService) {
  Player& a = Add("a");
  Player& b = Add("b");
  ASSERT_TRUE(a.client->Subscribe({"ch"}, 0));
  ASSERT_TRUE(b.client->Subscribe({"ch"}, 0));
  ServeAll();
  a.client->SetUseBackgroundWorkerForSending(true);
  EXPECT_TRUE(a.client->WorkerRunning());
  for (int i = 0; i < 50; ++i) ASSERT_TRUE(a.client->PublishMessage("ch", std::to_string(i)));
  // Waits about two seconds or a little more at worst, so a worker that stalls fails the next
  // check instead of hanging the test.
  for (int i = 0; i < 2000 && a.client->PendingSends() > 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_EQ(a.client->PendingSends(), 0u);
  b.client->Service();
  ASSERT_EQ(b.client->FindChannel("ch")->MessageCount(), 50u);
  // The last of the 50 numbers is at the back, so the newest message is the last element.
  EXPECT_EQ(b.client->FindChannel("ch")->messages.back(), "49");
  a.client->SetUseBackgroundWorkerForSending(false);
  EXPECT_FALSE(a.client->WorkerRunning());
  // With the worker stopped nothing else takes from the queue, so the count of one is certain
  // until a's own service empties it.
  ASSERT_TRUE(a.client->PublishMessage("ch", "by service"));
  EXPECT_EQ(a.client->PendingSends(), 1u);
  a.client->Service();
  EXPECT_EQ(a.client->PendingSends(), 0u);
}

TEST(ChatServiceTest, TheEmbeddedHubIsCurrentUntilAnotherIsSet) {
  ChatHub mine;
  ChatService& embedded = ChatService::Current();
  EXPECT_NE(dynamic_cast<ChatHub*>(&embedded), nullptr);
  // SetCurrent answers the hub set before, and null when the embedded one was in use. Passing null
  // brings the embedded one back, which has to happen before the local hub goes out of scope.
  EXPECT_EQ(ChatService::SetCurrent(&mine), nullptr);
  EXPECT_EQ(&ChatService::Current(), &mine);
  EXPECT_EQ(ChatService::SetCurrent(nullptr), &mine);
  EXPECT_EQ(&ChatService::Current(), &embedded);
}

}  // namespace
