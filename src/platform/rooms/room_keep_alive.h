#pragma once
// Keeps a rooms client's connection alive while the main loop is stalled (a long load): its own
// thread acknowledges the service at an interval. It touches nothing of the client but the
// acknowledgement, which is safe from any thread. Tests step it by hand instead of starting it.
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace platform {

class RoomClient;

class RoomKeepAlive {
 public:
  RoomKeepAlive() = default;
  ~RoomKeepAlive();
  RoomKeepAlive(const RoomKeepAlive&) = delete;
  RoomKeepAlive& operator=(const RoomKeepAlive&) = delete;

  // The client to keep alive (not owned); none stops the acknowledgements.
  void SetClient(RoomClient* client);
  RoomClient* Client() const;
  // Acknowledges at once and then every interval on the handler's thread, until Stop; a second
  // Start only changes the interval.
  void Start(std::chrono::milliseconds interval);
  void Stop();
  bool IsRunning() const;
  // One acknowledgement now, on the caller's thread.
  void Step();

 private:
  void Run();

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  RoomClient* client_ = nullptr;
  std::chrono::milliseconds interval_{1000};
  bool stop_ = false;
  std::thread thread_;
};

}  // namespace platform
