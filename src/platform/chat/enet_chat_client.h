#pragma once
// The chat service over the network: a client of the room server (servers/room_server/) over
// ENet, on a connection of its own, with the same answers as the in-process hub. The server keeps
// the channels and their history and names every message's sender; this client keeps its copy of
// the subscribed channels and runs the listener's calls inside Service.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/chat/chat_client.h"

struct _ENetHost;
struct _ENetPeer;

namespace platform {

class RoomWireReader;
class RoomWireWriter;

class EnetChatClient : public ChatClient {
 public:
  EnetChatClient(std::string host, uint16_t port, IChatClientListener& listener);
  ~EnetChatClient() override;
  EnetChatClient(const EnetChatClient&) = delete;
  EnetChatClient& operator=(const EnetChatClient&) = delete;

  void SetChatRegion(const std::string& region) override { region_ = region; }
  const std::string& ChatRegion() const override { return region_; }
  void SetUseBackgroundWorkerForSending(bool on) override;
  bool Connect(const std::string& appId, const std::string& appVersion, const std::string& userId) override;
  bool CanChat() const override { return state_ == ChatState::ConnectedToFrontEnd; }
  ChatState State() const override { return state_; }
  const std::string& UserId() const override { return userId_; }
  void Disconnect() override;
  bool Subscribe(const std::vector<std::string>& channels, int historyLength) override;
  bool SetOnlineStatus(int status) override;
  std::map<std::string, ChatChannel>& PublicChannels() override { return channels_; }
  ChatChannel* FindChannel(const std::string& channelName) override;
  bool PublishMessage(const std::string& channelName, const std::string& message) override;
  void Service() override;

  int Status() const { return status_; }
  // Published messages not yet handed to the connection.
  size_t PendingSends() const;

 private:
  struct Outgoing {
    std::string channel;
    std::string message;
  };

  void Send(const RoomWireWriter& writer);
  void SendLocked(const RoomWireWriter& writer);
  void Flush();
  void CloseConnection(bool sayBye);
  void Handle(const uint8_t* data, size_t size);
  void Lost();
  void StartWorker();
  void StopWorker();
  void RunWorker();
  double Now() const;

  std::string host_;
  uint16_t port_;
  IChatClientListener& listener_;
  // Guards the ENet host and peer: the send worker sends too.
  mutable std::mutex enetMutex_;
  _ENetHost* enetHost_ = nullptr;
  _ENetPeer* peer_ = nullptr;
  bool transportUp_ = false;
  double lastSent_ = 0.0;

  // Main thread only.
  ChatState state_ = ChatState::Disconnected;
  std::string region_;
  std::string appId_;
  std::string appVersion_;
  std::string userId_;
  int status_ = ChatUserStatus::Offline;
  std::set<std::string> subscribed_;
  std::map<std::string, ChatChannel> channels_;
  std::vector<std::function<void()>> inbox_;
  // History received for a channel whose Subscribed has not come yet.
  std::map<std::string, std::vector<std::pair<std::string, std::string>>> pendingHistory_;
  bool useWorker_ = false;

  mutable std::mutex sendMutex_;
  std::condition_variable sendWake_;
  std::deque<Outgoing> outgoing_;
  bool stopWorker_ = false;
  std::thread worker_;
};

// Makes network chat clients of one server.
class EnetChatService : public ChatService {
 public:
  EnetChatService(std::string host, uint16_t port) : host_(std::move(host)), port_(port) {}
  std::unique_ptr<ChatClient> CreateClient(IChatClientListener& listener) override {
    return std::make_unique<EnetChatClient>(host_, port_, listener);
  }

 private:
  std::string host_;
  uint16_t port_;
};

}  // namespace platform
