#pragma once
// A text held as an asset: its name (the file or address it came from) and its contents.
#include <string>

namespace platform {

struct TextAsset {
  std::string name;
  std::string text;
};

}  // namespace platform
