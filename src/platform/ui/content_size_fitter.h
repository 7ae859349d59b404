#pragma once
// Fits its node to what sits on the same node, in each direction that has a fit, to the least or
// the preferred size. A layout element (a label) only reports it through size(): the label's owner
// applies it. A layout group (without a layout element) sizes the node's rectangle to what the
// group's children need, padding included; a change marks the layout group of the parent, so that
// a column of fitted groups stacks by their new sizes. While enabled it refits every frame (the
// headless layout pass, after the updates); the SetLayout calls refit at once.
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

  // The fitted size; a direction without a fit keeps what it was given.
  Vector2 size() const { return size_; }
  void SetSize(Vector2 size) { size_ = size; }

  void SetLayoutHorizontal() { Fit(0); }
  void SetLayoutVertical() { Fit(1); }

 protected:
  void LateUpdate() override;

 private:
  void Fit(int axis);

  FitMode horizontalFit_ = FitMode::Unconstrained;
  FitMode verticalFit_ = FitMode::Unconstrained;
  Vector2 size_;
};

}  // namespace platform
