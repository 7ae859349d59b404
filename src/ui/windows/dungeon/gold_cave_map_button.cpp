/*
 * Writes a floor button's label from the row's open_level, giving an empty string when the row is
 * not a Gold Cave one.
 */
#include "ui/windows/dungeon/gold_cave_map_button.h"

#include "battle/world/modes/goldcave/gold_cave_map_info.h"
#include "core/string_manager.h"

std::string GoldCaveMapButton::GetLevelString(const MapInfo& map) const {
  const auto* floor = dynamic_cast<const ZELRA::GoldCave::GoldCaveMapInfo*>(&map);
  if (floor == nullptr) return std::string();
  return StringManager::Instance()->GetText("level_pass_level", false, {std::to_string(floor->open_level)});
}
