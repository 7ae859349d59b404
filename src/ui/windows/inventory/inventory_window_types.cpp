#include "ui/windows/inventory/inventory_window_types.h"

#include <string>

#include "model/items/item_grade.h"
#include "platform/asset.h"
#include "app/scenes/game_scene.h"
#include "app/scenes/game_scene_manager.h"
#include "model/items/item_extension.h"
#include "model/items/select_box_info.h"
#include "platform/component_types.h"
#include "platform/enum_names.h"
#include "platform/ui/event_binding.h"
#include "ui/windows/inventory/bag_sort_drop_down_item.h"
#include "ui/windows/inventory/bag_window.h"
#include "ui/windows/inventory/chest_item_window.h"
#include "ui/windows/inventory/box_use_all_result_window.h"
#include "ui/windows/inventory/box_use_result_window.h"
#include "ui/windows/inventory/equip_item_frame_size.h"
#include "ui/windows/inventory/equip_item_group_name_bar.h"
#include "ui/windows/inventory/equip_item_icon.h"
#include "ui/windows/inventory/equip_item_list.h"
#include "ui/windows/inventory/equip_item_stat_desc_list.h"
#include "ui/windows/inventory/item_detail_window.h"
#include "ui/windows/inventory/potion_item_window.h"
#include "ui/windows/inventory/random_box_item_window.h"
#include "ui/windows/inventory/select_box_window.h"
#include "ui/windows/inventory/stat_display_order.h"
#include "ui/windows/inventory/ui_bag_item.h"
#include "ui/windows/inventory/ui_bag_item_scroll.h"
#include "ui/windows/inventory/ui_item_info_column.h"
#include "ui/windows/inventory/ui_item_stat_description.h"
#include "ui/windows/inventory/ui_item_upgrade_icon.h"
#include "ui/windows/inventory/ui_promotion_item.h"
#include "ui/windows/inventory/ui_select_item.h"
#include "ui/windows/inventory/ui_select_item_scroll.h"
#include "ui/windows/inventory/ui_upgrade_gem.h"
#include "ui/windows/inventory/use_buff_potion_window.h"
#include "ui/windows/inventory/use_onetime_item_window.h"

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

}  // namespace

