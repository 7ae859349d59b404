#pragma once
// The loopback time server: a peer of the client's network-time query on 127.0.0.1 (UDP). It
// answers each 48-byte client request with a 48-byte server reply whose transmit time is its clock
// (the machine's UTC, or a clock a test or the demo sets) or a fixed value a test sets. Test
// controls: drop the next replies, cut the next ones short. Requests of another size are ignored.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace servers {

class SntpServer {
 public:
  static constexpr size_t kPacketSize = 48;
  // Seconds from 1900-01-01 to 1970-01-01.
  static constexpr uint64_t kUnixEpochSeconds = 2'208'988'800ULL;

  // The transmit time: whole seconds since 1900-01-01 UTC and the fraction in units of 2^-32.
  struct Timestamp {
    uint32_t seconds = 0;
    uint32_t fraction = 0;
  };
  // Unix milliseconds of the server's clock.
  using Clock = std::function<int64_t()>;

  // Bound to a free port of 127.0.0.1 (or `port`); nullptr when the socket cannot be bound.
  static std::unique_ptr<SntpServer> StartLoopback(uint16_t port = 0);
  ~SntpServer();
  SntpServer(const SntpServer&) = delete;
  SntpServer& operator=(const SntpServer&) = delete;

  uint16_t port() const { return port_; }
  void SetClock(Clock clock);
  // Every reply carries this transmit time until cleared.
  void SetTransmitTime(Timestamp timestamp);
  void ClearTransmitTime();
  // The next `count` requests get no reply.
  void DropReplies(int count);
  // The next `count` replies are `bytes` long.
  void ShortReplies(int count, size_t bytes);
  int requestCount() const { return requests_.load(); }
  static Timestamp FromUnixMilliseconds(int64_t ms);

 private:
  SntpServer(int fd, uint16_t port);
  void Serve();

  int fd_ = -1;
  uint16_t port_ = 0;
  std::atomic<bool> stopping_{false};
  std::atomic<int> requests_{0};
  mutable std::mutex mutex_;
  Clock clock_;
  std::optional<Timestamp> fixed_;
  int drops_ = 0;
  int shorts_ = 0;
  size_t shortBytes_ = 0;
  std::thread thread_;
};

}  // namespace servers
