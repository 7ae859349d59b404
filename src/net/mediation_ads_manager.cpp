/*
 * Keeps one rewarded ad loaded and reports the outcome of a show to the caller's callback. Awake
 * starts the initialisation, whose completion starts the first load; a closed or failed show
 * starts the next. loadState_ guards against overlapping loads, and showResult_ lets only the
 * first outcome of a show count. Platform callbacks that touch the manager hold an ObjectRef, so
 * they leave a destroyed manager alone.
 */
#include "net/mediation_ads_manager.h"

#include <utility>

#include "core/log_util.h"
#include "net/ads_settings.h"
#include "platform/engine.h"

namespace {

const char* Name(MediationAdsManager::LoadState state) {
  switch (state) {
    case MediationAdsManager::LoadState::None: return "None";
    case MediationAdsManager::LoadState::Loading: return "Loading";
    case MediationAdsManager::LoadState::Loaded: return "Loaded";
  }
  return "None";
}

}  // namespace

const std::string& MediationAdsManager::RewardedUnitId() const {
  const AdsSettings& settings = AdsSettings::Current();
  return isTest ? settings.testRewardedUnitId : settings.rewardedUnitId;
}

void MediationAdsManager::Awake() {
  // A second manager destroys its own node and leaves the registered one in place, without
  // initialising ads.
  if (MediationAdsManager* other = instance_.Get(); other != nullptr && other != this) {
    if (platform::SceneNode* own = node()) platform::Destroy(own);
    return;
  }
  instance_ = platform::ObjectRef<MediationAdsManager>(this);
  isTest = AdsSettings::Current().isTest;
  platform::DontDestroyOnLoad(this);
  init();
}

void MediationAdsManager::OnDestroy() {
  destroy_google_ads();
  // A duplicate being destroyed must not clear the reference to the live manager.
  if (instance_.Get() == this || instance_.IsDestroyed()) instance_.Reset();
}

void MediationAdsManager::init() {
  platform::MediationAds::Initialize([self = platform::ObjectRef<MediationAdsManager>(this)](
                                         const platform::MediationInitStatus& status) {
    if (MediationAdsManager* alive = self.Get()) alive->InitializeMediation(status);
  });
}

void MediationAdsManager::InitializeMediation(const platform::MediationInitStatus& status) {
  // Loading starts whatever the adapters report; their states are only logged.
  load_google_ads();
  LogUtil::LogFormat("Initialize mediation Count : {0}", static_cast<int>(status.adapters.size()));
  for (const platform::MediationAdapterStatus& adapter : status.adapters)
    LogUtil::Log("Adapter: " + adapter.name + (adapter.ready ? " is initialized." : " is not ready."));
}

void MediationAdsManager::load_google_ads() {
  LogUtil::Log(std::string("rewarded ad load state : ") + Name(loadState_));
  if (loadState_ != LoadState::None) return;
  // Has to come before the Loading state is set, because it resets loadState_ to None.
  destroy_google_ads();
  loadState_ = LoadState::Loading;
  platform::MediationAds::LoadRewarded(
      RewardedUnitId(), [self = platform::ObjectRef<MediationAdsManager>(this)](
                            std::shared_ptr<platform::MediationRewardedAd> ad, const std::optional<std::string>& error) {
        MediationAdsManager* manager = self.Get();
        if (manager == nullptr) {
          // With the manager gone nobody would take the ad over, so it is released here.
          if (ad) ad->Destroy();
          return;
        }
        if (error || !ad) {
          LogUtil::LogError("rewarded ad failed to load : " + error.value_or("no ad"));
          // Back to None so that the next readiness check or show request can load again; there is
          // no retry from here.
          manager->loadState_ = LoadState::None;
          return;
        }
        manager->rewardedAd_ = std::move(ad);
        manager->loadState_ = LoadState::Loaded;
        platform::MediationRewardedAd& held = *manager->rewardedAd_;
        held.OnAdFullScreenContentOpened = [] { LogUtil::Log("rewarded ad full screen content opened."); };
        held.OnAdImpressionRecorded = [] { LogUtil::Log("rewarded ad recorded an impression."); };
        held.OnAdClicked = [] { LogUtil::Log("rewarded ad was clicked."); };
        held.OnAdPaid = [](int64_t micros, const std::string& currency) {
          LogUtil::LogFormat("rewarded ad paid {0} {1}.", micros, currency);
        };
        held.OnAdFullScreenContentClosed = [self] {
          if (MediationAdsManager* alive = self.Get()) alive->OnClosed();
        };
        held.OnAdFullScreenContentFailed = [self](const std::string& failure) {
          if (MediationAdsManager* alive = self.Get()) alive->OnFailed(failure);
        };
      });
}

