#pragma once
// A control of the options window bound to one option ("configType"): its parts are found and
// checked once, on Awake or at its first use; a control that fails the check logs why and stays
// inert.
#include <string>

#include "model/player/hero_config_data.h"
#include "platform/component.h"

class ConfigControl : public platform::Component {
 public:
  ConfigControl() = default;
  ConfigControl(const ConfigControl& other) : platform::Component(other), configType(other.configType) {}

  // Shows the option's stored value; nothing is written.
  virtual void Reload() = 0;
  // False when the option or the layout is unusable: the control then stays inert.
  bool IsUsable();

  HeroConfigData::ConfigType configType = HeroConfigData::ConfigType::None;

 protected:
  void Awake() override { Load(); }
  // Finds the parts, checks them and registers the handlers; sets usable_ when all is well.
  virtual void Load() = 0;
  // The start of the control's log lines: "<className> [<node name>]: ".
  std::string Where(const char* className) const;
  // False, logged after `where`, when configType names no option to edit.
  bool CheckOption(const std::string& where) const;

  bool loaded_ = false;
  bool usable_ = false;
};
