/*
 * Turns each request into one blocking libcurl transfer and reports the outcome as a response
 * value. Outside lockstep, Send queues a job under the worker's mutex, the worker thread performs
 * it with the mutex released, and the dispatcher runs the completion that fills the state shared
 * by the copies of the operation. In lockstep the transfer runs inside a deferred dispatcher call
 * and the queue is bypassed. Both paths count the request in `pending` and hand the `stopping`
 * flag to the transfer, so shutdown can interrupt it.
 */
#include "platform/http_client.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include <curl/curl.h>

namespace platform {

// Shared by the copies of an operation, so the copy captured by a job and the one handed to the
// caller see the same result.
struct HttpOperation::State {
  // Written and read on the main thread only (the completion sets it from the dispatcher).
  bool done = false;
  HttpResponse response;
};

HttpOperation::HttpOperation() : state_(std::make_shared<State>()) {}

bool HttpOperation::isDone() const { return state_->done; }

const HttpResponse& HttpOperation::response() const { return state_->response; }

namespace {

void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

size_t AppendBody(char* data, size_t size, size_t count, void* user) {
  static_cast<std::string*>(user)->append(data, size * count);
  // libcurl takes a count other than the one it offered as a write failure and ends the transfer.
  return size * count;
}

// Aborts the transfer once the client is going away.
int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  // A non-zero result makes curl_easy_perform return an abort error, which Perform reports as a
  // transport error.
  return static_cast<const std::atomic<bool>*>(user)->load() ? 1 : 0;
}

HttpResponse Perform(const HttpRequest& request, const std::atomic<bool>& stopping) {
  HttpResponse response;
  CURL* curl = curl_easy_init();
  if (curl == nullptr) {
    response.transportError = true;
    response.error = "curl_easy_init failed";
    return response;
  }
  curl_slist* headers = nullptr;
  // curl_slist_append copies the text, so the temporary string may die at once.
  for (const auto& [name, value] : request.headers) headers = curl_slist_append(headers, (name + ": " + value).c_str());
  // Zeroed so that an empty first character later means libcurl wrote no message and the generic
  // text for the code is used.
  char errorText[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
  // Keeps libcurl from using signals for timeouts, which does not suit transfers off the main
  // thread.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  // Certificates are checked the standard way (the library's defaults); only http and https.
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  if (request.method == "POST") {
    curl_easy_setopt(curl, CURLOPT_POST, 1L);
    // libcurl keeps this pointer without copying, so the request must stay unchanged until the
    // transfer ends. The explicit size lets the body contain zero bytes.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.data());
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
  } else {
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
  }
  // No "Expect: 100-continue" pause before larger bodies.
  headers = curl_slist_append(headers, "Expect:");
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  if (request.timeoutMs > 0) curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutMs));
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, AppendBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);
  // Progress is not called unless this is switched off, and shutdown would then wait for the
  // transfer to end by itself.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &stopping);

  const CURLcode code = curl_easy_perform(curl);
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  response.status = status;
  // An HTTP error status is not a transport error: a 404 reply leaves the code at CURLE_OK, with
  // status 404 and the reply's body.
  if (code != CURLE_OK) {
    response.transportError = true;
    response.timedOut = code == CURLE_OPERATION_TIMEDOUT;
    response.transportCode = static_cast<int64_t>(code);
    response.error = errorText[0] != '\0' ? std::string(errorText) : std::string(curl_easy_strerror(code));
  }
  curl_slist_free_all(headers);
  curl_easy_cleanup(curl);
  return response;
}

}  // namespace

HttpResponse SendBlocking(const HttpRequest& request) {
  GlobalInit();
  static const std::atomic<bool> kNeverStopping{false};
  return Perform(request, kNeverStopping);
}

struct HttpClient::Worker {
  struct Job {
    HttpRequest request;
    HttpOperation operation;
    Completed completed;
  };

  // Started in the constructor body, when the members Loop uses are already initialised.
  explicit Worker(Dispatcher& d) : dispatcher(d) { thread = std::thread([this] { Loop(); }); }

