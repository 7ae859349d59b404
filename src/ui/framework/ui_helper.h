#pragma once
#include <string>

namespace platform {
class SceneNode;
}

class UIHelper {
 public:
  UIHelper() = delete;

  // "/a/b/target": the names below root (below nothing: from the scene's top) down to target;
  // "/" when target is root, "null" without a target.
  static std::string GetObjectPath(const platform::SceneNode* target, const platform::SceneNode* root);
};
