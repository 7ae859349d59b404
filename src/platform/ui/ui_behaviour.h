#pragma once
// Base of UI components that follow their rectangle's size: OnRectTransformDimensionsChange comes
// once per frame, after the frame's updates, when the computed size of the node's rectangle differs
// from the size seen at the previous check (the first check only notes it).
#include "platform/component.h"
#include "platform/math_types.h"

namespace platform {

class RectTransform;

class UIBehaviour : public Component {
 protected:
  virtual void OnRectTransformDimensionsChange() {}

 private:
  void LateUpdate() override;

  bool seen_ = false;
  Vector2 lastSize_;
};

}  // namespace platform
