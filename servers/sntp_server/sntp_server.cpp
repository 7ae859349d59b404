/*
 * Answers network-time requests on a loopback UDP socket from a thread of its own. StartLoopback
 * binds the socket and hands it to the constructor, which starts Serve; the destructor stops that
 * thread and then closes the socket. The setters and Serve share the clock, the fixed time and the
 * counts of replies to spoil under one mutex, so a change holds from the next reply built after
 * it.
 */
#include "sntp_server/sntp_server.h"

#include <arpa/inet.h>
#include <chrono>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

namespace servers {
namespace {

// Network byte order whatever the machine's own: 0x01020304 is written as 01 02 03 04.
void PutBigEndian(uint8_t* at, uint32_t value) {
  at[0] = static_cast<uint8_t>(value >> 24);
  at[1] = static_cast<uint8_t>(value >> 16);
  at[2] = static_cast<uint8_t>(value >> 8);
  at[3] = static_cast<uint8_t>(value);
}

int64_t SystemUnixMilliseconds() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace

std::unique_ptr<SntpServer> SntpServer::StartLoopback(uint16_t port) {
  const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_UDP);
  if (fd < 0) return nullptr;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(port);
  socklen_t length = sizeof address;
  if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    ::close(fd);
    return nullptr;
  }
  // The address was read back by getsockname, so this is the real port even when 0 was asked for.
  return std::unique_ptr<SntpServer>(new SntpServer(fd, ntohs(address.sin_port)));
}

// The thread starts in the body, when every member it uses has been set up.
SntpServer::SntpServer(int fd, uint16_t port) : fd_(fd), port_(port), clock_(SystemUnixMilliseconds) {
  thread_ = std::thread([this] { Serve(); });
}

// The thread is joined before the socket is closed, so Serve never works on a closed descriptor.
SntpServer::~SntpServer() {
  stopping_ = true;
  if (thread_.joinable()) thread_.join();
  ::close(fd_);
}

// An empty clock brings back the system time, as calling an empty function would throw. Serve
// calls the clock with the mutex held, so a clock must not call the setters of this server.
void SntpServer::SetClock(Clock clock) {
  std::lock_guard lock(mutex_);
  clock_ = clock ? std::move(clock) : Clock(SystemUnixMilliseconds);
}

void SntpServer::SetTransmitTime(Timestamp timestamp) {
  std::lock_guard lock(mutex_);
  fixed_ = timestamp;
}

void SntpServer::ClearTransmitTime() {
  std::lock_guard lock(mutex_);
  fixed_.reset();
}

// Replaces what is left of an earlier count and does not add to it.
void SntpServer::DropReplies(int count) {
  std::lock_guard lock(mutex_);
  drops_ = count;
}

void SntpServer::ShortReplies(int count, size_t bytes) {
  std::lock_guard lock(mutex_);
  shorts_ = count;
  // Capped at the size of the reply buffer: 20 stays 20 and 100 becomes 48.
  shortBytes_ = bytes < kPacketSize ? bytes : kPacketSize;
}

// Expects a time from 1970 on. For 1500 ms the seconds are 2208988801 and the fraction is
// 2147483648, one half. For 1 ms the fraction is 4294968, which reads back as 1; rounded down to
// 4294967 it would read back as 0.
SntpServer::Timestamp SntpServer::FromUnixMilliseconds(int64_t ms) {
  const int64_t seconds = ms / 1000 + static_cast<int64_t>(kUnixEpochSeconds);
  const int64_t rest = ms % 1000;
  Timestamp stamp;
  stamp.seconds = static_cast<uint32_t>(seconds);
  // The fraction rounded up, so that a reader truncating back to milliseconds lands on `rest`.
  stamp.fraction = static_cast<uint32_t>(((static_cast<uint64_t>(rest) << 32) + 999) / 1000);
  return stamp;
}

void SntpServer::Serve() {
  // Twice the packet size, so that a longer datagram shows its excess length. In a 48-byte buffer
  // it would be cut to 48 and pass for a request.
  uint8_t request[kPacketSize * 2];
  while (!stopping_) {
    pollfd waiting{fd_, POLLIN, 0};
    // A short poll, so that stopping is noticed soon.
    if (::poll(&waiting, 1, 20) <= 0) continue;
    sockaddr_in from{};
    socklen_t fromLength = sizeof from;
    const ssize_t got = ::recvfrom(fd_, request, sizeof request, 0, reinterpret_cast<sockaddr*>(&from), &fromLength);
    if (got != static_cast<ssize_t>(kPacketSize)) continue;
    // Counted before the drop test, so requests left without a reply are included.
    ++requests_;
    uint8_t reply[kPacketSize] = {};
    size_t length = kPacketSize;
    {
      std::lock_guard lock(mutex_);
      // Drops are used up before short replies, and a dropped request does not use up a short one.
      if (drops_ > 0) {
        --drops_;
        continue;
      }
      if (shorts_ > 0) {
        --shorts_;
        length = shortBytes_;
      }
      const Timestamp stamp = fixed_ ? *fixed_ : FromUnixMilliseconds(clock_());
      // Leap indicator 0, version 3, mode 4 (server); stratum 1; the client's transmit time as
      // the originate time.
      reply[0] = 0x1C;
      reply[1] = 1;
      std::memcpy(reply + 24, request + 40, 8);
      // The receive and transmit times are the same stamp, so the server's own handling time reads
      // as zero.
      PutBigEndian(reply + 32, stamp.seconds);
      PutBigEndian(reply + 36, stamp.fraction);
      PutBigEndian(reply + 40, stamp.seconds);
      PutBigEndian(reply + 44, stamp.fraction);
    }
    ::sendto(fd_, reply, length, 0, reinterpret_cast<const sockaddr*>(&from), fromLength);
  }
}

}  // namespace servers
