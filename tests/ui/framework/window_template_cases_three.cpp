// The window cases of the event windows.
#include "ui/framework/window_template_cases.h"

#include <vector>

namespace ui_test::window_templates {

std::vector<WindowCase> CasesPartThree() {
  return {
  };
}

}  // namespace ui_test::window_templates
