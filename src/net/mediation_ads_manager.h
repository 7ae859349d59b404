#pragma once
// The first rewarded-video provider: a mobile ads SDK with mediation adapters. It keeps one ad loaded
// in advance, reloads after every show, close or failure, and hands each show's outcome to the
// caller one frame later. One instance for the whole run; a second copy removes its object.
#include <functional>
#include <memory>
#include <string>

#include "platform/component.h"
#include "platform/object.h"
#include "platform/routine.h"
#include "platform/services/mediation_ads.h"

class MediationAdsManager : public platform::Component {
 public:
  static constexpr const char* ClassName = "MediationAdsManager";
  enum class LoadState { None = 0, Loading = 1, Loaded = 2 };
  enum class AdsShowResult { None = 0, Wait = 1, Fail = 2, Skip = 3, Success = 4 };
  enum class ShowResult { Failed = 0, Skipped = 1, Finished = 2 };
  using Callback = std::function<void(bool watched)>;

  static MediationAdsManager* instance() { return instance_.Get(); }

  // Chooses the test or the production unit id; from the settings unless changed.
  bool isTest = true;
  const std::string& RewardedUnitId() const;

  // Keeps the callback and shows the loaded ad; when it cannot, calls the callback with false at
  // once and forgets it.
  void show_video_ads(Callback callback);
  bool is_ready_video_ads();

  LoadState loadState() const { return loadState_; }
  AdsShowResult showResult() const { return showResult_; }
  bool holdsAd() const { return rewardedAd_ != nullptr; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void init();
  void load_google_ads();
  bool is_loaded_google_ads();
  bool show_google_ads();
  void destroy_google_ads();
  void InitializeMediation(const platform::MediationInitStatus& status);
  void HandleShowResult(ShowResult result);
  platform::Routine RunWaitForFrame(ShowResult result);
  void OnReward();
  void OnClosed();
  void OnFailed(const std::string& error);

  static inline platform::ObjectRef<MediationAdsManager> instance_;
  Callback callback_;
  std::shared_ptr<platform::MediationRewardedAd> rewardedAd_;
  LoadState loadState_ = LoadState::None;
  AdsShowResult showResult_ = AdsShowResult::None;
};
