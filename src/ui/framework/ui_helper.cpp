#include "ui/framework/ui_helper.h"

#include <vector>

#include "platform/scene_node.h"

std::string UIHelper::GetObjectPath(const platform::SceneNode* target, const platform::SceneNode* root) {
  if (target == nullptr) return "null";
  std::vector<const std::string*> names;
  for (const platform::SceneNode* n = target; n != nullptr && n != root; n = n->parent()) names.push_back(&n->name());
  std::string path = "/";
  for (auto it = names.rbegin(); it != names.rend(); ++it) {
    if (it != names.rbegin()) path += '/';
    path += **it;
  }
  return path;
}
