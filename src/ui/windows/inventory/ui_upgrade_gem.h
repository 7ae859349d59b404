#pragma once
// The upgrade-gem counter of one grade: a goods counter whose icon is the grade's sample picture.
//
// The template's parts: those of UIWealth, plus "Icon" (Image). Properties: "grade" (1 to 7) and
// "iconSamples" (sprite names by grade, Normal first).
#include <string>
#include <vector>

#include "model/items/item_grade.h"
#include "ui/hud/ui_wealth.h"

namespace platform {
class Image;
}

class UIUpgradeGem : public UIWealth {
 public:
  UIUpgradeGem() = default;
  UIUpgradeGem(const UIUpgradeGem& other) : UIWealth(other), grade(other.grade), iconSamples(other.iconSamples) {}

  ItemGrade Grade() const { return grade; }

  ItemGrade grade = ItemGrade::None;
  platform::Image* icon = nullptr;
  std::vector<std::string> iconSamples;

 protected:
  void Awake() override;
};
