/*
 * Shows what a finished Cow sweep paid, drawing on two sources. The totals, the count and the
 * bonus percents come from the result handed to Refresh, while the time left, the kills and the
 * one-run experience are read from the current hero's stored record. Awake binds the labels first;
 * a label the template lacks stays null and is skipped.
 */
#include "ui/windows/dungeon/cow_quick_clear_window.h"

#include <string>

#include "battle/world/cow_map_info.h"
#include "battle/world/cow_result_data.h"
#include "battle/world/map_type.h"
#include "core/composite_format.h"
#include "model/player/cow_mode_clear_data.h"
#include "model/player/user_data.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/dungeon/quick_clear_window_shared.h"

void CowQuickClearWindow::Awake() {
  UI::UIWindow::Awake();
  mapNameLabel = UI::FindPart<platform::Label>(node(), "Popup/mapNameLabel");
  remainTimeLabel = UI::FindPart<platform::Label>(node(), "Popup/remainTimeLabel");
  killCountLabel = UI::FindPart<platform::Label>(node(), "Popup/killCountLabel");
  getExpLabel = UI::FindPart<platform::Label>(node(), "Popup/getExpLabel");
  clearCountLabel = UI::FindPart<platform::Label>(node(), "Popup/clearCountLabel");
  expBonusStatLabel = UI::FindPart<platform::Label>(node(), "Popup/expBonusStatLabel");
  expTotalLabel = UI::FindPart<platform::Label>(node(), "Popup/expTotalLabel");
}

void CowQuickClearWindow::Refresh(const std::any& uiData) {
  UI::UIWindow::Refresh(uiData);
  resultData = ResultRecord<CowResultData>(uiData);
  // Nothing below can be drawn without a result, so the window closes before a label is touched.
  if (resultData == nullptr) {
    Close();
    return;
  }
  if (mapNameLabel != nullptr) mapNameLabel->SetText(resultData->map != nullptr ? resultData->map->GetMapName() : "");
  if (clearCountLabel != nullptr) clearCountLabel->SetText(QuickClearTexts::SweepCountLine(resultData->clearCount));

  // The sweep repeats the stored best run: its one-run figures are read from it.
  HeroData* hero = SceneUserData() != nullptr ? SceneUserData()->CurrentHero() : nullptr;
  // Stays at its default values when there is no hero or no Cow record, so the labels still get
  // text.
  CowExpRecordData record;
  if (hero != nullptr)
    if (const auto* clear = dynamic_cast<const CowModeClearData*>(hero->modeProgress.GetClearData(MapType::Cow)))
      record = clear->ExpRecord;
  if (remainTimeLabel != nullptr) remainTimeLabel->SetText(std::to_string(record.remainTime) + "(s)");
  if (killCountLabel != nullptr)
    killCountLabel->SetText(std::to_string(record.killCount) + " / " +
                            std::to_string(resultData->map != nullptr ? resultData->map->monster_max : 0));
  uint64_t timeBonusExp = 0;
  int32_t bonusPercent = 0;
  // GetExp returns the base experience and fills timeBonusExp. With a base of 500, a bonus of 100
  // and 20 percent the label reads "500 +100(20%)"; without a time bonus it reads "500".
  const uint64_t baseExp = record.GetExp(timeBonusExp, bonusPercent);
  if (getExpLabel != nullptr) {
    std::string text = QuickClearTexts::WithComma(baseExp);
    if (resultData->expTimeBonus != 0)
      text += " +" + QuickClearTexts::WithComma(timeBonusExp) + "(" + std::to_string(resultData->timeBonusPercent) + "%)";
    getExpLabel->SetText(text);
  }
  if (expBonusStatLabel != nullptr) expBonusStatLabel->SetText(core::Format("{0:0.0}%", resultData->statBonusPercent));
  if (expTotalLabel != nullptr) expTotalLabel->SetText(QuickClearTexts::WithComma(resultData->expTotal));
  // hero->level is read here, after the sweep, so the alert names the level the hero has now.
  if (resultData->isLevelUp && hero != nullptr) UIAlert::Pop("levelup_txt", false, "", {std::to_string(hero->level)});
  QuickClearTexts::PlayVictory();
}

void CowQuickClearWindow::OnClose() {
  // The window does not own the result, so it only forgets the pointer.
  resultData = nullptr;
  UI::UIWindow::OnClose();
}
