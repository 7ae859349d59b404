/*
 * Splits an HP value into stacked colour layers and moves the shown value toward a target over
 * time. Init sets the size of a layer and shows the first value at once. SetAnimation only records
 * target and speed, and OnUpdate then walks the shown value there through Set.
 */
#include "ui/hud/ui_multi_color_hp_bar.h"

#include <cmath>

#include "core/composite_format.h"
#include "core/log_util.h"
#include "core/math_helper.h"
#include "core/string_manager.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "ui/framework/ui_parts.h"

namespace {

std::string WithUnits(int64_t value) { return StringManager::Instance()->GetDigitStringWithUnit(value, 2); }

}  // namespace

void UIMultiColorHpBar::Awake() { FindParts(); }

void UIMultiColorHpBar::FindParts() {
  // Parts already assigned are kept; only missing ones are looked up.
  if (hpSlider == nullptr) hpSlider = UI::FindPart<platform::Slider>(node(), "Slider");
  if (hpFillBg == nullptr) hpFillBg = UI::FindPart<platform::Image>(node(), "Slider/Bg");
  if (hpFillFg == nullptr) hpFillFg = UI::FindPart<platform::Image>(node(), "Slider/Fg");
  if (countLabel == nullptr) countLabel = UI::FindPart<platform::Label>(node(), "Count");
  if (currentLabel == nullptr) currentLabel = UI::FindPart<platform::Label>(node(), "Current");
  if (maxLabel == nullptr) maxLabel = UI::FindPart<platform::Label>(node(), "Max");
}

void UIMultiColorHpBar::Init(int64_t currentValue, int64_t maxValue) {
  max = maxValue;
  current = -1;
  // Integer division: a max of 1005 over 10 layers gives 100 each, and the 5 left over appear as
  // an eleventh layer when full.
  term = colorCount > 0 ? maxValue / colorCount : 0;
  int64_t shownMax = maxValue;
  if (maxValue == 0) {
    LogUtil::LogError(core::Format("max is zero!! current: {0} max: {1}", currentValue, 0));
    // One more than the layers, so that each layer holds one HP.
    shownMax = colorCount + 1;
    term = shownMax;
  }
  if (maxLabel != nullptr) maxLabel->SetText(WithUnits(shownMax));
  Set(currentValue, true);
}

void UIMultiColorHpBar::Set(int64_t value, bool setValue) {
  // Whole layers come off while the rest holds one; a value below one layer keeps none.
  int64_t count = 0;
  int64_t rest = value;
  if (term >= 1 && rest >= term) {
    count = rest / term;
    rest -= count * term;
  }
  if (countLabel != nullptr) countLabel->SetText("x" + std::to_string(count));
  // With term 100, a value of 250 gives count 2, rest 50 and layer 3: the slider stands at 0.5,
  // the front takes colors[2] and the back colors[1].
  const int64_t layer = count + (rest != 0 ? 1 : 0);
  if (hpSlider != nullptr) hpSlider->SetValueWithoutNotify(term >= 1 ? static_cast<float>(rest) / static_cast<float>(term) : 0.0f);
  if (hpFillFg != nullptr) hpFillFg->SetColor(GetColor(static_cast<int>(layer - 1)));
  if (hpFillBg != nullptr) hpFillBg->SetColor(GetColor(static_cast<int>(layer - 2)));
  animatedValue = value;
  // Animation steps pass false, so the target survives until the shown value reaches it.
  if (setValue) current = value;
  if (currentLabel != nullptr) currentLabel->SetText(WithUnits(value));
}

platform::Color UIMultiColorHpBar::GetColor(int index) const {
  if (index < 0) return blank;
  return colors[static_cast<size_t>(index % static_cast<int>(colors.size()))];
}

void UIMultiColorHpBar::SetAnimation(int64_t target) {
  current = target;
  elapsed = 0.0f;
  // HP per second, negative for a loss: 1000 to 700 in 0.2 seconds is -1500.
  speed = static_cast<double>(target - animatedValue) / static_cast<double>(playTime);
}

void UIMultiColorHpBar::OnUpdate(float deltaTime) {
  if (current == animatedValue) return;
  elapsed += deltaTime;
  // Used unchanged once playTime is over, so rounding in the steps cannot leave the bar short of
  // the target.
  int64_t next = current;
  if (elapsed < playTime) {
    // At -1500 per second a tick of 0.05 seconds takes 1000 to 925.
    next = MathHelper::FloorToLong(static_cast<double>(animatedValue) + speed * static_cast<double>(deltaTime));
    // Never past the target, from either side.
    if (speed < 0.0 ? next < current : next > current) next = current;
  }
  Set(next, false);
}
