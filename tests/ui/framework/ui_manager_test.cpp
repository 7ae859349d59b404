/*
 * Drives the UI manager through opening, updating, closing and reusing widgets, and checks the
 * shared notice, the wait spinner and the event channels. Widgets are made from templates and
 * placed under a root that depends on their class. Closing is split in two: Close makes a widget
 * inactive and queues it, and the manager's next pass calls OnClose and either parks or destroys
 * it. The tests therefore run Pass() before checking a close's outcome. Take() returns the
 * recorded widget calls and empties the record, so expectations cover what happened since the
 * previous Take().
 */
#include "ui/framework/ui_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_event_channels.h"
#include "core/server_wait_channel.h"
#include "core/system_notice_channel.h"
#include "core/ui_event_channel.h"
#include "platform/ui/screen.h"
#include "support/built_in_spinner_support.h"
#include "support/content_folder.h"
#include "platform/template_asset.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "ui/framework/server_wait_window.h"
#include "ui/framework/ui_fixture.h"
#include "ui/framework/ui_parts.h"
#include "ui/framework/ui_system_notice_popup.h"

namespace {

using platform::LogLevel;
using ui_test::CallLog;
using ui_test::MapNameWindow;
using ui_test::Root;
using ui_test::StatusWindow;
using ui_test::UICommonPopup;
using ui_test::UIExitPopup;
using ui_test::UIMinimap;
using ui_test::UIReviewPopup;

using UIManagerTest = ui_test::UITest;

TEST_F(UIManagerTest, OpensWidgetsByClassNameUnderTheirRoots) {
  // Registers the templates, without which the synchronous calls below return null, as the end of
  // this test shows.
  AllBuiltIn();
  UICommonPopup* popup = manager->CreateWidget<UICommonPopup>(scene);
  ASSERT_NE(popup, nullptr);
  // A new widget gets OnCreate and then Refresh; a reused one is told about its scene instead, as
  // the pool test shows.
  EXPECT_EQ(Take(), (CallLog{"UICommonPopup.OnCreate", "UICommonPopup.Refresh"}));
  EXPECT_TRUE(popup->IsActive());
  EXPECT_EQ(popup->Scene(), scene);
  EXPECT_EQ(popup->SceneData(), scene->userData);
  EXPECT_EQ(popup->node()->parent(), RootNode(Root::Main));

  struct Case {
    UI::UIWidget* widget;
    Root root;
  };
  // Each class lands under its own root, and as the first of its root it is the sole entry in that
  // list.
  for (const Case c : {Case{manager->CreateWidget<StatusWindow>(), Root::BottomMain},
                       Case{manager->CreateWidget<UIMinimap>(), Root::Floating},
                       Case{manager->CreateSystemWindow<UIExitPopup>(), Root::System}}) {
    ASSERT_NE(c.widget, nullptr);
    EXPECT_EQ(c.widget->node()->parent(), RootNode(c.root)) << c.widget->name();
    EXPECT_EQ(Open(c.root), (std::vector<UI::UIWidget*>{c.widget}));
  }
  // The first entry of a root type wins: the duplicate Main entry points elsewhere.
  EXPECT_EQ(RootNode(Root::Main), uiRoot->Find("Main"));

  // Data goes to Refresh(data); a second instance opens beside the first.
  UICommonPopup* second = manager->CreateWindow<UICommonPopup>(42, scene);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, popup);
  EXPECT_EQ(std::any_cast<int>(second->lastData), 42);
  EXPECT_EQ(Open(Root::Main), (std::vector<UI::UIWidget*>{popup, second}));
  EXPECT_EQ(manager->GetActiveWidget<UICommonPopup>(), popup);  // the oldest
  EXPECT_TRUE(manager->isActiveWidget<UICommonPopup>());
  EXPECT_FALSE(manager->isActiveWidget<UIReviewPopup>());

  // A class whose template is not loaded is neither opened nor found.
  ResourceManager::ClearBuiltInPrefabs();
  // Clears the record so that the last check proves that neither call ran a widget callback. Both
  // popups are still open here, yet the lookup goes by template and finds none.
  Take();
  EXPECT_EQ(manager->CreateWidget<UIReviewPopup>(), nullptr);
  EXPECT_EQ(manager->GetActiveWidget<UICommonPopup>(), nullptr);
  EXPECT_TRUE(Take().empty());
}

