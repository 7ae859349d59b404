#pragma once
// What the chat bubble and the NPC's talk bubble share: the label and layout sorter found once,
// the three-second count-down, the pool hooks and the one completion call of a close. `Self` is
// the bubble type the completion is told of.
#include <functional>
#include <string>

#include "core/object_pool.h"
#include "platform/component.h"
#include "platform/scene_node.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_layout_sorter.h"
#include "ui/framework/ui_parts.h"

template <class Self>
class ChatBubbleBase : public platform::Component, public IPoolItem {
 public:
  using Callback = std::function<void(Self*)>;
  static constexpr float SHOW_TIME = 3.0f;

  ChatBubbleBase() = default;
  ChatBubbleBase(const ChatBubbleBase& other) : platform::Component(other), IPoolItem(other), labelPath(other.labelPath) {}

  // Counts the time down; true once it is up.
  bool OnUpdate(float deltaTime) {
    showTime -= deltaTime;
    return showTime <= 0.0f;
  }
  void SetOnComplete(Callback callback) { onComplete = std::move(callback); }

  void OnCreat() override {}
  void OnPop() override {}
  void OnPush() override {
    IsActive = false;
    ClearLabel();
  }
  void OnPoolDestroy() override { ClearLabel(); }

  std::string labelPath = "Label";
  platform::Label* label = nullptr;
  UILayoutSorter* layoutSorter = nullptr;
  bool IsActive = false;
  float showTime = 0.0f;

 protected:
  void Awake() override { Link(); }

  void Link() {
    if (linked_ || node() == nullptr) return;
    linked_ = true;
    if (label == nullptr) label = UI::FindPart<platform::Label>(node(), labelPath);
    if (layoutSorter == nullptr) layoutSorter = GetComponent<UILayoutSorter>();
  }
  void ClearLabel() {
    if (label != nullptr) label->SetText("");
  }
  // Shown for SHOW_TIME from now.
  void Show() {
    Link();
    IsActive = true;
    showTime = SHOW_TIME;
    node()->SetActive(true);
  }
  // Nothing while it shows no message; else it stops showing and calls back once.
  void Finish() {
    if (!IsActive) return;
    IsActive = false;
    if (onComplete) onComplete(static_cast<Self*>(this));
  }

 private:
  Callback onComplete;
  bool linked_ = false;
};
