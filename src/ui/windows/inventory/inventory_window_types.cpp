/*
 * Ties the names written in UI templates to C++ classes: a type name to the component it creates,
 * with a reader for its fields where it has some, and a class name plus handler name to the member
 * function it calls. RegisterInventoryWindowTypes is the single way in and runs one helper per
 * feature group. Two hooks are installed along the way, one opening the select-box window and one
 * letting the bottom menu show an inventory page. The strings are matched as text, so a spelling
 * changed here must be changed in the templates as well.
 */
#include "ui/windows/inventory/inventory_window_types.h"

#include <any>
#include <string>

#include "ui/framework/game_scene.h"
#include "core/game_context.h"
#include "model/items/item_extension.h"
#include "model/items/item_grade.h"
#include "model/items/select_box_info.h"
#include "platform/asset.h"
#include "platform/component_types.h"
#include "platform/enum_names.h"
#include "platform/ui/event_binding.h"
#include "ui/framework/ui_framework_types.h"
#include "ui/hud/battle_bottom_widget.h"
#include "ui/windows/inventory/bag_sort_drop_down_item.h"
#include "ui/windows/inventory/bag_window.h"
#include "ui/windows/inventory/box_use_all_result_window.h"
#include "ui/windows/inventory/box_use_result_window.h"
#include "ui/windows/inventory/chest_item_window.h"
#include "ui/windows/inventory/decompose_target_confirm_popup.h"
#include "ui/windows/inventory/decompose_window.h"
#include "ui/windows/inventory/equip_item_convert_select_window.h"
#include "ui/windows/inventory/equip_item_frame_size.h"
#include "ui/windows/inventory/equip_item_group_name_bar.h"
#include "ui/windows/inventory/equip_item_icon.h"
#include "ui/windows/inventory/equip_item_list.h"
#include "ui/windows/inventory/equip_item_promotion_window.h"
#include "ui/windows/inventory/equip_item_stat_desc_list.h"
#include "ui/windows/inventory/equip_item_trans_select_window.h"
#include "ui/windows/inventory/equip_item_upgrade_window.h"
#include "ui/windows/inventory/equp_item_info_window.h"
#include "ui/windows/inventory/frame_list_upgrade_change.h"
#include "ui/windows/inventory/inventory_window.h"
#include "ui/windows/inventory/item_detail_window.h"
#include "ui/windows/inventory/item_select_window.h"
#include "ui/windows/inventory/item_upgrade_fx.h"
#include "ui/windows/inventory/item_upgrade_result_fx.h"
#include "ui/windows/inventory/page_equip.h"
#include "ui/windows/inventory/page_equip_convert.h"
#include "ui/windows/inventory/page_equip_item_info.h"
#include "ui/windows/inventory/page_equip_level_up.h"
#include "ui/windows/inventory/page_equip_promotion.h"
#include "ui/windows/inventory/page_equip_switch.h"
#include "ui/windows/inventory/page_equip_transfer.h"
#include "ui/windows/inventory/page_equip_upgrade.h"
#include "ui/windows/inventory/page_equipment.h"
#include "ui/windows/inventory/page_slot_option.h"
#include "ui/windows/inventory/pane_equip_list_forl_decompose.h"
#include "ui/windows/inventory/panel_decompose_equip.h"
#include "ui/windows/inventory/panel_decompose_info.h"
#include "ui/windows/inventory/panel_decompose_stone_shop.h"
#include "ui/windows/inventory/potion_item_window.h"
#include "ui/windows/inventory/random_box_item_window.h"
#include "ui/windows/inventory/select_box_window.h"
#include "ui/windows/inventory/slot_option_dice_popup.h"
#include "ui/windows/inventory/slot_option_rate_window.h"
#include "ui/windows/inventory/stat_display_order.h"
#include "ui/windows/inventory/ui_bag_item.h"
#include "ui/windows/inventory/ui_bag_item_scroll.h"
#include "ui/windows/inventory/ui_equip_slot.h"
#include "ui/windows/inventory/ui_equip_slot_option.h"
#include "ui/windows/inventory/ui_equip_slot_option_dice_popup_item.h"
#include "ui/windows/inventory/ui_equip_slot_option_in_dice_popup.h"
#include "ui/windows/inventory/ui_equip_slot_option_item.h"
#include "ui/windows/inventory/ui_inventory_item.h"
#include "ui/windows/inventory/ui_inventory_item_scroll.h"
#include "ui/windows/inventory/ui_item_info_column.h"
#include "ui/windows/inventory/ui_item_main_toggle.h"
#include "ui/windows/inventory/ui_item_stat_description.h"
#include "ui/windows/inventory/ui_item_upgrade_icon.h"
#include "ui/windows/inventory/ui_promotion_item.h"
#include "ui/windows/inventory/ui_select_item.h"
#include "ui/windows/inventory/ui_select_item_scroll.h"
#include "ui/windows/inventory/ui_stat_description_new.h"
#include "ui/windows/inventory/ui_upgrade_gem.h"
#include "ui/windows/inventory/use_buff_potion_window.h"
#include "ui/windows/inventory/use_onetime_item_window.h"

