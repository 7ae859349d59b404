#include "platform/services/device.h"

#include <cstdlib>
#include <fstream>
#include <mutex>
#include <optional>
#include <random>

#include "platform/crypto.h"
#include "platform/file_replace.h"
#include "platform/log.h"

namespace platform {
namespace {

struct DeviceSettings {
  SystemLanguage language = SystemLanguage::Unknown;
  std::string cultureName;
};

std::string EnvironmentLocale() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return value;
  }
  return {};
}

DeviceSettings& Settings() {
  static DeviceSettings settings = [] {
    DeviceSettings s;
    s.cultureName = Device::CultureNameFromLocale(EnvironmentLocale());
    s.language = Device::LanguageFromCultureName(s.cultureName);
    return s;
  }();
  return settings;
}

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

struct UniqueId {
  std::mutex mutex;
  std::filesystem::path folder;
  std::optional<std::string> id;
};

UniqueId& Unique() {
  static UniqueId unique;
  return unique;
}

bool IsUniqueId(std::string_view text) {
  if (text.size() != 32) return false;
  for (char c : text)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

std::string NewUniqueId() { return Device::NewIdentifierHex(16); }

struct IdentifierSource {
  std::mutex mutex;
  std::optional<std::mt19937_64> seeded;
};

IdentifierSource& Identifiers() {
  static IdentifierSource source;
  return source;
}

// Replaced whole, so a reader sees the old identifier or the new one.
bool WriteUniqueId(const std::filesystem::path& folder, const std::string& id) {
  const std::string name = Device::kUniqueIdFileName;
  return ReplaceFileWhole(folder / name, folder / (name + ".tmp"), id + "\n").ok;
}

}  // namespace

std::string Device::deviceUniqueIdentifier() {
  UniqueId& unique = Unique();
  std::lock_guard lock(unique.mutex);
  if (unique.id) return *unique.id;
  if (!unique.folder.empty()) {
    const std::filesystem::path path = unique.folder / kUniqueIdFileName;
    std::ifstream in(path, std::ios::binary);
    std::string text;
    if (in && std::getline(in, text) && IsUniqueId(text)) return *(unique.id = text);
    if (in) Log::Warning("device identifier in " + path.string() + " is damaged; a new one is made");
  }
  unique.id = NewUniqueId();
  if (!unique.folder.empty() && !WriteUniqueId(unique.folder, *unique.id))
    Log::Error("device identifier cannot be kept in " + unique.folder.string());
  return *unique.id;
}

void Device::SetDataFolder(std::filesystem::path folder) {
  UniqueId& unique = Unique();
  std::lock_guard lock(unique.mutex);
  unique.folder = std::move(folder);
  unique.id.reset();
}

std::string Device::NewIdentifierHex(size_t byteCount) {
  IdentifierSource& source = Identifiers();
  std::lock_guard lock(source.mutex);
  if (!source.seeded) return crypto::RandomHex(byteCount);
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(byteCount * 2);
  for (size_t i = 0; i < byteCount; ++i) {
    const auto byte = static_cast<uint8_t>((*source.seeded)() >> 56);
    text += kDigits[byte >> 4];
    text += kDigits[byte & 0xf];
  }
  return text;
}

void Device::SeedIdentifiers(std::optional<uint64_t> seed) {
  IdentifierSource& source = Identifiers();
  std::lock_guard lock(source.mutex);
  source.seeded.reset();
  if (seed) source.seeded.emplace(*seed);
}

SystemLanguage Device::systemLanguage() { return Settings().language; }
void Device::SetSystemLanguage(SystemLanguage language) { Settings().language = language; }
const std::string& Device::currentCultureName() { return Settings().cultureName; }
void Device::SetCurrentCultureName(std::string name) { Settings().cultureName = std::move(name); }

std::string Device::CultureNameFromLocale(std::string_view locale) {
  locale = locale.substr(0, locale.find_first_of(".@"));
  if (locale.empty() || locale == "C" || locale == "POSIX") return {};
  std::string name(locale);
  for (char& c : name)
    if (c == '_') c = '-';
  return name;
}

SystemLanguage Device::LanguageFromCultureName(std::string_view cultureName) {
  const std::string name = Lower(cultureName);
  const std::string_view primary = std::string_view(name).substr(0, name.find('-'));
  const std::string_view rest = primary.size() < name.size() ? std::string_view(name).substr(primary.size()) : "";
  if (primary == "zh") {
    if (rest.find("hant") != std::string_view::npos || rest.ends_with("-tw") || rest.ends_with("-hk") ||
        rest.ends_with("-mo"))
      return SystemLanguage::ChineseTraditional;
    if (rest.empty()) return SystemLanguage::Chinese;
    return SystemLanguage::ChineseSimplified;
  }
  struct Code {
    std::string_view code;
    SystemLanguage language;
  };
  static constexpr Code codes[] = {
      {"ar", SystemLanguage::Arabic},     {"nl", SystemLanguage::Dutch},      {"en", SystemLanguage::English},
      {"fr", SystemLanguage::French},     {"de", SystemLanguage::German},     {"id", SystemLanguage::Indonesian},
      {"in", SystemLanguage::Indonesian}, {"it", SystemLanguage::Italian},    {"ja", SystemLanguage::Japanese},
      {"ko", SystemLanguage::Korean},     {"pt", SystemLanguage::Portuguese}, {"ru", SystemLanguage::Russian},
      {"es", SystemLanguage::Spanish},    {"th", SystemLanguage::Thai},       {"tr", SystemLanguage::Turkish},
      {"vi", SystemLanguage::Vietnamese},
  };
  for (const Code& code : codes)
    if (code.code == primary) return code.language;
  return SystemLanguage::Unknown;
}

}  // namespace platform
