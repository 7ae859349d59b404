#include "ui/hud/hud_component_types.h"

#include <string>

#include "platform/component_types.h"
#include "ui/hud/common_top_widget.h"

void RegisterHudComponentTypes() {
  platform::ComponentTypes::Register<CommonTopWidget>(
      CommonTopWidget::ClassName, [](CommonTopWidget& bar, const platform::AssetJson& p) {
        platform::ReadProperty(p, "dropGetEvent", bar.dropGetEventKey);
      });
}
