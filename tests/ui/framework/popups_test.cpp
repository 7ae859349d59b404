// The system popups as the sample content ships them: confirm dialog, system notices with their
// countdowns, the exit, review, download, terms popups and the push-message banner.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/constant_data.h"
#include "net/network_manager.h"
#include "net/save_type.h"
#include "net/server_responses.h"
#include "platform/ui/toggle.h"
#include "ui/framework/popup_fixture.h"
#include "ui/framework/ui_asset_download_confirm_popup.h"
#include "ui/framework/ui_common_popup.h"
#include "ui/framework/ui_exit_popup.h"
#include "ui/framework/ui_prime_noti_message.h"
#include "ui/framework/ui_review_popup.h"
#include "ui/framework/ui_terms_popup.h"

namespace {

using platform::Application;
using Response = UICommonPopup::Response;
using Answer = UISystemNoticePopup::Response;

// Opens each system popup from its sample template, answers it by button, back key or countdown,
// and checks both the recorded answers and whether the popup is still there. The two helpers
// record answers into a vector of the calling test, which must outlive the popup's last callback.
// Confirm dialogs go through the window manager, while notices are put directly under the System
// root.
class PopupsTest : public ui_test::PopupTest {
 protected:
  UICommonPopup* OpenCommon(const std::string& cancel, const std::string& ok, std::vector<Response>& answers,
                            const std::string& title = "Title") {
    UICommonPopup* popup = manager->CreateWindow<UICommonPopup>(scene);
    EXPECT_NE(popup, nullptr);
    if (popup != nullptr) popup->Open(title, "Message", cancel, ok, [&answers](Response r) { answers.push_back(r); });
    return popup;
  }
  // An empty format means no countdown, whatever the seconds say; the notice then waits for a
  // button.
  UISystemNoticePopup* OpenNotice(std::vector<Answer>& answers, const std::string& format, int seconds) {
    UISystemNoticePopup* popup = UISystemNoticePopup::Show(RootNode(ui_test::Root::System));
    EXPECT_NE(popup, nullptr);
    if (popup != nullptr)
      popup->Open("T", "M", "OK", "Cancel", [&answers](Answer r) { answers.push_back(r); }, format, seconds);
    return popup;
  }
};

TEST_F(PopupsTest, CommonPopupShowsAButtonOnlyForAText) {
  struct Case {
    std::string title, cancel, ok;
    bool titleShown, cancelShown, okShown;
  };
  const Case cases[] = {
      {"Ask", "No", "Yes", true, true, true},
      {"Ask", "", "Yes", true, false, true},
      {"", "", "", false, false, false},
  };
  for (const Case& c : cases) {
    std::vector<Response> answers;
    UICommonPopup* popup = OpenCommon(c.cancel, c.ok, answers, c.title);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Shown(popup->TitleLabel()), c.titleShown) << c.title;
    EXPECT_EQ(Shown(popup->CancelButton()), c.cancelShown) << c.cancel;
    EXPECT_EQ(Shown(popup->OkButton()), c.okShown) << c.ok;
    EXPECT_EQ(Text(popup->MessageLabel()), "Message");
    manager->OnEscapeKeyDown();  // the back key answers even a dialog without buttons
    Pass();
    // The back key counts as Cancel, even in the case where no cancel button is shown.
    EXPECT_EQ(answers, std::vector<Response>{Response::Cancel});
  }
}

TEST_F(PopupsTest, CommonPopupAnswersOnceWhicheverWayItCloses) {
  struct Case {
    const char* name;
    std::function<void(UICommonPopup*, UIManager*)> act;
    Response answer;
  };
  // Each case but the last tries to answer a second time after the first answer, and the list
  // below must still hold one entry.
  const Case cases[] = {
      {"ok then back key", [](UICommonPopup* p, UIManager* m) { p->OkButton()->Click(); m->OnEscapeKeyDown(); }, Response::Ok},
      {"cancel twice", [](UICommonPopup* p, UIManager*) { p->CancelButton()->Click(); p->OnClickClose(); }, Response::Cancel},
      {"back key", [](UICommonPopup*, UIManager* m) { m->OnEscapeKeyDown(); }, Response::Cancel},
  };
  for (const Case& c : cases) {
    std::vector<Response> answers;
    UICommonPopup* popup = OpenCommon("No", "Yes", answers);
    ASSERT_NE(popup, nullptr);
    // Taken before the action, because the popup may be gone afterwards and the raw pointer must
    // not be touched then.
    const platform::ObjectRef<UICommonPopup> alive(popup);
    c.act(popup, manager);
    Pass();
    Pass();
    EXPECT_EQ(answers, std::vector<Response>{c.answer}) << c.name;
    EXPECT_FALSE(alive) << c.name << ": a closed confirm dialog is destroyed";
  }
}

