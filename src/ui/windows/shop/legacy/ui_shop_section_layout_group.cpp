/*
 * Counts the cards parented to it and sizes its own rect to hold them. Add must run for each card
 * before RefreshHeight, which reads only the running count and the last card's size, so cards are
 * taken to be equally large. The width is left unchanged.
 */
#include "ui/windows/shop/legacy/ui_shop_section_layout_group.h"

#include <cmath>

#include "platform/scene_node.h"
#include "platform/ui/grid_layout_group.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "ui/windows/shop/legacy/ui_shop_list_item.h"

namespace UI::Battle::Legacy {

void UIShopSectionLayoutGroup::OnCreat() {
  itemCount = 0;
  rectTransform = GetComponent<platform::RectTransform>();
}

void UIShopSectionLayoutGroup::Add(UIShopListItem* card) {
  if (card == nullptr) return;
  ++itemCount;
  itemSize = card->Size;
  card->node()->SetParent(node(), false);
}

void UIShopSectionLayoutGroup::RefreshHeight() {
  if (rectTransform == nullptr) rectTransform = GetComponent<platform::RectTransform>();
  if (rectTransform == nullptr) return;
  const platform::Vector2 size = rectTransform->sizeDelta();
  if (const auto* list = GetComponent<platform::VerticalLayoutGroup>()) {
    rectTransform->SetSizeDelta({size.x, (list->spacing + itemSize.y) * static_cast<float>(itemCount)});
    return;
  }
  const auto* grid = GetComponent<platform::GridLayoutGroup>();
  if (grid == nullptr) return;
  int columns = 1;
  if (grid->constraint == platform::GridLayoutGroup::Constraint::FixedColumnCount) {
    columns = grid->constraintCount;
  } else {
    const float step = grid->cellSize.x + grid->spacing.x;
    // A width of 320 with a step of 100 gives 3 columns.
    columns = step > 0.0f ? static_cast<int>(std::floor(rectTransform->rect().width / step)) : 1;
  }
  // A grid too narrow for one cell still shows its cards one to a row.
  if (columns < 1) columns = 1;
  // Rounds up: 7 cards in 3 columns give (7 + 2) / 3 = 3 rows, and with spacing 10 and cards 100
  // high the height is 330.
  const int rows = (itemCount + columns - 1) / columns;
  rectTransform->SetSizeDelta({size.x, std::floor(static_cast<float>(rows) * (grid->spacing.y + itemSize.y))});
}

}  // namespace UI::Battle::Legacy
