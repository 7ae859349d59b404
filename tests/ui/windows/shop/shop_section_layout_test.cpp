// The product cells of a shop section sit in rows below the section's title, and each section is as
// tall as its rows, so that the next section starts below the last row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/network_manager.h"
#include "platform/scene_node.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/toggle.h"
#include "ui/windows/shop/shop_window.h"
#include "ui/windows/shop/shop_window_fixture.h"
#include "ui/windows/shop/ui_shop_group.h"
#include "ui/windows/shop/ui_shop_item.h"
#include "ui/windows/shop/ui_shop_page.h"
#include "ui/windows/shop/ui_shop_section.h"

namespace {

// The node's rectangle in the space of `ancestor` (its pivot at the origin, y up).
platform::Rect RectIn(const platform::SceneNode* node, const platform::SceneNode* ancestor) {
  const auto* own = node->GetComponent<platform::RectTransform>();
  platform::Rect r = own->rectInParent();
  // Climbs from the parent up to, but not including, the ancestor. If the ancestor is not above
  // the node, the walk ends at the root and the result is in the root's space.
  for (const platform::SceneNode* p = node->parent(); p != nullptr && p != ancestor; p = p->parent()) {
    const auto* rt = p->GetComponent<platform::RectTransform>();
    const platform::Rect pr = rt->rectInParent();
    // A child's rectangle is measured from its parent's pivot, so each step adds where that pivot
    // lies. A parent at x 10, 100 wide with pivot 0.5, has it at 60; a child at -20 then lies at
    // 40.
    r.x += pr.x + pr.width * rt->pivot().x;
    r.y += pr.y + pr.height * rt->pivot().y;
  }
  return r;
}

// Strict comparisons let rectangles touch: one from 0 to 10 and one starting at 10 do not overlap.
bool Overlap(const platform::Rect& a, const platform::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

std::string Describe(const platform::Rect& r) {
  return "(" + std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" +
         std::to_string(r.height) + ")";
}

using ShopSectionLayoutTest = shop_window_test::ShopWindowFixture;

// Works in two spaces: cells are compared with the title inside their section, and the sections
// with each other inside the group's section parent.
TEST_F(ShopSectionLayoutTest, CellsFillRowsBelowTheTitleAndSectionsStackByTheirRows) {
  ShopWindow* window = Open();
  ASSERT_NE(window, nullptr);
  for (int tab = 0; tab < 4; ++tab) {
    SCOPED_TRACE("shop tab " + std::to_string(tab));
    // The tab is turned on as a player would, then frames run so that the page has built its cells
    // before they are measured.
    window->listToggle[static_cast<size_t>(tab)]->SetIsOn(true);
    Frames(6);
    const UIShopGroup* group = window->ActivePage() != nullptr ? window->ActivePage()->ShownGroup() : nullptr;
    ASSERT_NE(group, nullptr);
    const std::vector<UIShopSection*> sections = group->ShownSections();
    ASSERT_FALSE(sections.empty());
    std::vector<platform::Rect> sectionRects;
    for (const UIShopSection* section : sections) {
      const std::string title = section->txtSectionName != nullptr ? section->txtSectionName->text() : "<none>";
      SCOPED_TRACE("section " + title);
      const platform::SceneNode* own = section->node();
      // The section's own rectangle has its pivot at the origin, the same space RectIn gives for
      // the cells, so the edges compare directly.
      const platform::Rect whole = own->GetComponent<platform::RectTransform>()->rect();
      const platform::Rect title_rect = RectIn(section->txtSectionName->node(), own);
      const std::vector<UIShopItem*> cells = section->ShownItems();
      ASSERT_FALSE(cells.empty());
      std::vector<platform::Rect> cellRects;
      for (const UIShopItem* cell : cells) {
        const platform::Rect r = RectIn(cell->node(), own);
        EXPECT_FALSE(Overlap(r, title_rect)) << Describe(r) << " over the title " << Describe(title_rect);
        EXPECT_GE(r.x, whole.x);
        EXPECT_LE(r.x + r.width, whole.x + whole.width);
        EXPECT_GE(r.y, whole.y) << Describe(r) << " below the section " << Describe(whole);
        // With y up, the title's y is its lower edge; a cell's top may reach it but not pass it.
        EXPECT_LE(r.y + r.height, title_rect.y);
        for (const platform::Rect& other : cellRects) {
          EXPECT_FALSE(Overlap(r, other)) << Describe(r) << Describe(other);
        }
        cellRects.push_back(r);
      }
      // More cells than a row takes wrap to the next row, in order.
      if (cellRects.size() >= 2) {
        // Either placement is right: beside the first cell where a row takes several, below it
        // where a row takes one.
        EXPECT_TRUE(cellRects[1].x > cellRects[0].x || cellRects[1].y < cellRects[0].y);
      }
      const platform::Rect inSections = RectIn(own, group->sectionParent);
      for (const platform::Rect& other : sectionRects) {
        // Checked against every section before it, not just the last, so a section that jumps back
        // up is found too.
        EXPECT_LE(inSections.y + inSections.height, other.y) << "a section reaches into the one above it";
      }
      sectionRects.push_back(inSections);
    }
  }
}

}  // namespace
