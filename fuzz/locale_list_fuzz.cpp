// The locale list of the built texts ("texts/locales.json") read the way the game starts its
// localisation (LocalizationSettings::FromContentFolder). A list that does not read gives no
// settings and an error log; one that reads finds each of its locales by code and starts with one
// of them selected.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "fuzz_support.h"
#include "platform/localization.h"
#include "platform/log.h"

namespace {

namespace fs = std::filesystem;

fs::path ContentFolder() {
  static const fuzz::ScratchFolder run("rpg-fuzz-locales");
  fs::create_directories(run.path() / "texts");
  return run.path();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::RegisterTypesOnce();
  static const fs::path folder = ContentFolder();
  static int errors = 0;
  static const bool counting = [] {
    platform::Log::SetSink([](platform::LogLevel level, std::string_view) {
      if (level == platform::LogLevel::Error) ++errors;
    });
    return true;
  }();
  (void)counting;
  {
    std::ofstream out(folder / "texts" / platform::LocalizationSettings::LOCALES_FILE, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  errors = 0;
  std::unique_ptr<platform::LocalizationSettings> settings = platform::LocalizationSettings::FromContentFolder(folder);
  if (!settings) {
    fuzz::Check(errors > 0, "a locale list refused without an error log");
    return 0;
  }
  for (const platform::Locale& locale : settings->availableLocales()) {
    const platform::Locale* found = settings->GetLocale(locale.code);
    fuzz::Check(found != nullptr && found->code == locale.code, "a listed locale is not found by its code", locale.code);
  }
  const platform::AsyncOperation init = settings->InitializationOperation();
  fuzz::Check(init.isDone() && !init.failed(), "the start with no tables to preload did not finish");
  const platform::Locale* selected = settings->selectedLocale();
  if (settings->availableLocales().empty()) {
    fuzz::Check(selected == nullptr, "a locale selected from an empty list");
  } else {
    fuzz::Check(selected != nullptr && settings->GetLocale(selected->code) == selected,
                "the start selected no locale of the list");
  }
  return 0;
}
