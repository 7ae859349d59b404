#pragma once
// Settings of the rewarded videos: the first provider's test and production unit ids (its `isTest`
// chooses one), the second provider's game id and rewarded placement, and the stand-ins' times and
// adapters. Read from "services/ads.json" of the content folder; a missing file or member keeps the
// default, a member of the wrong type is logged and its default kept.
#include <optional>
#include <string>

#include "platform/services/mediation_ads.h"
#include "platform/services/placement_ads.h"

struct AdsSettings {
  static constexpr const char* kFileName = "ads.json";

  bool isTest = true;
  std::string testRewardedUnitId = "test-rewarded-unit";
  std::string rewardedUnitId = "rewarded-unit";
  std::string gameId = "test-game";
  std::string rewardedPlacementId = "Rewarded_Video";
  platform::MediationAdsSetup mediation;
  platform::PlacementAdsSetup placement;

  // The file's values over the defaults.
  static AdsSettings FromFile(const std::string& path);
  // Read on first use from the content folder; Set replaces them (tests).
  static const AdsSettings& Current();
  static void Set(std::optional<AdsSettings> settings);
  // Sets both stand-ins up with the times and adapters of `settings`.
  static void ConfigureStandIns(const AdsSettings& settings);
};
