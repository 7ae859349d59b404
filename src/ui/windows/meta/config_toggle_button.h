#pragma once
// An on/off button of the options window bound to one option: element 0 of listOnOff shows while
// the option is off, element 1 while it is on; a click writes the other state.
//
// Parts: the button on the control's own node, the state objects "Off" and "On". Setting: "configType" (the option's name).
#include <vector>

#include "model/player/hero_config_data.h"
#include "ui/windows/meta/config_control.h"

namespace platform {
class Button;
class SceneNode;
}  // namespace platform

class ConfigToggleButton : public ConfigControl {
 public:
  static constexpr const char* ClassName = "ConfigToggleButton";

  ConfigToggleButton() = default;
  ConfigToggleButton(const ConfigToggleButton& other) : ConfigControl(other) {}

  void Reload() override;
  // Hides every state object and shows element state.
  void SetListOnOff(int state);
  // floor(option value); 0 without a hero.
  static int GetConfigValue(HeroConfigData::ConfigType type);
  void OnBtnClick();

  std::vector<platform::SceneNode*> listOnOff;
  platform::Button* btn = nullptr;

 protected:
  void Load() override;
};
