/*
 * Shows one item and its amount in a row: icon, name and an optional count label. Refresh loads
 * the item into itemData first, and the icon and the name are then read from there.
 */
#include "ui/framework/ui_consume_item.h"

#include <string>

#include "core/string_manager.h"
#include "model/items/item_info.h"
#include "platform/scene_node.h"
#include "ui/framework/ui_parts.h"
#include "ui/framework/ui_reward_icon.h"

void UIConsumeItem::Awake() {
  // A part that is already set is kept; only empty ones are looked up.
  if (icon == nullptr) icon = UI::FindPart<UIRewardIcon>(node(), "UIRewardIcon");
  if (nameLabel == nullptr) nameLabel = UI::FindPart<platform::Label>(node(), "TextName");
  // Optional: a row may show the amount on its icon only.
  if (countLabel == nullptr) {
    if (const platform::SceneNode* found = node()->Find("TextCount")) countLabel = found->GetComponent<platform::Label>();
  }
}

void UIConsumeItem::Refresh(int32_t itemId, int64_t itemValue, UIWealthCost::ValueFormatType valueFormat) {
  // Created on the first Refresh, then refilled for each later item.
  if (!itemData) itemData.emplace();
  itemData->Refresh<Item::ItemInfo>(itemId, itemValue, false);
  if (icon != nullptr) icon->Refresh(*itemData);
  StringManager* texts = StringManager::Instance();
  if (nameLabel != nullptr) nameLabel->SetText(texts->GetText(itemData->name));
  // Without a count label the amount still reaches the icon through itemData, and valueFormat has
  // no effect.
  if (countLabel == nullptr) return;
  switch (valueFormat) {
    case UIWealthCost::ValueFormatType::Unit:
      countLabel->SetText(texts->GetDigitStringWithUnit(itemValue, 2));
      break;
    case UIWealthCost::ValueFormatType::Comma:
      countLabel->SetText(texts->GetDigtStringWithComma(itemValue));
      break;
    case UIWealthCost::ValueFormatType::Normal:
      countLabel->SetText(std::to_string(itemValue));
      break;
  }
}
