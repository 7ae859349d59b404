#pragma once
// Finding the parts of a window on its own template by path, quietly: a part a template leaves out
// is simply absent. A missed-part observer hears of every lookup that found nothing; the game sets
// none, so the lookups stay quiet there, while the check of the window templates hears every miss.
#include <functional>
#include <string>
#include <string_view>

#include "core/type_name.h"
#include "platform/object.h"
#include "platform/scene_node.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

namespace UI {

// Hears a lookup below `root` that found no node at `path`, or no `component` on it (empty for a
// node lookup).
using MissedPartObserver =
    std::function<void(const platform::SceneNode& root, std::string_view path, std::string_view component)>;
// Sets the observer (empty: none) and gives back the previous one.
MissedPartObserver SetMissedPartObserver(MissedPartObserver observer);
bool HasMissedPartObserver();
void ReportMissedPart(const platform::SceneNode& root, std::string_view path, std::string_view component);

template <class T>
T* FindPart(const platform::SceneNode* root, std::string_view path) {
  if (root == nullptr) return nullptr;
  const platform::SceneNode* found = path.empty() ? root : root->Find(path);
  T* part = found != nullptr ? found->GetComponent<T>() : nullptr;
  if (part == nullptr && HasMissedPartObserver()) ReportMissedPart(*root, path, core::TypeName<T>());
  return part;
}

inline platform::SceneNode* FindNode(const platform::SceneNode* root, std::string_view path) {
  if (root == nullptr) return nullptr;
  platform::SceneNode* found = root->Find(path);
  if (found == nullptr && HasMissedPartObserver()) ReportMissedPart(*root, path, {});
  return found;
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
