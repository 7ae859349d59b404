/*
 * Shows rank marks and resizes their panel to fit the number shown. Awake collects the marks and
 * measures the panel, giving each mark a fixed share of that width. Refresh clears the pictures
 * and passes grade and rank to Resolve, which hides, resizes and then shows. The measured share
 * must come from the full panel, before Resolve has changed its width.
 */
#include "ui/framework/ui_item_grade_new.h"

#include <algorithm>

#include "resources/resource_manager.h"
#include "model/items/item_data.h"
#include "platform/scene_node.h"
#include "ui/framework/ui_item_assets.h"
#include "ui/framework/ui_helper.h"
#include "ui/windows/inventory/ui_item_grade_data.h"

namespace {

const platform::Sprite* GradeSprite(ItemGrade grade) {
  if (!ResourceManager::HasInstance()) return nullptr;
  ResourceManager* resources = ResourceManager::Instance();
  const UIItemGradeData* data = UIItemAssets::GetUIItemGradeData(*resources);
  const std::string* name = data != nullptr ? data->Item(grade) : nullptr;
  return name != nullptr ? resources->GetUISprite(*name) : nullptr;
}

}  // namespace

void UIItemGrade_new::Awake() {
  panelRectTransform = GetComponent<platform::RectTransform>();
  gradeImages.clear();
  for (size_t i = 0; i < node()->childCount(); ++i)
    if (auto* image = node()->GetChild(i)->GetComponent<platform::Image>()) gradeImages.push_back(image);
  // Runs after the marks are collected, because their count divides the width.
  Measure();
}

void UIItemGrade_new::Measure() {
  if (panelRectTransform == nullptr) return;
  rtWidth = panelRectTransform->rect().width;
  // A panel 300 wide with 5 marks gives 60 each; without marks the share is zero, avoiding a
  // division by zero.
  starWidth = gradeImages.empty() ? 0.0f : rtWidth / static_cast<float>(gradeImages.size());
}

void UIItemGrade_new::Refresh(const Item::ItemData* item) {
  // A zero width means no usable measurement yet, so it is tried again. A nonzero one is kept, as
  // the panel may since have been narrowed.
  if (rtWidth == 0.0f) Measure();
  Clear();
  if (item == nullptr) return;
  Resolve(item->Grade(), item->Rank());
}

void UIItemGrade_new::Refresh(ItemGrade grade, int32_t rank) {
  Clear();
  Resolve(grade, rank);
}

void UIItemGrade_new::Clear() {
  for (platform::Image* mark : gradeImages)
    if (mark != nullptr) UIHelper::SetSprite(mark, nullptr);
}

void UIItemGrade_new::Resolve(ItemGrade grade, int32_t rank) {
  for (platform::Image* mark : gradeImages)
    if (mark != nullptr) mark->node()->SetActive(false);
  const int32_t shown = std::clamp<int32_t>(rank, 0, static_cast<int32_t>(gradeImages.size()));
  if (panelRectTransform != nullptr) {
    // The width along the anchors stays; the size beyond them makes up the new width.
    const float span = panelRectTransform->rect().width - panelRectTransform->sizeDelta().x;
    const platform::Vector2 size = panelRectTransform->sizeDelta();
    // With a width of 300 and a size delta of 100, the anchors span 200. Three marks of 60 need
    // 180, so the delta becomes -20.
    panelRectTransform->SetSizeDelta({starWidth * static_cast<float>(shown) - span, size.y});
  }
  // Comes after the resize, so a rank of zero still collapses the panel's width.
  if (rank < 1) return;
  const platform::Sprite* sprite = GradeSprite(grade);
  for (int32_t i = 0; i < shown; ++i) {
    platform::Image* mark = gradeImages[static_cast<size_t>(i)];
    if (mark == nullptr) continue;
    UIHelper::SetSprite(mark, sprite);
    mark->node()->SetActive(true);
  }
}
