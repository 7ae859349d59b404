#pragma once
// The chat service over the network: a client of the room server (servers/room_server/) over
// ENet, on a connection of its own, with the same answers as the in-process hub. The server keeps
// the channels and their history and names every message's sender; this client keeps its copy of
// the subscribed channels and runs the listener's calls inside Service.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/chat/queued_chat_client.h"
#include "platform/enet_connection.h"

namespace platform {

class RoomWireWriter;

class EnetChatClient : public QueuedChatClient {
 public:
  EnetChatClient(std::string host, uint16_t port, IChatClientListener& listener);
  ~EnetChatClient() override;

  bool Connect(const std::string& appId, const std::string& appVersion, const std::string& userId) override;
  void Disconnect() override;
  bool Subscribe(const std::vector<std::string>& channels, int historyLength) override;
  bool SetOnlineStatus(int status) override;
  bool PublishMessage(const std::string& channelName, const std::string& message) override;
  void Service() override;

 private:
  void Send(const RoomWireWriter& writer);
  void Flush() override;
  void Handle(const uint8_t* data, size_t size);
  void Lost();

  std::string host_;
  uint16_t port_;
  // The send worker sends too.
  EnetConnection connection_;

  // Main thread only.
  std::vector<std::function<void()>> inbox_;
  // History received for a channel whose Subscribed has not come yet.
  std::map<std::string, std::vector<std::pair<std::string, std::string>>> pendingHistory_;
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
