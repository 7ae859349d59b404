#pragma once
// A font that labels draw their text with. Headless, a font is its name; a renderer maps it.
#include <string>

namespace platform {

struct FontAsset {
  std::string name;
};

}  // namespace platform
