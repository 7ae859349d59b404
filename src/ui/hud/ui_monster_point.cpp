/*
 * Shows one picture of a minimap icon at a time. OnCreat resolves the images and indexes the
 * entries by kind; Show hides the indexed pictures before lighting the asked one.
 */
#include "ui/hud/ui_monster_point.h"

#include "platform/scene_node.h"
#include "platform/ui/image.h"

// The image pointers stay null, as the source's belong to its own nodes; OnCreat finds the copy's.
UIMonsterPoint::UIMonsterPoint(const UIMonsterPoint& other) : Component(other), IPoolItem(other) {
  pointDatas.reserve(other.pointDatas.size());
  for (const PointData& entry : other.pointDatas) pointDatas.push_back({entry.type, entry.color, entry.imgPath, nullptr});
}

void UIMonsterPoint::OnCreat() {
  iconTable.clear();
  for (PointData& entry : pointDatas) {
    if (entry.img == nullptr && !entry.imgPath.empty())
      if (platform::SceneNode* found = node()->Find(entry.imgPath)) entry.img = found->GetComponent<platform::Image>();
    // The table points into pointDatas, so that vector must not grow or be replaced after this.
    iconTable.try_emplace(entry.type, &entry);
  }
  iconType = IconType::None;
}

void UIMonsterPoint::Show(IconType kind) {
  // Recorded even when the kind has no picture: the icon then stays blank, and Refresh does not
  // come back here for the same kind.
  iconType = kind;
  for (auto& [type, entry] : iconTable)
    if (entry->img != nullptr) entry->img->node()->SetActive(false);
  const auto it = iconTable.find(kind);
  if (it == iconTable.end() || it->second->img == nullptr) return;
  it->second->img->SetColor(it->second->color);
  it->second->img->node()->SetActive(true);
}

