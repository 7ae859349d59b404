/*
 * Builds each difficulty map on its first call and returns that same object ever after, so
 * references stay valid. The maps are const: a difficulty without an entry is not found, and no
 * lookup adds one.
 */
#include "data/zelra_constant.h"

const std::map<MapDifficulty, std::string>& ZELRAConstant::DIC_DIFFICULTY_ICON_SPRITE_NAME() {
  static const std::map<MapDifficulty, std::string> names = {
      {MapDifficulty::Normal, ""},
      {MapDifficulty::Hard, "icon_difficulty_hard"},
      {MapDifficulty::Nightmare, "icon_difficulty_nightmare"},
  };
  return names;
}

const std::map<MapDifficulty, platform::Color>& ZELRAConstant::DIC_DIFFICULTY_COLOR() {
  static const std::map<MapDifficulty, platform::Color> colors = {
      {MapDifficulty::Normal, platform::Color(1.0f, 1.0f, 1.0f, 1.0f)},
      {MapDifficulty::Hard, platform::Color(1.0f, 0.0f, 0.0f, 1.0f)},
      {MapDifficulty::Nightmare, platform::Color(1.0f, 0.0f, 1.0f, 1.0f)},
  };
  return colors;
}
