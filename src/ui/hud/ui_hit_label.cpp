/*
 * Places, scales and plays a pooled hit label. Refresh starts a use by choosing the offset and
 * scale, SetLocalPosition then follows the plate, and OnUpdate steps the clip. The clip's end only
 * sets IsFinish; the label returns to its pool when Close is called.
 */
#include "ui/hud/ui_hit_label.h"

#include "platform/animation/animator.h"
#include "platform/object.h"
#include "platform/random.h"
#include "platform/scene_node.h"

// Copies the path but neither the found parts nor the callback, so a copy links to its own nodes.
UIHitLabel::UIHitLabel(const UIHitLabel& other)
    : platform::Component(other), IPoolItem(other), scaleRootPath(other.scaleRootPath) {}

void UIHitLabel::Link() {
  if (linked_ || node() == nullptr) return;
  linked_ = true;
  if (animator == nullptr) animator = GetComponent<platform::Animator>();
  if (scaleRoot == nullptr) scaleRoot = scaleRootPath.empty() ? node() : node()->Find(scaleRootPath);
  // Falls back to the node, so scaleRoot is usable without a check once Link has run with a node.
  if (scaleRoot == nullptr) scaleRoot = node();
}

void UIHitLabel::OnCreat() {
  Link();
  defaultScale = {1.0f, 1.0f};
  followOffset = {0.0f, 0.0f};
  const platform::Vector3 scale = scaleRoot->localScale();
  // Read once, before the size option is applied. A scale of 1.2 at 50 % gives 0.6 on each use;
  // reading it again later would shrink it to 0.3.
  defaultScale = {scale.x, scale.y};
}

void UIHitLabel::OnPop() {
  // Taken out again: the clip starts over, as on a fresh switch-on.
  if (animator != nullptr) animator->Play(animator->CurrentState(), 0.0f);
}

void UIHitLabel::OnPush() { OnPushLabel(); }

void UIHitLabel::Refresh(float yOffset) {
  Link();
  // Takes effect with the next SetLocalPosition; the node is not moved here.
  followOffset = {platform::Random::Range(-5.0f, 5.0f), yOffset};
  IsFinish = false;
  scaleRoot->SetLocalScale({defaultScale.x * SettingScale.x, defaultScale.y * SettingScale.y, 0.0f});
}

platform::Vector3 UIHitLabel::LocalPosition() const {
  // Undoes SetLocalPosition: a plate at x 100 with offset 3 puts the node at 103, and this returns
  // 100.
  const platform::Vector3 p = node()->localPosition();
  return {p.x - followOffset.x, p.y - followOffset.y, p.z};
}

void UIHitLabel::SetLocalPosition(platform::Vector3 position) {
  node()->SetLocalPosition({position.x + followOffset.x, position.y + followOffset.y, node()->localPosition().z});
}

void UIHitLabel::OnUpdate(float deltaTime) {
  if (animator != nullptr) animator->Step(deltaTime);
}

void UIHitLabel::Close() {
  if (onComplete) onComplete(this);
}

UIHitLabel* UIHitLabelPool::CreateNewItem() {
  UIHitLabel* label = ComponentPool<UIHitLabel>::CreateNewItem();
  if (label == nullptr) return nullptr;
  // A label closed after its pool is gone is simply not returned.
  const platform::ObjectRef<UIHitLabelPool> self(this);
  label->SetOnComplete([self](UIHitLabel* closed) {
    if (UIHitLabelPool* pool = self.Get()) pool->Push(closed);
  });
  return label;
}
