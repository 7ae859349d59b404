/*
 * Wraps one IPv4 datagram socket descriptor that the object owns from construction until Close or
 * destruction. Connect fixes the peer, after which Send and Receive need no address. Each
 * operation other than Close throws SocketError once the descriptor is closed, and system failures
 * are turned into the same exception.
 */
#include "platform/udp_socket.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

namespace platform {
namespace {

// Reads errno, so call it right after the failing call, before anything else can change it.
std::string Reason(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

}  // namespace

UdpSocket::UdpSocket() {
  // SOCK_CLOEXEC keeps the descriptor from leaking into programs started by exec.
  fd_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_UDP);
  if (fd_ < 0) throw SocketError(Reason("socket"));
}

UdpSocket::~UdpSocket() { Close(); }

void UdpSocket::Close() {
  if (fd_ < 0) return;
  ::close(fd_);
  // The -1 marks the socket closed, so the destructor does not close a descriptor number that may
  // since have been reused.
  fd_ = -1;
}

void UdpSocket::Connect(const std::string& host, uint16_t port) {
  if (fd_ < 0) throw SocketError("connect: the socket is closed");
  addrinfo hints{};
  // Restricting the lookup to IPv4 is what makes the copy into a sockaddr_in below valid.
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_DGRAM;
  addrinfo* found = nullptr;
  const int resolved = ::getaddrinfo(host.c_str(), nullptr, &hints, &found);
  if (resolved != 0 || found == nullptr) {
    if (found != nullptr) ::freeaddrinfo(found);
    // getaddrinfo reports through its return code, so gai_strerror is used here instead of Reason.
    throw SocketError("resolve " + host + ": " + ::gai_strerror(resolved));
  }
  sockaddr_in address{};
  std::memcpy(&address, found->ai_addr, sizeof address);
  ::freeaddrinfo(found);
  address.sin_port = htons(port);
  // For UDP this sends nothing; it sets the default peer and filters out datagrams from other
  // addresses.
  if (::connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) throw SocketError(Reason("connect"));
}

void UdpSocket::SetReceiveTimeout(int milliseconds) {
  if (fd_ < 0) throw SocketError("receive time-out: the socket is closed");
  timeval timeout{};
  // 1500 ms becomes 1 s and 500000 us; 0 means wait without limit.
  timeout.tv_sec = milliseconds / 1000;
  timeout.tv_usec = (milliseconds % 1000) * 1000;
  if (::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout) != 0) throw SocketError(Reason("setsockopt"));
}

size_t UdpSocket::Send(const uint8_t* data, size_t size) {
  if (fd_ < 0) throw SocketError("send: the socket is closed");
  const ssize_t sent = ::send(fd_, data, size, MSG_NOSIGNAL);
  if (sent < 0) throw SocketError(Reason("send"));
  return static_cast<size_t>(sent);
}

size_t UdpSocket::Receive(uint8_t* buffer, size_t size) {
  if (fd_ < 0) throw SocketError("receive: the socket is closed");
  for (;;) {
    const ssize_t got = ::recv(fd_, buffer, size, 0);
    // Zero is a valid result: an empty datagram, not an end of stream.
    if (got >= 0) return static_cast<size_t>(got);
    // A signal interrupted the wait; the retry starts the full time-out again.
    if (errno == EINTR) continue;
    // An expired SO_RCVTIMEO shows up as one of these codes.
    if (errno == EAGAIN || errno == EWOULDBLOCK) throw SocketError("receive: timed out");
    throw SocketError(Reason("receive"));
  }
}

}  // namespace platform
