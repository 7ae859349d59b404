#include "ui/windows/inventory/panel_decompose.h"

#include <string>

#include "app/scenes/game_scene_manager.h"
#include "core/game_event_channels.h"
#include "core/string_manager.h"
#include "core/wealth.h"
#include "data/constant_data.h"
#include "model/player/hero_data.h"
#include "platform/scene_node.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_parts.h"

namespace {
constexpr float kTooltipFrameDelay = 0.05f;
}

int64_t HeldBreakStones() {
  const HeroData* hero = GameSceneManager::GetCurrentHeroData();
  return hero != nullptr ? hero->wealth.Get(GoodsType::BreakStone) : 0;
}

void PanelDecompose::Awake() { objPanel = node(); }

void PanelDecompose::Refresh() {
  if (objPanel != nullptr) objPanel->SetActive(true);
}

void PanelDecompose::Hide() {
  if (objPanel != nullptr) objPanel->SetActive(false);
}

void BreakStoneCounter::Find(platform::Component* page) {
  owner_ = page;
  platform::SceneNode* root = page->node();
  txtDecomposeStoneCount = UI::FindPart<platform::Label>(root, "TxtDecomposeStoneCount");
  tooltip_ = root->Find("Tooltip");
  if (tooltip_ == nullptr) return;
  imgFrameTooltip = UI::FindPart<platform::Image>(tooltip_, "Frame");
  sizeFitterTooltip = UI::FindPart<platform::ContentSizeFitter>(tooltip_, "Frame");
  txtTooltip = UI::FindPart<platform::Label>(tooltip_, "Frame/Text");
  HideTooltip();
}

void BreakStoneCounter::ShowHeld() {
  if (txtDecomposeStoneCount != nullptr)
    txtDecomposeStoneCount->SetText(StringManager::Instance()->GetDigitStringWithUnit(HeldBreakStones(), 2));
}

void BreakStoneCounter::UpdateUiWealthExpansion(const WealthChangeData& change) {
  if (change.wealthType != GoodsType::BreakStone || txtDecomposeStoneCount == nullptr) return;
  txtDecomposeStoneCount->SetText(StringManager::Instance()->GetDigitStringWithUnit(change.remainCount, 2));
}

void BreakStoneCounter::ShowBreakStoneCountToolTip() {
  if (owner_ == nullptr) return;
  HideTooltip();
  SetTextTooltip();
  if (txtTooltip != nullptr) txtTooltip->node()->SetActive(true);
  owner_->StopRoutine(frameRoutine_);
  frameRoutine_ = owner_->StartRoutine(ResetFrameLater());
  owner_->StopRoutine(hideRoutine_);
  hideRoutine_ = owner_->StartRoutine(HideLater());
}

void BreakStoneCounter::HideTooltip() {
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

void BreakStoneCounter::SetTextTooltip() {
  if (txtTooltip == nullptr) return;
  StringManager* strings = StringManager::Instance();
  txtTooltip->SetText("[" + strings->GetText(Wealth::GetWealthTypeString(GoodsType::BreakStone)) + "]\n" +
                      strings->GetDigtStringWithComma(HeldBreakStones()));
}

void BreakStoneCounter::ResetTooltipFrame() {
  if (sizeFitterTooltip != nullptr) sizeFitterTooltip->SetEnabled(true);
  if (imgFrameTooltip != nullptr) imgFrameTooltip->SetEnabled(true);
}

platform::Routine BreakStoneCounter::ResetFrameLater() {
  co_await platform::WaitForSeconds{kTooltipFrameDelay};
  frameRoutine_ = {};
  ResetTooltipFrame();
}

platform::Routine BreakStoneCounter::HideLater() {
  co_await platform::WaitForSeconds{ConstantDataTable::TooltipTime()};
  hideRoutine_ = {};
  HideTooltip();
}
