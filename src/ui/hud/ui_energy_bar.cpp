/*
 * Holds a current and a maximum value and passes them on as a slider share and a label text.
 * Initialize sets both values, and Set changes only the current one, so the maximum has to be
 * given first. UpdateLabel is virtual, which lets the experience gauge replace the text and keep
 * the slider handling.
 */
#include "ui/hud/ui_energy_bar.h"

#include <cmath>
#include <string>

#include "core/game_context.h"
#include "core/string_manager.h"
#include "data/character_exp_table.h"
#include "data/table_manager.h"
#include "model/player/hero_data.h"
#include "ui/framework/ui_parts.h"
#include "ui/framework/ui_tool_tip.h"

void UIEnergyBar::Awake() {
  slider = UI::FindPart<platform::Slider>(node(), "Slider");
  label = UI::FindPart<platform::Label>(node(), "Label");
}

float UIEnergyBar::Share(double current, double max) {
  // A maximum of 0 gives an empty gauge instead of a division by zero; 30 of 120 gives 0.25.
  if (max == 0.0) return 0.0f;
  return static_cast<float>(current / max);
}

void UIEnergyBar::Initialize(int64_t current, int64_t max) {
  CurrentValue = static_cast<double>(current);
  MaxValue = static_cast<double>(max);
  if (slider != nullptr) slider->SetValueWithoutNotify(Share(CurrentValue, MaxValue));
  UpdateLabel();
}

void UIEnergyBar::Set(double current) {
  CurrentValue = current;
  if (slider != nullptr) slider->SetValueWithoutNotify(Share(CurrentValue, MaxValue));
  UpdateLabel();
}

void UIEnergyBar::UpdateLabel() {
  if (label == nullptr) return;
  StringManager* strings = StringManager::Instance();
  // Written into a kept buffer: gauges are rewritten on every change.
  labelText.clear();
  labelText += strings->GetDigtStringWithComma(static_cast<int64_t>(CurrentValue));
  labelText += " / ";
  labelText += strings->GetDigtStringWithComma(static_cast<int64_t>(MaxValue));
  label->SetText(labelText);
}

void UIExpBar::UpdateLabel() {
  if (label == nullptr) return;
  // Rounded down so that a nearly full gauge does not read as full: 999 of 1000 is 99.9 and shows
  // 99 %.
  const double percent = MaxValue == 0.0 ? 0.0 : std::floor(100.0 * CurrentValue / MaxValue);
  labelText.clear();
  labelText += std::to_string(static_cast<int64_t>(percent));
  labelText += " %";
  label->SetText(labelText);
}

// The figures come from the current hero and the level table, not from the gauge's own values, so
// the tooltip does not depend on the last Set. Without a hero no tooltip opens.
void UIExpBar::OnClick() {
  HeroData* hero = GameContext::GetCurrentHeroData();
  if (hero == nullptr) return;
  const uint64_t current = hero->exp;
  uint64_t needed = current;
  // At the top of the table, or past its rows, the needed experience is the current one.
  if (const auto* table = TableManager::Instance()->GetTable<CharacterExpTable>();
      table != nullptr && !table->IsMaxLevel(hero->level)) {
    if (const CharacterExpInfo* next = TableManager::Instance()->Get<CharacterExpInfo>(hero->level + 1))
      needed = next->exp;
  }
  StringManager* strings = StringManager::Instance();
  std::vector<std::string> args{strings->GetDigitStringWithUnit(static_cast<int64_t>(current), 2),
                                strings->GetDigitStringWithUnit(static_cast<int64_t>(needed), 2)};
  const std::string title = strings->GetText("next_exp_title");
  const std::string body = strings->GetText("next_exp", false, args);
  UIToolTip::Pop(title, body, node(), tooltipOffset);
}
