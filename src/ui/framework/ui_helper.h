#pragma once
#include <string>
#include <string_view>

#include "model/items/item_grade.h"

namespace platform {
class Component;
class Image;
class Label;
class SceneNode;
struct Sprite;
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

  // Shows or hides the component's object; nothing without one.
  static void SetActive(const platform::Component* component, bool isActive);
  // The image is on exactly while it has a sprite; a missing image is warned about.
  static void SetSprite(platform::Image* image, const platform::Sprite* sprite);
  // Keeps the colour, replaces its alpha.
  static void SetAlpha(platform::Image* graphic, float alpha);
  static void SetAlpha(platform::Label* graphic, float alpha);
  static void SetText(platform::Label* label, std::string_view text);
};
