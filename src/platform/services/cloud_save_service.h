#pragma once
// The hosted game services' cloud save: per-player items, each a key and a JSON value with an
// opaque write lock that changes on every write. Saves here write over whatever is stored, without
// a write-lock check, and answer each key's new lock. The tasks end on the main thread on a later
// frame; a refused request fails with Validation, RateLimit or Other.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/services/service_task.h"
#include "platform/services/service_worker.h"

namespace platform {

struct CloudSaveItem {
  std::string key;
  std::string valueJson;  // the stored value as JSON text
  std::string writeLock;

  nlohmann::json value() const { return nlohmann::json::parse(valueJson); }
};

using CloudSaveItems = std::map<std::string, CloudSaveItem>;
// Values to save by key; each value is stored as the text it prints as, members in their order.
using CloudSaveValues = std::map<std::string, nlohmann::ordered_json>;

class CloudSaveService {
 public:
  virtual ~CloudSaveService() = default;

  // The signed-in player's keys, in key order.
  virtual ServiceTask<std::vector<std::string>> ListAllKeysAsync() = 0;
  virtual ServiceTask<CloudSaveItems> LoadAllAsync() = 0;
  // The items of those keys that are stored; the others are absent from the answer.
  virtual ServiceTask<CloudSaveItems> LoadAsync(const std::set<std::string>& keys) = 0;
  // Writes every entry in one transaction (all or none) and answers key -> new write lock.
  virtual ServiceTask<std::map<std::string, std::string>> SaveAsync(const CloudSaveValues& values) = 0;
  // The keys of a custom (not per-player) data set, in key order.
  virtual ServiceTask<std::vector<std::string>> ListAllCustomKeysAsync(const std::string& customId) = 0;
};

class AuthenticationService;

// The embedded default: items in SQLite in the data folder, beside the authentication's players.
// The player is the one `auth` has signed in when an operation is asked; signed out, it fails with
// Other. Keys are 1 to 255 of [A-Za-z0-9_-]; a value's JSON text is at most kMaxValueBytes.
class EmbeddedCloudSaveService : public CloudSaveService {
 public:
  static constexpr size_t kMaxKeyLength = 255;
  static constexpr size_t kMaxValueBytes = 5 * 1024 * 1024;

  EmbeddedCloudSaveService(Dispatcher& dispatcher, std::filesystem::path dataFolder, const AuthenticationService& auth);
  ~EmbeddedCloudSaveService() override;

  ServiceTask<std::vector<std::string>> ListAllKeysAsync() override;
  ServiceTask<CloudSaveItems> LoadAllAsync() override;
  ServiceTask<CloudSaveItems> LoadAsync(const std::set<std::string>& keys) override;
  ServiceTask<std::map<std::string, std::string>> SaveAsync(const CloudSaveValues& values) override;
  ServiceTask<std::vector<std::string>> ListAllCustomKeysAsync(const std::string& customId) override;

  // Tests: the hooks on the next operation (FailNext, CancelNext, HoldNext, Release).
  ServiceWorker& testHooks() { return *worker_; }

 private:
  struct Store;
  std::optional<std::string> CurrentPlayer() const;

  const AuthenticationService& auth_;
  std::unique_ptr<Store> store_;
  std::unique_ptr<ServiceWorker> worker_;
};

}  // namespace platform
