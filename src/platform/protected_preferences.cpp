/*
 * Keeps the current store in a slot private to this code, which Current reads and SetCurrent
 * swaps.
 */
#include "platform/protected_preferences.h"

namespace platform {
namespace {

// Filled on first use and never left null between calls, so Current dereferences it unchecked.
std::unique_ptr<PreferenceStore>& CurrentSlot() {
  static std::unique_ptr<PreferenceStore> current = std::make_unique<MemoryPreferenceStore>();
  return current;
}

}  // namespace

PreferenceStore& ProtectedPreferences::Current() { return *CurrentSlot(); }

std::unique_ptr<PreferenceStore> ProtectedPreferences::SetCurrent(std::unique_ptr<PreferenceStore> store) {
  if (!store) store = std::make_unique<MemoryPreferenceStore>();
  // The move empties the slot until the next line refills it.
  std::unique_ptr<PreferenceStore> previous = std::move(CurrentSlot());
  CurrentSlot() = std::move(store);
  return previous;
}

// Only builds the store; SetCurrent must still install it.
std::unique_ptr<PreferenceStore> ProtectedPreferences::OpenInDataFolder(const std::filesystem::path& dataDir) {
  return std::make_unique<FilePreferenceStore>(dataDir / kFolderName);
}

void ProtectedPreferences::SetLong(std::string_view key, int64_t value) {
  Current().SetInt64(key, value);
  Current().Save();
}

}  // namespace platform
