/*
 * Every route to new text ends in RefreshString: enabling, a new reference, a locale change and a
 * finished table load. The locale subscription is held as an id from OnEnable until OnDisable or
 * destruction. The callbacks handed to the settings may run after this component is gone, so they
 * hold an ObjectRef and look the component up again before using it.
 */
#include "platform/ui/localized_string.h"

#include "platform/localization.h"
#include "platform/object.h"

namespace platform {

LocalizedString::~LocalizedString() { Unsubscribe(); }

void LocalizedString::SetReference(std::string tableName, std::string entryKey) {
  tableName_ = std::move(tableName);
  entryKey_ = std::move(entryKey);
  if (isActiveAndEnabled()) RefreshString();
}

void LocalizedString::RefreshString() {
  if (tableName_.empty() || entryKey_.empty()) return;
  LocalizationSettings& settings = LocalizationSettings::Instance();
  const Locale* locale = settings.selectedLocale();
  if (locale == nullptr) return;
  if (!settings.IsTableLoaded(tableName_, locale)) {
    ObjectRef<LocalizedString> self(this);
    const std::string localeCode = locale->code;
    // The locale's code is kept as a string to compare on completion: a load that ends under
    // another locale sends nothing, nor does a failed one. Refreshing reads the names afresh, so a
    // reference changed meanwhile resolves to the new entry.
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
  updateString_.Invoke(entry != nullptr ? entry->localizedValue : entryKey_);
}

void LocalizedString::OnEnable() {
  // Dropping an earlier subscription first keeps at most one.
  Unsubscribe();
  ObjectRef<LocalizedString> self(this);
  localeListener_ = LocalizationSettings::Instance().AddSelectedLocaleChanged([self](const Locale*) {
    if (LocalizedString* target = self.Get()) target->RefreshString();
  });
  RefreshString();
}

void LocalizedString::OnDisable() { Unsubscribe(); }

void LocalizedString::Unsubscribe() {
  if (localeListener_ == 0) return;
  LocalizationSettings::Instance().RemoveSelectedLocaleChanged(localeListener_);
  localeListener_ = 0;
}

}  // namespace platform
