// The growth windows' part of the scripted play: the purse and the two swords they work on. Level-up
// and upgrade, transfer, switch, conversion, promotion and decomposition go through their windows
// later (scripted_play_growth_<action>.cpp, scripted_play_decompose.cpp).
#include <cstdio>
#include <string>

#include "demo/scripted_play.h"
#include "model/items/inventory_data.h"
#include "model/player/user_data.h"
#include "net/network_manager.h"

namespace app {

namespace {

// A Unique sword that grows and a Legend sword held beside it.
constexpr int32_t kGrowingSword = 30517;
constexpr int32_t kLegendSword = 30521;

}  // namespace

void RunGrowthPlay(UserData& user) {
  HeroData& hero = *user.CurrentHero();
  NetworkManager* net = NetworkManager::Instance();
  // The demo's purse for the growth windows.
  hero.wealth.Add(GoodsType::Gold, 2000000);
  for (const GoodsType goods : {GoodsType::UpgradeGem, GoodsType::SGem, GoodsType::ExchangeBook, GoodsType::SwitchBook})
    hero.wealth.Add(goods, 500);
  net->AddSaveDataType({GoodsType::Gold, GoodsType::UpgradeGem});

  hero.inventory.AddItem(kGrowingSword, 1);
  hero.inventory.AddItem(kLegendSword, 1);

  // The select box opens through its window later, with the consumables' play.

  net->AddSaveDataType({ItemType::Weapon, ItemType::Usable, ItemType::Stone});

  std::string weapons;
  hero.inventory.WriteServerData(SaveType::invtWpn, weapons);
  std::printf("invtWpn=%s\n", weapons.c_str());
}

}  // namespace app
