// What the player buys and spends once the boot's answers are in: the shop's purchases of each
// price type and two weapon summons; the rewarded videos through the shop's ad row, with the
// analytics start-up, the network time and the developer console beside them; and the spend
// confirmation as a window uses it. Each prints its lines once it is over.
#include "demo/flows.h"

#include <cinttypes>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/scenes/game_scene_manager.h"
#include "data/event_group_data.h"
#include "data/shop_data.h"
#include "data/summon_manager.h"
#include "data/table_manager.h"
#include "data/zelra_event_type.h"
#include "demo/play_steps.h"
#include "model/items/goods_type.h"
#include "model/items/item_table.h"
#include "model/items/purchase_manager.h"
#include "model/player/user_data.h"
#include "model/player/wealth.h"
#include "net/developer_options.h"
#include "net/log_define.h"
#include "net/log_single_ton.h"
#include "net/mediation_ads_manager.h"
#include "net/movie_ads_manager.h"
#include "net/network_manager.h"
#include "net/ntp_client.h"
#include "net/placement_ads_manager.h"
#include "net/save_type.h"
#include "platform/engine.h"
#include "platform/enum_names.h"
#include "platform/input.h"
#include "platform/routine.h"
#include "platform/scene_node.h"
#include "platform/services/ad_stand_in_host.h"
#include "platform/services/analytics.h"
#include "platform/services/developer_console.h"
#include "platform/services/in_app_store.h"
#include "platform/services/mediation_ads.h"
#include "platform/services/placement_ads.h"
#include "platform/ticks.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "ui/framework/spend_list_info.h"
#include "ui/framework/ui_alert.h"
#include "ui/framework/ui_consume_confirm_popup.h"
#include "ui/framework/ui_manager.h"
#include "ui/framework/ui_parts.h"
#include "ui/framework/ui_wealth_cost.h"