namespace {

using platform::ReadEnumName;

// Reads one nested object of animation names into info. When the key is missing or holds something
// other than an object, the function returns before touching info, so the names the effect already
// had stay in place and the caller gets no error. Both blocks of ItemUpgradeResultFx, successInfo
// and failInfo, go through it.
void ReadClipInfo(const platform::AssetJson& properties, const char* key, ItemUpgradeResultFx::ClipInfo& info) {
  const auto found = properties.find(key);
  if (found == properties.end() || !found->is_object()) return;
  platform::ReadProperty(*found, "upStartAnimation", info.upStartAnimation);
  platform::ReadProperty(*found, "downStartAnimation", info.downStartAnimation);
  // The key has the same spelling as the member, and the lookup is literal: a key spelled
  // otherwise would no longer find the field in a template written with this one.
  platform::ReadProperty(*found, "downIdleAnimatin", info.downIdleAnimatin);
}

void RegisterItemWidgetTypes() {
  // StatDisplayOrder goes to the asset registry under its own TYPE_NAME, while the types after it
  // are components; a lookup among the component types will not find it.
  platform::AssetTypeRegistry::Register<StatDisplayOrder>(StatDisplayOrder::TYPE_NAME);
  platform::ComponentTypes::Register<UIItemStatDescription>("UIItemStatDescription");
  // The template keeps the three sprites as flat keys beside the colours, while the row groups
  // them in statChangeSprite, so the reader maps "up" to statChangeSprite.up but "upColor" to the
  // row itself.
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
  // An operation is registered by class name and handler name together, which is why EquipItemIcon
  // and EquipItemGroupNameBar can both offer OnBtnSelect. The class name is a literal repeated
  // from the component's registration, so the two calls have to be changed together.
  platform::UIOperations::Register<EquipItemIcon>("EquipItemIcon", "OnBtnSelect", &EquipItemIcon::OnBtnSelect);
  platform::ComponentTypes::Register<EquipItemStatDescList>("EquipItemStatDescList");
  platform::ComponentTypes::Register<EquipItemFrameSize>("EquipItemFrameSize", [](EquipItemFrameSize& size, const platform::AssetJson& p) {
    platform::ReadProperty(p, "rt", size.rtPath);
  });
  platform::ComponentTypes::Register<EquipItemList>("EquipItemList");
  platform::ComponentTypes::Register<EquipItemGroupNameBar>("EquipItemGroupNameBar");
  platform::UIOperations::Register<EquipItemGroupNameBar>("EquipItemGroupNameBar", "OnBtnSelect", &EquipItemGroupNameBar::OnBtnSelect);
  platform::ComponentTypes::Register<UISelectItem>("UISelectItem");
  // UISelectItemScroll, UIBagItemScroll and UIInventoryItemScroll share one reader template,
  // instantiated with the list class it has to fill.
  platform::ComponentTypes::Register<UISelectItemScroll>("UISelectItemScroll", UI::ReadScrollListProperties<UISelectItemScroll>);
  platform::ComponentTypes::Register<UIUpgradeGem>("UIUpgradeGem", [](UIUpgradeGem& gem, const platform::AssetJson& p) {
    std::string goods;
    // The name is converted only when the field is present, so a template without goodsType keeps
    // the gem's initial value. A present but unknown name throws: "Foo" gives the message
    // goodsType: unknown name "Foo".
    if (platform::ReadProperty(p, "goodsType", goods) && !platform::TryParseEnumName(goods, gem.goodsType))
      throw platform::AssetFormatError("goodsType: unknown name \"" + goods + "\"");
    int grade = 0;
    if (platform::ReadProperty(p, "grade", grade)) {
      // The range is tested before the cast because a static_cast to the enum would take the
      // number without complaint. Grades 0 to 7 pass; 8 throws with the text "grade: unknown grade
      // 8", and -1 throws likewise with its own number.
      if (grade < 0 || grade > 7) throw platform::AssetFormatError("grade: unknown grade " + std::to_string(grade));
      gem.grade = static_cast<ItemGrade>(grade);
    }
    platform::ReadProperty(p, "iconSamples", gem.iconSamples);
  });
  platform::ComponentTypes::Register<UIItemUpgradeIcon>("UIItemUpgradeIcon", UI::ReadItemIconProperties);
  platform::ComponentTypes::Register<UIPromotionItem>("UIPromotionItem");
}

// Registers the bag, its sort drop-down entries, its item cells with their scroll list, and the
// two box result windows. The four use-all buttons are separate operations, so a template button
// picks the box kind through the handler it names and passes no argument.
void RegisterBagTypes() {
  using platform::UIOperations;
  platform::ComponentTypes::Register<BagWindow>(BagWindow::ClassName);
  UIOperations::Register<BagWindow>(BagWindow::ClassName, "OnClickDropDownButton", &BagWindow::OnClickDropDownButton);
  UIOperations::Register<BagWindow>(BagWindow::ClassName, "OnClickDorpDownClose", &BagWindow::OnClickDorpDownClose);
  // The bool argument makes this an operation that receives a value, unlike the button handlers
  // around it, so the template must bind it to an event that supplies a bool, such as a toggle's.
  UIOperations::Register<BagWindow, bool>(BagWindow::ClassName, "OnToggleSortDirection", &BagWindow::OnToggleSortDirection);
  UIOperations::Register<BagWindow>(BagWindow::ClassName, "OnClickUseAllWeaponBox", &BagWindow::OnClickUseAllWeaponBox);
  UIOperations::Register<BagWindow>(BagWindow::ClassName, "OnClickUseAllSubWeaponBox", &BagWindow::OnClickUseAllSubWeaponBox);
  UIOperations::Register<BagWindow>(BagWindow::ClassName, "OnClickUseAllArmorBox", &BagWindow::OnClickUseAllArmorBox);
  UIOperations::Register<BagWindow>(BagWindow::ClassName, "OnClickUseAllAccessoryBox",
                                    &BagWindow::OnClickUseAllAccessoryBox);
  UIOperations::Register<BagWindow>(BagWindow::ClassName, "OnClickClose", &BagWindow::OnClickClose);
  platform::ComponentTypes::Register<BagSortDropDownItem>("BagSortDropDownItem");
  platform::ComponentTypes::Register<UIBagItem>("UIBagItem", UI::ReadItemIconProperties);
  platform::ComponentTypes::Register<UIBagItemScroll>("UIBagItemScroll", UI::ReadScrollListProperties<UIBagItemScroll>);
  platform::ComponentTypes::Register<BoxUseResultWindow>(BoxUseResultWindow::ClassName);
  // The address is that of UIWidget's handler, which converts to a member pointer of the window
  // because the window derives from UIWidget. The window type is given explicitly, since deduction
  // from the pointer alone would yield UIWidget.
  UIOperations::Register<BoxUseResultWindow>(BoxUseResultWindow::ClassName, "OnClickClose", &UI::UIWidget::OnClickClose);
  platform::ComponentTypes::Register<BoxUseAllResultWindow>(BoxUseAllResultWindow::ClassName);
  UIOperations::Register<BoxUseAllResultWindow>(BoxUseAllResultWindow::ClassName, "OnClickClose",
                                                &UI::UIWidget::OnClickClose);
}

// Registers the slot-option page, its slot cells and option rows, the dice popup with its own
// versions of both, and the rate window. Names come from each class's ClassName, so a component
// and its operations cannot drift apart.
void RegisterSlotOptionTypes() {
  using platform::UIOperations;
  platform::ComponentTypes::Register<PageSlotOption>(PageSlotOption::ClassName);
  UIOperations::Register<PageSlotOption>(PageSlotOption::ClassName, "ShowDiceCountToolTip",
                                         &PageSlotOption::ShowDiceCountToolTip);
  platform::ComponentTypes::Register<UiEquipSlotOption>(UiEquipSlotOption::ClassName);
  UIOperations::Register<UiEquipSlotOption>(UiEquipSlotOption::ClassName, "OnBtnSelect", &UiEquipSlotOption::OnBtnSelect);
  platform::ComponentTypes::Register<UiEquipSlotOptionItem>(UiEquipSlotOptionItem::ClassName);
  using Dice = SlotOptionDicePopup;
  platform::ComponentTypes::Register<Dice>(Dice::ClassName);
  UIOperations::Register<Dice>(Dice::ClassName, "OnClickClose", &Dice::OnClickClose);
  UIOperations::Register<Dice>(Dice::ClassName, "OnBtnInfo", &Dice::OnBtnInfo);
  UIOperations::Register<Dice>(Dice::ClassName, "OnBtnDice", &Dice::OnBtnDice);
  UIOperations::Register<Dice>(Dice::ClassName, "OnBtnConfirm", &Dice::OnBtnConfirm);
  UIOperations::Register<Dice>(Dice::ClassName, "OnBtnStop", &Dice::OnBtnStop);
  UIOperations::Register<Dice>(Dice::ClassName, "ShowDiceCountToolTip", &Dice::ShowDiceCountToolTip);
  platform::ComponentTypes::Register<UiEquipSlotOptionInDicePopup>(UiEquipSlotOptionInDicePopup::ClassName);
  platform::ComponentTypes::Register<UiEquipSlotOptionDicePopupItem>(UiEquipSlotOptionDicePopupItem::ClassName);
  platform::ComponentTypes::Register<SlotOptionRateWindow>(SlotOptionRateWindow::ClassName);
  UIOperations::Register<SlotOptionRateWindow>(SlotOptionRateWindow::ClassName, "OnClickClose", &UI::UIWidget::OnClickClose);
}

// Registers the decompose window, its panels and the confirm popup. The window and popup take
// their names from ClassName, whereas the panels use string literals that appear once for the
// component and again for each operation; a rename has to touch all of them.
void RegisterDecomposeTypes() {
  using platform::ComponentTypes;
  using platform::UIOperations;
  ComponentTypes::Register<DecomposeWindow>(DecomposeWindow::ClassName);
  UIOperations::Register<DecomposeWindow>(DecomposeWindow::ClassName, "OnClickClose", &DecomposeWindow::OnClickClose);
  ComponentTypes::Register<PanelDecomposeEquip>("PanelDecomposeEquip");
  ComponentTypes::Register<PanelDecomposeStoneShop>("PanelDecomposeStoneShop");
  ComponentTypes::Register<PaneEquipListForlDecompose>("PaneEquipListForlDecompose");
  ComponentTypes::Register<PanelDecomposeInfo>("PanelDecomposeInfo");
  ComponentTypes::Register<DecomposeTargetConfirmPopup>(DecomposeTargetConfirmPopup::ClassName);
  UIOperations::Register<DecomposeTargetConfirmPopup>(DecomposeTargetConfirmPopup::ClassName, "OnClickClose",
                                                      &DecomposeTargetConfirmPopup::OnClickClose);
  UIOperations::Register<PanelDecomposeEquip>("PanelDecomposeEquip", "ShowBreakStoneCountToolTip",
                                              &PanelDecomposeEquip::ShowBreakStoneCountToolTip);
  UIOperations::Register<PanelDecomposeStoneShop>("PanelDecomposeStoneShop", "ShowBreakStoneCountToolTip",
                                                  &PanelDecomposeStoneShop::ShowBreakStoneCountToolTip);
  UIOperations::Register<PaneEquipListForlDecompose, bool>("PaneEquipListForlDecompose", "OnCheckAvailableDecompose",
                                                           &PaneEquipListForlDecompose::OnCheckAvailableDecompose);
  UIOperations::Register<PanelDecomposeInfo>("PanelDecomposeInfo", "OnCancelDecompose", &PanelDecomposeInfo::OnCancelDecompose);
  UIOperations::Register<PanelDecomposeInfo>("PanelDecomposeInfo", "OnDecompose", &PanelDecomposeInfo::OnDecompose);
  using Popup = DecomposeTargetConfirmPopup;
  // Popup names the same class whose OnClickClose was bound above; its operations are spread over
  // two places, so look at both before adding a handler.
  UIOperations::Register<Popup>(Popup::ClassName, "OnBtnMinus", &Popup::OnBtnMinus);
  UIOperations::Register<Popup>(Popup::ClassName, "OnBtnPlus", &Popup::OnBtnPlus);
  UIOperations::Register<Popup>(Popup::ClassName, "OnBtnConfirm", &Popup::OnBtnConfirm);
  UIOperations::Register<Popup, float>(Popup::ClassName, "OnSliderValue", &Popup::OnSliderValue);
}

// Registers the windows from which the player uses an item, and installs the opener for select
// boxes. Some windows bind their own OnClickClose and others UIWidget's; when a window gains its
// own close handling, check that the pointer given here still reaches it.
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
    // The scene is fetched when the opener runs, not when it is registered, so the hook keeps
    // working after a scene change and captures nothing that could go stale. Without a current
    // scene the call does nothing and the box's window is not opened.
    GameScene* scene = GameContext::CurrentGameScene();
    if (scene != nullptr) scene->CreateWidgetAsync<SelectBoxWindow, SelectBoxInfo>(box, nullptr);
  };
}

