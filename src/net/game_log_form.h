#pragma once
// The entries of the two log forms that the game server takes, in the order they are sent: the
// game log ("logs/game") and the etc log ("logs/etc"). The caller enciphers and posts them.
#include <cstdint>
#include <span>
#include <string_view>

#include <nlohmann/json.hpp>

#include "net/log_goods_data.h"

class GameLogForm {
 public:
  // {"version", "content", "stime", "etime", "subcontent" (only when sub is not empty), "record"}:
  // the records as objects of code, prevQty, incDecQty, nowQty and etc. The version is the app's.
  static nlohmann::ordered_json Entries(std::string_view content, std::span<const LogGoodsData> records,
                                        int64_t startTime, int64_t endTime, std::string_view sub);
  // {"version", "content", "subcontent" (only when sub is not empty), "logs"}.
  static nlohmann::ordered_json EtcEntries(std::string_view content, std::string_view logs, std::string_view sub);
  // One record as the server reads it.
  static nlohmann::ordered_json Record(const LogGoodsData& record);
};
