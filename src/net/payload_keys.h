#pragma once
// The two payload key texts shared with the maker's servers: the game-server key
// (EncryptUtility::SECRET_KEY, also the platform service key) and the platform key
// (QdHttpsObject::_mirelKey). Each has one development default, kept in payload_keys.cpp and
// nowhere else; a deployment replaces them through the environment variables named below, read at
// first use. A variable that is set but holds no key text is refused, never replaced by the
// default: the key is then unusable and asking for it throws std::runtime_error naming the
// variable. The texts are never logged nor put in an error text. Any thread.
#include <optional>
#include <string>
#include <string_view>

class PayloadKeys {
 public:
  static constexpr const char* kGameServerKeyVariable = "RPG_GAME_SERVER_KEY";
  static constexpr const char* kPlatformKeyVariable = "RPG_PLATFORM_KEY";

  // Throw std::runtime_error, naming the variable, while its setting is refused.
  static std::string GameServerKey();
  static std::string PlatformKey();
  // Replaces one text; false (nothing changed) unless it is 1 to 32 printable ASCII characters.
  static bool SetGameServerKey(std::string_view key);
  static bool SetPlatformKey(std::string_view key);
  // Back to what the environment or the development defaults give.
  static void Reset();
  // The first refused key setting of the run (these two and RPG_IDENTITY_TOKEN_KEY), naming its
  // variable; none when every key is usable. The executable stops at start on one.
  static std::optional<std::string> SettingError();
  // Whether the text in use is the development default.
  static bool GameServerKeyIsDevelopmentDefault();
  static bool PlatformKeyIsDevelopmentDefault();
};