// Registers the convert page and its select window. Opening the list and confirming a choice are
// operations of two different classes, so the page's template binds the first and the window's
// template the second.
void RegisterConvertTypes() {
  using platform::UIOperations;
  platform::ComponentTypes::Register<pageEquipConvert>(pageEquipConvert::ClassName);
  UIOperations::Register<pageEquipConvert>(pageEquipConvert::ClassName, "OnBtnCancel", &pageEquipConvert::OnBtnCancel);
  // The cast fixes the signature to the one without arguments. Taking the address of a name with
  // several overloads needs such a target, and a button event has nothing to pass.
  UIOperations::Register<pageEquipConvert>(pageEquipConvert::ClassName, "OnBtnOpenList",
                                           static_cast<void (pageEquipConvert::*)()>(&pageEquipConvert::OnBtnOpenList));
  UIOperations::Register<pageEquipConvert>(pageEquipConvert::ClassName, "OnBtnConvert", &pageEquipConvert::OnBtnConvert);
  using Select = EquipItemConvertSelectWindow;
  platform::ComponentTypes::Register<Select>(Select::ClassName);
  UIOperations::Register<Select>(Select::ClassName, "OnBtnConfirm", &Select::OnBtnConfirm);
  UIOperations::Register<Select>(Select::ClassName, "OnClickClose", &Select::OnClickClose);
}

