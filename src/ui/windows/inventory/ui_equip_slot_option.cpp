/*
 * Draws one equipment slot's option lines from a hero's preset and passes taps back through a
 * stored callback. Awake must have collected the line widgets before Refresh can fill them, and
 * Refresh stores the slot and callback that OnBtnSelect later reads.
 */
#include "ui/windows/inventory/ui_equip_slot_option.h"

#include <string>
#include <utility>

#include "resources/resource_manager.h"
#include "core/game_context.h"
#include "model/player/hero_data.h"
#include "model/items/equip_slot_names.h"
#include "platform/enum_names.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/inventory/ui_equip_slot_option_item.h"

void UiEquipSlotOption::Awake() {
  imgIcon = UI::FindPart<platform::Image>(node(), "imgIcon");
  if (platform::SceneNode* lines = UI::FindNode(node(), "listSlotItem"))
    listSlotItem = lines->GetComponentsInChildren<UiEquipSlotOptionItem>(true);
}

void UiEquipSlotOption::SetSlotIcon(platform::Image* image, EquipSlot equipSlot) {
  if (image == nullptr || !ResourceManager::HasInstance()) return;
  image->SetSprite(ResourceManager::Instance()->GetUISprite(EQUIP_ICON_SPRITE_NAME_PREFIX + platform::EnumToString(equipSlot)));
}

void UiEquipSlotOption::Refresh(int32_t preset, EquipSlot slot, SelectCallback callback) {
  indexPreset = preset;
  equipSlot = slot;
  callbackSelect = std::move(callback);
  HeroData* hero = GameContext::GetCurrentHeroData();
  const HeroSlotOptionPresetEquipClassificationData* data =
      hero != nullptr ? hero->slotOptionInfo.GetPresetData(preset, slot) : nullptr;
  // The loop runs over the widgets, not the data, so lines from an earlier slot are overwritten
  // even when there is no hero or preset. With two widgets and one current line, widget 1 gets a
  // default-constructed line.
  for (size_t i = 0; i < listSlotItem.size(); ++i) {
    if (listSlotItem[i] == nullptr) continue;
    if (data != nullptr && i < data->current.size())
      listSlotItem[i]->Refresh(data->current[i]);
    else
      listSlotItem[i]->Refresh(HeroSlotOptionPresetItemData());
  }
  SetSlotIcon(imgIcon, slot);
}

void UiEquipSlotOption::OnBtnSelect() {
  // Until the first Refresh the slot is None and the callback is empty; calling an empty
  // std::function would throw.
  if (equipSlot == EquipSlot::None || !callbackSelect) return;
  callbackSelect(equipSlot);
}
