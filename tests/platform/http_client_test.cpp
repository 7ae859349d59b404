// The HTTP client against a local server: status and body, raw POST bodies with their headers,
// time-outs and transport errors, completions only on the main thread through the dispatcher.
#include "platform/http_client.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// Runs a real server on a loopback port in its own thread, while the test thread plays the main
// thread by draining the dispatcher. Each test makes its own client, so the client is gone before
// the dispatcher and the server are destroyed.
class HttpClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Echoes the content type and the body joined by "|", so one string shows that both arrived.
    // Sent cuts at the first "|" to get the body back. The status is 201 so that a test can tell
    // it was read from the response.
    server.Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
      response.status = 201;
      response.set_content(request.get_header_value("Content-Type") + "|" + request.body, "text/plain");
    });
    server.Get("/missing", [](const httplib::Request&, httplib::Response& response) {
      response.status = 404;
      response.set_content("no such page", "text/plain");
    });
    server.Get("/slow", [](const httplib::Request&, httplib::Response& response) {
      // Longer than the 150 ms limit of the time-out test and well within the 5000 ms used
      // elsewhere, so the same page serves as a time-out and as a slow success.
      std::this_thread::sleep_for(600ms);
      response.set_content("late", "text/plain");
    });
    // The port is bound before the thread starts, so Url has its number as soon as SetUp returns.
    // If binding fails, the assertion leaves before a thread exists.
    port = server.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    listener = std::thread([this] { server.listen_after_bind(); });
  }
  void TearDown() override {
    server.stop();
    // The check covers a thread that was never started and a second call, which happens when a
    // test has already torn the server down itself.
    if (listener.joinable()) listener.join();
  }

  // The body the echo handler saw.
  static std::string Sent(const platform::HttpResponse& r) { return r.body.substr(r.body.find('|') + 1); }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

  // Drains the dispatcher as a frame loop would until the operation is done.
  bool Await(const platform::HttpOperation& operation) {
    // The limit turns a request that never completes into a false result instead of a hang, which
    // is why callers assert on the return value.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!operation.isDone() && std::chrono::steady_clock::now() < deadline) {
      // Completion callbacks run inside this call, on the test's own thread, so they can change
      // the test's locals without a lock.
      dispatcher.Drain();
      std::this_thread::sleep_for(2ms);
    }
    return operation.isDone();
  }

  platform::Dispatcher dispatcher;
  httplib::Server server;
  // Must be joined before it is destroyed, otherwise the program terminates; TearDown does this.
  std::thread listener;
  int port = 0;
};

TEST_F(HttpClientTest, APostSendsItsRawBodyAndHeadersAndReadsStatusAndBody) {
  platform::HttpClient client(dispatcher);
  int calls = 0;
  // The length is given because the body holds a null byte: 7 characters of JSON, the null and 4
  // of "tail" make 12. Without it the string would end at the null and the test would not cover
  // raw bodies.
  const std::string body("{\"a\":1}\0tail", 12);
  platform::HttpOperation operation =
      client.Post(Url("/echo"), body, {{"Content-Type", "application/json"}}, 5000, [&](const platform::HttpResponse& r) {
        ++calls;
        EXPECT_EQ(r.status, 201);
      });
  // Nothing completes before the main thread drains.
  std::this_thread::sleep_for(200ms);
  // The pause gives the request time to finish at the server, so only the missing drain holds the
  // completion back.
  EXPECT_FALSE(operation.isDone());
  EXPECT_EQ(calls, 0);
  ASSERT_TRUE(Await(operation));
  EXPECT_EQ(calls, 1);
  const platform::HttpResponse& response = operation.response();
  EXPECT_FALSE(response.transportError);
  EXPECT_TRUE(response.IsSuccessStatus());
  // The strings are compared by length as well as content, so a body cut at the null byte would
  // fail here.
  EXPECT_EQ(response.body, "application/json|" + body);
}

TEST_F(HttpClientTest, StatusesOutsideTheSuccessRangeAreNoTransportError) {
  platform::HttpClient client(dispatcher);
  platform::HttpOperation operation = client.Get(Url("/missing"), 5000);
  ASSERT_TRUE(Await(operation));
  EXPECT_FALSE(operation.response().transportError);
  EXPECT_EQ(operation.response().status, 404);
  EXPECT_EQ(operation.response().body, "no such page");
  EXPECT_FALSE(operation.response().IsSuccessStatus());
}

