/*
 * Carries a widget from its opening to its close and drives the parts attached to it. OnCreate and
 * OnChangeScene set the scene and raise isActive_; Close lowers it and passes the widget to the
 * manager, and OnClose later tears down the parts and runs the callback. Parts leave during an
 * update through finishContainers_, a queue filled by RemoveContainer and by parts whose own
 * OnUpdate returns true, and emptied at the end of OnUpdate.
 */
#include "ui/framework/ui_widget.h"

#include <algorithm>

#include "ui/framework/game_scene.h"
#include "core/log_util.h"
#include "ui/framework/ui_manager.h"

namespace UI {

UIWidget::UIWidget() = default;
UIWidget::UIWidget(const UIWidget& other) : platform::Component(other) {}

void UIWidget::SetParentScene(GameScene* scene) { parentScene_ = platform::ObjectRef<GameScene>(scene); }

UserData* UIWidget::SceneUserData() const {
  GameScene* scene = ParentScene();
  return scene != nullptr ? scene->userData : nullptr;
}

void UIWidget::OnCreate(GameScene* scene) {
  SetParentScene(scene);
  isActive_ = true;
}

void UIWidget::OnChangeScene(GameScene* scene) {
  SetParentScene(scene);
  isActive_ = true;
}

void UIWidget::OnClose() {
  if (containers_) {
    // Last first; each part leaves the list as it is closed.
    while (!containers_->empty()) {
      platform::ObjectRef<UIContainer> part = containers_->back();
      if (UIContainer* container = part.Get()) container->OnClose(this);
      // Closing a part may change the list, so the back is compared again before it is popped. If
      // the part has already taken itself off, the erase finds nothing.
      if (!containers_->empty() && containers_->back() == part) containers_->pop_back();
      else std::erase(*containers_, part);
    }
  }
  finishContainers_.clear();
  if (onClose_) {
    // Runs a copy, so the callback may call SetOnClose without destroying the function that is
    // executing.
    const std::function<void()> callback = onClose_;
    callback();
  }
}

void UIWidget::OnClickClose() {
  if (isActive_) Close();
}

bool UIWidget::OnUpdate(float deltaTime) {
  if (containers_) {
    // The count is taken before the loop: a part added during the walk gets its first update next
    // frame. The second bound covers a list that shrinks meanwhile.
    const size_t count = containers_->size();
    for (size_t i = 0; i < count && i < containers_->size(); ++i) {
      UIContainer* container = (*containers_)[i].Get();
      if (container != nullptr && container->OnUpdate(deltaTime)) finishContainers_.push_back((*containers_)[i]);
    }
  }
  // The size is read again on each turn, so a part queued from another part's OnClose is handled
  // in this same pass. The reference is copied because such a push may reallocate the queue.
  for (size_t i = 0; i < finishContainers_.size(); ++i) {
    const platform::ObjectRef<UIContainer> part = finishContainers_[i];
    // A part that was never added is still told it is closed.
    if (containers_) {
      const auto it = std::find(containers_->begin(), containers_->end(), part);
      if (it != containers_->end()) containers_->erase(it);
    }
    if (UIContainer* container = part.Get()) container->OnClose(this);
  }
  finishContainers_.clear();
  return false;
}

void UIWidget::Close() {
  if (!isActive_) {
    LogUtil::LogError("이미 닫힌 위젯입니다. " + name());
    return;
  }
  // The flag falls before the manager is told, so a repeated Close ends in the log branch above
  // and reaches the manager once.
  isActive_ = false;
  if (UIManager::HasInstance()) UIManager::Instance()->Close(this);
}

void UIWidget::AddContainer(UIContainer* container) {
  if (container == nullptr) return;
  if (!containers_) containers_ = std::make_unique<std::vector<platform::ObjectRef<UIContainer>>>();
  if (std::find(containers_->begin(), containers_->end(), container) != containers_->end()) {
    LogUtil::LogWarning("이미 있어!!!");
    return;
  }
  containers_->push_back(platform::ObjectRef<UIContainer>(container));
}

// Only queues and leaves containers_ alone, so a part may call it while OnUpdate walks the list.
void UIWidget::RemoveContainer(UIContainer* container) {
  if (container != nullptr) finishContainers_.push_back(platform::ObjectRef<UIContainer>(container));
}

}  // namespace UI