namespace demo {

namespace {

// The sample shop's gold video row.
constexpr int32_t kAdRow = 2;

// Appended, not built in the call: GCC 12 warns falsely on string temporaries at -O3.
void Add(std::vector<std::string>& lines, const std::string& line) { lines.emplace_back(line); }

}  // namespace

// The shop and the summons: purchases of each price type, then two weapon summons, the second
// within the two-second spacing. It runs over frames (the video, the saves and the summon's save
// routine answer later) and prints everything once it is over, so the output does not depend on
// when the answers came.
namespace {

// Sample shop rows: weapon tickets for gold, the free daily gems, the daily gold and the small gem
// pack bought in the store; the gold video is kAdRow.
constexpr int32_t kGoldRow = 41;
constexpr int32_t kFreeRow = 25;
constexpr int32_t kDailyRow = 42;
constexpr int32_t kCashRow = 11;
// Enough gold for the gold and daily rows.
constexpr int64_t kShopGold = 1000;

struct ShopPlay {
  std::vector<std::string> lines;
  std::vector<std::string> logs;
};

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

// The rewarded videos, the analytics start-up, the network time and the developer options. Videos
// are bought through the shop's ad row as a player buys them: one closed early, one watched by the
// first provider, and, with the first provider's next load failing, one from the second provider.
// The time server is a loopback one of the run's own, told the device's time plus a small drift, so
// that a seeded run repeats. The lines are printed once it is over.
namespace {

// Frames a step may take before the play gives up on it (a minute of frames).
constexpr int kPatienceFrames = 3600;
// How far the loopback time server's clock runs ahead of the device's.
constexpr int64_t kServerDriftMs = 1250;

std::string IsoText(int64_t ticks) {
  const platform::ticks::DateParts d = platform::ticks::ToDate(ticks);
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", d.year, d.month, d.day, d.hour, d.minute, d.second,
                d.millisecond);
  return text;
}

// What the full-screen picture shows while a video plays: its title and the countdown.
std::string ScreenText() {
  platform::AdStandInHost* host = platform::AdStandInHost::Get();
  platform::SceneNode* screen = host != nullptr ? host->screen() : nullptr;
  if (screen == nullptr) return {};
  std::string text;
  for (const platform::Label* label : screen->GetComponentsInChildren<platform::Label>(true)) {
    if (!text.empty()) text += " | ";
    text += label->text();
  }
  return text;
}

void PlayAds(UserData& user, std::vector<std::string>& lines, const std::function<void()>& step) {
  HeroData* hero = user.CurrentHero();
  Game::Shop::PurchaseManager* shop = Game::Shop::PurchaseManager::Instance();
  const ShopDataTable* rows = TableManager::Instance()->GetTable<ShopDataTable>();
  MovieAdsManager* ads = MovieAdsManager::Instance();
  const ShopData* row = rows != nullptr ? rows->GetValue(kAdRow) : nullptr;
  if (hero == nullptr || shop == nullptr || row == nullptr || ads == nullptr || ads->mediation() == nullptr ||
      ads->placement() == nullptr) {
    Add(lines, "ads: no shop or video providers");
    return;
  }
  const auto firstLoaded = [ads] { return ads->mediation()->loadState() == MediationAdsManager::LoadState::Loaded; };
  // Whether a video played.
  const auto buy = [&](const char* what) -> bool {
    const int firstShows = platform::MediationAds::showCount();
    const int secondShows = platform::PlacementAds::showCount();
    auto outcome = std::make_shared<int>(-1);
    shop->Purchase(*row, 1, [outcome](const ShopData&, bool ok) { *outcome = ok ? 1 : 0; });
    std::string screen;
    StepUntil(
        step,
        [&] {
          if (screen.empty()) screen = ScreenText();
          return *outcome >= 0;
        },
        kPatienceFrames);
    const bool byFirst = platform::MediationAds::showCount() > firstShows;
    const bool bySecond = platform::PlacementAds::showCount() > secondShows;
    const char* provider = byFirst ? "the first provider" : bySecond ? "the second provider" : "no provider";
    std::string line = std::string("ads: ") + what + ": " + row->name + " played by " + provider + ", " +
                       (*outcome == 1 ? "bought" : *outcome == 0 ? "refused" : "no answer") + ", count " +
                       std::to_string(hero->purchaseInfo.GetPurchaseCount(row->shopType, kAdRow));
    if (!screen.empty()) line += "; the screen showed \"" + screen + "\"";
    if (*outcome == 0) line += "; toast \"" + LastToast() + "\"";
    Add(lines, line);
    return byFirst || bySecond;
  };

  // The sample player watches no ads (its row is paid at once); these three videos are watched.
  const bool adFree = user.info.AdFree;
  user.info.AdFree = false;
  Add(lines, std::string("ads: the player's ad-free flag (") + (adFree ? "on" : "off") + ") is off for three videos");
  StepUntil(step, firstLoaded, kPatienceFrames);
  platform::MediationAds::ScriptShow(platform::AdShowOutcome::ClosedEarly);
  // A row refused before its video (its limit spent by an earlier run today) plays none of them.
  if (!buy("closed early")) {
    Add(lines, "ads: the row was refused before a video; the other two are not tried");
    user.info.AdFree = adFree;
    return;
  }
  StepUntil(step, firstLoaded, kPatienceFrames);
  platform::MediationAds::ScriptShow(platform::AdShowOutcome::Watched);
  // The reload after this video finds no ad.
  platform::MediationAds::ScriptLoad(false);
  buy("watched");
  StepUntil(
      step, [ads] { return ads->mediation()->loadState() == MediationAdsManager::LoadState::None; }, kPatienceFrames);
  Add(lines, "ads: the first provider's next load failed; the second provider's placement is " +
                  std::string(ads->placement()->IsReady() ? "loaded" : "not loaded"));
  buy("watched");
  user.info.AdFree = adFree;
}

void PlayNetworkTime(const TimeServerLink& server, std::vector<std::string>& lines, const std::function<void()>& step) {
  platform::Engine* engine = platform::Engine::Current();
  if (engine == nullptr || server.port == 0) {
    Add(lines, "network time: no time server");
    return;
  }
  // The device clock to the millisecond, as the reply carries it.
  const int64_t deviceMs = platform::ticks::ToUnixMilliseconds(engine->clock().UtcNowTicks());
  const int64_t device = platform::ticks::FromUnixMilliseconds(deviceMs);
  if (server.setTime) server.setTime(deviceMs + kServerDriftMs);
  NtpClient client("127.0.0.1", server.port);
  bool answered = false;
  std::string line;
  client.GetNetworkTimeAsync(engine->dispatcher(), [&](std::optional<int64_t> ticks, const std::string& error) {
    answered = true;
    line = ticks ? "network time: " + IsoText(*ticks) + " from the loopback time server, device clock " + IsoText(device) +
                        " (" + std::to_string((*ticks - device) / platform::ticks::kPerMillisecond) + " ms ahead)"
                 : "network time: " + error;
  });
  StepUntil(step, [&] { return answered; }, kPatienceFrames);
  Add(lines, answered ? line : "network time: no answer");
}

std::string Purse(const Wealth& wealth) {
  std::string text;
  for (const GoodsType goods : {GoodsType::Gold, GoodsType::Gem, GoodsType::Chaos, GoodsType::Dragon, GoodsType::GoldCave,
                                GoodsType::Cow, GoodsType::Dokkebe}) {
    if (!text.empty()) text += ", ";
    text += std::string(platform::EnumToString(goods)) + " " + std::to_string(wealth.Get(goods));
  }
  return text;
}

std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= text.size()) {
    const size_t end = text.find(';', start);
    std::string part = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!part.empty()) parts.push_back(part);
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return parts;
}

