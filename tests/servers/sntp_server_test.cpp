// The loopback time server as a client sees it on the wire.
#include "sntp_server/sntp_server.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/udp_socket.h"

namespace {

using servers::SntpServer;

uint32_t Word(const uint8_t* at) {
  return (uint32_t{at[0]} << 24) | (uint32_t{at[1]} << 16) | (uint32_t{at[2]} << 8) | uint32_t{at[3]};
}

TEST(SntpServerTest, ItAnswersA48ByteRequestWithAServerReplyAndIgnoresOtherSizes) {
  auto server = SntpServer::StartLoopback();
  ASSERT_NE(server, nullptr);
  server->SetClock([] { return int64_t{1'704'067'200'250}; });  // 2024-01-01 00:00:00.250 UTC
  platform::UdpSocket socket;
  socket.Connect("127.0.0.1", server->port());
  socket.SetReceiveTimeout(500);
  const std::vector<uint8_t> odd(20, 0x1B);
  socket.Send(odd.data(), odd.size());
  std::vector<uint8_t> request(SntpServer::kPacketSize, 0);
  request[0] = 0x1B;
  request[40] = 0xAB;
  socket.Send(request.data(), request.size());
  std::vector<uint8_t> reply(64, 0);
  ASSERT_EQ(socket.Receive(reply.data(), reply.size()), SntpServer::kPacketSize);
  EXPECT_EQ(reply[0], 0x1C);
  EXPECT_EQ(reply[24], 0xAB) << "the request's transmit time comes back as the originate time";
  EXPECT_EQ(Word(&reply[40]), 3'913'056'000u);
  // 250 ms, rounded up so that a truncating reader gets 250 back.
  EXPECT_EQ((uint64_t{Word(&reply[44])} * 1000) >> 32, 250u);
  EXPECT_EQ(server->requestCount(), 1);
}

TEST(SntpServerTest, ItDropsAndShortensTheRepliesItIsToldTo) {
  auto server = SntpServer::StartLoopback();
  ASSERT_NE(server, nullptr);
  server->DropReplies(1);
  server->ShortReplies(1, 12);
  platform::UdpSocket socket;
  socket.Connect("127.0.0.1", server->port());
  socket.SetReceiveTimeout(300);
  std::vector<uint8_t> request(SntpServer::kPacketSize, 0);
  request[0] = 0x1B;
  std::vector<uint8_t> reply(SntpServer::kPacketSize, 0);
  socket.Send(request.data(), request.size());
  EXPECT_THROW(socket.Receive(reply.data(), reply.size()), platform::SocketError);
  socket.Send(request.data(), request.size());
  EXPECT_EQ(socket.Receive(reply.data(), reply.size()), 12u);
  socket.Send(request.data(), request.size());
  EXPECT_EQ(socket.Receive(reply.data(), reply.size()), SntpServer::kPacketSize);
}

}  // namespace
