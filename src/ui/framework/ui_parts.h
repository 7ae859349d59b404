#pragma once
// Finding the parts of a window on its own template by path, quietly: a part a template leaves out
// is simply absent.
#include <string_view>

#include "platform/scene_node.h"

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

}  // namespace UI