void PlayDeveloperOptions(UserData& user, const std::string& commandText, std::vector<std::string>& lines) {
  const std::vector<std::string> commands = Split(commandText);
  platform::DeveloperConsole* console = platform::DeveloperConsole::Current();
  if (console == nullptr || DeveloperOptions::Current() == nullptr) {
    if (!commands.empty())
      Add(lines, "developer: " + std::to_string(commands.size()) +
                      " console commands refused: the developer switch is off (--developer)");
    return;
  }
  for (const platform::ConsoleEntry* entry : console->Listing()) {
    std::string line = "developer option " + std::to_string(entry->sortOrder) + ": " + entry->name + " \"" +
                       entry->displayName + "\"";
    if (entry->kind == platform::ConsoleEntryKind::Action) {
      line += ", action";
    } else {
      line += ", " + entry->type;
      if (entry->minimum && entry->maximum) {
        char range[96];
        std::snprintf(range, sizeof range, ", %.0f..%.0f by %.0f", *entry->minimum, *entry->maximum, entry->increment);
        line += range;
      }
      line += " = " + console->Get(entry->name).value_or("");
    }
    Add(lines, line);
  }
  HeroData* hero = user.CurrentHero();
  if (hero == nullptr) return;
  Add(lines, "developer: purse before: " + Purse(hero->wealth));
  std::vector<std::string> changed;
  console->AddPropertyChangedListener([&changed](const std::string& name) { changed.push_back(name); });
  for (const std::string& command : commands) {
    const size_t equals = command.find('=');
    const bool done = equals == std::string::npos ? console->Invoke(command)
                                                  : console->Set(command.substr(0, equals), command.substr(equals + 1));
    Add(lines, "developer: " + command + (done ? " done" : " refused"));
  }
  std::string names;
  for (const std::string& name : changed) names += (names.empty() ? "" : ", ") + name;
  Add(lines, "developer: purse after: " + Purse(hero->wealth));
  Add(lines, "developer: changed " + (names.empty() ? std::string("nothing") : names) + "; HeroUltimate = " +
                  console->Get("HeroUltimate").value_or("?") + ", MaxDamage = " + console->Get("MaxDamage").value_or("?"));
}

}  // namespace

