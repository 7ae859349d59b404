/*
 * Shows an on/off option through two state objects and flips it on a click. Load finds the parts
 * and registers the click once, Reload shows the stored state, and OnBtnClick writes the opposite
 * of what is shown.
 */
#include "ui/windows/meta/config_toggle_button.h"

#include <cmath>

#include "core/log_util.h"
#include "platform/object.h"
#include "platform/scene_node.h"
#include "platform/ui/button.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/meta/config_option.h"

void ConfigToggleButton::Load() {
  if (loaded_) return;
  loaded_ = true;
  btn = node()->GetComponent<platform::Button>();
  // The order matters: the option's value, 0 or 1, is used as the index into this list.
  listOnOff = {UI::FindNode(node(), "Off"), UI::FindNode(node(), "On")};
  const std::string where = Where(ClassName);
  if (!CheckOption(where)) return;
  if (btn == nullptr) {
    LogUtil::LogError(where + "no button");
    return;
  }
  usable_ = true;
  const platform::ObjectRef<ConfigToggleButton> self(this);
  btn->onClick().AddListener([self] {
    if (ConfigToggleButton* button = self.Get()) button->OnBtnClick();
  });
}

int ConfigToggleButton::GetConfigValue(HeroConfigData::ConfigType type) {
  const std::optional<float> option = ConfigOption::Read(type);
  return option ? static_cast<int>(std::floor(*option)) : 0;
}

void ConfigToggleButton::SetListOnOff(int state) {
  for (platform::SceneNode* each : listOnOff)
    if (each != nullptr) each->SetActive(false);
  // A state other than 0 or 1 leaves both objects hidden.
  if (state >= 0 && state < static_cast<int>(listOnOff.size()) && listOnOff[state] != nullptr) listOnOff[state]->SetActive(true);
}

void ConfigToggleButton::Reload() {
  if (!IsUsable()) return;
  SetListOnOff(GetConfigValue(configType));
}

void ConfigToggleButton::OnBtnClick() {
  if (!IsUsable()) return;
  const bool offShown = listOnOff[0] != nullptr && listOnOff[0]->activeSelf();
  const bool anyShown = offShown || (listOnOff[1] != nullptr && listOnOff[1]->activeSelf());
  // The next state follows from what is visible: Off showing asks for 1, On showing asks for 0,
  // and nothing showing, as after a stored 5, asks for 1.
  const int asked = (offShown || !anyShown) ? 1 : 0;
  if (GetConfigValue(configType) == asked) return;
  // The display changes only after the write has succeeded, so a refused one leaves the old state
  // showing.
  if (!ConfigOption::Write(configType, static_cast<float>(asked))) return;
  SetListOnOff(asked);
}