namespace {

void RegisterBagTypes() {
  using platform::UIOperations;
  platform::ComponentTypes::Register<BagWindow>(BagWindow::ClassName);
  UIOperations::Register<BagWindow>(BagWindow::ClassName, "OnClickDropDownButton", &BagWindow::OnClickDropDownButton);
  UIOperations::Register<BagWindow>(BagWindow::ClassName, "OnClickDorpDownClose", &BagWindow::OnClickDorpDownClose);
  UIOperations::Register<BagWindow, bool>(BagWindow::ClassName, "OnToggleSortDirection", &BagWindow::OnToggleSortDirection);
  UIOperations::Register<BagWindow>(BagWindow::ClassName, "OnClickUseAllWeaponBox", &BagWindow::OnClickUseAllWeaponBox);
  UIOperations::Register<BagWindow>(BagWindow::ClassName, "OnClickUseAllSubWeaponBox", &BagWindow::OnClickUseAllSubWeaponBox);
  UIOperations::Register<BagWindow>(BagWindow::ClassName, "OnClickUseAllArmorBox", &BagWindow::OnClickUseAllArmorBox);
  UIOperations::Register<BagWindow>(BagWindow::ClassName, "OnClickUseAllAccessoryBox",
                                    &BagWindow::OnClickUseAllAccessoryBox);
  UIOperations::Register<BagWindow>(BagWindow::ClassName, "OnClickClose", &BagWindow::OnClickClose);
  platform::ComponentTypes::Register<BagSortDropDownItem>("BagSortDropDownItem");
  platform::ComponentTypes::Register<UIBagItem>("UIBagItem", [](UIBagItem& cell, const platform::AssetJson& p) {
    platform::ReadProperty(p, "useCountLabel", cell.useCountLabel);
  });
  platform::ComponentTypes::Register<UIBagItemScroll>("UIBagItemScroll", [](UIBagItemScroll& list, const platform::AssetJson& p) {
    platform::ReadProperty(p, "itemPrefab", list.itemPrefabPath);
    platform::ReadProperty(p, "spacing", list.spacing);
    platform::ReadProperty(p, "fixedCount", list.fixedCount);
    platform::ReadProperty(p, "minimuCount", list.minimuCount);
    platform::ReadProperty(p, "useAutoSize", list.useAutoSize);
  });
  platform::ComponentTypes::Register<BoxUseResultWindow>(BoxUseResultWindow::ClassName);
  UIOperations::Register<BoxUseResultWindow>(BoxUseResultWindow::ClassName, "OnClickClose", &UI::UIWidget::OnClickClose);
  platform::ComponentTypes::Register<BoxUseAllResultWindow>(BoxUseAllResultWindow::ClassName);
  UIOperations::Register<BoxUseAllResultWindow>(BoxUseAllResultWindow::ClassName, "OnClickClose",
                                                &UI::UIWidget::OnClickClose);
}

void RegisterUseWindowTypes() {
  using platform::UIOperations;
  platform::ComponentTypes::Register<ChestItemWindow>(ChestItemWindow::ClassName);
  UIOperations::Register<ChestItemWindow>(ChestItemWindow::ClassName, "OnClickUse", &ChestItemWindow::OnClickUse);
  UIOperations::Register<ChestItemWindow>(ChestItemWindow::ClassName, "OnClickClose", &ChestItemWindow::OnClickClose);
  platform::ComponentTypes::Register<RandomBoxItemWindow>(RandomBoxItemWindow::ClassName);
  UIOperations::Register<RandomBoxItemWindow>(RandomBoxItemWindow::ClassName, "OnClickUse", &RandomBoxItemWindow::OnClickUse);
  UIOperations::Register<RandomBoxItemWindow>(RandomBoxItemWindow::ClassName, "OnClickPlus", &RandomBoxItemWindow::OnClickPlus);
  UIOperations::Register<RandomBoxItemWindow>(RandomBoxItemWindow::ClassName, "OnClickMinus", &RandomBoxItemWindow::OnClickMinus);
  UIOperations::Register<RandomBoxItemWindow>(RandomBoxItemWindow::ClassName, "OnClickClose", &RandomBoxItemWindow::OnClickClose);
  platform::ComponentTypes::Register<PotionItemWindow>(PotionItemWindow::ClassName);
  UIOperations::Register<PotionItemWindow>(PotionItemWindow::ClassName, "OnClickQuickRegist", &PotionItemWindow::OnClickQuickRegist);
  UIOperations::Register<PotionItemWindow>(PotionItemWindow::ClassName, "OnClickClose", &UI::UIWidget::OnClickClose);
  platform::ComponentTypes::Register<UseBuffPotionWIndow>(UseBuffPotionWIndow::ClassName);
  UIOperations::Register<UseBuffPotionWIndow>(UseBuffPotionWIndow::ClassName, "OnClickUse", &UseBuffPotionWIndow::OnClickUse);
  UIOperations::Register<UseBuffPotionWIndow>(UseBuffPotionWIndow::ClassName, "OnClickPlus", &UseBuffPotionWIndow::OnClickPlus);
  UIOperations::Register<UseBuffPotionWIndow>(UseBuffPotionWIndow::ClassName, "OnClickMinus", &UseBuffPotionWIndow::OnClickMinus);
  UIOperations::Register<UseBuffPotionWIndow>(UseBuffPotionWIndow::ClassName, "OnClickClose", &UseBuffPotionWIndow::OnClickClose);
  platform::ComponentTypes::Register<UseOnetimeItemWindow>(UseOnetimeItemWindow::ClassName);
  UIOperations::Register<UseOnetimeItemWindow>(UseOnetimeItemWindow::ClassName, "OnClickUse", &UseOnetimeItemWindow::OnClickUse);
  UIOperations::Register<UseOnetimeItemWindow>(UseOnetimeItemWindow::ClassName, "OnClickClose", &UseOnetimeItemWindow::OnClickClose);
  platform::ComponentTypes::Register<SelectBoxWindow>(SelectBoxWindow::ClassName);
  UIOperations::Register<SelectBoxWindow>(SelectBoxWindow::ClassName, "OnClickConfirm", &SelectBoxWindow::OnClickConfirm);
  UIOperations::Register<SelectBoxWindow>(SelectBoxWindow::ClassName, "OnClickClose", &UI::UIWidget::OnClickClose);
  // The quick slot's use of a select box hands over to its window.
  ItemExtension::OpenSelectBoxWindow = [](const SelectBoxInfo& box) {
    GameScene* scene = GameSceneManager::HasInstance() ? GameSceneManager::Instance()->CurrentScene() : nullptr;
    if (scene != nullptr) scene->CreateWidgetAsync<SelectBoxWindow, SelectBoxInfo>(box, nullptr);
  };
}

}  // namespace

void RegisterInventoryWindowTypes() {
  RegisterItemWidgetTypes();
  platform::ComponentTypes::Register<ItemDetailWindow>(ItemDetailWindow::ClassName);
  RegisterBagTypes();
  RegisterUseWindowTypes();
}
