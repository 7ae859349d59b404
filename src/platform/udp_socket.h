#pragma once
// A UDP socket over IPv4: name resolution of the peer (its first IPv4 address), connect, a receive
// time-out, send and receive. Failures throw SocketError with the reason.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace platform {

class SocketError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class UdpSocket {
 public:
  // Opens the socket.
  UdpSocket();
  ~UdpSocket();
  UdpSocket(const UdpSocket&) = delete;
  UdpSocket& operator=(const UdpSocket&) = delete;

  bool isOpen() const { return fd_ >= 0; }
  // Resolves `host` and connects to its first IPv4 address on `port`.
  void Connect(const std::string& host, uint16_t port);
  void SetReceiveTimeout(int milliseconds);
  size_t Send(const uint8_t* data, size_t size);
  // One datagram into `buffer`; the bytes received (a longer datagram is cut to `size`). A
  // time-out throws.
  size_t Receive(uint8_t* buffer, size_t size);
  // Later calls do nothing.
  void Close();

 private:
  int fd_ = -1;
};

}  // namespace platform
