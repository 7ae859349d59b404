/*
 * Fills one pooled map button from a field map's display data and reports its click to the group
 * that holds it. The group calls Refresh after taking the button from the pool, and going back to
 * the pool clears it. Whether the map is open affects the cover alone, not the click.
 */
#include "ui/windows/dungeon/ui_map_item.h"

#include "battle/world/field_map_info.h"
#include "model/player/map_progress.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "ui/framework/ui_helper.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/dungeon/ui_map_group_item.h"

void UIMapItem::Awake() {
  using UI::FindPart;
  platform::Component::Awake();
  bgImg = FindPart<platform::Image>(node(), "bgImg");
  monsterInfoLabel = FindPart<platform::Label>(node(), "monsterInfoLabel");
  bossInfoLabel = FindPart<platform::Label>(node(), "bossInfoLabel");
  dropItemInfoLabel = FindPart<platform::Label>(node(), "dropItemInfoLabel");
  mapNameLabel = FindPart<platform::Label>(node(), "mapNameLabel");
  notOpenObj = UI::FindNode(node(), "notOpenObj");
}

// Also drops the parent, so a button lying in the pool passes no click on.
void UIMapItem::Clear() {
  if (bgImg != nullptr) bgImg->SetSprite(nullptr);
  for (platform::Label* label : {monsterInfoLabel, bossInfoLabel, dropItemInfoLabel, mapNameLabel})
    if (label != nullptr) label->SetText("");
  parent = nullptr;
  data = nullptr;
}

void UIMapItem::Refresh(UIMapGroupItem* newParent, const FieldMapInfo* mapData, const MapProgress* progress) {
  Clear();
  parent = newParent;
  data = mapData;
  // A null map leaves the button blank but still tied to its group; a click then selects null,
  // which the window ignores.
  if (data == nullptr) return;
  const FieldMapInfo::UIDataInfo& ui = data->UIData();
  UIHelper::SetUISprite(bgImg, ui.buttonImage);
  if (monsterInfoLabel != nullptr) monsterInfoLabel->SetText(ui.monsterInfoStr);
  if (bossInfoLabel != nullptr) bossInfoLabel->SetText(ui.bossInfoStr);
  if (dropItemInfoLabel != nullptr) dropItemInfoLabel->SetText(ui.dropItemInfoStr);
  if (mapNameLabel != nullptr) mapNameLabel->SetText(data->GetMapName());
  if (notOpenObj != nullptr) notOpenObj->SetActive(!IsOpen(progress));
}

// Missing progress counts as not open, so the cover is shown when there is no hero.
bool UIMapItem::IsOpen(const MapProgress* progress) const {
  return progress != nullptr && data != nullptr && progress->IsOpen(data->no);
}

void UIMapItem::OnClick() {
  // A covered map is reported too: the window needs that click to say which map must be cleared
  // first.
  if (parent != nullptr) parent->OnClickMapButton(this);
}