TEST_F(UIManagerTest, GetOrCreateReusesTheOpenWidget) {
  AllBuiltIn();
  UICommonPopup* popup = manager->GetOrCreateWidget<UICommonPopup>(scene);
  Take();
  // The manager's version without data returns the open popup untouched. With data, or through the
  // scene as further down, the same popup is refreshed.
  EXPECT_EQ(manager->GetOrCreateWidget<UICommonPopup>(scene), popup);
  EXPECT_TRUE(Take().empty());  // no Refresh
  EXPECT_EQ(manager->GetOrCreateWidget<UICommonPopup>(std::string("news"), scene), popup);
  EXPECT_EQ(Take(), (CallLog{"UICommonPopup.Refresh(data)"}));
  EXPECT_EQ(std::any_cast<std::string>(popup->lastData), "news");
  EXPECT_EQ(scene->GetOrCreateWidget<UICommonPopup>(), popup);
  EXPECT_EQ(Take(), (CallLog{"UICommonPopup.Refresh"}));
  EXPECT_EQ(scene->GetWidget<UICommonPopup>(), popup);
  UIReviewPopup* review = scene->GetOrCreateWidget<UIReviewPopup>();
  ASSERT_NE(review, nullptr);
  EXPECT_EQ(review->Scene(), scene);
}

TEST_F(UIManagerTest, AsynchronousCreationLoadsTheTemplateFirst) {
  test_support::ContentFolder content("UIManagerAsync");
  content.Add("prefab/window/battle/review_popup", "review.json", "Template",
              R"({"name": "UIReviewPopup", "components": [{"type": "UIReviewPopup"}]})");
  // This template loads but carries no UICommonPopup, which is the first failure tried below.
  content.Add("prefab/window/system/common_popup", "common.json", "Template", R"({"name": "NoWidget"})");
  platform::Assets::SetContentFolder(content.path());
  // Held requests keep the load unfinished, so the test can check the state before and after it
  // completes.
  platform::Assets::HoldRequests(true);
  platform::LogCapture logs;

  std::vector<UIReviewPopup*> made;
  auto record = [&](UIReviewPopup* w) { made.push_back(w); };
  scene->CreateWidgetAsync<UIReviewPopup>(record);
  scene->CreateWidgetAsync<UIReviewPopup, int>(7, record);  // waits for the same load
  Frames(3);
  EXPECT_TRUE(made.empty());
  // Two requests for one class lead to a single load; both callbacks then run, each with a widget
  // of its own.
  EXPECT_EQ(platform::Assets::HeldAddresses().size(), 1u);
  platform::Assets::ContinueHeldRequests();
  Frames(2);
  ASSERT_EQ(made.size(), 2u);
  ASSERT_NE(made[0], nullptr);
  ASSERT_NE(made[1], nullptr);
  EXPECT_NE(made[0], made[1]);
  EXPECT_EQ(made[0]->Scene(), scene);
  // The overload with a value passes it on as data, the other leaves the data unset.
  EXPECT_FALSE(made[0]->lastData.has_value());
  EXPECT_EQ(std::any_cast<int>(made[1]->lastData), 7);
  EXPECT_EQ(Open(Root::Main).size(), 2u);

  // Failures still call back, once, with nothing.
  platform::Assets::HoldRequests(false);
  std::vector<UICommonPopup*> failed;
  manager->CreateWidgetAsync<UICommonPopup>([&](UICommonPopup* w) { failed.push_back(w); }, scene);
  Frames(2);
  ASSERT_EQ(failed.size(), 1u);
  EXPECT_EQ(failed[0], nullptr);
  EXPECT_TRUE(logs.Contains(LogLevel::Error,
                            "prefab 에 컴퍼넌트가 붙어 있지 않습니다. prefab name : NoWidget component name : UICommonPopup"));
  std::vector<StatusWindow*> missing;
  // Nothing in the content folder has this class's address, so the load itself fails and the
  // callback gets null.
  manager->CreateWidgetAsync<StatusWindow>([&](StatusWindow* w) { missing.push_back(w); }, scene);
  Frames(2);
  EXPECT_EQ(missing, (std::vector<StatusWindow*>{nullptr}));  // no template at its address

  // The routine form runs on the caller's object and ends when the widget exists.
  platform::RoutineHandle routine = scene->StartRoutine(scene->CreateWidgetAsyncRoutine<UIReviewPopup>(nullptr));
  // No frame has to pass, and a null callback is accepted: the third widget exists right away.
  EXPECT_FALSE(routine.IsRunning());  // loaded already: done at once
  EXPECT_EQ(Open(Root::Main).size(), 3u);
}