void MediationAdsManager::destroy_google_ads() {
  if (rewardedAd_) rewardedAd_->Destroy();
  rewardedAd_.reset();
  loadState_ = LoadState::None;
  showResult_ = AdsShowResult::None;
}

// Asking also drives loading: an idle manager without an ad starts a load, and a loaded ad that
// can no longer be shown is replaced. That call answers false, since a replacement has only been
// requested.
bool MediationAdsManager::is_loaded_google_ads() {
  bool ready = false;
  if (rewardedAd_ && loadState_ == LoadState::Loaded && rewardedAd_->CanShowAd()) {
    ready = true;
  } else if (loadState_ == LoadState::Loaded) {
    // The held ad is gone or expired.
    loadState_ = LoadState::None;
    load_google_ads();
    return false;
  }
  if (!rewardedAd_ && loadState_ == LoadState::None) load_google_ads();
  return ready;
}

bool MediationAdsManager::is_ready_video_ads() { return is_loaded_google_ads(); }

bool MediationAdsManager::show_google_ads() {
  if (!(rewardedAd_ && loadState_ == LoadState::Loaded && rewardedAd_->CanShowAd())) {
    LogUtil::Log("rewarded ad is not ready yet.");
    if (loadState_ == LoadState::None) load_google_ads();
    return false;
  }
  // Set before Show, so an outcome reported from within it already finds Wait.
  showResult_ = AdsShowResult::Wait;
  rewardedAd_->Show([self = platform::ObjectRef<MediationAdsManager>(this)](const platform::MediationReward&) {
    if (MediationAdsManager* alive = self.Get()) alive->OnReward();
  });
  return true;
}

void MediationAdsManager::show_video_ads(Callback callback) {
  callback_ = std::move(callback);
  if (show_google_ads()) return;
  // Moved out first, so the refused callback may itself call show_video_ads without its new
  // callback being cleared.
  Callback refused = std::move(callback_);
  callback_ = nullptr;
  if (refused) refused(false);
}

void MediationAdsManager::OnReward() {
  // A reward takes showResult_ from Wait to Success and back to None. The close that follows finds
  // None, so it reports no skip and only loads the next ad.
  if (showResult_ != AdsShowResult::Wait) return;
  showResult_ = AdsShowResult::Success;
  HandleShowResult(ShowResult::Finished);
  showResult_ = AdsShowResult::None;
}

void MediationAdsManager::OnClosed() {
  if (showResult_ == AdsShowResult::Wait) {
    showResult_ = AdsShowResult::Skip;
    HandleShowResult(ShowResult::Skipped);
    showResult_ = AdsShowResult::None;
  }
  // load_google_ads returns at once unless the state is None.
  loadState_ = LoadState::None;
  load_google_ads();
}

void MediationAdsManager::OnFailed(const std::string& error) {
  LogUtil::LogError("rewarded ad failed to show full screen content : " + error);
  if (showResult_ == AdsShowResult::Wait) {
    showResult_ = AdsShowResult::Fail;
    HandleShowResult(ShowResult::Failed);
    showResult_ = AdsShowResult::None;
  }
  loadState_ = LoadState::None;
  load_google_ads();
}

void MediationAdsManager::HandleShowResult(ShowResult result) { StartRoutine(RunWaitForFrame(result)); }

platform::Routine MediationAdsManager::RunWaitForFrame(ShowResult result) {
  // The callback runs a frame later, outside the ad's own callback. The result travels as a
  // parameter because showResult_ has been reset by then.
  co_await platform::NextFrame{};
  // Taken before the call: the caller may start the next show from it.
  Callback done = std::move(callback_);
  // A moved-from std::function is in an unspecified state, so it is emptied explicitly.
  callback_ = nullptr;
  switch (result) {
    case ShowResult::Finished:
      if (done) done(true);
      LogUtil::Log("rewarded ad watched to its reward.");
      break;
    case ShowResult::Skipped:
      LogUtil::Log("rewarded ad skipped.");
      if (done) done(false);
      break;
    case ShowResult::Failed:
      LogUtil::LogError("rewarded ad show failed.");
      if (done) done(false);
      break;
  }
}
