/*
 * Turns the argument list into LaunchOptions in one left-to-right pass, stopping at the first bad
 * flag or value with an error and no options. A valued flag given twice keeps its last value,
 * except --dev, whose commands add up. The check that spans two flags waits until the loop is
 * over, so their order does not matter. The default data folder comes from the environment
 * instead.
 */
#include "app/launch_options.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/rooms/enet_room_client.h"

namespace app {
namespace {

// The whole text has to be the number: from_chars skips no leading space and takes no plus sign,
// so " 12", "+12" and "12x" all fail, as does a value outside T's range. With "12x" the 12 is
// already stored in out when false comes back, so the result must be checked before out is used.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  auto [ptr, ec] = std::from_chars(begin, end, out);
  return ec == std::errc() && ptr == end && !text.empty();
}

}  // namespace

ParseResult ParseLaunchOptions(const std::vector<std::string>& args) {
  ParseResult result;
  LaunchOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& flag = args[i];
    // Moves the loop's own index, so the value is not read as a flag on the next round. Whatever
    // follows is taken, dashes or not: "--data-dir --mute" names a folder "--mute" and mutes
    // nothing.
    auto value = [&](std::string& out) -> bool {
      if (i + 1 >= args.size()) {
        result.error = flag + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (flag == "--headless") {
      // Both switches are set together here and under --window, so they stay opposite and the
      // later flag wins.
      o.headless = true;
      o.window = false;
    } else if (flag == "--window") {
      o.window = true;
      o.headless = false;
    } else if (flag == "--window-size") {
      if (!value(v)) return result;
      int w = 0, h = 0, used = 0;
      // %n stores how many characters were read and does not count towards the 2 that sscanf
      // returns. Comparing it with the length refuses trailing text: "1280x720" reads 8 of 8,
      // "1280x720p" only 8 of 9.
      if (std::sscanf(v.c_str(), "%dx%d%n", &w, &h, &used) != 2 || used != static_cast<int>(v.size()) || w < 64 || h < 64 ||
          w > 16384 || h > 16384) {
        result.error = "--window-size takes WIDTHxHEIGHT (64 to 16384 each), not '" + v + "'";
        return result;
      }
      o.windowWidth = w;
      o.windowHeight = h;
    } else if (flag == "--mute") {
      o.mute = true;
    } else if (flag == "--screenshot") {
      if (!value(o.screenshot)) return result;
    } else if (flag == "--help" || flag == "-h") {
      // Help leaves by the same road as an error, with options empty; helpAsked is what tells the
      // two apart.
      result.helpAsked = true;
      result.error = "help";
      return result;
    } else if (flag == "--data-dir") {
      if (!value(o.dataDir)) return result;
    } else if (flag == "--content") {
      if (!value(o.content)) return result;
    } else if (flag == "--game-server") {
      if (!value(o.gameServer)) return result;
    } else if (flag == "--platform-server") {
      if (!value(o.platformServer)) return result;
    } else if (flag == "--room-server") {
      if (!value(o.roomServer)) return result;
      std::string host;
      uint16_t port = 0;
      // Parsed only to refuse a malformed address early: host and port are dropped and the text
      // itself is kept.
      if (!platform::EnetRoomClient::ParseAddress(o.roomServer, host, port)) {
        result.error = "--room-server takes HOST:PORT, not '" + o.roomServer + "'";
        return result;
      }
    } else if (flag == "--seed") {
      if (!value(v)) return result;
      if (!ParseNumber(v, o.seed)) {
        result.error = "--seed takes a non-negative integer, not '" + v + "'";
        return result;
      }
      o.seedGiven = true;
    } else if (flag == "--minutes") {
      if (!value(v)) return result;
      // from_chars reads "inf" and "nan" as doubles, and nan < 0 is false, so the sign test alone
      // would let nan through.
      if (!ParseNumber(v, o.minutes) || !std::isfinite(o.minutes) || o.minutes < 0) {
        result.error = "--minutes takes a non-negative number, not '" + v + "'";
        return result;
      }
      o.minutesGiven = true;
    } else if (flag == "--frames") {
      if (!value(v)) return result;
      int64_t n = 0;
      if (!ParseNumber(v, n) || n < 0) {
        result.error = "--frames takes a non-negative integer, not '" + v + "'";
        return result;
      }
      o.frames = n;
    } else if (flag == "--speed") {
      if (!value(v)) return result;
      if (!ParseNumber(v, o.speed) || !std::isfinite(o.speed) || o.speed <= 0) {
        result.error = "--speed takes a positive number, not '" + v + "'";
        return result;
      }
    } else if (flag == "--ui-test-scene") {
      o.uiTestScene = true;
    } else if (flag == "--stat-overlay") {
      o.statOverlay = true;
    } else if (flag == "--developer") {
      o.developer = true;
    } else if (flag == "--dev") {
      if (!value(v)) return result;
      // "--dev A --dev B" becomes "A;B", the same as one --dev "A;B".
      if (!o.developerCommands.empty()) o.developerCommands += ";";
      o.developerCommands += v;
    } else if (flag == "--utc") {
      if (!value(v)) return result;
      o.utcStartSeconds = ParseUtcSeconds(v);
      if (!o.utcStartSeconds) {
        result.error = "--utc takes Unix seconds or YYYY-MM-DDTHH:MM:SSZ, not '" + v + "'";
        return result;
      }
    } else if (flag == "--download-rate") {
      if (!value(v)) return result;
      int64_t n = 0;
      if (!ParseNumber(v, n) || n <= 0) {
        result.error = "--download-rate takes a positive number of bytes per frame, not '" + v + "'";
        return result;
      }
      o.downloadBytesPerFrame = n;
    } else if (flag == "--version-code") {
      if (!value(v)) return result;
      int64_t n = 0;
      if (!ParseNumber(v, n) || n < 0) {
        result.error = "--version-code takes a non-negative integer, not '" + v + "'";
        return result;
      }
      o.versionCode = n;
    } else if (flag == "--release-package") {
      if (!value(o.releasePackage)) return result;
    } else if (flag == "--store-link") {
      if (!value(o.storeLink)) return result;
    } else {
      result.error = "unknown flag '" + flag + "'";
      return result;
    }
  }
  // Headless there is no picture to write.
  if (!o.screenshot.empty() && !o.window) {
    result.error = "--screenshot needs --window";
    return result;
  }
  // The one place options is filled, so an early return above never hands out a half-read set.
  result.options = o;
  return result;
}

std::string Usage(const std::string& program) {
  return "usage: " + program +
         " [--headless] [--data-dir DIR] [--content DIR] [--seed N]\n"
         "       [--minutes M | --frames N] [--speed X]\n"
         "       [--game-server URL] [--platform-server URL] [--room-server HOST:PORT]\n"
         "       [--ui-test-scene] [--stat-overlay] [--developer] [--dev COMMANDS]\n"
         "       [--utc SECONDS|YYYY-MM-DDTHH:MM:SSZ] [--download-rate BYTES]\n"
         "       [--version-code N] [--release-package ID] [--store-link URL]\n"
         "       [--window [--window-size WxH] [--mute] [--screenshot FILE]]\n";
}

// A plain integer is tried first, so "2027" means 2027 seconds after the epoch, not a year.
std::optional<int64_t> ParseUtcSeconds(const std::string& text) {
  int64_t seconds = 0;
  if (ParseNumber(text, seconds)) return seconds;
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  char zone[2] = {0, 0};
  int used = 0;
  // Both %n write to used: once after the seconds, and again only if a Z was read.
  // "2027-01-01T00:00:00" ends at 19 of 19, the same with Z at 20 of 20, and any other ending
  // leaves used short of the length.
  const int read = std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n%1[Z]%n", &year, &month, &day, &hour, &minute,
                               &second, &used, zone, &used);
  if (read < 6 || static_cast<size_t>(used) != text.size()) return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                         std::chrono::day(static_cast<unsigned>(day))};
  // ok() refuses days the month lacks, such as 30 February. The tests below zero are needed
  // because %2d accepts "-1".
  if (!date.ok() || hour > 23 || minute > 59 || second > 59 || hour < 0 || minute < 0 || second < 0)
    return std::nullopt;
  // Days since 1970-01-01: 2027-01-01 is day 20819, and 20819 * 86400 = 1798761600. Widening
  // before the multiplication keeps dates past January 2038 from overflowing a 32-bit int.
  const auto days = std::chrono::sys_days(date).time_since_epoch().count();
  return static_cast<int64_t>(days) * 86400 + hour * 3600 + minute * 60 + second;
}

// A variable that is set but empty counts as unset. The last resort is a relative path, so it
// depends on the working directory.
std::string DefaultDataDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/rpg";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/rpg";
  return "rpg-data";
}

}  // namespace app
