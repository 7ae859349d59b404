#include "ui/framework/ui_consume_confirm_popup.h"

#include "app/scenes/game_scene.h"
#include "app/scenes/game_scene_manager.h"
#include "ui/framework/spend_popup_opening.h"

void UIConsumeConfirmPopup::Show(SpendListInfo info, Callback answer) {
  GameScene* scene = GameSceneManager::HasInstance() ? GameSceneManager::Instance()->CurrentScene() : nullptr;
  UI::ShowSpendPopup<UIConsumeConfirmPopup>(scene, isLoading, std::move(info), std::move(answer));
}

void UIConsumeConfirmPopup::ShowRow(UIWealthCost& row, const GoodsType& goods, int64_t amount) {
  row.Refresh(goods, amount, nullptr, UIWealthCost::ValueFormatType::Unit);
  row.node()->SetActive(true);
}
