#pragma once
// The only door to the player's cloud save: lists and loads the keys, answers the ban mark, writes
// keys over whatever is stored, and fills a login record from the saved document. Holds no state
// but the service it talks to; every call asks the service again. Main thread only.
//
// A failed request fails its task (logged at error level) rather than answering an empty account,
// so a failed listing or load can never lead the login to overwrite a stored document with
// new-account defaults. IsBannedUser alone answers false on an error, so a failed check never bans.
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/log_util.h"
#include "core/mono_singleton.h"
#include "net/login_data.h"
#include "platform/services/cloud_save_service.h"

class NetworkManager;

class CloudSaveManager : public MonoSingleton<CloudSaveManager> {
 public:
  static constexpr const char* kDataKey = "data";
  static constexpr const char* kBanKey = "ban";

  // The service the calls go to (not owned); without one every task fails with NotInitialized.
  void SetService(platform::CloudSaveService* service) { service_ = service; }
  platform::CloudSaveService* service() const { return service_; }

  platform::ServiceTask<std::vector<std::string>> GetKeysInCloud();
  // True when one key is exactly "ban"; false also when the listing fails.
  platform::ServiceTask<bool> IsBannedUser();
  platform::ServiceTask<platform::CloudSaveItems> LoadAllAsync();
  // Fills data from the item "data": each member of the document by its name, a member that does
  // not read keeps data's value. Without a "data" item logs "No data to update." and changes
  // nothing. A "data" value that is not a JSON object throws nlohmann::json::exception and leaves
  // data as it was.
  static void UpdateLoginData(Game::Network::Server::LoginData& data, const platform::CloudSaveItems& items);
  // Writes every entry in one call, each in its own member order; answers key -> new write lock.
  platform::ServiceTask<std::map<std::string, std::string>> ForceSaveMultipleData(const platform::CloudSaveValues& values);
  platform::ServiceTask<std::string> ForceSaveObjectData(const std::string& key, const nlohmann::json& value);
  // Stores value as a 32-bit integer when the whole text is one, else as a 32-bit float, else as text.
  platform::ServiceTask<platform::NoResult> ForceSaveSingleData(const std::string& key, const std::string& value);
  // The value of key parsed into T; T{} when the key is not stored.
  template <class T>
  platform::ServiceTask<T> RetrieveSpecificData(const std::string& key);
  platform::ServiceTask<platform::NoResult> ListAllCustomKeys(const std::string& customId);

  // The typed value ForceSaveSingleData stores for a text.
  static nlohmann::json TypedValue(const std::string& value);

 private:
  // Runs next on the answer of a succeeded task; a failure is logged and passed on, a cancellation
  // passed on, and an exception out of next fails the task with Other.
  template <class Out, class In, class Next>
  static platform::ServiceTask<Out> Then(const platform::ServiceTask<In>& in, const std::string& what, Next next);
  template <class T>
  static platform::ServiceTask<T> Unavailable();
  static void LogFailure(const std::string& what, const platform::ServiceError& error);

  platform::CloudSaveService* service_ = nullptr;
};

// The save road's write: NetworkManager::cloudSave goes through the cloud-save client's
// ForceSaveMultipleData, looked up at each save.
void InstallCloudSave(NetworkManager& network);

template <class Out, class In, class Next>
platform::ServiceTask<Out> CloudSaveManager::Then(const platform::ServiceTask<In>& in, const std::string& what,
                                                  Next next) {
  platform::ServiceTask<Out> out;
  in.OnCompleted([out, what, next = std::move(next)](const platform::ServiceTask<In>& done) {
    if (done.canceled()) {
      out.Cancel();
      return;
    }
    if (done.failed()) {
      LogFailure(what, done.error());
      out.Fail(done.error());
      return;
    }
    try {
      out.Succeed(next(done.result()));
    } catch (const std::exception& e) {
      const platform::ServiceError error{platform::ServiceErrorKind::Other, e.what()};
      LogFailure(what, error);
      out.Fail(error);
    }
  });
  return out;
}

template <class T>
platform::ServiceTask<T> CloudSaveManager::Unavailable() {
  platform::ServiceTask<T> task;
  const platform::ServiceError error{platform::ServiceErrorKind::NotInitialized, "cloud save service not set"};
  LogFailure("cloud save", error);
  task.Fail(error);
  return task;
}

template <class T>
platform::ServiceTask<T> CloudSaveManager::RetrieveSpecificData(const std::string& key) {
  if (service_ == nullptr) return Unavailable<T>();
  return Then<T>(service_->LoadAsync({key}), "RetrieveSpecificData " + key,
                 [key](const platform::CloudSaveItems& items) -> T {
                   const auto it = items.find(key);
                   if (it == items.end()) {
                     LogUtil::Log("There is no such key as " + key + "!");
                     return T{};
                   }
                   return it->second.value().template get<T>();
                 });
}

// Compiled once, in cloud_save_manager.cpp.
extern template class MonoSingleton<CloudSaveManager>;
