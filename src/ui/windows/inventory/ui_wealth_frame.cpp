/*
 * Shows a row of goods cells with their balances, and a timed tooltip. ShowUIWealthExpansion fills
 * the cells and gives each a callback that hands its position and text to OnSelectedWealth;
 * UpdateUiWealthExpansion later rewrites the amount of the goods that changed. The tooltip runs on
 * two routines, one that turns its frame on after a short delay and one that hides it again.
 * HideTooltip cancels both.
 */
#include "ui/windows/inventory/ui_wealth_frame.h"

#include "core/game_context.h"
#include "core/string_manager.h"
#include "data/constant_data.h"
#include "model/player/hero_data.h"
#include "platform/scene_node.h"
#include "ui/framework/ui_parts.h"
#include "ui/framework/ui_wealth_cost.h"

void UIWealthFrame::Awake() {
  if (platform::SceneNode* cells = UI::FindNode(node(), "Cells"))
    listUiWealthCost = cells->GetComponentsInChildren<UIWealthCost>(true);
  sizeFitterTooltip = UI::FindPart<platform::ContentSizeFitter>(node(), "Tooltip");
  imgFrameTooltip = UI::FindPart<platform::Image>(node(), "Tooltip");
  txtTooltip = UI::FindPart<platform::Label>(node(), "Tooltip/Text");
}

void UIWealthFrame::ShowUIWealthExpansion(std::span<const GoodsType> goods) {
  HideUIWealthExpansion();
  HeroData* hero = GameContext::GetCurrentHeroData();
  const platform::ObjectRef<UIWealthFrame> self(this);
  // Cell i belongs to goods[i]. A None entry leaves its cell hidden and does not move later goods
  // up, so with None in the middle of three, cells 0 and 2 show. Goods beyond the last cell are
  // left out.
  for (size_t i = 0; i < goods.size() && i < listUiWealthCost.size(); ++i) {
    if (goods[i] == GoodsType::None) continue;
    UIWealthCost* cell = listUiWealthCost[i];
    cell->node()->SetActive(true);
    // Without a current hero the cells still show, with a balance of 0.
    const int64_t balance = hero != nullptr ? hero->wealth.Get(goods[i]) : 0;
    cell->Refresh(goods[i], balance, [self](platform::Vector3 position, const std::string& text) {
      if (UIWealthFrame* frame = self.Get()) frame->OnSelectedWealth(position, text);
    });
  }
}

void UIWealthFrame::HideUIWealthExpansion() {
  for (UIWealthCost* cell : listUiWealthCost) cell->node()->SetActive(false);
}

void UIWealthFrame::UpdateUiWealthExpansion(const WealthChangeData& change) {
  for (UIWealthCost* cell : listUiWealthCost) {
    // A hidden cell may still carry the goods type of an earlier call, so the active flag is
    // tested too.
    if (!cell->node()->activeSelf() || cell->wealth != change.wealthType) continue;
    cell->RefreshValue(change.remainCount, UIWealthCost::ValueFormatType::Comma);
  }
}

void UIWealthFrame::ShowToolTip(platform::Vector3 position, const std::string& text) {
  if (text.empty()) return;
  // Stops the timers of the tooltip before this one; otherwise its hide routine could close the
  // new text too early.
  HideTooltip();
  if (imgFrameTooltip != nullptr)
    imgFrameTooltip->node()->SetLocalPosition(platform::Vector3{position.x - TOOLTIP_OFFSET_X, position.y, position.z});
  if (txtTooltip != nullptr) {
    txtTooltip->SetText(text);
    txtTooltip->node()->SetActive(true);
  }
  // The text is visible at once, while the frame and its size fitter stay off until this routine
  // has waited.
  frameRoutine = StartRoutine(ResetFrameLater());
  hideRoutine = StartRoutine(HideLater(ConstantDataTable::TooltipTime()));
}

void UIWealthFrame::HideTooltip() {
  StopRoutine(hideRoutine);
  hideRoutine = {};
  StopRoutine(frameRoutine);
  frameRoutine = {};
  if (sizeFitterTooltip != nullptr) sizeFitterTooltip->SetEnabled(false);
  if (imgFrameTooltip != nullptr) imgFrameTooltip->SetEnabled(false);
  if (txtTooltip != nullptr) {
    txtTooltip->SetText("");
    txtTooltip->node()->SetActive(false);
  }
}

void UIWealthFrame::ResetTooltipFrame() {
  if (imgFrameTooltip != nullptr) imgFrameTooltip->SetEnabled(true);
  if (sizeFitterTooltip != nullptr) sizeFitterTooltip->SetEnabled(true);
}

platform::Routine UIWealthFrame::ResetFrameLater() {
  co_await platform::WaitForSeconds{TOOLTIP_FRAME_DELAY};
  frameRoutine = {};
  ResetTooltipFrame();
}

platform::Routine UIWealthFrame::HideLater(float seconds) {
  co_await platform::WaitForSeconds{seconds};
  // The handle is cleared first because HideTooltip stops whatever hideRoutine holds, and that
  // would be the routine running right now.
  hideRoutine = {};
  HideTooltip();
}
