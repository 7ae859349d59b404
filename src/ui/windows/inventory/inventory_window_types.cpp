#include "ui/windows/inventory/inventory_window_types.h"

#include "platform/component_types.h"
#include "platform/ui/event_binding.h"
#include "ui/windows/inventory/bag_sort_drop_down_item.h"
#include "ui/windows/inventory/bag_window.h"
#include "ui/windows/inventory/box_use_all_result_window.h"
#include "ui/windows/inventory/box_use_result_window.h"
#include "ui/windows/inventory/ui_bag_item.h"
#include "ui/windows/inventory/ui_bag_item_scroll.h"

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

}  // namespace

void RegisterInventoryWindowTypes() { RegisterBagTypes(); }