TEST_F(UIManagerTest, ReusableWidgetsAreParkedAndReused) {
  AllBuiltIn();
  const std::string address = "prefab/window/battle/review_popup";
  UIReviewPopup* review = manager->CreateWidget<UIReviewPopup>(scene);
  int closes = 0;
  review->SetOnClose([&] { ++closes; });
  review->Close();
  EXPECT_FALSE(review->IsActive());
  // Close has only queued it. Until then it stays in the open list and is still returned as the
  // active widget, although IsActive is already false.
  EXPECT_EQ(Open(Root::Main), (std::vector<UI::UIWidget*>{review}));  // until the pass
  EXPECT_EQ(manager->GetActiveWidget<UIReviewPopup>(), review);
  Pass();
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(Open(Root::Main).empty());
  // Parked widgets are counted per template address. Their parent node is inactive, which keeps
  // them hidden.
  EXPECT_EQ(manager->SleepStackCount(address), 1u);
  EXPECT_EQ(manager->PeekSleepStack<UIReviewPopup>(), review);
  EXPECT_FALSE(review->node()->activeInHierarchy());
  EXPECT_EQ(review->node()->parent()->name(), "[WindowPool]");

  Take();
  GameScene* other = engine->CreateNode("Other")->AddComponent<PlainGameScene>();
  EXPECT_EQ(manager->CreateWidget<UIReviewPopup>(other), review);
  // Taking it out of the pool skips OnCreate; it gets its new scene and a Refresh.
  EXPECT_EQ(Take(), (CallLog{"UIReviewPopup.OnChangeScene", "UIReviewPopup.Refresh"}));
  EXPECT_TRUE(review->IsActive());
  EXPECT_EQ(review->Scene(), other);
  EXPECT_EQ(review->node()->parent(), RootNode(Root::Main));
  EXPECT_TRUE(review->node()->activeInHierarchy());
  EXPECT_EQ(manager->SleepStackCount(address), 0u);
  review->OnClickClose();
  Pass();
  EXPECT_EQ(closes, 2);  // the same callback again

  // A widget that is not reusable is destroyed.
  UICommonPopup* popup = manager->CreateWidget<UICommonPopup>(scene);
  // The reference can be asked whether the widget is alive after it is gone, which the raw pointer
  // can't.
  platform::ObjectRef<UICommonPopup> ref(popup);
  popup->Close();
  Pass();
  Frames(1);
  EXPECT_FALSE(ref.IsAlive());
}

TEST_F(UIManagerTest, DeferredClosesRunNewestFirstAfterEveryRootIsUpdated) {
  AllBuiltIn();
  UICommonPopup* first = manager->CreateWidget<UICommonPopup>(scene);
  UIMinimap* minimap = manager->CreateWidget<UIMinimap>(scene);
  UIExitPopup* exit = manager->CreateWidget<UIExitPopup>(scene);
  // The minimap (first root walked) closes the exit popup, which is then no longer updated.
  minimap->update = [&] {
    exit->Close();
    // The answer tells the manager whether to close the widget: false keeps it open, true closes
    // it as if by Close.
    return false;
  };
  first->update = [] { return true; };  // closes itself
  Take();
  Pass(0.25f);
  // The exit popup was queued during the minimap's update and the common popup later, when its own
  // update answered true. The queue is worked from its newest end, so the common popup goes first.
  EXPECT_EQ(Take(), (CallLog{"UICommonPopup.OnClose", "UIExitPopup.OnClose"}));
  EXPECT_EQ(exit->updates, 0);
  EXPECT_FLOAT_EQ(first->lastDelta, 0.25f);
  EXPECT_EQ(Open(Root::Main).size(), 0u);
  EXPECT_EQ(Open(Root::System).size(), 0u);

  // Two closes in one frame: the second closed is closed first. Close twice queues once.
  minimap->update = nullptr;
  UICommonPopup* a = manager->CreateWidget<UICommonPopup>(scene);
  MapNameWindow* b = manager->CreateWidget<MapNameWindow>(scene);
  platform::LogCapture logs;
  a->Close();
  b->Close();
  // The second Close on the same widget logs an error and adds nothing, so two entries are
  // pending, not three.
  a->Close();
  EXPECT_EQ(logs.Texts(LogLevel::Error), (std::vector<std::string>{"이미 닫힌 위젯입니다. UICommonPopup"}));
  EXPECT_EQ(manager->PendingCloseCount(), 2u);
  Take();
  Pass();
  EXPECT_EQ(Take(), (CallLog{"MapNameWindow.OnClose", "UICommonPopup.OnClose"}));
  // Closed widgets are not updated; an inactive widget's close button does nothing.
  EXPECT_EQ(a->updates, 0);
  logs.Clear();
  UICommonPopup* c = manager->CreateWidget<UICommonPopup>(scene);
  c->Close();
  // Unlike Close, the button handler leaves no error in the log when the widget is already
  // inactive.
  c->OnClickClose();
  EXPECT_TRUE(logs.Lines().empty());
}

