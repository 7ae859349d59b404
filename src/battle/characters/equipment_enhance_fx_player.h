#pragma once
// The upgrade glow of a worn item: a looping clip behind the item and one in front of it, each cut
// to the item's shape by a sprite mask, chosen by the effect number of the item's upgrade step.
#include <string>

#include "model/items/sub_type.h"
#include "platform/component.h"

namespace platform {
class SkeletonInstance;
class SpriteMask;
}  // namespace platform

class EquipmentEnhanceFxPlayer : public platform::Component {
 public:
  EquipmentEnhanceFxPlayer() = default;
  // A copy (a template instantiated) keeps the paths, not the links.
  EquipmentEnhanceFxPlayer(const EquipmentEnhanceFxPlayer& other);

  // Until a refresh asks for a glow, its skeletons draw nothing (their setup pose shows the glow).
  void Awake() override;
  // Both layers off, then the glow of the step's effect number when the effect option is on.
  void Refresh(SubType itemSubType, const std::string& equipmentSpriteName, int itemUpgradeCount);
  // The back layer just behind the item's order, the front one just before it; nothing for an
  // order already applied.
  void SetSortOrder(int sortOrder);
  bool IsActive() const { return isActiveBg || isActiveFg; }

  platform::SpriteMask* bgMask = nullptr;
  platform::SpriteMask* fgMask = nullptr;
  platform::SkeletonInstance* bgAnimation = nullptr;
  platform::SkeletonInstance* fgAnimation = nullptr;
  // Paths below the player's node of the four parts, given by the template.
  std::string bgMaskPath, fgMaskPath, bgAnimationPath, fgAnimationPath;
  bool isActiveBg = false;
  bool isActiveFg = false;
  int applySortOrder = -1;

 private:
  // Resolves the parts from their paths; the parts may sit on hidden nodes.
  void Link();
  static void SwitchOff(platform::SpriteMask* mask, platform::SkeletonInstance* animation);
  static void SwitchOn(platform::SpriteMask* mask, platform::SkeletonInstance* animation, const std::string& sprite,
                       const std::string& clipName, bool outline);
  static void ApplySortOrder(platform::SpriteMask* mask, platform::SkeletonInstance* animation, int rendererOrder,
                             int maskBack, int maskFront);
};
