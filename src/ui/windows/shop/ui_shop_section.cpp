/*
 * Keeps a growing pool of product cells and sets them out in centred rows. The full build ends in
 * ShowRows, which fills one cell per row, hides the left-over cells and calls LayOutCells to place
 * the rest and fit the section's height. The later Refresh redraws cells that are already on and
 * neither adds nor moves one. A cell's own active flag is the record of what is shown, so layout
 * and refresh both depend on it being right. Changes to the hero's goods arrive through an event
 * channel and touch only the counter.
 */
#include "ui/windows/shop/ui_shop_section.h"

#include "core/game_context.h"
#include "core/game_event_channels.h"
#include "core/string_manager.h"
#include "model/player/hero_data.h"
#include "platform/engine.h"
#include "platform/scene_node.h"
#include "platform/ui/label.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/framework/ui_wealth_cost.h"
#include "ui/hud/hud_channel_listener.h"
#include "ui/windows/shop/ui_shop_item.h"

namespace {

// Gap between product cells, across and down.
constexpr float kCellSpacing = 6.0f;

// Lays the shown cells out in rows from the top-left of `items`, as many to a row as its width
// takes, the rows centred; then grows `items` and the section to their rows, so that the layout
// of the sections stacks the next one below instead of over them.
void LayOutCells(platform::SceneNode& section, platform::SceneNode& items, const std::vector<UIShopItem*>& cells) {
  auto* itemsRect = items.GetComponent<platform::RectTransform>();
  if (itemsRect == nullptr) return;
  const float width = itemsRect->rect().width;
  float height = 0.0f;
  if (!cells.empty()) {
    // The first cell sets the size for all of them; without a usable width the layout falls back
    // to one column.
    const platform::RectTransform* first = cells.front()->node()->GetComponent<platform::RectTransform>();
    const float cellWidth = first != nullptr ? first->rect().width : 0.0f;
    const float cellHeight = first != nullptr ? first->rect().height : 0.0f;
    // One gap is added to the width because n cells have only n - 1 gaps. With a width of 620 and
    // cells 150 wide, 626 / 156 gives 4 columns, though 4 * 156 = 624 would not fit in 620.
    const size_t fit = cellWidth > 0.0f ? static_cast<size_t>((width + kCellSpacing) / (cellWidth + kCellSpacing)) : 1;
    // Never more columns than cells, so that a short row is centred by its real width: two such
    // cells take 306 of the 620 and start at 157.
    const size_t columns = std::max<size_t>(1, std::min(fit, cells.size()));
    // Rounds up: 10 cells in 4 columns give 13 / 4 = 3 rows. The last, partly filled row starts at
    // the same left edge as the others.
    const size_t rows = (cells.size() + columns - 1) / columns;
    const float rowWidth = static_cast<float>(columns) * cellWidth + static_cast<float>(columns - 1) * kCellSpacing;
    const float left = std::max(0.0f, (width - rowWidth) * 0.5f);
    for (size_t k = 0; k < cells.size(); ++k) {
      auto* rect = cells[k]->node()->GetComponent<platform::RectTransform>();
      if (rect == nullptr) continue;
      const float x = left + static_cast<float>(k % columns) * (cellWidth + kCellSpacing);
      const float y = static_cast<float>(k / columns) * (cellHeight + kCellSpacing);
      const platform::Vector2 pivot = rect->pivot();
      // With both anchors on the top-left corner, the size delta is the cell's full size and the
      // position is measured from that corner.
      rect->SetAnchorMin({0.0f, 1.0f});
      rect->SetAnchorMax({0.0f, 1.0f});
      rect->SetSizeDelta({cellWidth, cellHeight});
      // The position is that of the pivot, and y runs upwards, hence the minus sign. In the
      // four-column case left is 1, so with cells 200 high and centred pivots, cell 5 (column 1,
      // row 1) has its corner at 157, 206 and is placed at 232, -306.
      rect->SetAnchoredPosition({x + cellWidth * pivot.x, -(y + cellHeight * (1.0f - pivot.y))});
    }
    height = static_cast<float>(rows) * cellHeight + static_cast<float>(rows - 1) * kCellSpacing;
  }
  // Compared exactly on purpose: the same cells in the same width give the same height again.
  // Without cells the height is 0 and the area closes up.
  const bool itemsResized = itemsRect->sizeDelta().y != height;
  if (itemsResized) itemsRect->SetSizeDelta({itemsRect->sizeDelta().x, height});
  auto* sectionRect = section.GetComponent<platform::RectTransform>();
  auto* sectionLayout = section.GetComponent<platform::LayoutGroup>();
  if (sectionRect == nullptr || sectionLayout == nullptr) return;
  // Asked only after the items have their new height, since the section's own height has to take
  // it in.
  const float sectionHeight = sectionLayout->PreferredSize(1);
  // The same rows again leave the section as it was laid out: a layout pass over the section and
  // the sections around it would only put everything back where it is.
  if (!itemsResized && sectionRect->sizeDelta().y == sectionHeight) return;
  sectionRect->SetSizeDelta({sectionRect->sizeDelta().x, sectionHeight});
  sectionLayout->MarkForRebuild();
  if (platform::SceneNode* parent = section.parent())
    if (auto* parentLayout = parent->GetComponent<platform::LayoutGroup>()) parentLayout->MarkForRebuild();
}

}  // namespace

