/*
 * Turns calls on the cloud save into service requests and shapes their answers for the callers. A
 * request runs through Then, which hands a successful answer to a small lambda, so the lambdas
 * here deal with success alone. The ban check builds on the key listing, and the two single-key
 * writes pick their own key's lock out of the answered map. InstallCloudSave connects the network
 * manager's save hook to the multi-key write and reduces the outcome to an optional error text.
 */
#include "net/cloud_save_manager.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

#include "core/composite_format.h"
#include "net/network_manager.h"
#include "platform/enum_names.h"

using Game::Network::Server::LoginData;
using platform::CloudSaveItems;
using platform::NoResult;
using platform::ServiceTask;

void CloudSaveManager::LogFailure(const std::string& what, const platform::ServiceError& error) {
  LogUtil::LogError(what + " failed (" + platform::EnumToString(error.kind) + "): " + error.message);
}

// The lambda returns the keys unchanged; going through Then is still what gets a failure logged
// under this method's name.
ServiceTask<std::vector<std::string>> CloudSaveManager::GetKeysInCloud() {
  if (service_ == nullptr) return Unavailable<std::vector<std::string>>();
  return Then<std::vector<std::string>>(service_->ListAllKeysAsync(), "GetKeysInCloud",
                                        [](const std::vector<std::string>& keys) { return keys; });
}

// The returned task is completed by hand rather than through Then, because a failed listing has to
// become a successful "false" here. The callback holds a copy of the task, and completing that
// copy completes the one the caller received. Each path through the callback completes it exactly
// once, so a new branch has to do the same or the caller waits forever.
ServiceTask<bool> CloudSaveManager::IsBannedUser() {
  ServiceTask<bool> banned;
  const auto keys = GetKeysInCloud();
  keys.OnCompleted([banned](const ServiceTask<std::vector<std::string>>& done) {
    if (!done.succeeded()) {
      // Already logged when it failed; a check that could not run never bans.
      if (done.canceled()) LogUtil::LogError("IsBannedUser: the key listing was canceled");
      banned.Succeed(false);
      return;
    }
    for (const auto& key : done.result()) {
      // The whole key is compared, case included: "ban" matches, while "Ban" or "ban_log" does
      // not.
      if (key == kBanKey) {
        LogUtil::Log("This user is banned.");
        banned.Succeed(true);
        return;
      }
    }
    LogUtil::Log("This user is not banned.");
    banned.Succeed(false);
  });
  return banned;
}

ServiceTask<CloudSaveItems> CloudSaveManager::LoadAllAsync() {
  if (service_ == nullptr) return Unavailable<CloudSaveItems>();
  return Then<CloudSaveItems>(service_->LoadAllAsync(), "LoadAllAsync",
                              [](const CloudSaveItems& items) { return items; });
}

// Works on items already loaded and makes no request. A missing item is only logged, so a caller
// that must tell "nothing stored" from "filled" has to look for the key itself.
void CloudSaveManager::UpdateLoginData(LoginData& data, const CloudSaveItems& items) {
  const auto it = items.find(kDataKey);
  if (it == items.end()) {
    LogUtil::LogError("No data to update.");
    return;
  }
  // Read into a copy, so a document that is not an object leaves data untouched.
  const auto document = nlohmann::ordered_json::parse(it->second.valueJson);
  // The copy starts from data's current values, which is how members absent from the document keep
  // them. Data is replaced only after from_json returned, so an exception from it cannot leave a
  // half-filled record.
  LoginData updated = data;
  from_json(document, updated);
  data = std::move(updated);
}

// The values overwrite what is stored, and the lock map is passed on as the service answered it.
// Callers that need one key's lock look it up, as LockOf does.
ServiceTask<std::map<std::string, std::string>> CloudSaveManager::ForceSaveMultipleData(
    const platform::CloudSaveValues& values) {
  using Locks = std::map<std::string, std::string>;
  if (service_ == nullptr) return Unavailable<Locks>();
  return Then<Locks>(service_->SaveAsync(values), "ForceSaveMultipleData", [](const Locks& locks) { return locks; });
}

namespace {

// The lock the service answered for key; empty when it answered none.
std::string LockOf(const std::map<std::string, std::string>& locks, const std::string& key) {
  const auto it = locks.find(key);
  return it == locks.end() ? std::string() : it->second;
}

}  // namespace

