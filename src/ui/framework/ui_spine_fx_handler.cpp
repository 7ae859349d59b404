/*
 * Play queues the whole chain at once, and the skeleton's completion events end it when the last
 * clip's name arrives.
 */
#include "ui/framework/ui_spine_fx_handler.h"

#include "battle/characters/spine_extension.h"
#include "platform/animation/skeleton_graphic.h"
#include "platform/object.h"
#include "platform/scene_node.h"

namespace UI {

void UISpineFxHandler::Awake() {
  if (spine == nullptr) spine = GetComponent<platform::SkeletonGraphic>();
  if (spine == nullptr) return;
  // The graphic stays off until Play switches it on.
  spine->SetEnabled(false);
  if (spine->state() == nullptr) return;
  const platform::ObjectRef<UISpineFxHandler> self(this);
  spine->state()->Complete.push_back([self](platform::TrackEntry* entry) {
    if (UISpineFxHandler* alive = self.Get(); alive != nullptr && entry != nullptr) alive->OnClipComplete(entry->animationName());
  });
}

void UISpineFxHandler::OnEnable() {
  if (playOnEnable) Play();
}

void UISpineFxHandler::Play() {
  if (isPlay || clipNames.empty() || spine == nullptr) return;
  spine->SetEnabled(true);
  if (spine->state() != nullptr) spine->state()->ClearTracks();
  SpineExtension::PlayAnimation(spine, clipNames[0], false);
  for (size_t i = 1; i < clipNames.size(); ++i) SpineExtension::AddAnimation(spine, clipNames[i], false, 0.0f);
  isPlay = true;
}

void UISpineFxHandler::OnClipComplete(const std::string& name) {
  // The event comes for the earlier clips too; their names are passed over.
  if (clipNames.empty() || name != clipNames.back()) return;
  // Lowered before the listeners run, so that a Play called from one of them is not turned away.
  isPlay = false;
  SetEnabled(false);
  onComplete.Invoke();
}

}  // namespace UI
