/*
 * A background thread acknowledges the client at an interval, sharing the client pointer, interval
 * and stop flag with callers under one mutex.
 */
#include "platform/rooms/room_keep_alive.h"

#include "platform/rooms/room_client.h"

namespace platform {

RoomKeepAlive::~RoomKeepAlive() { Stop(); }

void RoomKeepAlive::SetClient(RoomClient* client) {
  // Acknowledgements run under this mutex, so once this returns none is still under way on the
  // former client.
  std::lock_guard lock(mutex_);
  client_ = client;
}

RoomClient* RoomKeepAlive::Client() const {
  std::lock_guard lock(mutex_);
  return client_;
}

void RoomKeepAlive::Start(std::chrono::milliseconds interval) {
  std::lock_guard lock(mutex_);
  // An interval of 0 or less becomes 1 ms, which keeps Run from spinning.
  interval_ = interval.count() > 0 ? interval : std::chrono::milliseconds(1);
  if (thread_.joinable()) {
    wake_.notify_all();
    return;
  }
  stop_ = false;
  thread_ = std::thread([this] { Run(); });
}

void RoomKeepAlive::Stop() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  // Joined with the mutex released, since Run must retake it to see stop_ and leave.
  if (thread_.joinable()) thread_.join();
}

bool RoomKeepAlive::IsRunning() const {
  std::lock_guard lock(mutex_);
  return thread_.joinable() && !stop_;
}

void RoomKeepAlive::Step() {
  std::lock_guard lock(mutex_);
  if (client_ != nullptr) client_->AcknowledgeKeepAlive();
}

void RoomKeepAlive::Run() {
  std::unique_lock lock(mutex_);
  while (!stop_) {
    if (client_ != nullptr) client_->AcknowledgeKeepAlive();
    wake_.wait_for(lock, interval_, [this] { return stop_; });
  }
}

}  // namespace platform
