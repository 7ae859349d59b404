/*
 * Turns the hero handshake records and the published position into JSON and back, and builds the
 * user key from a hero's id and name. The record converters share one pair of position helpers, so
 * the layout of a place is set once. Reading is strict: a missing member throws, and fields read
 * before it stay changed in the record.
 */
#include "net/room_hero_records.h"

#include <nlohmann/json.hpp>

#include "model/player/hero_data.h"

namespace {

nlohmann::json PositionJson(platform::Vector3 p) { return nlohmann::json{{"x", p.x}, {"y", p.y}, {"z", p.z}}; }

platform::Vector3 PositionFrom(const nlohmann::json& j) {
  return {j.at("x").get<float>(), j.at("y").get<float>(), j.at("z").get<float>()};
}

}  // namespace

void to_json(nlohmann::json& j, const JoinHeroData& r) {
  j = nlohmann::json{{"userKey", r.userKey}, {"position", PositionJson(r.position)}};
}
void from_json(const nlohmann::json& j, JoinHeroData& r) {
  r.userKey = j.at("userKey").get<std::string>();
  r.position = PositionFrom(j.at("position"));
}

void to_json(nlohmann::json& j, const SpawnHeroData& r) {
  j = nlohmann::json{{"userKey", r.userKey},
                     {"actorNumber", r.actorNumber},
                     {"viewID", r.viewID},
                     {"position", PositionJson(r.position)}};
}
void from_json(const nlohmann::json& j, SpawnHeroData& r) {
  r.userKey = j.at("userKey").get<std::string>();
  r.actorNumber = j.at("actorNumber").get<int32_t>();
  r.viewID = j.at("viewID").get<int32_t>();
  r.position = PositionFrom(j.at("position"));
}

void to_json(nlohmann::json& j, const PositionData& r) { j = nlohmann::json{{"position", PositionJson(r.position)}}; }
void from_json(const nlohmann::json& j, PositionData& r) { r.position = PositionFrom(j.at("position")); }

std::string PhotonUserKey::GetUserKey(const std::string& userId, const std::string& name) {
  // An empty part gives an empty key rather than a half one such as "_hero"; "17" and "hero" give
  // "17_hero".
  if (userId.empty() || name.empty()) return {};
  return userId + "_" + name;
}

std::string PhotonUserKey::GetUserKey(const HeroData& heroData) { return GetUserKey(heroData.userId, heroData.name); }

// Compares the two fields, not the built keys, so heroes with equal ids and empty names still
// match.
bool PhotonUserKey::IsSame(const HeroData& a, const HeroData& b) { return a.userId == b.userId && a.name == b.name; }
