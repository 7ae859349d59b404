#pragma once
// A reward icon of a mode preview: the item with its count range and its chance.
//
// The template's parts (part/mode_reward_icon.json): those of the reward icon and "rateLabel"
// (Label, optional).
#include <cstdint>

#include "ui/framework/ui_reward_icon.h"

class UIModeRewardIcon : public UIRewardIcon {
 public:
  static constexpr const char* ClassName = "UIModeRewardIcon";

  UIModeRewardIcon() = default;
  UIModeRewardIcon(const UIModeRewardIcon& other) : UIRewardIcon(other) {}

  using UIRewardIcon::Refresh;
  void Refresh(const Item::RewardItemData& item, int32_t min, int32_t max, float dropRate, float scale);
  // "100%" from 1 up, else the rate in percent with two decimals.
  void SetRateLabel(float dropRate);
  // The count range, not the count: "5" or "5 ~ 8".
  void SetCountLabel(int64_t count) override;

  int32_t MinCount() const { return minCount; }
  int32_t MaxCount() const { return maxCount; }

  platform::Label* rateLabel = nullptr;

 protected:
  void Awake() override;

 private:
  int32_t minCount = 0;
  int32_t maxCount = 0;
};