TEST_F(HttpClientTest, ATimeOutAndARefusedConnectionAreTransportErrors) {
  platform::HttpClient client(dispatcher);
  // The limit of 150 ms runs out while the handler is still in its 600 ms sleep.
  platform::HttpOperation slow = client.Get(Url("/slow"), 150);
  ASSERT_TRUE(Await(slow));
  EXPECT_TRUE(slow.response().transportError);
  EXPECT_TRUE(slow.response().timedOut);
  EXPECT_FALSE(slow.response().error.empty());
  EXPECT_FALSE(slow.response().IsSuccessStatus());

  TearDown();  // nobody listens on the port any more
  platform::HttpOperation refused = client.Get(Url("/missing"), 2000);
  ASSERT_TRUE(Await(refused));
  EXPECT_TRUE(refused.response().transportError);
  // A refused connection is told apart from a time-out by this flag alone, as both set
  // transportError. No response arrived, so the status stays 0.
  EXPECT_FALSE(refused.response().timedOut);
  EXPECT_EQ(refused.response().status, 0);
}

TEST_F(HttpClientTest, RequestsRunInOrderAndAClientGoingAwayDropsWhatIsLeft) {
  std::vector<std::string> order;
  {
    platform::HttpClient client(dispatcher);
    platform::HttpOperation first = client.Post(Url("/echo"), "1", {}, 5000, [&](const auto& r) { order.push_back(Sent(r)); });
    platform::HttpOperation second = client.Post(Url("/echo"), "2", {}, 5000, [&](const auto& r) { order.push_back(Sent(r)); });
    // Waiting for the second request is enough: requests run in order, so the first must be done
    // by then.
    ASSERT_TRUE(Await(second));
    EXPECT_TRUE(first.isDone());
    // Queued behind a slow one, then the client is destroyed: neither completes.
    client.Get(Url("/slow"), 5000, [&](const auto&) { order.push_back("slow"); });
    client.Get(Url("/missing"), 5000, [&](const auto&) { order.push_back("dropped"); });
    // Gives the slow request time to start, but far less than the 600 ms it needs to finish before
    // the client is destroyed.
    std::this_thread::sleep_for(50ms);
  }
  // A completion left in the dispatcher would run now and add to the list, which must still hold
  // only the two echoes.
  dispatcher.Drain();
  EXPECT_EQ(order, (std::vector<std::string>{"1", "2"}));
}

// In lockstep a request is sent at the drain its delay names and answered within it, however
// long the server takes; a client going away drops what it had not sent.
TEST_F(HttpClientTest, InLockstepARequestIsAnsweredAtItsDueDrainAndNotBefore) {
  // With a delay of 3, requests made before the first drain are due at the third.
  dispatcher.SetLockstep(true, 3);
  std::vector<std::string> order;
  {
    platform::HttpClient client(dispatcher);
    platform::HttpOperation slow = client.Get(Url("/slow"), 5000, [&](const auto& r) { order.push_back(r.body); });
    platform::HttpOperation echo = client.Post(Url("/echo"), "2", {}, 5000, [&](const auto& r) { order.push_back(Sent(r)); });
    EXPECT_EQ(client.pendingCount(), 2u);
    // Real time passing must not complete anything in lockstep; only drains count.
    std::this_thread::sleep_for(50ms);
    dispatcher.Drain();
    dispatcher.Drain();
    EXPECT_FALSE(slow.isDone());
    EXPECT_TRUE(order.empty());
    // The third drain waits out the slow handler and answers both requests in the order they were
    // made, so "late" comes before "2".
    dispatcher.Drain();
    EXPECT_TRUE(slow.isDone());
    EXPECT_TRUE(echo.isDone());
    EXPECT_EQ(order, (std::vector<std::string>{"late", "2"}));
    EXPECT_EQ(client.pendingCount(), 0u);
    client.Post(Url("/echo"), "dropped", {}, 5000, [&](const auto&) { order.push_back("dropped"); });
  }
  // Four drains go past the delay of 3, so the last request would have been answered by now if the
  // client's end had not dropped it.
  for (int i = 0; i < 4; ++i) dispatcher.Drain();
  EXPECT_EQ(order.size(), 2u);
  EXPECT_EQ(dispatcher.deferredCount(), 0u);
}

}  // namespace
