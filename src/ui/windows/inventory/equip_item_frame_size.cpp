/*
 * Sets the node's local scale per axis from the reference rectangle: 168 x 84 gives 1.4 by 0.7,
 * while the z scale stays 1.
 */
#include "ui/windows/inventory/equip_item_frame_size.h"

#include "platform/scene_node.h"
#include "platform/ui/rect_transform.h"
#include "ui/framework/ui_parts.h"

void EquipItemFrameSize::Awake() {
  if (rt == nullptr) rt = UI::FindPart<platform::RectTransform>(node(), rtPath);
  if (rt == nullptr) return;
  const platform::Rect size = rt->rect();
  node()->SetLocalScale({size.width / ORIGIN_SIZE.x * ORIGIN_SIZE_SCALE.x, size.height / ORIGIN_SIZE.y * ORIGIN_SIZE_SCALE.y, 1.0f});
}