void RegisterTransferTypes() {
  using platform::ComponentTypes;
  using platform::UIOperations;
  using Page = PageEquipTransfer;
  ComponentTypes::Register<Page>(Page::ClassName);
  // This OnBtnOpenList is bound without the cast used for the convert and switch pages; adding an
  // overload to PageEquipTransfer would call for one here too.
  UIOperations::Register<Page>(Page::ClassName, "OnBtnOpenList", &Page::OnBtnOpenList);
  UIOperations::Register<Page>(Page::ClassName, "OnBtnTransfer", &Page::OnBtnTransfer);
  UIOperations::Register<Page>(Page::ClassName, "OnBtnCancel", &Page::OnBtnCancel);
  using Picker = EquipItemTransSelectWindow;
  ComponentTypes::Register<Picker>(Picker::ClassName);
  UIOperations::Register<Picker>(Picker::ClassName, "OnBtnConfirm", &Picker::OnBtnConfirm);
  UIOperations::Register<Picker>(Picker::ClassName, "OnClickClose", &UI::UIWidget::OnClickClose);
}

// The level-up tab: its page, the upgrade page inside it and their template-bound handlers.
void RegisterLevelUpTypes() {
  using platform::ComponentTypes;
  using platform::UIOperations;
  // PageEquipLevelUp and PageEquipUpgrade are separate components, so the outer page's template
  // can contain the inner one. OnBtnLevelUp belongs to the outer page, while the upgrade and
  // amount buttons belong to the inner.
  ComponentTypes::Register<PageEquipLevelUp>(PageEquipLevelUp::ClassName);
  UIOperations::Register<PageEquipLevelUp>(PageEquipLevelUp::ClassName, "OnBtnLevelUp", &PageEquipLevelUp::OnBtnLevelUp);
  ComponentTypes::Register<PageEquipUpgrade>(PageEquipUpgrade::ClassName);
  using Upgrade = PageEquipUpgrade;
  UIOperations::Register<Upgrade>(Upgrade::ClassName, "OnBtnUpgrade", &Upgrade::OnBtnUpgrade);
  UIOperations::Register<Upgrade>(Upgrade::ClassName, "OnBtnUpgradeConfirm", &Upgrade::OnBtnUpgradeConfirm);
  // The step is part of the handler's name rather than an argument, so a button for another step
  // needs a new member function and a new line here.
  UIOperations::Register<Upgrade>(Upgrade::ClassName, "OnBtnMinus10", &Upgrade::OnBtnMinus10);
  UIOperations::Register<Upgrade>(Upgrade::ClassName, "OnBtnMinus", &Upgrade::OnBtnMinus);
  UIOperations::Register<Upgrade>(Upgrade::ClassName, "OnBtnPlus", &Upgrade::OnBtnPlus);
  UIOperations::Register<Upgrade>(Upgrade::ClassName, "OnBtnPlus10", &Upgrade::OnBtnPlus10);
  ComponentTypes::Register<frameListUpgradeChange>(frameListUpgradeChange::ClassName);
}

