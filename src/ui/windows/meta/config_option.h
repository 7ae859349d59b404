#pragma once
// The hero's options as the options window's controls see them: read from the current hero,
// written through HeroConfigData (which applies them at once) and marked for the next save.
#include <optional>

#include "model/player/hero_config_data.h"

namespace ConfigOption {

using ConfigType = HeroConfigData::ConfigType;

// The current hero's value, or none without a hero.
std::optional<float> Read(ConfigType type);
// Writes the value and marks the user-sheet part gameOptions; false without a hero.
bool Write(ConfigType type, float value);
// An option a control may edit: one of the list's entries, not None.
bool IsOption(ConfigType type);

}  // namespace ConfigOption
