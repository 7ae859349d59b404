// The shop and summon windows on a 1280 x 720 screen: what they show lies between the top bar and
// the bottom bar, and their lists scroll to the last row.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/world/battle_scene_fixture.h"
#include "data/shop_data.h"
#include "platform/render/draw_list.h"
#include "platform/ui/image.h"
#include "platform/scene_node.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/sprite_renderer.h"
#include "platform/ui/screen.h"
#include "platform/ui/toggle.h"
#include "ui/hud/battle_bottom_widget.h"
#include "ui/hud/common_top_widget.h"
#include "ui/hud/ui_wealth.h"
#include "ui/windows/shop/shop_window.h"
#include "ui/windows/shop/summon_page.h"
#include "ui/windows/shop/summon_window.h"
#include "ui/windows/shop/ui_shop_group.h"
#include "ui/windows/shop/ui_shop_item.h"
#include "ui/windows/shop/ui_shop_item_icon.h"
#include "ui/windows/shop/ui_shop_page.h"
#include "ui/windows/shop/ui_shop_section.h"
#include "ui/windows/shop/ui_summon_button.h"
#include "ui/windows/shop/ui_summon_group.h"

namespace {

using WindowType = UI::Battle::BottomWindow::WindowType;
using platform::Rect;

// Below a pixel is rounding.
constexpr float kSlack = 1.0f;

// Whole pixels, cut off rather than rounded, are for the failure messages only; the checks use the
// full values.
std::string Describe(const Rect& r) {
  return "(" + std::to_string(static_cast<int>(r.x)) + "," + std::to_string(static_cast<int>(r.y)) + " " +
         std::to_string(static_cast<int>(r.width)) + "x" + std::to_string(static_cast<int>(r.height)) + ")";
}

Rect OnScreen(const platform::SceneNode* node) {
  return platform::DrawList::ScreenRect(*node->GetComponent<platform::RectTransform>());
}

// Each edge may stick out by the slack: within an outer span of 0 to 100, an inner one of -0.5 to
// 100.5 passes and one that ends at 102 fails.
bool Inside(const Rect& inner, const Rect& outer) {
  return inner.xMin() >= outer.xMin() - kSlack && inner.xMax() <= outer.xMax() + kSlack &&
         inner.yMin() >= outer.yMin() - kSlack && inner.yMax() <= outer.yMax() + kSlack;
}

// Registers both window templates, opens a window through the bottom menu and measures in screen
// pixels with y up, so yMin is a lower edge and yMax an upper one.
class ShopWindowFitTest : public battle_scene_test::BattleSceneTest {
 protected:
  void SetUp() override {
    // Set before the base builds the scene, so that everything is laid out for this size from the
    // start.
    platform::Screen::SetResolution(1280, 720);
    BattleSceneTest::SetUp();
    // A failed assertion in the base only leaves the base's SetUp, so it has to be asked for here
    // to stop this one as well.
    if (HasFatalFailure()) return;
    for (const char* className : {ShopWindow::ClassName, SummonWindow::ClassName}) {
      std::string error;
      const std::string address = ResourceManager::Instance()->GetPrefabAddress(className);
      auto prefab = platform::ReadTemplateFile(table_test::BuiltContentFolder() + "/templates/" + address + ".json", error);
      ASSERT_NE(prefab, nullptr) << error;
      // The template's ownership moves to the resource manager. Both are registered before the map
      // loads and any window is asked for.
      ResourceManager::AddBuiltInPrefab(address, std::move(prefab));
    }
    UseSampleEnglishTexts();
    ASSERT_NE(LoadMap(MapType::Field, battle_scene_test::kField), nullptr);
  }

  // Gives the window once it is active, or nullptr when the menu is missing, has too few toggles,
  // or 30 frames pass without it.
  template <class W>
  W* Open(WindowType type) {
    auto* menu = UI::UIManager::Instance()->GetActiveWidget<BattleBottomWidget>();
    // Window types count from 1 and the toggles from 0: type 3 needs at least three toggles and
    // uses index 2.
    if (menu == nullptr || menu->MainToggles().size() < static_cast<size_t>(type)) return nullptr;
    platform::Toggle* toggle = menu->MainToggles()[static_cast<size_t>(type) - 1];
    if (!toggle->isOn()) toggle->Click();
    W* window = nullptr;
    for (int i = 0; i < 30 && window == nullptr; ++i) {
      Frames(1);
      window = UI::UIManager::Instance()->GetActiveWidget<W>();
      // A window that exists but is not active yet counts as absent, so the loop goes on waiting.
      if (window != nullptr && !window->IsActive()) window = nullptr;
    }
    // Further frames let the window fill and lay out its content before anything is measured.
    Frames(8);
    return window;
  }

