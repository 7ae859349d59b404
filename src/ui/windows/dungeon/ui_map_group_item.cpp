/*
 * Shows one chapter as a header that unfolds into a pooled button per map. Refresh binds the item
 * to a group owned by the window, and the open flag in that group decides the arrow, the buttons
 * and the reported height. Toggling changes the flag, redraws, then tells the list that the size
 * changed. A map button reports back here, and the item passes itself on with the chosen map
 * stored. OnCreat has to run before buttons can appear, as it makes their pool.
 */
#include "ui/windows/dungeon/ui_map_group_item.h"

#include "core/game_context.h"
#include "core/string_manager.h"
#include "model/player/hero_data.h"
#include "platform/math_types.h"
#include "platform/scene_node.h"
#include "platform/ui/label.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "ui/framework/ui_parts.h"
#include "ui/windows/dungeon/quick_move_window.h"
#include "ui/windows/dungeon/ui_map_item.h"

void UIMapGroupItem::Awake() {
  platform::Component::Awake();
  FindParts();
}

// The pool may make an item before it is first shown: its parts are found then.
void UIMapGroupItem::FindParts() {
  using UI::FindPart;
  // The root transform is looked up last, so once it is set the other lookups have been done and a
  // second call can return.
  if (rootRectTransform != nullptr) return;
  openImg = UI::FindNode(node(), "openImg");
  nameLabel = FindPart<platform::Label>(node(), "nameLabel");
  openButtonImg = UI::FindNode(node(), "openButtonImg");
  mapItemRoot = UI::FindNode(node(), "mapItemRoot");
  rootRectTransform = GetComponent<platform::RectTransform>();
}

void UIMapGroupItem::OnCreat() {
  FindParts();
  const platform::SceneNode* prefab = UI::FindNode(node(), "MapItemTemplate");
  mapPool = ComponentPool<UIMapItem>::CreateComponentPool<UIMapItemPool>(node(), prefab, "MapItemPool");
  if (mapPool == nullptr) return;
  mapPool->Initialize(10, false, true);
  // One button taken out and put back tells the size of every button.
  if (UIMapItem* probe = mapPool->Pop(mapItemRoot != nullptr ? mapItemRoot : node())) {
    if (const auto* rect = probe->GetComponent<platform::RectTransform>()) mapItemSize = rect->sizeDelta();
    mapPool->Push(probe);
  }
  const platform::VerticalLayoutGroup* layout =
      mapItemRoot != nullptr ? mapItemRoot->GetComponent<platform::VerticalLayoutGroup>() : nullptr;
  // Without a layout group the spacing stays at DEFAULT_SPACING_Y, and GetSize still adds it per
  // map.
  if (layout != nullptr) spacingY = layout->spacing;
}

void UIMapGroupItem::Refresh(const QuickMoveData& newData) {
  // Keeps a pointer, not a copy: the group must outlive this binding, and toggling here writes to
  // the window's own element.
  data = &newData;
  if (nameLabel != nullptr) nameLabel->SetText(StringManager::Instance()->GetText(data->name));
  const HeroData* hero = GameContext::GetCurrentHeroData();
  if (openImg != nullptr) openImg->SetActive(hero != nullptr && hero->progress.IsOpenChapter(data->chapter));
  RefreshOpenButton();
}

void UIMapGroupItem::ReturnMapItems() {
  if (mapPool != nullptr) mapPool->Clear();
}

void UIMapGroupItem::RefreshOpenButton() {
  // The old buttons go back first, whether the group is open or closed; otherwise each refresh
  // would add another set below them.
  ReturnMapItems();
  if (data == nullptr) return;
  if (!data->IsOpen) {
    if (openButtonImg != nullptr) openButtonImg->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    return;
  }
  if (openButtonImg != nullptr) openButtonImg->SetLocalEulerAngles({0.0f, 0.0f, 180.0f});
  if (mapPool == nullptr) return;
  const HeroData* hero = GameContext::GetCurrentHeroData();
  const MapProgress* progress = hero != nullptr ? &hero->progress : nullptr;
  for (const FieldMapInfo* map : data->mapList)
    if (UIMapItem* button = mapPool->Pop(mapItemRoot != nullptr ? mapItemRoot : node())) button->Refresh(this, map, progress);
}

void UIMapGroupItem::OnClickOpenButton() {
  if (data == nullptr) return;
  // The flag must change before the redraw and the size callback, because RefreshOpenButton and
  // GetSize both read it.
  data->OpenToggle();
  RefreshOpenButton();
  if (onChangeSize) onChangeSize();
}

void UIMapGroupItem::OnClickMapButton(UIMapItem* button) {
  // Stored before the callback, since the window's handler reads SelectedMap() from the group it
  // receives.
  selectedMap = button != nullptr ? button->Data() : nullptr;
  if (onClick) onClick(this);
}

platform::Vector2 UIMapGroupItem::GetPivotBaseSize() const {
  return rootRectTransform != nullptr ? rootRectTransform->sizeDelta() : platform::Vector2{};
}

// Works from the flag and the number of maps, not from the buttons on screen. With buttons 80 high
// and spacing 10, an open group of 3 maps is 3 * 90 = 270 taller than its header; a closed one is
// just the header.
platform::Vector2 UIMapGroupItem::GetSize() const {
  platform::Vector2 size = GetPivotBaseSize();
  if (data != nullptr && data->IsOpen)
    size.y += (spacingY + mapItemSize.y) * static_cast<float>(data->mapList.size());
  return size;
}

std::vector<UIMapItem*> UIMapGroupItem::MapItems() const {
  std::vector<UIMapItem*> items;
  if (mapPool == nullptr) return items;
  for (const auto& ref : mapPool->ActiveItems())
    if (UIMapItem* item = ref.Get()) items.push_back(item);
  return items;
}

// Runs when the item goes back to its pool, so that a reused row holds no map buttons or pointers
// from its former chapter. The callbacks are left in place.
void UIMapGroupItem::Forget() {
  ReturnMapItems();
  data = nullptr;
  selectedMap = nullptr;
}

void UIMapGroupItem::OnDestroy() {
  data = nullptr;
  selectedMap = nullptr;
  platform::Component::OnDestroy();
}
