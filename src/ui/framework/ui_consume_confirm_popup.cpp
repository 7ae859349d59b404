/*
 * Opens the goods confirmation on the current game scene and fills its cost rows.
 */
#include "ui/framework/ui_consume_confirm_popup.h"

#include "ui/framework/game_scene.h"
#include "core/game_context.h"
#include "ui/framework/spend_popup_opening.h"

void UIConsumeConfirmPopup::Show(SpendListInfo info, Callback answer) {
  GameScene* scene = GameContext::CurrentGameScene();
  // isLoading goes by reference into a routine that outlives this call, which works because it is
  // static.
  UI::ShowSpendPopup<UIConsumeConfirmPopup>(scene, isLoading, std::move(info), std::move(answer));
}

void UIConsumeConfirmPopup::ShowRow(UIWealthCost& row, const GoodsType& goods, int64_t amount) {
  row.Refresh(goods, amount, nullptr, UIWealthCost::ValueFormatType::Unit);
  row.node()->SetActive(true);
}
