#pragma once
// The stand-in for the second rewarded-video provider, a video-ads service that serves ads by
// placement: no network; initialisation with a game id, test mode and listener answers complete
// (or failed for an empty game id), a placement load answers loaded or failed with an error kind
// (a time-out among them) after its latency, and a show of a loaded placement plays for its set
// time and answers through the show listener. Outcomes are scripted (tests, the demo) or drawn from
// the shared seeded source by the rates. Every answer comes through a listener on a later frame of
// the engine's unscaled clock, and only while the listener still exists. Main thread only.
#include <deque>
#include <string>

#include "platform/services/ad_stand_in_host.h"

namespace platform {

enum class PlacementInitError { Unknown, InvalidArgument };
enum class PlacementLoadError { Unknown, NoFill, Internal, TimedOut };
enum class PlacementShowError { NotReady, VideoPlayerError, Internal };
enum class PlacementShowCompletion { Completed, Skipped, Unknown };

class PlacementInitListener {
 public:
  virtual ~PlacementInitListener() = default;
  virtual void OnInitializationComplete() = 0;
  virtual void OnInitializationFailed(PlacementInitError error, const std::string& message) = 0;
};

class PlacementLoadListener {
 public:
  virtual ~PlacementLoadListener() = default;
  virtual void OnPlacementLoaded(const std::string& placementId) = 0;
  virtual void OnPlacementFailedToLoad(const std::string& placementId, PlacementLoadError error,
                                       const std::string& message) = 0;
};

class PlacementShowListener {
 public:
  virtual ~PlacementShowListener() = default;
  virtual void OnShowFailure(const std::string& placementId, PlacementShowError error, const std::string& message) = 0;
  virtual void OnShowStart(const std::string& placementId) = 0;
  virtual void OnShowClick(const std::string& placementId) = 0;
  virtual void OnShowComplete(const std::string& placementId, PlacementShowCompletion completion) = 0;
};

struct PlacementAdsSetup : AdStandInTimes {};

// What a scripted load answers.
enum class PlacementLoadOutcome { Loaded, NoFill, TimedOut };

class PlacementAds {
 public:
  using Setup = PlacementAdsSetup;

  static void Configure(const Setup& setup);
  static const Setup& Current();
  static void ScriptLoad(PlacementLoadOutcome outcome);
  static void ScriptShow(AdShowOutcome outcome);

  // The listener must be an engine object (a component); answers to a destroyed one are dropped.
  static void Initialize(const std::string& gameId, bool testMode, PlacementInitListener* listener);
  static bool initialized();
  static bool testMode();
  static void Load(const std::string& placementId, PlacementLoadListener* listener);
  // Shows a placement loaded before (each load serves one show).
  static void Show(const std::string& placementId, PlacementShowListener* listener);

  static int loadCount();
  static int showCount();
  // Forgets the setup, the scripts, the loaded placements and the counts (tests).
  static void Reset();
};

}  // namespace platform
