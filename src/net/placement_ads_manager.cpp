/*
 * Drives rewarded video through a cycle of loading, showing and loading again, with loaded_state
 * deciding which step may start. Awake registers the surviving instance as listener, and the
 * service's events then move the state on. ShowAd stores the callback, and the show events answer
 * it with true only for a video watched to the end.
 */
#include "net/placement_ads_manager.h"

#include <utility>

#include "core/log_util.h"
#include "net/ads_settings.h"
#include "platform/engine.h"

namespace {

const char* Name(platform::PlacementLoadError error) {
  switch (error) {
    case platform::PlacementLoadError::Unknown: return "UNKNOWN";
    case platform::PlacementLoadError::NoFill: return "NO_FILL";
    case platform::PlacementLoadError::Internal: return "INTERNAL_ERROR";
    case platform::PlacementLoadError::TimedOut: return "TIMEOUT";
  }
  // Reached only by a value outside the listed enumerators.
  return "UNKNOWN";
}

const char* Name(platform::PlacementShowError error) {
  switch (error) {
    case platform::PlacementShowError::NotReady: return "NOT_READY";
    case platform::PlacementShowError::VideoPlayerError: return "VIDEO_PLAYER_ERROR";
    case platform::PlacementShowError::Internal: return "INTERNAL_ERROR";
  }
  return "INTERNAL_ERROR";
}

const char* Name(platform::PlacementInitError error) {
  return error == platform::PlacementInitError::InvalidArgument ? "INVALID_ARGUMENT" : "UNKNOWN";
}

}  // namespace

void PlacementAdsManager::Awake() {
  loaded_state = LoadState::None;
  // A second copy leaves before Initialize, so it never registers itself as a listener.
  if (PlacementAdsManager* other = instance_.Get(); other != nullptr && other != this) {
    platform::Destroy(this);
    return;
  }
  instance_ = platform::ObjectRef<PlacementAdsManager>(this);
  platform::DontDestroyOnLoad(this);
  platform::PlacementAds::Initialize(AdsSettings::Current().gameId, false, this);
}

void PlacementAdsManager::OnDestroy() {
  // A duplicate being destroyed must not clear the reference to the live instance; only the owner,
  // or a reference whose object is already destroyed, resets it.
  if (instance_.Get() == this || instance_.IsDestroyed()) instance_.Reset();
}

void PlacementAdsManager::load_video_ads() {
  // Lets one load run at a time and keeps an ad that is already loaded.
  if (loaded_state != LoadState::None) return;
  loaded_state = LoadState::Loading;
  platform::PlacementAds::Load(AdsSettings::Current().rewardedPlacementId, this);
}

void PlacementAdsManager::ShowRewardedVideo() {
  if (loaded_state == LoadState::None) load_video_ads();
  // A show asked for while the ad is still loading is not queued; the call just returns.
  if (loaded_state != LoadState::Loaded) return;
  // Cleared before Show, so a second call can't show the same ad again and the reload after the
  // show gets past its guard.
  loaded_state = LoadState::None;
  platform::PlacementAds::Show(AdsSettings::Current().rewardedPlacementId, this);
}

void PlacementAdsManager::ShowAd(Callback onEnd) {
  // Stored before the show starts, so an event raised during that call already finds it. It is
  // replaced even when no ad is ready.
  callback = std::move(onEnd);
  ShowRewardedVideo();
}

void PlacementAdsManager::OnInitializationComplete() {
  LogUtil::Log("video ads initialization complete.");
  load_video_ads();
}

void PlacementAdsManager::OnInitializationFailed(platform::PlacementInitError error, const std::string& message) {
  // The state stays None, so a later ShowRewardedVideo still tries to load.
  LogUtil::LogError(std::string("video ads initialization failed: ") + Name(error) + " - " + message);
}

void PlacementAdsManager::OnPlacementLoaded(const std::string& placementId) {
  LogUtil::Log("video ad loaded: " + placementId);
  loaded_state = LoadState::Loaded;
}

void PlacementAdsManager::OnPlacementFailedToLoad(const std::string& placementId, platform::PlacementLoadError error,
                                                  const std::string& message) {
  LogUtil::Log("video ad " + placementId + " failed to load: " + Name(error) + " - " + message);
  // Must come before the retry, which would return at once while the state is Loading.
  loaded_state = LoadState::None;
  // Other errors, such as no fill, are not retried here; the next load waits for another call to
  // load_video_ads or ShowRewardedVideo.
  if (error == platform::PlacementLoadError::TimedOut) load_video_ads();
}

void PlacementAdsManager::OnShowFailure(const std::string& placementId, platform::PlacementShowError error,
                                        const std::string& message) {
  LogUtil::Log("video ad " + placementId + " failed to show: " + Name(error) + " - " + message);
  // Reloading comes before the callback, so a caller that asks for the next show from it finds the
  // load already requested.
  load_video_ads();
  // A copy: the caller may start the next show from it, which replaces the kept one.
  if (Callback call = callback) call(false);
}

void PlacementAdsManager::OnShowStart(const std::string& placementId) {
  (void)placementId;
  loaded_state = LoadState::None;
}

void PlacementAdsManager::OnShowClick(const std::string& placementId) { (void)placementId; }

void PlacementAdsManager::OnShowComplete(const std::string& placementId, platform::PlacementShowCompletion completion) {
  LogUtil::Log("video ad " + placementId + " show complete.");
  load_video_ads();
  // Any completion other than Completed reports false, so the caller can withhold the reward.
  if (Callback call = callback) call(completion == platform::PlacementShowCompletion::Completed);
}