TEST_F(UIManagerTest, WidgetsOpenedOrClosedDuringTheWalkWaitForTheNextPass) {
  AllBuiltIn();
  UICommonPopup* opener = manager->CreateWidget<UICommonPopup>(scene);
  std::vector<UIReviewPopup*> opened;
  opener->update = [&] {
    // The guard keeps the opener from making sixteen more in the second pass.
    if (opened.empty())
      for (int i = 0; i < 16; ++i) opened.push_back(manager->CreateWidget<UIReviewPopup>(scene));  // grows the list
    return false;
  };
  UIMinimap* minimap = manager->CreateWidget<UIMinimap>(scene);
  minimap->update = [&] {
    // Floating is walked before BottomMain, so this window's root is still to come in the same
    // walk.
    manager->CreateWidget<StatusWindow>(scene);  // a root walked after this one: waits too
    return false;
  };
  Pass();
  ASSERT_EQ(opened.size(), 16u);
  EXPECT_EQ(Open(Root::Main).size(), 17u);  // found at once
  for (UIReviewPopup* w : opened) EXPECT_EQ(w->updates, 0);
  StatusWindow* status = manager->GetActiveWidget<StatusWindow>();
  ASSERT_NE(status, nullptr);
  EXPECT_EQ(status->updates, 0);
  // Without this the second pass would open another StatusWindow.
  minimap->update = nullptr;
  Pass();
  // The second pass is the first to update the newcomers, while the opener has had both.
  for (UIReviewPopup* w : opened) EXPECT_EQ(w->updates, 1);
  EXPECT_EQ(status->updates, 1);
  EXPECT_EQ(opener->updates, 2);

  // CloseAll from inside the walk empties the lists at once; the walk stops there.
  opener->update = [&] {
    manager->CloseAll(false);
    return false;
  };
  Pass();
  EXPECT_TRUE(Open(Root::Main).empty());
  // The opener is the oldest in Main, so its update runs before these. Their count staying at 1
  // shows that the walk didn't go on to them.
  EXPECT_EQ(opened.front()->updates, 1);
}

TEST_F(UIManagerTest, AReusableWidgetThatClosedItselfIsParkedOnce) {
  AllBuiltIn();
  const std::string address = "prefab/window/battle/review_popup";
  UIReviewPopup* review = manager->CreateWidget<UIReviewPopup>(scene);
  review->update = [&] {
    review->Close();  // asks twice: by Close and by the answer
    return true;
  };
  Take();
  Pass();
  // Two requests to close, one OnClose and one place in the pool. Parking it twice would hand the
  // same widget to two callers later.
  EXPECT_EQ(Take(), (CallLog{"UIReviewPopup.OnClose"}));
  EXPECT_FALSE(review->IsActive());
  EXPECT_EQ(manager->SleepStackCount(address), 1u);

  platform::LogCapture logs;
  review->Close();  // parked: nothing to close
  EXPECT_EQ(logs.Texts(LogLevel::Error), (std::vector<std::string>{"이미 닫힌 위젯입니다. UIReviewPopup"}));
  Pass();
  EXPECT_EQ(manager->SleepStackCount(address), 1u);
  EXPECT_TRUE(Take().empty());

  review->update = nullptr;
  EXPECT_EQ(manager->CreateWidget<UIReviewPopup>(scene), review);
  EXPECT_EQ(manager->SleepStackCount(address), 0u);
  // The pool is empty after the first reuse, so a second request builds a new widget.
  EXPECT_NE(manager->CreateWidget<UIReviewPopup>(scene), review);  // nothing parked twice
}

