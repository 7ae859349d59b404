/*
 * Turns HP, barrier and maximum into two nested slider values and one text. Initialize and Set
 * store the numbers, and Layout redraws everything from them. Only Initialize sets HpMax, so it
 * has to come before Set.
 */
#include "ui/hud/ui_hp_bar_with_barrier.h"

#include <string>

#include "core/composite_format.h"
#include "core/string_manager.h"
#include "data/constant_data.h"
#include "ui/framework/ui_parts.h"

namespace {

// A maximum of zero, as before Initialize, gives an empty bar instead of a division by zero.
float Share(double part, double whole) { return whole == 0.0 ? 0.0f : static_cast<float>(part / whole); }

}  // namespace

void UIHpBarWithBarrier::Awake() {
  barrierBar = UI::FindPart<platform::Slider>(node(), BARRIER_PATH);
  hpBar = UI::FindPart<platform::Slider>(node(), HP_PATH);
  label = UI::FindPart<platform::Label>(node(), "Label");
}

void UIHpBarWithBarrier::Initialize(int64_t hp, int64_t barrier, int64_t hpMax) {
  CurrentHp = static_cast<double>(hp);
  CurrentBarrier = static_cast<double>(barrier);
  BarrierMax = CurrentBarrier;
  HpMax = static_cast<double>(hpMax);
  Layout();
}

void UIHpBarWithBarrier::Set(double hp, double barrier) {
  CurrentHp = hp;
  CurrentBarrier = barrier;
  BarrierMax = barrier;
  Layout();
}

void UIHpBarWithBarrier::Layout() {
  const bool hasBarrier = CurrentBarrier > 0.0;
  if (hasBarrier) {
    // With HP 600, barrier 200 and maximum 1000 the outer bar fills to 0.8 and the HP to 0.75 of
    // that, which is 0.6 of the whole bar.
    if (barrierBar != nullptr) barrierBar->SetValueWithoutNotify(Share(CurrentHp + CurrentBarrier, HpMax));
    if (hpBar != nullptr) hpBar->SetValueWithoutNotify(Share(CurrentHp, CurrentHp + CurrentBarrier));
  } else {
    if (barrierBar != nullptr) barrierBar->SetValueWithoutNotify(0.0f);
    if (hpBar != nullptr) hpBar->SetValueWithoutNotify(Share(CurrentHp, HpMax));
  }
  if (label == nullptr) return;
  // Written into a kept buffer: the gauge is rewritten on every hit.
  std::string& text = labelText;
  text.clear();
  // Maximums above the limit show HP as a percentage with one decimal instead of two long numbers.
  if (HpMax > static_cast<double>(ConstantDataTable::EnableUnitNumber())) {
    core::AppendFormatted(text, CurrentHp / HpMax, "P1");
  } else {
    StringManager* strings = StringManager::Instance();
    text += strings->GetDigtStringWithComma(static_cast<int64_t>(CurrentHp));
    text += " / ";
    text += strings->GetDigtStringWithComma(static_cast<int64_t>(HpMax));
  }
  // The barrier follows in either form, as in "600 / 800(200)".
  if (hasBarrier) {
    text += '(';
    text += std::to_string(static_cast<int64_t>(CurrentBarrier));
    text += ')';
  }
  label->SetText(text);
}