TEST_F(PopupsTest, BackKeyClosesTheExitPopupAndNeverANotice) {
  std::vector<Answer> answers;
  UISystemNoticePopup* notice = OpenNotice(answers, "", 0);
  ASSERT_NE(notice, nullptr);
  UIExitPopup* exit = manager->CreateSystemWindow<UIExitPopup>(scene);
  ASSERT_NE(exit, nullptr);
  // The first back key closes the exit popup, opened last. The second finds just the notice, which
  // must neither close nor answer.
  manager->OnEscapeKeyDown();
  Pass();
  EXPECT_FALSE(manager->isActiveWidget<UIExitPopup>());
  manager->OnEscapeKeyDown();
  Pass();
  EXPECT_TRUE(notice->Enable());
  EXPECT_TRUE(answers.empty());
}

TEST_F(PopupsTest, NoticeCountdownWritesTheSecondsAndAnswersWhenItRunsOut) {
  struct Case {
    std::string format;
    int seconds;
    // The first entry is the label right after opening, so n seconds need n + 1 entries: 3 s gives
    // "3 s", "2 s", "1 s" and then hidden.
    std::vector<std::string> labels;  // the label after each whole second, "-" when hidden
    bool limitTime;                   // LimitTime after the last second
  };
  const Case cases[] = {
      {"{0} s", 3, {"3 s", "2 s", "1 s", "-"}, true},
      {"{0} s", 1, {"1 s", "-"}, true},
      {"", 3, {"-", "-", "-", "-", "-"}, false},
  };
  for (const Case& c : cases) {
    std::vector<Answer> answers;
    UISystemNoticePopup* popup = OpenNotice(answers, c.format, c.seconds);
    ASSERT_NE(popup, nullptr);
    std::vector<std::string> seen;
    for (size_t s = 0; s < c.labels.size(); ++s) {
      if (s > 0) Run(1.0f);
      seen.push_back(Shown(popup->LimitTimeLabel()) ? Text(popup->LimitTimeLabel()) : "-");
      // Up to the last entry no answer may have come, which pins LimitTime to the final second and
      // not merely to some time before the end.
      if (s + 1 < c.labels.size()) {
        EXPECT_TRUE(answers.empty()) << c.format << " at " << s << " s";
      }
    }
    EXPECT_EQ(seen, c.labels) << c.format << " " << c.seconds;
    EXPECT_EQ(answers, c.limitTime ? std::vector<Answer>{Answer::LimitTime} : std::vector<Answer>{}) << c.format;
    EXPECT_TRUE(popup->Enable()) << "the owner closes the notice";
    // Running out leaves the notice open, so it is released here before the next case opens its
    // own.
    popup->Release();
    Pass();
  }
}

TEST_F(PopupsTest, NoticeButtonsAnswerAndLeaveItOpen) {
  UISystemNoticePopup* popup = UISystemNoticePopup::Show(RootNode(ui_test::Root::System));
  ASSERT_NE(popup, nullptr);
  popup->Open("T", "M", "OK", "", nullptr);
  EXPECT_FALSE(Shown(popup->CancelButton()));
  EXPECT_TRUE(popup->OkButton()->Click());  // a null callback: nothing happens
  EXPECT_TRUE(popup->Enable());
  std::vector<Answer> answers;
  // Opening the same popup again replaces the texts and the null callback, and the cancel button
  // now has a text.
  popup->Open("T", "M", "OK", "Cancel", [&](Answer r) { answers.push_back(r); });
  popup->CancelButton()->Click();
  popup->OkButton()->Click();
  // Unlike the confirm dialog, a notice reports each click, in click order, and stays open until
  // it is closed.
  EXPECT_EQ(answers, (std::vector<Answer>{Answer::Cancel, Answer::Ok}));
  popup->Close();
  EXPECT_FALSE(popup->Enable());
}

