/*
 * Requests the popup from the current scene, one creation at a time, and handles its two buttons.
 */
#include "ui/framework/ui_review_popup.h"

#include "ui/framework/game_scene.h"
#include "core/game_context.h"
#include "data/constant_data.h"
#include "platform/services/application.h"

void UIReviewPopup::Show() {
  if (isLoading_) return;
  GameScene* scene = GameContext::CurrentGameScene();
  if (scene == nullptr || !UIManager::HasInstance()) return;
  // Raised before the request, because the completion callback lowers it; the flag is static, so
  // one request holds back every caller.
  isLoading_ = true;
  scene->CreateWidgetAsync<UIReviewPopup>([](UIReviewPopup*) { isLoading_ = false; });
}

void UIReviewPopup::Awake() {
  UI::UIWindow::Awake();
}

void UIReviewPopup::OnClickReview() {
  if (!uiSave) uiSave = UISave::Create();
  uiSave->TrySave([](bool) { platform::Application::OpenURL(ConstantDataTable::REVIEW_URL()); });
}

void UIReviewPopup::OnClickClose() {
  if (IsActive()) Close();
}
