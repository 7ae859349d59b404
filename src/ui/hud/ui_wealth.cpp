/*
 * Shows the amount of one goods type, with an optional count-up animation and a tooltip that hides
 * itself. Set stores the new amount in current straight away, and the label catches up through
 * CountRoutine. The counter actionId marks the newest change, so older counts end themselves. The
 * tooltip runs on two timers, one for its frame and one for hiding.
 */
#include "ui/hud/ui_wealth.h"

#include <algorithm>

#include "core/language_manager.h"
#include "core/string_manager.h"
#include "model/items/item_table.h"
#include "model/player/wealth.h"
#include "data/constant_data.h"
#include "platform/scene_node.h"
#include "platform/time.h"
#include "resources/resource_manager.h"
#include "ui/framework/ui_parts.h"

void UIWealth::Awake() {
  countLabel = UI::FindPart<platform::Label>(node(), "Count");
  imgFrameTooltip = UI::FindPart<platform::Image>(node(), "Tooltip");
  sizeFitter = UI::FindPart<platform::ContentSizeFitter>(node(), "Tooltip");
  txtTooltip = UI::FindPart<platform::Label>(node(), "Tooltip/Text");
  HideTooltip();
  // The counter shows its goods' icon, the one the item table names for that goods type.
  platform::Image* icon = UI::FindPart<platform::Image>(node(), "Icon");
  // A sprite already set in the template is kept.
  if (icon != nullptr && icon->sprite() == nullptr && goodsType != GoodsType::None && ResourceManager::HasInstance())
    if (const std::optional<std::string> name = ItemTable::GetGoodsIconName(goodsType))
      icon->SetSprite(ResourceManager::Instance()->GetUISprite(*name));
}

void UIWealth::OnEnable() {
  // Zero means not registered, which prevents a second listener. The listener captures this, so
  // OnDisable has to remove it.
  if (languageListener != 0) return;
  languageListener = LanguageManager::AddOnUpdate([this] { WriteAmount(current); });
}

void UIWealth::OnDisable() {
  if (languageListener == 0) return;
  LanguageManager::RemoveOnUpdate(languageListener);
  languageListener = 0;
}

void UIWealth::WriteAmount(int64_t amount) {
  SetText(StringManager::Instance()->GetDigitStringWithUnit(amount, UnitGroups()));
}

void UIWealth::SetText(const std::string& text) {
  if (countLabel != nullptr) countLabel->SetText(text);
}

void UIWealth::Set(int64_t value, bool playAnimation) {
  // Setting the amount already stored leaves a running count undisturbed.
  if (value == current) return;
  const int64_t old = current;
  current = value;
  if (playAnimation && node() != nullptr && node()->activeInHierarchy()) {
    // The count starts from the previous target, not from the figure on screen: if 100 to 500 is
    // still running when 800 arrives, the new count goes from 500 to 800.
    StartRoutine(CountRoutine(old, value, COUNT_DURATION));
  } else {
    // A running count of an older amount stops at its next frame.
    ++actionId;
    node()->SetLocalScale(platform::Vector3::one());
    WriteAmount(value);
  }
}

platform::Routine UIWealth::CountRoutine(int64_t start, int64_t end, float duration) {
  const int32_t id = ++actionId;
  float elapsed = 0.0f;
  // Avoids dividing by zero; with a duration of 0 the loop is skipped and the end amount is
  // written directly.
  const float factor = duration == 0.0f ? 1.0f : 1.0f / duration;
  StringManager* strings = StringManager::Instance();
  while (elapsed < duration && id == actionId) {
    // Halfway through, t is 0.5 and a count from 100 to 200 shows 150.
    const float t = elapsed * factor;
    // Counted in single precision, as the pulse is.
    const float shown = static_cast<float>(start) + static_cast<float>(end - start) * std::clamp(t, 0.0f, 1.0f);
    SetText(strings->GetDigitStringWithUnit(static_cast<int64_t>(shown), UnitGroups()));
    const float s = 1.0f + (changeScale - 1.0f) * std::clamp(scaleAnimationCurve.Evaluate(t), 0.0f, 1.0f);
    node()->SetLocalScale(platform::Vector3{s, s, s});
    co_await platform::EndOfFrame{};
    elapsed += platform::Time::deltaTime();
  }
  // A newer change now owns the label and the scale, so this count leaves without touching either.
  if (id != actionId) co_return;
  // Written from the integer, because a float cannot hold every whole number above 16,777,216.
  WriteAmount(end);
  node()->SetLocalScale(platform::Vector3::one());
}

void UIWealth::ShowToolTip() {
  if (goodsType == GoodsType::None) return;
  if (sizeFitter == nullptr || imgFrameTooltip == nullptr || txtTooltip == nullptr) return;
  sizeFitter->SetEnabled(false);
  StringManager* strings = StringManager::Instance();
  std::string text = "[";
  text += strings->GetText(Wealth::GetWealthTypeString(goodsType));
  text += "]\n";
  text += strings->GetDigtStringWithComma(current);
  txtTooltip->SetText(text);
  txtTooltip->node()->SetActive(true);
  // Another tap restarts both timers, so the hide time counts from the latest tap.
  StopRoutine(frameRoutine);
  frameRoutine = StartRoutine(ShowFrameLater());
  StopRoutine(hideRoutine);
  hideRoutine = StartRoutine(HideLater(ConstantDataTable::TooltipTime()));
}

void UIWealth::HideTooltip() {
  if (sizeFitter == nullptr || imgFrameTooltip == nullptr) return;
  // Without this stop, a frame still waiting for its delay would appear after the tooltip was
  // hidden. The hide timer is left alone here because HideLater itself calls this method.
  StopRoutine(frameRoutine);
  frameRoutine = {};
  sizeFitter->SetEnabled(false);
  imgFrameTooltip->SetEnabled(false);
  if (txtTooltip != nullptr) {
    txtTooltip->SetText("");
    txtTooltip->node()->SetActive(false);
  }
}

platform::Routine UIWealth::ShowFrameLater() {
  co_await platform::WaitForSeconds{TOOLTIP_FRAME_DELAY};
  frameRoutine = {};
  sizeFitter->SetEnabled(true);
  imgFrameTooltip->SetEnabled(true);
}

platform::Routine UIWealth::HideLater(float seconds) {
  co_await platform::WaitForSeconds{seconds};
  // The handle is cleared first, so a later ShowToolTip does not try to stop a routine that has
  // finished.
  hideRoutine = {};
  HideTooltip();
}
