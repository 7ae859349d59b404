/*
 * Plays the part of an ad provider, with its progress kept in one static state. Configure and the
 * script calls choose the answers, Initialize must have answered before Load is accepted, and each
 * accepted Show uses up one answered load. Results go through Answer, which delays them on the
 * AdStandInHost and then calls the listener if it still exists. Scripted outcomes are taken first,
 * oldest first; with none left, Draw decides by the configured rate.
 */
#include "platform/services/placement_ads.h"

#include <map>
#include <utility>

#include "platform/object.h"

namespace platform {
namespace {

struct PlacementState {
  PlacementAdsSetup setup;
  std::deque<PlacementLoadOutcome> loads;
  std::deque<AdShowOutcome> shows;
  bool initialized = false;
  bool testMode = false;
  // Loads answered and not yet shown, by placement.
  std::map<std::string, int> loaded;
  int loadCount = 0;
  int showCount = 0;
};

PlacementState& State() {
  static PlacementState state;
  return state;
}

// Queues raise to run on the listener after the given seconds. The ObjectRef is resolved again
// when the time comes, so a listener destroyed meanwhile is skipped and not reached through a
// dangling pointer. Without a host or a listener nothing is queued, and state changes written
// inside raise do not happen either.
template <class L, class F>
void Answer(float seconds, L* listener, F raise) {
  AdStandInHost* host = AdStandInHost::Get();
  if (host == nullptr || listener == nullptr) return;
  host->After(seconds, [ref = ObjectRef<L>(listener), raise = std::move(raise)] {
    if (L* alive = ref.Get()) raise(*alive);
  });
}

}  // namespace

void PlacementAds::Configure(const Setup& setup) { State().setup = setup; }
const PlacementAds::Setup& PlacementAds::Current() { return State().setup; }
void PlacementAds::ScriptLoad(PlacementLoadOutcome outcome) { State().loads.push_back(outcome); }
void PlacementAds::ScriptShow(AdShowOutcome outcome) { State().shows.push_back(outcome); }
bool PlacementAds::initialized() { return State().initialized; }
bool PlacementAds::testMode() { return State().testMode; }
int PlacementAds::loadCount() { return State().loadCount; }
int PlacementAds::showCount() { return State().showCount; }

void PlacementAds::Reset() {
  State() = PlacementState{};
  // The host holds the screen, not the state, so replacing the state would not take down a showing
  // ad.
  if (AdStandInHost* host = AdStandInHost::Get()) host->HideScreen();
}

void PlacementAds::Initialize(const std::string& gameId, bool testMode, PlacementInitListener* listener) {
  Answer(State().setup.initSeconds, listener, [gameId, testMode](PlacementInitListener& to) {
    if (gameId.empty()) {
      to.OnInitializationFailed(PlacementInitError::InvalidArgument, "The game id is empty.");
      return;
    }
    // Set when the answer arrives, not when Initialize is called, so a first Load made in between
    // is refused with Internal.
    State().initialized = true;
    State().testMode = testMode;
    to.OnInitializationComplete();
  });
}

void PlacementAds::Load(const std::string& placementId, PlacementLoadListener* listener) {
  PlacementState& state = State();
  if (!state.initialized) {
    Answer(0.0f, listener, [placementId](PlacementLoadListener& to) {
      to.OnPlacementFailedToLoad(placementId, PlacementLoadError::Internal, "Not initialized.");
    });
    return;
  }
  // Counted only past the initialization check, so refused calls leave loadCount as it was.
  ++state.loadCount;
  PlacementLoadOutcome outcome = PlacementLoadOutcome::Loaded;
  // A scripted outcome skips the draw, so it takes nothing from the shared random source.
  if (!state.loads.empty()) {
    outcome = state.loads.front();
    state.loads.pop_front();
  } else if (!AdStandInHost::Draw(state.setup.fillRate)) {
    outcome = PlacementLoadOutcome::NoFill;
  }
  Answer(state.setup.loadSeconds, listener, [placementId, outcome](PlacementLoadListener& to) {
    switch (outcome) {
      case PlacementLoadOutcome::Loaded:
        // Counted on answering, not on asking: a Show before this point gets NotReady. Two
        // answered loads of one placement give 2 and allow two shows.
        ++State().loaded[placementId];
        to.OnPlacementLoaded(placementId);
        return;
      case PlacementLoadOutcome::NoFill:
        to.OnPlacementFailedToLoad(placementId, PlacementLoadError::NoFill, "No fill.");
        return;
      case PlacementLoadOutcome::TimedOut:
        to.OnPlacementFailedToLoad(placementId, PlacementLoadError::TimedOut, "The load timed out.");
        return;
    }
  });
}

void PlacementAds::Show(const std::string& placementId, PlacementShowListener* listener) {
  PlacementState& state = State();
  auto held = state.loaded.find(placementId);
  if (held == state.loaded.end() || held->second <= 0) {
    Answer(0.0f, listener, [placementId](PlacementShowListener& to) {
      to.OnShowFailure(placementId, PlacementShowError::NotReady, "The placement is not loaded.");
    });
    return;
  }
  // The load is used up before the outcome is chosen, so a show that ends as Failed costs one too
  // and still adds to showCount.
  if (--held->second == 0) state.loaded.erase(held);
  ++state.showCount;
  AdShowOutcome outcome = AdShowOutcome::Watched;
  if (!state.shows.empty()) {
    outcome = state.shows.front();
    state.shows.pop_front();
  } else if (!AdStandInHost::Draw(state.setup.watchRate)) {
    outcome = AdShowOutcome::ClosedEarly;
  }
  // Copied now, so a later Configure does not alter a show already under way.
  const float play = state.setup.playSeconds;
  if (outcome == AdShowOutcome::Failed) {
    Answer(0.0f, listener, [placementId](PlacementShowListener& to) {
      to.OnShowFailure(placementId, PlacementShowError::VideoPlayerError, "The video could not be played.");
    });
    return;
  }
  Answer(0.0f, listener, [placementId, play](PlacementShowListener& to) {
    if (AdStandInHost* host = AdStandInHost::Get()) host->ShowScreen(play);
    to.OnShowStart(placementId);
  });
  const bool watched = outcome == AdShowOutcome::Watched;
  // With playSeconds at 30, a watched video ends after 30 seconds and one closed early after 15.
  const float ends = watched ? play : play / 2.0f;
  // The picture goes with the video, whether or not its listener is still there.
  if (AdStandInHost* host = AdStandInHost::Get())
    host->After(ends, [] {
      if (AdStandInHost* shown = AdStandInHost::Get()) shown->HideScreen();
    });
  Answer(ends, listener, [placementId, watched](PlacementShowListener& to) {
    to.OnShowComplete(placementId, watched ? PlacementShowCompletion::Completed : PlacementShowCompletion::Skipped);
  });
}

}  // namespace platform
