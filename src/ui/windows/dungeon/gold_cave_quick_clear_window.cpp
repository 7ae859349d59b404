/*
 * Fills the sweep result popup from a record that the caller passes in and keeps. Awake finds the
 * labels, Refresh keeps a pointer to the record and writes its figures, and OnClose drops that
 * pointer. The figures arrive already worked out, so nothing here adds up gold or applies the
 * bonus.
 */
#include "ui/windows/dungeon/gold_cave_quick_clear_window.h"

#include <string>

#include "battle/world/modes/goldcave/gold_cave_map_info.h"
#include "battle/world/modes/goldcave/gold_cave_result_data.h"
#include "core/composite_format.h"
#include "core/string_manager.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/dungeon/quick_clear_window_shared.h"

using ZELRA::GoldCave::GoldCaveResultData;

void GoldCaveQuickClearWindow::Awake() {
  UI::UIWindow::Awake();
  mapNameLabel = UI::FindPart<platform::Label>(node(), "Popup/mapNameLabel");
  remainTimeLabel = UI::FindPart<platform::Label>(node(), "Popup/remainTimeLabel");
  killCountLabel = UI::FindPart<platform::Label>(node(), "Popup/killCountLabel");
  getNormalGoldLabel = UI::FindPart<platform::Label>(node(), "Popup/getNormalGoldLabel");
  getBossGoldLabel = UI::FindPart<platform::Label>(node(), "Popup/getBossGoldLabel");
  getGoldSumLabel = UI::FindPart<platform::Label>(node(), "Popup/getGoldSumLabel");
  clearCountLabel = UI::FindPart<platform::Label>(node(), "Popup/clearCountLabel");
  goldBonusStatLabel = UI::FindPart<platform::Label>(node(), "Popup/goldBonusStatLabel");
  goldTotalLabel = UI::FindPart<platform::Label>(node(), "Popup/goldTotalLabel");
}

void GoldCaveQuickClearWindow::Refresh(const std::any& uiData) {
  UI::UIWindow::Refresh(uiData);
  // The pointer is borrowed, so the record has to outlive the popup's use of it. Data of another
  // kind gives null, and the window closes before a label is touched.
  resultData = ResultRecord<GoldCaveResultData>(uiData);
  if (resultData == nullptr) {
    Close();
    return;
  }
  StringManager* texts = StringManager::Instance();
  // The record's map may be null; the name is then blank and the kill target below reads 0. With a
  // monster_max of 99 the target reads 100.
  if (mapNameLabel != nullptr) mapNameLabel->SetText(resultData->map != nullptr ? resultData->map->GetMapName() : "");
  if (clearCountLabel != nullptr) clearCountLabel->SetText(QuickClearTexts::SweepCountLine(resultData->clearCount));
  // A run clears at one kill more than monster_max.
  if (killCountLabel != nullptr)
    killCountLabel->SetText(std::to_string(resultData->killCount) + " / " +
                            std::to_string(resultData->map != nullptr ? resultData->map->monster_max + 1 : 0));
  if (getNormalGoldLabel != nullptr) getNormalGoldLabel->SetText(texts->GetDigitStringWithUnit(resultData->normalGetGold, UNIT_COUNT));
  if (getBossGoldLabel != nullptr) getBossGoldLabel->SetText(texts->GetDigitStringWithUnit(resultData->bossGetGold, UNIT_COUNT));
  if (getGoldSumLabel != nullptr) getGoldSumLabel->SetText(texts->GetDigitStringWithUnit(resultData->goldBase, UNIT_COUNT));
  // Three decimals are always written, so 12.5 shows as 12.500%.
  if (goldBonusStatLabel != nullptr) goldBonusStatLabel->SetText(core::Format("{0:0.000}%", resultData->statBonusPercent));
  if (goldTotalLabel != nullptr) goldTotalLabel->SetText(texts->GetDigitStringWithUnit(resultData->goldTotal, UNIT_COUNT));
  QuickClearTexts::PlayVictory();
}

// The record is let go before the base close runs, so ResultData() gives null from then on.
void GoldCaveQuickClearWindow::OnClose() {
  resultData = nullptr;
  UI::UIWindow::OnClose();
}
