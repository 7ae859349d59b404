// Toasts on the sample alert template, their lines' show sequence, and the sequence handler and
// layout sorter on small templates of the test's own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/items/reward_item_data.h"
#include "platform/log.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/content_size_fitter.h"
#include "ui/framework/popup_fixture.h"
#include "ui/framework/ui_helper.h"
#include "ui/framework/ui_layout_sorter.h"
#include "ui/framework/ui_sequence_handler.h"
#include "ui/framework/ui_tween_animation.h"

namespace {

using platform::Vector3;

class AlertTest : public ui_test::PopupTest {
 protected:
  // Asked for anew on each call, so Texts and Heights follow an alert that replaced a destroyed
  // one. Both need a live alert, which means a toast has to be shown first.
  UIAlert* Alert() { return UIAlert::Instance(); }
  std::vector<std::string> Texts() {
    std::vector<std::string> out;
    for (const AlertText* line : Alert()->ActiveLines()) out.push_back(Text(line->Label()));
    return out;
  }
  // The lines' heights once their moves are over.
  std::vector<float> Heights() {
    // This also ages the lines by 0.25 s, which counts against their time on screen in a test that
    // calls Heights.
    Run(0.25f);
    std::vector<float> out;
    for (const AlertText* line : Alert()->ActiveLines()) out.push_back(line->node()->localPosition().y);
    return out;
  }
};

TEST_F(AlertTest, NewLinesAppearAtTheStartAndPushTheOthersUp) {
  UIAlert::PopText("one");
  UIAlert* alert = Alert();
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->node()->parent(), RootNode(ui_test::Root::System));
  const float start = alert->StartPosition().y;
  EXPECT_FALSE(alert->PositionTerm()) << "a single line moves nothing";
  EXPECT_EQ(Heights(), std::vector<float>{start});
  UIAlert::PopText("two");
  // The term exists once a second line has pushed the first; its y is the distance of one push.
  ASSERT_TRUE(alert->PositionTerm());
  const float step = alert->PositionTerm()->y;
  EXPECT_FLOAT_EQ(step, 64.0f + 10.0f);  // the line's height and the spacing
  EXPECT_EQ(Heights(), (std::vector<float>{start + step, start}));
  // Nine lines have now been asked for and eight stay, so the oldest, "one", is gone.
  for (int i = 3; i <= 9; ++i) UIAlert::PopText(std::to_string(i));
  EXPECT_EQ(Texts(), (std::vector<std::string>{"two", "3", "4", "5", "6", "7", "8", "9"}));
  const std::vector<float> heights = Heights();
  // The lines are listed oldest first: index 7 is the newest and stands at the start, and index 0
  // stands seven steps of 74 above it, 518 in all.
  for (size_t i = 0; i < heights.size(); ++i) EXPECT_FLOAT_EQ(heights[i], start + step * static_cast<float>(7 - i)) << i;
}

TEST_F(AlertTest, FinishedLinesGoBackToThePoolAndAreReused) {
  for (int i = 0; i < 3; ++i) UIAlert::PopText("line");
  UIAlert* alert = Alert();
  ASSERT_EQ(alert->ActiveLines().size(), 3u);
  Run(2.0f);
  EXPECT_EQ(alert->ActiveLines().size(), 3u) << "shown 0.15 s, held 1.5 s, faded 0.5 s";
  // The three times add up to 2.15 s, so the lines are still up at 2.0 s and gone at 2.25 s.
  Run(0.25f);
  EXPECT_TRUE(alert->ActiveLines().empty());
  // The pool counts free lines: three came back, and the next toast takes one and leaves two.
  EXPECT_EQ(alert->Pool()->Count(), 3);
  UIAlert::PopText("again");
  EXPECT_EQ(alert->Pool()->Count(), 2) << "no line is made while the pool has free lines";
  EXPECT_EQ(Texts(), std::vector<std::string>{"again"});
}

TEST_F(AlertTest, ALineShownAgainStopsItsMoveWhereItIs) {
  UIAlert::PopText("one");
  UIAlert::PopText("two");
  AlertText* older = Alert()->ActiveLines().front();
  ASSERT_TRUE(older->IsMoving());
  // Short enough to catch the move under way, as the check before and the stop after it require.
  Run(0.0625f);
  const float midway = older->node()->localPosition().y;
  older->RefreshText("one again", "");
  EXPECT_FALSE(older->IsMoving());
  Run(0.25f);
  // Exact equality holds because nothing moves the line after the stop; the 0.25 s is the time
  // Heights allows for a move to end.
  EXPECT_EQ(older->node()->localPosition().y, midway);
}

