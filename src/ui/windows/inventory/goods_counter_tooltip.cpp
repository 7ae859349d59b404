/*
 * Runs the tooltip as two delayed routines on the owner: one switches the frame and fitter on
 * after 0.05 seconds, the other hides everything after the table's tooltip time. HideTooltip is
 * the common reset, called before each showing and at its end, so a repeated tap starts both
 * delays afresh.
 */
#include "ui/windows/inventory/goods_counter_tooltip.h"

#include <string>

#include "core/composite_format.h"
#include "core/string_manager.h"
#include "model/player/wealth.h"
#include "data/constant_data.h"
#include "platform/component.h"
#include "platform/scene_node.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

void GoodsCounterTooltip::ShowTooltip(GoodsType goods, int64_t held) {
  if (owner_ == nullptr) return;
  HideTooltip();
  SetTooltipText(goods, held);
  frameRoutine_ = owner_->StartRoutine(ResetFrameLater());
  hideRoutine_ = owner_->StartRoutine(HideLater());
}

void GoodsCounterTooltip::SetTooltipText(GoodsType goods, int64_t held) {
  if (txtTooltip == nullptr) return;
  // A count of 1234567 reads 1,234,567 and zero reads 0.
  txtTooltip->SetText("[" + StringManager::Instance()->GetText(Wealth::GetWealthTypeString(goods)) + "]\n" +
                      core::Format("{0:#,0}", held));
  txtTooltip->node()->SetActive(true);
}

void GoodsCounterTooltip::HideTooltip() {
  if (owner_ != nullptr) {
    owner_->StopRoutine(hideRoutine_);
    owner_->StopRoutine(frameRoutine_);
  }
  hideRoutine_ = {};
  frameRoutine_ = {};
  if (sizeFitterTooltip != nullptr) sizeFitterTooltip->SetEnabled(false);
  if (imgFrameTooltip != nullptr) imgFrameTooltip->SetEnabled(false);
  if (txtTooltip != nullptr) {
    txtTooltip->SetText("");
    txtTooltip->node()->SetActive(false);
  }
}

void GoodsCounterTooltip::ResetTooltipFrame() {
  if (sizeFitterTooltip != nullptr) sizeFitterTooltip->SetEnabled(true);
  if (imgFrameTooltip != nullptr) imgFrameTooltip->SetEnabled(true);
}

platform::Routine GoodsCounterTooltip::ResetFrameLater() {
  co_await platform::WaitForSeconds{TOOLTIP_FRAME_DELAY};
  frameRoutine_ = {};
  ResetTooltipFrame();
}

platform::Routine GoodsCounterTooltip::HideLater() {
  co_await platform::WaitForSeconds{ConstantDataTable::TooltipTime()};
  // Cleared before HideTooltip, which would otherwise ask the owner to stop the very routine that
  // is making the call.
  hideRoutine_ = {};
  HideTooltip();
}
