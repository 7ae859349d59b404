#pragma once
// Chooses the user-interface language, switches the localisation's locale to match and tells
// listeners when texts must be redrawn. StringManager reads CurrentLanguage for its number style.
#include <array>
#include <cstdint>
#include <functional>

#include "core/e_language.h"
#include "platform/callback_list.h"
#include "platform/component.h"
#include "platform/services/device.h"
#include "platform/localization.h"
#include "platform/object.h"
#include "platform/routine.h"

class LanguageManager : public platform::Component {
 public:
  // The locale index of each user-interface index: the localisation lists its locales as Korean,
  // Chinese, English, Indonesian, Japanese, Portuguese.
  static constexpr std::array<int, 6> LOCALE_INDEX_BY_LANGUAGE = {2, 0, 4, 1, 5, 3};
  // Checks of the string table after a locale switch before giving up.
  static constexpr int MAX_TABLE_LOAD_CHECKS = 1000;

  // The registered instance, or nullptr.
  static LanguageManager* Instance() { return instance.Get(); }
  // The user-interface language index; 0 (en) until set.
  static int32_t CurrentLanguage() { return currentLanguage; }

  // Texts must be redrawn. Listeners add themselves while enabled and remove themselves when
  // disabled.
  static int AddOnUpdate(std::function<void()> listener) { return onUpdate.Add(std::move(listener)); }
  static void RemoveOnUpdate(int id) { onUpdate.Remove(id); }

  void Initialize();
  void Dispose();

  static void SetDefaultLanguage();
  static void SetCountryForSystemLanguage(platform::SystemLanguage lang);
  // Values outside the six languages are ignored.
  static void SetLanguage(ELanguage langauge);
  // A user-interface index from 0 to 5; any other is refused with a warning and the current
  // language stays.
  static void SetLanguageForUi(int index);
  // A locale index: switches the localisation on the registered instance over the next frames.
  static void SetLanguage(int index);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  platform::Routine RoutineLocalization(int index);
  void OnChangeLocalize(const platform::Locale* locale);

  static inline platform::ObjectRef<LanguageManager> instance;
  static inline int32_t currentLanguage = 0;
  static inline platform::CallbackList<> onUpdate;

  int localeChangedListener_ = 0;  // 0: not subscribed
};