TEST_F(PopupsTest, MaintenancePopupIsSingleAndGoesWhenAnswered) {
  platform::SceneNode* system = RootNode(ui_test::Root::System);
  // The second round also shows that Show works again once the first popup has gone.
  for (const bool byCountdown : {false, true}) {
    UIMaintenancePopup* popup = UIMaintenancePopup::Show(system);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(UIMaintenancePopup::hasInstance());
    // While one maintenance popup exists, a second Show returns null and leaves the first as it
    // is, so callers have to check the result.
    EXPECT_EQ(UIMaintenancePopup::Show(system), nullptr);
    std::vector<Answer> answers;
    popup->Open("T", "M", "OK", "", [&](Answer r) { answers.push_back(r); }, byCountdown ? "{0}" : "", 3);
    const platform::ObjectRef<UIMaintenancePopup> alive(popup);
    if (byCountdown) {
      // 3 s are 48 steps of 1/16 s. The sum is exact, so the countdown has run out by the last
      // step.
      Run(3.0f);
    } else {
      popup->OkButton()->Click();
    }
    Pass();
    EXPECT_EQ(answers, std::vector<Answer>{byCountdown ? Answer::LimitTime : Answer::Ok});
    EXPECT_FALSE(alive);
    EXPECT_FALSE(UIMaintenancePopup::hasInstance());
  }
}

TEST_F(PopupsTest, TheManagersNoticeIsTheRealPopup) {
  std::vector<int> answers;
  UIManager::ShowNoticePopup("Lost", "Network", "Retry", "", [&](int r) { answers.push_back(r); });
  UISystemNoticePopup* popup = UIManager::NoticePopupWindow();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->node()->parent(), RootNode(ui_test::Root::System));
  EXPECT_EQ(Text(popup->TitleLabel()), "Lost");
  // The cancel text was empty, so there is no cancel button to press: the call returns false and
  // no answer is recorded.
  EXPECT_FALSE(UIManager::PressNoticeButton(UIManager::NOTICE_CANCEL));
  EXPECT_TRUE(UIManager::PressNoticeButton(UIManager::NOTICE_OK));
  // Shown again with a null callback, which is why the list at the end holds the first answer
  // alone.
  UIManager::ShowNoticePopup("Again", "", "OK", "Quit", nullptr);
  EXPECT_EQ(UIManager::NoticePopupWindow(), popup) << "one popup serves every notice";
  EXPECT_EQ(Text(popup->TitleLabel()), "Again");
  UIManager::CloseNoticePopup();
  EXPECT_FALSE(popup->Enable());
  // A closed notice takes no presses, although the popup object still exists for the next notice.
  EXPECT_FALSE(UIManager::PressNoticeButton(UIManager::NOTICE_OK));
  const platform::ObjectRef<UISystemNoticePopup> alive(popup);
  // Closing just hides the notice; releasing destroys it, which the reference shows after the next
  // frame.
  UIManager::ReleaseNoticePopup();
  Pass();
  EXPECT_FALSE(alive) << "a released notice does not stay on screen";
  EXPECT_EQ(answers, std::vector<int>{UIManager::NOTICE_OK});
}

TEST_F(PopupsTest, DownloadSizeIsShownInMebibytesWithTwoDecimals) {
  // 1572864 / 1048576 = 1.5, written without a trailing zero; 1000000 / 1048576 = 0.9537, cut to
  // 0.95.
  EXPECT_EQ(UIAssetDownloadConfirmPopup::Message(1572864), "추가 리소스를 다운로드 합니다.<br><br>Download size : 1.5mb");
  EXPECT_EQ(UIAssetDownloadConfirmPopup::Message(1000000), "추가 리소스를 다운로드 합니다.<br><br>Download size : 0.95mb");
  platform::SceneNode* node = InstantiateFile("/templates/prefab/window/system/asset_download_confirm_popup.json");
  auto* popup = node->GetComponent<UIAssetDownloadConfirmPopup>();
  ASSERT_NE(popup, nullptr);
  std::vector<bool> answers;
  popup->Open(1572864, [&](bool ok) { answers.push_back(ok); });
  EXPECT_EQ(Text(popup->MessageLabel()), UIAssetDownloadConfirmPopup::Message(1572864));
  popup->OnClickOk();
  popup->OnClickCancel();  // the callback was dropped with the first answer
  EXPECT_EQ(answers, std::vector<bool>{true});
  // The answer switches the node off and does not destroy it, so the popup can still be reached
  // here.
  EXPECT_FALSE(node->activeSelf());
}

