/*
 * Finds one name label in Awake and leaves its text to UIHelper on each Refresh.
 */
#include "ui/windows/inventory/ui_promotion_item.h"

#include "platform/ui/label.h"
#include "ui/framework/ui_helper.h"
#include "ui/framework/ui_parts.h"

void UIPromotionItem::Awake() { txtName = UI::FindPart<platform::Label>(node(), "TxtName"); }

void UIPromotionItem::Refresh(const Item::ItemData* item) { UIHelper::SetItemNameLabel(txtName, item); }
