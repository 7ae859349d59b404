// The window cases of the mailbox and the rankings.
#include "ui/framework/window_template_cases.h"

#include <vector>

namespace ui_test::window_templates {

std::vector<WindowCase> CasesPartFive() {
  return {
  };
}

}  // namespace ui_test::window_templates
