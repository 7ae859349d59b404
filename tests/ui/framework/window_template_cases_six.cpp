// The window cases of the options window and the language popup.
#include "ui/framework/window_template_cases.h"

#include <vector>

#include "platform/ui/toggle.h"
#include "ui/windows/meta/config_popup.h"
#include "ui/windows/meta/ui_language_select_popup.h"

namespace ui_test::window_templates {
namespace {

// Every page shown once, so that each looks up its parts.
ConfigPopup* OpenEveryPage(WindowTemplatesTest& test) {
  ConfigPopup* popup = test.manager->CreateWindow<ConfigPopup>(test.scene);
  if (popup != nullptr)
    for (platform::Toggle* tab : popup->listToggle) tab->SetIsOn(true);
  return popup;
}

}  // namespace

std::vector<WindowCase> CasesPartSix() {
  return {
      Window<ConfigPopup, OpenEveryPage>("ConfigPopup"),
      Window<UiLanguageSelectPopup>("UiLanguageSelectPopup"),
  };
}

}  // namespace ui_test::window_templates
