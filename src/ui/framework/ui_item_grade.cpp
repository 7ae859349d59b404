/*
 * Shows an item's rank as a row of marks carrying the grade's picture. Awake collects the marks
 * from the child nodes, and each Refresh runs Clear, stores grade and rank, then calls Resolve.
 * Resolve only switches marks on, so Clear must come first or a drop from rank 5 to 2 would leave
 * three old marks visible.
 */
#include "ui/framework/ui_item_grade.h"

#include <algorithm>

#include "resources/resource_manager.h"
#include "model/items/item_data.h"
#include "platform/scene_node.h"
#include "ui/framework/ui_item_assets.h"
#include "ui/windows/inventory/ui_item_grade_data.h"

namespace {

// The grade's mark picture from the window manager's grade data, or none.
const platform::Sprite* GradeSprite(ItemGrade grade) {
  if (!ResourceManager::HasInstance()) return nullptr;
  ResourceManager* resources = ResourceManager::Instance();
  const UIItemGradeData* data = UIItemAssets::GetUIItemGradeData(*resources);
  const std::string* name = data != nullptr ? data->Item(grade) : nullptr;
  return name != nullptr ? resources->GetUISprite(*name) : nullptr;
}

}  // namespace

void UIItemGrade::Awake() {
  // Emptied first so that a repeated Awake does not list marks twice.
  gradeImages.clear();
  for (size_t i = 0; i < node()->childCount(); ++i)
    if (auto* image = node()->GetChild(i)->GetComponent<platform::Image>()) gradeImages.push_back(image);
}

void UIItemGrade::Refresh(const Item::ItemData* item) {
  Clear();
  if (item == nullptr) return;
  // Set after Clear, which resets the grade to None.
  grade = item->Grade();
  rank = item->Rank();
  Resolve();
}

void UIItemGrade::Refresh(ItemGrade newGrade, int32_t newRank) {
  Clear();
  grade = newGrade;
  rank = newRank;
  Resolve();
}

void UIItemGrade::Clear() {
  grade = ItemGrade::None;
  for (platform::Image* mark : gradeImages) {
    if (mark == nullptr) continue;
    mark->SetSprite(nullptr);
    mark->node()->SetActive(false);
  }
}

void UIItemGrade::Resolve() {
  const platform::Sprite* sprite = GradeSprite(grade);
  // Clamped while still signed, since a negative rank cast to size_t would become huge. With 5
  // marks, rank 7 shows 5 and rank -1 shows none.
  const size_t shown = static_cast<size_t>(std::clamp<int32_t>(rank, 0, static_cast<int32_t>(gradeImages.size())));
  for (size_t i = 0; i < shown; ++i) {
    platform::Image* mark = gradeImages[i];
    if (mark == nullptr) continue;
    mark->SetSprite(sprite);
    mark->node()->SetActive(true);
  }
}
