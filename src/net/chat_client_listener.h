#pragma once
// The client of the chat service: it connects as the player's user key, keeps one subscribed
// channel with a history of INCOMING_MSG_COUNT messages, publishes the player's lines as JSON and
// hands every message it shows to the chat manager, redrawing the channel's last messages on each
// arrival. On the local channel (no channel id) a line goes to the room through the own hero.
// One per run, on the object "ChatClientListener"; everything runs on the main thread inside its
// per-frame update.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/chat_message.h"
#include "platform/chat/chat_client.h"
#include "platform/component.h"

class HeroData;

namespace platform {
class SceneNode;
}

// The service settings shared with the rooms service.
struct ChatAppSettings {
  std::string appIdChat = "rpg-chat";
};

class ChatClientListener : public platform::Component, public platform::IChatClientListener {
 public:
  static constexpr int INCOMING_MSG_COUNT = 20;
  using ConnectedCallback = std::function<void(const std::string& channelId)>;
  using MessageCallback = std::function<void(bool reset, const ChatMessage* message)>;

  ChatClientListener();
  ~ChatClientListener() override;

  // PelGlobal's chat version prefix + "1".
  static std::string ChatVerstion();
  static ChatAppSettings& chatAppSettings();

  // Creates the object "ChatClientListener" with the listener when none exists (under parent, or
  // kept across scene loads), stores both callbacks and connects.
  static ChatClientListener* CreateOrConnect(const std::string& channelId, const HeroData* hero,
                                             ConnectedCallback onConnectedChannel, MessageCallback onGetMessage,
                                             platform::SceneNode* parent = nullptr);
  static ChatClientListener* Instance() { return instance; }

  void Connect(const std::string& channelId, const HeroData* hero);
  void Disconnect(bool reconnect);
  void SubscribeChannel(const std::string& channelId, ConnectedCallback callback);
  bool SendChatMessage(const std::string& message);
  const std::string& GetSubscribeChannelId() const { return subscribeChannelId; }
  void ShowChannelMessage(const std::string& channelId);

  platform::ChatClient* Client() const { return chatClient.get(); }
  bool Reconnecting() const { return reconnect; }
  const std::string& ChatUserID() const { return chatUserID; }

  // ---- the chat service's callbacks
  void DebugReturn(platform::ChatDebugLevel level, const std::string& message) override;
  void OnChatStateChange(platform::ChatState state) override;
  void OnConnected() override;
  void OnDisconnected() override;
  void OnSubscribed(const std::vector<std::string>& channels, const std::vector<bool>& results) override;
  void OnUnsubscribed(const std::vector<std::string>& channels) override;
  void OnGetMessages(const std::string& channelName, const std::vector<std::string>& senders,
                     const std::vector<std::string>& messages) override;
  void OnPrivateMessage(const std::string& sender, const std::string& message, const std::string& channelName) override;
  void OnStatusUpdate(const std::string& user, int status, bool gotMessage, const std::string& message) override;
  void OnUserSubscribed(const std::string& channel, const std::string& user) override;
  void OnUserUnsubscribed(const std::string& channel, const std::string& user) override;

  // The message as the service carried it, checked against its sender: a player's line only when
  // its userId + "_" + name is the sender's user id, a system line only from the service's
  // reserved sender; none (with a warning) for any other, and for text that does not parse.
  static std::unique_ptr<ChatMessage> ReadChannelMessage(const std::string& sender, const std::string& text);

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void ConnectToService();

  static inline ChatClientListener* instance = nullptr;

  std::unique_ptr<platform::ChatClient> chatClient;
  std::string chatUserID;
  UserChatMessage chatMessageTemplate;
  SystemChatMessage systemChatMessageTemplate;
  std::string subscribeChannelId;
  bool reconnect = false;
  ConnectedCallback onConnectedChannel;
  MessageCallback onGetMessage;
};
