#pragma once
// The column lines beside an option list: each line stretches from where it stands to its end
// point, keeping its width.
//
// The template's parts, each optional: "UpLine" and "DownLine" (RectTransform), their end points
// "UpEnd" and "DownEnd".
#include "platform/component.h"

namespace platform {
class RectTransform;
class SceneNode;
}  // namespace platform

class UIItemInfoColumn : public platform::Component {
 public:
  UIItemInfoColumn() = default;
  UIItemInfoColumn(const UIItemInfoColumn& other) : platform::Component(other) {}

  // Each line whose end point is set takes the vertical distance to it as its height.
  void Refresh();
  // The vertical distance, always positive, from the line to the end point in the line's parent space.
  static float GetHeight(const platform::RectTransform& line, const platform::SceneNode& endPivot);

  platform::RectTransform* upImg = nullptr;
  platform::RectTransform* downImg = nullptr;
  platform::SceneNode* upEndPivot = nullptr;
  platform::SceneNode* downEndPivot = nullptr;

 protected:
  void Awake() override;
};
