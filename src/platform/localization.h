#pragma once
// Localised string tables: tables by name and locale read from content, the available locales in
// the content's order, the selected locale with a change notification, asynchronous table loads
// with progress, and entries with their localised text and smart-format flag.
//
// Loads finish on a later frame: each one is posted to the running engine's dispatcher, which the
// frame loop drains at the start of the next frame (with no engine, a load runs at once).
// Main thread only.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/async_operation.h"
#include "platform/callback_list.h"
#include "platform/data_asset.h"

namespace platform {

struct Locale {
  std::string code;  // "ko", "zh", "en"...
  std::string name;  // "Korean"

  friend bool operator==(const Locale&, const Locale&) = default;
};

struct StringTableEntry {
  std::string key;
  std::string localizedValue;
  // Smart entries are formatted by the service with named arguments; callers that fill their own
  // placeholders switch it off.
  bool isSmart = false;

  template <class Self = StringTableEntry>
  static constexpr auto AssetFields() {
    return std::make_tuple(Field("key", &Self::key), Field("value", &Self::localizedValue),
                           Field("smart", &Self::isSmart));
  }
};

// One table of one locale. Its asset form: {"tableName", "locale", "entries": [{"key", "value", "smart"}]}.
class StringTable : public ISerializationCallbackReceiver {
 public:
  StringTable() = default;
  StringTable(std::string tableName, std::string localeCode);

  const std::string& tableName() const { return tableName_; }
  const std::string& localeCode() const { return localeCode_; }

  // Adds the entry, or replaces the text and flag of the entry of that key.
  StringTableEntry& AddEntry(std::string key, std::string localizedValue, bool isSmart = false);
  // nullptr when the key is missing.
  StringTableEntry* GetEntry(std::string_view key);
  const StringTableEntry* GetEntry(std::string_view key) const;
  size_t entryCount() const { return entries_.size(); }
  const std::vector<StringTableEntry>& entries() const { return entries_; }

  void OnBeforeSerialize() override {}
  // Rebuilds the key index; a key given twice keeps its last entry.
  void OnAfterDeserialize() override;

  template <class Self = StringTable>
  static constexpr auto AssetFields() {
    return std::make_tuple(Field("tableName", &Self::tableName_), Field("locale", &Self::localeCode_),
                           Field("entries", &Self::entries_));
  }

  // The file name of a table's asset in built content: "<tableName>_<localeCode>.json".
  static std::string AssetFileName(std::string_view tableName, std::string_view localeCode);

 private:
  std::string tableName_;
  std::string localeCode_;
  std::vector<StringTableEntry> entries_;
  std::unordered_map<std::string, size_t> index_;
};

// Where tables come from.
class StringTableSource {
 public:
  virtual ~StringTableSource() = default;
  // A new copy of the table, or nullptr when the content has none. Throws when the content exists
  // but cannot be read.
  virtual std::unique_ptr<StringTable> Load(std::string_view tableName, std::string_view localeCode) = 0;
};

// Tables kept in memory (content made by code, and tests).
class MemoryStringTableSource : public StringTableSource {
 public:
  void Add(StringTable table);
  std::unique_ptr<StringTable> Load(std::string_view tableName, std::string_view localeCode) override;

 private:
  std::map<std::pair<std::string, std::string>, StringTable, std::less<>> tables_;
};

// Table assets in a folder of built content, one file per table and locale (AssetFileName).
class FolderStringTableSource : public StringTableSource {
 public:
  explicit FolderStringTableSource(std::filesystem::path folder) : folder_(std::move(folder)) {}
  std::unique_ptr<StringTable> Load(std::string_view tableName, std::string_view localeCode) override;

 private:
  std::filesystem::path folder_;
};

// Raised by lookups the service cannot answer (no locale given).
class LocalizationError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class LocalizationSettings {
 public:
  using LocaleChangedCallback = std::function<void(const Locale*)>;

