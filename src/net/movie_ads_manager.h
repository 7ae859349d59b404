#pragma once
// Rewarded videos for the features that pay a reward for watching one. The provider is the
// platform's stand-in; a started video plays for its set time, then answers.
#include <functional>

#include "core/mono_singleton.h"
#include "platform/routine.h"

class MovieAdsManager : public MonoSingleton<MovieAdsManager> {
 public:
  static constexpr const char* ClassName = "MovieAdsManager";
  // watched: the video was seen to its reward.
  using Callback = std::function<void(bool watched)>;

  bool IsReady() const;
  // Starts a video; false, and the callback never called, when none is ready. Otherwise the
  // callback runs once when the video ends. A new show replaces the callback of one still playing.
  bool ShowAds(Callback callback);

 private:
  platform::Routine Play(float seconds, bool watched);

  Callback callback;
  platform::RoutineHandle playing;
};