TEST_F(AlertTest, ToastTextsIconsParametersAndSounds) {
  // The refusal sound reaches the sound manager, which finds no sample clip loaded here.
  platform::LogCapture log;
  // Counts the warning in the whole capture so far, so the expected numbers below are running
  // totals.
  const auto denySounds = [&log] {
    const std::vector<std::string> warnings = log.Texts(platform::LogLevel::Warning);
    return std::count(warnings.begin(), warnings.end(), "sfx :sound/sfx/deny is not loaded!");
  };
  UIAlert::GetWhealthPop(GoodsType::Gold, 1234567, true);
  EXPECT_EQ(Texts().back(), "You got 1,234,567 gold.");
  EXPECT_EQ(denySounds(), 0) << "a gain never asks for the refusal sound";
  UIAlert::NotEnoughPop(GoodsType::Gem);
  EXPECT_EQ(Texts().back(), "not_enough_gem") << "a key the texts lack shows itself";
  EXPECT_EQ(denySounds(), 1);
  UIAlert::GetRewardPop("get_item", ItemGrade::Rare, "Sword", 3);
  // The name is wrapped in its grade's colour code, the one listed for 4 in the colour test below.
  EXPECT_EQ(Texts().back(), "<color=#e200ff>Sword</color> x3");
  // Three lines are up, fewer than the eight the alert keeps, so an extra toast would raise the
  // count. The reward types in the loop must add none.
  const size_t shown = Alert()->ActiveLines().size();
  for (const RewardItemType type : {RewardItemType::Title, RewardItemType::PassiveSkill, RewardItemType::Unknown}) {
    Item::RewardItemData reward;
    reward.set_type(type);
    UIAlert::GetRewardPop(reward);
  }
  EXPECT_EQ(Alert()->ActiveLines().size(), shown);
  EXPECT_EQ(UIAlert::FormatAmount(0), "");
}

TEST_F(AlertTest, AToastAfterTheAlertWentShowsOnANewOne) {
  UIAlert::PopText("before");
  UIAlert* old = Alert();
  platform::Destroy(old->node());
  Pass();
  UIAlert::PopText("after");
  UIAlert* fresh = Alert();
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh, old);
  // The new alert starts without the lines of the old one.
  EXPECT_EQ(Texts(), std::vector<std::string>{"after"});
  // Without a manager the toast is dropped.
  platform::Destroy(uiRoot);
  Frames(1);
  UIAlert::PopText("dropped");
  EXPECT_EQ(UIAlert::Instance(), nullptr);
}

TEST(UIHelperColorCode, GradeColoursOfToastParameters) {
  // The numbers 8 and -1 lie outside the coloured grades 1 to 7 and give the same code as 0; 6 and
  // 7 share a colour.
  const std::pair<int, const char*> cases[] = {{0, "000000"}, {1, "b8b8b8"}, {2, "00da1a"}, {3, "006dd5"}, {4, "e200ff"},
                                               {5, "da0000"}, {6, "da7500"}, {7, "da7500"}, {8, "000000"}, {-1, "000000"}};
  for (const auto& [grade, code] : cases) EXPECT_EQ(UIHelper::GetItemColorCode(static_cast<ItemGrade>(grade)), code) << grade;
}

// A handler with three entries: (order 0, delay 0.2, 1 s tween, callback), (order 0, delay 0.2,
// 0.5 s tween) and (order 1, delay 0.3, callback).
constexpr const char* kSequence = R"({
  "name": "Sequence",
  "components": [
    {"type": "UISequenceHandler", "playList": [
      {"order": 1, "delay": 0.3, "tweens": [], "useCallback": true},
      {"order": 0, "delay": 0.2, "tweens": ["Long"], "useCallback": true},
      {"order": 0, "delay": 0.2, "tweens": ["Short", "Broken"]}
    ]}
  ],
  "children": [
    {"name": "Long", "components": [{"type": "UITweenAnimation", "property": "scale", "from": 0, "to": 1, "duration": 1}]},
    {"name": "Short", "components": [{"type": "CanvasGroup"}, {"type": "UITweenAnimation", "property": "alpha", "from": 1, "to": 0, "duration": 0.5}]},
    {"name": "Broken", "components": [{"type": "UITweenAnimation", "property": "alpha", "duration": 0.5}]}
  ]
})";

class SequenceTest : public ui_test::PopupTest {
 protected:
  // The template is kept in the fixture's list while its instance is in use. The callbacks hold
  // fired by reference, so the vector must live as long as the handler can still fire.
  UI::UISequenceHandler* Make(std::vector<float>& fired) {
    templates.push_back(platform::ReadTemplate(platform::AssetJson::parse(kSequence)));
    platform::SceneNode* node = platform::Instantiate(*templates.back(), nullptr);
    auto* handler = node->GetComponent<UI::UISequenceHandler>();
    // All three entries get a callback, also the one for Short, which does not set useCallback.
    // That one must stay silent, so a full run records two callbacks and one completion.
    for (auto& data : handler->playList)
      data.callback.push_back([&fired, handler, order = data.order] {
        fired.push_back(handler->Elapsed());
        (void)order;
      });
    // The -1 cannot be an elapsed time, so it marks where the completion falls among the
    // callbacks.
    handler->onComplete.push_back([&fired] { fired.push_back(-1.0f); });
    return handler;
  }
};

