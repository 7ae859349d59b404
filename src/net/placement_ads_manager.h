#pragma once
// The second rewarded-video provider: a video-ads service serving ads by placement. It keeps one
// placement loaded in advance, reloads after every show, retries a timed-out load at once, and calls
// the caller straight from its show events. One instance for the whole run; a second copy removes
// itself.
#include <functional>
#include <string>

#include "platform/component.h"
#include "platform/object.h"
#include "platform/services/placement_ads.h"

class PlacementAdsManager : public platform::Component,
                            public platform::PlacementInitListener,
                            public platform::PlacementLoadListener,
                            public platform::PlacementShowListener {
 public:
  static constexpr const char* ClassName = "PlacementAdsManager";
  enum class LoadState { None = 0, Loading = 1, Loaded = 2 };
  using Callback = std::function<void(bool watched)>;

  static PlacementAdsManager* instance() { return instance_.Get(); }

  // Kept until the next ShowAd replaces it.
  Callback callback;
  LoadState loaded_state = LoadState::None;

  bool IsReady() const { return loaded_state == LoadState::Loaded; }
  void ShowRewardedVideo();
  void ShowAd(Callback onEnd);
  void load_video_ads();

  void OnInitializationComplete() override;
  void OnInitializationFailed(platform::PlacementInitError error, const std::string& message) override;
  void OnPlacementLoaded(const std::string& placementId) override;
  void OnPlacementFailedToLoad(const std::string& placementId, platform::PlacementLoadError error,
                               const std::string& message) override;
  void OnShowFailure(const std::string& placementId, platform::PlacementShowError error, const std::string& message) override;
  void OnShowStart(const std::string& placementId) override;
  void OnShowClick(const std::string& placementId) override;
  void OnShowComplete(const std::string& placementId, platform::PlacementShowCompletion completion) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static inline platform::ObjectRef<PlacementAdsManager> instance_;
};
