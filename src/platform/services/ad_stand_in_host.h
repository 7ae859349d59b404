#pragma once
// What the two rewarded-video stand-ins share: their timed answers, run on the engine's unscaled
// clock (so a headless run repeats frame for frame), and the full-screen picture a playing video
// puts over every window. One host per engine, kept across scene loads, made on first use.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/component.h"
#include "platform/object.h"

namespace platform {

class Label;
class SceneNode;

// How a show ends.
enum class AdShowOutcome { Watched, ClosedEarly, Failed };

// Times and rates both stand-ins are set up with (settings, or a test).
struct AdStandInTimes {
  // Unscaled seconds from the call to the answer; 0 answers on the next frame.
  float initSeconds = 0.0f;
  float loadSeconds = 0.5f;
  // How long a video plays to its end; a video closed early closes halfway.
  float playSeconds = 3.0f;
  // Share of unscripted loads that bring an ad, and of unscripted shows watched to the end (the
  // rest close early), drawn from the shared seeded source. At 1 or 0 nothing is drawn.
  float fillRate = 1.0f;
  float watchRate = 1.0f;
};

class AdStandInHost : public Component {
 public:
  static constexpr const char* kNodeName = "AdStandIn";
  static constexpr const char* kScreenName = "RewardedVideoScreen";
  static constexpr const char* kScreenTitle = "Rewarded video";
  // Above every window canvas.
  static constexpr int kScreenSortingOrder = 32000;

  // The host of the current engine; nullptr without one.
  static AdStandInHost* Get();
  // `fire` runs in the host's update on the first frame whose unscaled time has reached now +
  // `seconds` (never within this call), after earlier answers due by then.
  void After(float seconds, std::function<void()> fire);
  // Shows the full-screen picture with a countdown of `seconds`; HideScreen takes it away.
  void ShowScreen(float seconds);
  void HideScreen();
  SceneNode* screen() const { return screen_.Get(); }
  size_t pendingCount() const { return timed_.size(); }

  // A draw from the shared seeded source: true with probability `rate`; nothing drawn at 0 or 1.
  static bool Draw(float rate);

 protected:
  void Update() override;

 private:
  struct Timed {
    double due = 0.0;
    uint64_t order = 0;
    std::function<void()> fire;
  };
  double Now() const;
  void ShowCountdown();

  std::vector<Timed> timed_;
  uint64_t nextOrder_ = 0;
  ObjectRef<SceneNode> screen_;
  ObjectRef<Label> countdown_;
  double screenEnds_ = 0.0;
};

}  // namespace platform
