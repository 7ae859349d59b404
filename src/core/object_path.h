#pragma once
// The path of a scene node for log lines: its names below a root.
#include <string>

namespace platform {
class SceneNode;
}

namespace core {

// "/a/b/target": the names below root (below nothing: from the scene's top) down to target;
// "/" when target is root, "null" without a target.
std::string GetObjectPath(const platform::SceneNode* target, const platform::SceneNode* root);

}  // namespace core
