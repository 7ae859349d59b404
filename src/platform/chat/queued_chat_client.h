#pragma once
// What every chat client holds the same way: its region, ids, status and subscribed channels, and
// the queue of published messages that Service (on the main thread) or a worker thread of the
// client hands to the service through Flush.
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include "platform/chat/chat_client.h"

namespace platform {

class QueuedChatClient : public ChatClient {
 public:
  // A derived client stops the worker first thing in its destructor: the worker calls its Flush.
  ~QueuedChatClient() override = default;
  QueuedChatClient(const QueuedChatClient&) = delete;
  QueuedChatClient& operator=(const QueuedChatClient&) = delete;

  void SetChatRegion(const std::string& region) override { region_ = region; }
  const std::string& ChatRegion() const override { return region_; }
  void SetUseBackgroundWorkerForSending(bool on) override;
  bool CanChat() const override { return state_ == ChatState::ConnectedToFrontEnd; }
  ChatState State() const override { return state_; }
  const std::string& UserId() const override { return userId_; }
  std::map<std::string, ChatChannel>& PublicChannels() override { return channels_; }
  ChatChannel* FindChannel(const std::string& channelName) override;

  int Status() const { return status_; }
  // Published messages not yet handed to the service.
  size_t PendingSends() const;
  bool WorkerRunning() const { return worker_.joinable(); }

 protected:
  struct Outgoing {
    std::string channel;
    std::string message;
  };

  explicit QueuedChatClient(IChatClientListener& listener) : listener_(listener) {}
  // Queues a published message and wakes the worker.
  void Queue(const std::string& channelName, const std::string& message);
  // Hands the queued messages to the service; any thread.
  virtual void Flush() = 0;
  void StartWorker();
  void StopWorker();

  IChatClientListener& listener_;
  // Main thread only.
  ChatState state_ = ChatState::Disconnected;
  std::string region_;
  std::string appId_;
  std::string appVersion_;
  std::string userId_;
  int status_ = ChatUserStatus::Offline;
  std::set<std::string> subscribed_;
  std::map<std::string, ChatChannel> channels_;
  bool useWorker_ = false;
  // Guards the send queue (and the worker's stop).
  mutable std::mutex sendMutex_;
  std::deque<Outgoing> outgoing_;

 private:
  void RunWorker();

  std::condition_variable sendWake_;
  bool stopWorker_ = false;
  std::thread worker_;
};

}  // namespace platform
