/*
 * Shows a reward with a count range and a chance in place of a single count. The range is kept in
 * the icon because the overridden SetCountLabel ignores the count it is given.
 */
#include "ui/windows/dungeon/ui_mode_reward_icon.h"

#include "core/composite_format.h"
#include "core/string_manager.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_parts.h"

void UIModeRewardIcon::Awake() {
  UIRewardIcon::Awake();
  rateLabel = UI::FindPart<platform::Label>(node(), "rateLabel");
}

void UIModeRewardIcon::Refresh(const Item::RewardItemData& item, int32_t min, int32_t max, float dropRate, float scale) {
  // Set ahead of the base refresh, so that a SetCountLabel call made during it uses this item's
  // range, not the previous one.
  minCount = min;
  maxCount = max;
  UIRewardIcon::Refresh(item, scale);
  SetRateLabel(dropRate);
}

void UIModeRewardIcon::SetRateLabel(float dropRate) {
  if (rateLabel == nullptr) return;
  // The rate is a fraction: 0.125 becomes "12.50%", while 1 or more is capped at "100%".
  if (dropRate >= 1.0f) {
    rateLabel->SetText("100%");
    return;
  }
  rateLabel->SetText(core::Format("{0:0.00}%", dropRate * 100.0f));
}

void UIModeRewardIcon::SetCountLabel(int64_t count) {
  (void)count;
  if (countLabel == nullptr) return;
  StringManager* strings = StringManager::Instance();
  if (minCount == maxCount) {
    countLabel->SetText(strings->GetDigtStringWithComma(minCount));
    return;
  }
  countLabel->SetText(strings->GetDigtStringWithComma(minCount) + " ~ " + strings->GetDigtStringWithComma(maxCount));
}