TEST_F(PopupsTest, TermsNeedBothTogglesAndTheWarningDoesNotRestart) {
  platform::SceneNode* node = InstantiateFile("/templates/prefab/window/system/terms_popup.json");
  auto* terms = node->GetComponent<UITermsPopup>();
  ASSERT_NE(terms, nullptr);
  terms->Show();
  EXPECT_TRUE(terms->DisabledButton()->activeSelf());
  EXPECT_FALSE(terms->EnabledButton()->activeSelf());
  // One toggle of the two: the confirm call below must raise the warning and leave the preference
  // at 0.
  terms->TermsToggle()->Click();
  terms->OnBtnEnable();  // one toggle off
  EXPECT_TRUE(terms->IsAlertShown());
  EXPECT_EQ(Text(terms->Alert()->Label()), "Please accept all terms.");
  EXPECT_EQ(platform::Preferences::GetInt(UITermsPopup::PREF_TERMS_CONFIRM), 0);
  Run(1.0f);
  terms->OnBtnDisable();  // shown already: the warning runs on from where it was
  // By now 2.25 s have passed since the warning appeared but 1.25 s since the second call, so a
  // restarted warning would still be showing.
  Run(1.25f);
  EXPECT_FALSE(terms->IsAlertShown()) << "the warning hides itself when its animation ends";
  terms->PrivacyToggle()->Click();
  EXPECT_TRUE(terms->EnabledButton()->activeSelf());
  EXPECT_FALSE(terms->DisabledButton()->activeSelf());
  terms->OnBtnEnable();
  // Both toggles are on, so the consent is stored as 1 and the panel closes.
  EXPECT_EQ(platform::Preferences::GetInt(UITermsPopup::PREF_TERMS_CONFIRM), 0 + 1);
  EXPECT_FALSE(terms->IsShown());
  const platform::SceneNode* dim = node->Find("Popup/Dim");
  ASSERT_NE(dim, nullptr);
  EXPECT_FALSE(dim->activeInHierarchy()) << "the shade goes with the panel, leaving the screen free";
  terms->OnOpenUrlPrivacy();
  EXPECT_EQ(Application::openedUrls(), std::vector<std::string>{terms->privacyUrl});
}

TEST_F(PopupsTest, BannerShowsMessagesOneAfterTheOtherForTheirOwnTime) {
  platform::SceneNode* node = InstantiateFile("/templates/prefab/window/system/prime_noti_message.json");
  // The banner registers itself as the shared instance when its template is instantiated, so
  // nothing has to hand it over.
  UIPrimeNotiMessage* banner = UIPrimeNotiMessage::instance();
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(banner->node(), node);
  platform::SceneNode* second = InstantiateFile("/templates/prefab/window/system/prime_noti_message.json");
  const platform::ObjectRef<platform::SceneNode> secondAlive(second);
  Pass();
  EXPECT_FALSE(secondAlive) << "a second banner removes itself";

  banner->ShowNoti("Title only", "", 1);
  // A ShowTime that is not a number becomes 0 s. The message still takes its turn in the queue and
  // is not dropped.
  banner->OnFirebaseNotiMessage({{"ShowTime", "x"}, {"ShowText", "never shown"}});  // 0 s
  banner->OnFirebaseNotiMessage({{"ShowTime", "2"}, {"NotiTitle", "T"}, {"NotiBody", "B"}});
  // A quarter of a second lets the banner take the first message from the queue before it is
  // checked.
  Run(0.25f);
  ASSERT_TRUE(banner->enableMsgInfo());
  EXPECT_EQ(banner->enableMsgInfo()->title, "Title only");
  EXPECT_TRUE(Shown(banner->TitleLabel()));
  // The empty body hides its label, while the title and the frame are shown.
  EXPECT_FALSE(Shown(banner->MessageLabel()));
  EXPECT_TRUE(banner->Frame()->activeSelf());
  EXPECT_TRUE(banner->TitleFitter()->enabled());
  EXPECT_TRUE(banner->FrameFitter()->enabled());
  // The first ends 1 s after its showing; the 0 s one ends in the frame after it was taken, before
  // its showing has finished; the third shows 2 s.
  std::vector<std::string> shown;
  // 64 steps of 1/16 s make 4 s, room for the remaining showings. Looking after each step is what
  // catches the 0 s message, which is current for so short a time.
  for (int i = 0; i < 16 * 4; ++i) {
    Run(kStep);
    const std::string now = banner->enableMsgInfo() ? banner->enableMsgInfo()->title + "|" + banner->enableMsgInfo()->msg : "";
    // Records a message when it differs from the last one, and skips the moments with none, so the
    // list gives the order without repeats.
    if (!now.empty() && (shown.empty() || shown.back() != now)) shown.push_back(now);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"Title only|", "|never shown", "T|B"}));
  EXPECT_FALSE(banner->enableMsgInfo());
  EXPECT_FALSE(banner->Frame()->activeSelf());
  EXPECT_FALSE(banner->MessageFitter()->enabled());
}

