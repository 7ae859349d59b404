/*
 * Ties a slider position between 0 and 1 to an option value between minValue and maxValue. Load
 * checks the settings and registers the listener once, Reload turns the stored value into a
 * position, and a move by the player is turned back into a value and written. The flag reloading_
 * tells the two kinds of move apart.
 */
#include "ui/windows/meta/config_slider.h"

#include <cmath>

#include "core/composite_format.h"
#include "core/game_context.h"
#include "core/log_util.h"
#include "data/guide_quest_type.h"
#include "model/player/hero_data.h"
#include "net/network_manager.h"
#include "net/save_type.h"
#include "platform/object.h"
#include "platform/scene_node.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/meta/config_option.h"

void ConfigSlider::Load() {
  if (loaded_) return;
  loaded_ = true;
  uiSlider = UI::FindPart<platform::Slider>(node(), "Slider");
  txtValue = UI::FindPart<platform::Label>(node(), "TxtValue");
  const std::string where = Where(ClassName);
  if (!CheckOption(where)) return;
  // Equal ends would divide by zero, and reversed or non-finite ones give no position.
  if (!std::isfinite(minValue) || !std::isfinite(maxValue) || maxValue == minValue) {
    LogUtil::LogError(where + "minValue and maxValue must differ");
    return;
  }
  if (uiSlider == nullptr) {
    LogUtil::LogError(where + "no slider");
    return;
  }
  // Raised only after every check has passed; a control that failed one has no listener and
  // ignores Reload.
  usable_ = true;
  const platform::ObjectRef<ConfigSlider> self(this);
  uiSlider->onValueChanged().AddListener([self](float value) {
    if (ConfigSlider* slider = self.Get()) slider->OnSliderValueChanged(value);
  });
}

void ConfigSlider::Reload() {
  if (!IsUsable()) return;
  const std::optional<float> option = ConfigOption::Read(configType);
  if (!option) return;
  // A reload's own move only relabels: the value it stands for is the stored one.
  reloading_ = true;
  // With a range of 2 to 6, a stored 5 gives (5 - 2) / 4 = 0.75.
  uiSlider->SetValue((*option - minValue) / (maxValue - minValue));
  reloading_ = false;
}

void ConfigSlider::OnSliderValueChanged(float value) {
  if (!usable_) return;
  // Rounds up, so any travel above zero shows at least 1: a position of 0.501 reads 51.
  if (txtValue != nullptr) txtValue->SetText(core::Format("{0}", static_cast<int32_t>(std::ceil(value * 100.0f))));
  if (reloading_) return;
  const float x = minValue + (maxValue - minValue) * value;
  const std::optional<float> option = ConfigOption::Read(configType);
  // An unchanged value is not written and does not count for the guide quest below.
  if (!option || *option == x) return;
  if (configType == HeroConfigData::ConfigType::AutoHpPotion) {
    HeroData* hero = GameContext::GetCurrentHeroData();
    // Changing the auto potion threshold is reported as a guide quest event; the quest data is
    // queued for saving only if the event returns true.
    if (hero != nullptr && hero->guideQuestInfo.OnGuideQuestEvent(ZELRA::Data::GuideQuestType::Set_AutoPotion, 0, 1) &&
        NetworkManager::HasInstance())
      NetworkManager::Instance()->AddSaveDataType({SaveType::guideQuest});
  }
  ConfigOption::Write(configType, x);
}
