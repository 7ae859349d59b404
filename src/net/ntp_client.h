#pragma once
// One simple network time (SNTP) query to a time server over UDP. The server's host (and port)
// are settings: RPG_NTP_SERVER (default "pool.ntp.org") and RPG_NTP_PORT (default 123). A client
// answers one query: the socket is closed when the query ends, whatever its outcome.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

namespace platform {
class Dispatcher;
class UdpSocket;
}  // namespace platform

class NtpClient {
 public:
  static constexpr const char* kServerVariable = "RPG_NTP_SERVER";
  static constexpr const char* kPortVariable = "RPG_NTP_PORT";
  static constexpr const char* kDefaultServer = "pool.ntp.org";
  static constexpr uint16_t kDefaultPort = 123;
  static constexpr int kReceiveTimeoutMs = 3000;
  static constexpr size_t kPacketSize = 48;
  static constexpr const char* kFailure = "Failed to get network time.";

  // Every failure of a query; the cause is nested (std::rethrow_if_nested).
  class Error : public std::logic_error {
   public:
    Error() : std::logic_error(kFailure) {}
  };

  // The server and port of the settings.
  NtpClient();
  explicit NtpClient(std::string server);
  NtpClient(std::string server, uint16_t port);
  ~NtpClient();
  NtpClient(const NtpClient&) = delete;
  NtpClient& operator=(const NtpClient&) = delete;

  // The server's UTC as ticks (100 ns since 0001-01-01). Blocks up to the receive time-out plus
  // the name resolution; throws Error.
  int64_t GetNetworkTime();
  // The same query off the caller's frame: on a worker thread, its answer posted to the
  // dispatcher; in lockstep (headless runs), run on the main thread at a later drain, so that when
  // it answers follows the frames. The ticks, or none and the failure's text with its cause.
  using Answered = std::function<void(std::optional<int64_t> ticks, const std::string& error)>;
  void GetNetworkTimeAsync(platform::Dispatcher& dispatcher, Answered answered);

  // Closes the socket once; later calls do nothing.
  void Dispose();
  bool disposed() const { return disposedValue; }

  // Ticks of the transmit time of a reply: seconds at 40 and fraction at 44, big-endian.
  static int64_t TicksOfReply(const uint8_t* reply);
  // The text of an Error with its causes, for logs.
  static std::string Describe(const std::exception& error);

  static uint32_t SwapEndianness(uint32_t x);

 private:
  std::string _server;
  uint16_t _port = kDefaultPort;
  std::unique_ptr<platform::UdpSocket> _socket;
  bool disposedValue = false;
  std::thread worker_;
  platform::Dispatcher* lockstepDispatcher_ = nullptr;
};
