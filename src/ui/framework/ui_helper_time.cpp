// UIHelper's remaining-time texts.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/string_manager.h"
#include "ui/framework/ui_helper.h"

namespace {

// Turns a span of time into display text, counting in ticks of 100 ns. Each public method brings
// its input to ticks and has Split cut them into calendar-like fields. From there one family joins
// numbers with unit words from StringManager, and the other writes compact digits such as "02:05s"
// through FormatRemain or snprintf. Nothing is kept between calls, and the compact forms are built
// in a local buffer before they are returned or copied out.
constexpr int64_t kTicksPerSecond = 10000000;
constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

// Days are unbounded, while hours, minutes and seconds are what remains after the larger unit. The
// undivided total stays alongside so that callers can choose a form by magnitude. For example,
// 90,061 seconds give 1 day, 1 hour, 1 minute and 1 second.
struct Parts {
  int64_t days;
  int hours;
  int minutes;
  int seconds;
  int64_t totalTicks;
};

// Integer division drops any fraction of a second, so 59.9 seconds read as 59 and never round up
// to a minute.
Parts Split(int64_t ticks) {
  return Parts{ticks / kTicksPerDay, static_cast<int>(ticks / kTicksPerHour % 24),
               static_cast<int>(ticks / kTicksPerMinute % 60), static_cast<int>(ticks / kTicksPerSecond % 60), ticks};
}

// Two digits of a value in 0..99 at `out`, as "%02d" writes them; the next free place.
char* PutTwo(char* out, int value) {
  out[0] = static_cast<char>('0' + value / 10);
  out[1] = static_cast<char>('0' + value % 10);
  return out + 2;
}

// A non-negative value in decimal at `out`; the next free place.
char* PutNumber(char* out, int64_t value) {
  // The largest int64_t has 19 digits, so 20 places hold any value.
  char digits[20];
  int n = 0;
  // The body runs before the test so that zero still yields one digit. Digits come out lowest
  // first, which is why the loop below copies them backwards.
  do {
    digits[n++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value > 0);
  while (n > 0) *out++ = digits[--n];
  return out;
}

// Writes the short remaining form into `out` (at least 32 characters); the length written. Written
// by hand: per-frame timers format this every frame, and the formatted printing cost most of it.
int FormatRemain(const Parts& p, bool suffixSeconds, bool forceIncludeSeconds, char* out, size_t size) {
  // One check up front covers every branch, as the writes below are not bounded. The longest text
  // is 9 characters plus the terminator: "hh:mm:sss" with both flags, or 8 digits and 'd', since
  // the largest tick count is 10,675,199 days.
  if (size < 32) return -1;
  char* end = out;
  // The largest unit reached picks the form and smaller units may be dropped: 1 day 23 hours is
  // just "1d".
  if (p.totalTicks >= kTicksPerDay) {
    end = PutNumber(end, p.days);
    *end++ = 'd';
  } else if (p.totalTicks >= kTicksPerHour) {
    end = PutTwo(end, p.hours);
    *end++ = ':';
    end = PutTwo(end, p.minutes);
    // 3,725 seconds give "01:02" without the flag, and "01:02:05s" with it and the suffix.
    if (forceIncludeSeconds) {
      *end++ = ':';
      end = PutTwo(end, p.seconds);
      if (suffixSeconds) *end++ = 's';
    }
  } else if (p.totalTicks >= kTicksPerMinute) {
    end = PutTwo(end, p.minutes);
    *end++ = ':';
    end = PutTwo(end, p.seconds);
    if (suffixSeconds) *end++ = 's';
  } else if (p.totalTicks >= kTicksPerSecond) {
    // Below a minute the 's' is written whatever suffixSeconds says, so 5 seconds are "05s". Below
    // one second, negatives included, no branch runs and the text is empty with length 0.
    end = PutTwo(end, p.seconds);
    *end++ = 's';
  }
  *end = '\0';
  return static_cast<int>(end - out);
}

void AppendPart(std::string& text, int64_t value, const char* unitKey) {
  // Zero parts vanish together with their unit word, so 1 day 5 minutes shows no hours.
  if (value <= 0) return;
  text += std::to_string(value);
  text += StringManager::Instance()->GetText(unitKey);
}

}  // namespace

std::string UIHelper::TimeSpanToRemainStr(TimeSpan remainTime, bool isShort) {
  const Parts p = Split(remainTime.count());
  // The threshold is the smallest unit this form can show. Anything less, including a negative
  // span, gives an empty string.
  if (p.totalTicks < (isShort ? kTicksPerHour : kTicksPerSecond)) return {};
  std::string text;
  AppendPart(text, p.days, "day");
  AppendPart(text, p.hours, "hours");
  if (!isShort) {
    AppendPart(text, p.minutes, "minutes");
    AppendPart(text, p.seconds, "seconds");
  }
  return text;
}

std::string UIHelper::MinutesToRemainStr(double minutes, bool isShort) {
  // Rounds to the nearest tick, because a product that lands just under a whole second would
  // otherwise lose that second in Split.
  return TimeSpanToRemainStr(TimeSpan(std::llround(minutes * static_cast<double>(kTicksPerMinute))), isShort);
}

std::string UIHelper::TicksToRemainStr(int64_t ticks, bool isShort) { return TimeSpanToRemainStr(TimeSpan(ticks), isShort); }

// Like TimeSpanToRemainStr, but days are further split into years of 365 days and months of 30.
// 400 days become 1 year, 1 month and 5 days; 364 days become 12 months and 4 days.
std::string UIHelper::TimeToRemainStr(int64_t ticks, bool isShort) {
  const Parts p = Split(ticks);
  if (p.totalTicks < (isShort ? kTicksPerHour : kTicksPerSecond)) return {};
  std::string text;
  AppendPart(text, p.days / 365, "year");
  AppendPart(text, p.days % 365 / 30, "month");
  AppendPart(text, p.days % 365 % 30, "day");
  AppendPart(text, p.hours, "hours");
  if (!isShort) {
    AppendPart(text, p.minutes, "minutes");
    AppendPart(text, p.seconds, "seconds");
  }
  return text;
}

std::string UIHelper::TimeSpanToRemain(TimeSpan remainTime, bool forceIncludeSeconds) {
  char text[48];
  const int n = FormatRemain(Split(remainTime.count()), true, forceIncludeSeconds, text, sizeof text);
  return std::string(text, n > 0 ? static_cast<size_t>(n) : 0);
}

std::string UIHelper::TicksToRemain(int64_t ticks) { return TimeSpanToRemain(TimeSpan(ticks), false); }

std::string UIHelper::SecondsToRemain(int64_t seconds, bool forceIncludeSeconds) {
  return TimeSpanToRemain(std::chrono::seconds(seconds), forceIncludeSeconds);
}

bool UIHelper::TryTimeSpanToRemain(TimeSpan remainTime, std::span<char> buffer, int& length) {
  if (buffer.data() == nullptr) {
    length = -1;
    return false;
  }
  // Formatted locally first, since FormatRemain insists on 32 characters while the caller's buffer
  // need only hold the text itself.
  char text[48];
  length = FormatRemain(Split(remainTime.count()), false, false, text, sizeof text);
  // On a buffer that is too small, length still reports the size needed and the buffer is left
  // untouched.
  if (length < 0 || static_cast<size_t>(length) > buffer.size()) return false;
  // The terminator is not copied, so the caller must go by length.
  std::memcpy(buffer.data(), text, static_cast<size_t>(length));
  return true;
}

bool UIHelper::TrySecondsToRemain(int64_t seconds, std::span<char> buffer, int& length) {
  return TryTimeSpanToRemain(std::chrono::seconds(seconds), buffer, length);
}

// Keeps every field below the largest one, unlike the short form: 90,061 seconds give
// "1d01:01:01", and 59 seconds give "00:59".
std::string UIHelper::TimeSpanToRemainDetail(TimeSpan remainTime) {
  const Parts p = Split(remainTime.count());
  char text[64];
  int n = 0;
  if (p.totalTicks >= kTicksPerDay)
    n = std::snprintf(text, sizeof text, "%lldd%02d:%02d:%02d", static_cast<long long>(p.days), p.hours, p.minutes, p.seconds);
  else if (p.totalTicks >= kTicksPerHour)
    n = std::snprintf(text, sizeof text, "%02d:%02d:%02d", p.hours, p.minutes, p.seconds);
  else
    n = std::snprintf(text, sizeof text, "%02d:%02d", p.minutes, p.seconds);
  return std::string(text, n > 0 ? static_cast<size_t>(n) : 0);
}

std::string UIHelper::SecondsToRemainDetail(int64_t seconds) { return TimeSpanToRemainDetail(std::chrono::seconds(seconds)); }
