#pragma once
// Fits a summon scroll view's height to the room its parent leaves below the view's top: the
// parent's height plus the view's anchored height, in the view's own scale. Resolved when loaded
// and on the frame after the rectangle's size changes.
#include "platform/ui/ui_behaviour.h"

namespace platform {
class RectTransform;
}

class UISummonScrollViewSizeHandler : public platform::UIBehaviour {
 public:
  static constexpr const char* ClassName = "UISummonScrollViewSizeHandler";

  UISummonScrollViewSizeHandler() = default;
  UISummonScrollViewSizeHandler(const UISummonScrollViewSizeHandler& other) : platform::UIBehaviour(other) {}

  void Resolve();

  platform::RectTransform* scrollViewRect = nullptr;
  platform::RectTransform* parentRect = nullptr;
  bool isUpdate = false;
  float height = 0.0f;

 protected:
  void Start() override;
  void OnRectTransformDimensionsChange() override { isUpdate = true; }

 private:
  void Update() override;
};
