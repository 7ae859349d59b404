#include "ui/windows/inventory/slot_option_rate_window.h"

#include "ui/framework/ui_parts.h"

void SlotOptionRateWindow::Awake() {
  UI::UIWindow::Awake();
  UI::BindClick<UI::UIWidget>(this, "btnClose", &UI::UIWidget::OnClickClose);
}
