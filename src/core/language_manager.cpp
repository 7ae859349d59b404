/*
 * Picks the language at start from the saved preference or, failing that, the device, and carries
 * later changes through to the localisation. Choices by enum or device language pass through
 * SetLanguageForUi, which records the interface index and maps it to a locale index. A routine on
 * the registered manager then selects that locale, waits for its string table and notifies the
 * listeners. The current index and the listener list are static, shared by all copies.
 */
#include "core/language_manager.h"

#include <stdexcept>
#include <string>

#include "core/string_parse.h"
#include "core/log_util.h"
#include "core/string_manager.h"
#include "platform/engine.h"
#include "platform/preferences.h"

void LanguageManager::Awake() {
  if (instance.IsAlive()) return;  // a second copy stays inert
  Initialize();
}

void LanguageManager::OnDestroy() {
  // A second copy never subscribed, so its destruction must leave the registered one alone.
  if (instance.Get() == this) Dispose();
}

void LanguageManager::Initialize() {
  platform::DontDestroyOnLoad(this);
  // Must come before the language is chosen: SetLanguage(int) starts its routine on the registered
  // instance and only logs an error without one.
  instance = platform::ObjectRef<LanguageManager>(this);

  const platform::SystemLanguage systemLanguage = platform::Device::systemLanguage();
  LogUtil::LogFormat("current systemLanguage : {0}", platform::EnumToString(systemLanguage));

  const std::string saved = platform::Preferences::GetString("lang");
  LogUtil::Log("save Language : " + saved);
  if (!saved.empty()) {
    try {
      SetLanguage(core::ConvertStringToType<ELanguage>(saved));
    } catch (const std::invalid_argument& e) {
      // A stored value that names no language must not stop the start: use the device's.
      LogUtil::LogWarning(std::string("lang preference ignored : ") + e.what());
      SetCountryForSystemLanguage(systemLanguage);
    }
  } else {
    SetCountryForSystemLanguage(systemLanguage);
  }

  // The callback holds an ObjectRef and looks the manager up on every call, so it does nothing
  // once the manager is gone.
  localeChangedListener_ = platform::LocalizationSettings::Instance().AddSelectedLocaleChanged(
      [self = platform::ObjectRef<LanguageManager>(this)](const platform::Locale* locale) {
        if (LanguageManager* manager = self.Get()) manager->OnChangeLocalize(locale);
      });
}

void LanguageManager::Dispose() {
  // Zero means not subscribed, which makes a repeated Dispose harmless.
  if (localeChangedListener_ == 0) return;
  platform::LocalizationSettings::Instance().RemoveSelectedLocaleChanged(localeChangedListener_);
  localeChangedListener_ = 0;
}

void LanguageManager::SetDefaultLanguage() { SetCountryForSystemLanguage(platform::Device::systemLanguage()); }

void LanguageManager::SetCountryForSystemLanguage(platform::SystemLanguage lang) {
  using platform::SystemLanguage;
  ELanguage language = ELanguage::en;
  switch (lang) {
    case SystemLanguage::Chinese:
    case SystemLanguage::ChineseSimplified:
    case SystemLanguage::ChineseTraditional:
      language = ELanguage::zh;
      break;
    case SystemLanguage::English:
      language = ELanguage::en;
      break;
    case SystemLanguage::Indonesian:
      language = ELanguage::id;
      break;
    case SystemLanguage::Japanese:
      language = ELanguage::jp;
      break;
    case SystemLanguage::Korean:
      language = ELanguage::ko;
      break;
    case SystemLanguage::Portuguese:
      language = ELanguage::pt;
      break;
    default: {
      const std::string& cultureName = platform::Device::currentCultureName();
      LogUtil::Log("culture Name : " + cultureName);
      // A culture name such as "zh-TW" still selects Chinese; other names fall back to English.
      language = cultureName.starts_with("zh") ? ELanguage::zh : ELanguage::en;
      break;
    }
  }
  SetLanguageForUi(static_cast<int>(language));
}

void LanguageManager::SetLanguage(ELanguage langauge) {
  const int index = static_cast<int>(langauge);
  // Returns silently, before SetLanguageForUi could log its warning.
  if (index < 0 || index > 5) return;
  SetLanguageForUi(index);
}

void LanguageManager::SetLanguageForUi(int index) {
  if (index < 0 || index >= static_cast<int>(LOCALE_INDEX_BY_LANGUAGE.size())) {
    LogUtil::LogWarning(core::Format("Change Langauge refused : {0} is not a language index, {1} stays", index,
                                     currentLanguage));
    return;
  }
  LogUtil::LogFormat("Change Langauge {0} -> {1}", currentLanguage, index);
  // The index changes at once, while the locale follows later in the routine. The two numberings
  // differ: interface index 3 selects locale index 1.
  currentLanguage = index;
  SetLanguage(LOCALE_INDEX_BY_LANGUAGE[static_cast<size_t>(index)]);
}

void LanguageManager::SetLanguage(int index) {
  LanguageManager* manager = instance.Get();
  if (manager == nullptr) {
    LogUtil::LogError("LanguageManager is not loaded; the locale stays as it is");
    return;
  }
  manager->StartRoutine(manager->RoutineLocalization(index));
}

platform::Routine LanguageManager::RoutineLocalization(int index) {
  // The locale list is read only after the localisation has finished initialising.
  co_await platform::LocalizationSettings::Instance().InitializationOperation();

  platform::LocalizationSettings& settings = platform::LocalizationSettings::Instance();
  const auto& locales = settings.availableLocales();
  if (index < 0 || static_cast<size_t>(index) >= locales.size()) {
    LogUtil::LogError(core::Format("Locale index {0} is beyond the {1} available locales", index, locales.size()));
    co_return;
  }
  settings.SetSelectedLocale(&locales[static_cast<size_t>(index)]);

  int checks = 0;
  // The table is queried at most 1000 times; check 1001 ends the wait without a query, and the
  // same comparison below then tells a timeout from success. The selected locale is fetched anew
  // on every check, so a switch made meanwhile is waited for instead. Capturing checks by
  // reference works because it lives in the coroutine frame across suspensions.
  co_await platform::WaitUntil{[&checks] {
    if (++checks > MAX_TABLE_LOAD_CHECKS) return true;
    platform::LocalizationSettings& now = platform::LocalizationSettings::Instance();
    return now.IsTableLoaded(StringManager::LOCALIZATION_TABLE_NAME, now.selectedLocale());
  }};
  if (checks > MAX_TABLE_LOAD_CHECKS) LogUtil::LogError("로컬라이즈 테이블 정보 호출 실패");

  // Listeners are notified after a timeout too, but not when the locale index was refused.
  onUpdate.Invoke();
}

void LanguageManager::OnChangeLocalize(const platform::Locale*) { onUpdate.Invoke(); }
