#pragma once
// Platform utilities: UTC time helpers and the day, week and month reset tests; JSON write and
// read; invariant formatting and casts; the device identifier, the culture fix, a text hash and
// the Android toast. All times are UTC; Unix seconds count from 1970-01-01.
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/composite_format.h"
#include "core/invariant_number.h"
#include "platform/log.h"
#include "platform/ticks.h"

class QDUtil {
 public:
  enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };
  // A calendar date as ticks with the mark of its clock.
  struct DateTime {
    int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
    bool operator==(const DateTime&) const = default;
  };

  static constexpr DateTime UnixEpoch{platform::ticks::kUnixEpoch, DateTimeKind::Utc};

  static QDUtil& instance();
  void init() {}
  void Dispose() {}

  // The UTC date utc_seconds after UnixEpoch; std::out_of_range outside years 1 to 9999.
  static DateTime date_by_timestamp_seconds(int64_t utc_seconds);
  // (utcTicks - ticks of UnixEpoch) / 10^7, truncated toward zero.
  static int64_t UtcTicksToEpochSeconds(int64_t utcTicks);
  // Whole seconds from UnixEpoch to date in UTC, truncated toward zero; a date not marked UTC is
  // device local time. A count outside 32 bits gives INT32_MIN, as the original conversion did.
  static int32_t timestamp_seconds(DateTime date);
  // The Unix time of weekday specific_week (0 Sunday) at specific_time_seconds after midnight, in
  // the Sunday-to-Saturday week that holds check_time. In 64 bits: the weeks after 2038 do not
  // fit a signed 32-bit count.
  static int64_t specific_unix_time_in_this_week(int64_t check_time, int32_t specific_week,
                                                 int32_t specific_time_seconds);

  // A new UTC day began after check_time: check_time <= 0, an earlier year, or an earlier day of
  // the year.
  static bool is_passed_a_day(int64_t check_time, int64_t current_time);
  // A new week began: check_time <= 0, or the Monday that starts the current time's week lies
  // after the Monday that starts the check time's week (so the turn of the year is no special case).
  static bool is_passed_a_week(int64_t check_time, int64_t current_time);
  // A new month began: check_time <= 0, an earlier year, or an earlier month.
  static bool is_passed_a_month(int64_t check_time, int64_t current_time);

  // The week of the year of a UTC time: Monday-started weeks, week 1 the first full week; days
  // before it belong to the last week of the year before (52 or 53).
  static int WeekOfYear(int64_t utc_seconds);

  std::string getDeviceUniqueId() const;
  // When the culture's two-letter language is "ar", "th" or "fr", the culture becomes "en-US".
  void init_calendar_crash_fix() const;

  // Composite formatting under the invariant culture.
  template <class... Args>
    requires(!(sizeof...(Args) == 1 && (std::is_convertible_v<const Args&, std::span<const core::FormatArg>> && ...)))
  std::string Format(std::string_view format, const Args&... args) const {
    return core::Format(format, args...);
  }
  std::string Format(std::string_view format, std::span<const core::FormatArg> args) const {
    return core::FormatComposite(format, args);
  }

  // Compact JSON of a value (maps written through nlohmann::ordered_json keep their order); an
  // absent object gives the empty text; a failure logs and gives none.
  template <class T>
  std::optional<std::string> jsonStrToJsonObj(const T& objJson) const {
    try {
      const nlohmann::ordered_json json = objJson;
      return json.dump();
    } catch (const nlohmann::json::exception& e) {
      platform::Log::Error(std::string("jsonStrToJsonObj json writer fail : ") + e.what());
      return std::nullopt;
    }
  }
  template <class T>
  std::optional<std::string> jsonStrToJsonObj(const T* objJson) const {
    if (objJson == nullptr) return std::string();
    return jsonStrToJsonObj(*objJson);
  }
  std::optional<std::string> jsonStrToJsonObj(std::nullptr_t) const { return std::string(); }
  // The same into output, emptied first and again on a failure.
  template <class T>
  void jsonStrToJsonObj(const T& objJson, std::string& output) const {
    output.clear();
    if constexpr (std::is_pointer_v<T> || std::is_null_pointer_v<T>) {
      if (objJson == nullptr) return;
    }
    if (std::optional<std::string> text = jsonStrToJsonObj(objJson)) output = std::move(*text);
  }

  // Reads JSON text into a T; a failure logs the parser line and gives an empty T.
  template <class T>
  T jsonObjToJsonStr(std::string_view jsonData) const {
    try {
      return nlohmann::ordered_json::parse(jsonData).template get<T>();
    } catch (const nlohmann::json::exception& e) {
      platform::Log::Error(std::string("jsonToDataStr json parser fail : ") + e.what());
      return T{};
    }
  }

  // h = h * m + c over the UTF-16 code units c, m rotated left by one bit before each; 32-bit.
  int32_t getHash(std::string_view org) const;

  // Converts value to T under the invariant culture: texts to numbers and back, wider numbers to
  // narrower (std::overflow_error when out of range), doubles to integers rounding half to even.
  // A text that is not such a number throws std::invalid_argument.
  template <class T, class V>
  T CastIt(const V& value) const;
  template <class T, class V>
  void CastIt(const V& value, T& target) const {
    target = CastIt<T>(value);
  }

  // A short toast on the current activity; nothing without one.
  static void ShowAndroidToast(std::string_view message);

 private:
  QDUtil() = default;

  static bool TextToBool(std::string_view text);
};

