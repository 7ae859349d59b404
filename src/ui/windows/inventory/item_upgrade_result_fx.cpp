/*
 * Drives the two skeletons of an upgrade result: Play resets both, picks the success or failure
 * clips and starts them, and Hide stops and deactivates them.
 */
#include "ui/windows/inventory/item_upgrade_result_fx.h"

#include "core/log_util.h"
#include "platform/animation/animation_state.h"
#include "ui/framework/ui_parts.h"

namespace {

// Accepts a missing graphic or one without an animation state, so callers need no checks.
void ClearTracks(platform::SkeletonGraphic* graphic) {
  if (graphic == nullptr) return;
  if (platform::AnimationState* state = graphic->state()) state->ClearTracks();
}

}  // namespace

void ItemUpgradeResultFx::Awake() {
  upSkeleton = UI::FindPart<platform::SkeletonGraphic>(node(), "upSkeleton");
  downSkeleton = UI::FindPart<platform::SkeletonGraphic>(node(), "downSkeleton");
}

void ItemUpgradeResultFx::Play(bool isSuccess) {
  // The lower idle clip loops without end, so a replay must first drop what the last Play left.
  ClearTracks(upSkeleton);
  ClearTracks(downSkeleton);
  const ClipInfo& info = isSuccess ? successInfo : failInfo;
  if (upSkeleton != nullptr) {
    upSkeleton->node()->SetActive(true);
    upSkeleton->SetAnimation(0, info.upStartAnimation, false);
  }
  if (downSkeleton != nullptr) {
    downSkeleton->node()->SetActive(true);
    downSkeleton->SetAnimation(0, info.downStartAnimation, false);
    // Queued on track 0 behind the start clip, which SetAnimation must have placed there first.
    if (platform::AnimationState* state = downSkeleton->state()) state->AddAnimation(0, info.downIdleAnimatin, true, 0.0f);
  }
  LogUtil::Log("play(" + std::string(isSuccess ? "True" : "False") + ", " + info.upStartAnimation + ", " +
               info.downStartAnimation + ", " + info.downIdleAnimatin + " )");
}

void ItemUpgradeResultFx::Hide() {
  ClearTracks(upSkeleton);
  ClearTracks(downSkeleton);
  if (upSkeleton != nullptr) upSkeleton->node()->SetActive(false);
  if (downSkeleton != nullptr) downSkeleton->node()->SetActive(false);
}
