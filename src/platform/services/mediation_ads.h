#pragma once
// The stand-in for the first rewarded-video provider, a mobile ads SDK with mediation adapters: no
// network; initialisation answers with its adapter list, a load by unit id answers an ad or an error
// after its latency, a loaded ad can be shown until its lifetime runs out, and a show plays for its
// set time and raises the full-screen events. Outcomes are scripted (tests, the demo) or drawn from
// the shared seeded source by the rates. Every answer comes through an event on a later frame of the
// engine's unscaled clock. Main thread only.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/ad_stand_in_host.h"

namespace platform {

struct MediationAdapterStatus {
  std::string name;
  bool ready = true;
};

struct MediationInitStatus {
  std::vector<MediationAdapterStatus> adapters;
};

struct MediationAdsSetup : AdStandInTimes {
  std::vector<MediationAdapterStatus> adapters = {{"HeadlessMediationAdapter", true}};
  // Unscaled seconds a loaded ad can still be shown.
  float adLifetimeSeconds = 3600.0f;
};

struct MediationReward {
  std::string type = "reward";
  double amount = 1.0;
};

class MediationRewardedAd : public std::enable_shared_from_this<MediationRewardedAd> {
 public:
  MediationRewardedAd(std::string unitId, double expiresAt) : unitId_(std::move(unitId)), expiresAt_(expiresAt) {}

  const std::string& unitId() const { return unitId_; }
  // Not shown yet, not destroyed, and its lifetime has not run out.
  bool CanShowAd() const;
  // Plays the video; `onReward` runs when it was watched to its reward, before the close.
  void Show(std::function<void(const MediationReward&)> onReward);
  void Destroy();
  bool destroyed() const { return destroyed_; }

  std::function<void()> OnAdFullScreenContentOpened;
  std::function<void()> OnAdImpressionRecorded;
  std::function<void()> OnAdClicked;
  // Value in micros of the currency.
  std::function<void(int64_t valueMicros, const std::string& currency)> OnAdPaid;
  std::function<void()> OnAdFullScreenContentClosed;
  std::function<void(const std::string& error)> OnAdFullScreenContentFailed;

 private:
  std::string unitId_;
  double expiresAt_ = 0.0;
  bool shown_ = false;
  bool destroyed_ = false;
};

class MediationAds {
 public:
  using Setup = MediationAdsSetup;
  using InitCompleted = std::function<void(const MediationInitStatus&)>;
  // The ad, or none and the error.
  using LoadCompleted = std::function<void(std::shared_ptr<MediationRewardedAd> ad, const std::optional<std::string>& error)>;

  static void Configure(const Setup& setup);
  static const Setup& Current();
  // The next loads bring an ad (true) or the error "No fill." (false), in order.
  static void ScriptLoad(bool fills);
  // The next shows end so, in order.
  static void ScriptShow(AdShowOutcome outcome);

  static void Initialize(InitCompleted completed);
  static bool initialized();
  // Before the initialisation completed it answers the error "Not initialized.".
  static void LoadRewarded(const std::string& unitId, LoadCompleted completed);

  static int loadCount();
  static int showCount();
  // Forgets the setup, the scripts and the counts (tests).
  static void Reset();

 private:
  friend class MediationRewardedAd;
  static AdShowOutcome NextShow();
  static void CountShow();
};

}  // namespace platform
