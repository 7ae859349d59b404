/*
 * Gives option controls their shared checks: IsUsable loads before it answers, and CheckOption
 * logs an unusable configType.
 */
#include "ui/windows/meta/config_control.h"

#include "core/log_util.h"
#include "platform/enum_names.h"
#include "platform/scene_node.h"
#include "ui/windows/meta/config_option.h"

bool ConfigControl::IsUsable() {
  // Awake may already have loaded the control, so Load must bear repeated calls.
  Load();
  return usable_;
}

std::string ConfigControl::Where(const char* className) const {
  return std::string(className) + " [" + node()->name() + "]: ";
}

bool ConfigControl::CheckOption(const std::string& where) const {
  if (ConfigOption::IsOption(configType)) return true;
  LogUtil::LogError(where + "no option to edit (" + platform::EnumToString(configType) + ")");
  return false;
}
