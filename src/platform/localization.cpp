/*
 * Loads string tables per locale through a replaceable source and answers text lookups from those
 * already loaded. Selecting a locale starts its preloads and then notifies listeners; each load
 * moves from the pending map to the loaded map, or out of both on failure. Those maps live in a
 * shared block that posted loads reach through a weak pointer, so a load may outlast its settings.
 * Lookups never start a load, so a table must have been loaded first.
 */
#include "platform/localization.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/engine.h"
#include "platform/log.h"

namespace platform {

StringTable::StringTable(std::string tableName, std::string localeCode)
    : tableName_(std::move(tableName)), localeCode_(std::move(localeCode)) {}

// The index holds positions, not pointers, because the vector may move its entries as it grows.
// For the same reason the returned reference must not be kept across later additions.
StringTableEntry& StringTable::AddEntry(std::string key, std::string localizedValue, bool isSmart) {
  if (const auto it = index_.find(key); it != index_.end()) {
    StringTableEntry& entry = entries_[it->second];
    entry.localizedValue = std::move(localizedValue);
    entry.isSmart = isSmart;
    return entry;
  }
  // Must come before the key is moved into the entry. The current size is the position the new
  // entry will get: with two entries present, it is 2.
  index_.emplace(key, entries_.size());
  return entries_.emplace_back(StringTableEntry{std::move(key), std::move(localizedValue), isSmart});
}

StringTableEntry* StringTable::GetEntry(std::string_view key) {
  const auto it = index_.find(std::string(key));
  return it == index_.end() ? nullptr : &entries_[it->second];
}

const StringTableEntry* StringTable::GetEntry(std::string_view key) const {
  return const_cast<StringTable*>(this)->GetEntry(key);
}

void StringTable::OnAfterDeserialize() {
  index_.clear();
  // Later positions overwrite earlier ones. For the keys a, b, a the index maps a to 2; entry 0
  // stays in entries() and is counted, but GetEntry no longer reaches it.
  for (size_t i = 0; i < entries_.size(); ++i) index_[entries_[i].key] = i;
}

std::string StringTable::AssetFileName(std::string_view tableName, std::string_view localeCode) {
  return std::string(tableName) + "_" + std::string(localeCode) + ".json";
}

void MemoryStringTableSource::Add(StringTable table) {
  auto key = std::make_pair(table.tableName(), table.localeCode());
  tables_.insert_or_assign(std::move(key), std::move(table));
}

std::unique_ptr<StringTable> MemoryStringTableSource::Load(std::string_view tableName, std::string_view localeCode) {
  const auto it = tables_.find(std::make_pair(std::string(tableName), std::string(localeCode)));
  if (it == tables_.end()) return nullptr;
  // A copy, so edits to a loaded table do not reach the stored one. The index is copied too and
  // stays right because it holds positions.
  return std::make_unique<StringTable>(it->second);
}

std::unique_ptr<StringTable> FolderStringTableSource::Load(std::string_view tableName, std::string_view localeCode) {
  const std::filesystem::path path = folder_ / StringTable::AssetFileName(tableName, localeCode);
  std::ifstream in(path, std::ios::binary);
  if (!in) return nullptr;
  std::ostringstream text;
  text << in.rdbuf();
  auto table = std::make_unique<StringTable>();
  ReadDataAsset(path.string(), text.str(), *table);
  return table;
}

// A key in neither map is a table not asked for, released, or failed, and the next LoadTableAsync
// for it tries the source again.
struct LocalizationSettings::Shared {
  std::unique_ptr<StringTableSource> source;
  // Keyed by (table name, locale code).
  std::map<std::pair<std::string, std::string>, std::unique_ptr<StringTable>, std::less<>> loaded;
  std::map<std::pair<std::string, std::string>, AsyncOperation, std::less<>> pending;
};

namespace {

std::pair<std::string, std::string> TableKey(std::string_view tableName, const Locale& locale) {
  return {std::string(tableName), locale.code};
}

AsyncOperation FinishedOperation(bool ok) {
  AsyncOperation op;
  if (ok)
    op.Complete();
  else
    op.Fail();
  return op;
}

std::unique_ptr<LocalizationSettings>& Current() {
  static std::unique_ptr<LocalizationSettings> current;
  return current;
}

}  // namespace

LocalizationSettings::LocalizationSettings(std::vector<Locale> locales, std::unique_ptr<StringTableSource> source)
    : locales_(std::move(locales)), shared_(std::make_shared<Shared>()) {
  // A null source becomes an empty in-memory one, so loads can call it without a check and simply
  // find no table.
  shared_->source = source ? std::move(source) : std::make_unique<MemoryStringTableSource>();
}

LocalizationSettings::~LocalizationSettings() = default;

std::unique_ptr<LocalizationSettings> LocalizationSettings::FromContentFolder(const std::filesystem::path& contentFolder) {
  const std::filesystem::path folder = contentFolder / "texts";
  const std::filesystem::path listPath = folder / LOCALES_FILE;
  std::ifstream in(listPath, std::ios::binary);
  if (!in) {
    Log::Error("Localization: no locale list at " + listPath.string());
    return nullptr;
  }
  std::ostringstream text;
  text << in.rdbuf();
  std::vector<Locale> locales;
  try {
    // An entry without a code throws and rejects the whole list, while a missing name just reads
    // as empty.
    const AssetJson json = ParseAssetText(text.str());
    for (const AssetJson& item : json.at("locales"))
      locales.push_back({item.at("code").get<std::string>(), item.value("name", std::string())});
  } catch (const std::exception& e) {
    Log::Error("Localization: the locale list " + listPath.string() + " cannot be read: " + e.what());
    return nullptr;
  }
  return std::make_unique<LocalizationSettings>(std::move(locales), std::make_unique<FolderStringTableSource>(folder));
}

LocalizationSettings& LocalizationSettings::Instance() {
  auto& current = Current();
  // Also reached after SetInstance(nullptr), so callers get a usable object with no locales.
  if (!current) current = std::make_unique<LocalizationSettings>(std::vector<Locale>{}, nullptr);
  return *current;
}

std::unique_ptr<LocalizationSettings> LocalizationSettings::SetInstance(std::unique_ptr<LocalizationSettings> settings) {
  auto previous = std::move(Current());
  Current() = std::move(settings);
  return previous;
}

AsyncOperation LocalizationSettings::InitializationOperation() {
  if (initialization_) return *initialization_;
  // Stored before a locale is selected, so a listener that calls back in here gets this operation
  // and does not start a second initialisation.
  initialization_ = AsyncOperation();
  if (selected_ == nullptr && !locales_.empty()) {
    // An unknown or unset startup code falls through to the first locale in the list.
    const Locale* startup = GetLocale(startupLocaleCode_);
    // Selecting starts the preloads; the operation below joins them.
    SetSelectedLocale(startup != nullptr ? startup : &locales_.front());
  }
  if (selected_ == nullptr) {
    initialization_->Complete();
    return *initialization_;
  }
  AsyncOperation preload = PreloadTablesAsync(preloadTables_, selected_);
  AsyncOperation init = *initialization_;
  // Completes even when a table failed, so a missing text does not hold up the start. Only the
  // selected locale's tables are awaited, not the fallback's. The lambda captures the operation,
  // not these settings.
  preload.OnCompleted([init](const AsyncOperation&) { init.Complete(); });
  return *initialization_;
}

const Locale* LocalizationSettings::GetLocale(std::string_view code) const {
  for (const Locale& locale : locales_)
    if (locale.code == code) return &locale;
  return nullptr;
}

void LocalizationSettings::SetSelectedLocale(const Locale* locale) {
  // Compares addresses, not codes: an equal copy of a locale is refused, because selected_ keeps
  // the pointer and must point into locales_.
  const bool ours = locale == nullptr || std::any_of(locales_.begin(), locales_.end(),
                                                     [locale](const Locale& l) { return &l == locale; });
  if (!ours) {
    Log::Error("Localization: the locale '" + locale->code + "' is not one of the available locales");
    return;
  }
  // Selecting the current locale again neither reloads nor notifies.
  if (locale == selected_) return;
  selected_ = locale;
  // Runs before the listeners, so one that asks for a preload table still loading joins that load.
  if (selected_ != nullptr) StartPreloads(selected_);
  localeChanged_.Invoke(selected_);
}

void LocalizationSettings::StartPreloads(const Locale* locale) {
  if (preloadTables_.empty()) return;
  // The returned operation can be dropped, since the load keeps its own copy.
  PreloadTablesAsync(preloadTables_, locale);
  const Locale* fallback = GetLocale(fallbackLocaleCode_);
  if (fallback != nullptr && fallback != locale) PreloadTablesAsync(preloadTables_, fallback);
}

AsyncOperation LocalizationSettings::LoadTableAsync(std::string_view tableName, const Locale* locale) {
  if (locale == nullptr) {
    Log::Error("Localization: no locale to load the table '" + std::string(tableName) + "' for");
    return FinishedOperation(false);
  }
  auto key = TableKey(tableName, *locale);
  if (shared_->loaded.contains(key)) return FinishedOperation(true);
  if (const auto it = shared_->pending.find(key); it != shared_->pending.end()) return it->second;

  AsyncOperation op;
  // Must precede the load: without an engine it runs inside this call and erases the key, and a
  // later insert would leave the table pending for good.
  shared_->pending.emplace(key, op);
  std::weak_ptr<Shared> weak = shared_;
  // The key is captured by value because tableName is a view that may be gone when the load runs.
  auto load = [weak, key, op] {
    std::shared_ptr<Shared> shared = weak.lock();
    // The settings were destroyed before the load ran; the operation still ends, so nobody waits
    // on it forever.
    if (!shared) {
      op.Fail();
      return;
    }
    // Removed whatever the outcome, so a failed table can be requested again.
    shared->pending.erase(key);
    std::unique_ptr<StringTable> table;
    try {
      table = shared->source->Load(key.first, key.second);
      if (!table) Log::Error("Localization: no string table '" + key.first + "' for the locale '" + key.second + "'");
    } catch (const std::exception& e) {
      Log::Error("Localization: the string table '" + key.first + "' (" + key.second + ") cannot be read: " + e.what());
    }
    if (!table) {
      op.Fail();
      return;
    }
    // Stored before the operation completes, so its callbacks already find the table.
    shared->loaded.insert_or_assign(key, std::move(table));
    op.Complete();
  };
  if (Engine* engine = Engine::Current())
    engine->dispatcher().Post(std::move(load));
  else
    load();
  return op;
}

AsyncOperation LocalizationSettings::PreloadTablesAsync(const std::vector<std::string>& tableNames, const Locale* locale) {
  AsyncOperation all;
  // With no tables no callback would ever run, so the operation is completed here.
  if (tableNames.empty()) {
    all.Complete();
    return all;
  }
  struct Progress {
    size_t total = 0;
    size_t finished = 0;
    bool failed = false;
  };
  auto progress = std::make_shared<Progress>();
  // Set before any callback is registered, so an early finish is not mistaken for the last one.
  progress->total = tableNames.size();
  for (const std::string& name : tableNames) {
    LoadTableAsync(name, locale).OnCompleted([all, progress](const AsyncOperation& one) {
      ++progress->finished;
      // One failure does not stop the others; it decides the result at the end. With three tables
      // progress goes to 1/3, then 2/3, and the third finish completes or fails the whole.
      progress->failed = progress->failed || one.failed();
      if (progress->finished < progress->total) {
        all.SetProgress(static_cast<float>(progress->finished) / static_cast<float>(progress->total));
      } else if (progress->failed) {
        all.Fail();
      } else {
        all.Complete();
      }
    });
  }
  return all;
}

bool LocalizationSettings::IsTableLoaded(std::string_view tableName, const Locale* locale) const {
  return locale != nullptr && shared_->loaded.contains(TableKey(tableName, *locale));
}

void LocalizationSettings::ReleaseTable(std::string_view tableName, const Locale* locale) {
  // Destroys the table, so entry pointers obtained from it become invalid. A load still pending is
  // not cancelled and will store its table afterwards.
  if (locale != nullptr) shared_->loaded.erase(TableKey(tableName, *locale));
}

StringTableEntry* LocalizationSettings::GetTableEntry(std::string_view tableName, std::string_view key,
                                                      const Locale* locale, bool useFallback) {
  if (locale == nullptr) throw LocalizationError("no locale given for the table '" + std::string(tableName) + "'");
  auto find = [&](const Locale& in) -> StringTableEntry* {
    const auto it = shared_->loaded.find(TableKey(tableName, in));
    return it == shared_->loaded.end() ? nullptr : it->second->GetEntry(key);
  };
  StringTableEntry* entry = find(*locale);
  // If "ko" has the key with empty text and the fallback "en" has "Start", the "en" entry is
  // returned. If the fallback has no text either, the result is the first lookup's: the empty
  // entry, or nullptr when the key was missing.
  if (useFallback && (entry == nullptr || entry->localizedValue.empty())) {
    const Locale* fallback = GetLocale(fallbackLocaleCode_);
    if (fallback != nullptr && fallback != locale) {
      if (StringTableEntry* other = find(*fallback); other != nullptr && !other->localizedValue.empty()) return other;
    }
  }
  return entry;
}

}  // namespace platform
