// The game-server client's notices shown by the window floor: its own notice under the System root,
// the maintenance popup with its countdown, and the countdown on the manager's notice when the
// session is lost.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "net/network_manager.h"
#include "net/server_responses.h"
#include "platform/engine.h"
#include "ui/framework/popup_fixture.h"

namespace {

using R = NetworkRequestResult;

// Feeds the game-server client hand-made replies or a lost session and reads the notice that comes
// up. The constructor installs the texts and a Title scene before any test talks to the client.
// The countdown tests then step time with Run up to the last second and with FramesUntilTitle
// across the scene change.
class NetworkNoticesTest : public ui_test::PopupTest {
 protected:
  NetworkNoticesTest() {
    // The {0} of notice_go_title takes the seconds left, and the leading space of
    // notice_game_restart separates it from the sentence it is appended to.
    InstallTexts({{"confirm2", "OK"},
                  {"notice_new_version_title", "New version"},
                  {"notice_new_version", "Please update."},
                  {"notice_maintenance_title", "Maintenance"},
                  {"notice_go_title", "Title in {0} s."},
                  {"error_access_token", "Connection lost."},
                  {"notice_game_restart", " Restart, please."}});
    // An empty scene is enough: the countdown needs something to load under this name, and
    // FramesUntilTitle looks for the name alone.
    engine->RegisterScene("Title", [](platform::Scene&) {});
    net = NetworkManager::Instance();
  }
  // The lost-session test leaves auto-save locked on the client, so the lock is taken back here
  // whichever test ran.
  ~NetworkNoticesTest() override { net->AutoSaveUnlock(); }

  // The reply counts as delivered (success is true), which leaves the status code to decide what
  // the client does.
  static std::optional<Game::Network::Server::ResponseBase> Reply(int code, const std::string& notice = "") {
    Game::Network::Server::ResponseBase reply;
    reply.success = true;
    reply.status = Game::Network::Server::Status{1, code, "", notice};
    return reply;
  }
  std::vector<UISystemNoticePopup*> NoticesUnderSystem() const {
    std::vector<UISystemNoticePopup*> found;
    platform::SceneNode* system = RootNode(ui_test::Root::System);
    // Looks at direct children only. The maintenance popup is found too, because it derives from
    // UISystemNoticePopup.
    for (size_t i = 0; i < system->childCount(); ++i)
      if (auto* popup = system->GetChild(i)->GetComponent<UISystemNoticePopup>()) found.push_back(popup);
    return found;
  }
  // Engine frames only, at most about 2 s: the title scene takes the window manager with it.
  bool FramesUntilTitle() {
    // 30 steps of 0.0625 s make 1.875 s, enough for the one second the tests leave on the
    // countdown.
    for (int i = 0; i < 30 && engine->activeSceneName() != "Title"; ++i) engine->RunFrame(kStep);
    return engine->activeSceneName() == "Title";
  }

  NetworkManager* net = nullptr;
};

TEST_F(NetworkNoticesTest, AnUpdateNoticeIsTheClientsOwnPopupMadeOnce) {
  // The same reply twice: the second must reuse the popup of the first, which the count of one
  // below proves.
  for (int i = 0; i < 2; ++i) {
    R result = R::Success;
    std::string info;
    EXPECT_TRUE(net->ProcResponse(result, info, Reply(1403)));
  }
  const std::vector<UISystemNoticePopup*> shown = NoticesUnderSystem();
  ASSERT_EQ(shown.size(), 1u) << "made once, opened again";
  UISystemNoticePopup* popup = shown.front();
  EXPECT_NE(popup, UIManager::NoticePopupWindow()) << "not the manager's notice";
  EXPECT_TRUE(popup->Enable());
  EXPECT_EQ(Text(popup->TitleLabel()), "New version");
  EXPECT_EQ(Text(popup->MessageLabel()), "Please update.");
  EXPECT_TRUE(Shown(popup->OkButton()));
  EXPECT_FALSE(Shown(popup->CancelButton()));
  EXPECT_FALSE(Shown(popup->LimitTimeLabel()));

  // The reference turns false once the popup is destroyed, where the raw pointer would dangle. The
  // Pass after the close gives the destruction a frame to happen in.
  const platform::ObjectRef<UISystemNoticePopup> alive(popup);
  net->OnResultNoticePopupClose();
  Pass();
  EXPECT_FALSE(alive);
}

TEST_F(NetworkNoticesTest, AMaintenanceStopCountsDownOnTheMaintenancePopupToTheTitle) {
  R result = R::Success;
  std::string info;
  EXPECT_FALSE(net->ProcResponse(result, info, Reply(403, "Back at six.")));
  // Maintenance stops the request: ProcResponse returns false and turns the result from Success to
  // Quit, while the update notice above returns true.
  EXPECT_EQ(result, R::Quit);
  ASSERT_TRUE(UIMaintenancePopup::hasInstance());
  const std::vector<UISystemNoticePopup*> shown = NoticesUnderSystem();
  ASSERT_EQ(shown.size(), 1u);
  UISystemNoticePopup* popup = shown.front();
  EXPECT_NE(dynamic_cast<UIMaintenancePopup*>(popup), nullptr);
  EXPECT_EQ(Text(popup->TitleLabel()), "Maintenance");
  EXPECT_EQ(Text(popup->MessageLabel()), "Back at six.");
  EXPECT_EQ(Text(popup->LimitTimeLabel()), "Title in 3 s.");

  // Two of the three seconds, so the label reads 1 s and the scene has not changed yet.
  Run(2.0f);
  EXPECT_EQ(Text(popup->LimitTimeLabel()), "Title in 1 s.");
  EXPECT_TRUE(UIMaintenancePopup::hasInstance());
  EXPECT_NE(engine->activeSceneName(), "Title");
  EXPECT_TRUE(FramesUntilTitle());
}

TEST_F(NetworkNoticesTest, ALostSessionCountsDownOnTheManagersNotice) {
  net->NetworkFailProcess();
  UISystemNoticePopup* popup = UIManager::NoticePopupWindow();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Text(popup->MessageLabel()), "Connection lost. Restart, please.");
  EXPECT_FALSE(Shown(popup->OkButton()));
  EXPECT_FALSE(Shown(popup->CancelButton()));
  EXPECT_EQ(Text(popup->LimitTimeLabel()), "Title in 3 s.");
  // A lost session also locks auto-save, as nothing could be saved without it.
  EXPECT_TRUE(net->IsAutoSaveLocked());

  Run(2.0f);
  EXPECT_EQ(Text(popup->LimitTimeLabel()), "Title in 1 s.");
  EXPECT_NE(engine->activeSceneName(), "Title");
  EXPECT_TRUE(FramesUntilTitle());
}

}  // namespace
