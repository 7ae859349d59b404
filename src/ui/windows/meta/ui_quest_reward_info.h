#pragma once
// One reward of a mission, a pass step or an attendance day: the item's icon, name and amount over
// its grade's frame.
//
// The part's nodes: "GradeBg" and "Grade" (the grade's frame images), "Icon" (image), "Name" and
// "Value" (labels).
#include <cstdint>

#include "model/items/item_grade.h"
#include "platform/component.h"

namespace platform {
class Image;
class Label;
}  // namespace platform

class UiQuestRewardInfo : public platform::Component {
 public:
  static constexpr const char* ClassName = "UiQuestRewardInfo";

  UiQuestRewardInfo() = default;
  UiQuestRewardInfo(const UiQuestRewardInfo& other) : platform::Component(other) {}

  // Shows the item row's icon, name and grade with the amount; an unknown item logs and clears the cell.
  void Refresh(int32_t itemId, int32_t itemValue);
  // The grade's frame pictures; a grade without a frame record logs and clears both.
  void SetGrade(ItemGrade grade);

  platform::Image* imgIcon = nullptr;
  platform::Label* txtName = nullptr;
  platform::Label* txtValue = nullptr;
  platform::Image* imgGradeBg = nullptr;
  platform::Image* imgGrade = nullptr;

 protected:
  void Awake() override;
};
