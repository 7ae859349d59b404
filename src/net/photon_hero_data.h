#pragma once
// The record one hero shows the other players of a shared room: its look, level, worn title,
// equipment and final stats. Plain data, sent as JSON; whoever reads it reads another player's
// input, so its reader checks what it takes.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Game::Network::Server {

struct PhotonHeroData {
  // The sender's own claim; never proof of who sent the record.
  std::string userId;
  int32_t level = 0;
  std::vector<int32_t> portrait;
  std::vector<int32_t> costume;
  // 0: no title worn.
  int32_t equipTitle = 0;
  // One entry per equipment slot (Weapon, SubWeapon, Armor, Accessory1, Boot, Accessory2): the
  // item's saved array, none for an empty slot.
  std::vector<std::optional<std::vector<int32_t>>> equip;
  // Stat code and value, in the order the sender's stats were set.
  std::vector<std::pair<int32_t, double>> stat;
};

// {"userId", "level", "portrait", "costume", "equipTitle", "equip": [array or null, ...],
//  "stat": {"<code>": value, ...}}. The reader raises nlohmann's errors for a member of the wrong
// kind; a stat key that is no 32-bit number is left out.
void to_json(nlohmann::json& j, const PhotonHeroData& r);
void to_json(nlohmann::ordered_json& j, const PhotonHeroData& r);
void from_json(const nlohmann::json& j, PhotonHeroData& r);
void from_json(const nlohmann::ordered_json& j, PhotonHeroData& r);

}  // namespace Game::Network::Server
