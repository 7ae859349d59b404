#pragma once
// What the rows of levelled options share (gold training, pet upgrades): the parts of the row
// template and the cost of a step, which ends before the first level without a price so that every
// step buys only what single presses could.
//
// The template's parts: "Icon" and "Lock/Icon" (icon images), "Title", "MaxValue", "CurrentValue",
// "NextArrow", "NextValue", "BtnUpgrade/Price" and "Lock" with "Lock/Condition".
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/component.h"

namespace platform {
class Image;
class Label;
class SceneNode;
}  // namespace platform

class LevelledOptionRow : public platform::Component {
 public:
  LevelledOptionRow() = default;
  LevelledOptionRow(const LevelledOptionRow& other) : platform::Component(other) {}

  // The price of one level, false for a level without one.
  using PriceOf = std::function<bool(int32_t level, int64_t& price)>;
  struct StepCost {
    int32_t levels = 0;  // the levels of the step that have a price, from the first
    int64_t price = 0;   // their sum
  };
  // The levels from `level` on, at most `step`, up to the first without a price.
  static StepCost CostOfStep(int32_t step, int32_t level, const PriceOf& priceOf);

  void SetIcon(const std::string& imgId);

  std::vector<platform::Image*> listImgIcon;
  platform::Label* txtTitle = nullptr;
  platform::Label* txtMaxValue = nullptr;
  platform::Label* txtCurrentValue = nullptr;
  platform::Label* txtNextValue = nullptr;
  platform::SceneNode* objNextArrow = nullptr;
  platform::SceneNode* objLock = nullptr;

 protected:
  void Awake() override;
  // The row's price and lock labels, found by Awake.
  platform::Label* PriceLabel() const { return priceLabel_; }
  platform::Label* LockLabel() const { return lockLabel_; }

 private:
  platform::Label* priceLabel_ = nullptr;
  platform::Label* lockLabel_ = nullptr;
};
