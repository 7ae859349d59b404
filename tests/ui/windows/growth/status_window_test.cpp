// The status window opened from the bottom bar: its pages and tabs, the page payloads, the switch
// through the shown page's Hide, the closing and the badges of the bar and the tabs.
#include "ui/windows/growth/status_window.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "core/game_event_new_mark.h"
#include "platform/ui/label.h"
#include "platform/ui/toggle.h"
#include "ui/framework/ui_manager.h"
#include "ui/hud/new_mark_type.h"
#include "ui/hud/ui_new_mark_handler.h"
#include "ui/windows/growth/status_content_growth.h"
#include "ui/windows/growth/status_fixture.h"
#include "ui/windows/growth/ui_stat_add_button.h"

namespace {

using status_test::StatusTest;
using WindowType = UI::Battle::BottomWindow::WindowType;

class StatusWindowTest : public StatusTest {};

TEST_F(StatusWindowTest, TheStatusToggleOpensTheGrowthPageWithItsTabOn) {
  StatusWindow* window = Open();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->Type(), WindowType::Status);
  EXPECT_EQ(window->ActiveContentIndex(), 0);
  ASSERT_EQ(window->Toggles().size(), 3u);
  EXPECT_TRUE(window->Toggles()[0]->isOn());
  EXPECT_FALSE(window->Toggles()[1]->isOn());
  EXPECT_FALSE(window->Toggles()[2]->isOn());
  StatusContentGrowth* page = Growth(window);
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(Shown(page->node()));
  EXPECT_EQ(Text(page->statPointLabel), "300");
}

// The tabs and the bar's toggle carry the status badges: 9 on the bar, then growth 137, titles
// 393 and gold training 265 on the tabs in page order.
TEST_F(StatusWindowTest, TheTabsAndTheBarToggleCarryTheStatusBadges) {
  StatusWindow* window = Open();
  ASSERT_NE(window, nullptr);
  auto* barMark = StatusToggle()->node()->GetComponentInChildren<UINewMarkHandler>(true);
  ASSERT_NE(barMark, nullptr);
  EXPECT_EQ(barMark->type, NewMarkType::BottomStatus);
  const std::vector<NewMarkType> tabs = {NewMarkType::BottomStatusGrowth, NewMarkType::BottomStatusTitle,
                                         NewMarkType::BottomStatusGoldUpgrade};
  ASSERT_EQ(window->Toggles().size(), tabs.size());
  for (size_t i = 0; i < tabs.size(); ++i) {
    auto* mark = window->Toggles()[i]->node()->GetComponentInChildren<UINewMarkHandler>(true);
    ASSERT_NE(mark, nullptr) << i;
    EXPECT_EQ(mark->type, tabs[i]) << i;
  }
  EXPECT_EQ(Growth(window)->TabNewMark(), NewMarkType::BottomStatusGrowth);
  // The growth page lights its tab while points are free and puts it out once none are.
  platform::SceneNode* growthDot = window->Toggles()[0]->node()->GetComponentInChildren<UINewMarkHandler>(true)->newObj.Get();
  ASSERT_NE(growthDot, nullptr);
  EXPECT_TRUE(growthDot->activeSelf());
  SetFreePoints(0);
  Growth(window)->Refresh();
  Frames(1);
  EXPECT_FALSE(growthDot->activeSelf());
}

