#include "ui/hud/hud_component_types.h"

#include <string>

#include "platform/component_types.h"
#include "ui/hud/alert_text.h"
#include "ui/hud/battle_bottom_widget.h"
#include "ui/hud/common_top_widget.h"
#include "ui/hud/sleeping_mode_canvas.h"
#include "ui/hud/ui_buff_icon.h"
#include "ui/hud/ui_buff_status.h"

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
  platform::ComponentTypes::Register<BattleBottomWidget>(
      BattleBottomWidget::ClassName, [](BattleBottomWidget& bar, const platform::AssetJson& p) {
        platform::ReadProperty(p, "toggles", bar.togglesPath);
      });
  platform::ComponentTypes::Register<UIBuffStatus>(
      UIBuffStatus::ClassName, [](UIBuffStatus& strip, const platform::AssetJson& p) {
        platform::ReadProperty(p, "pool", strip.poolPath);
        platform::ReadProperty(p, "iconRoot", strip.iconRootPath);
        platform::ReadProperty(p, "showItemBuff", strip.showItemBuff);
        platform::ReadProperty(p, "showSkillBuff", strip.showSkillBuff);
      });
  platform::ComponentTypes::Register<UIBuffIcon>("UIBuffIcon", [](UIBuffIcon& icon, const platform::AssetJson& p) {
    platform::ReadProperty(p, "icon", icon.iconPath);
    platform::ReadProperty(p, "remainTimeLabel", icon.remainTimeLabelPath);
  });
  platform::ComponentTypes::Register<UIBuffIconPool>("UIBuffIconPool", [](UIBuffIconPool& pool, const platform::AssetJson& p) {
    platform::ReadProperty(p, "prefab", pool.prefabPath);
  });
}
