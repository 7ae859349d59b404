#pragma once
// The material a label's text is drawn with (its face colour, outline and glow). Headless, a
// material is its name; a renderer maps it.
#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "platform/color.h"

#include "platform/data_asset.h"

namespace platform {

struct FontMaterial {
  std::string name;
  // Made by code, not read from assets.
  Color outlineColor = Color::clear();
  std::vector<std::string> keywords;

  void EnableKeyword(const std::string& keyword) {
    if (!IsKeywordEnabled(keyword)) keywords.push_back(keyword);
  }
  bool IsKeywordEnabled(const std::string& keyword) const {
    return std::find(keywords.begin(), keywords.end(), keyword) != keywords.end();
  }

  template <class Self = FontMaterial>
  static constexpr auto AssetFields() { return std::make_tuple(Field("name", &Self::name)); }
};

}  // namespace platform
