/*
 * Runs a local HTTP listener over one SQLite connection and gives request handlers their common
 * steps. The tables are opened before Listen starts the thread, because handlers use them as soon
 * as requests arrive. A handler holds the mutex, passes the delay and forced failure, then does
 * its work in a transaction that turns exceptions into refusals. Stop wakes delayed handlers
 * before it joins the listener.
 */
#include "common/loopback_http_server.h"

#include "platform/log.h"

namespace servers {

std::string Text(const nlohmann::ordered_json& body, const char* key) {
  const auto it = body.find(key);
  if (it == body.end() || it->is_null()) return {};
  if (!it->is_string()) throw BadRequest(std::string("member \"") + key + "\" is not a text");
  return it->get<std::string>();
}

int64_t WholeNumber(const nlohmann::ordered_json& body, const char* key, int64_t fallback) {
  const auto it = body.find(key);
  if (it == body.end() || it->is_null()) return fallback;
  // The parser keeps 5.0 as a floating-point number, so it is refused where 5 is taken.
  if (!it->is_number_integer()) throw BadRequest(std::string("member \"") + key + "\" is not a whole number");
  return it->get<int64_t>();
}

std::filesystem::path DatabaseInDataFolder(const std::filesystem::path& dataFolder, const char* fileName) {
  std::error_code ec;
  const std::filesystem::path folder = std::filesystem::absolute(dataFolder, ec);
  // Either way the name starts with "/" or ".", which SQLite reads as a file.
  return (ec ? std::filesystem::path(".") / dataFolder : folder) / fileName;
}

LoopbackHttpServer::LoopbackHttpServer(std::string name) : name_(std::move(name)) {}

LoopbackHttpServer::~LoopbackHttpServer() { Stop(); }

bool LoopbackHttpServer::OpenTables(const std::filesystem::path& file, std::string_view schema) {
  if (started_) return false;
  // Set before the attempt, so a failed open also uses up the one call.
  started_ = true;
  try {
    std::lock_guard lock(mutex);
    db = std::make_unique<platform::SqliteDatabase>(file);
    db->Execute(schema);
  } catch (const std::exception& e) {
    platform::Log::Error(name_ + ": tables: " + e.what());
    return false;
  }
  return true;
}

bool LoopbackHttpServer::Listen(int wantedPort) {
  // Zero or a negative port asks for a free one; a wanted port that is taken gives -1.
  port_ = wantedPort > 0 ? (http.bind_to_port("127.0.0.1", wantedPort) ? wantedPort : -1)
                         : http.bind_to_any_port("127.0.0.1");
  if (port_ <= 0) {
    platform::Log::Error(name_ + ": cannot bind 127.0.0.1");
    return false;
  }
  // Set before the thread starts: set later, it could overwrite the false of a listener that had
  // already ended.
  running_ = true;
  listener_ = std::thread([this] {
    http.listen_after_bind();
    running_ = false;
  });
  // A stop asked before the listener runs would be missed, so the start waits for it.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!http.is_running() && running_ && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return true;
}

void LoopbackHttpServer::Stop() {
  {
    // Changed under the mutex so that a handler about to wait cannot miss the wake-up. The lock
    // ends before the join, since handlers need it to finish.
    std::lock_guard lock(mutex);
    stopping_ = true;
  }
  stopped_.notify_all();
  if (listener_.joinable()) {
    http.stop();
    listener_.join();
  }
  running_ = false;
}

void LoopbackHttpServer::SetReplyDelay(std::chrono::milliseconds delay) {
  std::lock_guard lock(mutex);
  delay_ = delay;
}

void LoopbackHttpServer::FailNext(int status, int count) {
  std::lock_guard lock(mutex);
  // Replaces what is left of an earlier call: after (503, 2) the next two requests get 503 and the
  // third is served; a count of 0 cancels.
  failStatus_ = status;
  failCount_ = count;
}

void LoopbackHttpServer::SetUtcTime(std::optional<int64_t> unixSeconds) {
  std::lock_guard lock(mutex);
  utcTime_ = unixSeconds;
}

std::optional<int> LoopbackHttpServer::DelayThenFailure(std::unique_lock<std::mutex>& lock) {
  // The wait releases the lock, so other requests and the controls go on meanwhile; the failure
  // count is read only afterwards.
  if (delay_.count() > 0) stopped_.wait_for(lock, delay_, [this] { return stopping_; });
  if (failCount_ <= 0) return std::nullopt;
  --failCount_;
  return failStatus_;
}

int64_t LoopbackHttpServer::Now() const {
  if (utcTime_) return *utcTime_;
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::optional<Refusal> LoopbackHttpServer::Transaction(const std::string& asked, const std::function<void()>& answer) {
  try {
    db->Transaction(answer);
  } catch (const BadRequest& e) {
    return Refusal{400, std::string("bad request: ") + e.what()};
  } catch (const std::exception& e) {
    platform::Log::Error(name_ + ": " + asked + ": " + e.what());
    return Refusal{500, "server error"};
  }
  return std::nullopt;
}

}  // namespace servers