// Registers the switch page together with ItemSelectWindow, whose confirm handler is called
// OnClickConfirm rather than OnBtnConfirm as in the convert and transfer pickers; a template
// copied from one of those needs that name changed.
void RegisterSwitchTypes() {
  using platform::ComponentTypes;
  using platform::UIOperations;
  ComponentTypes::Register<PageEquipSwitch>(PageEquipSwitch::ClassName);
  UIOperations::Register<PageEquipSwitch>(PageEquipSwitch::ClassName, "OnBtnOpenList",
                                          static_cast<void (PageEquipSwitch::*)()>(&PageEquipSwitch::OnBtnOpenList));
  UIOperations::Register<PageEquipSwitch>(PageEquipSwitch::ClassName, "OnBtnSwitch", &PageEquipSwitch::OnBtnSwitch);
  UIOperations::Register<PageEquipSwitch>(PageEquipSwitch::ClassName, "OnBtnCancel", &PageEquipSwitch::OnBtnCancel);
  ComponentTypes::Register<ItemSelectWindow>(ItemSelectWindow::ClassName);
  UIOperations::Register<ItemSelectWindow>(ItemSelectWindow::ClassName, "OnClickConfirm", &ItemSelectWindow::OnClickConfirm);
  UIOperations::Register<ItemSelectWindow>(ItemSelectWindow::ClassName, "OnClickClose", &UI::UIWidget::OnClickClose);
}

