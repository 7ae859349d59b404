/*
 * Shows or hides a page's node and keeps a break-stone label and tooltip in step with the hero's
 * wealth. Find has to run before the counter can show anything. After that ShowHeld and the
 * tooltip read the wealth itself, while a wealth change brings its own count.
 */
#include "ui/windows/inventory/panel_decompose.h"

#include <string>

#include "core/game_context.h"
#include "core/game_event_channels.h"
#include "core/string_manager.h"
#include "model/player/hero_data.h"
#include "platform/scene_node.h"
#include "platform/ui/content_size_fitter.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_parts.h"

// With no current hero the count is 0, so label and tooltip still have a number to show.
int64_t HeldBreakStones() {
  const HeroData* hero = GameContext::GetCurrentHeroData();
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
  // The label is looked up before this exit, so a page without a tooltip still shows its count.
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
  // Changes of other goods are ignored, or their count would overwrite the break stones.
  if (change.wealthType != GoodsType::BreakStone || txtDecomposeStoneCount == nullptr) return;
  txtDecomposeStoneCount->SetText(StringManager::Instance()->GetDigitStringWithUnit(change.remainCount, 2));
}

void BreakStoneCounter::ShowBreakStoneCountToolTip() { ShowTooltip(GoodsType::BreakStone, HeldBreakStones()); }

void BreakStoneCounter::SetTextTooltip() { SetTooltipText(GoodsType::BreakStone, HeldBreakStones()); }