TEST_F(SequenceTest, EntriesOfAnOrderStartTogetherAfterTheLowerOrders) {
  std::vector<float> fired;
  UI::UISequenceHandler* handler = Make(fired);
  platform::LogCapture logs;
  handler->Play();
  std::vector<float> starts;
  for (const auto& [start, tween] : handler->Timeline()) starts.push_back(start);
  EXPECT_EQ(starts, (std::vector<float>{0.2f, 0.2f})) << "the broken tween contributes nothing";
  EXPECT_TRUE(logs.Contains(platform::LogLevel::Error, "tween is null !! Sequence/Broken"));
  // The longer tween decides: 0.2 delay plus 1 s gives 1.2, while the short one ends at 0.7.
  EXPECT_FLOAT_EQ(handler->Duration(), 1.2f);
  platform::SceneNode* longNode = handler->node()->Find("Long");
  EXPECT_FLOAT_EQ(longNode->localScale().x, 0.0f) << "rewound to its start";
  Run(0.125f);
  EXPECT_TRUE(fired.empty());
  Run(0.125f);  // 0.25 s
  // The callback of Long's entry, due once its delay of 0.2 s is over and not when its tween ends.
  ASSERT_EQ(fired.size(), 1u);
  // At 0.25 s the tween has run 0.05 s of its 1 s, from scale 0 to 1.
  EXPECT_NEAR(longNode->localScale().x, 0.05f, 1e-4f);
  Run(1.25f);  // 1.5 s: the timeline ended at 1.2, the order-1 callback fires at 1.5 of own time
  ASSERT_EQ(fired.size(), 3u);
  EXPECT_EQ(fired[1], -1.0f) << "the sequence completed first";
  // Order 1 counts from the end of order 0: 1.2 plus its own delay of 0.3.
  EXPECT_FLOAT_EQ(fired[2], 1.5f);
  EXPECT_FLOAT_EQ(longNode->localScale().x, 1.0f);
  Run(1.0f);
  EXPECT_EQ(fired.size(), 3u);
  handler->Play();  // replaying re-arms the callbacks
  Run(0.25f);
  // Just the first callback is due again within 0.25 s.
  EXPECT_EQ(fired.size(), 4u);
}

TEST_F(SequenceTest, CompleteOnAnUnplayedSequenceFiresEveryCallbackOnce) {
  std::vector<float> fired;
  UI::UISequenceHandler* handler = Make(fired);
  platform::LogCapture logs;
  handler->Complete(true);
  // Completing jumps to the end before it calls anything, so both callbacks read 1.5. The
  // completion comes last here, while in normal play it comes before the order-1 callback.
  EXPECT_EQ(fired, (std::vector<float>{1.5f, 1.5f, -1.0f}));
  EXPECT_FLOAT_EQ(handler->node()->Find("Short")->GetComponent<platform::CanvasGroup>()->alpha(), 0.0f);
  // Longer than the whole sequence, to show that a completed one does not go on playing.
  Run(2.0f);
  EXPECT_EQ(fired.size(), 3u);
  std::vector<float> silent;
  UI::UISequenceHandler* other = Make(silent);
  other->Complete(false);
  EXPECT_EQ(silent, std::vector<float>{-1.0f}) << "without callbacks only the completion";
}

TEST_F(SequenceTest, LayoutSorterSizesItsFittersAtOnce) {
  // "Missing" names no child; the sorter has to pass over it and still size Text.
  templates.push_back(platform::ReadTemplate(platform::AssetJson::parse(R"({
    "name": "Row", "components": [{"type": "UILayoutSorter", "elements": ["Text", "Missing"]}],
    "children": [{"name": "Text", "components": [{"type": "Label", "text": "abcd", "fontSize": 20},
                                                 {"type": "ContentSizeFitter", "horizontalFit": "PreferredSize"}]}]})")));
  platform::SceneNode* row = platform::Instantiate(*templates.back(), nullptr);
  auto* fitter = row->Find("Text")->GetComponent<platform::ContentSizeFitter>();
  row->Find("Text")->GetComponent<platform::Label>()->SetText("abcdefgh");
  // No frame runs between the new text and the check, so Refresh itself has to do the sizing: 8
  // characters at 10 each give 80, where the old text would give 40.
  row->GetComponent<UILayoutSorter>()->Refresh();
  EXPECT_FLOAT_EQ(fitter->size().x, 80.0f) << "8 characters of half the font size";
}

}  // namespace
