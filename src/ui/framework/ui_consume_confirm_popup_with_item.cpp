/*
 * Opens the item confirmation on the current game scene and fills its item rows.
 */
#include "ui/framework/ui_consume_confirm_popup_with_item.h"

#include "ui/framework/game_scene.h"
#include "core/game_context.h"
#include "ui/framework/spend_popup_opening.h"

void UIConsumeConfirmPopupWithItem::Show(SpendListItemInfo info, Callback answer) {
  GameScene* scene = GameContext::CurrentGameScene();
  UI::ShowSpendPopup<UIConsumeConfirmPopupWithItem>(scene, isLoading, std::move(info), std::move(answer));
}

void UIConsumeConfirmPopupWithItem::ShowRow(UIConsumeItem& row, const int32_t& itemNo, int64_t amount) {
  // Made active before it is filled: Refresh writes only to the parts that Awake has found.
  row.node()->SetActive(true);
  row.Refresh(itemNo, amount, UIWealthCost::ValueFormatType::Unit);
}
