// The growth windows' part of the scripted play: a weapon's level transferred to a better weapon;
// level-up and upgrade, the switch and decomposition go through their windows
// (scripted_play_growth_level_up.cpp, scripted_play_growth_switch.cpp, scripted_play_decompose.cpp).
// Each window's payment is made here the way the windows make it.
#include <cstdio>
#include <string>
#include <vector>

#include "app/scripted_play.h"
#include "core/composite_format.h"
#include "model/items/growth_texts.h"
#include "model/items/item_switch_manager.h"
#include "model/player/user_data.h"
#include "net/network_manager.h"
#include "platform/enum_names.h"

namespace app {

namespace {

// A Unique sword hands its level to a Legend sword.
constexpr int32_t kGrowingSword = 30517;
constexpr int32_t kLegendSword = 30521;

void PrintRecords(const char* what, const std::vector<LogGoodsData>& records) {
  for (const LogGoodsData& record : records)
    std::printf("play: %s record %s %s %s -> %s\n", what, record.code.c_str(), record.prevQty.c_str(),
                record.incDecQty.c_str(), record.nowQty.c_str());
}

const char* Shown(const std::string& result) { return result.empty() ? "ok" : result.c_str(); }

// Pays a price map when the purse covers all of it, as the windows do before they call.
bool Pay(Wealth& purse, const GoodsPriceMap& prices) {
  for (const auto& [goods, amount] : prices)
    if (!purse.Enough(goods, amount)) return false;
  for (const auto& [goods, amount] : prices) purse.Consume(goods, amount);
  return true;
}

}  // namespace

void RunGrowthPlay(UserData& user) {
  HeroData& hero = *user.CurrentHero();
  NetworkManager* net = NetworkManager::Instance();
  // The demo's purse for the growth windows.
  hero.wealth.Add(GoodsType::Gold, 2000000);
  for (const GoodsType goods : {GoodsType::UpgradeGem, GoodsType::SGem, GoodsType::ExchangeBook, GoodsType::SwitchBook})
    hero.wealth.Add(goods, 500);
  net->AddSaveDataType({GoodsType::Gold, GoodsType::UpgradeGem});

  Item::ItemData* sword = hero.inventory.AddItem(kGrowingSword, 1);
  hero.inventory.AddItem(kLegendSword, 1);
  // The level goes to the better sword, paid from the transfer row's price for its grade.
  Item::ItemData* legend = hero.inventory.Get(kLegendSword);
  std::vector<LogGoodsData> moved;
  const AvailableCode transfer = sword->AvailableLevelTransfer();
  const GoodsPriceMap price = sword->GetDicInfoForSpendWithTransfer(legend->Grade());
  if (transfer == AvailableCode::Available && Pay(hero.wealth, price)) {
    const std::string result = sword->Transfer(legend, moved);
    std::printf("play: transfer %d -> %d: %s, now %d/%d\n", kGrowingSword, kLegendSword, Shown(result), legend->level,
                legend->upgrade);
    PrintRecords(growth_texts::kTransferLog, moved);
  } else {
    std::printf("play: transfer %d -> %d refused (%s)\n", kGrowingSword, kLegendSword,
                platform::EnumToString(transfer).c_str());
  }

  // The select box opens through its window later, with the consumables' play.

  net->AddSaveDataType({ItemType::Weapon, ItemType::Usable, ItemType::Stone});

  std::string weapons;
  hero.inventory.WriteServerData(SaveType::invtWpn, weapons);
  std::printf("invtWpn=%s\n", weapons.c_str());
}

}  // namespace app
