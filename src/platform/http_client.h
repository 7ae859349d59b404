#pragma once
// HTTP on one worker thread: requests are sent one after another in the order they were asked, and
// each completion is handed to the main thread through the dispatcher, so a completion never comes
// before the next drain. In the dispatcher's lockstep a request is sent from the main thread at the
// drain its delay names instead. The transport (libcurl) stays inside http_client.cpp.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/dispatcher.h"

namespace platform {

struct HttpRequest {
  std::string method = "POST";  // "POST" or "GET"
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  // Raw bytes, sent as they are with a POST.
  std::string body;
  // The whole exchange, connection included; 0 or less waits without limit.
  int64_t timeoutMs = 10000;
};

struct HttpResponse {
  // The exchange did not complete (refused, unreachable, timed out, aborted); status and body hold
  // whatever arrived before.
  bool transportError = false;
  bool timedOut = false;
  // The transport's own error number (0 without a transport error).
  int64_t transportCode = 0;
  std::string error;
  // The HTTP status; 0 when no reply line arrived.
  int64_t status = 0;
  std::string body;

  bool IsSuccessStatus() const { return !transportError && status >= 200 && status <= 299; }
};

// A copyable handle of one request; done once its completion was delivered on the main thread.
class HttpOperation {
 public:
  HttpOperation();
  bool isDone() const;
  // Meaningful once done.
  const HttpResponse& response() const;

 private:
  friend class HttpClient;
  struct State;
  std::shared_ptr<State> state_;
};

// One exchange on the calling thread, returning once it is over: for a worker thread that paces
// its own requests. Nothing goes through a dispatcher.
HttpResponse SendBlocking(const HttpRequest& request);

class HttpClient {
 public:
  using Completed = std::function<void(const HttpResponse&)>;

  // The dispatcher must outlive the client.
  explicit HttpClient(Dispatcher& dispatcher);
  // Aborts the request in flight, drops the queued ones (their completions never come) and joins.
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Any thread (the main thread in lockstep). `completed` runs on the main thread before the
  // operation reads done.
  HttpOperation Send(HttpRequest request, Completed completed = {});
  HttpOperation Post(std::string url, std::string body, std::vector<std::pair<std::string, std::string>> headers,
                     int64_t timeoutMs, Completed completed = {});
  HttpOperation Get(std::string url, int64_t timeoutMs, Completed completed = {});

  // Requests asked and not yet completed on the worker.
  size_t pendingCount() const;

 private:
  struct Worker;
  std::unique_ptr<Worker> worker_;
};

}  // namespace platform
