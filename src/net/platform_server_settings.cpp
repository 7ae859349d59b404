/*
 * Builds the platform-server client's settings from environment variables over built-in defaults
 * and shares one copy of them through Current.
 */
#include "net/platform_server_settings.h"

#include <cstdlib>
#include <optional>

#include "core/invariant_number.h"
#include "platform/log.h"

PlatformServerSettings PlatformServerSettings::FromEnvironment() {
  PlatformServerSettings settings;
  const auto variable = [](const char* name) -> std::optional<std::string> {
    const char* value = std::getenv(name);
    // A variable set to nothing counts as unset, so it cannot blank the default address.
    if (value == nullptr || *value == '\0') return std::nullopt;
    return std::string(value);
  };
  if (auto url = variable(kUrlVariable)) settings.url = *url;
  if (const auto text = variable(kPlatformCodeVariable)) {
    if (const auto code = core::ParseInvariantInteger<int32_t>(*text))
      settings.platformCode = *code;
    else
      platform::Log::Error(std::string(kPlatformCodeVariable) + " does not read; its default is used");
  }
  return settings;
}

const PlatformServerSettings& PlatformServerSettings::Current() {
  // Initialised on the first call only, so the environment must be set before then; later changes
  // are not seen.
  static const PlatformServerSettings settings = FromEnvironment();
  return settings;
}
