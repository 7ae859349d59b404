/*
 * Stretches two line images so that each one reaches its end point. Awake finds the four parts by
 * name, and Refresh measures each pair with GetHeight and changes the height only, so it has
 * nothing to stretch until Awake has run.
 */
#include "ui/windows/inventory/ui_item_info_column.h"

#include <cmath>

#include "platform/scene_node.h"
#include "platform/ui/rect_transform.h"
#include "ui/framework/ui_parts.h"

void UIItemInfoColumn::Awake() {
  upImg = UI::FindPart<platform::RectTransform>(node(), "UpLine");
  downImg = UI::FindPart<platform::RectTransform>(node(), "DownLine");
  upEndPivot = UI::FindNode(node(), "UpEnd");
  downEndPivot = UI::FindNode(node(), "DownEnd");
}

float UIItemInfoColumn::GetHeight(const platform::RectTransform& line, const platform::SceneNode& endPivot) {
  const platform::SceneNode* lineNode = line.node();
  const platform::SceneNode* parent = lineNode->parent();
  // localPosition is given in the parent's space, so the end point is converted to it before the
  // two are compared. A line at y 10 with its end at y -30 gets a height of 40.
  const platform::Vector3 end = parent != nullptr ? parent->InverseTransformPoint(endPivot.position()) : endPivot.position();
  return std::fabs(end.y - lineNode->localPosition().y);
}

void UIItemInfoColumn::Refresh() {
  const auto stretch = [](platform::RectTransform* line, const platform::SceneNode* end) {
    if (line == nullptr || end == nullptr) return;
    const platform::Vector2 size = line->sizeDelta();
    line->SetSizeDelta({size.x, GetHeight(*line, *end)});
  };
  stretch(upImg, upEndPivot);
  stretch(downImg, downEndPivot);
}
