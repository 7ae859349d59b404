#include "ui/windows/inventory/inventory_window_types.h"

#include "platform/component_types.h"
#include "ui/windows/inventory/page_slot_option.h"
#include "ui/windows/inventory/slot_option_dice_popup.h"
#include "ui/windows/inventory/slot_option_rate_window.h"
#include "ui/windows/inventory/ui_equip_slot_option.h"
#include "ui/windows/inventory/ui_equip_slot_option_dice_popup_item.h"
#include "ui/windows/inventory/ui_equip_slot_option_in_dice_popup.h"
#include "ui/windows/inventory/ui_equip_slot_option_item.h"

void RegisterInventoryWindowTypes() {
  platform::ComponentTypes::Register<PageSlotOption>(PageSlotOption::ClassName);
  platform::ComponentTypes::Register<UiEquipSlotOption>(UiEquipSlotOption::ClassName);
  platform::ComponentTypes::Register<UiEquipSlotOptionItem>(UiEquipSlotOptionItem::ClassName);
  platform::ComponentTypes::Register<SlotOptionDicePopup>(SlotOptionDicePopup::ClassName);
  platform::ComponentTypes::Register<UiEquipSlotOptionInDicePopup>(UiEquipSlotOptionInDicePopup::ClassName);
  platform::ComponentTypes::Register<UiEquipSlotOptionDicePopupItem>(UiEquipSlotOptionDicePopupItem::ClassName);
  platform::ComponentTypes::Register<SlotOptionRateWindow>(SlotOptionRateWindow::ClassName);
}
