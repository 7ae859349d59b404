#pragma once
// Settings of the game-server client, read once from the environment (like the other RPG_*
// settings) with one default each: the API base and gateway addresses, the test-server switch, the
// store number, the device model, the reachability probe address and the request time-out.
#include <cstdint>
#include <string>

struct GameServerSettings {
  static constexpr const char* kApiUrlVariable = "RPG_GAME_API_URL";
  static constexpr const char* kGatewayUrlVariable = "RPG_GAME_GATEWAY_URL";
  static constexpr const char* kTestServerVariable = "RPG_TEST_SERVER_CONNECT";
  static constexpr const char* kStoreVariable = "RPG_STORE_NUMBER";
  static constexpr const char* kDeviceModelVariable = "RPG_DEVICE_MODEL";
  static constexpr const char* kUnfailUrlVariable = "RPG_UNFAIL_URL";
  static constexpr const char* kTimeoutVariable = "RPG_GAME_REQUEST_TIMEOUT_MS";

  // The local loopback server's usual place; the executable sets the real one it started.
  std::string gameApiUrl = "http://127.0.0.1:8600";
  std::string gatewayUrl = "http://127.0.0.1:8600/gateway";
  bool testServerConnect = true;
  int32_t store = 1;
  std::string deviceModel = "headless";
  // Empty: no reachability probe address is configured.
  std::string unfailUrl;
  int64_t requestTimeoutMs = 10000;

  // The environment's values over the defaults; a value that does not read is logged (by its
  // variable name) and the default kept.
  static GameServerSettings FromEnvironment();
  // Read on first use; PelGlobal::TEST_SERVER_CONNECT follows it from then on.
  static const GameServerSettings& Current();
};
