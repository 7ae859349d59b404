#pragma once
// An engine, the game's tables from a content folder of the test's own, the localisation with the
// six locales in the content's order, and a preference store and device of the test's own.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/language_manager.h"
#include "core/string_manager.h"
#include "data/table_test_support.h"
#include "platform/services/device.h"
#include "platform/localization.h"
#include "platform/preferences.h"

namespace core_test {

using TextRows = std::vector<std::pair<std::string, std::string>>;

class LocalizedTextTest : public table_test::TableLoadTest {
 protected:
  LocalizedTextTest()
      : previousPreferences(platform::Preferences::SetCurrent(std::make_unique<platform::MemoryPreferenceStore>())),
        previousLanguage(platform::Device::systemLanguage()),
        previousCulture(platform::Device::currentCultureName()) {
    platform::Device::SetSystemLanguage(platform::SystemLanguage::English);
    platform::Device::SetCurrentCultureName("en-US");
    InstallLocalization({});
  }
  ~LocalizedTextTest() override {
    engine.reset();  // components unsubscribe from the services while those still exist
    platform::LocalizationSettings::SetInstance(nullptr);
    platform::Preferences::SetCurrent(std::move(previousPreferences));
    platform::Device::SetSystemLanguage(previousLanguage);
    platform::Device::SetCurrentCultureName(previousCulture);
  }

  // The six locales, GameTextTable for each locale code given.
  void InstallLocalization(const std::map<std::string, TextRows>& texts) {
    auto source = std::make_unique<platform::MemoryStringTableSource>();
    for (const auto& [code, rows] : texts) {
      platform::StringTable table(StringManager::LOCALIZATION_TABLE_NAME, code);
      for (const auto& [key, text] : rows) table.AddEntry(key, text, true);
      source->Add(std::move(table));
    }
    auto settings = std::make_unique<platform::LocalizationSettings>(
        std::vector<platform::Locale>{{"ko", "Korean"}, {"zh", "Chinese"}, {"en", "English"},
                                      {"id", "Indonesian"}, {"ja", "Japanese"}, {"pt", "Portuguese"}},
        std::move(source));
    settings->SetPreloadTables({StringManager::LOCALIZATION_TABLE_NAME});
    platform::LocalizationSettings::SetInstance(std::move(settings));
  }

  platform::LocalizationSettings& Localization() { return platform::LocalizationSettings::Instance(); }

  // Selects a locale by code and lets its tables load.
  void SelectLocale(const std::string& code) {
    Localization().InitializationOperation();
    Localization().SetSelectedLocale(Localization().GetLocale(code));
    Frames(1);
  }

  // The language manager of the scene, as the title scene loads it.
  LanguageManager* LoadLanguageManager() {
    return engine->CreateNode("LanguageManager")->AddComponent<LanguageManager>();
  }

  // Switches the number style (and the locale) the way the options page does, and lets it settle.
  void UseLanguage(ELanguage language) {
    if (LanguageManager::Instance() == nullptr) LoadLanguageManager();
    LanguageManager::SetLanguageForUi(static_cast<int>(language));
    Frames(3);
  }

  // Loads the tables (replacing those of earlier tests): the constants with the unit threshold, the
  // first time, and the bad-word tables given. Tables added earlier in the test load again.
  void LoadTables(int unitThreshold, const char* nameWords = nullptr, const char* chatWords = nullptr) {
    if (!constantsAdded) {
      content.AddTable("ConstantDataTable", "ConstantDataTableInAsset",
                       "id,value_type,value\nenable_number_unit,int," + std::to_string(unitThreshold) + "\n");
      constantsAdded = true;
    }
    if (nameWords) content.AddTable("BadwordTable", "BadwordTableInAsset", std::string("id,word\n") + nameWords);
    if (chatWords) content.AddTable("BadwordChatTable", "BadwordChatTableInAsset", std::string("id,word\n") + chatWords);
    LoadToEnd();
  }

  StringManager& Strings() { return *StringManager::Instance(); }

  bool constantsAdded = false;
  std::unique_ptr<platform::PreferenceStore> previousPreferences;
  platform::SystemLanguage previousLanguage;
  std::string previousCulture;
};

}  // namespace core_test
