#include "ui/windows/inventory/inventory_window_types.h"

#include <string>

#include "model/items/item_grade.h"
#include "platform/asset.h"
#include "platform/component_types.h"
#include "platform/enum_names.h"
#include "platform/ui/event_binding.h"
#include "ui/windows/inventory/decompose_target_confirm_popup.h"
#include "ui/windows/inventory/decompose_window.h"
#include "ui/windows/inventory/equip_item_frame_size.h"
#include "ui/windows/inventory/equip_item_group_name_bar.h"
#include "ui/windows/inventory/equip_item_icon.h"
#include "ui/windows/inventory/equip_item_list.h"
#include "ui/windows/inventory/equip_item_stat_desc_list.h"
#include "ui/windows/inventory/item_detail_window.h"
#include "ui/windows/inventory/pane_equip_list_forl_decompose.h"
#include "ui/windows/inventory/panel_decompose_equip.h"
#include "ui/windows/inventory/panel_decompose_info.h"
#include "ui/windows/inventory/panel_decompose_stone_shop.h"
#include "ui/windows/inventory/stat_display_order.h"
#include "ui/windows/inventory/ui_item_info_column.h"
#include "ui/windows/inventory/ui_item_stat_description.h"
#include "ui/windows/inventory/ui_item_upgrade_icon.h"
#include "ui/windows/inventory/ui_promotion_item.h"
#include "ui/windows/inventory/ui_select_item.h"
#include "ui/windows/inventory/ui_select_item_scroll.h"
#include "ui/windows/inventory/ui_upgrade_gem.h"

namespace {

void RegisterItemWidgetTypes() {
  platform::AssetTypeRegistry::Register<StatDisplayOrder>(StatDisplayOrder::TYPE_NAME);
  platform::ComponentTypes::Register<UIItemStatDescription>("UIItemStatDescription");
  platform::ComponentTypes::Register<UIItemStatDescriptionDetail>(
      "UIItemStatDescriptionDetail", [](UIItemStatDescriptionDetail& row, const platform::AssetJson& p) {
        platform::ReadProperty(p, "up", row.statChangeSprite.up);
        platform::ReadProperty(p, "down", row.statChangeSprite.down);
        platform::ReadProperty(p, "equal", row.statChangeSprite.equal);
        platform::ReadProperty(p, "upColor", row.upColor);
        platform::ReadProperty(p, "downColor", row.downColor);
        platform::ReadProperty(p, "normalColor", row.normalColor);
      });
  platform::ComponentTypes::Register<UIItemStatDescriptionForUpgrade>("UIItemStatDescriptionForUpgrade");
  platform::ComponentTypes::Register<UIItemInfoColumn>("UIItemInfoColumn");
  platform::ComponentTypes::Register<EquipItemIcon>("EquipItemIcon");
  platform::ComponentTypes::Register<EquipItemStatDescList>("EquipItemStatDescList");
  platform::ComponentTypes::Register<EquipItemFrameSize>("EquipItemFrameSize", [](EquipItemFrameSize& size, const platform::AssetJson& p) {
    platform::ReadProperty(p, "rt", size.rtPath);
  });
  platform::ComponentTypes::Register<EquipItemList>("EquipItemList");
  platform::ComponentTypes::Register<EquipItemGroupNameBar>("EquipItemGroupNameBar");
  platform::ComponentTypes::Register<UISelectItem>("UISelectItem");
  platform::ComponentTypes::Register<UISelectItemScroll>("UISelectItemScroll", [](UISelectItemScroll& list, const platform::AssetJson& p) {
    platform::ReadProperty(p, "itemPrefab", list.itemPrefabPath);
    platform::ReadProperty(p, "spacing", list.spacing);
    platform::ReadProperty(p, "isHorizontal", list.isHorizontal);
    platform::ReadProperty(p, "fixedCount", list.fixedCount);
    platform::ReadProperty(p, "minimuCount", list.minimuCount);
    platform::ReadProperty(p, "useAutoSize", list.useAutoSize);
  });
  platform::ComponentTypes::Register<UIUpgradeGem>("UIUpgradeGem", [](UIUpgradeGem& gem, const platform::AssetJson& p) {
    std::string goods;
    if (platform::ReadProperty(p, "goodsType", goods) && !platform::TryParseEnumName(goods, gem.goodsType))
      throw platform::AssetFormatError("goodsType: unknown name \"" + goods + "\"");
    int grade = 0;
    if (platform::ReadProperty(p, "grade", grade)) {
      if (grade < 0 || grade > 7) throw platform::AssetFormatError("grade: unknown grade " + std::to_string(grade));
      gem.grade = static_cast<ItemGrade>(grade);
    }
    platform::ReadProperty(p, "iconSamples", gem.iconSamples);
  });
  platform::ComponentTypes::Register<UIItemUpgradeIcon>("UIItemUpgradeIcon", [](UIItemUpgradeIcon& icon, const platform::AssetJson& p) {
    platform::ReadProperty(p, "useCountLabel", icon.useCountLabel);
  });
  platform::ComponentTypes::Register<UIPromotionItem>("UIPromotionItem");
}

void RegisterDecomposeTypes() {
  using platform::ComponentTypes;
  using platform::UIOperations;
  ComponentTypes::Register<DecomposeWindow>(DecomposeWindow::ClassName);
  ComponentTypes::Register<PanelDecomposeEquip>("PanelDecomposeEquip");
  ComponentTypes::Register<PanelDecomposeStoneShop>("PanelDecomposeStoneShop");
  ComponentTypes::Register<PaneEquipListForlDecompose>("PaneEquipListForlDecompose");
  ComponentTypes::Register<PanelDecomposeInfo>("PanelDecomposeInfo");
  ComponentTypes::Register<DecomposeTargetConfirmPopup>(DecomposeTargetConfirmPopup::ClassName);
  UIOperations::Register<PanelDecomposeEquip>("PanelDecomposeEquip", "ShowBreakStoneCountToolTip",
                                              &PanelDecomposeEquip::ShowBreakStoneCountToolTip);
  UIOperations::Register<PanelDecomposeStoneShop>("PanelDecomposeStoneShop", "ShowBreakStoneCountToolTip",
                                                  &PanelDecomposeStoneShop::ShowBreakStoneCountToolTip);
  UIOperations::Register<PaneEquipListForlDecompose, bool>("PaneEquipListForlDecompose", "OnCheckAvailableDecompose",
                                                           &PaneEquipListForlDecompose::OnCheckAvailableDecompose);
  UIOperations::Register<PanelDecomposeInfo>("PanelDecomposeInfo", "OnCancelDecompose", &PanelDecomposeInfo::OnCancelDecompose);
  UIOperations::Register<PanelDecomposeInfo>("PanelDecomposeInfo", "OnDecompose", &PanelDecomposeInfo::OnDecompose);
  using Popup = DecomposeTargetConfirmPopup;
  UIOperations::Register<Popup>(Popup::ClassName, "OnBtnMinus", &Popup::OnBtnMinus);
  UIOperations::Register<Popup>(Popup::ClassName, "OnBtnPlus", &Popup::OnBtnPlus);
  UIOperations::Register<Popup>(Popup::ClassName, "OnBtnConfirm", &Popup::OnBtnConfirm);
  UIOperations::Register<Popup, float>(Popup::ClassName, "OnSliderValue", &Popup::OnSliderValue);
}

}  // namespace

void RegisterInventoryWindowTypes() {
  RegisterItemWidgetTypes();
  platform::ComponentTypes::Register<ItemDetailWindow>(ItemDetailWindow::ClassName);
  RegisterDecomposeTypes();
}
