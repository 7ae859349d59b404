#include "ui/hud/hud_component_types.h"

#include <string>

#include "platform/component_types.h"
#include "platform/enum_names.h"
#include "platform/ui/event_binding.h"
#include "ui/hud/alert_text.h"
#include "ui/hud/battle_bottom_widget.h"
#include "ui/hud/battle_top_widget.h"
#include "ui/hud/common_top_widget.h"
#include "ui/hud/sleeping_mode_canvas.h"
#include "ui/hud/ui_buff_icon.h"
#include "ui/hud/ui_buff_status.h"
#include "ui/hud/ui_energy_bar.h"
#include "ui/hud/ui_hp_bar_with_barrier.h"
#include "ui/hud/ui_stat_description.h"
#include "ui/hud/ui_wealth.h"
#include "ui/windows/inventory/ui_wealth_frame.h"

namespace {

template <class E>
void ReadEnumName(const platform::AssetJson& p, std::string_view key, E& value) {
  std::string text;
  if (!platform::ReadProperty(p, key, text)) return;
  if (!platform::TryParseEnumName(text, value))
    throw platform::AssetFormatError(std::string(key) + ": unknown name \"" + text + "\"");
}

template <class T>
void RegisterWealthCounter(const char* name) {
  platform::ComponentTypes::Register<T>(name, [](T& counter, const platform::AssetJson& p) {
    ReadEnumName(p, "goodsType", counter.goodsType);
    platform::ReadProperty(p, "changeScale", counter.changeScale);
    platform::ReadProperty(p, "scaleAnimationCurve", counter.scaleAnimationCurve);
  });
  platform::UIOperations::Register<T>(name, "ShowToolTip", &T::ShowToolTip);
}

}  // namespace

void RegisterHudComponentTypes() {
  platform::ComponentTypes::Register<CommonTopWidget>(
      CommonTopWidget::ClassName, [](CommonTopWidget& bar, const platform::AssetJson& p) {
        platform::ReadProperty(p, "dropGetEvent", bar.dropGetEventKey);
        platform::ReadProperty(p, "wealthChangeEvent", bar.wealthChangeEventKey);
        platform::ReadProperty(p, "rankEvent", bar.rankEventKey);
        platform::ReadProperty(p, "rebirthEvent", bar.rebirthEventKey);
        platform::ReadProperty(p, "levelUpEvent", bar.levelUpEventKey);
        platform::ReadProperty(p, "statRefreshEvent", bar.statRefreshEventKey);
      });
  platform::ComponentTypes::Register<BattleTopWidget>(
      BattleTopWidget::ClassName, [](BattleTopWidget& panel, const platform::AssetJson& p) {
        platform::ReadProperty(p, "rebirthEvent", panel.rebirthEventKey);
        platform::ReadProperty(p, "levelUpEvent", panel.levelUpEventKey);
        platform::ReadProperty(p, "expGetEvent", panel.expGetEventKey);
        platform::ReadProperty(p, "hitEvent", panel.hitEventKey);
        platform::ReadProperty(p, "hpChangeEvent", panel.hpChangeEventKey);
        platform::ReadProperty(p, "mpChangeEvent", panel.mpChangeEventKey);
        platform::ReadProperty(p, "statRefreshEvent", panel.statRefreshEventKey);
        platform::ReadProperty(p, "buffStartEvent", panel.buffStartEventKey);
        platform::ReadProperty(p, "buffEndEvent", panel.buffEndEventKey);
      });
  platform::ComponentTypes::Register<UIEnergyBar>("UIEnergyBar");
  platform::ComponentTypes::Register<UIHpBar>("UIHpBar");
  platform::ComponentTypes::Register<UIMpBar>("UIMpBar");
  platform::ComponentTypes::Register<UIExpBar>("UIExpBar", [](UIExpBar& bar, const platform::AssetJson& p) {
    std::vector<float> offset;
    if (const auto it = p.find("tooltipOffset"); it != p.end()) {
      offset = it->get<std::vector<float>>();
      if (offset.size() != 2) throw platform::AssetFormatError("tooltipOffset: expected two numbers");
      bar.tooltipOffset = platform::Vector2{offset[0], offset[1]};
    }
  });
  platform::UIOperations::Register<UIExpBar>("UIExpBar", "OnClick", &UIExpBar::OnClick);
  platform::ComponentTypes::Register<UIHpBarWithBarrier>("UIHpBarWithBarrier");
  RegisterWealthCounter<UIWealth>("UIWealth");
  RegisterWealthCounter<UIWealthForTobbar>("UIWealthForTobbar");
  platform::ComponentTypes::Register<UIWealthFrame>("UIWealthFrame");
  platform::ComponentTypes::Register<UIStatDescription>(
      "UIStatDescription", [](UIStatDescription& row, const platform::AssetJson& p) {
        ReadEnumName(p, "statType", row.statType);
      });
  platform::ComponentTypes::Register<UIStatGroup>("UIStatGroup");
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
