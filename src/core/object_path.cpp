/*
 * Builds a slash-separated path by walking up the parents, then writing the collected names in
 * reverse.
 */
#include "core/object_path.h"

#include <vector>

#include "core/string_builder_pool.h"
#include "platform/scene_node.h"

namespace core {

std::string GetObjectPath(const platform::SceneNode* target, const platform::SceneNode* root) {
  if (target == nullptr) return "null";
  std::vector<const std::string*> names;
  // A root that is not above target never stops the walk, so the path then starts at the scene's
  // top.
  for (const platform::SceneNode* n = target; n != nullptr && n != root; n = n->parent()) names.push_back(&n->name());
  StringBuilder* path = StringBuilderPool::Pop();
  path->push_back('/');
  for (auto it = names.rbegin(); it != names.rend(); ++it) {
    if (it != names.rbegin()) path->push_back('/');
    path->append(**it);
  }
  return StringBuilderPool::GetStringNPush(path);
}

}  // namespace core
