// The shop and summon part of the scripted play: purchases of each price type, then two weapon
// summons, the second within the two-second spacing. It runs over frames (the video, the saves and
// the summon's save routine answer later) and prints everything once it is over, so the output
// does not depend on when the answers came.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "demo/scripted_play.h"
#include "app/scenes/game_scene_manager.h"
#include "core/wealth.h"
#include "data/event_group_data.h"
#include "data/shop_data.h"
#include "data/summon_manager.h"
#include "data/table_manager.h"
#include "data/zelra_event_type.h"
#include "model/items/purchase_manager.h"
#include "model/player/user_data.h"
#include "model/items/item_table.h"
#include "net/log_define.h"
#include "net/log_single_ton.h"
#include "net/network_manager.h"
#include "net/save_type.h"
#include "platform/enum_names.h"
#include "platform/engine.h"
#include "platform/routine.h"
#include "platform/ticks.h"
#include "platform/services/in_app_store.h"

namespace app {

namespace {

// Sample shop rows: weapon tickets for gold, the free daily gems, the daily gold, the gold video and the
// small gem pack bought in the store.
constexpr int32_t kGoldRow = 41;
constexpr int32_t kFreeRow = 25;
constexpr int32_t kDailyRow = 42;
constexpr int32_t kAdRow = 2;
constexpr int32_t kCashRow = 11;
// Enough gold for the gold and daily rows.
constexpr int64_t kShopGold = 1000;

struct ShopPlay {
  std::vector<std::string> lines;
  std::vector<std::string> logs;
};

void Add(std::vector<std::string>& lines, std::string line) { lines.push_back(std::move(line)); }

// The goods and experience records; the records of granted items follow the random rolls.
bool Shown(const LogGoodsData& record) {
  if (record.code.ends_with("_EXP")) return true;
  for (const GoodsType goods : {GoodsType::Gold, GoodsType::Gem, GoodsType::TicketWeapon, GoodsType::Mileage})
    if (record.code == LogDefine::Log_Goods(goods) || record.code == LogDefine::Log_Goods(ItemTable::GetGoodsNameKey(goods)))
      return true;
  return false;
}

std::string Balances(const Wealth& wealth) {
  return "gold " + std::to_string(wealth.Get(GoodsType::Gold)) + ", gems " + std::to_string(wealth.Get(GoodsType::Gem)) +
         ", weapon tickets " + std::to_string(wealth.Get(GoodsType::TicketWeapon));
}

platform::Routine PlayShop(UserData* user, std::shared_ptr<ShopPlay> play) {
  HeroData& hero = *user->CurrentHero();
  Game::Shop::PurchaseManager* shop = Game::Shop::PurchaseManager::Instance();
  const ShopDataTable* rows = TableManager::Instance()->GetTable<ShopDataTable>();
  if (shop == nullptr || rows == nullptr) co_return;

  const auto buy = [&](int32_t id) -> platform::Routine {
    const ShopData* row = rows->GetValue(id);
    if (row == nullptr) co_return;
    auto outcome = std::make_shared<int>(-1);
    shop->Purchase(*row, 1, [outcome](const ShopData&, bool ok) { *outcome = ok ? 1 : 0; });
    // Named, not a temporary of the co_await: GCC 12 destroys such temporaries twice.
    const platform::WaitUntil untilDone{[outcome] { return *outcome >= 0; }};
    co_await untilDone;
    Add(play->lines, "shop: " + row->name + " (" + platform::EnumToString(row->priceType) + ") " +
                         (*outcome == 1 ? "bought" : "refused") + ", count " +
                         std::to_string(hero.purchaseInfo.GetPurchaseCount(row->shopType, id)) + "; " +
                         Balances(hero.wealth));
  };

  hero.wealth.Set(GoodsType::Gold, kShopGold);
  Add(play->lines, "shop: purse " + Balances(hero.wealth));
  for (int i = 0; i < 5; ++i) co_await buy(kGoldRow);
  co_await buy(kFreeRow);
  // The daily row until its limit refuses it.
  for (int i = 0; i < 4; ++i) {
    const int32_t before = hero.purchaseInfo.GetPurchaseCount(ShopType::Normal, kDailyRow);
    co_await buy(kDailyRow);
    if (hero.purchaseInfo.GetPurchaseCount(ShopType::Normal, kDailyRow) == before) break;
  }
  co_await buy(kAdRow);
  // The store stand-in declines unless told otherwise: the demo plays a buyer who pays.
  platform::InAppStore::SetAnswer(platform::StorePurchaseResult::Approved);
  co_await buy(kCashRow);

  SummonManager* summons = SummonManager::Instance();
  float firstDone = 0.0f;
  for (int i = 0; i < 2; ++i) {
    auto done = std::make_shared<bool>(false);
    summons->SummonItem(
        ItemType::Weapon, 10,
        [play, done, &hero](bool ok, ItemType, GoodsType goods, const std::vector<Item::RewardItemData>& items, int count) {
          // Which weapons came depends on the shared random source, which the battle draws from
          // frame by frame; the counts do not.
          int64_t results = 0;
          for (const Item::RewardItemData& item : items) results += item.count;
          Add(play->lines, "summon: " + std::string(ok ? "done" : "refused") + ", " + std::to_string(count) +
                               " weapons paid in " + platform::EnumToString(goods) + ", " + std::to_string(results) +
                               " results; summon experience " +
                               std::to_string(hero.wealth.GetSummonShopExp(ItemType::Weapon)) + "; " + Balances(hero.wealth));
          *done = true;
        },
        false);
    const platform::WaitUntil untilDone{[done] { return *done; }};
    co_await untilDone;
    if (i == 1)
      Add(play->lines, std::string("summon: the second kept the 2 s spacing: ") +
                           (GameSceneManager::GameTime() - firstDone >= SummonManager::MINIMUM_SUMMON_DELAY ? "yes" : "no"));
    firstDone = GameSceneManager::GameTime();
  }

  const auto passEvents = NetworkManager::GetAvailableEvent(ZELRA::Data::ZELRA_EventType::Pass);
  if (passEvents.empty()) Add(play->lines, "event pass: no pass event runs, nothing advanced");
  for (const auto& [eventId, info] : passEvents) {
    const auto* group = TableManager::Instance()->Get<ZELRA::Data::EventGroupData>(eventId);
    if (group == nullptr) continue;
    Add(play->lines, "event pass " + std::to_string(group->eventInfo) + " of event " + std::to_string(eventId) + ": progress " +
                         std::to_string(hero.eventInfo.GetEventPassProgressInfo(eventId, group->eventInfo).ProgressCount()));
  }
  NetworkManager* network = NetworkManager::Instance();
  if (auto saved = network->GetSaveData(SaveType::buy)) {
    // Purchase times follow the server clock, which differs from run to run.
    for (auto& [shop, entries] : saved->items())
      for (auto& [id, values] : entries.items())
        if (values.is_array() && values.size() >= 2 && id != "empty") values[1] = "<time>";
    Add(play->lines, "buy " + saved->dump());
  }
  if (const auto saved = network->GetSaveData(SaveType::evtProc)) Add(play->lines, "evtProc " + saved->dump());

  for (const std::string& line : play->logs) std::printf("%s\n", line.c_str());
  for (const std::string& line : play->lines) std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

}  // namespace

platform::RoutineHandle RunShopPlay(UserData& user) {
  SummonManager* summons = SummonManager::Instance();
  if (summons == nullptr || user.CurrentHero() == nullptr) return {};
  auto play = std::make_shared<ShopPlay>();
  // Limits and their periods follow the server clock; until the login has told it, the shop
  // takes the device's.
  if (NetworkManager::ServerTime() == 0) {
    if (platform::Engine* engine = platform::Engine::Current())
      NetworkManager::Instance()->UpdateServerTime(platform::ticks::ToUnixSeconds(engine->clock().UtcNowTicks()));
    Add(play->lines, "shop: no server time yet, the device clock stands in");
  }
  // The shop and summon logs are shown as they are posted; other logs pass untouched.
  if (LogSingleTon::HasPoster()) {
    LogSingleTon::Poster posted = LogSingleTon::CurrentPoster();
    LogSingleTon::SetPoster([play, posted](const std::string& content, LogSingleTon::Records records, int64_t start,
                                           int64_t end, const std::string& sub, LogSingleTon::Completed completed) {
      if (content == Game::Shop::PurchaseManager::LOG_TITLE || content == SummonManager::LOG_TITLE)
        for (const LogGoodsData& record : records)
          if (Shown(record))
            Add(play->logs, "log " + content + "/" + sub + ": " + record.code + " " + record.prevQty + " " +
                                record.incDecQty + " " + record.nowQty + (record.etc.empty() ? "" : " " + record.etc));
      posted(content, std::move(records), start, end, sub, std::move(completed));
    });
  }
  return summons->StartRoutine(PlayShop(&user, play));
}

}  // namespace app
