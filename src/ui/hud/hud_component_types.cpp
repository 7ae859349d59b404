#include "ui/hud/hud_component_types.h"

#include <string>

#include "platform/asset.h"
#include "platform/component_types.h"
#include "platform/ui/event_binding.h"
#include "ui/hud/alert_text.h"
#include "ui/hud/bitmap_font_data.h"
#include "ui/hud/common_top_widget.h"
#include "ui/hud/sleeping_mode_canvas.h"
#include "ui/hud/ui_billboard_text.h"
#include "ui/hud/ui_chat_bubble.h"
#include "ui/hud/ui_damage_font.h"
#include "ui/hud/ui_damage_font_ch.h"
#include "ui/hud/ui_damage_label.h"
#include "ui/hud/ui_goods_get_label.h"
#include "ui/hud/ui_hit_label.h"
#include "ui/hud/ui_npc_chat_bubble.h"
#include "ui/hud/ui_recovery_label.h"

namespace {

// {"normal", "critical", "reflect", "block"}, each optional.
void ReadColorSet(const platform::AssetJson& p, std::string_view key, ColorSet& set) {
  const auto it = p.find(key);
  if (it == p.end()) return;
  if (!it->is_object()) throw platform::AssetFormatError(std::string(key) + " must be an object");
  platform::ReadProperty(*it, "normal", set.normal);
  platform::ReadProperty(*it, "critical", set.critical);
  platform::ReadProperty(*it, "reflect", set.reflect);
  platform::ReadProperty(*it, "block", set.block);
}

void ReadHitLabel(UIHitLabel& label, const platform::AssetJson& p) { platform::ReadProperty(p, "scaleRoot", label.scaleRootPath); }

}  // namespace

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

  // Floating numbers.
  platform::AssetTypeRegistry::Register<BitmapFontData>(BitmapFontData::TYPE_NAME);
  platform::ComponentTypes::Register<UIDamageFont>("UIDamageFont", [](UIDamageFont& font, const platform::AssetJson& p) {
    platform::ReadProperty(p, "fontData", font.fontDataAddress);
    platform::ReadProperty(p, "imgRoot", font.imgRootPath);
  });
  platform::ComponentTypes::Register<UIDamageFontCh>("UIDamageFontCh");
  platform::ComponentTypes::Register<UIHitLabel>("UIHitLabel", ReadHitLabel);
  platform::ComponentTypes::Register<UIHitLabelDefault>(
      "UIHitLabelDefault", [](UIHitLabelDefault& label, const platform::AssetJson& p) { ReadHitLabel(label, p); });
  platform::ComponentTypes::Register<UIDamageLabel>("UIDamageLabel", [](UIDamageLabel& label, const platform::AssetJson& p) {
    ReadHitLabel(label, p);
    platform::ReadProperty(p, "label", label.labelPath);
    ReadColorSet(p, "defaultColor", label.defaultColor);
    ReadColorSet(p, "heroColor", label.heroColor);
  });
  platform::ComponentTypes::Register<UIRecoveryLabel>(
      "UIRecoveryLabel", [](UIRecoveryLabel& label, const platform::AssetJson& p) {
        ReadHitLabel(label, p);
        platform::ReadProperty(p, "label", label.labelPath);
        platform::ReadProperty(p, "hpColor", label.hpColor);
        platform::ReadProperty(p, "mpColor", label.mpColor);
      });
  platform::UIOperations::Register<UIHitLabel>("UIHitLabel", "OnComplete", &UIHitLabel::OnComplete);
  platform::ComponentTypes::Register<UIGoodsGetLabel>(
      "UIGoodsGetLabel", [](UIGoodsGetLabel& label, const platform::AssetJson& p) {
        platform::ReadProperty(p, "margin", label.margin);
        platform::ReadProperty(p, "plusLabel", label.plusLabelPath);
        platform::ReadProperty(p, "amountLabel", label.amountLabelPath);
        if (const auto infos = p.find("colorInfos"); infos != p.end()) {
          if (!infos->is_array()) throw platform::AssetFormatError("colorInfos must be an array");
          for (const auto& entry : *infos) {
            UIGoodsGetLabel::ColorInfo info;
            std::string goods;
            if (!platform::ReadProperty(entry, "goodsType", goods) || !platform::TryParseEnumName(goods, info.goodsType))
              throw platform::AssetFormatError("colorInfos: unknown goods type \"" + goods + "\"");
            platform::ReadProperty(entry, "color", info.color);
            label.colorInfos.push_back(info);
          }
        }
      });
  platform::UIOperations::Register<UIGoodsGetLabel>("UIGoodsGetLabel", "OnComplete", &UIGoodsGetLabel::OnComplete);

  // Chat bubbles and billboards.
  platform::ComponentTypes::Register<UIChatBubble>("UIChatBubble", [](UIChatBubble& bubble, const platform::AssetJson& p) {
    platform::ReadProperty(p, "label", bubble.labelPath);
  });
  platform::ComponentTypes::Register<UINpcChatBubble>(
      "UINpcChatBubble",
      [](UINpcChatBubble& bubble, const platform::AssetJson& p) { platform::ReadProperty(p, "label", bubble.labelPath); });
  platform::ComponentTypes::Register<UiBillboardText>(
      "UiBillboardText", [](UiBillboardText& billboard, const platform::AssetJson& p) {
        platform::ReadProperty(p, "isVertical", billboard.isVertical);
        platform::ReadProperty(p, "waitTime", billboard.waitTime);
        platform::ReadProperty(p, "movingSpeed", billboard.movingSpeed);
        platform::ReadProperty(p, "offset", billboard.offset);
      });
}
