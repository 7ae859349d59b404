#include "ui/windows/inventory/slot_option_rate_window.h"

// Its close button is bound by the template.
void SlotOptionRateWindow::Awake() { UI::UIWindow::Awake(); }
