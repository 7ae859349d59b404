#pragma once
// The material a label's text is drawn with (its face colour, outline and glow). Headless, a
// material is its name; a renderer maps it.
#include <string>
#include <tuple>

#include "platform/data_asset.h"

namespace platform {

struct FontMaterial {
  std::string name;

  static constexpr auto AssetFields() { return std::make_tuple(Field("name", &FontMaterial::name)); }
};

}  // namespace platform
