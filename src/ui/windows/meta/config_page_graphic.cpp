/*
 * Finds the page's eight option controls once, then has each one present re-read its stored option
 * whenever the page is refreshed. Moves and clicks are handled inside the controls, so the page
 * keeps no option values of its own.
 */
#include "ui/windows/meta/config_page_graphic.h"

#include <initializer_list>

#include "ui/framework/ui_parts.h"
#include "ui/windows/meta/config_slider.h"
#include "ui/windows/meta/config_toggle_button.h"
#include "ui/windows/meta/config_toggle_group.h"

void ConfigPageGraphic::Load() {
  // Awake and Refresh both come here, and whichever is first does the lookups; the results are
  // kept from then on, null ones included.
  if (loaded_) return;
  loaded_ = true;
  const platform::SceneNode* root = node();
  cameraOrthographicSize = UI::FindPart<ConfigSlider>(root, "cameraOrthographicSize");
  demageText = UI::FindPart<ConfigToggleButton>(root, "demageText");
  skillEffect = UI::FindPart<ConfigToggleGroup>(root, "skillEffect");
  enhanceAni = UI::FindPart<ConfigToggleButton>(root, "enhanceAni");
  simplySkillCool = UI::FindPart<ConfigToggleButton>(root, "simplySkillCool");
  fieldActionCam = UI::FindPart<ConfigToggleButton>(root, "fieldActionCam");
  damageTextSize = UI::FindPart<ConfigSlider>(root, "damageTextSize");
  demageTestSimple = UI::FindPart<ConfigToggleButton>(root, "demageTestSimple");
}

void ConfigPageGraphic::Refresh() {
  Load();
  // Sliders, buttons and the group are reloaded through their common base, so a control added to
  // the page must join this list to follow the stored option.
  for (ConfigControl* control : std::initializer_list<ConfigControl*>{cameraOrthographicSize, damageTextSize, demageText,
                                                                      enhanceAni, simplySkillCool, fieldActionCam,
                                                                      demageTestSimple, skillEffect})
    if (control != nullptr) control->Reload();
}