template <class T, class V>
T QDUtil::CastIt(const V& value) const {
  using U = std::remove_cvref_t<V>;
  constexpr bool fromText = std::is_convertible_v<const U&, std::string_view>;
  if constexpr (std::is_same_v<T, U>) {
    return value;
  } else if constexpr (std::is_same_v<T, std::string>) {
    return core::ToText(core::FormatArg(value));
  } else if constexpr (std::is_same_v<T, bool>) {
    if constexpr (fromText)
      return TextToBool(std::string_view(value));
    else
      return value != 0;
  } else if constexpr (std::is_arithmetic_v<T> && fromText) {
    const std::string_view text(value);
    if constexpr (std::is_floating_point_v<T>) {
      const auto parsed = std::is_same_v<T, float> ? std::optional<double>(core::ParseInvariantFloat(text))
                                                   : core::ParseInvariantDouble(text);
      if (!parsed) throw std::invalid_argument("not a number: " + std::string(text));
      return static_cast<T>(*parsed);
    } else {
      if (const auto parsed = core::ParseInvariantInteger<T>(text)) return *parsed;
      if (core::ParseInvariantInteger<int64_t>(text) || core::ParseInvariantInteger<uint64_t>(text))
        throw std::overflow_error("value out of range: " + std::string(text));
      throw std::invalid_argument("not an integer: " + std::string(text));
    }
  } else if constexpr (std::is_floating_point_v<T> && std::is_arithmetic_v<U>) {
    return static_cast<T>(value);
  } else if constexpr (std::is_integral_v<T> && std::is_floating_point_v<U>) {
    const double rounded = std::nearbyint(static_cast<double>(value));  // half to even
    if (!(rounded >= static_cast<double>(std::numeric_limits<T>::min()) &&
          rounded <= static_cast<double>(std::numeric_limits<T>::max())))
      throw std::overflow_error("value out of range");
    return static_cast<T>(rounded);
  } else if constexpr (std::is_integral_v<T> && std::is_integral_v<U>) {
    if (!std::in_range<T>(value)) throw std::overflow_error("value out of range");
    return static_cast<T>(value);
  } else {
    static_assert(sizeof(T) == 0, "CastIt has no conversion for these types");
  }
}

// A saved part that turns into its server form and back (the player data's parts). A member
// absent from the saved document reaches CopyFrom as null.
template <class T>
class IServerDataConverter {
 public:
  virtual ~IServerDataConverter() = default;
  virtual T ToServerData() const = 0;
  virtual void CopyFrom(const T* data) = 0;
};

class IServerDataConverterExtention {
 public:
  // target.CopyFrom(source.ToServerData()).
  template <class T>
  static void CopyTo(const IServerDataConverter<T>& source, IServerDataConverter<T>& target) {
    const T data = source.ToServerData();
    target.CopyFrom(&data);
  }
};
