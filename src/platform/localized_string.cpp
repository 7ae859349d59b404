/*
 * Keeps a piece of text in step with the selected locale: a table name and an entry key are looked
 * up in LocalizationSettings and the result goes to the registered callbacks. RefreshString does
 * the lookup and is reached from SetReference, OnEnable and the locale listener. When the table is
 * not loaded yet, it starts the load and runs again on completion.
 */
#include "platform/localized_string.h"

#include <algorithm>

#include "platform/localization.h"
#include "platform/object.h"

namespace platform {

LocalizedString::~LocalizedString() { Unsubscribe(); }

void LocalizedString::SetReference(std::string tableName, std::string entryKey) {
  tableName_ = std::move(tableName);
  entryKey_ = std::move(entryKey);
  // While inactive only the reference is stored; OnEnable picks it up later.
  if (isActiveAndEnabled()) RefreshString();
}

int LocalizedString::AddUpdateStringListener(UpdateCallback callback) {
  // An empty callback still uses up an id, so the caller can pass any returned id to
  // RemoveUpdateStringListener.
  const int id = nextListenerId_++;
  if (callback) listeners_.emplace_back(id, std::move(callback));
  return id;
}

void LocalizedString::RemoveUpdateStringListener(int id) {
  std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void LocalizedString::RefreshString() {
  if (tableName_.empty() || entryKey_.empty()) return;
  LocalizationSettings& settings = LocalizationSettings::Instance();
  const Locale* locale = settings.selectedLocale();
  if (locale == nullptr) return;
  if (!settings.IsTableLoaded(tableName_, locale)) {
    // The load may finish after this object is gone, so the callback holds an ObjectRef instead of
    // a bare this, and the locale's code by value.
    ObjectRef<LocalizedString> self(this);
    const std::string localeCode = locale->code;
    settings.LoadTableAsync(tableName_, locale).OnCompleted([self, localeCode](const AsyncOperation& op) {
      LocalizedString* target = self.Get();
      if (op.failed() || target == nullptr || !target->isActiveAndEnabled()) return;
      // A later locale change has refreshed (or will refresh) on its own.
      const Locale* now = LocalizationSettings::Instance().selectedLocale();
      if (now != nullptr && now->code == localeCode) target->RefreshString();
    });
    return;
  }
  const StringTableEntry* entry = settings.GetTableEntry(tableName_, entryKey_, locale);
  // An entry that is not in the table shows its key instead.
  Raise(entry != nullptr ? entry->localizedValue : entryKey_);
}

void LocalizedString::Raise(const std::string& text) {
  // A listener may remove listeners: those removed meanwhile are skipped.
  const auto listeners = listeners_;
  // Walking the copy keeps the loop valid while callbacks change listeners_; a listener added
  // during the pass first hears the next one.
  for (const auto& [id, callback] : listeners) {
    const bool stillListening = std::any_of(listeners_.begin(), listeners_.end(),
                                            [id = id](const auto& entry) { return entry.first == id; });
    if (stillListening) callback(text);
  }
}

void LocalizedString::OnEnable() {
  // Dropping an earlier subscription first keeps the object at one locale listener.
  Unsubscribe();
  ObjectRef<LocalizedString> self(this);
  localeListener_ = LocalizationSettings::Instance().AddSelectedLocaleChanged([self](const Locale*) {
    if (LocalizedString* target = self.Get()) target->RefreshString();
  });
  RefreshString();
}

void LocalizedString::OnDisable() { Unsubscribe(); }

void LocalizedString::Unsubscribe() {
  // 0 means not subscribed, so OnDisable and the destructor can both call this.
  if (localeListener_ == 0) return;
  LocalizationSettings::Instance().RemoveSelectedLocaleChanged(localeListener_);
  localeListener_ = 0;
}

}  // namespace platform
