/*
 * Holds client-wide constants and one mutable switch, TEST_SERVER_CONNECT, which picks between the
 * test and live variants of the asset folder and the version prefixes. The three selecting
 * functions read the switch at each call, so a text fetched before it changes keeps the old
 * choice.
 */
#pragma once
// The global switches and constants of the client.
#include <cstdint>

#include "platform/enum_names.h"

enum class StoreType : int32_t { NONE = 0, GOOGLE = 1, IOS = 2 };

// A template with a default argument, so the header can be included in many sources; the
// argument's value is not used.
template <class = void>
constexpr auto DescribeEnum(StoreType) {
  using enum StoreType;
  return platform::MakeEnumTable<StoreType>("StoreType", {{"NONE", NONE}, {"GOOGLE", GOOGLE}, {"IOS", IOS}});
}

struct PelGlobal {
  // Selects the test servers and test names; set at start-up.
  static inline bool TEST_SERVER_CONNECT = true;

  static constexpr const char* TEST_SERVER_ASSET_DOWNLOAD_TARGET = "Dev";
  static constexpr const char* LIVE_SERVER_ASSET_DOWNLOAD_TARGET = "Live";
  // Folder of the asset catalog on the content network.
  static const char* Asset_download_target() {
    return TEST_SERVER_CONNECT ? TEST_SERVER_ASSET_DOWNLOAD_TARGET : LIVE_SERVER_ASSET_DOWNLOAD_TARGET;
  }

  // The test prefix begins with the whole live prefix, so a starts-with check for the live one
  // also matches test names.
  static constexpr const char* ROOM_VERSION_PREFIX_TEST = "ZELRA_001_TEST_";
  static constexpr const char* ROOM_VERSION_PREFIX_LIVE = "ZELRA_001_";
  static const char* RoomVersionPrefix() { return TEST_SERVER_CONNECT ? ROOM_VERSION_PREFIX_TEST : ROOM_VERSION_PREFIX_LIVE; }
  // Equal to the room prefixes but separate constants: changing one pair leaves the other as it
  // is.
  static constexpr const char* CHAT_VERSION_PREFIX_TEST = "ZELRA_001_TEST_";
  static constexpr const char* CHAT_VERSION_PREFIX_LIVE = "ZELRA_001_";
  static const char* ChatVersionPrefix() { return TEST_SERVER_CONNECT ? CHAT_VERSION_PREFIX_TEST : CHAT_VERSION_PREFIX_LIVE; }

  // Fixed at compile time, unlike the server switch.
  static constexpr StoreType store_type = StoreType::GOOGLE;
  static constexpr const char* MIREL_SERVICE_NAME = "ZELRAS";

  static constexpr int32_t KILO_BYTE = 1024;
  static constexpr int32_t MEGA_BYTE = 1048576;
  // A month counts as 30 days: 30 * 86400 = 2592000.
  static constexpr int32_t ONE_MONTH_SECOND = 2592000;
  static constexpr int32_t ONE_DAY_SECOND = 86400;
  static constexpr int32_t TWELVE_HOURS_SECOND = 43200;
  static constexpr int32_t ONE_HOUR_SECOND = 3600;
  static constexpr int32_t ONE_MINUTE_SECOND = 60;
  static constexpr float VERSION_CHECK_DELAY = 180.0f;
  static constexpr float EVENT_CHECK_DELAY = 600.0f;

  // Members of a received push message.
  static constexpr const char* PUSH_KEY_TITLE = "NotiTitle";
  static constexpr const char* PUSH_KEY_BODY = "NotiBody";
  static constexpr const char* PUSH_KEY_SHOW_TEXT = "ShowText";
  static constexpr const char* PUSH_KEY_SHOW_TIME = "ShowTime";
  static constexpr int32_t PUSH_DEFAULT_SHOW_TIME = 10;

  static constexpr const char* PLAYER_PREFS_SAVE_KEY_SET_LANGUAGE = "SetLanguage";
  // The Korean text tells the user that the IDFA is used for a better advertising experience.
  static constexpr const char* NSUserTrackingUsageDescription = "더 나은 광고 경험을 위해 IDFA를 사용합니다.";
};
