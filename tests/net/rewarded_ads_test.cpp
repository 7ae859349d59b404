// The rewarded videos over the two stand-in providers, on the manual clock: which provider shows,
// what the caller hears and when, the reloads, the expiry and the time-out retry.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "net/ads_settings.h"
#include "net/mediation_ads_manager.h"
#include "net/movie_ads_manager.h"
#include "net/placement_ads_manager.h"
#include "platform/engine_fixture.h"
#include "platform/log.h"
#include "platform/scene_node.h"
#include "platform/services/ad_stand_in_host.h"
#include "platform/services/mediation_ads.h"
#include "platform/services/placement_ads.h"
#include "platform/ui/label.h"

namespace {

using platform::AdShowOutcome;
using platform::LogLevel;
using platform::MediationAds;
using platform::PlacementAds;
using platform::PlacementLoadOutcome;
using Load = MediationAdsManager::LoadState;
using Loaded = PlacementAdsManager::LoadState;

constexpr float kStep = 0.1f;
// Ten frames of kStep. The frame counts in the tests follow from these two and the 0.3 s load
// time, so a change to one of them moves the counts.
constexpr float kPlay = 1.0f;

class RewardedAdsTest : public platform_test::EngineTest {
 protected:
  void SetUp() override {
    MediationAds::Reset();
    PlacementAds::Reset();
    AdsSettings settings;
    settings.isTest = true;
    settings.testRewardedUnitId = "unit-test";
    settings.rewardedUnitId = "unit-live";
    settings.gameId = "game-1";
    settings.rewardedPlacementId = "placement-1";
    for (platform::AdStandInTimes* times :
         {static_cast<platform::AdStandInTimes*>(&settings.mediation), static_cast<platform::AdStandInTimes*>(&settings.placement)}) {
      times->initSeconds = 0.0f;
      times->loadSeconds = 0.3f;
      times->playSeconds = kPlay;
    }
    settings.mediation.adLifetimeSeconds = 60.0f;
    settings.mediation.adapters = {{"AdapterA", true}, {"AdapterB", false}};
    AdsSettings::Set(settings);
    AdsSettings::ConfigureStandIns(settings);
  }
  void TearDown() override {
    AdsSettings::Set(std::nullopt);
    MediationAds::Reset();
    PlacementAds::Reset();
  }

  // Makes the entry point with its two providers and lets both finish their first loads.
  MovieAdsManager& Start() {
    MovieAdsManager* ads = MovieAdsManager::Instance();
    // EXPECT and not ASSERT, because ASSERT returns without a value and does not compile in a
    // function that returns a reference.
    EXPECT_NE(ads, nullptr);
    Step(10);
    return *ads;
  }
  void Step(int frames) { Frames(frames, kStep); }
  MediationAdsManager& first() { return *MediationAdsManager::instance(); }
  PlacementAdsManager& second() { return *PlacementAdsManager::instance(); }

