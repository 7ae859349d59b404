/*
 * Finds the game page's option controls once and reloads them on each Refresh. Awake and Refresh
 * both go through Load, so Refresh also works before Awake has run.
 */
#include "ui/windows/meta/config_page_game.h"

#include <initializer_list>

#include "ui/framework/ui_parts.h"
#include "ui/windows/meta/config_slider.h"
#include "ui/windows/meta/config_toggle_button.h"
#include "ui/windows/meta/config_toggle_group.h"

void ConfigPageGame::Load() {
  if (loaded_) return;
  // Set before the lookups: a control not found the first time is not searched for again.
  loaded_ = true;
  const platform::SceneNode* root = node();
  bgmVolume = UI::FindPart<ConfigSlider>(root, "bgmVolume");
  sfxVolume = UI::FindPart<ConfigSlider>(root, "sfxVolume");
  autoHpPotion = UI::FindPart<ConfigSlider>(root, "autoHpPotion");
  autoMpPotion = UI::FindPart<ConfigSlider>(root, "autoMpPotion");
  chattingTime = UI::FindPart<ConfigToggleButton>(root, "chattingTime");
  autoPowerSaving = UI::FindPart<ConfigToggleGroup>(root, "autoPowerSaving");
  autoResurrection = UI::FindPart<ConfigToggleGroup>(root, "autoResurrection");
  autoBossTarget = UI::FindPart<ConfigToggleButton>(root, "autoBossTarget");
}

void ConfigPageGame::Refresh() {
  Load();
  // The element type is spelled out because the fields are of three different classes, which a
  // plain braced list could not deduce to one type.
  for (ConfigControl* control : std::initializer_list<ConfigControl*>{bgmVolume, sfxVolume, autoHpPotion, autoMpPotion,
                                                                      chattingTime, autoBossTarget, autoPowerSaving,
                                                                      autoResurrection})
    if (control != nullptr) control->Reload();
}
