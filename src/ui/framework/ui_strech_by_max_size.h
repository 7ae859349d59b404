#pragma once
// Scales its targets to cover its rectangle: by the larger of width / defaultSize.x and
// height / defaultSize.y, cropping on one axis when the aspect ratios differ. A zero default size
// or no own rectangle switches it off.
#include <vector>

#include "platform/math_types.h"
#include "platform/ui/ui_behaviour.h"

namespace platform {
class RectTransform;
}

namespace UI {

class UIStrechByMaxSize : public platform::UIBehaviour {
 public:
  platform::Vector2 defaultSize;
  std::vector<platform::RectTransform*> targets;
  platform::RectTransform* rectTransform = nullptr;
  float applyedScale = -1.0f;
  platform::Vector2 localScale;
  bool isUpdate = false;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnRectTransformDimensionsChange() override { isUpdate = true; }

 private:
  void Update() override;
  void CheckScale();
};

// A marker without behaviour of its own.
class UIStrechBehaviour : public platform::UIBehaviour {};

}  // namespace UI