TEST_F(UIManagerTest, CloseAllKeepsSystemWindowsUnlessAsked) {
  AllBuiltIn();
  UICommonPopup* popup = manager->CreateWidget<UICommonPopup>(scene);
  StatusWindow* status = manager->CreateWidget<StatusWindow>(scene);
  UIExitPopup* exit = manager->CreateWidget<UIExitPopup>(scene);
  manager->CloseAll(false);
  // CloseAll empties the lists at once, while OnClose still waits for the pass.
  EXPECT_TRUE(Open(Root::Main).empty());
  EXPECT_TRUE(Open(Root::BottomMain).empty());
  EXPECT_EQ(Open(Root::System), (std::vector<UI::UIWidget*>{exit}));
  EXPECT_FALSE(popup->IsActive());
  EXPECT_FALSE(status->IsActive());
  Take();
  Pass();
  EXPECT_EQ(Take(), (CallLog{"UICommonPopup.OnClose", "StatusWindow.OnClose"}));  // newest queued first
  // With true the System root is included, so the exit popup goes as well.
  manager->CloseAll(true);
  EXPECT_TRUE(Open(Root::System).empty());
  Pass();
  EXPECT_EQ(Take(), (CallLog{"UIExitPopup.OnClose"}));
}

TEST_F(UIManagerTest, TheBackKeyWalksTheRootsFromSystemDownSkippingThoseThatIgnoreIt) {
  AllBuiltIn();
  manager->CreateWidget<UIMinimap>(scene);
  StatusWindow* status = manager->CreateWidget<StatusWindow>(scene);
  UICommonPopup* popup = manager->CreateWidget<UICommonPopup>(scene);
  manager->CreateWidget<MapNameWindow>(scene);  // newest of Main, ignores the key
  UIExitPopup* exit = manager->CreateWidget<UIExitPopup>(scene);

  // The System root is asked first, so the exit popup takes the key although windows of other
  // roots are open.
  manager->OnEscapeKeyDown();
  EXPECT_FALSE(exit->IsActive());
  // Still queued and newest: it takes the key again, and nothing else closes.
  manager->OnEscapeKeyDown();
  EXPECT_TRUE(popup->IsActive());
  Pass();
  // With the exit popup gone the key reaches Main. The banner there is newer but ignores the key,
  // so the popup behind it closes, and the next press goes to BottomMain.
  manager->OnEscapeKeyDown();
  EXPECT_FALSE(popup->IsActive());
  Pass();
  manager->OnEscapeKeyDown();
  EXPECT_FALSE(status->IsActive());
  Pass();
  Take();
  manager->OnEscapeKeyDown();  // only widgets that ignore the key are left
  Pass();
  EXPECT_TRUE(Take().empty());
  // The banner in Main and the minimap in Floating are what remains.
  EXPECT_EQ(Open(Root::Main).size(), 1u);
  EXPECT_EQ(Open(Root::Floating).size(), 1u);

  // While the wait spinner shows the key does nothing.
  auto spinner = platform::SceneNode::CreateTemplate("Spinner");
  spinner->AddComponent<UI::ServerWaitWindow>();
  spinner->CreateChild("Visible");
  // The spinner's template is registered before Pop; the id that Pop returns is what Close takes
  // to end the same wait.
  ResourceManager::AddBuiltInPrefab(UI::ServerWaitWindow::RES_ADDRESS, std::move(spinner));
  UIReviewPopup* review = manager->CreateWidget<UIReviewPopup>(scene);
  const int id = UI::ServerWaitWindow::Pop();
  manager->OnEscapeKeyDown();
  EXPECT_TRUE(review->IsActive());
  UI::ServerWaitWindow::Close(id);
  manager->OnEscapeKeyDown();
  EXPECT_FALSE(review->IsActive());
}

TEST_F(UIManagerTest, CloseWidgetAllAsksEveryWidgetThatHeedsTheBackKey) {
  AllBuiltIn();
  UICommonPopup* popup = manager->CreateWidget<UICommonPopup>(scene);
  MapNameWindow* banner = manager->CreateWidget<MapNameWindow>(scene);
  StatusWindow* status = manager->CreateWidget<StatusWindow>(scene);
  int called = 0;
  // The routine closes what it can as soon as it starts and calls back a frame later. The banner
  // stays because it ignores the back key.
  platform::RoutineHandle routine = manager->StartRoutine(manager->CloseWidgetAll([&] { ++called; }));
  EXPECT_FALSE(popup->IsActive());
  EXPECT_FALSE(status->IsActive());
  EXPECT_TRUE(banner->IsActive());
  EXPECT_EQ(called, 0);
  Frames(1);
  EXPECT_EQ(called, 1);
  EXPECT_FALSE(routine.IsRunning());
}