  // locales: in the order the content lists them.
  LocalizationSettings(std::vector<Locale> locales, std::unique_ptr<StringTableSource> source);
  ~LocalizationSettings();
  LocalizationSettings(const LocalizationSettings&) = delete;
  LocalizationSettings& operator=(const LocalizationSettings&) = delete;

  // The list of locales in built content, beside the table assets: {"locales": [{"code", "name"}]}.
  static constexpr const char* LOCALES_FILE = "locales.json";
  // The texts of a built content folder (its "texts" folder): the locales of its list, in order, and
  // its table assets. nullptr, with an error log, when the list cannot be read.
  static std::unique_ptr<LocalizationSettings> FromContentFolder(const std::filesystem::path& contentFolder);

  // The process-wide service: one with no locales until one is set.
  static LocalizationSettings& Instance();
  // Makes settings current (a service with no locales for nullptr) and hands back the previous one.
  static std::unique_ptr<LocalizationSettings> SetInstance(std::unique_ptr<LocalizationSettings> settings);

  // Set before initialisation: the locale chosen at start (by code; the first locale otherwise),
  // and the tables loaded for each selected locale.
  void SetStartupLocaleCode(std::string code) { startupLocaleCode_ = std::move(code); }
  void SetPreloadTables(std::vector<std::string> tableNames) { preloadTables_ = std::move(tableNames); }
  // The locale whose entries stand in for missing or empty ones when a lookup asks for fallback;
  // its tables load beside those of every selected locale. Empty: no fallback.
  void SetFallbackLocaleCode(std::string code) { fallbackLocaleCode_ = std::move(code); }

  // The first call starts initialisation: selects the startup locale (when none is selected yet)
  // and preloads its tables. Done once they have loaded (or failed to); every call gives the same
  // operation.
  AsyncOperation InitializationOperation();

  const std::vector<Locale>& availableLocales() const { return locales_; }
  // nullptr when none is selected. The pointer stays valid while these settings live.
  const Locale* selectedLocale() const { return selected_; }
  const Locale* GetLocale(std::string_view code) const;
  // Selects one of availableLocales() (or none, for nullptr); a locale of another list is refused
  // with an error log. A change notifies the listeners and starts loading the preload tables of
  // the new locale.
  void SetSelectedLocale(const Locale* locale);
  // Listeners of the selected locale (see CallbackList for changes during a notification).
  int AddSelectedLocaleChanged(LocaleChangedCallback callback) { return localeChanged_.Add(std::move(callback)); }
  void RemoveSelectedLocaleChanged(int id) { localeChanged_.Remove(id); }

  // Loads a table for a locale on a later frame; the same operation while it is loading, and one
  // already done once it has loaded. Fails (with an error log) when the content lacks the table
  // or cannot be read.
  AsyncOperation LoadTableAsync(std::string_view tableName, const Locale* locale);
  // Loads several; progress is the share of them finished.
  AsyncOperation PreloadTablesAsync(const std::vector<std::string>& tableNames, const Locale* locale);
  bool IsTableLoaded(std::string_view tableName, const Locale* locale) const;
  // Drops a loaded table; later lookups miss until it loads again.
  void ReleaseTable(std::string_view tableName, const Locale* locale);

  // The entry of key in a loaded table, or nullptr when the table is not loaded or lacks the key.
  // With useFallback, a missing entry or one with empty text is taken from the fallback locale's
  // loaded table. Throws LocalizationError for a null locale.
  StringTableEntry* GetTableEntry(std::string_view tableName, std::string_view key, const Locale* locale,
                                  bool useFallback = true);

 private:
  struct Shared;
  void StartPreloads(const Locale* locale);

  std::vector<Locale> locales_;
  std::shared_ptr<Shared> shared_;  // what posted loads reach; they hold it weakly
  const Locale* selected_ = nullptr;
  std::string startupLocaleCode_;
  std::string fallbackLocaleCode_;
  std::vector<std::string> preloadTables_;
  std::optional<AsyncOperation> initialization_;
  CallbackList<const Locale*> localeChanged_;
};

}  // namespace platform