TEST_F(PopupsTest, ExitQuitsOnceTheSaveHasAnswered) {
  int quits = 0;
  // The counter outlives the clicks below, so a quit carried out twice would show as 2.
  Application::onQuit().Add([&] { ++quits; });
  NetworkManager* net = NetworkManager::Instance();
  ASSERT_NE(net, nullptr);
  // Marks a part as changed, so the exit has something to save before it may quit.
  net->AddSaveDataType({SaveType::userSheet});
  UIExitPopup* exit = manager->CreateSystemWindow<UIExitPopup>(scene);
  ASSERT_NE(exit, nullptr);
  // The save is answered within this call: the change mark is gone and the quit is already
  // requested when it returns.
  exit->OnClickExit();
  EXPECT_FALSE(net->HasChangeData()) << "the marked parts went out with the save";
  EXPECT_TRUE(Application::isQuitRequested());
  EXPECT_FALSE(Application::hasQuit()) << "the quit waits for the end of the frame";
  exit->OnClickClose();  // quitting: the popup stays
  // A second exit click while quitting adds nothing, as the single quit counted below shows.
  exit->OnClickExit();
  Pass();
  EXPECT_TRUE(Application::hasQuit());
  EXPECT_EQ(quits, 1);
}

TEST_F(PopupsTest, ReviewSavesThenOpensTheStorePage) {
  UIReviewPopup* review = manager->CreateWindow<UIReviewPopup>(scene);
  ASSERT_NE(review, nullptr);
  review->OnClickReview();  // nothing marked: saved at once
  ASSERT_EQ(Application::openedUrls().size(), 1u);
  EXPECT_EQ(Application::openedUrls()[0], ConstantDataTable::REVIEW_URL());
  // Opening the store page leaves the popup itself open.
  EXPECT_TRUE(manager->isActiveWidget<UIReviewPopup>());
}

TEST_F(PopupsTest, DragonRankingNoticeOpensOnceUntilAnswered) {
  Game::Network::Server::PingResponse ping;
  // A ping without dragonTime opens nothing, so the pointer stays null.
  manager->ShowNotiDragonRankingPopup(ping);
  EXPECT_EQ(manager->NoticeDragonRankingPopup(), nullptr) << "no maintenance times";
  // The base is 12:00 UTC, so 3600 s more is 13:00 and 5400 s more is 13:30, the two times filled
  // into "Closed {0} - {1}".
  ping.dragonTime = std::vector<int64_t>{1767873600 + 3600, 1767873600 + 5400, 0};  // 13:00 and 13:30 UTC
  manager->ShowNotiDragonRankingPopup(ping);
  UICommonPopup* popup = manager->NoticeDragonRankingPopup();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Text(popup->MessageLabel()), "Closed 13:00 - 13:30");
  EXPECT_FALSE(Shown(popup->TitleLabel()));
  EXPECT_FALSE(Shown(popup->CancelButton()));
  // The same ping while the popup is open must not stack another one: the Main root still holds a
  // single widget.
  manager->ShowNotiDragonRankingPopup(ping);
  EXPECT_EQ(manager->GetActiveWidgets(ui_test::Root::Main).size(), 1u);
  popup->OkButton()->Click();
  // Answering clears the manager's pointer at once, without waiting for a frame.
  EXPECT_EQ(manager->NoticeDragonRankingPopup(), nullptr);
}

}  // namespace
