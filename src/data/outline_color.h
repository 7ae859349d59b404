#pragma once
// The outline colours of the pass windows, written in the tables as "r|g|b".
#include <string_view>

#include "platform/color32.h"

namespace outline_color {

// Red, green and blue from the first three parts, each kept at 255 when missing or not a number
// from 0 to 255; alpha is always 255.
platform::Color32 Parse(std::string_view text);

}  // namespace outline_color
