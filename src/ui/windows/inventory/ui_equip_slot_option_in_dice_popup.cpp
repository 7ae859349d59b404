/*
 * Spreads a list of option lines over the widgets that Awake collected, matching them by position
 * and handing the highlight flag on to each shown widget.
 */
#include "ui/windows/inventory/ui_equip_slot_option_in_dice_popup.h"

#include "model/player/hero_slot_option_data.h"
#include "platform/scene_node.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/inventory/ui_equip_slot_option_dice_popup_item.h"

void UiEquipSlotOptionInDicePopup::Awake() {
  if (platform::SceneNode* lines = UI::FindNode(node(), "listSlotItem"))
    listSlotItem = lines->GetComponentsInChildren<UiEquipSlotOptionDicePopupItem>(true);
}

void UiEquipSlotOptionInDicePopup::Refresh(const std::vector<HeroSlotOptionPresetItemData>& lines, bool topGradeEffect) {
  for (size_t i = 0; i < listSlotItem.size(); ++i) {
    UiEquipSlotOptionDicePopupItem* item = listSlotItem[i];
    if (item == nullptr) continue;
    // With three widgets and two lines, widget 2 is hidden and lines[2] is not read. Lines beyond
    // the last widget are not shown.
    const bool shown = i < lines.size();
    item->node()->SetActive(shown);
    if (shown) item->Refresh(lines[i], topGradeEffect);
  }
}
