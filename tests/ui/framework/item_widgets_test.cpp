// The small item widgets on plain nodes: grade marks and the tab button.
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine_fixture.h"
#include "platform/scene_node.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/toggle.h"
#include "ui/framework/ui_item_grade.h"
#include "ui/framework/ui_item_grade_new.h"
#include "ui/framework/ui_tab_button.h"

namespace {

// Puts a grade or tab widget together on bare engine nodes and reads back what it does to the
// nodes around it. Marks builds a panel with its mark images and activates it last, ShownMarks
// counts the marks left switched on, and the tests call Refresh, Clear or the toggle in between.
class ItemWidgetsTest : public platform_test::EngineTest {
 protected:
  // A node of `marks` mark images, its own rectangle `width` wide, loaded with the component T.
  template <class T>
  T* Marks(int marks, float width) {
    platform::SceneNode* panel = engine->CreateNode("grade");
    // The panel stays inactive while it is put together, so its activation comes after the width,
    // the mark children and T are all in place.
    panel->SetActive(false);
    panel->AddComponent<platform::RectTransform>()->SetSizeDelta({width, 20.0f});
    for (int i = 0; i < marks; ++i)
      engine->CreateNode("mark" + std::to_string(i), panel)->AddComponent<platform::Image>();
    T* grade = panel->AddComponent<T>();
    panel->SetActive(true);
    return grade;
  }
  static int ShownMarks(const std::vector<platform::Image*>& marks) {
    int shown = 0;
    // activeSelf reads each mark's own switch, so the count does not depend on whether the panel
    // above it is active.
    for (const platform::Image* mark : marks) shown += mark->node()->activeSelf() ? 1 : 0;
    return shown;
  }
};

TEST_F(ItemWidgetsTest, GradeMarksShowTheRankAndARankBeyondTheMarksShowsThemAll) {
  UIItemGrade* grade = Marks<UIItemGrade>(5, 100.0f);
  ASSERT_EQ(grade->gradeImages.size(), 5u);
  struct Case {
    int rank;
    int shown;
  };
  // The cases run on one widget in this order: going from 3 to 1 needs marks switched off again,
  // and rank 9 with five marks shows 5.
  for (const Case& c : {Case{0, 0}, Case{3, 3}, Case{1, 1}, Case{9, 5}}) {
    grade->Refresh(ItemGrade::Rare, c.rank);
    EXPECT_EQ(ShownMarks(grade->gradeImages), c.shown) << c.rank;
    EXPECT_EQ(grade->grade, ItemGrade::Rare);
  }
  grade->Clear();
  EXPECT_EQ(grade->grade, ItemGrade::None);
  // Clear drops the grade but keeps the rank of the last Refresh, here the 9 of the last case.
  EXPECT_EQ(grade->rank, 9);
  EXPECT_EQ(ShownMarks(grade->gradeImages), 0);
  // The cast picks the overload that takes item data; a null item shows no marks.
  grade->Refresh(static_cast<const Item::ItemData*>(nullptr));
  EXPECT_EQ(ShownMarks(grade->gradeImages), 0);
}

TEST_F(ItemWidgetsTest, TheNewGradeMarksSizeTheirPanelToTheMarksShown) {
  UIItemGrade_new* grade = Marks<UIItemGrade_new>(5, 100.0f);
  EXPECT_EQ(grade->rtWidth, 100.0f);
  // The star width is the panel's starting width shared among its marks: 100 / 5 = 20. Rank 2 then
  // makes the panel 2 * 20 = 40 wide.
  EXPECT_EQ(grade->starWidth, 20.0f);
  grade->Refresh(ItemGrade::Unique, 2);
  EXPECT_EQ(grade->panelRectTransform->rect().width, 40.0f);
  EXPECT_EQ(ShownMarks(grade->gradeImages), 2);
  grade->Refresh(ItemGrade::Unique, 0);
  EXPECT_EQ(grade->panelRectTransform->rect().width, 0.0f);
  EXPECT_EQ(ShownMarks(grade->gradeImages), 0);
  // A mark without a picture is switched off.
  for (const platform::Image* mark : grade->gradeImages) EXPECT_FALSE(mark->enabled());
}

TEST_F(ItemWidgetsTest, ATabShowsItsDecorationAndColoursItsLabelByTheToggle) {
  platform::SceneNode* tab = engine->CreateNode("tab");
  tab->SetActive(false);
  platform::Toggle* toggle = tab->AddComponent<platform::Toggle>();
  // Set before the tab button exists and without a notification, so the look checked below has to
  // come from the button's activation, not from a change event.
  toggle->SetIsOnWithoutNotify(true);
  platform::SceneNode* deco = engine->CreateNode("SelectDeco", tab);
  deco->SetActive(false);
  platform::Label* label = engine->CreateNode("Label", tab)->AddComponent<platform::Label>();
  UITabButton* button = tab->AddComponent<UITabButton>();
  tab->SetActive(true);
  EXPECT_TRUE(deco->activeSelf());
  EXPECT_EQ(label->color(), button->enableColor);

  toggle->SetIsOn(false);
  EXPECT_FALSE(deco->activeSelf());
  EXPECT_EQ(label->color(), (platform::Color{0.67f, 0.67f, 0.67f, 1.0f}));

  // Switched on while the tab was away: applied when it is enabled again.
  tab->SetActive(false);
  toggle->SetIsOnWithoutNotify(true);
  tab->SetActive(true);
  EXPECT_TRUE(deco->activeSelf());
}

}  // namespace
