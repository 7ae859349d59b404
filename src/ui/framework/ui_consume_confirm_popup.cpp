#include "ui/framework/ui_consume_confirm_popup.h"

#include <string>

#include "app/scenes/game_scene.h"
#include "app/scenes/game_scene_manager.h"
#include "core/log_util.h"
#include "platform/scene_node.h"
#include "ui/framework/spend_popup_opening.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"

void UIConsumeConfirmPopup::Awake() {
  UI::UIWindow::Awake();
  txtMessage = UI::FindPart<platform::Label>(node(), "Popup/Message");
  // The rows are the popup's children that carry a cost row, in order.
  listUiWealthCost.clear();
  if (platform::SceneNode* popup = UI::FindNode(node(), "Popup")) {
    for (size_t i = 0; i < popup->childCount(); ++i)
      if (auto* row = popup->GetChild(i)->GetComponent<UIWealthCost>()) listUiWealthCost.push_back(row);
  }
  UI::BindClick<UI::UIWidget>(this, "Popup/BtnCancel", &UI::UIWidget::OnClickClose);
  UI::BindClick(this, "Popup/BtnOk", &UIConsumeConfirmPopup::OnBtnConfirm);
}

void UIConsumeConfirmPopup::Show(SpendListInfo info, Callback answer) {
  GameScene* scene = GameSceneManager::HasInstance() ? GameSceneManager::Instance()->CurrentScene() : nullptr;
  UI::ShowSpendPopup<UIConsumeConfirmPopup>(scene, isLoading, std::move(info), std::move(answer));
}

void UIConsumeConfirmPopup::Refresh(const std::any& uiData) {
  UI::UIWindow::Refresh(uiData);
  if (const auto* info = std::any_cast<SpendListInfo>(&uiData)) Refresh(*info);
}

void UIConsumeConfirmPopup::Refresh(const SpendListInfo& info) {
  const size_t entries = info.dicSpend != nullptr ? info.dicSpend->size() : 0;
  if (entries > listUiWealthCost.size()) {
    LogUtil::LogError("소비하는 재화의 개수가 UI가 표현 할 수 있는 개수보다 많습니다.");
    AnswerRefusal();
    if (IsActive()) Close();
    return;
  }
  spendListInfo = info;
  if (txtMessage != nullptr) txtMessage->SetText(info.comment);
  for (UIWealthCost* row : listUiWealthCost) row->node()->SetActive(false);
  if (info.dicSpend == nullptr) return;
  size_t next = 0;
  for (const auto& [goods, amount] : *info.dicSpend) {
    if (amount < 1) continue;
    UIWealthCost* row = listUiWealthCost[next++];
    row->Refresh(goods, amount, nullptr, UIWealthCost::ValueFormatType::Unit);
    row->node()->SetActive(true);
  }
}

void UIConsumeConfirmPopup::OnBtnConfirm() {
  Callback answer = std::move(callback);
  callback = nullptr;
  std::shared_ptr<SpendListInfo::Spend> spend = spendListInfo ? spendListInfo->dicSpend : nullptr;
  spendListInfo.reset();
  if (answer) answer(true, std::move(spend));
  OnClickClose();
}

void UIConsumeConfirmPopup::AnswerRefusal() {
  Callback answer = std::move(callback);
  callback = nullptr;
  if (answer) answer(false, nullptr);
}

void UIConsumeConfirmPopup::OnClose() {
  AnswerRefusal();
  UI::UIWindow::OnClose();
}
