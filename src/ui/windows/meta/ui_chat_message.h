#pragma once
// One line of the chat panel: a rich-text label, and its place among its siblings, which puts the
// newest line last. Lines can also come from a pool (UIChatMessagePool): a line going back to it,
// or destroyed, empties its label.
#include <string>

#include "core/object_pool.h"
#include "platform/component.h"

namespace platform {
class Label;
}

class UIChatMessage : public platform::Component, public IPoolItem {
 public:
  static constexpr const char* ClassName = "UIChatMessage";

  // Shows the line with the text at that sibling index (past the last child: last).
  void Refresh(int siblingIndex, const std::string& message);
  void SetSiblingIndex(int siblingIndex);
  // The line's current sibling index; the argument is not used.
  int GetSiblingIndex(int ignored = 0) const;
  const std::string& Text() const;

  void OnCreat() override { Link(); }
  void OnPop() override {}
  void OnPush() override;
  void OnPoolDestroy() override { OnPush(); }

  // Left empty by the template: the label of the line's own node.
  platform::Label* label = nullptr;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Link();
};

// Lines made from a line template, for lists that grow; the panel itself keeps a fixed ring.
class UIChatMessagePool : public ComponentPool<UIChatMessage> {
 public:
  static constexpr const char* ClassName = "UIChatMessagePool";
};