  // What the caller heard, in order.
  std::vector<bool> heard;
  // The callback holds the fixture and appends, so a second report would show up as an extra
  // entry. Tests that show more than once clear the list before each show.
  MovieAdsManager::Callback Listen() {
    return [this](bool watched) { heard.push_back(watched); };
  }
};

TEST_F(RewardedAdsTest, StartUpInitialisesBothProvidersLogsTheAdaptersAndPreloadsAnAdEach) {
  platform::LogCapture log;
  MovieAdsManager& ads = Start();
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Initialize mediation Count : 2"));
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Adapter: AdapterA is initialized."));
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Adapter: AdapterB is not ready."));
  EXPECT_EQ(first().RewardedUnitId(), "unit-test");
  // The id is worked out from the flag at each call, so the flip shows at once and asks for no new
  // ad: the load count below is still 1.
  first().isTest = false;
  EXPECT_EQ(first().RewardedUnitId(), "unit-live");
  EXPECT_EQ(first().loadState(), Load::Loaded);
  EXPECT_EQ(second().loaded_state, Loaded::Loaded);
  EXPECT_TRUE(PlacementAds::initialized());
  // The isTest setting picks the first provider's unit id but does not put this provider into test
  // mode.
  EXPECT_FALSE(PlacementAds::testMode());
  EXPECT_TRUE(ads.IsReady());
  EXPECT_EQ(MediationAds::loadCount(), 1);
  EXPECT_EQ(PlacementAds::loadCount(), 1);
}

TEST_F(RewardedAdsTest, TheFirstReadyProviderShowsAndANoneReadyShowIsRefused) {
  struct Case {
    const char* what;
    bool firstFills;
    PlacementLoadOutcome secondLoads;
    bool started;
    int firstShows, secondShows;
    // The second provider's state right after the call.
    Loaded secondAfter;
  };
  const std::vector<Case> cases = {
      {"both ready", true, PlacementLoadOutcome::Loaded, true, 1, 0, Loaded::Loaded},
      {"only the second loaded", false, PlacementLoadOutcome::Loaded, true, 0, 1, Loaded::None},
      {"neither, the second idle", false, PlacementLoadOutcome::NoFill, false, 0, 0, Loaded::Loading},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Scripted outcomes are used up in order, one for each load: this one goes to the load at
    // start, the two refusals below to later loads.
    MediationAds::ScriptLoad(c.firstFills);
    PlacementAds::ScriptLoad(c.secondLoads);
    // Nothing else fills meanwhile.
    MediationAds::ScriptLoad(false);
    MediationAds::ScriptLoad(false);
    // A fresh run: the providers of the last case go with their engine.
    engine.reset();
    // The old engine is already gone at this point. Assigning without the reset above would build
    // the new one while the old one still lived.
    engine = std::make_unique<platform::Engine>(std::make_unique<platform::ManualClock>());
    MovieAdsManager& ads = Start();
    heard.clear();
    EXPECT_EQ(ads.ShowAds(Listen()), c.started);
    // Row by row: still Loaded, because the first provider took the show; None, because showing
    // uses the placement up; Loading, because the refused call itself starts a load.
    EXPECT_EQ(second().loaded_state, c.secondAfter);
    EXPECT_TRUE(heard.empty()) << "never within the call";
    Step(20);
    EXPECT_EQ(MediationAds::showCount(), c.firstShows);
    EXPECT_EQ(PlacementAds::showCount(), c.secondShows);
    // A refused call returns false and does not run the callback, so the caller has to act on the
    // return value.
    EXPECT_EQ(heard, c.started ? std::vector<bool>{true} : std::vector<bool>{});
    MediationAds::Reset();
    PlacementAds::Reset();
    // Comes after the two resets, so the next row starts with zero counts, no script left over and
    // the fixture's times.
    AdsSettings::ConfigureStandIns(AdsSettings::Current());
  }
}

TEST_F(RewardedAdsTest, TheFirstProviderReportsOneFrameLaterOnceAndReloadsAfterEveryShow) {
  struct Case {
    AdShowOutcome outcome;
    bool watched;
    // The show's end comes at half the play time when closed early, at once when it failed.
    float endsAfter;
  };
  MovieAdsManager& ads = Start();
  for (const Case& c : {Case{AdShowOutcome::ClosedEarly, false, kPlay / 2}, Case{AdShowOutcome::Watched, true, kPlay},
                        Case{AdShowOutcome::Failed, false, 0.0f}}) {
    SCOPED_TRACE(static_cast<int>(c.outcome));
    // Each pass shows the ad that the pass before it reloaded, so the wait at the end of the loop
    // must outlast a load.
    ASSERT_EQ(first().loadState(), Load::Loaded);
    const int loads = MediationAds::loadCount();
    heard.clear();
    MediationAds::ScriptShow(c.outcome);
    ASSERT_TRUE(ads.ShowAds(Listen()));
    EXPECT_EQ(first().showResult(), MediationAdsManager::AdsShowResult::Wait);
    // Up to the frame of the end event (a failure comes on the next frame).
    const int endFrame = std::max(1, static_cast<int>(c.endsAfter / kStep + 0.5f));
    // The early close ends at 0.5 / 0.1 + 0.5, cut to frame 5; the full play ends at frame 10; the
    // failure gives 0, which max lifts to 1. The added half keeps a quotient just under a whole
    // number from losing a frame.
    Step(endFrame);
    EXPECT_TRUE(heard.empty()) << "the result waits a frame";
    EXPECT_EQ(first().loadState(), Load::Loading) << "a new ad is asked for at the end";
    EXPECT_EQ(MediationAds::loadCount(), loads + 1);
    Step(1);
    EXPECT_EQ(heard, std::vector<bool>{c.watched});
    Step(10);
    EXPECT_EQ(heard, std::vector<bool>{c.watched}) << "a close after the reward reports nothing more";
    EXPECT_EQ(first().showResult(), MediationAdsManager::AdsShowResult::None);
  }
}

TEST_F(RewardedAdsTest, AnExpiredFirstProviderAdIsReplacedAtTheReadinessCheck) {
  AdsSettings settings = AdsSettings::Current();
  settings.mediation.adLifetimeSeconds = 1.0f;
  // Set before the first load. That load ends about 0.3 s into the one second that Start steps, so
  // the ad is then some 0.7 s old and still good; the 15 frames below take it past its 1 s.
  MediationAds::Configure(settings.mediation);
  Start();
  ASSERT_EQ(first().loadState(), Load::Loaded);
  Step(15);
  EXPECT_EQ(MediationAds::loadCount(), 1) << "nothing notices the expiry before the check";
  // This check is more than a query: when it finds the ad expired, it starts the next load itself,
  // as the two lines below show.
  EXPECT_FALSE(first().is_ready_video_ads());
  EXPECT_EQ(first().loadState(), Load::Loading);
  EXPECT_EQ(MediationAds::loadCount(), 2);
  Step(4);
  EXPECT_TRUE(first().is_ready_video_ads());
}

TEST_F(RewardedAdsTest, AFailedFirstLoadWaitsUntilAnAdIsAskedFor) {
  MediationAds::ScriptLoad(false);
  platform::LogCapture log;
  Start();
  EXPECT_EQ(first().loadState(), Load::None);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "rewarded ad failed to load : No fill."));
  Step(20);
  EXPECT_EQ(MediationAds::loadCount(), 1);
  heard.clear();
  // Shown directly: refused at once, and a load starts.
  first().show_video_ads(Listen());
  // No frame is stepped in between: this refusal runs the callback inside the call, while ShowAds
  // reports a refusal by its return value alone.
  EXPECT_EQ(heard, std::vector<bool>{false});
  EXPECT_EQ(first().loadState(), Load::Loading);
}

