#include "ui/windows/inventory/inventory_window_types.h"

#include <any>
#include <string>

#include "app/scenes/game_scene.h"
#include "platform/component_types.h"
#include "platform/enum_names.h"
#include "ui/hud/battle_bottom_widget.h"
#include "ui/windows/inventory/inventory_window.h"
#include "ui/windows/inventory/page_equipment.h"
#include "ui/windows/inventory/ui_equip_slot.h"
#include "ui/windows/inventory/ui_inventory_item.h"
#include "ui/windows/inventory/ui_inventory_item_scroll.h"
#include "ui/windows/inventory/ui_item_main_toggle.h"
#include "ui/windows/inventory/ui_stat_description_new.h"

namespace {

template <class E>
void ReadEnumName(const platform::AssetJson& p, std::string_view key, E& value) {
  std::string text;
  if (!platform::ReadProperty(p, key, text)) return;
  if (!platform::TryParseEnumName(text, value))
    throw platform::AssetFormatError(std::string(key) + ": unknown name \"" + text + "\"");
}

}  // namespace

void RegisterInventoryWindowTypes() {
  platform::ComponentTypes::Register<InventoryWIndow>(InventoryWIndow::ClassName);
  platform::ComponentTypes::Register<PageEquipment>(PageEquipment::ClassName, [](PageEquipment& page, const platform::AssetJson& p) {
    platform::ReadProperty(p, "equipRequestEvent", page.equipRequestEventKey);
    platform::ReadProperty(p, "statRefreshEvent", page.statRefreshEventKey);
  });
  platform::ComponentTypes::Register<UIEquipSlot>(UIEquipSlot::ClassName, [](UIEquipSlot& cell, const platform::AssetJson& p) {
    int32_t slot = 0;
    if (platform::ReadProperty(p, "slotType", slot)) cell.slotType = static_cast<EquipSlot>(slot);
    platform::ReadProperty(p, "slotIcons", cell.slotIconNames);
  });
  platform::ComponentTypes::Register<UIInventoryItem>(UIInventoryItem::ClassName);
  platform::ComponentTypes::Register<UIInventoryItemPool>("UIInventoryItemPool");
  platform::ComponentTypes::Register<UIInventoryItemScroll>(
      UIInventoryItemScroll::ClassName, [](UIInventoryItemScroll& list, const platform::AssetJson& p) {
        platform::ReadProperty(p, "itemPrefab", list.itemPrefabPath);
        platform::ReadProperty(p, "spacing", list.spacing);
      });
  platform::ComponentTypes::Register<UIItemMainToggle>(UIItemMainToggle::ClassName, [](UIItemMainToggle& toggle, const platform::AssetJson& p) {
    ReadEnumName(p, "itemType", toggle.itemType);
    bool isOn = false;
    if (platform::ReadProperty(p, "isOn", isOn)) toggle.SetIsOnWithoutNotify(isOn);
  });
  platform::ComponentTypes::Register<UIStatDescriptionNew>(
      UIStatDescriptionNew::ClassName,
      [](UIStatDescriptionNew& row, const platform::AssetJson& p) { ReadEnumName(p, "statType", row.statType); });

  // The bottom menu's Inventory toggle opens the window; its argument names the page.
  BattleBottomWidget::RegistBottomWindow<InventoryWIndow>(
      UI::Battle::BottomWindow::WindowType::Inventory, [](UI::Battle::BottomWindow* window, const std::string& subInfo) {
        InventoryWIndow::InvenPage page = InventoryWIndow::InvenPage::None;
        if (window != nullptr && platform::TryParseEnumName(subInfo, page)) window->Refresh(std::any(page));
      });
}
