#pragma once
// One line of the chat panel: a rich-text label, and its place among its siblings, which puts the
// newest line last.
#include <string>

#include "platform/component.h"

namespace platform {
class Label;
}

class UIChatMessage : public platform::Component {
 public:
  static constexpr const char* ClassName = "UIChatMessage";

  // Shows the line with the text at that sibling index (past the last child: last).
  void Refresh(int siblingIndex, const std::string& message);
  void SetSiblingIndex(int siblingIndex);
  // The line's current sibling index; the argument is not used.
  int GetSiblingIndex(int ignored = 0) const;
  const std::string& Text() const;

  // Left empty by the template: the label of the line's own node.
  platform::Label* label = nullptr;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Link();
};
