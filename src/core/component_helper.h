#pragma once
// Fills references that a template left empty, and tells the developer to link them there.
#include <string>
#include <string_view>

#include "core/type_name.h"
#include "platform/scene_node.h"

class ComponentHelper {
 public:
  ComponentHelper() = delete;

  static void AutoLink(const platform::SceneNode* root, platform::SceneNode*& gameObject,
                       std::string_view objectRelativePath);

  template <class TComponent>
  static void AutoLink(const platform::SceneNode* root, TComponent*& component, std::string_view objectRelativePath) {
    if (root == nullptr || component != nullptr) return;
    platform::SceneNode* found = root->Find(objectRelativePath);
    TComponent* target = found != nullptr ? found->GetComponent<TComponent>() : nullptr;
    if (target != nullptr) component = target;
    LogComponentLink(target != nullptr, root, objectRelativePath, core::TypeName<TComponent>());
  }

 private:
  // The warning for a component linked here, or the error for one not found.
  static void LogComponentLink(bool linked, const platform::SceneNode* root, std::string_view objectRelativePath,
                               const std::string& componentType);
};
