#pragma once
// Sprite masks and the sorting order of mesh renderers (skeletons): what a renderer would read to
// cut drawings to a sprite's shape and to order them. Headless: state only, nothing is drawn.
#include "platform/component.h"

namespace platform {

struct Sprite;

// Shows the drawings whose sorting order lies in [backSortingOrder, frontSortingOrder] only inside
// its sprite; shown while enabled.
class SpriteMask : public Component {
 public:
  const Sprite* sprite() const { return sprite_; }
  void SetSprite(const Sprite* sprite) { sprite_ = sprite; }

  bool isCustomRangeActive = true;
  int backSortingOrder = 0;
  int frontSortingOrder = 0;

 private:
  const Sprite* sprite_ = nullptr;
};

// The renderer of a mesh (a skeleton's): its draw order within its sorting layer.
class MeshRenderer : public Component {
 public:
  int sortingLayerID = 0;
  int sortingOrder = 0;
};

// The template names "SpriteMask" (properties "backSortingOrder", "frontSortingOrder") and
// "MeshRenderer" ("sortingOrder").
void RegisterMaskComponentTypes();

}  // namespace platform
