// The server clock's tick, the duplicate-login window, content locks, and the two periodic checks
// with the way back to the title scene.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <thread>

#include "app/scenes/main_scene.h"
#include "model/player/zelra_statics.h"
#include "net/cloud_save_manager.h"
#include "net/network_manager.h"
#include "platform/game_services_fixture.h"
#include "platform/log.h"
#include "platform/services/network_reachability.h"
#include "platform/services/remote_config_service.h"
#include "platform/ticks.h"
#include "ui/framework/ui_manager.h"

namespace {

using platform::InternetReachability;
using platform::LogCapture;
using platform::LogLevel;
using platform::NetworkReachability;
using UI::UIManager;

// The reachability value, the notice popup and the remote configuration service are reached
// through static calls and outlive one test, so the fixture sets them to a known state before and
// after each test. Time moves only with the frames a test steps, which is why the waits below are
// counted in simulated seconds.
class NetworkChecksTest : public platform_test::GameServicesTest {
 protected:
  NetworkChecksTest() {
    UIManager::ResetNoticePopup();
    NetworkReachability::SetInternetReachability(InternetReachability::LocalAreaNetwork);
    // The scene builder does nothing: a return to the title needs a registered scene to load, and
    // AtTitle looks only at the scene's name.
    engine->RegisterScene("Title", [](platform::Scene&) {});
    net = NetworkManager::Instance();
  }
  // Runs even when an ASSERT leaves a test early. Without it, MainScene could keep a pointer to a
  // configuration service that was a local of that test.
  ~NetworkChecksTest() override {
    NetworkReachability::SetInternetReachability(InternetReachability::LocalAreaNetwork);
    MainScene::SetRemoteConfigService(nullptr);
    UIManager::ResetNoticePopup();
  }

  double Now() const { return clock->realtimeSinceStartup(); }
  // Steps 0.1 s frames until the condition holds or the simulated seconds run out; frames that
  // wait for a service also wait a little real time for its worker.
  bool StepUntil(const std::function<bool()>& done, double seconds) {
    // The limit is in simulated seconds: 10.0 allows about 100 frames of 0.1 s, however long the
    // machine takes for them.
    const double end = Now() + seconds;
    while (!done() && Now() < end) {
      std::this_thread::sleep_for(std::chrono::microseconds(200));
      Frames(1, 0.1f);
    }
    // Asked once more after the loop, so a condition that became true in the very last frame still
    // counts.
    return done();
  }
  // After a reset there may be no popup yet, so the pointer is tested before its open flag.
  static bool NoticeOpen() { return UIManager::noticePopup() && UIManager::noticePopup()->open; }
  bool AtTitle() const { return engine->activeSceneName() == "Title"; }