// Window and Page are shorthands local to this function; Page meant PageEquipTransfer in the
// transfer group and means PageEquipPromotion here. Previous, next and close act on the window,
// the slider and the promotion buttons on the page, so a template node must bind to the right one
// of the two.
void RegisterPromotionTypes() {
  using platform::ComponentTypes;
  using platform::UIOperations;
  using Window = EquipItemPromotionWindow;
  using Page = PageEquipPromotion;
  ComponentTypes::Register<Window>(Window::ClassName);
  UIOperations::Register<Window>(Window::ClassName, "OnBtnPrev", &Window::OnBtnPrev);
  UIOperations::Register<Window>(Window::ClassName, "OnBtnNext", &Window::OnBtnNext);
  UIOperations::Register<Window>(Window::ClassName, "OnClickClose", &Window::OnClickClose);
  ComponentTypes::Register<Page>(Page::ClassName);
  UIOperations::Register<Page, float>(Page::ClassName, "OnValueChangedSlider", &Page::OnValueChangedSlider);
  UIOperations::Register<Page>(Page::ClassName, "OnBtnMinus", &Page::OnBtnMinus);
  UIOperations::Register<Page>(Page::ClassName, "OnBtnPlus", &Page::OnBtnPlus);
  UIOperations::Register<Page>(Page::ClassName, "OnBtnPromotion", &Page::OnBtnPromotion);
  UIOperations::Register<Page>(Page::ClassName, "OnBtnDisablePromotion", &Page::OnBtnDisablePromotion);
}

}  // namespace

