#pragma once
// What the room client's hero handshake and player properties carry, as JSON: the joining hero's
// key and place, the view id the master hands out, and the published position. Every position is
// the object {"x", "y", "z"}. Also the user key under which a hero signs in to the rooms service.
#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/math_types.h"

class HeroData;

// Raised event codes of the hero handshake.
enum class PunRoomEvent : uint8_t {
  JoinHero = 1,
  SpawnHero = 2,
};

// Sent by a newcomer to the master client.
struct JoinHeroData {
  std::string userKey;
  platform::Vector3 position{};
};

// Sent by the master: the hero of this actor gets this view id.
struct SpawnHeroData {
  std::string userKey;
  int32_t actorNumber = 0;
  int32_t viewID = 0;
  platform::Vector3 position{};
};

// The "h_p" player property.
struct PositionData {
  platform::Vector3 position{};
};

void to_json(nlohmann::json& j, const JoinHeroData& r);
void from_json(const nlohmann::json& j, JoinHeroData& r);
void to_json(nlohmann::json& j, const SpawnHeroData& r);
void from_json(const nlohmann::json& j, SpawnHeroData& r);
void to_json(nlohmann::json& j, const PositionData& r);
void from_json(const nlohmann::json& j, PositionData& r);

class PhotonUserKey {
 public:
  // userId + "_" + name, or empty when either is empty.
  static std::string GetUserKey(const HeroData& heroData);
  static std::string GetUserKey(const std::string& userId, const std::string& name);
  static bool IsSame(const HeroData& a, const HeroData& b);
};
