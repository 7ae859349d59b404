#pragma once
// The root of the local player's state: the account flags and times, the one hero, the
// device-local options, the warp cool-down and the offline durations worked out at login. The scene
// manager owns one for the whole run and hands the same object to every scene it loads.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "model/player/wealth.h"
#include "model/player/game_option.h"
#include "model/player/hero_data.h"
#include "model/player/user_info.h"
#include "net/log_goods_data.h"

class UserData {
 public:
  // Hero slots of an account; the model holds exactly one hero.
  static constexpr int HERO_SLOT_COUNT_MAX = 3;
  // Seconds between two warps of the battle scene.
  static constexpr float WARP_COOLTIME = 1.0f;

  UserData() : hero(std::make_unique<HeroData>()), gameOption(std::make_unique<GameOption>()) {}
  UserData(const UserData&) = delete;
  UserData& operator=(const UserData&) = delete;

  HeroData* CurrentHero() const { return hero.get(); }

  // Clears the player before a load: the account, the warp time, the offline seconds and the hero
  // with every part a load refills, so nothing of one load leaks into the next.
  void Reset();
  // Fills the whole player from a login record; the record is not changed.
  void LoadFrom(const Game::Network::Server::LoginData& loginData);

  // One roll of a drop group granted dropCount times over: a record per row that granted
  // something; none when the roll gives no rows. The sets and the map are the caller's and collect
  // the new items, pets and titles and the goods added.
  std::optional<std::vector<LogGoodsData>> SupplyItem(int32_t dropId, int32_t dropCount, std::set<int32_t>& addNewItem,
                                                      std::set<int32_t>& addPet, std::set<int32_t>& addTitle,
                                                      std::map<GoodsType, AddWealthInfo>& addWealth,
                                                      const std::string& logEtc);
  // One item row granted by its type: items and stones into the inventory, goods into the purse,
  // the ad-free flag, pets and titles. None without a row; a record without code when nothing was
  // granted.
  std::optional<LogGoodsData> SupplyItemWithItemId(int32_t itemId, int32_t itemCount, std::set<int32_t>& addNewItem,
                                                   std::set<int32_t>& addPet, std::set<int32_t>& addTitle,
                                                   std::map<GoodsType, AddWealthInfo>& addWealth,
                                                   const std::string& logEtc);

  UserInfo info;
  // Neither is ever replaced while the user data lives; others hold on to them.
  const std::unique_ptr<HeroData> hero;
  const std::unique_ptr<GameOption> gameOption;
  // Engine time in seconds before which no new warp may start.
  float warpTime = 0.0f;
  // Seconds the player was away, set by the login flow and consumed by the offline reward.
  int64_t offlineSeconds = 0;
  // Seconds of absence counted for the stat-stone group of the offline reward.
  int64_t offlineNewItemSeconds = 0;
};
