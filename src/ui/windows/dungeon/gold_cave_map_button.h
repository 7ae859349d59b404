#pragma once
// A Gold Cave floor button: its label is the hero level that opens the floor.
#include <string>

#include "ui/windows/dungeon/mode_map_button.h"

class GoldCaveMapButton : public ModeMapButton {
 public:
  static constexpr const char* ClassName = "GoldCaveMapButton";

  GoldCaveMapButton() = default;
  GoldCaveMapButton(const GoldCaveMapButton& other) : ModeMapButton(other) {}

  // "level_pass_level" with a Gold Cave row's open level; empty for any other row.
  std::string GetLevelString(const MapInfo& map) const override;
};