void RunAdsTimePlay(UserData& user, const std::string& developerCommands, const TimeServerLink& timeServer,
                    const std::function<void()>& step) {
  std::vector<std::string> lines;
  Add(lines, std::string("analytics: data collection ") + (platform::Analytics::collectionEnabled() ? "on" : "off"));
  PlayAds(user, lines, step);
  PlayNetworkTime(timeServer, lines, step);
  PlayDeveloperOptions(user, developerCommands, lines);
  for (const std::string& line : lines) std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

// The spend confirmation as a window uses it: Gem 500 and Gold 0 listed and confirmed with the OK
// button, then a second one closed with the back key. Both answers are printed.
namespace {

constexpr int kWaitFrames = 120;

std::string AnswerText(bool confirmed, const std::shared_ptr<SpendListInfo::Spend>& spend) {
  std::string text = confirmed ? "confirmed" : "declined";
  if (spend == nullptr) return text + " (no map)";
  text += " {";
  bool first = true;
  for (const auto& [goods, amount] : *spend) {
    if (!first) text += ", ";
    text += platform::EnumToString(goods);
    text += ' ';
    text += std::to_string(amount);
    first = false;
  }
  text += '}';
  return text;
}

// Opens the popup and steps until it shows; nullptr when it did not come.
UIConsumeConfirmPopup* Open(const std::string& comment, std::shared_ptr<SpendListInfo::Spend> spend,
                            std::shared_ptr<std::string> answer, const std::function<void()>& step) {
  UIConsumeConfirmPopup::Show(SpendListInfo(comment, std::move(spend)),
                              [answer](bool confirmed, std::shared_ptr<SpendListInfo::Spend> map) {
                                if (!answer->empty()) *answer += "; ";
                                *answer += AnswerText(confirmed, map);
                              });
  for (int i = 0; i < kWaitFrames && UIConsumeConfirmPopup::IsLoading(); ++i) step();
  return UI::UIManager::Instance()->GetActiveWidget<UIConsumeConfirmPopup>();
}

std::string Rows(const UIConsumeConfirmPopup& popup) {
  std::string rows;
  for (const UIWealthCost* row : popup.listUiWealthCost) {
    if (!row->node()->activeInHierarchy()) continue;
    if (!rows.empty()) rows += ", ";
    rows += platform::EnumToString(row->wealth);
    rows += ' ';
    rows += row->strValue;
  }
  return rows.empty() ? "none" : rows;
}

}  // namespace

void RunSpendConfirmPlay(const std::function<void()>& step) {
  if (!UI::UIManager::HasInstance() || !GameSceneManager::HasInstance()) return;
  auto spend = std::make_shared<SpendListInfo::Spend>();
  (*spend)[GoodsType::Gem] = 500;
  (*spend)[GoodsType::Gold] = 0;

  auto first = std::make_shared<std::string>();
  if (UIConsumeConfirmPopup* popup = Open("Spend?", spend, first, step)) {
    std::printf("spend confirmation: rows %s\n", Rows(*popup).c_str());
    if (platform::Button* ok = UI::FindPart<platform::Button>(popup->node(), "Popup/BtnOk")) ok->Click();
    step();
  }
  std::printf("spend confirmation answered: %s\n", first->empty() ? "nothing" : first->c_str());

  auto second = std::make_shared<std::string>();
  if (Open("Spend?", spend, second, step) != nullptr) {
    if (platform::Engine* engine = platform::Engine::Current()) engine->keyboard().Press(platform::KeyCode::Escape);
    step();
    if (platform::Engine* engine = platform::Engine::Current()) engine->keyboard().Release(platform::KeyCode::Escape);
    step();
  }
  std::printf("spend confirmation closed with the back key: %s\n", second->empty() ? "nothing" : second->c_str());
}

}  // namespace demo