ServiceTask<std::string> CloudSaveManager::ForceSaveObjectData(const std::string& key, const nlohmann::json& value) {
  if (service_ == nullptr) return Unavailable<std::string>();
  // The text is for the log line only; the value itself is what gets saved. A string is taken as
  // it is because dump would put quotes around it: abc would be logged as "abc".
  const std::string text = value.is_string() ? value.get<std::string>() : value.dump();
  return Then<std::string>(service_->SaveAsync({{key, value}}), "ForceSaveObjectData " + key,
                           [key, text](const std::map<std::string, std::string>& locks) {
                             std::string lock = LockOf(locks, key);
                             LogUtil::LogFormat("Successfully saved {0}:{1} with updated write lock {2}", key, text,
                                                lock);
                             return lock;
                           });
}

// Tries integer, then float, then falls back to text, and a number counts only if it uses up the
// whole string. "42" becomes the integer 42, "12a" stays text because parsing stops at the a, and
// "+5" stays text because from_chars takes no plus sign. Leading zeros are lost: "007" is stored
// as 7.
nlohmann::json CloudSaveManager::TypedValue(const std::string& value) {
  const char* first = value.data();
  const char* last = first + value.size();
  int32_t integer = 0;
  // A whole number beyond 32 bits fails here with a range error and goes on to the float attempt:
  // "3000000000" ends up as the floating-point value 3000000000.0.
  if (auto [end, ec] = std::from_chars(first, last, integer); ec == std::errc() && end == last && !value.empty()) {
    return integer;
  }
  float real = 0;
  // from_chars also reads "inf" and "nan" as floats. JSON has no form for them, so the finite
  // check sends such texts on to be stored as strings.
  if (auto [end, ec] = std::from_chars(first, last, real); ec == std::errc() && end == last && !value.empty() &&
                                                           std::isfinite(real)) {
    // Through the float's shortest text, so 1.1 is stored as 1.1 and not as its widened double.
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, real);
    // to_chars writes no terminating zero, so the string is cut at the returned end pointer.
    return std::stod(std::string(buffer, written.ptr));
  }
  return value;
}

// The log shows the text as it was given, not the typed value that was stored, so "007" is logged
// as 007 although 7 was saved.
ServiceTask<NoResult> CloudSaveManager::ForceSaveSingleData(const std::string& key, const std::string& value) {
  if (service_ == nullptr) return Unavailable<NoResult>();
  return Then<NoResult>(service_->SaveAsync({{key, TypedValue(value)}}), "ForceSaveSingleData " + key,
                        [key, value](const std::map<std::string, std::string>& locks) {
                          LogUtil::Log("Successfully saved " + key + ":" + value + " with updated write lock " +
                                       LockOf(locks, key));
                          return NoResult{};
                        });
}

// The keys go to the log and nowhere else; the task tells the caller just whether the listing
// worked.
ServiceTask<NoResult> CloudSaveManager::ListAllCustomKeys(const std::string& customId) {
  if (service_ == nullptr) return Unavailable<NoResult>();
  return Then<NoResult>(service_->ListAllCustomKeysAsync(customId), "ListAllCustomKeys " + customId,
                        [customId](const std::vector<std::string>& keys) {
                          std::string joined;
                          for (const auto& key : keys) {
                            if (!joined.empty()) joined += ", ";
                            joined += key;
                          }
                          // Only the count line goes through Format. The keys are appended
                          // afterwards, so braces inside a key are not taken for placeholders.
                          LogUtil::Log(core::Format("Keys count for custom ID {0}: {1}\n", customId,
                                                    static_cast<int64_t>(keys.size())) +
                                       "Keys: " + joined);
                          return NoResult{};
                        });
}

// The callback gets nullopt when the save succeeded and a reason otherwise. Each path calls it
// once, including the one where no request is sent.
void InstallCloudSave(NetworkManager& network) {
  network.cloudSave = [](const nlohmann::ordered_json& saveData, NetworkManager::CloudSaveCompleted completed) {
    CloudSaveManager* manager = CloudSaveManager::Instance();
    // Checked before the manager is used, since the hook may run while no manager exists. In that
    // case the callback runs before the hook returns.
    if (manager == nullptr || manager->service() == nullptr) {
      completed(std::string("cloud save unavailable"));
      return;
    }
    platform::CloudSaveValues values;
    // Handed on as they are, so the stored text keeps the document's member order. A text that
    // cannot be printed fails the save's task with the reason.
    for (auto& [key, value] : saveData.items()) values.emplace(key, value);
    // Failure and cancellation need separate branches because a canceled task carries no error to
    // read a message from.
    manager->ForceSaveMultipleData(values).OnCompleted(
        [completed = std::move(completed)](const ServiceTask<std::map<std::string, std::string>>& done) {
          if (done.succeeded()) {
            completed(std::nullopt);
          } else if (done.failed()) {
            completed(done.error().message);
          } else {
            completed(std::string("cloud save canceled"));
          }
        });
  };
}

template class MonoSingleton<CloudSaveManager>;
