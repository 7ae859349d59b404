/*
 * Lets a row of toggles choose one of several values for an option, pairing each toggle with the
 * entry of listSaveValue at the same index. Reload goes from the stored value to a toggle, and
 * OnToggle goes from the toggle that is on to its value, writes it and informs onToggle.
 */
#include "ui/windows/meta/config_toggle_group.h"

#include <cmath>
#include <string>

#include "core/log_util.h"
#include "platform/object.h"
#include "platform/scene_node.h"
#include "platform/ui/toggle.h"
#include "platform/ui/toggle_group.h"
#include "sound/sound_manager.h"
#include "ui/windows/meta/config_option.h"

void ConfigToggleGroup::Load() {
  if (loaded_) return;
  loaded_ = true;
  listToggle.clear();
  auto* group = node()->GetComponent<platform::ToggleGroup>();
  for (size_t i = 0; i < node()->childCount(); ++i)
    if (auto* toggle = node()->GetChild(i)->GetComponent<platform::Toggle>()) {
      if (group != nullptr && toggle->group() == nullptr) toggle->SetGroup(group);
      // Only children with a toggle are listed, and their order must match listSaveValue.
      listToggle.push_back(toggle);
    }
  const std::string where = Where(ClassName);
  if (!CheckOption(where)) return;
  // A toggle without a save value would write past the list.
  if (listToggle.empty() || listSaveValue.size() < listToggle.size()) {
    LogUtil::LogError(where + std::to_string(listToggle.size()) + " toggles with " + std::to_string(listSaveValue.size()) +
                      " save values");
    return;
  }
  usable_ = true;
  const platform::ObjectRef<ConfigToggleGroup> self(this);
  for (platform::Toggle* toggle : listToggle)
    toggle->onValueChanged().AddListener([self](bool isOn) {
      if (ConfigToggleGroup* owner = self.Get()) owner->OnToggle(isOn);
    });
}

int ConfigToggleGroup::EnabledIndex() const {
  for (size_t i = 0; i < listToggle.size(); ++i)
    if (listToggle[i]->isOn()) return static_cast<int>(i);
  return 0;
}

void ConfigToggleGroup::Reload() {
  if (!IsUsable()) return;
  const std::optional<float> option = ConfigOption::Read(configType);
  if (!option) return;
  const int value = static_cast<int>(std::floor(*option));
  // Index 0 is the fallback when no entry matches. With save values 0, 2 and 5, a stored 2.7 is
  // floored to 2 and picks index 1, while a stored 3 picks the first toggle.
  size_t index = 0;
  for (size_t i = 0; i < listToggle.size(); ++i)
    if (listSaveValue[i] == value) {
      index = i;
      break;
    }
  listToggle[index]->SetIsOn(true);
}

void ConfigToggleGroup::OnToggle(bool isOn) {
  // A change of choice also reports the toggle going off; ignoring it gives one sound and one
  // write per choice.
  if (!isOn || !usable_) return;
  if (SoundManager::HasInstance()) SoundManager::Instance()->PlaySFX(SoundManager::SFXType::Button);
  // The listener passes only the on state, so the toggle is found by searching the list.
  const int index = EnabledIndex();
  ConfigOption::Write(configType, static_cast<float>(listSaveValue[index]));
  // Called after the write, with the toggle's index and not its save value.
  if (onToggle) onToggle(index);
}
