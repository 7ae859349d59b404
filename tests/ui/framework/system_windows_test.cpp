/*
 * Checks the fade, loading and server-wait windows against the templates in the built content
 * folder. Fade and loading tests mostly open their window through OpenLoaded, advance time with
 * Pass and read the outcome from child nodes found by name. The spinner is driven through static
 * Pop and Close calls instead, and is visible as long as a reference remains. Two tests leave the
 * shipped templates aside to see what happens when a link or a whole template is absent.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "support/content_folder.h"
#include "ui/framework/fade_window.h"
#include "ui/framework/loading_window.h"
#include "ui/framework/server_wait_window.h"
#include "ui/framework/ui_fixture.h"
#include "ui/framework/ui_helper.h"

namespace {

using platform::LogLevel;
using UI::FadeWindow;
using UI::LoadingWindow;
using UI::ServerWaitWindow;
using Action = FadeWindow::ActionType;

// The system windows as the sample content ships them.
class SystemWindowsTest : public ui_test::UITest {
 protected:
  // The content folder has to be set before any window loads. Checks here are EXPECT because
  // gtest's fatal ASSERT macros cannot be used in a constructor. The spinner template is
  // registered under its own address, since Pop creates the spinner without a prior LoadPrefab.
  SystemWindowsTest() {
    const std::string built = test_support::BuiltContentFolder();
    EXPECT_FALSE(built.empty()) << "no built content";
    platform::Assets::SetContentFolder(built);
    std::string error;
    auto spinner = platform::ReadTemplateFile(built + "/templates/builtin/prefab/window/system/server_wait.json", error);
    EXPECT_NE(spinner, nullptr) << error;
    if (spinner) ResourceManager::AddBuiltInPrefab(ServerWaitWindow::RES_ADDRESS, std::move(spinner));
  }

  template <class T>
  T* OpenLoaded() {
    platform::RoutineHandle load = manager->StartRoutine(UIManager::LoadPrefab<T>());
    // The prefab loads in a routine that needs frames to advance; the limit of five keeps a stuck
    // load from hanging the test.
    for (int i = 0; i < 5 && load.IsRunning(); ++i) Frames(1);
    return manager->CreateSystemWindow<T>(scene);
  }
  static float Alpha(const FadeWindow* fade) {
    return fade->node()->Find("Background")->GetComponent<platform::Image>()->alpha();
  }
};

constexpr float kStep = 0.0625f;  // 1/16 s: sums of it are exact

TEST_F(SystemWindowsTest, ANewerFadeSupersedesTheRunningOne) {
  FadeWindow* fade = OpenLoaded<FadeWindow>();
  ASSERT_NE(fade, nullptr);
  EXPECT_EQ(fade->node()->parent(), RootNode(ui_test::Root::System));
  int outCalls = 0;
  int inCalls = 0;
  fade->Play(Action::Out, 0.25f, [&] { ++outCalls; });
  EXPECT_FLOAT_EQ(Alpha(fade), 0.0f);
  Pass(kStep);
  Pass(kStep);
  // Two steps make 0.125 s, half of the 0.25 s fade.
  EXPECT_FLOAT_EQ(Alpha(fade), 0.5f);
  fade->Play(Action::In, 0.5f, [&] { ++inCalls; });
  EXPECT_FLOAT_EQ(Alpha(fade), 1.0f);  // the in fade starts from full opacity
  Pass(kStep);
  // One step of 0.0625 s is an eighth of the 0.5 s fade, so opacity drops from 1 to 0.875.
  EXPECT_FLOAT_EQ(Alpha(fade), 0.875f);
  // With the step above this makes seven, or 0.4375 s, just short of the end; the eighth step
  // reaches 0.5 s and fires the callback.
  for (int i = 0; i < 6; ++i) Pass(kStep);
  EXPECT_EQ(inCalls, 0);
  Pass(kStep);
  EXPECT_FLOAT_EQ(Alpha(fade), 0.0f);
  EXPECT_EQ(inCalls, 1);
  // Another half second shows that the callback fires once only and that the replaced out fade
  // never reports.
  for (int i = 0; i < 8; ++i) Pass(kStep);
  EXPECT_EQ(inCalls, 1);
  EXPECT_EQ(outCalls, 0);
}

TEST_F(SystemWindowsTest, OutHoldInFadesOutHoldsInRealTimeAndFadesIn) {
  FadeWindow* fade = OpenLoaded<FadeWindow>();
  ASSERT_NE(fade, nullptr);
  int calls = 0;
  fade->Play(Action::OutIn, 3.0f, [&] { ++calls; });
  std::vector<float> alphas;
  std::vector<int> callsSeen;
  for (int i = 0; i < 12; ++i) {
    Pass(0.25f);
    alphas.push_back(Alpha(fade));
    callsSeen.push_back(calls);
  }
  // 1 s out, full opacity through the hold, then 1 s in (starting in the frame the hold ends).
  EXPECT_EQ(alphas, (std::vector<float>{0.25f, 0.5f, 0.75f, 1, 1, 1, 1, 0.75f, 0.5f, 0.25f, 0, 0}));
  // Step 4 reaches full opacity at 1 s. Step 8 ends the hold at 2 s and already spends its 0.25 s
  // on the in fade, giving 0.75, so the sequence finishes on step 11, at 2.75 s rather than 3 s.
  EXPECT_EQ(callsSeen, (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}));

  // None takes over nothing: the next out-hold-in still completes.
  fade->Play(Action::OutIn, 3.0f, [&] { ++calls; });
  // Five steps are 1.25 s, which is inside the hold between 1 s and 2 s.
  for (int i = 0; i < 5; ++i) Pass(0.25f);
  fade->Play(Action::None, 1.0f, [&] { ++calls; });
  EXPECT_FLOAT_EQ(Alpha(fade), 1.0f);
  for (int i = 0; i < 8; ++i) Pass(0.25f);
  // One call from each of the two completed sequences; the callback given to None did not run, or
  // this would be 3.
  EXPECT_EQ(calls, 2);

  // Any other Play during the hold ends the out-hold-in silently.
  fade->Play(Action::OutIn, 3.0f, [&] { ++calls; });
  for (int i = 0; i < 5; ++i) Pass(0.25f);
  fade->Play(Action::Out, 0.5f, nullptr);
  // Three seconds is long enough for the interrupted sequence to have finished, so an unchanged
  // count and a still opaque image show that it was dropped.
  for (int i = 0; i < 12; ++i) Pass(0.25f);
  EXPECT_EQ(calls, 2);
  EXPECT_FLOAT_EQ(Alpha(fade), 1.0f);
  // An in fade of zero length leaves the image clear, so the full opacity below can only come from
  // SetDark.
  fade->Play(Action::In, 0.0f, nullptr);
  fade->SetDark();
  EXPECT_FLOAT_EQ(Alpha(fade), 1.0f);
}

TEST_F(SystemWindowsTest, OvershootingCurvesAreClampedAndZeroDurationsEndAtOnce) {
  FadeWindow* fade = OpenLoaded<FadeWindow>();
  ASSERT_NE(fade, nullptr);
  // The curve starts at -0.5 and peaks at 1.5 halfway, so it leaves the 0 to 1 range at both ends;
  // the sixteen steps below sample the whole second.
  fade->outCurve = platform::AnimationCurve({{0, -0.5f}, {0.5f, 1.5f}, {1, 1}});
  fade->Play(Action::Out, 1.0f, nullptr);
  for (int i = 0; i < 16; ++i) {
    Pass(kStep);
    EXPECT_GE(Alpha(fade), 0.0f);
    EXPECT_LE(Alpha(fade), 1.0f);
  }
  int calls = 0;
  fade->Play(Action::In, 0.0f, [&] { ++calls; });
  // No time passes between Play and this check: a zero duration runs the callback before Play
  // returns.
  EXPECT_EQ(calls, 1);
  EXPECT_FLOAT_EQ(Alpha(fade), 0.0f);
}

TEST_F(SystemWindowsTest, AFadeStillRunningWhenItsWindowIsParkedNeverCallsBack) {
  FadeWindow* fade = OpenLoaded<FadeWindow>();
  ASSERT_NE(fade, nullptr);
  int calls = 0;
  fade->Play(Action::In, 0.5f, [&] { ++calls; });
  Pass(kStep);
  fade->Close();
  Pass(kStep);
  // Together with the step before, over a second passes after closing, well beyond what was left
  // of the 0.5 s fade.
  for (int i = 0; i < 16; ++i) Pass(kStep);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(manager->CreateSystemWindow<FadeWindow>(scene), fade);  // parked and reused
}

TEST_F(SystemWindowsTest, TheLoadingBarGlidesTowardTheLatestPercentage) {
  LoadingWindow* loading = OpenLoaded<LoadingWindow>();
  ASSERT_NE(loading, nullptr);
  const platform::Label* rate = loading->node()->Find("Rate")->GetComponent<platform::Label>();
  const platform::Label* message = loading->node()->Find("Message")->GetComponent<platform::Label>();
  const platform::Slider* slider = loading->node()->Find("Slider")->GetComponent<platform::Slider>();
  EXPECT_EQ(rate->text(), "0%");
  EXPECT_EQ(message->text(), "LOADING");
  EXPECT_FLOAT_EQ(slider->value(), 0.0f);

  // 40% from 0 glides at 1.2 per second and arrives after about a third of a second.
  loading->SetRate(40, false);
  std::vector<int> shown;
  int frames = 0;
  // The frame limit ends the loop if the bar never arrives; the frame count check below then
  // fails.
  while (loading->IsSliderAnimating() && frames < 100) {
    Pass(1.0f / 60.0f);
    ++frames;
    shown.push_back(loading->DisplayPercent());
    EXPECT_EQ(rate->text(), std::to_string(loading->DisplayPercent()) + "%");
  }
  // 0.4 at 1.2 per second takes 1/3 s, or 20 frames at 60 per second; the upper bound leaves room
  // for float rounding.
  EXPECT_GE(frames, 20);
  EXPECT_LE(frames, 22);
  EXPECT_FLOAT_EQ(slider->value(), 0.4f);
  EXPECT_EQ(rate->text(), "40%");
  EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
  // Each frame moves the bar by 0.02, so about 20 different percentages appear; 18 tolerates
  // rounding.
  EXPECT_GE(std::set<int>(shown.begin(), shown.end()).size(), 18u);  // counting through the percentages

  // Down to 20% at -0.6 per second; the speed was fixed by the call.
  loading->SetRate(20, false);
  for (int i = 0; i < 10; ++i) Pass(1.0f / 60.0f);
  // Ten frames are 1/6 s, and at -0.6 per second that takes 0.1 off 0.4.
  EXPECT_NEAR(slider->value(), 0.3f, 1e-4f);
  // The remaining 0.1 needs only about ten more frames; the surplus shows that the bar stops at
  // its target instead of running past it.
  for (int i = 0; i < 30; ++i) Pass(1.0f / 60.0f);
  EXPECT_FLOAT_EQ(slider->value(), 0.2f);
  EXPECT_FALSE(loading->IsSliderAnimating());
  EXPECT_EQ(rate->text(), "20%");

  // With true the bar and the text jump at once, with no frame in between.
  loading->SetRate(100, true);
  EXPECT_EQ(rate->text(), "100%");
  EXPECT_FLOAT_EQ(slider->value(), 1.0f);
  loading->SetRate(100, false);  // the same percentage changes nothing
  EXPECT_FALSE(loading->IsSliderAnimating());

  // Reopened, it starts again at 0%.
  loading->Close();
  Pass();
  // The same instance comes back, so the label and slider pointers taken earlier can still be
  // read.
  EXPECT_EQ(manager->CreateSystemWindow<LoadingWindow>(scene), loading);
  EXPECT_EQ(rate->text(), "0%");
  EXPECT_FLOAT_EQ(slider->value(), 0.0f);
}

TEST_F(SystemWindowsTest, TheLoadingMessageChangesEveryHalfSecond) {
  LoadingWindow* loading = OpenLoaded<LoadingWindow>();
  ASSERT_NE(loading, nullptr);
  const platform::Label* message = loading->node()->Find("Message")->GetComponent<platform::Label>();
  std::vector<std::string> seen;
  for (int i = 0; i < 20; ++i) {
    Pass(0.125f);
    // Only changes are recorded. Twenty steps of 0.125 s cover 2.5 s, so the text changes five
    // times, the last on the final step, which gives six entries with the dots starting over after
    // three.
    if (seen.empty() || seen.back() != message->text()) seen.push_back(message->text());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"LOADING", "LOADING.", "LOADING..", "LOADING...", "LOADING", "LOADING."}));
}

TEST_F(SystemWindowsTest, TheSpinnerShowsWhileAnyReferenceIsHeld) {
  EXPECT_FALSE(ServerWaitWindow::IsShow());
  ServerWaitWindow::Close(3);  // before the spinner exists: nothing
  // Each unnamed Pop hands out its own id, and that id is what Close needs to release it.
  const int first = ServerWaitWindow::Pop();
  const int second = ServerWaitWindow::Pop();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 2);
  EXPECT_TRUE(ServerWaitWindow::IsShow());
  ServerWaitWindow::Close(first);
  EXPECT_TRUE(ServerWaitWindow::IsShow());
  ServerWaitWindow::Close(first);  // released before: the other still holds it
  EXPECT_TRUE(ServerWaitWindow::IsShow());
  // Zero is what Pop returns when no spinner can be made, so closing it must not release someone
  // else's reference.
  ServerWaitWindow::Close(0);
  EXPECT_TRUE(ServerWaitWindow::IsShow());
  ServerWaitWindow::Close(second);
  EXPECT_FALSE(ServerWaitWindow::IsShow());
  EXPECT_EQ(ServerWaitWindow::ReferenceCount(), 0);

  EXPECT_TRUE(ServerWaitWindow::Pop("save"));
  // A name is held at most once: the repeated Pop reports false and adds nothing to the count, so
  // a single Close is enough to hide the spinner.
  EXPECT_FALSE(ServerWaitWindow::Pop("save"));
  EXPECT_EQ(ServerWaitWindow::ReferenceCount(), 1);
  EXPECT_TRUE(ServerWaitWindow::IsShow());
  EXPECT_TRUE(ServerWaitWindow::Close("save"));
  EXPECT_FALSE(ServerWaitWindow::Close("save"));
  EXPECT_FALSE(ServerWaitWindow::IsShow());

  // One spinner for the run, kept across scene loads.
  const int held = ServerWaitWindow::Pop();
  const auto spinners = platform::FindObjectsOfType<ServerWaitWindow>(true);
  ASSERT_EQ(spinners.size(), 1u);
  EXPECT_TRUE(spinners[0]->node()->IsKeptAcrossLoads());
  engine->RegisterScene("Next", [](platform::Scene&) {});
  engine->LoadSceneAsync("Next");
  Frames(3);
  EXPECT_TRUE(ServerWaitWindow::IsShow());
  ServerWaitWindow::Close(held);
  EXPECT_FALSE(ServerWaitWindow::IsShow());
}

TEST_F(SystemWindowsTest, TheShippedTemplatesLinkTheWindowsPartsThemselves) {
  // Capturing starts before the windows open, so anything logged while they are loaded and created
  // is seen.
  platform::LogCapture logs;
  FadeWindow* fade = OpenLoaded<FadeWindow>();
  LoadingWindow* loading = OpenLoaded<LoadingWindow>();
  const int held = ServerWaitWindow::Pop();
  ASSERT_NE(fade, nullptr);
  ASSERT_NE(loading, nullptr);
  // A window that has to search for a part logs a warning, as the next test shows, so a log with
  // nothing but Info lines means the templates carry their links.
  for (const auto& line : logs.Lines())
    EXPECT_EQ(line.level, LogLevel::Info) << platform::LogLevelName(line.level) << ": " << line.text;
  // The links are the parts themselves.
  fade->Play(Action::Out, 0.0f, nullptr);
  EXPECT_FLOAT_EQ(Alpha(fade), 1.0f);
  loading->SetRate(37, true);
  EXPECT_EQ(loading->node()->Find("Rate")->GetComponent<platform::Label>()->text(), "37%");
  EXPECT_FLOAT_EQ(loading->node()->Find("Slider")->GetComponent<platform::Slider>()->value(), 0.37f);
  EXPECT_TRUE(ServerWaitWindow::IsShow());
  ServerWaitWindow::Close(held);
  EXPECT_FALSE(ServerWaitWindow::IsShow());
}

TEST_F(SystemWindowsTest, AFadeTemplateWithoutTheLinkFindsItsImageAndSaysSo) {
  // The FadeWindow component names no image here, though a child called Background has one. It
  // starts fully transparent, so the later opacity check can tell whether SetDark reached it.
  const auto made = platform::ReadTemplate(platform::AssetJson::parse(R"({"name": "Fade",
    "components": [{"type": "FadeWindow"}],
    "children": [{"name": "Background", "components": [{"type": "Image", "color": [0, 0, 0, 0]}]}]})"));
  // Created after the template is read, so the single warning counted below comes from
  // instantiating it.
  platform::LogCapture logs;
  platform::SceneNode* node = platform::Instantiate(*made, RootNode(ui_test::Root::System));
  auto* fade = node->GetComponent<FadeWindow>();
  ASSERT_NE(fade, nullptr);
  EXPECT_EQ(logs.Count(LogLevel::Warning), 1u);
  EXPECT_TRUE(logs.Contains(LogLevel::Warning, "임시로 컴포넌트를 연결하였습니다. 프리펩에서 직접 링크해주세요. 컴포넌트 타입[Image] "
                                               "이름 [Background] rootPath:" + UIHelper::GetObjectPath(node, nullptr)));
  fade->SetDark();
  EXPECT_FLOAT_EQ(Alpha(fade), 1.0f);
}

TEST_F(SystemWindowsTest, WithoutItsTemplateTheSpinnerCannotBeMade) {
  // Undoes the registration made by the fixture's constructor, leaving Pop no template to build
  // from.
  ResourceManager::ClearBuiltInPrefabs();
  platform::LogCapture logs;
  EXPECT_EQ(ServerWaitWindow::Pop(), 0);
  EXPECT_FALSE(ServerWaitWindow::IsShow());
  // Comparing the whole list also proves that the failure is logged exactly once.
  EXPECT_EQ(logs.Texts(LogLevel::Error), (std::vector<std::string>{"존재하지 않는 prefab key입니다 : prefab/window/system/server_wait"}));
}

}  // namespace