void UIShopSection::Awake() {
  txtSectionName = UI::FindPart<platform::Label>(node(), "Header/Title");
  uiWealthCost = UI::FindPart<UIWealthCost>(node(), "WealthCost");
  itemParent = UI::FindNode(node(), "Items");
  itemTemplate = UI::FindNode(node(), "Items/ItemTemplate");
  if (itemTemplate != nullptr) itemTemplate->SetActive(false);
  // Stays off until a build names the goods to count.
  if (uiWealthCost != nullptr) uiWealthCost->node()->SetActive(false);
  if (UI::UIManager::HasInstance())
    if (GameEventWealthChange* channel = UI::UIManager::Instance()->onChangeWealth) {
      // The listener looks the section up on each event, so a change that arrives after the
      // section is gone is dropped.
      const platform::ObjectRef<UIShopSection> self(this);
      UI::HudChannels().ListenTo<WealthChangeData>(node(), channel, "onChangeWealth", [self](WealthChangeData change) {
        if (UIShopSection* section = self.Get()) section->OnChangedWealth(change);
      });
    }
}

void UIShopSection::SetTitle(const std::string& sectionName) {
  if (txtSectionName == nullptr) return;
  txtSectionName->SetText(sectionName.empty() ? std::string() : StringManager::Instance()->GetText(sectionName));
}

void UIShopSection::RefreshWealth() {
  if (uiWealthCost == nullptr) return;
  const bool shown = showUserGoodsType != GoodsType::None;
  uiWealthCost->node()->SetActive(shown);
  if (!shown) return;
  const HeroData* hero = GameContext::GetCurrentHeroData();
  // Without a current hero the counter shows 0 instead of keeping an old amount.
  uiWealthCost->Refresh(showUserGoodsType, hero != nullptr ? hero->wealth.Get(showUserGoodsType) : 0, nullptr,
                        UIWealthCost::ValueFormatType::Comma);
}

UIShopItem* UIShopSection::ItemAt(size_t index) {
  while (listShopItem.size() <= index) {
    if (itemTemplate == nullptr || itemParent == nullptr) return nullptr;
    platform::SceneNode* made = platform::Instantiate(*itemTemplate, itemParent);
    auto* cell = made->GetComponent<UIShopItem>();
    if (cell == nullptr) {
      platform::Destroy(made);
      return nullptr;
    }
    // A new cell starts switched off, so it does not count as shown until ShowRows has a row for
    // it.
    made->SetActive(false);
    listShopItem.push_back(cell);
  }
  return listShopItem[index];
}

// Row k always goes to cell k. With five cells in the pool and three rows, cells 0 to 2 are
// filled, 3 and 4 are hidden, and three are laid out. If no further cell can be made, the loop
// stops and shownRows holds just the rows that got one.
void UIShopSection::ShowRows(const std::vector<const ShopData*>& rows, const Callback& callbackUpdate) {
  shownRows.clear();
  size_t shown = 0;
  for (; shown < rows.size(); ++shown) {
    UIShopItem* cell = ItemAt(shown);
    if (cell == nullptr) break;
    cell->node()->SetActive(true);
    cell->Refresh(*rows[shown], callbackUpdate, static_cast<int>(shown));
    shownRows.push_back(rows[shown]);
  }
  // Only the cells past the listed rows are hidden: hiding a cell that shows again at once would
  // switch all its parts off and on for nothing, a page rebuild's largest cost.
  for (size_t k = shown; k < listShopItem.size(); ++k) listShopItem[k]->node()->SetActive(false);
  // Has to come after the hiding above: ShownItems goes by the active flags, and left-over cells
  // would otherwise be given places.
  if (itemParent != nullptr) LayOutCells(*node(), *itemParent, ShownItems());
}

void UIShopSection::Refresh(bool onlyChanged) {
  RefreshWealth();
  for (UIShopItem* cell : listShopItem) {
    // A hidden cell may still hold a row from an earlier build, so it is passed over.
    if (!cell->node()->activeSelf()) continue;
    if (onlyChanged) cell->RefreshIfChanged();
    else cell->Refresh();
  }
}

void UIShopSection::OnChangedWealth(const WealthChangeData& change) {
  // The second test matters when no counter is set: a change of type None would otherwise match.
  if (change.wealthType != showUserGoodsType || showUserGoodsType == GoodsType::None) return;
  RefreshWealth();
}

std::vector<UIShopItem*> UIShopSection::ShownItems() const {
  std::vector<UIShopItem*> shown;
  for (UIShopItem* cell : listShopItem)
    if (cell->node()->activeSelf()) shown.push_back(cell);
  return shown;
}
