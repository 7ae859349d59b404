// The network-time query against a real loopback time server on a free UDP port.
#include "net/ntp_client.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/dispatcher.h"
#include "platform/log.h"
#include "platform/ticks.h"
#include "sntp_server/sntp_server.h"

namespace {

using servers::SntpServer;

// 2024-01-01 00:00:00 UTC in seconds since 1900.
constexpr uint32_t k2024 = 3'913'056'000u;

// Each test gets its own loopback server and log capture. Members are destroyed in reverse order,
// so the capture outlives the server and still takes lines logged while the server shuts down.
class NtpClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server = SntpServer::StartLoopback();
    ASSERT_NE(server, nullptr);
  }
  // Needs the port that SetUp obtained. Every call makes a new client, because one client answers
  // a single query.
  std::unique_ptr<NtpClient> Client() { return std::make_unique<NtpClient>("127.0.0.1", server->port()); }
  // The failure's whole text, causes included; empty when the query answered.
  std::string Failure(NtpClient& client) {
    try {
      client.GetNetworkTime();
    } catch (const NtpClient::Error& error) {
      return NtpClient::Describe(error);
    }
    return {};
  }

  platform::LogCapture log;
  std::unique_ptr<SntpServer> server;
};

TEST_F(NtpClientTest, TheTransmitTimeIsMillisecondsFrom1900Truncated) {
  struct Case {
    // Counted in units of 1/2^32 second, as in the NTP timestamp format, so 0x80000000 is half a
    // second.
    uint32_t fraction;
    int milliseconds;
  };
  const int64_t newYear = platform::ticks::FromDate(2024, 1, 1);
  // 0x40000000 / 2^32 * 1000 gives 250. 0xFFFFFFFF is just short of a full second and must give
  // 999; rounding would give 1000 and spill into the next second.
  for (const Case& c : {Case{0, 0}, Case{0x80000000u, 500}, Case{1, 0}, Case{0xFFFFFFFFu, 999}, Case{0x40000000u, 250}}) {
    server->SetTransmitTime({k2024, c.fraction});
    auto client = Client();
    EXPECT_EQ(client->GetNetworkTime(), newYear + c.milliseconds * platform::ticks::kPerMillisecond) << c.fraction;
  }
  // Five cases make five requests: an answered query is not repeated.
  EXPECT_EQ(server->requestCount(), 5);
}

TEST_F(NtpClientTest, TheServerAnswersFromItsClock) {
  // The server clock counts Unix milliseconds and the client answers in ticks. The 123 ms pass
  // through the 32-bit binary fraction on the way, so the two conversions together must not lose a
  // millisecond.
  server->SetClock([] { return int64_t{1'800'000'000'123}; });
  auto client = Client();
  EXPECT_EQ(client->GetNetworkTime(), platform::ticks::FromUnixMilliseconds(1'800'000'000'123));
}

TEST_F(NtpClientTest, EveryFailureIsTheOneErrorWithItsCauseAndTheSocketIsClosed) {
  struct Case {
    const char* what;
    std::function<void()> arrange;
    const char* cause;
  };
  // An SNTP packet is 48 bytes, so 40 are too few to hold the transmit time. A transmit time of
  // all zeros means that the server has none to give.
  const std::vector<Case> cases = {
      {"short reply", [this] { server->ShortReplies(1, 40); }, "short reply of 40 bytes"},
      {"no transmit time", [this] { server->SetTransmitTime({0, 0}); }, "no transmit time"},
  };
  for (const Case& c : cases) {
    c.arrange();
    auto client = Client();
    const std::string failure = Failure(*client);
    EXPECT_TRUE(failure.starts_with("Failed to get network time.")) << c.what << ": " << failure;
    EXPECT_NE(failure.find(c.cause), std::string::npos) << c.what << ": " << failure;
    // One client answers one query.
    server->ClearTransmitTime();
    // The second query fails on the socket that the first failure closed, whatever the server
    // would send now.
    EXPECT_NE(Failure(*client).find("the socket is closed"), std::string::npos) << c.what;
  }
  EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "network time query to 127.0.0.1 failed: short reply of 40 bytes"));
}

TEST_F(NtpClientTest, ASecondQueryOnTheSameClientFails) {
  server->SetTransmitTime({k2024, 0});
  auto client = Client();
  EXPECT_NO_THROW(client->GetNetworkTime());
  EXPECT_THROW(client->GetNetworkTime(), NtpClient::Error);
  // The second call fails inside the client: no further request reaches the server.
  EXPECT_EQ(server->requestCount(), 1);
}

TEST_F(NtpClientTest, ADroppedReplyFailsAfterTheReceiveTimeOut) {
  server->DropReplies(1);
  auto client = Client();
  const auto start = std::chrono::steady_clock::now();
  const std::string failure = Failure(*client);
  const auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_NE(failure.find("timed out"), std::string::npos) << failure;
  // The 50 ms of slack allow for a timer that fires a little early. There is no upper bound, so a
  // slow machine does not fail the test.
  EXPECT_GE(waited, std::chrono::milliseconds(NtpClient::kReceiveTimeoutMs - 50));
}

TEST_F(NtpClientTest, ANameThatDoesNotResolveFails) {
  NtpClient client("", server->port());
  EXPECT_NE(Failure(client).find("resolve"), std::string::npos);
}

TEST_F(NtpClientTest, InLockstepTheQueryRunsAtTheNextDrain) {
  server->SetTransmitTime({k2024, 0x80000000u});
  platform::Dispatcher dispatcher;
  dispatcher.SetLockstep(true);
  auto client = Client();
  std::optional<int64_t> answer;
  // Starts non-empty, so that the empty text checked below proves that the callback wrote it.
  std::string error = "none yet";
  client->GetNetworkTimeAsync(dispatcher, [&](std::optional<int64_t> ticks, const std::string& text) {
    answer = ticks;
    error = text;
  });
  EXPECT_EQ(server->requestCount(), 0) << "asked at the drain, not in the call";
  EXPECT_FALSE(answer.has_value());
  // In lockstep both the query and its callback are complete when Drain() returns, so no waiting
  // loop is needed.
  dispatcher.Drain();
  EXPECT_EQ(answer, platform::ticks::FromDate(2024, 1, 1, 0, 0, 0, 500));
  EXPECT_EQ(error, "");
}

TEST_F(NtpClientTest, OffLockstepTheAnswerIsPostedToTheMainThread) {
  server->SetTransmitTime({k2024, 0});
  platform::Dispatcher dispatcher;
  auto client = Client();
  std::optional<int64_t> answer;
  client->GetNetworkTimeAsync(dispatcher, [&](std::optional<int64_t> ticks, const std::string&) { answer = ticks; });
  // Up to 500 rounds of 10 ms, about five seconds. Each round has to drain, because the callback
  // runs from there; if time runs out, answer stays empty and the last check fails.
  for (int i = 0; i < 500 && !answer; ++i) {
    dispatcher.Drain();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(answer, platform::ticks::FromDate(2024, 1, 1));
}

TEST_F(NtpClientTest, DisposeClosesOnceAndSwapEndiannessReversesTheBytes) {
  auto client = Client();
  client->Dispose();
  EXPECT_TRUE(client->disposed());
  // A second Dispose is allowed and does nothing harmful; a query afterwards throws the usual
  // error.
  client->Dispose();
  EXPECT_THROW(client->GetNetworkTime(), NtpClient::Error);
  // Four different bytes, so that a swap of only some of them would show.
  EXPECT_EQ(NtpClient::SwapEndianness(0x11223344u), 0x44332211u);
}

}  // namespace
