#pragma once
// The hosted game services' remote configuration: a fetch, sent with the user's and the app's
// attribute records, replaces the application configuration (keys with typed values) and raises
// the fetch-completed event before its task ends, on the main thread on a later frame. A failed
// fetch keeps the configuration it had and raises nothing.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/services/service_task.h"
#include "platform/services/service_worker.h"

namespace platform {

// A fetched configuration. Typed reads answer the default when the key is missing or its value is
// not of that type; GetString gives a text as it is and any other value as its JSON text.
class RemoteConfiguration {
 public:
  RemoteConfiguration() = default;
  explicit RemoteConfiguration(nlohmann::json values) : values_(std::move(values)) {}

  bool HasKey(const std::string& key) const { return values_.is_object() && values_.contains(key); }
  std::vector<std::string> GetKeys() const;
  int64_t GetLong(const std::string& key, int64_t fallback = 0) const;
  double GetDouble(const std::string& key, double fallback = 0.0) const;
  bool GetBool(const std::string& key, bool fallback = false) const;
  std::string GetString(const std::string& key, const std::string& fallback = "") const;

 private:
  const nlohmann::json* Find(const std::string& key) const;
  nlohmann::json values_ = nlohmann::json::object();
};

struct ConfigResponse {
  bool fromRemote = true;  // the values came from the fetch (not the cache)
};

class RemoteConfigService {
 public:
  using FetchCompleted = std::function<void(const ConfigResponse&)>;
  virtual ~RemoteConfigService() = default;

  virtual ServiceTask<NoResult> FetchConfigsAsync(const nlohmann::json& userAttributes, const nlohmann::json& appAttributes) = 0;
  virtual const RemoteConfiguration& appConfig() const = 0;
  // Listeners run in the order added, on every completed fetch.
  virtual void AddFetchCompleted(FetchCompleted listener) = 0;
};

// The embedded default reads the configuration from a JSON object in a content file at every
// fetch (the attributes are not used); a missing or malformed file fails the fetch with Other.
class EmbeddedRemoteConfigService : public RemoteConfigService {
 public:
  EmbeddedRemoteConfigService(Dispatcher& dispatcher, std::filesystem::path file);

  ServiceTask<NoResult> FetchConfigsAsync(const nlohmann::json& userAttributes, const nlohmann::json& appAttributes) override;
  const RemoteConfiguration& appConfig() const override { return state_->config; }
  void AddFetchCompleted(FetchCompleted listener) override;

  // Tests: the hooks on the next fetch (FailNext, CancelNext, HoldNext, Release).
  ServiceWorker& testHooks() { return *worker_; }

 private:
  struct State {
    RemoteConfiguration config;
    std::vector<FetchCompleted> listeners;
  };
  std::filesystem::path file_;
  std::shared_ptr<State> state_;
  std::unique_ptr<ServiceWorker> worker_;
};

}  // namespace platform
