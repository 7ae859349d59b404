// The growth windows' part of the scripted play: a weapon levelled to its step cap and upgraded with
// seeded draws; the transfer, switch and decomposition go through their windows
// (scripted_play_growth_transfer.cpp, scripted_play_growth_switch.cpp, scripted_play_decompose.cpp). Each
// window's payment is made here the way the windows make it.
#include <cstdio>
#include <string>
#include <vector>

#include "app/scripted_play.h"
#include "core/composite_format.h"
#include "model/items/growth_texts.h"
#include "model/player/user_data.h"
#include "net/network_manager.h"
#include "platform/random.h"

namespace app {

namespace {

// A Unique sword grows; a Legend sword is held beside it.
constexpr int32_t kGrowingSword = 30517;
constexpr int32_t kLegendSword = 30521;

void PrintRecords(const char* what, const std::vector<LogGoodsData>& records) {
  for (const LogGoodsData& record : records)
    std::printf("play: %s record %s %s %s -> %s\n", what, record.code.c_str(), record.prevQty.c_str(),
                record.incDecQty.c_str(), record.nowQty.c_str());
}

const char* Shown(const std::string& result) { return result.empty() ? "ok" : result.c_str(); }

// Level-ups until the step's cap refuses, each paid in gold.
void LevelToCap(HeroData& hero, Item::ItemData& item) {
  if (item.level >= item.MaxLevel()) return;
  const int32_t from = item.level;
  std::string result;
  while (true) {
    GoodsType costType = GoodsType::None;
    int64_t cost = 0;
    if (!item.TryGetLevelUpCost(costType, cost) || !hero.wealth.Enough(costType, cost)) {
      result = "no price or not enough gold";
      break;
    }
    result = item.LevelUp(nullptr);
    if (!result.empty()) break;
    hero.wealth.Consume(costType, cost);
  }
  std::printf("play: level-up %d: %d -> %d, then %s\n", item.no, from, item.level, Shown(result));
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
  // Upgrades with draws from the seeded random source, each after levelling to the step's cap,
  // until the last step or the second failure.
  int failures = 0;
  while (!sword->isMaxUpgrade() && failures < 2) {
    LevelToCap(hero, *sword);
    bool isGoods = true;
    GoodsType gem = GoodsType::None;
    int32_t gemNo = 0;
    int64_t gems = 0;
    if (!sword->TryGetUpgradeCost(isGoods, gem, gemNo, gems) || !hero.wealth.Enough(gem, gems)) break;
    hero.wealth.Consume(gem, gems);
    const int32_t rate = sword->GetUpgradeRate(0);
    const int draw = platform::Random::Range(0, 10000);
    std::vector<LogGoodsData> records;
    const std::string result = sword->UpgradeEquipment(draw < rate, 0, &records);
    if (draw >= rate) ++failures;
    std::printf("play: upgrade %d at rate %d, draw %d: %s, step %d, gauge %d\n", sword->no, rate, draw,
                draw < rate ? "success" : "failure", sword->upgrade, sword->failCount);
    PrintRecords(core::Format(draw < rate ? growth_texts::kUpgradeSuccessSub : growth_texts::kUpgradeFailSub, sword->no)
                     .c_str(),
                 records);
    if (!result.empty()) break;
  }
  LevelToCap(hero, *sword);

  // The select box opens through its window later, with the consumables' play.

  net->AddSaveDataType({ItemType::Weapon, ItemType::Usable, ItemType::Stone});

  std::string weapons;
  hero.inventory.WriteServerData(SaveType::invtWpn, weapons);
  std::printf("invtWpn=%s\n", weapons.c_str());
}

}  // namespace app
