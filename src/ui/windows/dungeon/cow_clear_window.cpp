/*
 * Shows one finished Cow run from a record that the window only points at. Refresh takes the
 * record, writes the labels, then raises the new-record and level-up notices, and leaves the
 * closing sound to the derived window through PlayResultSound. OnClose lets go of the record.
 */
#include "ui/windows/dungeon/cow_clear_window.h"

#include <string>

#include "battle/world/cow_map_info.h"
#include "battle/world/cow_result_data.h"
#include "core/composite_format.h"
#include "model/player/hero_data.h"
#include "platform/scene_node.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/dungeon/quick_clear_window_shared.h"

void CowResultWindow::Awake() {
  ModeResultWindow::Awake();
  newRecordObj = UI::FindNode(node(), "Popup/newRecordObj");
  mapNameLabel = UI::FindPart<platform::Label>(node(), "Popup/mapNameLabel");
  remainTimeLabel = UI::FindPart<platform::Label>(node(), "Popup/remainTimeLabel");
  killCountLabel = UI::FindPart<platform::Label>(node(), "Popup/killCountLabel");
  getExpLabel = UI::FindPart<platform::Label>(node(), "Popup/getExpLabel");
  expBonusStatLabel = UI::FindPart<platform::Label>(node(), "Popup/expBonusStatLabel");
  expTotalLabel = UI::FindPart<platform::Label>(node(), "Popup/expTotalLabel");
}

void CowResultWindow::Refresh(const std::any& uiData) {
  ModeResultWindow::Refresh(uiData);
  resultData = ResultRecord<CowResultData>(uiData);
  if (resultData == nullptr) {
    // Nothing below can be drawn without a record, so the window closes and leaves at once.
    Close();
    return;
  }
  const CowResultData& run = *resultData;
  if (newRecordObj != nullptr) newRecordObj->SetActive(run.isNewRecord);
  SetText(mapNameLabel, run.map != nullptr ? run.map->GetMapName() : "");
  SetText(remainTimeLabel, std::to_string(run.remainTime) + "(s)");
  // A record without a map shows a maximum of 0, such as "12 / 0".
  SetText(killCountLabel,
          std::to_string(run.killCount) + " / " + std::to_string(run.map != nullptr ? run.map->monster_max : 0));
  // Experience is unsigned 64-bit: shown whole, also past the 32-bit range.
  std::string exp = QuickClearTexts::WithComma(run.expBase);
  // The bonus is added to the text only when there is one: base 800 with 200 at 25 percent reads
  // "800 +200(25%)", without it "800".
  if (run.expTimeBonus != 0)
    exp += " +" + QuickClearTexts::WithComma(run.expTimeBonus) + "(" + std::to_string(run.timeBonusPercent) + "%)";
  SetText(getExpLabel, exp);
  SetText(expBonusStatLabel, core::Format("{0:0.0}%", run.statBonusPercent));
  SetText(expTotalLabel, QuickClearTexts::WithComma(run.expTotal));
  if (run.isNewRecord) PopNewScore();
  // The level shown is the hero's current one, not a figure from the record; without a hero no
  // alert appears.
  if (run.isLevelUp)
    if (const HeroData* hero = Hero()) UIAlert::Pop("levelup_txt", false, "", {std::to_string(hero->level)});
  PlayResultSound();
}

void CowResultWindow::OnClose() {
  // Dropped before the base closes, so Data returns null from here on.
  resultData = nullptr;
  ModeResultWindow::OnClose();
}
