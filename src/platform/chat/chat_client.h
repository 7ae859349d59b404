#pragma once
// The chat service as a game client sees it: one client per player, made for a listener; it
// connects with an application id, a version and a user id in a region, subscribes to public
// channels with a history count, publishes text messages to them and receives what every
// subscriber (itself included) publishes. Answers and messages come as listener calls inside the
// client's Service, once a frame on the main thread. The in-process hub (chat_hub.h) is the
// embedded implementation; a network client implements the same interface.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace platform {

enum class ChatState { Disconnected, Connecting, ConnectedToFrontEnd, Disconnecting };

// The own status a client shows to its friends.
namespace ChatUserStatus {
constexpr int Offline = 0;
constexpr int Invisible = 1;
constexpr int Online = 2;
}  // namespace ChatUserStatus

enum class ChatDebugLevel { Error = 1, Warning = 2, Info = 3 };

// A subscribed channel as the client holds it: its last messages (text) with their senders (the
// user ids the service names), oldest first, at most MessageLimit when that is above 0.
class ChatChannel {
 public:
  explicit ChatChannel(std::string channelName) : name(std::move(channelName)) {}

  const std::string name;
  // 0: no limit.
  int messageLimit = 0;
  std::vector<std::string> senders;
  std::vector<std::string> messages;

  size_t MessageCount() const { return messages.size(); }
  void Add(const std::string& sender, const std::string& message);
  // Drops the oldest messages beyond the limit.
  void TruncateMessages();
};

class IChatClientListener {
 public:
  virtual ~IChatClientListener() = default;
  virtual void DebugReturn(ChatDebugLevel level, const std::string& message) = 0;
  virtual void OnChatStateChange(ChatState state) = 0;
  virtual void OnConnected() = 0;
  virtual void OnDisconnected() = 0;
  virtual void OnSubscribed(const std::vector<std::string>& channels, const std::vector<bool>& results) = 0;
  virtual void OnUnsubscribed(const std::vector<std::string>& channels) = 0;
  virtual void OnGetMessages(const std::string& channelName, const std::vector<std::string>& senders,
                             const std::vector<std::string>& messages) = 0;
  virtual void OnPrivateMessage(const std::string& sender, const std::string& message, const std::string& channelName) = 0;
  virtual void OnStatusUpdate(const std::string& user, int status, bool gotMessage, const std::string& message) = 0;
  virtual void OnUserSubscribed(const std::string& channel, const std::string& user) = 0;
  virtual void OnUserUnsubscribed(const std::string& channel, const std::string& user) = 0;
};

class ChatClient {
 public:
  // The sender name the service itself uses; no client may connect under it.
  static constexpr const char* SYSTEM_SENDER = "<SYSTEM>";

  virtual ~ChatClient() = default;

  virtual void SetChatRegion(const std::string& region) = 0;
  virtual const std::string& ChatRegion() const = 0;
  // On: a worker thread of the client hands published messages to the service. Off: Service
  // hands them over on the caller's thread, so what arrives when follows the frames alone.
  virtual void SetUseBackgroundWorkerForSending(bool on) = 0;
  // False when the attempt does not start (already connecting or connected, no application id,
  // region or user id, or the reserved user id). OnConnected follows in a later Service.
  virtual bool Connect(const std::string& appId, const std::string& appVersion, const std::string& userId) = 0;
  // Connected: subscribing and publishing are possible.
  virtual bool CanChat() const = 0;
  virtual ChatState State() const = 0;
  virtual const std::string& UserId() const = 0;
  // By client logic: the channels are left at once, OnDisconnected follows in a later Service.
  virtual void Disconnect() = 0;
  // Each channel with up to historyLength of its last messages (0: none); false when not
  // connected. OnSubscribed follows in a later Service, the channel holding the history.
  virtual bool Subscribe(const std::vector<std::string>& channels, int historyLength) = 0;
  virtual bool SetOnlineStatus(int status) = 0;
  // The subscribed channels by name.
  virtual std::map<std::string, ChatChannel>& PublicChannels() = 0;
  // The subscribed channel of that name, or none.
  virtual ChatChannel* FindChannel(const std::string& channelName) = 0;
  // Queued for every subscriber of the channel, the sender included, delivered at their next
  // Service; false when not connected or not subscribed to it.
  virtual bool PublishMessage(const std::string& channelName, const std::string& message) = 0;
  // Once a frame on the main thread: hands over what is queued (worker off) and runs the
  // listener's calls that arrived.
  virtual void Service() = 0;
};

// Makes clients; the process has one current service.
class ChatService {
 public:
  virtual ~ChatService() = default;
  virtual std::unique_ptr<ChatClient> CreateClient(IChatClientListener& listener) = 0;

  // The service clients are made from: the embedded hub unless another was set.
  static ChatService& Current();
  // Sets the current service (not owned; none: the embedded hub) and answers the previous one.
  static ChatService* SetCurrent(ChatService* service);
};

}  // namespace platform
