#pragma once
// The chat on a hub of the test's own: the tables (the chat region, the rank colours and the chat
// bad words), the chat texts, the signed-in hero "u1" / "Kim", a chat panel built with a ring of
// five lines, and a peer on the same application, version and region that records what it hears.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/localized_text_fixture.h"
#include "net/chat_message.h"
#include "platform/chat/chat_hub.h"

class UIChatWidget;

namespace chat_test {

// A listener that keeps what the service says to it.
class RecordingListener : public platform::IChatClientListener {
 public:
  void DebugReturn(platform::ChatDebugLevel, const std::string&) override {}
  void OnChatStateChange(platform::ChatState) override {}
  void OnConnected() override { ++connected; }
  void OnDisconnected() override { ++disconnected; }
  void OnSubscribed(const std::vector<std::string>& channels, const std::vector<bool>&) override {
    subscribed.insert(subscribed.end(), channels.begin(), channels.end());
  }
  void OnUnsubscribed(const std::vector<std::string>&) override {}
  void OnGetMessages(const std::string& channel, const std::vector<std::string>& senders,
                     const std::vector<std::string>& messages) override {
    for (size_t i = 0; i < messages.size(); ++i) heard.push_back(channel + "|" + senders[i] + "|" + messages[i]);
  }
  void OnPrivateMessage(const std::string&, const std::string&, const std::string&) override {}
  void OnStatusUpdate(const std::string&, int, bool, const std::string&) override {}
  void OnUserSubscribed(const std::string&, const std::string&) override {}
  void OnUserUnsubscribed(const std::string&, const std::string&) override {}

  int connected = 0;
  int disconnected = 0;
  std::vector<std::string> subscribed;
  std::vector<std::string> heard;
};

class ChatTest : public core_test::LocalizedTextTest {
 protected:
  static constexpr const char* REGION = "asia";

  ChatTest();
  ~ChatTest() override;

  // A panel with lineCount lines under "Lines" and its "Preview"; enabled (and so connected on
  // channelIndex) when enable is set.
  UIChatWidget* MakePanel(int channelIndex, bool enable = true, int lineCount = 5);
  // The peer connected as userId and subscribed to the channel, its answers served.
  void ConnectPeer(const std::string& userId, const std::string& channel);
  // A player's line as the service carries it.
  static std::string UserJson(const std::string& userId, const std::string& name, const std::string& text, int rank = 0,
                              int64_t sendTime = 0);
  // Publishes as the peer and serves it.
  void PeerSays(const std::string& channel, const std::string& json);
  void OperatorSays(const std::string& channel, const std::string& key);
  // Frames, the peer served each frame.
  void Run(int frames);
  std::vector<std::string> Shown() const;

  platform::ChatHub hub;
  platform::ChatService* previousService = nullptr;
  RecordingListener peerListener;
  std::unique_ptr<platform::HubChatClient> peer;
  UIChatWidget* panel = nullptr;
};

}  // namespace chat_test
