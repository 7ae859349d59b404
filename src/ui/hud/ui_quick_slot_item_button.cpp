/*
 * Draws a quick slot's item and counts its cooldown down. Refresh sets the resting look and the
 * full cooldown length, then enables ticking when that length is above zero. OnUpdate draws the
 * remaining time as a fraction of that length and switches the ticking off once nothing remains.
 */
#include "ui/hud/ui_quick_slot_item_button.h"

#include "battle/characters/character_manager.h"
#include "battle/characters/hero.h"
#include "core/composite_format.h"
#include "battle/combat/cooltime_manager.h"
#include "model/items/item_data.h"
#include "platform/scene_node.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/inventory/ui_item_anchor.h"

void UIQuickSlotItemButton::Awake() {
  // Linked here from their usual paths, so the icon's own set-up finds them linked.
  if (itemAnchor == nullptr) itemAnchor = UI::FindPart<UIItemAnchor>(node(), "itemAnchor");
  if (useCountLabel && countLabel == nullptr) countLabel = UI::FindPart<platform::Label>(node(), "TextCount");
  UIItemIcon::Awake();
  cooltimeCorverImg = UI::FindPart<platform::Image>(node(), "Cover");
  cooltimeLabel = UI::FindPart<platform::Label>(node(), "CoolLabel");
  emptyObj = UI::FindNode(node(), "Empty");
}

void UIQuickSlotItemButton::Refresh(const Item::ItemData* item) {
  UIItemIcon::Refresh(item);
  // A display-only item gets the same full cover and blank count as an empty slot, but the "Empty"
  // mark below appears only for null.
  if (item == nullptr || dynamic_cast<const Item::FakeItemData*>(item) != nullptr) {
    if (cooltimeCorverImg != nullptr) cooltimeCorverImg->SetFillAmount(1.0f);
    if (cooltimeLabel != nullptr) cooltimeLabel->SetText("");
    if (countLabel != nullptr) countLabel->SetText("");
    cooltime = 0.0f;
    SetEnabled(false);
  } else {
    if (cooltimeCorverImg != nullptr) cooltimeCorverImg->SetFillAmount(0.0f);
    if (cooltimeLabel != nullptr) cooltimeLabel->SetText("");
    cooltime = item->CooltimeSec();
    // Ticking starts even if no cooldown is running; the first update finds 0 remaining and stops
    // it.
    SetEnabled(cooltime > 0.0f);
  }
  if (emptyObj != nullptr) emptyObj->SetActive(item == nullptr);
}

void UIQuickSlotItemButton::OnUpdate(float deltaTime) {
  (void)deltaTime;
  // The cooltime test also guards the division below.
  if (!enabled() || Data() == nullptr || cooltime <= 0.0f) return;
  const CooltimeManager* cooltimes = CooltimeManager::HasInstance() ? CooltimeManager::Instance() : nullptr;
  const float remaining =
      cooltimes != nullptr ? cooltimes->GetRemainItemCooltime(CharacterManager::MyCharacter.Get(), Data()->no) : 0.0f;
  // With 3 s left of 12 the cover fills to 0.25 and the label reads "3.00".
  if (cooltimeCorverImg != nullptr) cooltimeCorverImg->SetFillAmount(remaining / cooltime);
  if (cooltimeLabel != nullptr) cooltimeLabel->SetText(core::Format("{0:0.00}", remaining));
  // Clears the "0.00" just written before ticking stops, as no later update would remove it.
  if (remaining <= 0.0f) {
    if (cooltimeLabel != nullptr) cooltimeLabel->SetText("");
    SetEnabled(false);
  }
}
