#pragma once
// What the device says about its user: the system language and the culture name of the language
// run time ("ko-KR", "zh-Hans-CN"). Both are settings: at first use they come from the process's
// locale environment (LC_ALL, LC_MESSAGES, LANG); tests and the launcher set them. And the
// device's unique identifier, made once and kept in the data folder.
#include <cstdint>
#include <optional>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/enum_names.h"

namespace platform {

enum class SystemLanguage : int32_t {
  Unknown = 0,
  Arabic,
  Chinese,
  ChineseSimplified,
  ChineseTraditional,
  Dutch,
  English,
  French,
  German,
  Indonesian,
  Italian,
  Japanese,
  Korean,
  Portuguese,
  Russian,
  Spanish,
  Thai,
  Turkish,
  Vietnamese,
};

template <class = void>
constexpr auto DescribeEnum(SystemLanguage) {
  using enum SystemLanguage;
  return platform::MakeEnumTable<SystemLanguage>(
      "SystemLanguage",
      {{"Unknown", Unknown}, {"Arabic", Arabic}, {"Chinese", Chinese}, {"ChineseSimplified", ChineseSimplified},
       {"ChineseTraditional", ChineseTraditional}, {"Dutch", Dutch}, {"English", English}, {"French", French},
       {"German", German}, {"Indonesian", Indonesian}, {"Italian", Italian}, {"Japanese", Japanese},
       {"Korean", Korean}, {"Portuguese", Portuguese}, {"Russian", Russian}, {"Spanish", Spanish},
       {"Thai", Thai}, {"Turkish", Turkish}, {"Vietnamese", Vietnamese}});
}

class Device {
 public:
  static SystemLanguage systemLanguage();
  static void SetSystemLanguage(SystemLanguage language);
  // The culture name; empty for the invariant culture.
  static const std::string& currentCultureName();
  static void SetCurrentCultureName(std::string name);

  // A locale setting of the environment ("ko_KR.UTF-8") as a culture name ("ko-KR") and a system
  // language; "C", "POSIX" and empty give the invariant culture and Unknown.
  static std::string CultureNameFromLocale(std::string_view locale);
  static SystemLanguage LanguageFromCultureName(std::string_view cultureName);

  static constexpr const char* kUniqueIdFileName = "device_id";
  // 32 lowercase hex digits (NewIdentifierHex), made on first use and kept in
  // "<data folder>/device_id", so every run with that folder reports the same one. A missing or
  // damaged file gets a new identifier; without a data folder (or when the file cannot be
  // written) it lasts for the run. Any thread.
  static std::string deviceUniqueIdentifier();
  // The folder that keeps the identifier (empty: none); forgets the identifier read so far.
  static void SetDataFolder(std::filesystem::path folder);

  // `byteCount` bytes as lowercase hex digits for a new name (a device, a new player): secure random
  // bytes, or after SeedIdentifiers a sequence that repeats with the seed, so that a seeded run
  // names the same things (nullopt: secure random bytes again). Never for secrets (tokens, keys).
  // Any thread.
  static std::string NewIdentifierHex(size_t byteCount);
  static void SeedIdentifiers(std::optional<uint64_t> seed);
};

}  // namespace platform
