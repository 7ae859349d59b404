#pragma once
// The one entry point of rewarded videos: it asks the two providers in a fixed order, shows the
// first ready ad and tells the caller whether it was watched to its reward. Its object holds the two
// provider components, all kept for the whole run.
#include <functional>

#include "core/mono_singleton.h"
#include "platform/object.h"

class MediationAdsManager;
class PlacementAdsManager;

class MovieAdsManager : public MonoSingleton<MovieAdsManager> {
 public:
  static constexpr const char* ClassName = "MovieAdsManager";
  // watched: the video was seen to its reward.
  using Callback = std::function<void(bool watched)>;

  // Whether a show could start now; an idle second provider starts loading.
  bool IsReady();
  // Shows a video from the first ready provider; false, and the callback never called, when none
  // was ready. Otherwise the callback hears true for a watched video and false for any other end.
  bool ShowAds(Callback callback);

  MediationAdsManager* mediation() const { return mediation_.Get(); }
  PlacementAdsManager* placement() const { return placement_.Get(); }

 protected:
  void init() override;

 private:
  // 2: the first provider is ready; 1: the second; 0: none.
  int GetReadyAds();

  platform::ObjectRef<MediationAdsManager> mediation_;
  platform::ObjectRef<PlacementAdsManager> placement_;
};

// Compiled once, in movie_ads_manager.cpp.
extern template class MonoSingleton<MovieAdsManager>;
