/*
 * Ties the stat-stone classes to the names that templates use for them. Each class is registered
 * as a component under its ClassName, some with a reader that copies template properties into
 * fields, and the methods that buttons and toggles trigger are registered as named operations.
 * RegisterStatStoneWindowTypes is the entry point and calls the local helper for part of the
 * pages. The names have to be registered before a template that uses them is built.
 */
#include "ui/windows/growth/stat_stone_window_types.h"

#include "platform/component_types.h"
#include "platform/ui/event_binding.h"
#include "ui/framework/ui_framework_types.h"
#include "ui/windows/growth/decompose_targets_confirm_popup.h"
#include "ui/windows/growth/page_stat_stone.h"
#include "ui/windows/growth/page_stat_stone_decompose.h"
#include "ui/windows/growth/page_stat_stone_level_up.h"
#include "ui/windows/growth/page_stat_stone_shop.h"
#include "ui/windows/growth/page_stat_stone_wear.h"
#include "ui/windows/growth/stat_stone_info_popup.h"
#include "ui/windows/growth/stat_stone_popup.h"
#include "ui/windows/growth/ui_item_stone.h"
#include "ui/windows/growth/ui_panel_stone_list.h"
#include "ui/windows/growth/ui_slot_stat_stone.h"
#include "ui/windows/growth/ui_ston_item_scroll.h"

namespace {

// The level-up, decompose and shop pages with their layouts and the decompose-all confirmation.
void RegisterStatStoneGrowthTypes() {
  using platform::ComponentTypes;
  using platform::UIOperations;
  // One reader serves the three layouts registered below, because it takes their common
  // ContentLayout type; a layout that does not convert to it needs a reader of its own.
  const auto readIconScale = [](PageStatStoneLevelUp::ContentLayout& layout, const platform::AssetJson& p) {
    platform::ReadProperty(p, "targetIconScale", layout.targetIconScale);
  };
  using LevelUp = PageStatStoneLevelUp;
  ComponentTypes::Register<LevelUp>(LevelUp::ClassName);
  // The string is what a template's binding refers to. Renaming the C++ method is harmless as long
  // as this text stays the same, while changing the text breaks the bindings that use it.
  UIOperations::Register<LevelUp>(LevelUp::ClassName, "OnClickLevelUp", &LevelUp::OnClickLevelUp);
  UIOperations::Register<LevelUp>(LevelUp::ClassName, "OnClickUpgrade", &LevelUp::OnClickUpgrade);
  ComponentTypes::Register<LevelUpLayout>(LevelUpLayout::ClassName, readIconScale);
  ComponentTypes::Register<UpgradeLayout>(UpgradeLayout::ClassName, readIconScale);
  ComponentTypes::Register<MaxLevelLayout>(MaxLevelLayout::ClassName, readIconScale);
  using Decompose = PageStatStoneDecompose;
  // Here the scale is a field of the page itself, not of a ContentLayout, so readIconScale cannot
  // be reused even though the property has the same name.
  ComponentTypes::Register<Decompose>(Decompose::ClassName, [](Decompose& page, const platform::AssetJson& p) {
    platform::ReadProperty(p, "targetIconScale", page.targetIconScale);
  });
  UIOperations::Register<Decompose>(Decompose::ClassName, "OnCancelTarget", &Decompose::OnCancelTarget);
  UIOperations::Register<Decompose>(Decompose::ClassName, "OnDecompose", &Decompose::OnDecompose);
  UIOperations::Register<Decompose>(Decompose::ClassName, "OnDecomposeAll", &Decompose::OnDecomposeAll);
  // The extra bool argument lets the operation pass the toggle's state on to the method; the
  // operations registered without it pass no value.
  UIOperations::Register<Decompose, bool>(Decompose::ClassName, "OnToggleAGrade", &Decompose::OnToggleAGrade);
  UIOperations::Register<Decompose, bool>(Decompose::ClassName, "OnToggleSGrade", &Decompose::OnToggleSGrade);
  ComponentTypes::Register<PageStatStoneShop>(PageStatStoneShop::ClassName);
  using Targets = DecomposeTargetsConfirmPopup;
  ComponentTypes::Register<Targets>(Targets::ClassName);
  UIOperations::Register<Targets>(Targets::ClassName, "OnBtnConfirm", &Targets::OnBtnConfirm);
  // The method comes from UIWidget, but the operation is registered under the popup's own class
  // name, so each window that closes this way needs its own line.
  UIOperations::Register<Targets>(Targets::ClassName, "OnClickClose", &UI::UIWidget::OnClickClose);
}

}  // namespace

