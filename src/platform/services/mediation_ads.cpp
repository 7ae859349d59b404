#include "platform/services/mediation_ads.h"

#include <utility>

#include "platform/engine.h"

namespace platform {
namespace {

struct MediationState {
  MediationAdsSetup setup;
  std::deque<bool> loads;
  std::deque<AdShowOutcome> shows;
  bool initialized = false;
  int loadCount = 0;
  int showCount = 0;
};

MediationState& State() {
  static MediationState state;
  return state;
}

double Now() {
  const Engine* engine = Engine::Current();
  return engine != nullptr ? engine->clock().unscaledTimeAsDouble() : 0.0;
}

// An event of a show. The show holds its ad: a video that started plays to its end and raises its
// events, even when its holder has destroyed the ad meanwhile.
template <class F>
std::function<void()> ToAd(std::shared_ptr<MediationRewardedAd> ad, F raise) {
  return [ad = std::move(ad), raise = std::move(raise)] { raise(*ad); };
}

}  // namespace

bool MediationRewardedAd::CanShowAd() const { return !shown_ && !destroyed_ && Now() < expiresAt_; }

void MediationRewardedAd::Destroy() { destroyed_ = true; }

void MediationRewardedAd::Show(std::function<void(const MediationReward&)> onReward) {
  AdStandInHost* host = AdStandInHost::Get();
  if (host == nullptr) return;
  const std::shared_ptr<MediationRewardedAd> self = shared_from_this();
  if (!CanShowAd()) {
    host->After(0.0f, ToAd(self, [](MediationRewardedAd& ad) {
      if (ad.OnAdFullScreenContentFailed) ad.OnAdFullScreenContentFailed("The ad can no longer be shown.");
    }));
    return;
  }
  shown_ = true;
  MediationAds::CountShow();
  const AdShowOutcome outcome = MediationAds::NextShow();
  const float play = State().setup.playSeconds;
  if (outcome == AdShowOutcome::Failed) {
    host->After(0.0f, ToAd(self, [](MediationRewardedAd& ad) {
      if (ad.OnAdFullScreenContentFailed) ad.OnAdFullScreenContentFailed("The video could not be played.");
    }));
    return;
  }
  host->After(0.0f, ToAd(self, [play](MediationRewardedAd& ad) {
    if (AdStandInHost* shown = AdStandInHost::Get()) shown->ShowScreen(play);
    if (ad.OnAdFullScreenContentOpened) ad.OnAdFullScreenContentOpened();
    if (ad.OnAdImpressionRecorded) ad.OnAdImpressionRecorded();
  }));
  const bool watched = outcome == AdShowOutcome::Watched;
  const float ends = watched ? play : play / 2.0f;
  // The picture goes with the video, whether or not the ad is still held.
  host->After(ends, [] {
    if (AdStandInHost* shown = AdStandInHost::Get()) shown->HideScreen();
  });
  host->After(ends,
              ToAd(self, [watched, onReward = std::move(onReward)](MediationRewardedAd& ad) {
                if (watched) {
                  if (onReward) onReward(MediationReward{});
                  if (ad.OnAdPaid) ad.OnAdPaid(10000, "USD");
                }
                if (ad.OnAdFullScreenContentClosed) ad.OnAdFullScreenContentClosed();
              }));
}

void MediationAds::Configure(const Setup& setup) { State().setup = setup; }
const MediationAds::Setup& MediationAds::Current() { return State().setup; }
void MediationAds::ScriptLoad(bool fills) { State().loads.push_back(fills); }
void MediationAds::ScriptShow(AdShowOutcome outcome) { State().shows.push_back(outcome); }
bool MediationAds::initialized() { return State().initialized; }
int MediationAds::loadCount() { return State().loadCount; }
int MediationAds::showCount() { return State().showCount; }
void MediationAds::CountShow() { ++State().showCount; }

void MediationAds::Reset() {
  State() = MediationState{};
  if (AdStandInHost* host = AdStandInHost::Get()) host->HideScreen();
}

AdShowOutcome MediationAds::NextShow() {
  MediationState& state = State();
  if (!state.shows.empty()) {
    const AdShowOutcome next = state.shows.front();
    state.shows.pop_front();
    return next;
  }
  return AdStandInHost::Draw(state.setup.watchRate) ? AdShowOutcome::Watched : AdShowOutcome::ClosedEarly;
}

void MediationAds::Initialize(InitCompleted completed) {
  AdStandInHost* host = AdStandInHost::Get();
  if (host == nullptr) return;
  host->After(State().setup.initSeconds, [completed = std::move(completed)] {
    State().initialized = true;
    if (completed) completed(MediationInitStatus{State().setup.adapters});
  });
}

void MediationAds::LoadRewarded(const std::string& unitId, LoadCompleted completed) {
  AdStandInHost* host = AdStandInHost::Get();
  if (host == nullptr) return;
  MediationState& state = State();
  if (!state.initialized) {
    host->After(0.0f, [completed = std::move(completed)] {
      if (completed) completed(nullptr, std::string("Not initialized."));
    });
    return;
  }
  ++state.loadCount;
  bool fills = true;
  if (!state.loads.empty()) {
    fills = state.loads.front();
    state.loads.pop_front();
  } else {
    fills = AdStandInHost::Draw(state.setup.fillRate);
  }
  host->After(state.setup.loadSeconds, [fills, unitId, completed = std::move(completed)] {
    if (!completed) return;
    if (!fills) {
      completed(nullptr, std::string("No fill."));
      return;
    }
    completed(std::make_shared<MediationRewardedAd>(unitId, Now() + State().setup.adLifetimeSeconds), std::nullopt);
  });
}

}  // namespace platform