  NetworkManager* net = nullptr;
};

TEST_F(NetworkChecksTest, ServerClockCountsWholeSecondsFromTheLastServerTime) {
  EXPECT_EQ(NetworkManager::ServerTime(), 0);
  net->UpdateServerTime(1000);
  // This 0.9 s is not lost. The 1.6 s frame below brings the sum to 2.5 s, which is two whole
  // seconds, so the clock reads 1002.
  Frames(1, 0.9f);
  EXPECT_EQ(NetworkManager::ServerTime(), 1000);
  // One long frame still counts every second in it.
  Frames(1, 1.6f);
  EXPECT_EQ(NetworkManager::ServerTime(), 1002);
  // A new server time starts the count again, its first second 1 s later.
  net->UpdateServerTime(5000);
  // The 0.5 s left over from before must be dropped: kept, it would make 1.45 s here and the clock
  // would read 5001. The six frames below bring 0.95 s to 2.45 s, hence 5002.
  Frames(1, 0.95f);
  EXPECT_EQ(NetworkManager::ServerTime(), 5000);
  Frames(6, 0.25f);
  EXPECT_EQ(NetworkManager::ServerTime(), 5002);
}

TEST_F(NetworkChecksTest, ADuplicateLoginIsASaveWithin180SecondsOfNow) {
  const int64_t now = clock->UtcNowTicks();
  const int64_t window = 180 * platform::ticks::kPerSecond;
  // Both ends of the window belong to it, and a single tick beyond either end does not. The
  // smallest int64_t is there because subtracting it from now overflows, and the answer must still
  // be false.
  const std::pair<int64_t, bool> cases[] = {
      {now, true},          {now - window, true},  {now - window - 1, false},
      {now + window, true}, {now + window + 1, false}, {0, false},
      {std::numeric_limits<int64_t>::min(), false}, {std::numeric_limits<int64_t>::max(), false},
  };
  for (const auto& [time, duplicate] : cases) EXPECT_EQ(NetworkManager::IsDuplicateLogin(time), duplicate) << time;
}

TEST_F(NetworkChecksTest, ContentLocksFollowTheLastListThatReads) {
  using enum ContentsType;
  EXPECT_FALSE(NetworkManager::ContentLock(Bag));  // no list yet
  LogCapture capture;
  net->UpdateContentLock(R"({"values":[3]})");
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Content Lock Updated: Event"));
  EXPECT_TRUE(NetworkManager::ContentLock(Event));
  EXPECT_FALSE(NetworkManager::ContentLock(EventAddButton));

  // Texts that change nothing: empty, not JSON, a list of other things, numbers beyond 32 bits
  // (cut, the first would have read as 3 and the second as Bag).
  for (const char* text : {"", "not json", R"({"values":"3"})", R"({"values":[3.5]})", "[3]", R"({"values":[4294967299]})",
                           R"({"values":[-4294967296]})"}) {
    net->UpdateContentLock(text);
    EXPECT_TRUE(NetworkManager::ContentLock(Event)) << text;
    EXPECT_EQ(net->ContentLockList(), std::vector<std::string>{"Event"}) << text;
  }
  // Seven texts but six errors: one of them is turned down without an error.
  EXPECT_EQ(capture.Count(LogLevel::Error), 6u);
  for (const std::string& error : capture.Texts(LogLevel::Error))
    EXPECT_TRUE(error.starts_with("UpdateContentLock Exception : ")) << error;

  // A new list replaces the old one, so Event is unlocked. The order of the text is kept, and 99,
  // which has no name in the enum, is listed by its digits.
  net->UpdateContentLock(R"({"values":[21,99,0]})");
  EXPECT_EQ(net->ContentLockList(), (std::vector<std::string>{"EventAddButton", "99", "Bag"}));
  EXPECT_FALSE(NetworkManager::ContentLock(Event));
  // The default text of a configuration without the entry locks nothing.
  net->UpdateContentLock("{}");
  EXPECT_EQ(net->ContentLockList(), std::vector<std::string>{});
}

TEST_F(NetworkChecksTest, LostReachabilityShowsOneNoticeAndReturnsToTheTitle) {
  LogCapture capture;
  net->CheckOnline();
  EXPECT_TRUE(capture.Contains(LogLevel::Info, "📡 Wi-Fi"));
  NetworkReachability::SetInternetReachability(InternetReachability::CarrierDataNetwork);
  // 4.1 s of frames, just over the 4 s in which a change must be noticed.
  Frames(41, 0.1f);
  EXPECT_TRUE(capture.Contains(LogLevel::Info, "📶 Mobile data"));
  EXPECT_FALSE(NoticeOpen());

  NetworkReachability::SetInternetReachability(InternetReachability::NotReachable);
  const double lost = Now();
  ASSERT_TRUE(StepUntil(NoticeOpen, 10.0));
  // The small margin absorbs the rounding of many added 0.1 s steps.
  EXPECT_LE(Now() - lost, 4.0 + 1e-6);
  EXPECT_TRUE(capture.Contains(LogLevel::Info, "❌ No internet"));
  EXPECT_FALSE(net->IsCheckingOnline());
  EXPECT_TRUE(net->IsAutoSaveLocked());
  ASSERT_TRUE(ZELRA::ZELRAStatics::GetRestartInfo());
  EXPECT_EQ(ZELRA::ZELRAStatics::GetRestartInfo()->message, "error_access_token");
  EXPECT_EQ(UIManager::noticePopup()->desc, "error_access_tokennotice_game_restart");
  EXPECT_EQ(UIManager::noticePopup()->txtBtnOk, "");

  const double shown = Now();
  ASSERT_TRUE(StepUntil([this] { return AtTitle(); }, 10.0));
  // No button is pressed in this test, so the return has to come by itself, about 3 s after the
  // notice.
  EXPECT_NEAR(Now() - shown, 3.0, 0.25);
  // The network is still unreachable during these 10 s. A check that had gone on running would
  // open the notice a second time.
  Frames(100, 0.1f);
  EXPECT_EQ(UIManager::noticePopup()->timesOpened, 1);
  net->AutoSaveUnlock();
}

TEST_F(NetworkChecksTest, ABanFoundByTheFirstCheckNeedsNoMinuteOfWaiting) {
  SignedInGuest();
  CloudSaveManager::Instance()->SetService(cloud.get());
  // The ban is a record in the signed-in player's cloud save, so the sign-in and the service must
  // come first.
  ASSERT_TRUE(Await(CloudSaveManager::Instance()->ForceSaveSingleData("ban", "1")).succeeded());
  LogCapture capture;
  const double start = Now();
  net->CheckBan();
  ASSERT_TRUE(StepUntil(NoticeOpen, 30.0));
  // The wait above allows 30 s, but the notice has to be there in under 5 s, which a first check
  // made after a full minute could not manage.
  EXPECT_LT(Now() - start, 5.0);
  EXPECT_TRUE(capture.Contains(LogLevel::Info, "CheckBan"));
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Ban User Detected"));
  EXPECT_EQ(UIManager::noticePopup()->desc, "notice_banned_usernotice_game_restart");
  EXPECT_FALSE(net->IsCheckingBan());
  EXPECT_TRUE(net->IsAutoSaveLocked());
  EXPECT_TRUE(StepUntil([this] { return AtTitle(); }, 10.0));
  CloudSaveManager::Instance()->SetService(nullptr);
  net->AutoSaveUnlock();
}

TEST_F(NetworkChecksTest, ThePeriodicCheckTakesTheLocksOfTheRemoteConfiguration) {
  SignedInGuest();
  CloudSaveManager::Instance()->SetService(cloud.get());
  const std::filesystem::path file = folder / "remote_config.json";
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // service reads it.
  std::ofstream(file) << R"({"contentsLock": {"values": [3]}})";
  platform::EmbeddedRemoteConfigService config(engine->dispatcher(), file);
  MainScene::SetRemoteConfigService(&config);

  LogCapture capture;
  net->CheckBan();
  ASSERT_TRUE(StepUntil([] { return NetworkManager::ContentLock(ContentsType::Event); }, 30.0));
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, R"(Updated Content Lock Info: {"values":[3]})"));
  EXPECT_FALSE(NetworkManager::ContentLock(ContentsType::EventAddButton));
  // No ban was saved for this player, so the same check that takes the locks opens no notice.
  EXPECT_FALSE(NoticeOpen());

  // The next check comes a minute later and reads the configuration again.
  std::ofstream(file, std::ios::trunc) << R"({"contentsLock": {"values": [21]}})";
  // Nothing new for 50 s, then the lock within the next 30 s: this puts the second check near the
  // minute without tying it to a frame.
  EXPECT_FALSE(StepUntil([] { return NetworkManager::ContentLock(ContentsType::EventAddButton); }, 50.0));
  EXPECT_TRUE(StepUntil([] { return NetworkManager::ContentLock(ContentsType::EventAddButton); }, 30.0));
  EXPECT_TRUE(net->IsCheckingBan());
  // A fetch that fails keeps the locks.
  MainScene::SetRemoteConfigService(nullptr);
  // 65 s, enough for another check to fall due while there is no service to ask.
  Frames(650, 0.1f);
  EXPECT_TRUE(NetworkManager::ContentLock(ContentsType::EventAddButton));
  CloudSaveManager::Instance()->SetService(nullptr);
}

}  // namespace
