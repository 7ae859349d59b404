#include "net/movie_ads_manager.h"

#include <utility>

#include "platform/services/rewarded_ad.h"

bool MovieAdsManager::IsReady() const { return platform::RewardedAd::IsReady(); }

bool MovieAdsManager::ShowAds(Callback onEnd) {
  if (!platform::RewardedAd::Start()) return false;
  if (playing.IsRunning()) StopRoutine(playing);
  callback = std::move(onEnd);
  const platform::RewardedAd::Setup& setup = platform::RewardedAd::Current();
  playing = StartRoutine(Play(setup.playSeconds, setup.watched));
  return true;
}

platform::Routine MovieAdsManager::Play(float seconds, bool watched) {
  // A video always ends after the call that started it, at the earliest on the next frame.
  if (seconds > 0.0f)
    co_await platform::WaitForSecondsRealtime{seconds};
  else
    co_await platform::NextFrame{};
  // Taken first: the answer may start the next video.
  Callback done = std::move(callback);
  callback = nullptr;
  if (done) done(watched);
}
