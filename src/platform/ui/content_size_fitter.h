#pragma once
// Sizes its node's rectangle to the layout element on the same node (a label): in each direction
// that has a fit, to the element's least or preferred size. While enabled it refits every frame
// (the headless layout pass, after the updates); the SetLayout calls refit at once.
#include "platform/component.h"
#include "platform/math_types.h"

namespace platform {

class ContentSizeFitter : public Component {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };

  FitMode horizontalFit() const { return horizontalFit_; }
  void SetHorizontalFit(FitMode mode) { horizontalFit_ = mode; }
  FitMode verticalFit() const { return verticalFit_; }
  void SetVerticalFit(FitMode mode) { verticalFit_ = mode; }

  // The rectangle's size; a direction without a fit keeps what it was given.
  Vector2 size() const { return size_; }
  void SetSize(Vector2 size) { size_ = size; }

  void SetLayoutHorizontal();
  void SetLayoutVertical();

 protected:
  void LateUpdate() override;

 private:
  FitMode horizontalFit_ = FitMode::Unconstrained;
  FitMode verticalFit_ = FitMode::Unconstrained;
  Vector2 size_;
};

}  // namespace platform
