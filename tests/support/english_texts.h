/*
 * Turns key and text pairs into an in-memory string table, puts it behind a localisation settings
 * object with English as its one locale, and makes that object the shared instance.
 */
#pragma once
// The localisation with one English GameTextTable of the test's own rows, selected; its table
// loads on the next frame.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/string_manager.h"
#include "platform/localization.h"

namespace test_support {

using TextRows = std::vector<std::pair<std::string, std::string>>;

inline void InstallEnglishTexts(const TextRows& rows) {
  auto source = std::make_unique<platform::MemoryStringTableSource>();
  platform::StringTable table(StringManager::LOCALIZATION_TABLE_NAME, "en");
  for (const auto& [key, text] : rows) table.AddEntry(key, text, true);
  source->Add(std::move(table));
  auto settings = std::make_unique<platform::LocalizationSettings>(std::vector<platform::Locale>{{"en", "English"}},
                                                                   std::move(source));
  settings->SetPreloadTables({StringManager::LOCALIZATION_TABLE_NAME});
  platform::LocalizationSettings::SetInstance(std::move(settings));
  // The unique_ptr is null after the move, so the remaining steps go through the shared instance.
  // Initialisation is asked for first, then English is looked up and selected.
  platform::LocalizationSettings& localization = platform::LocalizationSettings::Instance();
  localization.InitializationOperation();
  localization.SetSelectedLocale(localization.GetLocale("en"));
}

}  // namespace test_support