void RegisterStatStoneWindowTypes() {
  using platform::ComponentTypes;
  using platform::UIOperations;
  ComponentTypes::Register<StatStonePopup>(StatStonePopup::ClassName);
  UIOperations::Register<StatStonePopup>(StatStonePopup::ClassName, "OnClickClose", &UI::UIWidget::OnClickClose);
  UIOperations::Register<StatStonePopup>(StatStonePopup::ClassName, "ShowStonePieceCountToolTip",
                                         &StatStonePopup::ShowStonePieceCountToolTip);
  // StatStonePopup collects its pages through this base type, while the concrete pages are
  // registered under their own class names.
  ComponentTypes::Register<PageStatStone>(PageStatStone::ClassName);
  ComponentTypes::Register<PageStatStoneWear>(PageStatStoneWear::ClassName,
                                              [](PageStatStoneWear& page, const platform::AssetJson& p) {
                                                platform::ReadProperty(p, "slotIconScale", page.slotIconScale);
                                                // The property and the field have different names:
                                                // the template's "statOrder" fills statOrderAddress.
                                                platform::ReadProperty(p, "statOrder", page.statOrderAddress);
                                              });
  // Adds the LevelUp, Decompose and Shop pages, which together with Wear above cover the four
  // tabs.
  RegisterStatStoneGrowthTypes();
  ComponentTypes::Register<UIPanelStoneList>(UIPanelStoneList::ClassName);
  ComponentTypes::Register<UIStonItemScroll>(UIStonItemScroll::ClassName,
                                             [](UIStonItemScroll& list, const platform::AssetJson& p) {
                                               // The settings common to scroll lists are read by
                                               // the shared helper, and markSelected is this list's
                                               // own addition. Without the first call the list
                                               // would ignore the common ones.
                                               UI::ReadScrollListProperties(list, p);
                                               platform::ReadProperty(p, "markSelected", list.markSelected);
                                             });
  ComponentTypes::Register<UIItemStone>(UIItemStone::ClassName, [](UIItemStone& icon, const platform::AssetJson& p) {
    // Same pattern as the list above: the shared icon properties first, then useEquip, which
    // belongs to the stone icon.
    UI::ReadItemIconProperties(icon, p);
    platform::ReadProperty(p, "useEquip", icon.useEquip);
  });
  ComponentTypes::Register<UISlotStatStone>(UISlotStatStone::ClassName);
  UIOperations::Register<UISlotStatStone>(UISlotStatStone::ClassName, "OnBtnClick", &UISlotStatStone::OnBtnClick);
  using Info = StatStoneInfoPopup;
  ComponentTypes::Register<Info>(Info::ClassName);
  // The four actions run the popup's own methods, whereas closing uses the inherited OnClickClose.
  UIOperations::Register<Info>(Info::ClassName, "OnBtnWear", &Info::OnBtnWear);
  UIOperations::Register<Info>(Info::ClassName, "OnBtnRelease", &Info::OnBtnRelease);
  UIOperations::Register<Info>(Info::ClassName, "OnBtnLock", &Info::OnBtnLock);
  UIOperations::Register<Info>(Info::ClassName, "OnBtnUnlock", &Info::OnBtnUnlock);
  UIOperations::Register<Info>(Info::ClassName, "OnClickClose", &UI::UIWidget::OnClickClose);
}
