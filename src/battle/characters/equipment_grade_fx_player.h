#pragma once
// The grade aura of a worn item: one looping clip chosen by the item's grade and step, following a
// hand bone (another bone and angle for items held rotated). It does not follow the effect option.
#include <string>

#include "model/items/item_grade.h"
#include "model/items/sub_type.h"
#include "platform/component.h"
#include "platform/math_types.h"

namespace platform {
class BoneFollower;
class SkeletonInstance;
}  // namespace platform

class EquipmentGradeFxPlayer : public platform::Component {
 public:
  EquipmentGradeFxPlayer() = default;
  // A copy (a template instantiated) keeps the settings, not the links.
  EquipmentGradeFxPlayer(const EquipmentGradeFxPlayer& other);

  // Hidden until a refresh shows an aura: a hand without a graded item has none.
  void Awake() override;
  // Shows the aura the item reaches, at a random point of its loop; hides the player otherwise.
  void Refresh(ItemGrade grade, int itemStep, SubType subType);
  // Shown: the player's node is switched on.
  bool IsShown() const;

  platform::BoneFollower* boneFollower = nullptr;
  std::string defaultBone;
  std::string rotateBone;
  platform::SkeletonInstance* animator = nullptr;
  platform::Vector3 defaultAngle{0.0f, 0.0f, 0.0f};
  platform::Vector3 rotateAngle{0.0f, 0.0f, 90.0f};
  // Paths below the player's node of the follower and the skeleton, given by the template.
  std::string boneFollowerPath, animatorPath;

 private:
  void Link();
  bool refreshed_ = false;
};
