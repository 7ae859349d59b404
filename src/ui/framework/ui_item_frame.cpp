/*
 * Draws an item's grade frame by handing its linked parts to UIItemFrameData. Awake finds the
 * parts, and Refresh draws a grade and records the data, resource revision, grade and icons it
 * used. RestartAnimations relies on that record to replay without redrawing. Both also update
 * useSpineFrame, which decides the foreground that SetActiveFrame switches.
 */
#include "ui/framework/ui_item_frame.h"

#include <string_view>

#include "resources/resource_revision.h"
#include "battle/characters/pet_runtime_data.h"
#include "model/items/item_data.h"
#include "platform/animation/skeleton_graphic.h"
#include "platform/scene_node.h"
#include "platform/ui/image.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_sprite_toggle_animator.h"
#include "ui/windows/inventory/ui_item_frame_data.h"

namespace {

// An optional part: absent parts are simply not drawn.
template <class T>
void LinkPart(const platform::SceneNode* root, T*& part, std::string_view path) {
  // A part that is already linked wins over the lookup by name.
  if (part != nullptr) return;
  if (const platform::SceneNode* found = root->Find(path)) part = found->GetComponent<T>();
}

}  // namespace

void UIItemFrame::Awake() {
  LinkPart(node(), frameBg, "FrameBg");
  LinkPart(node(), frameFgImg, "FrameFg");
  LinkPart(node(), frameFgAnimator, "FrameFgSpine");
  LinkPart(node(), iconBg, "IconBg");
  LinkPart(node(), iconAnimator, "Icon");
}

void UIItemFrame::Refresh(ItemGrade grade) {
  const UIItemFrameData* data = UIManager::HasInstance() ? UIManager::Instance()->ItemFrameData() : nullptr;
  // Leaving before the record is written keeps it matched to what is still on screen.
  if (data == nullptr) return;
  data->RefreshFrame(frameBg, frameFgImg, frameFgAnimator, iconBg, iconAnimator, grade, &drawnIcons_);
  drawnData_ = data;
  drawnRevision_ = resource_revision::Current();
  drawnGrade_ = grade;
  // Read after RefreshFrame, because the draw may change which foreground is active.
  useSpineFrame = frameFgAnimator != nullptr && frameFgAnimator->node()->activeInHierarchy() && frameFgAnimator->enabled();
}

void UIItemFrame::RestartAnimations() {
  const UIItemFrameData* data = UIManager::HasInstance() ? UIManager::Instance()->ItemFrameData() : nullptr;
  if (data == nullptr) return;
  // The remembered icons are plain sprite pointers tied to the data and revision they were drawn
  // from, so any difference forces a full redraw. Before the first draw drawnData_ is null, which
  // also leads here, with grade None.
  if (data != drawnData_ || drawnRevision_ != resource_revision::Current()) {
    Refresh(drawnGrade_);
    return;
  }
  UIItemFrameData::Animate(data->Item(drawnGrade_), frameFgAnimator, iconAnimator, drawnIcons_);
  useSpineFrame = frameFgAnimator != nullptr && frameFgAnimator->node()->activeInHierarchy() && frameFgAnimator->enabled();
}

void UIItemFrame::Refresh(const Item::ItemData* item) { Refresh(item != nullptr ? item->Grade() : ItemGrade::None); }

void UIItemFrame::Refresh(ZELRA::PetRuntimeData* pet) { Refresh(pet != nullptr ? pet->Grade() : ItemGrade::None); }

// Switches only the foreground in use and leaves the other one as it is.
void UIItemFrame::SetActiveFrame(bool isAcitve) {
  if (useSpineFrame) {
    if (frameFgAnimator != nullptr) frameFgAnimator->node()->SetActive(isAcitve);
  } else if (frameFgImg != nullptr) {
    frameFgImg->node()->SetActive(isAcitve);
  }
}

void UIItemFrame::SetActiveRankIcon(bool isActive) {
  if (iconAnimator != nullptr) iconAnimator->node()->SetActive(isActive);
  if (iconBg != nullptr) iconBg->node()->SetActive(isActive);
}

void UIItemFrame::SetTouch(bool enable) {
  if (frameBg != nullptr) frameBg->SetRaycastTarget(enable);
}
