#pragma once
// The plain window and popup, under the Main root.
#include "ui/framework/ui_widget.h"

namespace UI {

class UIWindow : public UIWidget {};

}  // namespace UI
