/*
 * Reads a JSON object from a file on the worker thread and swaps it in as the current
 * configuration on the main thread. The work step only fills a shared holder; the apply step moves
 * it into the state and then calls the listeners, so they already read the new values. A throw in
 * the work step skips apply, which leaves the old configuration in place.
 */
#include "platform/services/remote_config_service.h"

#include <fstream>
#include <limits>

#include "platform/log.h"

namespace platform {

// The pointer leads into values_, so it must not be kept past a fetch that replaces the
// configuration.
const nlohmann::json* RemoteConfiguration::Find(const std::string& key) const {
  if (!values_.is_object()) return nullptr;
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &*it;
}

std::vector<std::string> RemoteConfiguration::GetKeys() const {
  std::vector<std::string> keys;
  if (values_.is_object())
    for (const auto& item : values_.items()) keys.push_back(item.key());
  return keys;
}

int64_t RemoteConfiguration::GetLong(const std::string& key, int64_t fallback) const {
  const nlohmann::json* value = Find(key);
  if (value == nullptr) return fallback;
  if (value->is_number_integer()) {
    // An unsigned value above the int64_t maximum would turn negative in the conversion:
    // 9223372036854775808 gives the fallback, 9223372036854775807 is returned. A value written as
    // 3.0 is a float in JSON and also gives the fallback.
    if (value->is_number_unsigned() && value->get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
      return fallback;
    return value->get<int64_t>();
  }
  return fallback;
}

double RemoteConfiguration::GetDouble(const std::string& key, double fallback) const {
  const nlohmann::json* value = Find(key);
  // Integers pass is_number too, so a stored 3 reads as 3.0.
  return value != nullptr && value->is_number() ? value->get<double>() : fallback;
}

bool RemoteConfiguration::GetBool(const std::string& key, bool fallback) const {
  const nlohmann::json* value = Find(key);
  return value != nullptr && value->is_boolean() ? value->get<bool>() : fallback;
}

std::string RemoteConfiguration::GetString(const std::string& key, const std::string& fallback) const {
  const nlohmann::json* value = Find(key);
  if (value == nullptr) return fallback;
  // A stored number 5 comes back as "5" and a stored true as "true"; only a missing key gives the
  // fallback.
  return value->is_string() ? value->get<std::string>() : value->dump();
}

EmbeddedRemoteConfigService::EmbeddedRemoteConfigService(Dispatcher& dispatcher, std::filesystem::path file)
    : file_(std::move(file)), state_(std::make_shared<State>()), worker_(std::make_unique<ServiceWorker>(dispatcher)) {}

ServiceTask<NoResult> EmbeddedRemoteConfigService::FetchConfigsAsync(const nlohmann::json&, const nlohmann::json&) {
  auto fetched = std::make_shared<nlohmann::json>();
  // The completion holds its own share of the state, so it does not depend on the service object
  // still being there.
  auto state = state_;
  return worker_->Run<NoResult>(
      [file = file_, fetched] {
        std::ifstream in(file, std::ios::binary);
        if (!in) throw ServiceException(ServiceErrorKind::Other, "The remote configuration could not be read.");
        // With exceptions turned off, malformed text yields a discarded value, which is not an
        // object and so fails the check below.
        auto values = nlohmann::json::parse(in, nullptr, false);
        if (!values.is_object())
          throw ServiceException(ServiceErrorKind::Other, "The remote configuration is not a JSON object.");
        *fetched = std::move(values);
        return NoResult{};
      },
      [state, fetched](const NoResult&) {
        state->config = RemoteConfiguration(std::move(*fetched));
        const auto listeners = state->listeners;  // a listener may add another
        for (const auto& listener : listeners) {
          // One failing listener neither stops the others nor leaves the fetch unfinished.
          try {
            listener(ConfigResponse{});
          } catch (const std::exception& e) {
            Log::Exception(e.what());
          }
        }
      });
}

void EmbeddedRemoteConfigService::AddFetchCompleted(FetchCompleted listener) {
  // An empty function is ignored, since calling it on a fetch would throw.
  if (listener) state_->listeners.push_back(std::move(listener));
}

}  // namespace platform
