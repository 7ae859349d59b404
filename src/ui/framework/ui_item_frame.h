#pragma once
// The grade frame behind an item icon: background, foreground picture or animated foreground, and
// the rank icon with its background. The template's parts, each optional: "FrameBg", "FrameFg"
// (Image), "FrameFgSpine" (SkeletonGraphic), "IconBg" (Image), "Icon" (UISpriteToggleAnimator).
#include <cstdint>
#include <vector>

#include "model/items/item_grade.h"
#include "platform/component.h"

namespace Item {
class ItemData;
}
namespace ZELRA {
class PetRuntimeData;
}
namespace platform {
class Image;
class SkeletonGraphic;
struct Sprite;
}  // namespace platform

namespace UI {
class UISpriteToggleAnimator;
}

class UIItemFrameData;

class UIItemFrame : public platform::Component {
 public:
  UIItemFrame() = default;
  // A copy links its own parts when it loads.
  UIItemFrame(const UIItemFrame& other) : platform::Component(other) {}

  // Nothing changes while the window manager has no frame data.
  void Refresh(ItemGrade grade);
  // No item is the grade None.
  void Refresh(const Item::ItemData* item);
  // No pet is the grade None.
  void Refresh(ZELRA::PetRuntimeData* pet);
  // Starts the animations over as a Refresh of the grade last drawn would, leaving the pictures as
  // they are; a full Refresh of it when the frame data or the resources may have changed since.
  void RestartAnimations();
  void SetActiveFrame(bool isAcitve);
  void SetActiveRankIcon(bool isActive);
  void SetTouch(bool enable);

  platform::Image* frameBg = nullptr;
  platform::Image* frameFgImg = nullptr;
  platform::SkeletonGraphic* frameFgAnimator = nullptr;
  UI::UISpriteToggleAnimator* iconAnimator = nullptr;
  platform::Image* iconBg = nullptr;
  bool useSpineFrame = false;

 protected:
  void Awake() override;

 private:
  // What the last Refresh drew from.
  const UIItemFrameData* drawnData_ = nullptr;
  uint64_t drawnRevision_ = 0;
  ItemGrade drawnGrade_ = ItemGrade::None;
  std::vector<const platform::Sprite*> drawnIcons_;
};