  // The room between the bars: below the top bar's lower edge and above the bottom bar's tabs.
  Rect Room() {
    auto* top = UI::UIManager::Instance()->GetActiveWidget<CommonTopWidget>();
    auto* bottom = UI::UIManager::Instance()->GetActiveWidget<BattleBottomWidget>();
    EXPECT_NE(top, nullptr);
    EXPECT_NE(bottom, nullptr);
    // The expectations above do not end the function, and a fatal assertion cannot be used in one
    // that returns a value, so a missing bar gives an empty rectangle here.
    if (top == nullptr || bottom == nullptr) return {};
    const float ceiling = OnScreen(top->node()).yMin();
    const platform::SceneNode* tabs = bottom->node()->Find("Toggles");
    // The floor is the upper edge of the tabs, or of the whole widget if it has no such child.
    // With tabs up to 90 and the top bar down to 650, the room starts at 90 and is 560 high.
    const float floor = OnScreen(tabs != nullptr ? tabs : bottom->node()).yMax();
    return Rect{0.0f, floor, 1280.0f, ceiling - floor};
  }

  // Scrolled to the end, the last shown row ends at the viewport's lower edge; at the start the
  // first begins at its top.
  static void ExpectScrollsThrough(platform::ScrollRect& scroll, const platform::SceneNode* first,
                                   const platform::SceneNode* last) {
    const Rect viewport = OnScreen(scroll.node());
    // A list that fits its viewport has nothing to scroll, and the checks of both ends would say
    // little.
    EXPECT_GT(scroll.ScrollRange().y, 0.0f) << "the list fits its viewport " << Describe(viewport);
    // Position 1 is the top of the list and 0 its end.
    scroll.SetVerticalNormalizedPosition(1.0f);
    EXPECT_NEAR(OnScreen(first).yMax(), viewport.yMax(), 20.0f) << Describe(OnScreen(first));
    scroll.SetVerticalNormalizedPosition(0.0f);
    const Rect end = OnScreen(last);
    // Bounded on both sides: for a viewport that starts at 100, the last row must end between 99,
    // or it is cut off, and 120, or empty space follows it.
    EXPECT_GE(end.yMin(), viewport.yMin() - kSlack) << Describe(end) << " past the viewport " << Describe(viewport);
    EXPECT_LE(end.yMin(), viewport.yMin() + 20.0f) << Describe(end) << " short of the viewport's end " << Describe(viewport);
  }
};

// Goes from the outside in: window parts and tabs against the room, then the product pictures,
// then the content's height and the scrolling.
TEST_F(ShopWindowFitTest, TheShopsTabsAndPageLieBetweenTheBarsAndThePageScrollsToItsLastSection) {
  ShopWindow* window = Open<ShopWindow>(WindowType::Shop);
  ASSERT_NE(window, nullptr);
  const Rect room = Room();
  for (const char* part : {"Panel", "Title", "btnClose", "Tabs", "Pages"}) {
    const platform::SceneNode* node = window->node()->Find(part);
    ASSERT_NE(node, nullptr) << part;
    EXPECT_TRUE(Inside(OnScreen(node), room)) << part << " " << Describe(OnScreen(node)) << " outside " << Describe(room);
  }
  for (const platform::Toggle* tab : window->listToggle)
    EXPECT_TRUE(Inside(OnScreen(tab->node()), room)) << tab->node()->name() << " " << Describe(OnScreen(tab->node()));

  UIShopPage* page = window->ActivePage();
  ASSERT_NE(page, nullptr);
  for (const platform::Toggle* tab : page->listToggle) {
    // Group toggles that are not in use stay hidden, and their place on the screen does not
    // matter.
    if (!tab->node()->activeInHierarchy()) continue;
    EXPECT_TRUE(Inside(OnScreen(tab->node()), room)) << tab->node()->name();
  }
  const UIShopGroup* group = page->ShownGroup();
  ASSERT_NE(group, nullptr);
  const std::vector<UIShopSection*> sections = group->ShownSections();
  // At least two, so that the first and last section given to the scroll check are different ones.
  ASSERT_GE(sections.size(), 2u);
  // Each product shows the picture its row names (from the table rows' atlas), not the stand-in.
  for (const UIShopSection* section : sections)
    for (const UIShopItem* cell : section->ShownItems()) {
      const platform::Image* icon = cell->uiShopItemIcon != nullptr ? cell->uiShopItemIcon->imgIcon : nullptr;
      ASSERT_NE(icon, nullptr);
      ASSERT_NE(cell->Row(), nullptr);
      EXPECT_TRUE(icon->node()->activeSelf()) << cell->Row()->img;
      ASSERT_NE(icon->sprite(), nullptr) << cell->Row()->img;
      EXPECT_EQ(icon->sprite()->name, cell->Row()->img);
    }
  auto* scroll = page->node()->Find("Scroll")->GetComponent<platform::ScrollRect>();
  ASSERT_NE(scroll, nullptr);
  // The content reaches down to its last section, with no more than a margin below it.
  const Rect content = OnScreen(scroll->content()->node());
  // The gap between the content's lower edge and that of the last section: negative when the
  // section hangs out of the content, large when scrolling would end in empty space.
  const float below = OnScreen(sections.back()->node()).yMin() - content.yMin();
  EXPECT_GE(below, -kSlack) << Describe(content);
  EXPECT_LE(below, 20.0f) << Describe(content);
  // Comes last because it moves the list and leaves it at its end.
  ExpectScrollsThrough(*scroll, sections.front()->node(), sections.back()->node());
}

// The groups' parts are checked against their own group and not against the room, since groups
// further down lie outside the viewport until the list is scrolled.
TEST_F(ShopWindowFitTest, EverySummonGroupHoldsItsTitleCounterAndButtonsAndTheListScrollsToTheLast) {
  SummonWindow* window = Open<SummonWindow>(WindowType::Summon);
  ASSERT_NE(window, nullptr);
  const Rect room = Room();
  for (const char* part : {"Panel", "Title", "btnClose", "Tabs", "PageEquipment"}) {
    const platform::SceneNode* node = window->node()->Find(part);
    ASSERT_NE(node, nullptr) << part;
    EXPECT_TRUE(Inside(OnScreen(node), room)) << part << " " << Describe(OnScreen(node)) << " outside " << Describe(room);
  }
  SummonPage* page = window->pages.front();
  ASSERT_NE(page, nullptr);
  for (const char* part : {"autoSummonToggle", "skipAnimationToggle", "mergeListToggle", "RateButton"})
    EXPECT_TRUE(Inside(OnScreen(page->node()->Find(part)), room)) << part;
  const std::vector<UISummonGroup*>& groups = page->summonGroups;
  ASSERT_EQ(groups.size(), 4u);
  for (const UISummonGroup* group : groups) {
    SCOPED_TRACE(group->node()->name());
    const Rect own = OnScreen(group->node());
    std::vector<const platform::SceneNode*> parts = {group->titleLabel->node(), group->ticketCountLabel->node()};
    for (const UISummonButton* button : group->summonButtons) parts.push_back(button->node());
    // Title, ticket counter and three buttons; a group with fewer buttons would otherwise pass
    // unnoticed.
    ASSERT_EQ(parts.size(), 5u);
    for (const platform::SceneNode* part : parts)
      EXPECT_TRUE(Inside(OnScreen(part), own)) << part->name() << " " << Describe(OnScreen(part)) << " outside " << Describe(own);
  }
  auto* scroll = page->node()->Find("Scroll View")->GetComponent<platform::ScrollRect>();
  ASSERT_NE(scroll, nullptr);
  EXPECT_TRUE(Inside(OnScreen(scroll->node()), room)) << Describe(OnScreen(scroll->node()));
  // Needs the list to be longer than its viewport, so the four groups together must not fit on
  // this screen.
  ExpectScrollsThrough(*scroll, groups.front()->node(), groups.back()->node());
}

}  // namespace
