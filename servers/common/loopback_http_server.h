#pragma once
// What the loopback game and platform servers share: an HTTP listener on 127.0.0.1 over SQLite
// tables, the test controls (a reply delay, failing the next requests, a set clock), the readers of
// a request's members, one transaction per request and the record of what was answered. Only the
// servers' own .cpp files include it: it carries the HTTP layer.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "platform/services/sqlite_database.h"

namespace servers {

// A form the server cannot take; answered with HTTP 400 and the reason.
struct BadRequest : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A member a handler reads: absent or null reads as empty (or the fallback); any other type is refused.
std::string Text(const nlohmann::ordered_json& body, const char* key);
int64_t WholeNumber(const nlohmann::ordered_json& body, const char* key, int64_t fallback = 0);

// Tables kept in fileName of dataFolder, by its absolute path (never read as a URI or as ":memory:").
std::filesystem::path DatabaseInDataFolder(const std::filesystem::path& dataFolder, const char* fileName);

// A request refused: the HTTP status and its reason in plain text.
struct Refusal {
  int status = 0;
  std::string reason;
};

class LoopbackHttpServer {
 public:
  // The name starts the server's log lines ("game server").
  explicit LoopbackHttpServer(std::string name);
  // Stops first.
  ~LoopbackHttpServer();
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  // Opens the tables and creates what the schema names; false (logged) when they cannot be opened.
  // Once only: false on a second call.
  bool OpenTables(const std::filesystem::path& file, std::string_view schema);
  // Binds 127.0.0.1 (on a free port for 0) and serves the routes set on http on a thread of its own;
  // false (logged) when it cannot bind.
  bool Listen(int wantedPort);
  // Ends the listener; requests being delayed are answered at once. Idempotent.
  void Stop();
  bool IsRunning() const { return running_; }
  int Port() const { return port_; }

  void SetReplyDelay(std::chrono::milliseconds delay);
  void FailNext(int status, int count);
  void SetUtcTime(std::optional<int64_t> unixSeconds);

  // The rest is called under the lock.
  // Waits out the reply delay (a stop cuts it short), then takes a failure asked for: its status.
  std::optional<int> DelayThenFailure(std::unique_lock<std::mutex>& lock);
  // The server's clock in Unix seconds; the system clock when not set.
  int64_t Now() const;
  // One request's answer in one transaction: a request refused half-way leaves the tables as they
  // were. A BadRequest is refused with 400 and its reason; any other fault with 500, logged with
  // what was asked.
  std::optional<Refusal> Transaction(const std::string& asked, const std::function<void()>& answer);

  httplib::Server http;
  // Guards the controls, the tables (one connection shared by the handler threads) and what the
  // servers keep beside them.
  mutable std::mutex mutex;
  std::unique_ptr<platform::SqliteDatabase> db;

 private:
  std::string name_;
  std::thread listener_;
  int port_ = -1;
  std::atomic<bool> running_{false};
  bool started_ = false;
  std::condition_variable stopped_;
  bool stopping_ = false;
  std::chrono::milliseconds delay_{0};
  int failStatus_ = 500;
  int failCount_ = 0;
  std::optional<int64_t> utcTime_;
};

// A server that keeps every request it answered as a Record (one with a "status").
template <typename Record>
struct RecordingServer : LoopbackHttpServer {
  using LoopbackHttpServer::LoopbackHttpServer;

  // Answers with the status and the body as plain text (no body when null) and keeps the record.
  void Send(Record& record, httplib::Response& response, int status, const std::string* body) {
    record.status = status;
    response.status = status;
    if (body) response.set_content(*body, "text/plain");
    received.push_back(std::move(record));
  }
  void Refuse(Record& record, httplib::Response& response, int status, const std::string& reason) {
    Send(record, response, status, &reason);
  }

  std::vector<Record> received;
};

// A started server, or nullptr when it could not start (it logs why).
template <typename Server>
std::unique_ptr<Server> StartedOrNull(typename Server::Options options) {
  auto server = std::make_unique<Server>(std::move(options));
  if (!server->Start()) return nullptr;
  return server;
}

}  // namespace servers
