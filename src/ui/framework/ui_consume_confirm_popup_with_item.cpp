#include "ui/framework/ui_consume_confirm_popup_with_item.h"

#include <string>

#include "app/scenes/game_scene.h"
#include "app/scenes/game_scene_manager.h"
#include "core/log_util.h"
#include "platform/scene_node.h"
#include "ui/framework/spend_popup_opening.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"

void UIConsumeConfirmPopupWithItem::Awake() {
  UI::UIWindow::Awake();
  txtMessage = UI::FindPart<platform::Label>(node(), "Popup/Message");
  listUiWealthCost.clear();
  if (platform::SceneNode* popup = UI::FindNode(node(), "Popup")) {
    for (size_t i = 0; i < popup->childCount(); ++i)
      if (auto* row = popup->GetChild(i)->GetComponent<UIConsumeItem>()) listUiWealthCost.push_back(row);
  }
  UI::BindClick<UI::UIWidget>(this, "Popup/BtnCancel", &UI::UIWidget::OnClickClose);
  UI::BindClick(this, "Popup/BtnOk", &UIConsumeConfirmPopupWithItem::OnBtnConfirm);
}

void UIConsumeConfirmPopupWithItem::Show(SpendListItemInfo info, Callback answer) {
  GameScene* scene = GameSceneManager::HasInstance() ? GameSceneManager::Instance()->CurrentScene() : nullptr;
  UI::ShowSpendPopup<UIConsumeConfirmPopupWithItem>(scene, isLoading, std::move(info), std::move(answer));
}

void UIConsumeConfirmPopupWithItem::Refresh(const std::any& uiData) {
  UI::UIWindow::Refresh(uiData);
  if (const auto* info = std::any_cast<SpendListItemInfo>(&uiData)) Refresh(*info);
}

void UIConsumeConfirmPopupWithItem::Refresh(const SpendListItemInfo& info) {
  const size_t entries = info.dicSpend != nullptr ? info.dicSpend->size() : 0;
  if (entries > listUiWealthCost.size()) {
    LogUtil::LogError("소비하는 재화의 개수가 UI가 표현 할 수 있는 개수보다 많습니다.");
    AnswerRefusal();
    if (IsActive()) Close();
    return;
  }
  spendListInfo = info;
  if (txtMessage != nullptr) txtMessage->SetText(info.comment);
  for (UIConsumeItem* row : listUiWealthCost) row->node()->SetActive(false);
  if (info.dicSpend == nullptr) return;
  size_t next = 0;
  for (const auto& [itemNo, amount] : *info.dicSpend) {
    if (amount < 1) continue;
    UIConsumeItem* row = listUiWealthCost[next++];
    row->node()->SetActive(true);
    row->Refresh(itemNo, amount, UIWealthCost::ValueFormatType::Unit);
  }
}

void UIConsumeConfirmPopupWithItem::OnBtnConfirm() {
  Callback answer = std::move(callback);
  callback = nullptr;
  std::shared_ptr<SpendListItemInfo::Spend> spend = spendListInfo ? spendListInfo->dicSpend : nullptr;
  spendListInfo.reset();
  if (answer) answer(true, std::move(spend));
  OnClickClose();
}

void UIConsumeConfirmPopupWithItem::AnswerRefusal() {
  Callback answer = std::move(callback);
  callback = nullptr;
  if (answer) answer(false, nullptr);
}

void UIConsumeConfirmPopupWithItem::OnClose() {
  AnswerRefusal();
  UI::UIWindow::OnClose();
}