// Fills the registries and sets the hooks; no window is created here. It has to run before a
// template that names one of these types is built or one of the hooks is used, because until then
// the names have nothing behind them.
void RegisterInventoryWindowTypes() {
  RegisterItemWidgetTypes();
  platform::ComponentTypes::Register<ItemDetailWindow>(ItemDetailWindow::ClassName);
  platform::UIOperations::Register<ItemDetailWindow>(ItemDetailWindow::ClassName, "OnClickClose", &ItemDetailWindow::OnClickClose);
  RegisterBagTypes();
  RegisterUseWindowTypes();
  RegisterSlotOptionTypes();
  RegisterConvertTypes();
  RegisterPromotionTypes();
  using platform::ComponentTypes;
  using platform::ReadProperty;
  ComponentTypes::Register<PageEquip>(PageEquip::ClassName);
  ComponentTypes::Register<EquipItemUpgradeWindow>(EquipItemUpgradeWindow::ClassName);
  using Upgrade = EquipItemUpgradeWindow;
  // Upgrade stands for EquipItemUpgradeWindow here, not for PageEquipUpgrade as in
  // RegisterLevelUpTypes; a line copied between the two functions silently changes its target.
  platform::UIOperations::Register<Upgrade>(Upgrade::ClassName, "OnBtnPrev", &Upgrade::OnBtnPrev);
  platform::UIOperations::Register<Upgrade>(Upgrade::ClassName, "OnBtnNext", &Upgrade::OnBtnNext);
  platform::UIOperations::Register<Upgrade>(Upgrade::ClassName, "OnClickClose", &Upgrade::OnClickClose);
  ComponentTypes::Register<PageEquipItemInfo>(PageEquipItemInfo::ClassName);
  // The key is handed over only when the template has the field; without it SetEquipChannelKey is
  // not called. Requests sent from the window reach the equipment page only if both name the same
  // channel, so this value and the page's equipRequestEvent belong together.
  ComponentTypes::Register<EqupItemInfoWindow>(EqupItemInfoWindow::ClassName, [](EqupItemInfoWindow& window, const platform::AssetJson& p) {
    std::string key;
    if (ReadProperty(p, "onClickEqupItem", key)) window.SetEquipChannelKey(key);
  });
  platform::UIOperations::Register<EqupItemInfoWindow>(EqupItemInfoWindow::ClassName, "OnBtnPrev", &EqupItemInfoWindow::OnBtnPrev);
  platform::UIOperations::Register<EqupItemInfoWindow>(EqupItemInfoWindow::ClassName, "OnBtnNext", &EqupItemInfoWindow::OnBtnNext);
  platform::UIOperations::Register<EqupItemInfoWindow>(EqupItemInfoWindow::ClassName, "OnBtnEquip", &EqupItemInfoWindow::OnBtnEquip);
  platform::UIOperations::Register<EqupItemInfoWindow>(EqupItemInfoWindow::ClassName, "OnBtnRelease", &EqupItemInfoWindow::OnBtnRelease);
  platform::UIOperations::Register<EqupItemInfoWindow>(EqupItemInfoWindow::ClassName, "OnBtnUpgrade", &EqupItemInfoWindow::OnBtnUpgrade);
  platform::UIOperations::Register<EqupItemInfoWindow>(EqupItemInfoWindow::ClassName, "OnBtnPromotion", &EqupItemInfoWindow::OnBtnPromotion);
  platform::UIOperations::Register<EqupItemInfoWindow>(EqupItemInfoWindow::ClassName, "OnClickClose", &EqupItemInfoWindow::OnClickClose);
  ComponentTypes::Register<ItemUpgradeFx>(ItemUpgradeFx::ClassName, [](ItemUpgradeFx& fx, const platform::AssetJson& p) {
    ReadProperty(p, "tryAnimation", fx.tryAnimation);
    ReadProperty(p, "skeletonData", fx.skeletonData);
  });
  ComponentTypes::Register<ItemUpgradeResultFx>(
      ItemUpgradeResultFx::ClassName, [](ItemUpgradeResultFx& fx, const platform::AssetJson& p) {
        // Success and failure carry the same three names in separate objects, so a template may
        // give only one of them and the other keeps its initial names.
        ReadClipInfo(p, "successInfo", fx.successInfo);
        ReadClipInfo(p, "failInfo", fx.failInfo);
      });

  platform::ComponentTypes::Register<InventoryWIndow>(InventoryWIndow::ClassName);
  platform::UIOperations::Register<InventoryWIndow>(InventoryWIndow::ClassName, "OnClickClose", &InventoryWIndow::OnClickClose);
  // The reader copies two channel keys and a path into the page as text; no channel or node is
  // looked up at this point.
  platform::ComponentTypes::Register<PageEquipment>(PageEquipment::ClassName, [](PageEquipment& page, const platform::AssetJson& p) {
    platform::ReadProperty(p, "equipRequestEvent", page.equipRequestEventKey);
    platform::ReadProperty(p, "statRefreshEvent", page.statRefreshEventKey);
    platform::ReadProperty(p, "itemScroll", page.itemScrollPath);
  });
  platform::UIOperations::Register<PageEquipment>(PageEquipment::ClassName, "OnClickPromotionAll",
                                                  &PageEquipment::OnClickPromotionAll);
  // Templates store slotType as a number, unlike itemType and statType further down, which are
  // stored as names. Renumbering EquipSlot would therefore change what existing templates mean,
  // while renumbering the named enums would not.
  platform::ComponentTypes::Register<UIEquipSlot>(UIEquipSlot::ClassName, [](UIEquipSlot& cell, const platform::AssetJson& p) {
    int32_t slot = 0;
    if (platform::ReadProperty(p, "slotType", slot)) cell.slotType = static_cast<EquipSlot>(slot);
    platform::ReadProperty(p, "slotIcons", cell.slotIconNames);
  });
  // Uses the same icon reader as UIBagItem and UIItemUpgradeIcon, so a change to
  // ReadItemIconProperties affects all three.
  platform::ComponentTypes::Register<UIInventoryItem>(UIInventoryItem::ClassName, UI::ReadItemIconProperties);
  platform::ComponentTypes::Register<UIInventoryItemPool>("UIInventoryItemPool");
  platform::ComponentTypes::Register<UIInventoryItemScroll>(
      UIInventoryItemScroll::ClassName, UI::ReadScrollListProperties<UIInventoryItemScroll>);
  platform::ComponentTypes::Register<UIItemMainToggle>(UIItemMainToggle::ClassName, [](UIItemMainToggle& toggle, const platform::AssetJson& p) {
    ReadEnumName(p, "itemType", toggle.itemType);
    bool isOn = false;
    // Setting the initial state without notifying keeps loading from running the toggle's
    // listeners as if the player had tapped it. A template without isOn leaves the toggle's own
    // default.
    if (platform::ReadProperty(p, "isOn", isOn)) toggle.SetIsOnWithoutNotify(isOn);
  });
  platform::ComponentTypes::Register<UIStatDescriptionNew>(
      UIStatDescriptionNew::ClassName,
      [](UIStatDescriptionNew& row, const platform::AssetJson& p) { ReadEnumName(p, "statType", row.statType); });

  // The bottom menu's Inventory toggle opens the window; its argument names the page.
  BattleBottomWidget::RegistBottomWindow<InventoryWIndow>(
      UI::Battle::BottomWindow::WindowType::Inventory, [](UI::Battle::BottomWindow* window, const std::string& subInfo) {
        // The argument text is the enumerator's name: "PageSlotOption" becomes page 1. Text that
        // names no page fails to parse, so no Refresh follows; "None" does parse and shows neither
        // page.
        InventoryWIndow::InvenPage page = InventoryWIndow::InvenPage::None;
        // The page must travel in the any as an InvenPage, because Refresh extracts it with
        // any_cast, which matches the exact type. An int 1 would not match and would make the
        // window close.
        if (window != nullptr && platform::TryParseEnumName(subInfo, page)) window->Refresh(std::any(page));
      });
  RegisterDecomposeTypes();
  RegisterTransferTypes();
  RegisterLevelUpTypes();
  RegisterSwitchTypes();
}
