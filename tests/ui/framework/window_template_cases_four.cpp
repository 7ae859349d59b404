// The window cases of quick move and the monster book.
#include "ui/framework/window_template_cases.h"

#include <vector>

namespace ui_test::window_templates {

std::vector<WindowCase> CasesPartFour() {
  return {
  };
}

}  // namespace ui_test::window_templates
