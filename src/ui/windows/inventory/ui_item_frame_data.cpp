/*
 * Turns a grade's frame record into sprites and a looping clip on the widgets passed in.
 * RefreshFrame looks the record up and hands it to the static Refresh, which sets the pictures and
 * starts the animations. Animate restarts the animations alone, with sprites that an earlier
 * Refresh resolved. Both go through RecordOrNone, so a missing record acts like an empty one.
 */
#include "ui/windows/inventory/ui_item_frame_data.h"

#include <vector>

#include "resources/resource_manager.h"
#include "platform/animation/skeleton_graphic.h"
#include "platform/scene_node.h"
#include "platform/ui/image.h"
#include "ui/framework/ui_spine_loop_animation_with_delay.h"
#include "ui/framework/ui_sprite_toggle_animator.h"

namespace {

constexpr float kDefaultClipDelay = 3.0f;

const platform::Sprite* UISprite(const std::string& name) {
  if (name.empty() || !ResourceManager::HasInstance()) return nullptr;
  return ResourceManager::Instance()->GetUISprite(name);
}

void PlayFrame(const UIItemFrameData::FrameData& frame, platform::SkeletonGraphic* frameFgAnimator) {
  if (frameFgAnimator == nullptr) return;
  if (auto* loop = UI::UISpineLoopAnimationWithDelay::GetOrCreate(frameFgAnimator, kDefaultClipDelay)) {
    // An empty clip name, which is also what a missing record gives, stops a loop left from an
    // earlier grade. A named clip needs its node active, so that is switched on before playing.
    if (frame.clipName.empty()) {
      loop->Stop();
    } else {
      frameFgAnimator->node()->SetActive(true);
      loop->PlayAnimation(frame.clipName, frame.clipDelay);
    }
  }
}

const UIItemFrameData::FrameData& RecordOrNone(const UIItemFrameData::FrameData* record) {
  // Static because a reference to it is returned; a plain local would be gone by then. Its empty
  // names resolve to null sprites, which clears the pictures.
  static const UIItemFrameData::FrameData kNone{};
  return record != nullptr ? *record : kNone;
}

}  // namespace

void UIItemFrameData::RefreshFrame(platform::Image* frameBg, platform::Image* frameFgImg,
                                   platform::SkeletonGraphic* frameFgAnimator, platform::Image* iconBg,
                                   UI::UISpriteToggleAnimator* iconAnimator, ItemGrade grade,
                                   std::vector<const platform::Sprite*>* icons) const {
  Refresh(Item(grade), frameBg, frameFgImg, frameFgAnimator, iconBg, iconAnimator, icons);
}

void UIItemFrameData::Refresh(const FrameData* record, platform::Image* frameBg, platform::Image* frameFgImg,
                              platform::SkeletonGraphic* frameFgAnimator, platform::Image* iconBg,
                              UI::UISpriteToggleAnimator* iconAnimator, std::vector<const platform::Sprite*>* iconsOut) {
  const FrameData& frame = RecordOrNone(record);
  if (frameBg == nullptr && frameFgImg == nullptr && frameFgAnimator == nullptr && iconAnimator == nullptr) return;

  if (frameBg != nullptr) frameBg->SetSprite(UISprite(frame.frameBg));
  if (frameFgImg != nullptr) frameFgImg->SetSprite(UISprite(frame.frameFg));
  PlayFrame(frame, frameFgAnimator);

  if (iconBg != nullptr) iconBg->SetSprite(UISprite(frame.iconBg));
  if (iconAnimator != nullptr) {
    std::vector<const platform::Sprite*> icons;
    icons.reserve(frame.icons.size());
    // Each name yields one entry, null when it is empty, so order and count match the record.
    for (const std::string& icon : frame.icons) icons.push_back(UISprite(icon));
    iconAnimator->Play(icons);
    // Moved out only after Play has read the list. Without an icon animator this is not reached
    // and the caller's vector keeps its contents.
    if (iconsOut != nullptr) *iconsOut = std::move(icons);
  }
}

void UIItemFrameData::Animate(const FrameData* record, platform::SkeletonGraphic* frameFgAnimator,
                              UI::UISpriteToggleAnimator* iconAnimator, const std::vector<const platform::Sprite*>& icons) {
  PlayFrame(RecordOrNone(record), frameFgAnimator);
  // No names are resolved here, so the sprites must come from a Refresh with the same record.
  if (iconAnimator != nullptr) iconAnimator->Play(icons);
}
