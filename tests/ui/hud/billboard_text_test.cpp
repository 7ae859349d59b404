// The billboard texts: a text that fits rests at its offset, a longer one rests a second of real
// time and scrolls a fixed distance per frame through its clipping box, and a text change restarts
// every billboard's pass together.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine_fixture.h"
#include "platform/scene_node.h"
#include "platform/time.h"
#include "platform/ui/label.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"
#include "ui/hud/ui_billboard_text.h"

namespace {

using platform::Vector2;

// Each case gets its own 400 x 200 window node to hang billboards under. The time scale is global,
// so the destructor puts it back to 1; otherwise a case that slows the game would slow the tests
// after it.
class BillboardTextTest : public platform_test::EngineTest {
 protected:
  BillboardTextTest() {
    window = engine->CreateNode("Window");
    window->AddComponent<platform::RectTransform>()->SetSizeDelta({400.0f, 200.0f});
  }
  ~BillboardTextTest() override { platform::Time::SetTimeScale(1.0f); }

  // A 100 x 30 label at (10, 20) in the window; its characters are 10 wide (font size 20).
  UiBillboardText* Make(const std::string& name, const std::string& text, bool vertical = false) {
    platform::SceneNode* node = window->CreateChild(name);
    // The node stays off until the rect, label, text, speed and direction are all set, because the
    // billboard lays itself out when it is switched on.
    node->SetActive(false);
    auto* rect = node->AddComponent<platform::RectTransform>();
    rect->SetSizeDelta({100.0f, 30.0f});
    rect->SetAnchoredPosition({10.0f, 20.0f});
    auto* label = node->AddComponent<platform::Label>();
    label->SetFontSize(20.0f);
    label->SetText(text);
    auto* billboard = node->AddComponent<UiBillboardText>();
    billboard->movingSpeed = 25.0f;
    billboard->isVertical = vertical;
    node->SetActive(true);
    return billboard;
  }
  static float Y(const UiBillboardText* billboard) { return billboard->TextRect()->anchoredPosition().y; }
  static float X(const UiBillboardText* billboard) { return billboard->TextRect()->anchoredPosition().x; }
  static void SetText(UiBillboardText* billboard, const std::string& text) {
    billboard->GetComponent<platform::Label>()->SetText(text);
  }
  // Frames of an eighth of a second: eight make the rest.
  void Eighths(int count) { Frames(count, 0.125f); }

  platform::SceneNode* window = nullptr;
};

TEST_F(BillboardTextTest, AFittingTextSitsInItsNewBoxAtTheOffsetAndNeverMoves) {
  window->CreateChild("Before");
  UiBillboardText* billboard = Make("Title", "short");
  window->CreateChild("After");
  billboard->offset = {3.0f, 0.0f};
  // Make has already switched the node on by the time the offset is set, so Initialize is called
  // by hand before the layout is checked.
  billboard->Initialize();

  platform::RectTransform* box = billboard->Box();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->node()->parent(), window);
  EXPECT_NE(box->GetComponent<platform::RectMask>(), nullptr);
  // "Before" holds index 0 and "After" was added behind the text, so index 1 is the slot the text
  // itself had.
  EXPECT_EQ(box->node()->GetSiblingIndex(), 1) << "the box takes the text's place";
  EXPECT_EQ(billboard->node()->parent(), box->node());
  EXPECT_EQ(box->anchoredPosition(), (Vector2{10.0f, 20.0f}));
  EXPECT_EQ(box->sizeDelta(), (Vector2{100.0f, 30.0f}));
  EXPECT_FLOAT_EQ(billboard->BillboardSize(), 50.0f);

  // Fifty frames are 6.25 seconds, far past the one second rest, and the 50 wide text still stays
  // put in its 100 wide box.
  Eighths(50);
  EXPECT_FALSE(billboard->IsScrolling());
  EXPECT_EQ(billboard->TextRect()->anchoredPosition(), (Vector2{3.0f, 0.0f}));
  EXPECT_EQ(billboard->TextRect()->pivot(), (Vector2{0.5f, 0.5f}));
}

