/*
 * Builds the client's settings by laying environment variables over the struct's defaults.
 * FromEnvironment reads afresh on each call, while Current keeps its first reading for the whole
 * run and copies the test-server switch to PelGlobal.
 */
#include "net/game_server_settings.h"

#include <cstdlib>
#include <mutex>
#include <optional>

#include "core/invariant_number.h"
#include "net/pel_global.h"
#include "platform/log.h"

namespace {

// An empty variable counts as unset, so it keeps the default without a log line.
std::optional<std::string> Variable(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

void Refused(const char* name) { platform::Log::Error(std::string(name) + " does not read; its default is used"); }

// Keeps the default unless the text parses and reaches minimum: a time-out of 0 is refused, a
// store number of 0 is taken.
template <class T>
void ReadNumber(const char* name, T& target, T minimum) {
  const auto text = Variable(name);
  if (!text) return;
  const auto value = core::ParseInvariantInteger<T>(*text);
  if (value && *value >= minimum)
    target = *value;
  else
    Refused(name);
}

}  // namespace

GameServerSettings GameServerSettings::FromEnvironment() {
  GameServerSettings settings;
  if (auto url = Variable(kApiUrlVariable)) {
    while (!url->empty() && url->back() == '/') url->pop_back();
    settings.gameApiUrl = *url;
  }
  if (auto url = Variable(kGatewayUrlVariable)) settings.gatewayUrl = *url;
  // The match is exact: "True" fits neither form, so it is logged and the default stays.
  if (const auto text = Variable(kTestServerVariable)) {
    if (*text == "1" || *text == "true")
      settings.testServerConnect = true;
    else if (*text == "0" || *text == "false")
      settings.testServerConnect = false;
    else
      Refused(kTestServerVariable);
  }
  ReadNumber<int32_t>(kStoreVariable, settings.store, 0);
  if (auto model = Variable(kDeviceModelVariable)) settings.deviceModel = *model;
  if (auto url = Variable(kUnfailUrlVariable)) settings.unfailUrl = *url;
  ReadNumber<int64_t>(kTimeoutVariable, settings.requestTimeoutMs, 1);
  return settings;
}

// Later changes to the environment are not seen here.
const GameServerSettings& GameServerSettings::Current() {
  static const GameServerSettings settings = [] {
    GameServerSettings read = FromEnvironment();
    PelGlobal::TEST_SERVER_CONNECT = read.testServerConnect;
    return read;
  }();
  return settings;
}
