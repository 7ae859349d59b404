// The remote configuration's reply as a fetch takes it (a JSON object of keys with typed values),
// read with every typed getter, then its content-lock entry given to the network manager the way
// the periodic check does. A lock list that does not read says why and leaves the locks as they
// were; one that reads locks exactly its values, and its values written back read the same.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "fuzz_support.h"
#include "net/contents_type.h"
#include "net/network_manager.h"
#include "platform/enum_names.h"
#include "platform/services/remote_config_service.h"

namespace {

const std::vector<std::string> kEarlierLocks = {"Shop", "Summon"};

std::vector<std::string> Names(const ContentsEnumWrapper& wrapper) {
  std::vector<std::string> names;
  for (const ContentsType type : wrapper.values) names.push_back(platform::EnumToString(type));
  return names;
}

std::string Written(const ContentsEnumWrapper& wrapper) {
  nlohmann::json values = nlohmann::json::array();
  for (const ContentsType type : wrapper.values) values.push_back(static_cast<int32_t>(type));
  return nlohmann::json{{"values", values}}.dump();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = (fuzz::RegisterTypesOnce(), fuzz::EngineOnce(), true);
  (void)ready;
  // As the fetch reads it: anything but an object fails the fetch and keeps the old configuration.
  nlohmann::json values = nlohmann::json::parse(fuzz::Text(data, size), nullptr, false);
  if (!values.is_object()) return 0;
  const platform::RemoteConfiguration config(std::move(values));
  for (const std::string& key : config.GetKeys()) {
    fuzz::Check(config.HasKey(key), "a listed key is missing", key);
    (void)config.GetLong(key, 0);
    (void)config.GetDouble(key, 0.0);
    (void)config.GetBool(key, false);
    (void)config.GetString(key, "");
  }

  const std::string text = config.GetString("contentsLock", "{}");
  NetworkManager& network = *NetworkManager::Instance();
  network.UpdateContentLock(R"({"values":[14,15]})");
  fuzz::Check(network.ContentLockList() == kEarlierLocks, "the earlier locks did not take");
  ContentsEnumWrapper read;
  try {
    read = ReadContentsEnumWrapper(text);
  } catch (const std::exception& e) {
    fuzz::Check(*e.what() != '\0', "a lock list that did not read gave no reason", text);
    network.UpdateContentLock(text);
    fuzz::Check(network.ContentLockList() == kEarlierLocks, "a lock list that did not read changed the locks", text);
    return 0;
  }
  network.UpdateContentLock(text);
  const std::vector<std::string> names = Names(read);
  fuzz::Check(network.ContentLockList() == names, "the locks are not the list that read", text);
  for (const ContentsType type : read.values)
    fuzz::Check(NetworkManager::ContentLock(type), "a listed feature is not locked", text);

  // Every value read is the number the text holds, and written back it reads the same.
  const nlohmann::json document = nlohmann::json::parse(text);
  const auto listed = document.find("values");
  const size_t count = listed == document.end() || listed->is_null() ? 0 : listed->size();
  fuzz::Check(count == read.values.size(), "the lock list lost or gained values", text);
  for (size_t i = 0; i < count; ++i)
    fuzz::Check((*listed)[i] == static_cast<int64_t>(read.values[i]), "a lock value reads as another number", text);
  const std::string again = Written(read);
  fuzz::Check(Names(ReadContentsEnumWrapper(again)) == names, "the written lock list reads back different", again);
  return 0;
}
