#include "ui/windows/inventory/ui_item_frame_data.h"

#include <vector>

#include "app/resources/resource_manager.h"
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

}  // namespace

void UIItemFrameData::RefreshFrame(platform::Image* frameBg, platform::Image* frameFgImg,
                                   platform::SkeletonGraphic* frameFgAnimator, platform::Image* iconBg,
                                   UI::UISpriteToggleAnimator* iconAnimator, ItemGrade grade) const {
  Refresh(Item(grade), frameBg, frameFgImg, frameFgAnimator, iconBg, iconAnimator);
}

void UIItemFrameData::Refresh(const FrameData* record, platform::Image* frameBg, platform::Image* frameFgImg,
                              platform::SkeletonGraphic* frameFgAnimator, platform::Image* iconBg,
                              UI::UISpriteToggleAnimator* iconAnimator) {
  static const FrameData kNone{};
  const FrameData& frame = record != nullptr ? *record : kNone;
  if (frameBg == nullptr && frameFgImg == nullptr && frameFgAnimator == nullptr && iconAnimator == nullptr) return;

  if (frameBg != nullptr) frameBg->SetSprite(UISprite(frame.frameBg));
  if (frameFgImg != nullptr) frameFgImg->SetSprite(UISprite(frame.frameFg));

  if (frameFgAnimator != nullptr) {
    if (auto* loop = UI::UISpineLoopAnimationWithDelay::GetOrCreate(frameFgAnimator, kDefaultClipDelay)) {
      if (frame.clipName.empty()) {
        loop->Stop();
      } else {
        frameFgAnimator->node()->SetActive(true);
        loop->PlayAnimation(frame.clipName, frame.clipDelay);
      }
    }
  }

  if (iconBg != nullptr) iconBg->SetSprite(UISprite(frame.iconBg));
  if (iconAnimator != nullptr) {
    std::vector<const platform::Sprite*> icons;
    icons.reserve(frame.icons.size());
    for (const std::string& icon : frame.icons) icons.push_back(UISprite(icon));
    iconAnimator->Play(icons);
  }
}
