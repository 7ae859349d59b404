#pragma once
// The protected preferences: values the game must not mix with the player's own settings (when the
// assets were last downloaded, for one), kept in a store of their own. In a data folder they live
// in their own file, "<dataDir>/protected/preferences.json", with the plain store's guarantees
// (atomic saves, a damaged file kept aside). Main thread only.
#include <filesystem>
#include <memory>

#include "platform/preferences.h"

namespace platform {

class ProtectedPreferences {
 public:
  static constexpr const char* kFolderName = "protected";

  // The current store; an in-memory store until one is set.
  static PreferenceStore& Current();
  // Makes store current (an in-memory store for nullptr) and hands back the previous one.
  static std::unique_ptr<PreferenceStore> SetCurrent(std::unique_ptr<PreferenceStore> store);
  // The file store of a data folder.
  static std::unique_ptr<PreferenceStore> OpenInDataFolder(const std::filesystem::path& dataDir);

  static int64_t GetLong(std::string_view key, int64_t defaultValue = 0) { return Current().GetInt64(key, defaultValue); }
  // Sets the value and saves the store at once.
  static void SetLong(std::string_view key, int64_t value);
};

}  // namespace platform
