#pragma once
// Finding the parts of a window on its own template by path, quietly: a part a template leaves out
// is simply absent.
#include <string>
#include <string_view>

#include "platform/object.h"
#include "platform/scene_node.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

namespace UI {

template <class T>
T* FindPart(const platform::SceneNode* root, std::string_view path) {
  if (root == nullptr) return nullptr;
  const platform::SceneNode* found = path.empty() ? root : root->Find(path);
  return found != nullptr ? found->GetComponent<T>() : nullptr;
}

inline platform::SceneNode* FindNode(const platform::SceneNode* root, std::string_view path) {
  return root != nullptr ? root->Find(path) : nullptr;
}

// Shows or hides the object of a part; nothing for a missing part.
template <class T>
void SetPartActive(T* part, bool active) {
  if (part != nullptr && part->node() != nullptr) part->node()->SetActive(active);
}

// A button shows only with a text, which its label takes.
inline void SetButtonText(platform::Button* button, platform::Label* label, const std::string& text) {
  if (button == nullptr) return;
  button->node()->SetActive(!text.empty());
  if (label != nullptr) label->SetText(text);
}

// Taps on the button at path call the owner's action while the owner exists; the button, or
// nullptr when the template has none.
template <class T>
platform::Button* BindClick(T* owner, std::string_view path, void (T::*action)()) {
  auto* button = FindPart<platform::Button>(owner->node(), path);
  if (button == nullptr) return nullptr;
  const platform::ObjectRef<T> self(owner);
  button->onClick().AddListener([self, action] {
    if (T* alive = self.Get()) (alive->*action)();
  });
  return button;
}

}  // namespace UI