TEST_F(UIManagerTest, PartsAreUpdatedAndClosedWithTheirWidget) {
  // A part whose answer is set by the test. Returning finish as true asks the widget to close this
  // part, and closedBy records which widget did so.
  class Part : public UI::UIContainer {
   public:
    bool OnUpdate(float) override {
      ++updates;
      return finish;
    }
    void OnClose(UI::UIWidget* parent) override { closedBy.push_back(parent); }
    bool finish = false;
    int updates = 0;
    std::vector<UI::UIWidget*> closedBy;
  };
  AllBuiltIn();
  StatusWindow* status = manager->CreateWidget<StatusWindow>(scene);
  Part* a = engine->CreateNode("a", status->node())->AddComponent<Part>();
  Part* b = engine->CreateNode("b", status->node())->AddComponent<Part>();
  Part* c = engine->CreateNode("c", status->node())->AddComponent<Part>();
  platform::LogCapture logs;
  status->Add(a);
  status->Add(b);
  status->Add(c);
  // Adding the same part twice is refused with a warning, so it is not updated twice per pass.
  status->Add(a);
  EXPECT_EQ(logs.Texts(LogLevel::Warning), (std::vector<std::string>{"이미 있어!!!"}));

  b->finish = true;
  Pass();
  EXPECT_EQ(b->closedBy, (std::vector<UI::UIWidget*>{status}));  // in the same update
  Pass();
  EXPECT_EQ(b->updates, 1);  // and not updated again
  EXPECT_EQ(a->updates, 2);

  // Removal is only marked here; the part is closed in the next pass, after its third update.
  status->RemoveContainer(c);
  EXPECT_TRUE(c->closedBy.empty());
  Pass();
  EXPECT_EQ(c->closedBy.size(), 1u);
  EXPECT_EQ(c->updates, 3);  // updated once more in that pass, then removed

  // Closing a bottom window tells the hook first, then closes the remaining parts.
  std::vector<std::string> order;
  // The hook is static and captures locals of this test, so it has to be cleared again before they
  // go out of scope.
  UI::Battle::BottomWindow::SetOnCloseBottomWindow([&](UI::Battle::BottomWindow* w) {
    order.push_back("hook " + w->name());
    order.push_back(a->closedBy.empty() ? "parts open" : "parts closed");
  });
  status->Close();
  Pass();
  UI::Battle::BottomWindow::SetOnCloseBottomWindow(nullptr);
  EXPECT_EQ(order, (std::vector<std::string>{"hook StatusWindow", "parts open"}));
  // The part still attached is closed once, with the window as its parent; the other two had been
  // taken off earlier.
  EXPECT_EQ(a->closedBy, (std::vector<UI::UIWidget*>{status}));
  EXPECT_EQ(status->Type(), UI::Battle::BottomWindow::WindowType::Status);
}

TEST_F(UIManagerTest, ScreenGeometryOfTheRootCanvas) {
  platform::Screen::SetResolution(1280, 720);
  EXPECT_TRUE(manager->ContainsUIPosition({0, 0}));
  EXPECT_TRUE(manager->ContainsUIPosition({1279.5f, 719}));
  // The upper edges are outside: x must stay below 1280, so 1279.5 still counts and 1280 doesn't.
  EXPECT_FALSE(manager->ContainsUIPosition({1280, 10}));
  EXPECT_FALSE(manager->ContainsUIPosition({10, -1}));
  EXPECT_EQ(manager->GetContainsUIPosition({640, 360}, {50, 20}), platform::Vector2(640, 360));
  // The second argument is the margin kept from each edge. -30 rises to 50, and 900 drops to 720 -
  // 20 = 700.
  EXPECT_EQ(manager->GetContainsUIPosition({-30, 900}, {50, 20}), platform::Vector2(50, 700));
  EXPECT_EQ(manager->GetContainsUIPosition({2000, 5}, {50, 20}), platform::Vector2(1230, 20));  // both axes
}