  // The completion, on the main thread.
  static void Complete(const HttpOperation& operation, const Completed& completed, HttpResponse response) {
    operation.state_->response = std::move(response);
    if (completed) completed(operation.state_->response);
    // Set last, so the callback still sees the operation as not done while its response can
    // already be read.
    operation.state_->done = true;
  }

  ~Worker() {
    {
      // Changing the flag under the mutex keeps the worker from missing the wake between testing
      // its condition and going to sleep.
      std::lock_guard lock(mutex);
      stopping = true;
      queue.clear();
    }
    wake.notify_all();
    thread.join();
  }

  void Loop() {
    std::unique_lock lock(mutex);
    for (;;) {
      wake.wait(lock, [this] { return stopping.load() || !queue.empty(); });
      if (stopping) return;
      Job job = std::move(queue.front());
      queue.pop_front();
      // Released for the transfer so that Send and pendingCount do not wait on the network.
      lock.unlock();
      HttpResponse response = Perform(job.request, stopping);
      lock.lock();
      // Counted down before the completion is posted, so pendingCount can be 0 while an operation
      // does not yet read done.
      --pending;
      if (stopping) return;
      // The state is touched on the main thread only.
      dispatcher.Post([operation = job.operation, completed = std::move(job.completed),
                       response = std::move(response)]() mutable {
        Complete(operation, completed, std::move(response));
      });
    }
  }

  Dispatcher& dispatcher;
  mutable std::mutex mutex;
  std::condition_variable wake;
  std::deque<Job> queue;
  size_t pending = 0;
  std::atomic<bool> stopping{false};
  std::thread thread;
};

HttpClient::HttpClient(Dispatcher& dispatcher) {
  GlobalInit();
  worker_ = std::make_unique<Worker>(dispatcher);
}

// Deferred lockstep sends hold a raw pointer to the worker, so they are dropped before worker_ is
// destroyed.
HttpClient::~HttpClient() { worker_->dispatcher.DropDeferred(this); }

HttpOperation HttpClient::Send(HttpRequest request, Completed completed) {
  HttpOperation operation;
  if (worker_->dispatcher.lockstep()) {
    // Sent from the main thread at its due drain, which waits for the answer.
    {
      std::lock_guard lock(worker_->mutex);
      ++worker_->pending;
    }
    // Registered under this client's address, the key by which the destructor drops it.
    worker_->dispatcher.Defer(this, [worker = worker_.get(), request = std::move(request), operation,
                                     completed = std::move(completed)]() mutable {
      HttpResponse response = Perform(request, worker->stopping);
      {
        std::lock_guard lock(worker->mutex);
        --worker->pending;
      }
      Worker::Complete(operation, completed, std::move(response));
    });
    return operation;
  }
  {
    std::lock_guard lock(worker_->mutex);
    // The job and its count change under one lock, so the worker cannot finish a job that was not
    // yet counted.
    worker_->queue.push_back(Worker::Job{std::move(request), operation, std::move(completed)});
    ++worker_->pending;
  }
  worker_->wake.notify_all();
  return operation;
}

HttpOperation HttpClient::Post(std::string url, std::string body, std::vector<std::pair<std::string, std::string>> headers,
                               int64_t timeoutMs, Completed completed) {
  HttpRequest request;
  request.method = "POST";
  request.url = std::move(url);
  request.body = std::move(body);
  request.headers = std::move(headers);
  request.timeoutMs = timeoutMs;
  return Send(std::move(request), std::move(completed));
}

HttpOperation HttpClient::Get(std::string url, int64_t timeoutMs, Completed completed) {
  HttpRequest request;
  request.method = "GET";
  request.url = std::move(url);
  request.timeoutMs = timeoutMs;
  return Send(std::move(request), std::move(completed));
}

size_t HttpClient::pendingCount() const {
  std::lock_guard lock(worker_->mutex);
  return worker_->pending;
}

}  // namespace platform