TEST_F(BillboardTextTest, AGrownTextRestsOneRealSecondThenScrollsOutAndBackInAFixedStepPerFrame) {
  UiBillboardText* billboard = Make("Title", "short");
  Eighths(2);
  // The game runs at a quarter speed: the rest is real time all the same.
  platform::Time::SetTimeScale(0.25f);
  // Twenty characters of 10 make 200, twice the width of the box, so the text now has to scroll.
  SetText(billboard, std::string(20, 'x'));
  Eighths(1);
  EXPECT_FLOAT_EQ(billboard->BillboardSize(), 200.0f);
  EXPECT_TRUE(billboard->IsScrolling());
  EXPECT_EQ(billboard->TextRect()->pivot(), (Vector2{0.0f, 0.5f}));
  // With the first frame above this makes eight eighths, exactly one second. The ninth frame takes
  // the first step of 25, which neither the frame length nor the time scale changes.
  Eighths(7);
  EXPECT_EQ(X(billboard), 0.0f) << "still resting";
  Eighths(1);
  EXPECT_EQ(X(billboard), -25.0f);
  Eighths(7);
  EXPECT_EQ(X(billboard), -200.0f) << "out of the box";
  // From -200 the text jumps to the box's far edge at 100 and takes its step in the same frame,
  // giving 75. Three more steps bring it to 0, so a whole pass is 8 frames of rest, 8 out and 4
  // in.
  Eighths(1);
  EXPECT_EQ(X(billboard), 75.0f) << "in again from the far side";
  Eighths(3);
  EXPECT_EQ(X(billboard), 0.0f) << "back at rest";
  Eighths(8);
  EXPECT_EQ(X(billboard), 0.0f) << "the next pass rests first";
  Eighths(1);
  EXPECT_EQ(X(billboard), -25.0f);
}

TEST_F(BillboardTextTest, AVerticalTextKeepsItsWidthGrowsDownAndScrollsUp) {
  UiBillboardText* billboard = Make("Lines", "one\ntwo\nthree\nfour", true);
  EXPECT_EQ(billboard->TextRect()->sizeDelta(), (Vector2{100.0f, 80.0f})) << "four lines of 20";
  EXPECT_EQ(billboard->TextRect()->anchorMin(), (Vector2{0.5f, 1.0f}));
  EXPECT_EQ(billboard->TextRect()->pivot(), (Vector2{0.5f, 1.0f}));
  Eighths(9);
  EXPECT_EQ(Y(billboard), 25.0f);
  // Steps of 25 go 50, 75, 100. At 75 the 80 high text is still partly inside, so it takes one
  // more step before it wraps to -30, the box's height, and moves on to -5.
  Eighths(3);
  EXPECT_EQ(Y(billboard), 100.0f) << "out through the top";
  Eighths(1);
  EXPECT_EQ(Y(billboard), -5.0f) << "in from below the box";
}

TEST_F(BillboardTextTest, OneTextChangeRestartsEveryBillboardsPass) {
  UiBillboardText* first = Make("First", std::string(20, 'a'));
  UiBillboardText* second = Make("Second", std::string(30, 'b'));
  // Eight frames of rest and three steps put both texts at -75, so the return to 0 below can only
  // come from the restart.
  Eighths(11);
  ASSERT_LT(X(first), 0.0f);
  ASSERT_LT(X(second), 0.0f);

  SetText(second, std::string(25, 'c'));
  Eighths(1);
  EXPECT_EQ(X(first), 0.0f);
  EXPECT_EQ(X(second), 0.0f);
  Eighths(8);
  EXPECT_EQ(X(first), -25.0f) << "both rest a second and start together";
  EXPECT_EQ(X(second), -25.0f);

  // A switched-off billboard leaves the list.
  const size_t listed = UiBillboardText::onUpdateBillboardText.size();
  first->node()->SetActive(false);
  EXPECT_EQ(UiBillboardText::onUpdateBillboardText.size(), listed - 1);
  // Switched on again it must be listed once; a second entry would make the size one too large.
  first->node()->SetActive(true);
  EXPECT_EQ(UiBillboardText::onUpdateBillboardText.size(), listed);
}

}  // namespace
