/*
 * Lays the values of a JSON file over built-in defaults, member by member, so that one bad member
 * does not cost the others. Current hands out the override given to Set if there is one, else the
 * file's values, which are read once and kept. ConfigureStandIns passes the two nested setups on
 * to the ad services.
 */
#include "net/ads_settings.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <utility>

#include "core/log_util.h"
#include "platform/asset_catalog.h"

namespace {

// A static inside a function is built on first use, so the override does not depend on the
// start-up order of other files.
std::optional<AdsSettings>& Override() {
  static std::optional<AdsSettings> settings;
  return settings;
}

// The conversion throws before the assignment, so a member of the wrong type leaves `into`
// untouched.
template <class T>
void Read(const nlohmann::json& from, const char* key, T& into) {
  const auto it = from.find(key);
  if (it == from.end()) return;
  try {
    into = it->get<T>();
  } catch (const nlohmann::json::exception&) {
    LogUtil::LogWarning(std::string("ads setting ") + key + " is not of its type; the default is kept");
  }
}

void ReadTimes(const nlohmann::json& from, platform::AdStandInTimes& times) {
  if (!from.is_object()) return;
  Read(from, "initSeconds", times.initSeconds);
  Read(from, "loadSeconds", times.loadSeconds);
  Read(from, "playSeconds", times.playSeconds);
  Read(from, "fillRate", times.fillRate);
  Read(from, "watchRate", times.watchRate);
}

}  // namespace

AdsSettings AdsSettings::FromFile(const std::string& path) {
  AdsSettings settings;
  std::ifstream in(path);
  if (!in) return settings;
  // With exceptions switched off, broken text yields a discarded value, which is not an object and
  // so takes the warning path below.
  const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  if (!j.is_object()) {
    LogUtil::LogWarning("ads settings " + path + " do not read; the defaults are kept");
    return settings;
  }
  Read(j, "isTest", settings.isTest);
  Read(j, "testRewardedUnitId", settings.testRewardedUnitId);
  Read(j, "rewardedUnitId", settings.rewardedUnitId);
  Read(j, "gameId", settings.gameId);
  Read(j, "rewardedPlacementId", settings.rewardedPlacementId);
  if (const auto mediation = j.find("mediation"); mediation != j.end() && mediation->is_object()) {
    ReadTimes(*mediation, settings.mediation);
    Read(*mediation, "adLifetimeSeconds", settings.mediation.adLifetimeSeconds);
    if (const auto adapters = mediation->find("adapters"); adapters != mediation->end() && adapters->is_array()) {
      // A given list replaces the default adapters instead of adding to them; an empty array
      // leaves none.
      settings.mediation.adapters.clear();
      for (const nlohmann::json& adapter : *adapters) {
        platform::MediationAdapterStatus status;
        if (!adapter.is_object()) continue;
        Read(adapter, "name", status.name);
        Read(adapter, "ready", status.ready);
        settings.mediation.adapters.push_back(std::move(status));
      }
    }
  }
  if (const auto placement = j.find("placement"); placement != j.end()) ReadTimes(*placement, settings.placement);
  return settings;
}

const AdsSettings& AdsSettings::Current() {
  // Checked on each call, so Set(std::nullopt) brings back the file's values without reading the
  // file again. Do not keep the returned reference across a Set.
  if (Override()) return *Override();
  static const AdsSettings settings =
      FromFile((std::filesystem::path(platform::Assets::ContentFolder()) / "services" / kFileName).string());
  return settings;
}

void AdsSettings::Set(std::optional<AdsSettings> settings) { Override() = std::move(settings); }

void AdsSettings::ConfigureStandIns(const AdsSettings& settings) {
  platform::MediationAds::Configure(settings.mediation);
  platform::PlacementAds::Configure(settings.placement);
}
