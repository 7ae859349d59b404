/*
 * Runs the optional worker thread that waits for published messages and sends them through the
 * derived class's Flush, sharing the queue with the main thread under sendMutex_.
 */
#include "platform/chat/queued_chat_client.h"

namespace platform {

void QueuedChatClient::SetUseBackgroundWorkerForSending(bool on) {
  useWorker_ = on;
  if (on && CanChat()) StartWorker();
  if (!on) StopWorker();
}

ChatChannel* QueuedChatClient::FindChannel(const std::string& channelName) {
  auto it = channels_.find(channelName);
  return it != channels_.end() ? &it->second : nullptr;
}

size_t QueuedChatClient::PendingSends() const {
  std::lock_guard lock(sendMutex_);
  return outgoing_.size();
}

void QueuedChatClient::Queue(const std::string& channelName, const std::string& message) {
  {
    std::lock_guard lock(sendMutex_);
    outgoing_.push_back({channelName, message});
  }
  sendWake_.notify_all();
}

void QueuedChatClient::StartWorker() {
  if (worker_.joinable()) return;
  {
    std::lock_guard lock(sendMutex_);
    // Cleared first, or a worker started after a stop would return at once.
    stopWorker_ = false;
  }
  worker_ = std::thread([this] { RunWorker(); });
}

void QueuedChatClient::StopWorker() {
  if (!worker_.joinable()) return;
  {
    std::lock_guard lock(sendMutex_);
    stopWorker_ = true;
  }
  sendWake_.notify_all();
  worker_.join();
}

void QueuedChatClient::RunWorker() {
  for (;;) {
    {
      std::unique_lock lock(sendMutex_);
      sendWake_.wait(lock, [this] { return stopWorker_ || !outgoing_.empty(); });
      // Stopping wins over queued messages, which stay in outgoing_.
      if (stopWorker_) return;
    }
    // Flush locks sendMutex_ itself, so the wait's lock is released first.
    Flush();
  }
}

}  // namespace platform
