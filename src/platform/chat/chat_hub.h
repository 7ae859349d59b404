#pragma once
// The in-process chat service: clients of one process (the player, and in tests and the demo other
// players) connect to one hub and meet in its channels. Clients meet only others of the same
// application id, version and region. The hub keeps the last HISTORY_LIMIT messages of every
// channel, each with the user id of its sender as the hub knows it (never what the message says).
// The hub's operator publishes under the reserved sender "<SYSTEM>".
//
// The hub may be reached from the clients' send workers: its state is behind one lock, and what a
// client hears waits in that client's inbox until its Service on the main thread.
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/chat/queued_chat_client.h"

namespace platform {

class ChatHub;

class HubChatClient : public QueuedChatClient {
 public:
  ~HubChatClient() override;

  bool Connect(const std::string& appId, const std::string& appVersion, const std::string& userId) override;
  void Disconnect() override;
  bool Subscribe(const std::vector<std::string>& channels, int historyLength) override;
  bool SetOnlineStatus(int status) override;
  bool PublishMessage(const std::string& channelName, const std::string& message) override;
  void Service() override;

 private:
  friend class ChatHub;

  HubChatClient(ChatHub* hub, IChatClientListener& listener) : QueuedChatClient(listener), hub_(hub) {}
  // Hub lock held.
  void Post(std::function<void()> call);
  void Flush() override;

  ChatHub* hub_;
  // The lobby key at connecting; read by the worker, written only while it is stopped or idle
  // under sendMutex_.
  std::string lobby_;
  // Guarded by the hub's lock.
  std::vector<std::function<void()>> inbox_;
};

class ChatHub : public ChatService {
 public:
  static constexpr size_t HISTORY_LIMIT = 100;

  ChatHub() = default;
  ~ChatHub() override;
  ChatHub(const ChatHub&) = delete;
  ChatHub& operator=(const ChatHub&) = delete;

  std::unique_ptr<ChatClient> CreateClient(IChatClientListener& listener) override;
  std::unique_ptr<HubChatClient> CreateHubClient(IChatClientListener& listener);

  // The operator's message to a channel of one application, version and region, sent by
  // "<SYSTEM>": kept in the history and queued for every subscriber.
  void PublishAsOperator(const std::string& appId, const std::string& appVersion, const std::string& region,
                         const std::string& channelName, const std::string& message);

  // The channel's history, oldest first (sender, message).
  std::vector<std::pair<std::string, std::string>> History(const std::string& appId, const std::string& appVersion,
                                                           const std::string& region, const std::string& channelName) const;
  // Connected clients.
  size_t ClientCount() const;

 private:
  friend class HubChatClient;
  struct Channel {
    std::deque<std::pair<std::string, std::string>> history;
    std::vector<HubChatClient*> subscribers;
  };

  static std::string LobbyKey(const std::string& appId, const std::string& appVersion, const std::string& region);
  // Lock held.
  void DeliverLocked(const std::string& lobby, const std::string& channelName, const std::string& sender,
                     const std::string& message);
  void UnsubscribeAllLocked(HubChatClient* client);

  mutable std::mutex mutex_;
  std::vector<HubChatClient*> clients_;
  // By lobby key, then channel name.
  std::map<std::string, std::map<std::string, Channel>> lobbies_;
};

}  // namespace platform