// Payloads: an int32 of a page shows it; one outside the pages is refused with an error and the
// shown page stays; a bool or an enumeration closes the window.
TEST_F(StatusWindowTest, PagePayloadsShowRefuseOrClose) {
  struct Case {
    const char* name;
    std::any payload;
    bool staysOpen;
    bool logsError;
  };
  const std::vector<Case> cases = {
      {"page 0", std::any(int32_t{0}), true, false},
      {"past the pages", std::any(int32_t{7}), true, true},
      {"negative", std::any(int32_t{-1}), true, true},
      {"bool", std::any(true), false, false},
      {"enumeration", std::any(WindowType::Status), false, false},
      {"64-bit integer", std::any(int64_t{0}), false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StatusWindow* window = Open();
    ASSERT_NE(window, nullptr);
    log.Clear();
    window->Refresh(c.payload);
    Frames(2);
    EXPECT_EQ(Window() != nullptr, c.staysOpen);
    const int32_t* asked = std::any_cast<int32_t>(&c.payload);
    const std::string refused = "StatusWindow: no page " + std::to_string(asked != nullptr ? *asked : 0) + " of " +
                                std::to_string(window->Pages().size());
    EXPECT_EQ(log.Contains(platform::LogLevel::Error, refused), c.logsError);
    if (c.staysOpen) {
      EXPECT_EQ(window->ActiveContentIndex(), 0);
      EXPECT_TRUE(Shown(window->Pages()[0]->node()));
      EXPECT_TRUE(window->Toggles()[0]->isOn());
      window->OnClickClose();
      Frames(2);
    }
    ASSERT_EQ(Window(), nullptr);
  }
}

// Asking for the page on screen hides it and shows it again, refreshed: pending additions go.
TEST_F(StatusWindowTest, AskingForTheShownPageShowsItAgainWithoutPendingAdds) {
  StatusWindow* window = Open();
  StatusContentGrowth* page = Growth(window);
  ASSERT_NE(page, nullptr);
  Tap(page, StatType::Strength);
  ASSERT_EQ(page->RemainStatPoint(), 299);
  ASSERT_TRUE(Shown(page->btnSaveAddStatus->node()));
  window->Refresh(std::any(int32_t{0}));
  EXPECT_EQ(window->ActiveContentIndex(), 0);
  EXPECT_TRUE(Shown(page->node()));
  EXPECT_EQ(page->RemainStatPoint(), 300);
  EXPECT_EQ(page->Preview().stat.str, 0.0);
  EXPECT_FALSE(Shown(page->btnSaveAddStatus->node()));
  EXPECT_EQ(hero().stat.str, 0.0) << "nothing reaches the hero without a save";
}

// The close button hides the page, then closes; reopening starts clean on the toggled page.
TEST_F(StatusWindowTest, ClosingHidesThePageAndReopeningStartsClean) {
  StatusWindow* window = Open();
  StatusContentGrowth* page = Growth(window);
  ASSERT_NE(page, nullptr);
  Tap(page, StatType::Luck);
  window->OnClickClose();
  Frames(2);
  EXPECT_EQ(Window(), nullptr);
  EXPECT_FALSE(page->node()->activeSelf());
  EXPECT_EQ(window->ActiveContentIndex(), -1);
  ASSERT_EQ(Open(), window) << "the window is reused";
  EXPECT_EQ(window->ActiveContentIndex(), 0);
  EXPECT_TRUE(Shown(page->node()));
  EXPECT_EQ(page->Preview().stat.luc, 0.0);
  EXPECT_EQ(hero().stat.luc, 0.0);
  EXPECT_TRUE(saved.empty());
}

// A tap on another tab hides the shown page and shows that one; coming back shows the growth page
// clean. The switch after a hide recomputes the status badges.
TEST_F(StatusWindowTest, SwitchingTabsDropsPendingAddsAndRecomputesTheBadges) {
  StatusWindow* window = Open();
  StatusContentGrowth* page = Growth(window);
  ASSERT_NE(page, nullptr);
  ASSERT_EQ(window->Pages().size(), 3u);
  Tap(page, StatType::Strength);
  ASSERT_EQ(page->Preview().stat.str, 1.0);
  platform::SceneNode* growthDot = window->Toggles()[0]->node()->GetComponentInChildren<UINewMarkHandler>(true)->newObj.Get();
  UI::UIManager::SendEventNewMark(NewMarkType::BottomStatusGrowth, false);
  ASSERT_FALSE(growthDot->activeSelf());

  window->Toggles()[1]->Click();
  Frames(1);
  EXPECT_EQ(window->ActiveContentIndex(), 1);
  EXPECT_TRUE(Shown(window->Pages()[1]->node()));
  EXPECT_FALSE(Shown(page->node()));
  EXPECT_FALSE(window->Toggles()[0]->isOn());
  EXPECT_TRUE(growthDot->activeSelf()) << "300 points are free";

  window->Toggles()[0]->Click();
  Frames(1);
  EXPECT_EQ(window->ActiveContentIndex(), 0);
  EXPECT_FALSE(Shown(window->Pages()[1]->node()));
  EXPECT_TRUE(Shown(page->node()));
  EXPECT_EQ(page->Preview().stat.str, 0.0);
  EXPECT_EQ(page->RemainStatPoint(), 300);
  EXPECT_EQ(hero().stat.str, 0.0);
}

}  // namespace
