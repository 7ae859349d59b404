/*
 * Asks a time server for the time with one UDP exchange and turns the reply into ticks. The
 * constructor opens the socket, GetNetworkTime uses it up, and every later query on the same
 * object fails with Error. The asynchronous form wraps that blocking call, either on the worker
 * thread or as deferred work in lockstep, and turns the exception into a text for the callback.
 */
#include "net/ntp_client.h"

#include <bit>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <utility>

#include "core/log_util.h"
#include "platform/dispatcher.h"
#include "platform/ticks.h"
#include "platform/udp_socket.h"

namespace {

// 1900-01-01 00:00:00 UTC.
const int64_t kNtpEpochTicks = platform::ticks::FromDate(1900, 1, 1);

std::string ServerSetting() {
  const char* value = std::getenv(NtpClient::kServerVariable);
  // A variable set to an empty text counts as unset.
  return value != nullptr && *value != '\0' ? std::string(value) : std::string(NtpClient::kDefaultServer);
}

uint16_t PortSetting() {
  const char* value = std::getenv(NtpClient::kPortVariable);
  if (value == nullptr || *value == '\0') return NtpClient::kDefaultPort;
  char* end = nullptr;
  errno = 0;
  const long port = std::strtol(value, &end, 10);
  // Each test stops a different text: errno an overflow, end == value one without digits, *end a
  // tail as in "123x", and the range 0 or 65536.
  if (errno != 0 || end == value || *end != '\0' || port < 1 || port > 65535) {
    LogUtil::LogWarning(std::string(NtpClient::kPortVariable) + " is not a port; 123 is used");
    return NtpClient::kDefaultPort;
  }
  return static_cast<uint16_t>(port);
}

uint32_t ReadWord(const uint8_t* at) {
  uint32_t raw = 0;
  // Copied rather than cast, since the address need not be aligned for a 32-bit read.
  std::memcpy(&raw, at, sizeof raw);
  // The wire is big-endian.
  if constexpr (std::endian::native == std::endian::little) return NtpClient::SwapEndianness(raw);
  return raw;
}

}  // namespace

NtpClient::NtpClient() : NtpClient(ServerSetting(), PortSetting()) {}

NtpClient::NtpClient(std::string server) : NtpClient(std::move(server), PortSetting()) {}

// A socket that can't be made doesn't throw here; _socket stays null and GetNetworkTime turns that
// into an Error.
NtpClient::NtpClient(std::string server, uint16_t port) : _server(std::move(server)), _port(port) {
  try {
    _socket = std::make_unique<platform::UdpSocket>();
  } catch (const platform::SocketError& error) {
    // The query reports it.
    LogUtil::LogError(std::string("ntp socket: ") + error.what());
  }
}

NtpClient::~NtpClient() {
  // The order matters: deferred work holds this and must go first, and the worker may still be
  // using _socket, so it is joined before Dispose frees it. The join can last as long as a running
  // query.
  if (lockstepDispatcher_ != nullptr) lockstepDispatcher_->DropDeferred(this);
  if (worker_.joinable()) worker_.join();
  Dispose();
}

uint32_t NtpClient::SwapEndianness(uint32_t x) {
  return ((x & 0x000000FFu) << 24) | ((x & 0x0000FF00u) << 8) | ((x & 0x00FF0000u) >> 8) | ((x & 0xFF000000u) >> 24);
}

// Reads up to byte 47, so the reply must hold a full packet.
int64_t NtpClient::TicksOfReply(const uint8_t* reply) {
  const uint64_t seconds = ReadWord(reply + 40);
  const uint64_t fraction = ReadWord(reply + 44);
  // The fraction counts 1/2^32 seconds: 0x80000000 gives 2147483648 * 1000 / 2^32 = 500 ms. 64-bit
  // operands keep both products from overflowing.
  const uint64_t milliseconds = seconds * 1000 + (fraction * 1000) / 0x100000000ULL;
  return kNtpEpochTicks + static_cast<int64_t>(milliseconds) * platform::ticks::kPerMillisecond;
}

int64_t NtpClient::GetNetworkTime() {
  try {
    if (!_socket || !_socket->isOpen()) throw platform::SocketError("the socket is closed");
    uint8_t request[kPacketSize] = {};
    // Binary 00 011 011: no leap warning, version 3, client mode.
    request[0] = 0x1B;
    // A separate buffer: a short reply must not leave the request's bytes standing for the answer.
    uint8_t reply[kPacketSize] = {};
    size_t received = 0;
    try {
      _socket->Connect(_server, _port);
      _socket->SetReceiveTimeout(kReceiveTimeoutMs);
      _socket->Send(request, sizeof request);
      received = _socket->Receive(reply, sizeof reply);
    } catch (...) {
      _socket->Close();
      throw;
    }
    _socket->Close();
    if (received < kPacketSize) throw platform::SocketError("short reply of " + std::to_string(received) + " bytes");
    // Without this check a zeroed transmit time would pass as a valid answer in the year 1900.
    if (ReadWord(reply + 40) == 0 && ReadWord(reply + 44) == 0) throw platform::SocketError("the reply has no transmit time");
    return TicksOfReply(reply);
  } catch (const std::exception& cause) {
    LogUtil::LogError(std::string("network time query to ") + _server + " failed: " + cause.what());
    // Must stay inside the handler, because it nests the exception being handled at that moment.
    std::throw_with_nested(Error());
  }
}

std::string NtpClient::Describe(const std::exception& error) {
  std::string text = error.what();
  try {
    // Does nothing when no cause is nested, which ends the recursion; otherwise each cause is
    // added in brackets after the outer text.
    std::rethrow_if_nested(error);
  } catch (const std::exception& cause) {
    text += " (" + Describe(cause) + ")";
  } catch (...) {
    text += " (unknown cause)";
  }
  return text;
}

void NtpClient::GetNetworkTimeAsync(platform::Dispatcher& dispatcher, Answered answered) {
  auto run = [this]() -> std::pair<std::optional<int64_t>, std::string> {
    try {
      return {GetNetworkTime(), std::string()};
    } catch (const std::exception& error) {
      return {std::nullopt, Describe(error)};
    }
  };
  if (dispatcher.lockstep()) {
    lockstepDispatcher_ = &dispatcher;
    dispatcher.Defer(this, [run, answered = std::move(answered)] {
      auto [ticks, error] = run();
      if (answered) answered(ticks, error);
    });
    return;
  }
  // Assigning over a joinable thread would terminate the program, so a second call first waits for
  // the earlier query.
  if (worker_.joinable()) worker_.join();
  worker_ = std::thread([run, &dispatcher, answered = std::move(answered)]() mutable {
    auto [ticks, error] = run();
    // The posted work holds the answer but not the client, so it can run after the client is gone.
    // The dispatcher is held by reference and must outlive the worker.
    dispatcher.Post([answered = std::move(answered), ticks = ticks, error = std::move(error)] {
      if (answered) answered(ticks, error);
    });
  });
}

void NtpClient::Dispose() {
  if (disposedValue) return;
  if (_socket) _socket->Close();
  _socket.reset();
  disposedValue = true;
}