TEST_F(UIManagerTest, TheNoticeShowsTheLatestTextsAndOnlyItsShownButtonsAnswer) {
  constexpr int kOk = UIManager::NOTICE_OK;
  constexpr int kCancel = UIManager::NOTICE_CANCEL;
  // The manager makes the real notice under the System root from its built-in template.
  UIManager::ResetNoticePopup();
  std::string error;
  auto notice = platform::ReadTemplateFile(
      test_support::BuiltContentFolder() + "/templates/builtin/prefab/system_notice_popup.json", error);
  ASSERT_NE(notice, nullptr) << error;
  ResourceManager::AddBuiltInPrefab(UISystemNoticePopup::RES_ADDRESS, std::move(notice));
  // What the player sees on that popup: whether it is up, its texts and the labels of the buttons
  // it shows.
  auto text = [](const platform::Label* label) { return label != nullptr ? label->text() : std::string("?"); };
  auto buttonText = [&text](const platform::Button* button) {
    // A hidden button reads the same as a missing one, so the expected strings show just what is
    // on screen.
    if (button == nullptr || !button->node()->activeSelf()) return std::string();
    return text(UI::FindPart<platform::Label>(button->node(), "Text"));
  };
  auto onScreen = [&] {
    const UISystemNoticePopup* popup = UIManager::NoticePopupWindow();
    if (popup == nullptr || !popup->Enable()) return std::string("nothing");
    EXPECT_EQ(popup->node()->parent(), RootNode(Root::System));
    return text(popup->TitleLabel()) + " | " + text(popup->MessageLabel()) + " | [" + buttonText(popup->OkButton()) +
           "] [" + buttonText(popup->CancelButton()) + "]";
  };
  std::vector<int> answers;
  auto answer = [&](int r) { answers.push_back(r); };

  EXPECT_EQ(onScreen(), "nothing");
  // With no notice up there is nothing to press, and the call says so by returning false.
  EXPECT_FALSE(UIManager::PressNoticeButton(kOk));

  UIManager::ShowNoticePopup("A", "first", "OK", "", answer);
  EXPECT_EQ(onScreen(), "A | first | [OK] []");
  EXPECT_FALSE(UIManager::PressNoticeButton(kCancel));  // no Cancel button on screen
  EXPECT_TRUE(UIManager::PressNoticeButton(kOk));
  EXPECT_EQ(onScreen(), "A | first | [OK] []");  // answering leaves it up for its owner to close

  // One popup serves every notice: the second replaces the first's texts, buttons and answer.
  std::vector<int> secondAnswers;
  UIManager::ShowNoticePopup("B", "second", "Retry", "Quit", [&](int r) { secondAnswers.push_back(r); });
  EXPECT_EQ(onScreen(), "B | second | [Retry] [Quit]");
  // Pressing doesn't close the notice, so both buttons can be pressed in turn. Only the callback
  // of the second notice hears them; the first one's list keeps its single answer.
  EXPECT_TRUE(UIManager::PressNoticeButton(kCancel));
  EXPECT_TRUE(UIManager::PressNoticeButton(kOk));
  EXPECT_EQ(answers, std::vector<int>{kOk});
  EXPECT_EQ(secondAnswers, (std::vector<int>{kCancel, kOk}));

  // No buttons, or no answer to give: a press changes nothing.
  UIManager::ShowNoticePopup("C", "wait", "", "", answer);
  EXPECT_FALSE(UIManager::PressNoticeButton(kOk));
  EXPECT_FALSE(UIManager::PressNoticeButton(kCancel));
  UIManager::ShowNoticePopup("D", "no answer", "OK", "", nullptr);
  // The press counts because the button is shown, even though there is no callback to run.
  EXPECT_TRUE(UIManager::PressNoticeButton(kOk));
  EXPECT_EQ(onScreen(), "D | no answer | [OK] []");
  // The answer from notice A is still the only one, so notice C's refused presses did not reach
  // the callback.
  EXPECT_EQ(answers, std::vector<int>{kOk});

  UIManager::CloseNoticePopup();
  EXPECT_EQ(onScreen(), "nothing");
  EXPECT_FALSE(UIManager::PressNoticeButton(kOk));
  UIManager::ShowNoticePopup("E", "again", "OK", "", answer);  // a closed popup opens again
  EXPECT_EQ(onScreen(), "E | again | [OK] []");
  UIManager::ReleaseNoticePopup();
  EXPECT_EQ(onScreen(), "nothing");
  EXPECT_FALSE(UIManager::PressNoticeButton(kOk));
}

