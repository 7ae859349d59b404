/*
 * Gathers constants that need no instance. The plain values are constexpr and usable at compile
 * time; the two maps sit behind functions, which builds them on first use and avoids depending on
 * the initialization order of other static objects.
 */
#pragma once
// Fixed values compiled into the game: preference keys, start-up and server status texts, a few
// limits and the look of the map difficulties.
#include <map>
#include <string>

#include "battle/world/map_difficulty.h"
#include "platform/color.h"

class ZELRAConstant {
 public:
  // These strings name values kept on the device between runs, so changing one makes the value
  // saved under the old name unreachable. They do not all follow their constants: the device id is
  // stored under "UUID".
  static constexpr const char* PLAYER_PREFS_SAVE_KEY_UI_MERGE_MENU_OPEN = "UIMenuOpen";
  static constexpr const char* PLAYER_PREFS_SAVE_KEY_DEVICE_ID = "UUID";
  static constexpr const char* PLAYER_PREFS_SAVE_KEY_ASSET_CATALOG_HASH = "AssetCatalogHash";
  static constexpr const char* PLAYER_PREFS_SAVE_KEY_ASSET_UPDATE_TIME = "AssetUpdateTime";
  static constexpr const char* PLAYER_PREFS_SAVE_KEY_CHAT_BOARD_HEIGHT = "ChatBoardHeight";
  static constexpr const char* PLAYER_PREFS_SAVE_KEY_GAME_CONFIG_BGM = "GameConfigBGM";
  static constexpr const char* PLAYER_PREFS_SAVE_KEY_GAME_CONFIG_SFX = "GameConfigSFX";
  static constexpr const char* PLAYER_PREFS_SAVE_KEY_TERMS_CONFIRM = "TermsConfirm";
  static constexpr const char* PLAYER_PREFS_SAVE_KEY_SHOW_REVIEW = "SHOW_REVIEW";

  static constexpr const char* TEXT_SERVER_CONNECT_FAIL = "Sever connect fail";
  static constexpr const char* TEXT_ASSET_DOWNLOAD_FAIL = "Asset download fail";
  static constexpr const char* TEXT_TABLE_LOAD_FAIL = "Table load fail";
  static constexpr const char* TEXT_RESTART_PLEASE = "Restart please";
  static constexpr const char* TEXT_ASSET_DOWNLOAD_COMPLETE = "Asset download complete";
  static constexpr const char* TEXT_SUCCESS = "SUCCESS";
  // The placeholder takes the detail to show: 500 gives "FAIL(500)". The two fixed FAIL texts
  // below have no placeholder.
  static constexpr const char* TEXT_FAIL_FROM_SERVER_FORMAT = "FAIL({0})";
  static constexpr const char* TEXT_FAIL_NO_DATA = "FAIL(no data)";
  static constexpr const char* TEXT_FAIL_SERVER_RESPONSE = "FAIL(error response)";
  static constexpr const char* TEXT_JSON_PARSE_FAIL = "parse error";
  static constexpr const char* TEXT_REQUEST_FAIL = "request fail";

  static constexpr int LIMIT_TIME_FOR_GAME_RESTART = 3;
  static constexpr float GAME_SERVER_PING_DELAY = 180.0f;
  static constexpr int EQUIP_UPGRADE_RANDOM_MAX = 10000;
  // The minimum must stay below the maximum for the pair to form a usable range.
  static constexpr float CHAT_BOARD_HEIGHT_MIN = 200.0f;
  static constexpr float CHAT_BOARD_HEIGHT_MAX = 800.0f;

  static constexpr const char* SHOP_GEM_NORMAL_SECTION_NAME = "shop_section_3";
  static constexpr const char* TEST_VERSION_SUFFIX = "_T";
  // Shows the bare count, so 5 gives "5".
  static constexpr const char* DEFAULT_PASS_COUNT_FORMAT = "{0}";

  // UI sprite of each difficulty's icon; empty for Normal, which shows none.
  static const std::map<MapDifficulty, std::string>& DIC_DIFFICULTY_ICON_SPRITE_NAME();
  // Tint of each difficulty's labels and frames.
  static const std::map<MapDifficulty, platform::Color>& DIC_DIFFICULTY_COLOR();
};
