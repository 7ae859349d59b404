#pragma once
#include <string>

#include "model/items/item_grade.h"

namespace platform {
class SceneNode;
}

class UIHelper {
 public:
  UIHelper() = delete;

  // "/a/b/target": the names below root (below nothing: from the scene's top) down to target;
  // "/" when target is root, "null" without a target.
  static std::string GetObjectPath(const platform::SceneNode* target, const platform::SceneNode* root);

  // The grade's colour for toast parameters: six hex digits without "#"; "000000" outside
  // Normal to Legend2.
  static std::string GetItemColorCode(ItemGrade grade);
};