TEST_F(RewardedAdsTest, TheSecondProviderCallsBackFromItsEventsAndLoadsAgain) {
  struct Case {
    const char* what;
    AdShowOutcome outcome;
    bool watched;
  };
  MediationAds::ScriptLoad(false);
  MovieAdsManager& ads = Start();
  for (const Case& c : {Case{"completed", AdShowOutcome::Watched, true}, Case{"skipped", AdShowOutcome::ClosedEarly, false},
                        Case{"show failed", AdShowOutcome::Failed, false}}) {
    SCOPED_TRACE(c.what);
    // The first provider never fills here.
    MediationAds::ScriptLoad(false);
    // Lets the second provider finish the reload from the pass before. The refusal queued above is
    // for a load that the first provider may start in this pass.
    Step(10);
    ASSERT_EQ(second().loaded_state, Loaded::Loaded);
    const int loads = PlacementAds::loadCount();
    heard.clear();
    PlacementAds::ScriptShow(c.outcome);
    ASSERT_TRUE(ads.ShowAds(Listen()));
    // The placement counts as used from the moment the show starts, not from its end.
    EXPECT_EQ(second().loaded_state, Loaded::None);
    Step(static_cast<int>(kPlay / kStep) + 2);
    EXPECT_EQ(heard, std::vector<bool>{c.watched});
    EXPECT_EQ(PlacementAds::loadCount(), loads + 1) << "a new placement is loading";
  }
  // The callback stays with the provider until the next show replaces it.
  EXPECT_TRUE(static_cast<bool>(second().callback));
}

