// The window case of the older shop, which its class opens (no menu does).
#include "ui/framework/window_template_cases.h"

#include <vector>

#include "ui/windows/shop/legacy/shop_window.h"

namespace ui_test::window_templates {

std::vector<WindowCase> CasesPartSeven() {
  return {
      Window<UI::Battle::Legacy::ShopWindow>(UI::Battle::Legacy::ShopWindow::ClassName),
  };
}

}  // namespace ui_test::window_templates