TEST_F(UIManagerTest, TheFloorsBelowReachTheWindowsThroughTheirChannels) {
  // Events: the manager raises them on its channels and its red-dot store.
  GameEventIntArray changeChannel;
  changeChannel.key = "item change";
  changeChannel.OnEnable();
  platform::SceneNode* node = engine->CreateNode("listener");
  // The listener stays inactive until its channel and its response are set, so it is complete when
  // it is enabled.
  node->SetActive(false);
  auto* listener = node->AddComponent<GameEventIntArrayListener>();
  listener->gameEvent = &changeChannel;
  std::vector<std::vector<int>> changed;
  listener->response.push_back([&changed](std::vector<int> nos) { changed.push_back(std::move(nos)); });
  node->SetActive(true);
  manager->onChangeItem = &changeChannel;
  UIEventChannel::SendEventItemChange({3, 4});
  // The channel is a local object, so the manager must let go of it before the test ends.
  manager->onChangeItem = nullptr;
  EXPECT_EQ(changed, (std::vector<std::vector<int>>{{3, 4}}));
  ASSERT_NE(manager->newMarkEvent, nullptr);
  // Starts from a known state: with the mark off, the IsNew check can succeed just through the
  // event.
  manager->newMarkEvent->SetNew(NewMarkType::TopBag, false, false);
  UIEventChannel::SendEventNewItem(ItemType::Usable, true);
  EXPECT_TRUE(manager->newMarkEvent->IsNew(NewMarkType::TopBag));

  // The notice shows on the system popup and answers through it.
  UIManager::ResetNoticePopup();
  std::string error;
  auto notice = platform::ReadTemplateFile(
      test_support::BuiltContentFolder() + "/templates/builtin/prefab/system_notice_popup.json", error);
  ASSERT_NE(notice, nullptr) << error;
  ResourceManager::AddBuiltInPrefab(UISystemNoticePopup::RES_ADDRESS, std::move(notice));
  std::vector<int> answers;
  // The channel takes the same arguments as ShowNoticePopup and ends on the same popup, whose
  // button then runs the callback given here.
  SystemNoticeChannel::Show("A", "from below", "OK", "", [&answers](int r) { answers.push_back(r); });
  const UISystemNoticePopup* popup = UIManager::NoticePopupWindow();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->Enable());
  ASSERT_NE(popup->TitleLabel(), nullptr);
  EXPECT_EQ(popup->TitleLabel()->text(), "A");
  EXPECT_TRUE(UIManager::PressNoticeButton(UIManager::NOTICE_OK));
  EXPECT_EQ(answers, std::vector<int>{UIManager::NOTICE_OK});
  UIManager::ReleaseNoticePopup();

  // The spinner, from the game's template.
  ASSERT_EQ(test_support::AddBuiltInServerWaitTemplate(), "");
  const int id = ServerWaitChannel::Pop();
  EXPECT_NE(id, 0);
  // The window and the channel must agree on whether a wait is running.
  EXPECT_TRUE(UI::ServerWaitWindow::IsShow());
  EXPECT_TRUE(ServerWaitChannel::IsShow());
  ServerWaitChannel::Close(id);
  EXPECT_FALSE(UI::ServerWaitWindow::IsShow());
}

TEST_F(UIManagerTest, BootLoadAndBattlePreloadFinishWhateverTheOutcome) {
  const std::string built = test_support::BuiltContentFolder();
  ASSERT_FALSE(built.empty()) << "no built content";
  platform::Assets::SetContentFolder(built);
  platform::RoutineHandle resourcesLoad = resources->StartRoutine(resources->Load(nullptr));
  for (int i = 0; i < 30 && resourcesLoad.IsRunning(); ++i) Frames(1);
  platform::RoutineHandle uiLoad = manager->StartRoutine(manager->Load());
  // The frame limit turns a load that does not end into a failed check instead of a test that
  // hangs.
  for (int i = 0; i < 30 && uiLoad.IsRunning(); ++i) Frames(1);
  EXPECT_FALSE(uiLoad.IsRunning());
  EXPECT_NE(resources->GetPrefab("prefab/window/system/fade"), nullptr);
  EXPECT_NE(resources->GetPrefab("prefab/window/system/loading"), nullptr);
  EXPECT_NE(manager->ItemFrameData(), nullptr);
  EXPECT_NE(manager->ItemGradeData(), nullptr);
  EXPECT_NE(manager->ItemScaleData(), nullptr);
  EXPECT_NE(uiRoot->Find("[WindowPool]"), nullptr);
  EXPECT_FALSE(uiRoot->Find("[WindowPool]")->activeSelf());

  // The battle templates are not in the sample content yet: every failed load still reports.
  platform::RoutineHandle preload = manager->StartRoutine(manager->LoadBattleSceneWindowPrefab());
  // Still running after the start, so the preload spans frames; it must end even though its loads
  // fail.
  EXPECT_TRUE(preload.IsRunning());
  for (int i = 0; i < 30 && preload.IsRunning(); ++i) Frames(1);
  EXPECT_FALSE(preload.IsRunning());
}

}  // namespace
