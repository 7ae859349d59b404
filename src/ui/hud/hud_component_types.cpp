#include "ui/hud/hud_component_types.h"

#include <string>

#include "platform/component_types.h"
#include "ui/hud/alert_text.h"
#include "ui/hud/common_top_widget.h"
#include "ui/hud/sleeping_mode_canvas.h"
#include "platform/ui/event_binding.h"
#include "ui/hud/map_name_window.h"
#include "ui/hud/ui_boss_status.h"
#include "ui/hud/ui_character_director.h"
#include "ui/hud/ui_monster_remain_count.h"
#include "ui/hud/ui_multi_color_hp_bar.h"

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
  platform::ComponentTypes::Register<UIMonsterRemainCount>(
      UIMonsterRemainCount::ClassName, [](UIMonsterRemainCount& counter, const platform::AssetJson& p) {
        platform::ReadProperty(p, "onClickSpawnBoss", counter.onClickSpawnBossKey);
        platform::ReadProperty(p, "deathEvent", counter.deathEventKey);
      });
  platform::UIOperations::Register<UIMonsterRemainCount>(UIMonsterRemainCount::ClassName, "OnClickSpawnBoss",
                                                         &UIMonsterRemainCount::OnClickSpawnBoss);
  platform::UIOperations::Register<UIMonsterRemainCount, bool>(UIMonsterRemainCount::ClassName, "OnToggleAutoSpawn",
                                                               &UIMonsterRemainCount::OnToggleAutoSpawn);
  platform::ComponentTypes::Register<UIBossStatus>(UIBossStatus::ClassName,
                                                   [](UIBossStatus& status, const platform::AssetJson& p) {
                                                     platform::ReadProperty(p, "hitEvent", status.hitEventKey);
                                                     platform::ReadProperty(p, "deathEvent", status.deathEventKey);
                                                   });
  platform::ComponentTypes::Register<UIMultiColorHpBar>(
      UIMultiColorHpBar::ClassName, [](UIMultiColorHpBar& bar, const platform::AssetJson& p) {
        platform::ReadProperty(p, "colorCount", bar.colorCount);
        platform::ReadProperty(p, "playTime", bar.playTime);
      });
  platform::ComponentTypes::Register<UICharacterDirector>(UICharacterDirector::ClassName);
  platform::ComponentTypes::Register<MapNameWindow>(MapNameWindow::ClassName,
                                                    [](MapNameWindow& banner, const platform::AssetJson& p) {
                                                      platform::ReadProperty(p, "closeOnTweenEnd", banner.closeOnTweenEnd);
                                                    });
}
