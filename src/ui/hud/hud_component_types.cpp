#include "ui/hud/hud_component_types.h"

#include <string>

#include "platform/component_types.h"
#include "ui/hud/alert_text.h"
#include "ui/hud/common_top_widget.h"
#include "ui/hud/sleeping_mode_canvas.h"

void RegisterHudComponentTypes() {
  platform::ComponentTypes::Register<CommonTopWidget>(
      CommonTopWidget::ClassName, [](CommonTopWidget& bar, const platform::AssetJson& p) {
        platform::ReadProperty(p, "dropGetEvent", bar.dropGetEventKey);
      });
  platform::ComponentTypes::Register<AlertText>("AlertText", [](AlertText& line, const platform::AssetJson& p) {
    platform::ReadProperty(p, "textPath", line.textPath);
    platform::ReadProperty(p, "iconPath", line.iconPath);
  });
  platform::ComponentTypes::Register<SleepingModeCanvas>("SleepingModeCanvas");
}
