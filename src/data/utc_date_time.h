#pragma once
// The one date form of the data: "yyyy-MM-dd HH:mm:ss", always UTC, so that a date in a table
// names the same instant on every device whatever its time zone.
#include <cstdint>
#include <optional>
#include <string_view>

namespace utc_date_time {

inline constexpr std::string_view FORMAT = "yyyy-MM-dd HH:mm:ss";

// Whole seconds from 1970-01-01 00:00:00 UTC, or nothing for a text not in that form or naming no
// real date (a 30 February, a hour 24).
std::optional<int64_t> ParseUnixSeconds(std::string_view text);

}  // namespace utc_date_time
