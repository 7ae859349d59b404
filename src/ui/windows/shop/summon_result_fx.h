#pragma once
// The opening effect of a summon result: one opening skeleton per layout, the light lines and the
// twinkle. The clips' own events drive the sounds, the lights and the end of the effect.
//
// The template's parts: "openStart0".."openStartN" (one per layout), "lightLineNormal",
// "lightLineRare", "twinkle" (each a SkeletonGraphic). Template fields: "skeletonData" (the address of
// the skeleton data, loaded when a graphic has none) and, per part, {"isLoop", "clipNames"} under the
// part's name ("openStarts" takes a list).
#include <functional>
#include <string>
#include <vector>

#include "platform/component.h"

namespace platform {
class SkeletonGraphic;
class TrackEntry;
struct SkeletonEvent;
class SkeletonDataAsset;
}  // namespace platform

class SummonResultFx : public platform::Component {
 public:
  static constexpr const char* ClassName = "SummonResultFx";
  static constexpr const char* START_SOUND = "summon/start_sound";
  static constexpr const char* TWINKLE_SOUND = "summon/twinkle_sound";

  // One skeletal-animation effect and its clip sequence.
  struct SpineFx {
    platform::SkeletonGraphic* spine = nullptr;
    bool isLoop = false;
    std::vector<std::string> clipNames;

    void PlayAnimation(float speed);
    // The last clip's end state.
    void Complete();
    void SetActive(bool active);
  };

  SummonResultFx() = default;
  SummonResultFx(const SummonResultFx& other);

  void Initialize();
  void Play(bool isRare, int index);
  void Complete(int index, bool withCallbacks);
  void OnComplete();

  void OnStartEvent(platform::TrackEntry* entry, const platform::SkeletonEvent& event);
  void OnTwinkleEvent(platform::TrackEntry* entry, const platform::SkeletonEvent& event);

  bool IsComplete() const { return isComplete; }
  bool IsRare() const { return isRare; }

  SpineFx lightLineNormal;
  SpineFx lightLineRare;
  std::vector<SpineFx> openStarts;
  SpineFx twinkle;
  std::string skeletonData;
  std::function<void()> onComplete;

 protected:
  void Awake() override;

 private:
  void Subscribe();
  void OnDataLoaded(platform::SkeletonDataAsset* asset);

  bool isComplete = false;
  bool isRare = false;
  bool ignoreCompleteCallback = false;
  bool loadStarted = false;
  int playingIndex = -1;
};