TEST_F(RewardedAdsTest, ASecondProviderTimeOutIsRetriedAtOnceAndOtherLoadFailuresWait) {
  MediationAds::ScriptLoad(false);
  PlacementAds::ScriptLoad(PlacementLoadOutcome::TimedOut);
  PlacementAds::ScriptLoad(PlacementLoadOutcome::NoFill);
  // Start is not used here, because its ten frames would run past the moment of the retry.
  MovieAdsManager::Instance();
  // Initialised, then the first load times out 0.3 s later: the retry starts in that same frame.
  Step(5);
  EXPECT_EQ(PlacementAds::loadCount(), 2);
  EXPECT_EQ(second().loaded_state, Loaded::Loading);
  // The retry takes the second scripted outcome and ends 0.3 s later. If no fill were retried as
  // well, the count at the end would pass 2.
  Step(5);
  EXPECT_EQ(second().loaded_state, Loaded::None) << "no fill is not retried";
  Step(20);
  EXPECT_EQ(PlacementAds::loadCount(), 2);
}

TEST_F(RewardedAdsTest, ASecondCopyOfAProviderRemovesItself) {
  Start();
  MediationAdsManager* firstInstance = &first();
  PlacementAdsManager* secondInstance = &second();
  platform::SceneNode* copyNode = engine->CreateNode("copy");
  copyNode->AddComponent<MediationAdsManager>();
  // The copies remove themselves, so they are watched through references that can tell when the
  // object is gone; a raw pointer would dangle after the step.
  platform::ObjectRef<platform::SceneNode> copy(copyNode);
  platform::SceneNode* holder = engine->CreateNode("holder");
  platform::ObjectRef<PlacementAdsManager> copySecond(holder->AddComponent<PlacementAdsManager>());
  platform::ObjectRef<platform::SceneNode> holderRef(holder);
  Step(1);
  EXPECT_FALSE(copy.IsAlive()) << "the first provider's copy takes its object";
  EXPECT_FALSE(copySecond.IsAlive()) << "the second provider's copy takes only itself";
  EXPECT_TRUE(holderRef.IsAlive());
  EXPECT_EQ(&first(), firstInstance);
  EXPECT_EQ(&second(), secondInstance);
  // Still the one load from the start: a copy goes away without asking for an ad of its own.
  EXPECT_EQ(MediationAds::loadCount(), 1);
}

TEST_F(RewardedAdsTest, APlayingVideoPutsItsScreenOverTheWindowsUntilItEnds) {
  MovieAdsManager& ads = Start();
  ASSERT_TRUE(ads.ShowAds(Listen()));
  Step(1);
  platform::AdStandInHost* host = platform::AdStandInHost::Get();
  ASSERT_NE(host, nullptr);
  platform::SceneNode* screen = host->screen();
  ASSERT_NE(screen, nullptr);
  std::vector<std::string> texts;
  for (const platform::Label* label : screen->GetComponentsInChildren<platform::Label>(true)) texts.push_back(label->text());
  EXPECT_EQ(texts, (std::vector<std::string>{"Rewarded video", "1"}));
  // One frame has already passed, so these eleven carry the video beyond its tenth, by which time
  // the screen is gone and the callback has run.
  Step(static_cast<int>(kPlay / kStep) + 1);
  EXPECT_EQ(host->screen(), nullptr);
  EXPECT_EQ(heard, std::vector<bool>{true});
}

}  // namespace

namespace {

TEST_F(RewardedAdsTest, TheSecondProviderWithoutAGameIdFailsItsStartAndLoadsNothing) {
  AdsSettings settings = AdsSettings::Current();
  settings.gameId = "";
  // Replaced before Start, because the id is used when the provider initialises there.
  AdsSettings::Set(settings);
  platform::LogCapture log;
  Start();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "video ads initialization failed: INVALID_ARGUMENT - The game id is empty."));
  EXPECT_FALSE(PlacementAds::initialized());
  // A load needs a finished initialisation, so none is even tried and the state stays None instead
  // of Loading.
  EXPECT_EQ(PlacementAds::loadCount(), 0);
  EXPECT_EQ(second().loaded_state, Loaded::None);
}

}  // namespace
